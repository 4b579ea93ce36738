/*
 * Turns one level's configuration into plain fields, item and emitter descriptors, and retained
 * view and clock models that the getters then hand out. loadLevelData drives it: it fetches a copy
 * of the level's entry, runs the load stages in a fixed order, cross-checks the names and sets up
 * the clock last. The order matters, because later stages read members that earlier ones have set,
 * such as the time step and the level goal. A bad value goes to refuse, which throws and so ends
 * the load at that point. Images, particles and sounds are touched along the way so that they are
 * loaded before play.
 */
#include "games/slicing/GameModel.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "framework/common2d/GameClockModel.h"
#include "framework/common2d/ProgressViewModel.h"
#include "framework/helpers/NodeHelpers.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/ParticleSystem.h>
#include <engine/TextureCache.h>

#include <algorithm>

namespace slicing {

namespace {

using qvzorb::QVArray;
using qvzorb::QVDictionary;
using qvzorb::QVString;

// Being noreturn, it lets callers use a pointer straight after their null check without an else
// branch.
[[noreturn]] void refuse(const std::string& text) { NQS::qv_assert(__FILE__, __LINE__, text.c_str()); }

// Tests presence only: a key with an empty string or a value of another type passes, so callers
// check ranges and types themselves. A null dictionary counts as a missing key.
void require(const QVDictionary* dictionary, const char* key, const std::string& text) {
    if (dictionary == nullptr || !dictionary->doesKeyExist(key)) refuse(text);
}

std::string missing(const std::string& key) { return "Couldn't find " + key + " in config.plist"; }

// The level's entry when it has the key, else the root's.
const QVDictionary* levelElseRoot(const QVDictionary* level, const QVDictionary* root, const char* key) {
    // When neither has the key the root is returned, so the caller's require then fails on it and
    // reports the key. The level must not be null.
    return level->doesKeyExist(key) ? level : root;
}

// Callers test the result for null, either to refuse the configuration or to treat the entry as
// optional.
QVDictionary* dictionaryAt(const QVDictionary* dictionary, const char* key) {
    return dictionary->objectForKey<QVDictionary*>(key);
}

// A missing list gives an empty vector. Elements that are not strings are skipped, so the result
// can be shorter than the list and its indexes need not match.
std::vector<std::string> strings(const QVDictionary* dictionary, const char* key) {
    std::vector<std::string> out;
    const auto* list = dictionary->objectForKey<QVArray*>(key);
    if (list == nullptr) return out;
    for (unsigned i = 0; i < list->count(); ++i) {
        if (const auto* text = dynamic_cast<const QVString*>(list->objectAtIndex(i))) out.push_back(text->getString());
    }
    return out;
}

// The file is read once so that its first use does not stall a frame.
void preloadParticles(const std::string& file) {
    // An empty name means that no effect is configured, which is not worth an error line.
    if (file.empty()) return;
    const std::string path = NQS::CMService::lookForFile(file);
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "SlicingGame: particles %s not found", file.c_str());
        return;
    }
    // The system is created only for the loading it causes. The pointer is not kept, and its
    // update is unscheduled because it is not meant to run.
    if (engine::ParticleSystem* system = engine::ParticleSystem::create(path)) system->unscheduleUpdate();
}

void preloadSound(const std::string& file) {
    if (file.empty()) return;
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->preloadEffect(NQS::CMService::lookForFile(file));
}

} // namespace

// The kinds are held by raw pointer and this is where they are freed. Copying is deleted in the
// struct, so two descriptors cannot delete the same kinds.
EmitterDesc::~EmitterDesc() {
    for (auto& [name, kind] : items) delete kind;
}

GameModel* GameModel::sharedModel() {
    static GameModel* model = new GameModel; // never destroyed: the game reads it to its last frame
    return model;
}

// Descriptors are owned outright and deleted, while the four models are shared and only have their
// reference released.
GameModel::~GameModel() {
    clearItems();
    clearEmitters();
    engine::safeRelease(m_discrete);
    engine::safeRelease(m_points);
    engine::safeRelease(m_boss);
    engine::safeRelease(m_clockModel);
}

// Pointers handed out by getItemDesc and getItems dangle after this, so nobody may hold one across
// a level load. Clearing the map as well keeps the deleted pointers from being found or deleted
// again.
void GameModel::clearItems() {
    for (auto& [name, item] : m_items) delete item;
    m_items.clear();
}

void GameModel::clearEmitters() {
    for (auto& [name, emitter] : m_emitters) delete emitter;
    m_emitters.clear();
}

// A null root or a root without "levels" counts as 0 levels, so valid indexes run from 0 to the
// result minus 1.
int GameModel::getMaxLevels(QVDictionary* root) {
    const auto* levels = root ? root->objectForKey<QVArray*>("levels") : nullptr;
    return levels ? static_cast<int>(levels->count()) : 0;
}

QVDictionary* GameModel::getConfInfoLevel(QVDictionary* root, int index) {
    const auto* levels = root ? root->objectForKey<QVArray*>("levels") : nullptr;
    // The sign is tested before the cast to unsigned. With 3 levels, indexes 0 to 2 pass, and -1
    // and 3 give null.
    if (levels == nullptr || index < 0 || static_cast<unsigned>(index) >= levels->count()) return nullptr;
    // An entry that is not a dictionary becomes null in the cast and stays null through
    // createWithDictionary, so the caller sees it as a level that does not exist.
    return createWithDictionary(dynamic_cast<QVDictionary*>(levels->objectAtIndex(static_cast<unsigned>(index))));
}

QVDictionary* GameModel::createWithDictionary(QVDictionary* dictionary) {
    return dictionary ? QVDictionary::createWithDictionary(dictionary) : nullptr;
}

QVDictionary* GameModel::dictionaryForKey(QVDictionary* dictionary, const std::string& key) {
    return dictionary ? createWithDictionary(dictionary->objectForKey<QVDictionary*>(key)) : nullptr;
}

// The match is exact and case-sensitive. Any other text gives points, so "Time" is read as
// kEffectPoints and not refused.
EffectType GameModel::getEffectType(const std::string& text) {
    if (text == "time") return kEffectTime;
    if (text == "lives") return kEffectLives;
    if (text == "freeze") return kEffectFreeze;
    return kEffectPoints;
}

ItemDesc* GameModel::getItemDesc(const std::string& name) const {
    const auto found = m_items.find(name);
    return found == m_items.end() ? nullptr : found->second;
}

EmitterDesc* GameModel::getEmitterDesc(const std::string& name) const {
    const auto found = m_emitters.find(name);
    return found == m_emitters.end() ? nullptr : found->second;
}

// Like the other three model setters, this holds a reference that the destructor gives back.
void GameModel::setDiscreteProgressModel(Qv2dCommon::ProgressViewModel* model) {
    engine::assignRetained(m_discrete, model);
}
void GameModel::setBossProgressModel(Qv2dCommon::ProgressViewModel* model) { engine::assignRetained(m_boss, model); }
void GameModel::setPointsProgressModel(Qv2dCommon::ProgressViewModel* model) {
    engine::assignRetained(m_points, model);
}
void GameModel::setGameClockModel(Qv2dCommon::GameClockModel* model) { engine::assignRetained(m_clockModel, model); }

void GameModel::loadLevelData(QVDictionary* root, int index, bool showTutorial) {
    if (root == nullptr) refuse("Couldn't find the slicing configuration");
    require(root, "levels", missing("levels"));
    // Null stands both for an index out of range and for an entry that is not a dictionary.
    QVDictionary* level = getConfInfoLevel(root, index);
    if (level == nullptr) refuse("Couldn't find level entry " + std::to_string(index) + " in config.plist");
    m_showTutorial = showTutorial;
    // When a load throws, its "passed" line is not written, so the last "started" line in the log
    // names the stage that failed.
    const auto step = [](const char* name, const auto& load) {
        qvLog(QvLogLevel::Debug, "QV", "load %s started", name);
        load();
        qvLog(QvLogLevel::Debug, "QV", "load %s passed", name);
    };
    // The order is a dependency chain: "level" sets m_timeStep, which "emitters" uses as a
    // default, and m_levelGoal, which "ui" uses as a maximum. It also confirms that gameEvents is
    // a dictionary before "emitters" looks up overrides in it.
    step("root", [&] { loadRoot(root, level); });
    step("swords", [&] { loadSword(root, level); });
    step("level", [&] { loadLevel(root, level); });
    step("items", [&] { loadItems(root); });
    step("emitters", [&] { loadEmitters(root, level); });
    step("ui", [&] { loadProgressBarsModels(root); });
    // Runs after the stages because it compares names from the root and level entries with the
    // finished item and emitter maps.
    checkNames();
    auto* clock = Qv2dCommon::GameClockModel::create(level);
    // The clock is created from the level's entry, but the duration may have come from the root,
    // so the resolved value is set explicitly.
    clock->setGameTime(m_levelDuration);
    setGameClockModel(clock);
}

// Only mainCcbi and initLives can be overridden by a level; the other keys are read from the root
// alone.
void GameModel::loadRoot(QVDictionary* root, QVDictionary* level) {
    const QVDictionary* main = levelElseRoot(level, root, "mainCcbi");
    require(main, "mainCcbi", "Couldn't find main.ccbi path in config.plist");
    m_mainCcbi = main->stringForKey("mainCcbi");
    require(root, "comboCcbi", "Couldn't find combo.ccbi path in config.plist");
    m_comboCcbi = root->stringForKey("comboCcbi");
    require(root, "comboSound", "Couldn't find combo sound path in config.plist");
    m_comboSound = root->stringForKey("comboSound");
    // With initLives 3 in the root and 5 in the level, the game starts with 5; without the level's
    // key it starts with 3.
    const QVDictionary* lives = levelElseRoot(level, root, "initLives");
    require(lives, "initLives", missing("initLives"));
    m_initLives = lives->intForKey("initLives");
    require(root, "maxLives", missing("maxLives"));
    m_maxLives = root->intForKey("maxLives");
    require(root, "loseLivesOnUnslicedItem", missing("loseLivesOnUnslicedItem"));
    m_loseLivesOnUnsliced = root->boolForKey("loseLivesOnUnslicedItem");
    // The three tutorial keys must be present but may be empty. An empty item or bomb name is
    // skipped in checkNames.
    require(root, "tutorialItem", missing("tutorialItem"));
    m_tutorialItem = root->stringForKey("tutorialItem");
    require(root, "tutorialBomb", missing("tutorialBomb"));
    m_tutorialBomb = root->stringForKey("tutorialBomb");
    require(root, "tutorialEmitter", missing("tutorialEmitter"));
    m_tutorialEmitter = root->stringForKey("tutorialEmitter");
    // The singleton outlives a level, so each load has to reset the count that setCurrentLives
    // changed during play.
    m_currentLives = m_initLives;
}

void GameModel::loadSword(QVDictionary* root, QVDictionary* level) {
    // A level's sword replaces the root's as a whole, without merging keys. A level sword that
    // lacks imagePath is refused even if the root's sword has one.
    const QVDictionary* owner = levelElseRoot(level, root, "sword");
    const QVDictionary* sword = owner->objectForKey<QVDictionary*>("sword");
    if (sword == nullptr) refuse("Couldn't find swords table path in config.plist");
    require(sword, "imagePath", "Couldn't find swords image path in config.plist");
    m_swordImage = sword->stringForKey("imagePath");
    const std::string image = NQS::CMService::lookForFile(m_swordImage);
    // A path that cannot be resolved only skips the caching; the configured name stays in
    // m_swordImage.
    if (!image.empty()) engine::TextureCache::instance().addImage(image);
    require(sword, "particlesPath", missing("sword particlesPath"));
    m_swordParticles = sword->stringForKey("particlesPath");
    preloadParticles(m_swordParticles);
    m_swordSounds = strings(sword, "sounds");
    for (const std::string& sound : m_swordSounds) preloadSound(sound);
    // Read as a float and cut to a whole number, so 15.7 becomes 15.
    m_swordSize = static_cast<int>(sword->floatForKey("size", 15));
    m_ignorePercentage = sword->floatForKey("ignorePercentage", 1);
    // Falls back to the value read one line earlier, so the two must stay in this order. An
    // ignorePercentage of 3 with no sound key gives 3 for both.
    m_soundIgnorePercentage = sword->floatForKey("soundIgnorePercentage", m_ignorePercentage);
    // Set to white first, since the model is reused and the previous level's colour would
    // otherwise remain when this sword has none.
    m_swordColor = engine::Color3B{255, 255, 255};
    if (const QVDictionary* color = dictionaryAt(sword, "color")) {
        const auto channel = [&](const char* key) {
            // The clamp comes before the narrowing cast: 300 becomes 255, where a bare cast to 8
            // bits would wrap it to 44. A missing channel counts as 255.
            return static_cast<unsigned char>(std::clamp(color->intForKey(key, 255), 0, 255));
        };
        m_swordColor = engine::Color3B{channel("r"), channel("g"), channel("b")};
    }
}

// Apart from levelDuration, which may come from the root, these values are read from the level's
// own entry. Members set here are used by loadEmitters, loadProgressBarsModels and checkNames, so
// this has to run before them.
void GameModel::loadLevel(QVDictionary* root, QVDictionary* level) {
    require(level, "finalEmitter", missing("finalEmitter"));
    m_finalEmitter = level->stringForKey("finalEmitter");
    require(level, "levelGoal", missing("levelGoal"));
    m_levelGoal = level->intForKey("levelGoal");
    const QVDictionary* duration = levelElseRoot(level, root, "levelDuration");
    require(duration, "levelDuration", missing("levelDuration"));
    m_levelDuration = duration->intForKey("levelDuration");
    // The clock is extended by half the duration every half duration: below
    // 2 seconds that half is 0 and the level's clock would run out.
    if (m_levelDuration < 2) refuse("levelDuration must be 2 or more");
    // A percentage, 100 when absent. It is also the default for emitters that set no
    // emitterTimeStep, which is another reason to reject 0 and below here.
    m_timeStep = level->intForKey("levelTimeStep", 100);
    if (m_timeStep <= 0) refuse("levelTimeStep must be above 0");
    require(level, "maxScreenItems", missing("maxScreenItems"));
    m_maxScreenItems = level->intForKey("maxScreenItems");
    if (m_maxScreenItems < 1) refuse("maxScreenItems must be 1 or more");
    require(level, "maxScreenEmitters", missing("maxScreenEmitters"));
    m_maxScreenEmitters = level->intForKey("maxScreenEmitters");
    if (m_maxScreenEmitters < 1) refuse("maxScreenEmitters must be 1 or more");
    require(level, "gameEvents", missing("gameEvents"));
    // require has only shown that the key exists; this refuses a value of another type, which
    // loadEmitters would otherwise take for a level without overrides.
    if (dictionaryAt(level, "gameEvents") == nullptr) refuse("gameEvents must be a dictionary");
}

void GameModel::loadItems(QVDictionary* root) {
    // Drops the previous level's descriptors first, as the loop assigns into the map by name and
    // would leak an old pointer under the same key.
    clearItems();
    const QVDictionary* items = dictionaryAt(root, "items");
    if (items == nullptr) refuse(missing("items"));
    for (const auto& element : items->elements()) {
        const auto* entry = dynamic_cast<const QVDictionary*>(element.getObject());
        if (entry == nullptr) refuse("item " + element.getStrKey() + " must be a dictionary");
        auto* item = new ItemDesc;
        // Entered in the map before its fields are read. If a later require throws, the map
        // already owns the descriptor and the next clearItems frees it.
        m_items[element.getStrKey()] = item;
        item->name = element.getStrKey();
        require(entry, "itemCcbi", "Couldn't find ccbiPath for item in config.plist");
        item->itemCcbi = entry->stringForKey("itemCcbi");
        item->slicesNeeded = entry->intForKey("slicesNeeded", 1);
        item->rotateAfterSlice = entry->boolForKey("rotateAfterSlice", false);
        require(entry, "effectType", "Couldn't find effectType for item in config.plist");
        item->effectType = getEffectType(entry->stringForKey("effectType"));
        // The amounts stay text, as configured. The key has to match the configuration's spelling
        // letter for letter, or the default is used without a message.
        item->attackAmount = entry->stringForKey("attackAmmount", "-1");
        item->effectAmount = entry->stringForKey("effectAmmount", "1");
        // Both sound keys are required but may be empty, which preloadSound takes as no sound.
        require(entry, "appearanceSound", missing("appearanceSound for item"));
        item->appearanceSound = entry->stringForKey("appearanceSound");
        require(entry, "interactSound", missing("interactSound for item"));
        item->interactSound = entry->stringForKey("interactSound");
        item->beatSounds = strings(entry, "beatSounds");
        item->interactParticles = strings(entry, "interactParticles");
        item->tailParticles = strings(entry, "tailParticles");
        if (const QVDictionary* label = dictionaryAt(entry, "labelPosition")) {
            // The configured whole percentages are converted to points once, at load. An item
            // without labelPosition keeps the default point.
            item->labelPosition = engine::Point{xPercentageToPoint(static_cast<float>(label->intForKey("x", 0)), true),
                                                yPercentageToPoint(static_cast<float>(label->intForKey("y", 0)), true)};
        }
        for (const std::string& file : item->interactParticles) preloadParticles(file);
        for (const std::string& file : item->tailParticles) preloadParticles(file);
        for (const std::string& sound : item->beatSounds) preloadSound(sound);
        preloadSound(item->appearanceSound);
        preloadSound(item->interactSound);
    }
}

// Emitters are defined once in the root. The level's gameEvents, looked up by emitter name, can
// replace just itemDelay and itemsAmount.
void GameModel::loadEmitters(QVDictionary* root, QVDictionary* level) {
    clearEmitters();
    const QVDictionary* emitters = dictionaryAt(root, "emitters");
    if (emitters == nullptr) refuse(missing("emitters"));
    const QVDictionary* events = dictionaryAt(level, "gameEvents");
    for (const auto& element : emitters->elements()) {
        const std::string& name = element.getStrKey();
        const auto* entry = dynamic_cast<const QVDictionary*>(element.getObject());
        if (entry == nullptr) refuse("emitter " + name + " must be a dictionary");
        auto* emitter = new EmitterDesc;
        // Owned by the map from here on, so a refusal further down does not leak it. The same
        // holds for each kind added to emitter->items below.
        m_emitters[name] = emitter;
        emitter->name = name;
        // The position entry itself is required, though a missing x or y inside it counts as 0.
        const QVDictionary* position = dictionaryAt(entry, "position");
        if (position == nullptr) refuse(missing("position of emitter " + name));
        emitter->x = position->intForKey("x", 0);
        emitter->y = position->intForKey("y", 0);
        // Optional: an emitter without items loads normally, and checkNames refuses it only when
        // it is the level's final emitter.
        if (const QVDictionary* kinds = dictionaryAt(entry, "items")) {
            for (const auto& kindElement : kinds->elements()) {
                const auto* kindEntry = dynamic_cast<const QVDictionary*>(kindElement.getObject());
                // An entry that is not a dictionary also leaves params null, so one check covers
                // both cases and kindEntry is known to be valid below it.
                const QVDictionary* params = kindEntry ? dictionaryAt(kindEntry, "effectParams") : nullptr;
                if (params == nullptr) refuse(missing("effectParams of " + kindElement.getStrKey()));
                auto* kind = new EmitterItemTypeDesc;
                emitter->items[kindElement.getStrKey()] = kind;
                kind->name = kindElement.getStrKey();
                kind->amount = kindEntry->intForKey("amount", 1);
                kind->effectAmount = params->stringForKey("effectAmmount", "1");
            }
        }
        emitter->scatterRandom = entry->boolForKey("scatterRandom", false);
        emitter->itemsPadding = entry->intForKey("itemsPadding", 0);
        emitter->angleScatter = entry->intForKey("angleScatterAmmount", 0);
        emitter->rotationScatter = entry->intForKey("rotationScatterAmmount", 0);
        emitter->forceScatter = entry->floatForKey("forceScatterAmmount", 0);
        // Uses the level's step when the emitter has none: with levelTimeStep 80 and no
        // emitterTimeStep, the result is 80. The check that follows therefore matters only for a
        // value of the emitter's own.
        emitter->timeStep = entry->intForKey("emitterTimeStep", m_timeStep);
        if (emitter->timeStep <= 0) refuse("emitterTimeStep of " + name + " must be above 0");
        const QVDictionary* overrides = events ? dictionaryAt(events, name.c_str()) : nullptr;
        // Chosen key by key, not for the whole entry. If the emitter has itemDelay 0.5 and
        // itemsAmount 10 and its gameEvents entry has only itemsAmount 20, the result is 0.5 and
        // 20.
        const auto source = [&](const char* key) {
            return overrides != nullptr && overrides->doesKeyExist(key) ? overrides : entry;
        };
        // Checked on whichever dictionary supplies the key, so a value given only in gameEvents is
        // enough.
        require(source("itemDelay"), "itemDelay", missing("itemDelay of emitter " + name));
        emitter->itemDelay = source("itemDelay")->floatForKey("itemDelay");
        require(source("itemsAmount"), "itemsAmount", missing("itemsAmount of emitter " + name));
        emitter->itemsAmount = source("itemsAmount")->intForKey("itemsAmount");
        // Each coordinate has its own default: a target with only x 20 becomes 20, 100, and no
        // target at all gives 50, 100.
        int targetX = 50, targetY = 100;
        if (const QVDictionary* target = dictionaryAt(entry, "emitterTarget")) {
            targetX = target->intForKey("x", 50);
            targetY = target->intForKey("y", 100);
        }
        // The throw's speed is the square root of the target's height.
        if (targetY <= 0) refuse("emitterTarget y of " + name + " must be above 0");
        emitter->target = engine::Point{xPercentageToPoint(static_cast<float>(targetX), true),
                                        yPercentageToPoint(static_cast<float>(targetY), true)};
    }
}

// Looks up the names that entries use to refer to each other, so that a dangling one stops the
// load and does not surface as a null descriptor during play.
void GameModel::checkNames() const {
    for (const auto& [name, emitter] : m_emitters) {
        for (const auto& [kind, desc] : emitter->items) {
            if (getItemDesc(kind) == nullptr) refuse("emitter " + name + " throws an unknown item " + kind);
        }
    }
    // The tutorial names are checked even when the tutorial is not shown; an empty name means
    // there is none.
    if (!m_tutorialItem.empty() && getItemDesc(m_tutorialItem) == nullptr)
        refuse("tutorialItem " + m_tutorialItem + " is not an item");
    if (!m_tutorialBomb.empty() && getItemDesc(m_tutorialBomb) == nullptr)
        refuse("tutorialBomb " + m_tutorialBomb + " is not an item");
    // The emitter is needed only if there is something for it to throw. With both item names
    // empty, its name is not looked at.
    if ((!m_tutorialItem.empty() || !m_tutorialBomb.empty()) && getEmitterDesc(m_tutorialEmitter) == nullptr)
        refuse("tutorialEmitter " + m_tutorialEmitter + " is not an emitter");
    if (!m_finalEmitter.empty()) {
        // itemsAmount already includes the level's gameEvents override, so an override of 0 on the
        // final emitter is refused here too.
        const EmitterDesc* final = getEmitterDesc(m_finalEmitter);
        if (final == nullptr) refuse("finalEmitter " + m_finalEmitter + " is not an emitter");
        // A final wave without items never ends the level.
        if (final->items.empty() || final->itemsAmount < 1)
            refuse("finalEmitter " + m_finalEmitter + " throws nothing");
    }
}

// All three bars are required in the root. Each load creates new models, and the setters put them
// in place of the previous level's.
void GameModel::loadProgressBarsModels(QVDictionary* root) {
    const auto model = [&](const char* key) {
        const QVDictionary* entry = dictionaryAt(root, key);
        if (entry == nullptr) refuse(missing(key));
        return Qv2dCommon::ProgressViewModel::create(entry);
    };
    setDiscreteProgressModel(model("discreteProgressView"));
    Qv2dCommon::ProgressViewModel* points = model("pointsProgressView");
    // The points bar is full at the level's goal, whatever its entry says: a goal of 500 gives a
    // maximum of 500. m_levelGoal must therefore have been loaded already.
    points->setMaxValue(m_levelGoal);
    setPointsProgressModel(points);
    setBossProgressModel(model("bossProgressView"));
}

} // namespace slicing
