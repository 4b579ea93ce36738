// The painting's configuration ("Pintaluma/config.plist", content that may
// come with a download): read by the paint model, every question a screen
// asks of it, then a brush stroke and a bucket fill in each colour on a
// generated page. Files are found through the framework targets' content
// manager, the input being the scratch folder's configuration.
#include "FrameworkFuzzSupport.h"

#include "paint/canvas/NQPaintEngine.h"
#include "paint/model/PaintModel.h"

#include "engine/Array.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Texture.h"

#include <sys/stat.h>

#include <vector>

namespace {

// Writes each input where the paint model looks for its configuration, then has a newly made model
// read it. The model is first questioned, then its paint engine, if it has one, gets strokes and
// fills on a page made once at start-up. The page's size is also the window's, so the fixed points
// used for painting fall on known parts of the page. The model is reset before and after each
// input, so no configuration outlives its run.
constexpr int kWidth = 48, kHeight = 32;

std::string g_page;

void setUp() {
    fuzzsupport::frameworkSetUp();
    engine::Director& director = engine::Director::instance();
    director.getOpenGLView()->setFrameSize(engine::Size{kWidth, kHeight});
    director.getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ExactFit);
    director.mainLoop(0);
}

// A page with a closed frame in the middle: opaque black outline on
// transparency.
std::string writePage() {
    std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4, 0);
    // The frame spans x 8 to 39 and y 6 to 25 and is 2 pixels thick, which leaves x 10 to 37 and y
    // 8 to 23 transparent inside. Only alpha is written, as the colour bytes are already 0, black.
    for (int y = 6; y < 26; ++y)
        for (int x = 8; x < 40; ++x)
            if (y < 8 || y >= 24 || x < 10 || x >= 38) rgba[(std::size_t(y) * kWidth + x) * 4 + 3] = 255;
    const std::string path = fuzzsupport::scratch() + "/page.png";
    engine::Image* image = engine::Image::createWithRawData(rgba.data(), kWidth, kHeight, true);
    if (!image || !image->saveToFile(path)) std::abort();
    return path;
}

engine::Sprite* brush() {
    std::vector<std::uint8_t> texels(3 * 3 * 4, 255);
    auto* texture = new engine::Texture();
    texture->initWithRGBA(texels.data(), 3, 3, engine::PixelFormat::RGBA8888);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // Gives up the reference from new; the sprite is what the caller gets.
    texture->release();
    return sprite;
}

void askEverything(PaintModel& model) {
    model.getCurrentColor();
    model.getCurrentBrushTexture();
    model.getRandomMagicColor();
    // The three questions above are asked even of a refused configuration; those below need a
    // valid one.
    if (!model.hasValidConfiguration()) return;
    model.getBrushHighlightIndent();
    model.shouldSayPackageName();
    model.shouldPlaySoundsByOrder();
    model.sfxSoundsCount();
    model.hasCamera();
    model.hasGallery();
    model.hasLastImage();
    model.shouldUseGestures();
    if (model.hasBrushStickSpriteName()) model.brushStickSpriteName();
    if (model.hasFillAnimationSpriteName()) model.fillAnimationSpriteName();
    if (model.hasFireworksBrush()) model.fireworksSpriteName();
    model.getMaxScale();
    const int textures = static_cast<int>(model.getTexturesArray()->count());
    // Runs one step past both ends: with 3 textures the indexes are -1, 0, 1, 2 and 3.
    for (int i = -1; i <= textures; ++i) model.setCurrentBrushTextureIndex(i);
    model.restorePreviousBrushTexture();
    for (engine::Object* category : *model.getDrawingCategoriesArray())
        static_cast<DrawingCategoryDescriptor*>(category)->getNumOfItems();
    for (engine::Object* colour : *model.getBgColorsArray()) static_cast<ColorDescriptor*>(colour)->getColor3B();
}

void paintWithEveryColour(PaintModel& model) {
    NQPaintEngine* paint = model.getDefaultPaintEngine();
    if (paint == nullptr) return;
    engine::Director& director = engine::Director::instance();
    // Added to the scene only when it has no parent yet, as a node can have just one.
    if (paint->getParent() == nullptr) director.getRunningScene()->addChild(paint);
    paint->setImageNamed(engine::String::create(g_page));
    for (float dt : {0.4f, 0.4f}) director.mainLoop(dt);
    engine::Sprite* stroke = brush();
    const int colours = static_cast<int>(model.getBrushColorsArray()->count());
    // Index -1 and the one just past the end are tried too, so 2 colours give -1 to 2. A long list
    // stops at 23, which keeps a run short.
    for (int i = -1; i <= colours && i < 24; ++i) {
        model.setCurrentColorIndex(i);
        model.setCurrentBrushMode(kBrushModeMedium);
        const engine::Color4B c = model.colorFromColorIndex(i);
        stroke->setColor(engine::Color3B{c.r, c.g, c.b});
        stroke->setOpacity(c.a);
        paint->drawLineWithBrush(stroke, engine::Point{12, 12}, engine::Point{30, 20});
        model.setCurrentBrushMode(kBrushModeBucket);
        // The point (24, 16) is the page's centre, inside the closed frame, so the outline
        // surrounds the fill's start.
        paint->fillColorFrom(engine::Point{24, 16}, model.colorFromColorIndex(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    // The folder must exist before the first input's configuration is written into it.
    mkdir((fuzzsupport::scratch() + "/Pintaluma").c_str(), 0700);
    g_page = writePage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Written before the model is made, so that the new model finds this input's file and not the
    // previous one.
    fuzzsupport::writeScratch(PaintModel::kConfigurationFile, data, size);
    PaintModel::resetForTests();
    PaintModel& model = *PaintModel::sharedModel();
    askEverything(model);
    paintWithEveryColour(model);
    PaintModel::resetForTests();
    fuzzsupport::frameworkEndOfInput();
    return 0;
}
