/*
 * Holds the painting's configuration and the current choices of brush, texture and colour in one
 * shared model. On first use init reads the configuration file, turns its lists into arrays of
 * descriptors and then checks that the needed keys are there; the choices are indexes into those
 * arrays. Colours of the magic brushes are not stored but made on request from m_magic and
 * m_drift, so asking for one changes the state. The paint engine is created only when first asked
 * for.
 */
#include "paint/model/PaintModel.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/dictionary/NQDictionary.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "paint/canvas/NQPaintEngine.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/String.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Owned here: sharedModel creates it and resetForTests deletes it. No lock guards either, so calls
// must not come from several threads at once.
PaintModel* g_model = nullptr;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::paint, "PaintModel", [] { PaintModel::resetForTests(); });

// These options are read further down without a fallback value, so a new getter that has none
// needs its key added here.
const char* const kRequiredKeys[] = {"brushHighlightIndentX",
                                     "brushHighlightIndentY",
                                     "shouldSayPackageName",
                                     "shouldPlaySoundsByOrder",
                                     "sfxSoundsCount",
                                     "hasCamera",
                                     "hasGallery",
                                     "hasLastImage",
                                     "shouldUseGestures"};

// A whole decimal number and nothing else (surrounding white space allowed).
bool parseInteger(const std::string& text, long& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    value = std::strtol(begin, &end, 10);
    // strtol skips leading white space itself, so only the trailing part is left to check. " 12 "
    // gives 12, while an empty text and "12px" are refused, though value is written even then.
    if (end == begin || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// "r,g,b", each 0..255. Anything else is logged; its numbers (0 where there
// is none) are clamped to 0..255.
engine::Color4B parseColor(const std::string& name, const std::string& text) {
    // Splits at each comma and keeps empty fields, so the count shows a missing or extra one:
    // "1,2,3," gives four fields and an empty text gives one.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    bool good = fields.size() == 3;
    std::uint8_t channels[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < fields.size(); ++i) {
        long value = 0;
        if (!parseInteger(fields[i], value)) {
            good = false;
            // Takes whatever number the field starts with: "12px" gives 12 and "red" gives 0.
            value = std::strtol(fields[i].c_str(), nullptr, 10);
        }
        if (value < 0 || value > 255) good = false;
        // Clamping has to come before the cast, which would turn 300 into 44 instead of 255.
        channels[i] = static_cast<std::uint8_t>(std::clamp<long>(value, 0, 255));
    }
    if (!good) {
        qvLog(QvLogLevel::Error, "QV", "PaintModel: colour \"%s\" has \"%s\", not three numbers 0..255", name.c_str(),
              text.c_str());
    }
    return engine::Color4B{channels[0], channels[1], channels[2], 255};
}

// Callers take a null result to mean that the entry is not a dictionary.
NQDictionary* asDictionary(engine::Object* object) {
    return NQDictionary::createWithDictionary(dynamic_cast<engine::Dictionary*>(object));
}

engine::Array* arrayForKey(NQDictionary* configuration, const char* key) {
    return configuration->objectForKey<engine::Array*>(key);
}

// One descriptor for each dictionary of the list under key, in order;
// anything else in the list is skipped with a log line.
template <class Describe> engine::Array* describeEach(NQDictionary* configuration, const char* key, Describe describe) {
    // A missing list gives an empty array rather than null. A skipped entry leaves no gap, so the
    // entries after it move down by one index.
    engine::Array* described = engine::Array::create();
    engine::Array* entries = arrayForKey(configuration, key);
    if (entries == nullptr) return described;
    for (engine::Object* entry : *entries) {
        if (NQDictionary* dictionary = asDictionary(entry)) {
            described->addObject(describe(dictionary));
        } else {
            qvLog(QvLogLevel::Error, "QV", "PaintModel: an entry of \"%s\" that is not a dictionary is skipped", key);
        }
    }
    return described;
}

// The names whose colour is made up at each request instead of read from the descriptor.
bool isMagic(const std::string& name) { return name == "magic_wand" || name == "fireworks"; }

} // namespace

PaintModel* PaintModel::sharedModel() {
    if (g_model == nullptr) {
        // The pointer is set before init runs, so a call of sharedModel made during init would get
        // this object and not start a second one. The result of init is not looked at here; it
        // stays in m_valid.
        g_model = new PaintModel();
        g_model->init();
    }
    return g_model;
}

void PaintModel::resetForTests() {
    // Pointers got from sharedModel earlier are invalid after this, and the next call builds a new
    // model from the file.
    delete g_model;
    g_model = nullptr;
}

PaintModel::PaintModel() = default;

PaintModel::~PaintModel() {
    engine::safeRelease(m_configuration);
    engine::safeRelease(m_brushColors);
    engine::safeRelease(m_textures);
    engine::safeRelease(m_bgColors);
    engine::safeRelease(m_drawingCategories);
    if (m_engine != nullptr) {
        // Taken off its parent first, because releasing our reference alone would leave it on the
        // screen for as long as the parent holds it.
        m_engine->removeFromParent(true);
        m_engine->release();
    }
}

NQPaintEngine* PaintModel::getDefaultPaintEngine() {
    if (m_engine == nullptr) {
        // The new engine is retained because the model keeps it beyond this call. If none could be
        // made, m_engine stays null and the next call tries again, so callers have to test the
        // result.
        m_engine = NQPaintEngine::createWithCanvasScaleFactor(NQPaintEngine::computeCanvasScaleFactor());
        engine::safeRetain(m_engine);
    }
    return m_engine;
}

// Only swaps the dictionary. The lists of colours, textures and categories still come from the old
// one until they are built or set again.
void PaintModel::setConfiguration(NQDictionary* configuration) {
    engine::assignRetained(m_configuration, configuration);
}
void PaintModel::setBrushColorsArray(engine::Array* colors) { engine::assignRetained(m_brushColors, colors); }
void PaintModel::setTexturesArray(engine::Array* textures) { engine::assignRetained(m_textures, textures); }
void PaintModel::setBgColorsArray(engine::Array* colors) { engine::assignRetained(m_bgColors, colors); }
void PaintModel::setDrawingCategoriesArray(engine::Array* categories) {
    engine::assignRetained(m_drawingCategories, categories);
}

void PaintModel::setCurrentBrushMode(eBrushMode mode) {
    // Choosing the same mode again must not overwrite the previous one: after medium, bucket,
    // bucket the previous mode is still medium.
    if (mode == m_brushMode) return;
    m_previousBrushMode = m_brushMode;
    m_brushMode = mode;
}

void PaintModel::setCurrentBrushTextureIndex(int index) {
    // Unlike the brush mode, the same index chosen twice also becomes the previous one. The
    // notification comes last, so that its observers find the new index and the engine already
    // updated.
    m_previousTextureIndex = m_currentTextureIndex;
    m_currentTextureIndex = index;
    setEngineTextureId(index);
    NQS::NotificationCenter::m_sharedInstance.postNotification(kTextureChangedNotification);
}

// Works from m_currentTextureIndex and not from the argument, so the index must be stored before
// the call. An index outside the list leaves the engine's texture as it was.
void PaintModel::setEngineTextureId(int) {
    const TextureDescriptor* texture = getCurrentBrushTexture();
    if (texture == nullptr) return;
    const std::string file = "Pintaluma/painter/textures/" + texture->getName() + "_texture.png";
    const std::string path = NQS::CMService::lookForFile(file);
    // The engine shows no overlay for an empty name.
    if (path.empty()) qvLog(QvLogLevel::Error, "QV", "PaintModel: no brush texture file %s", file.c_str());
    if (NQPaintEngine* paintEngine = getDefaultPaintEngine()) paintEngine->setTextureWithFileName(path);
}

// Configuration -----------------------------------------------------------------

bool PaintModel::init() {
    setCurrentBrushMode(kBrushModeMedium);
    // The configuration has to be in place before the build steps, which all read from it.
    setConfiguration(NQDictionary::createWithContentsOfFile(kConfigurationFile));
    buildTextures();
    buildColors();
    buildCategories();
    // Gives the magic brush a random colour to start drifting from.
    chooseRandomMagicColor();
    // Must follow buildColors, which finds out whether there is a fireworks colour and so whether
    // its sprite is required.
    m_valid = checkRequiredKeys();
    return m_valid;
}

bool PaintModel::checkRequiredKeys() const {
    std::vector<const char*> required(std::begin(kRequiredKeys), std::end(kRequiredKeys));
    // The rockets are drawn with it as soon as the fireworks colour is used.
    if (m_hasFireworksBrush) required.push_back("fireworksSpriteName");
    // Stops at the first missing key, so one log line may stand for several. Only the presence of
    // a key is checked, not its value.
    for (const char* key : required) {
        if (!m_configuration->doesKeyExist(key)) {
            qvLog(QvLogLevel::Error, "QV", "PaintModel: %s lacks the key \"%s\"; the painting does not open",
                  kConfigurationFile, key);
            return false;
        }
    }
    return true;
}

void PaintModel::buildTextures() {
    setTexturesArray(describeEach(m_configuration, "brushTextures", [](NQDictionary* texture) {
        return TextureDescriptor::create(texture->stringForKey("name", ""),
                                         texture->boolForKey("hasSelectedImage", false));
    }));
}

void PaintModel::buildColors() {
    // Every known colour, by its place in "colors" (null where the entry is
    // not a dictionary, so the indexes still match).
    std::vector<ColorDescriptor*> all;
    // The descriptors in all are autoreleased and not retained by the vector, so they have to be
    // picked within this function; those that neither list names go with the pool.
    if (engine::Array* entries = arrayForKey(m_configuration, "colors")) {
        for (engine::Object* entry : *entries) {
            NQDictionary* color = asDictionary(entry);
            if (color == nullptr) {
                all.push_back(nullptr);
                continue;
            }
            const std::string name = color->stringForKey("name", "");
            // Set for any such entry of "colors", even if "brushColors" does not name it.
            if (name == "fireworks") m_hasFireworksBrush = true;
            // A "color" key wins: the sprite names of such an entry are not read.
            if (color->doesKeyExist("color")) {
                all.push_back(ColorDescriptor::create(name, parseColor(name, color->stringForKey("color"))));
            } else {
                all.push_back(ColorDescriptor::create(name, color->stringForKey("customOverlaySpriteName", ""),
                                                      color->stringForKey("customColorSpriteName", "")));
            }
        }
    }
    // Turns a list of zero-based indexes, written as texts, into the descriptors they name, in the
    // list's order. If the second of three colours is not a dictionary, "2", "1", "0" gives the
    // third and the first, and "1" is logged and skipped.
    auto pick = [this, &all](const char* key) {
        engine::Array* picked = engine::Array::create();
        engine::Array* indexes = arrayForKey(m_configuration, key);
        if (indexes == nullptr) return picked;
        for (engine::Object* entry : *indexes) {
            const auto* text = dynamic_cast<engine::String*>(entry);
            long index = -1;
            // The order of the tests matters: the index is used on all only after it has been read
            // and found in range.
            if (text == nullptr || !parseInteger(text->text(), index) || index < 0 ||
                index >= static_cast<long>(all.size()) || all[static_cast<std::size_t>(index)] == nullptr) {
                qvLog(QvLogLevel::Error, "QV", "PaintModel: \"%s\" names \"%s\", which is not an entry of \"colors\"",
                      key, text ? text->getCString() : "(not a text)");
                continue;
            }
            picked->addObject(all[static_cast<std::size_t>(index)]);
        }
        return picked;
    };
    setBrushColorsArray(pick("brushColors"));
    setBgColorsArray(pick("bgColors"));
}

void PaintModel::buildCategories() {
    setDrawingCategoriesArray(describeEach(m_configuration, "drawingCategories", [](NQDictionary* category) {
        return DrawingCategoryDescriptor::create(category->stringForKey("name", ""),
                                                 category->intForKey("numOfItems", 0));
    }));
}

// Choices --------------------------------------------------------------------------

namespace {
template <class T> T* descriptorAt(engine::Array* array, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With null as the
    // answer for a bad index, the current choices may hold any number.
    if (array == nullptr || index < 0 || static_cast<std::size_t>(index) >= array->count()) return nullptr;
    return dynamic_cast<T*>(array->objectAtIndex(static_cast<std::size_t>(index)));
}
} // namespace

ColorDescriptor* PaintModel::getCurrentColor() const {
    return descriptorAt<ColorDescriptor>(m_brushColors, m_currentColorIndex);
}

TextureDescriptor* PaintModel::getCurrentBrushTexture() const {
    return descriptorAt<TextureDescriptor>(m_textures, m_currentTextureIndex);
}

engine::Color4B PaintModel::colorFromColorIndex(int index) {
    const ColorDescriptor* color = descriptorAt<ColorDescriptor>(m_brushColors, index);
    if (color == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PaintModel::colorFromColorIndex: no brush colour %d", index);
        return engine::Color4B{0, 0, 0, 0};
    }
    const std::string& name = color->getName();
    // The special names are tested before the stored colour, which is therefore not used for them.
    // A bucket gets a fresh colour for each request, while a brush gets a small step from the last
    // one, so a stroke changes gradually.
    if (isMagic(name)) return m_brushMode == kBrushModeBucket ? getRandomMagicColor() : nextMagicBrushColor();
    if (name == "color_brush") return m_customColor;
    // All zeros, the same value as for an index that is not in the list, so the result alone does
    // not tell the two apart.
    if (name == "eraser") return engine::Color4B{0, 0, 0, 0};
    return color->getColor();
}

void PaintModel::chooseRandomMagicColor() {
    // Channels are kept as fractions of 255: a draw of 51 is stored as 0.2.
    for (int i = 0; i < 3; ++i) m_magic[i] = static_cast<float>(lrand48() % 256) / 255.0f;
    m_magic[3] = 1.0f;
}

engine::Color4B PaintModel::getRandomMagicColor() {
    // Overwrites the colour the magic brush drifts from, so a rocket's launch also moves the brush
    // to a new colour.
    chooseRandomMagicColor();
    return engine::Color4B{static_cast<std::uint8_t>(m_magic[0] * 255), static_cast<std::uint8_t>(m_magic[1] * 255),
                           static_cast<std::uint8_t>(m_magic[2] * 255), static_cast<std::uint8_t>(m_magic[3] * 255)};
}

engine::Color4B PaintModel::nextMagicBrushColor() {
    // About one call in five draws new drifts, from -0.050 to 0.050 for a channel; in between the
    // colour keeps moving the same way.
    if (lrand48() % 5 == 0) {
        for (float& drift : m_drift) drift = static_cast<float>(lrand48() % 101 - 50) / 1000.0f;
    }
    // The clamp keeps each channel within 0..1, so the casts below stay within 0..255.
    for (int i = 0; i < 3; ++i) m_magic[i] = std::clamp(m_magic[i] + m_drift[i], 0.0f, 1.0f);
    const float sum = m_magic[0] + m_magic[1] + m_magic[2];
    // Near black the drifts are turned upwards and near white downwards, which acts from the next
    // call on. Channels of 0.1, 0.2 and 0.1 add up to 0.4, so a drift of -0.03 becomes 0.03.
    if (sum < 0.5f) {
        for (int i = 0; i < 3; ++i) m_drift[i] = std::fabs(m_drift[i]);
    } else if (sum > 2.5f) {
        for (int i = 0; i < 3; ++i) m_drift[i] = -std::fabs(m_drift[i]);
    }
    return engine::Color4B{static_cast<std::uint8_t>(m_magic[0] * 255), static_cast<std::uint8_t>(m_magic[1] * 255),
                           static_cast<std::uint8_t>(m_magic[2] * 255), static_cast<std::uint8_t>(m_magic[3] * 255)};
}

// Options --------------------------------------------------------------------------

engine::Point PaintModel::getBrushHighlightIndent() const {
    return engine::Point{m_configuration->floatForKey("brushHighlightIndentX"),
                         m_configuration->floatForKey("brushHighlightIndentY")};
}
bool PaintModel::shouldSayPackageName() const { return m_configuration->boolForKey("shouldSayPackageName"); }
bool PaintModel::shouldPlaySoundsByOrder() const { return m_configuration->boolForKey("shouldPlaySoundsByOrder"); }
// A negative count in the file is read as none.
int PaintModel::sfxSoundsCount() const { return std::max(0, m_configuration->intForKey("sfxSoundsCount")); }
bool PaintModel::hasCamera() const { return m_configuration->boolForKey("hasCamera"); }
bool PaintModel::hasGallery() const { return m_configuration->boolForKey("hasGallery"); }
bool PaintModel::hasLastImage() const { return m_configuration->boolForKey("hasLastImage"); }
bool PaintModel::shouldUseGestures() const { return m_configuration->boolForKey("shouldUseGestures"); }
// The key is optional, so ask this before reading the name; the fill animation's sprite works the
// same way.
bool PaintModel::hasBrushStickSpriteName() const { return m_configuration->doesKeyExist("brushStickSpriteName"); }
std::string PaintModel::brushStickSpriteName() const { return m_configuration->stringForKey("brushStickSpriteName"); }
bool PaintModel::hasFillAnimationSpriteName() const { return m_configuration->doesKeyExist("fillAnimationSpriteName"); }
std::string PaintModel::fillAnimationSpriteName() const {
    return m_configuration->stringForKey("fillAnimationSpriteName");
}
// The key is only required when there is a fireworks colour, so this is meant for the rockets
// alone.
std::string PaintModel::fireworksSpriteName() const { return m_configuration->stringForKey("fireworksSpriteName"); }
float PaintModel::getMaxScale() const { return m_configuration->floatForKey("maxScale", 3.0f); }
