// Screenshots of the running scene against a stored reference picture.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/AffineTransform.h"
#include "engine/Canvas.h"
#include "engine/ColorLayer.h"
#include "engine/CrossFadeTransition.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Renders small scenes and checks the captured pixels against stored pictures, against values
// worked out in the test, or against the same picture captured in bands of rows. A scene is handed
// to the Director and a frame is run before anything is captured, so expectScreenshotMatches has
// to follow one of the run helpers. The Director is shared state: a test that goes through several
// frames or scenes resets the engine before each one. Captured rows count from the top, while node
// positions count from the bottom, and the expected pixels allow for that turn.
class ScreenshotTest : public enginetest::EngineTest {
protected:
    // A 40 x 30 window: a background, a turned and scaled picture and a
    // half-transparent additive band over both.
    void runSmallScene() {
        GLView* view = GLView::create(Size{40, 30});
        // Frame and design size are equal, so one point is one pixel and the picture comes out at
        // 40 x 30.
        view->setDesignResolutionSize(40, 30);
        Director::instance().setOpenGLView(view);
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B{30, 60, 90, 255}));
        Sprite* picture = Sprite::create(enginetest::fixture("rgba_6x4.png"));
        // The ASSERT macros return from the enclosing function without a value, so a helper that
        // uses them has to stay void.
        ASSERT_NE(picture, nullptr);
        picture->setPosition(18, 14);
        picture->setRotation(30);
        picture->setScale(3.5f);
        scene->addChild(picture);
        ColorLayer* band = ColorLayer::create(Color4B{200, 120, 0, 128}, 40, 8);
        band->setPosition(0, 4);
        band->setBlendFunc(kBlendAdditive);
        scene->addChild(band, 1);
        Director::instance().runWithScene(scene);
        // A step of zero lets no time pass, so the picture does not depend on timing.
        Director::instance().mainLoop(0);
    }

    // A 90 x 60 frame over a 60 x 40 window (1.5 pixels per point): a
    // scroll view whose container overflows it on every side, holding a
    // turned picture and a second, scaled scroll view that reaches past the
    // first one's edge.
    void runScrollViewScene() {
        GLView* view = GLView::create(Size{90, 60});
        view->setDesignResolutionSize(60, 40);
        Director::instance().setOpenGLView(view);
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B{20, 20, 40, 255}));
        // The odd fractions put the clip's edges between pixels. At 1.5 pixels a point the left
        // edge is at 6.2 x 1.5 = 9.3 and the right edge at 43.5 x 1.5 = 65.25, so the reference
        // also pins how clip edges are rounded.
        ScrollView* outer = ScrollView::create(Size{37.3f, 25.7f}, ColorLayer::create(Color4B{0, 90, 0, 255}, 70, 50));
        outer->setPosition(6.2f, 5.6f);
        // The view then shows the container from x 9.4 to 46.7 of its 70 points and from y 4.1 to
        // 29.8 of its 50, which leaves content cut off on all four sides.
        outer->setContentOffset(Point{-9.4f, -4.1f});
        Sprite* picture = Sprite::create(enginetest::fixture("rgba_6x4.png"));
        ASSERT_NE(picture, nullptr);
        picture->setPosition(16, 12);
        picture->setRotation(25);
        picture->setScale(4);
        outer->getContainer()->addChild(picture);
        ScrollView* inner = ScrollView::create(Size{14, 9}, ColorLayer::create(Color4B{200, 40, 40, 200}, 30, 30));
        // Container point (36, 20) shows 26.6 points into the outer view, 10.7 short of its right
        // edge. The inner box is 14 x 1.3 = 18.2 points wide before its turn, so its own clip is
        // cut by the outer one.
        inner->setPosition(36, 20);
        inner->setScale(1.3f);
        inner->setRotation(10);
        outer->getContainer()->addChild(inner);
        scene->addChild(outer);
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
    }

    // The running scene's screenshot has the stored reference's bytes
    // (ENGINE_WRITE_REFERENCE=1 writes the reference instead).
    void expectScreenshotMatches(const std::string& referenceName, int width, int height) {
        const std::string reference = enginetest::fixture("render/" + referenceName);
        // The variable's presence is what counts, not its value. The check still runs after
        // writing and compares a fresh capture with the file just written.
        if (std::getenv("ENGINE_WRITE_REFERENCE")) {
            ASSERT_TRUE(saveScreenshot(reference));
        }
        // The reference's name is part of the temporary name, so tests with different references
        // do not overwrite each other's file.
        const std::string path = ::testing::TempDir() + "/screenshot_" + referenceName;
        ASSERT_TRUE(saveScreenshot(path));
        Image* shot = Image::createWithFile(path);
        // Both files are decoded before they are compared, so a reference compressed in another
        // way still matches if its pixels are the same.
        Image* expected = Image::createWithFile(reference);
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(shot->getWidth(), width);
        EXPECT_EQ(shot->getHeight(), height);
        // There is no tolerance: one channel of one pixel off by one fails. The size is checked
        // apart from the bytes because 40 x 30 and 30 x 40 pixels have equally many of them.
        EXPECT_EQ(shot->getData(), expected->getData());
    }
};

TEST_F(ScreenshotTest, SmallSceneMatchesTheStoredReference) {
    runSmallScene();
    expectScreenshotMatches("small_scene.png", 40, 30);
    // Capturing again gives the same bytes and runs no frame.
    const std::uint64_t frames = Director::instance().getTotalFrames();
    // The frame counter was read after the reference check, so these two captures are what could
    // have moved it.
    EXPECT_EQ(captureScreen()->getData(), captureScreen()->getData());
    EXPECT_EQ(Director::instance().getTotalFrames(), frames);
}

TEST_F(ScreenshotTest, ScrollViewsMatchTheStoredReference) {
    runScrollViewScene();
    // The size is in frame pixels, not in the 60 x 40 points of the design size.
    expectScreenshotMatches("scroll_views.png", 90, 60);
}

TEST_F(ScreenshotTest, CrossFadeMixesTheTwoScenesByItsProgress) {
    auto sceneOf = [](const Color4B& color) {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(color));
        return scene;
    };
    Director& director = Director::instance();
    director.runWithScene(sceneOf(Color4B{255, 0, 0, 255}));
    director.mainLoop(0);
    director.replaceScene(CrossFadeTransition::create(1, sceneOf(Color4B{0, 0, 255, 255})));
    director.mainLoop(0);
    // The steps add up to 0.5 of the fade's 1 second, which is the halfway point looked at below.
    director.mainLoop(0.5f);
    Image* halfway = captureScreen();
    ASSERT_NE(halfway, nullptr);
    // A pixel is packed with red in the top byte, then green, blue and alpha in the lowest.
    const std::uint32_t mixed = halfway->pixelAt(10, 10);
    // Red under, blue at about half: both channels near the middle.
    EXPECT_NEAR(int(mixed >> 24), 128, 3);
    EXPECT_NEAR(int((mixed >> 8) & 0xFF), 128, 3);
    // The mask keeps green and alpha: green has to be 0 and alpha 255, however red and blue are
    // rounded.
    EXPECT_EQ(mixed & 0x00FF00FFu, 0xFFu);
    // A far away pixel has the same value, so the fade mixes evenly across the screen.
    EXPECT_EQ(halfway->pixelAt(1000, 700), mixed);
}

TEST_F(ScreenshotTest, PictureHasTheFramesPixelsWithPointsStretchedToThem) {
    GLView* view = GLView::create(Size{80, 45});
    // 80 / 40 gives 2 pixels a point across and 45 / 30 gives 1.5 upwards, so the two axes stretch
    // by different amounts.
    view->setDesignResolutionSize(40, 30);
    Director::instance().setOpenGLView(view);
    Scene* scene = Scene::create();
    ColorLayer* dot = ColorLayer::create(Color4B{255, 255, 0, 255}, 1, 2);
    dot->setPosition(1, 1);
    scene->addChild(dot);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);
    Image* shot = captureScreen();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 80);
    EXPECT_EQ(shot->getHeight(), 45);
    // Points (1..2, 1..3) are pixels x 2..4 and, 1.5 per point, y 1.5..4.5
    // from the bottom: the centres 1.5 (on the bottom edge, which is in),
    // 2.5 and 3.5, so rows 1..3 from the bottom, 41..43 from the top.
    for (int y = 38; y < 45; ++y)
        for (int x = 0; x < 6; ++x) {
            // Row y from the top is row 44 - y from the bottom. Row 40 is bottom row 4 with its
            // centre at 4.5, exactly on the dot's top edge, and is left out, while row 43 with its
            // centre on the bottom edge is in.
            const bool inside = x >= 2 && x < 4 && y >= 41 && y <= 43;
            EXPECT_EQ(shot->pixelAt(x, y), inside ? 0xFFFF00FFu : 0x000000FFu) << x << ", " << y;
        }
}

TEST_F(ScreenshotTest, OddSizedFramesTurnEveryRowAndMakeEveryPixelOpaque) {
    // Odd heights keep a middle row in place; widths that are not a
    // multiple of eight pixels end each row with a shorter run.
    // Half-transparent texels over the black screen give pixels whose alpha
    // the screen does not show.
    for (const Size frame : {Size{5, 3}, Size{7, 4}, Size{11, 3}, Size{1, 1}}) {
        // The fixture sets the engine up once per test, so each frame size needs its own fresh
        // start.
        resetEngineForTests();
        const int w = int(frame.width), h = int(frame.height);
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        GLView* view = GLView::create(frame);
        // One point is one pixel again, which together with the Nearest filter and the zero anchor
        // puts each texel on exactly one pixel.
        view->setDesignResolutionSize(frame.width, frame.height);
        Director::instance().setOpenGLView(view);
        enginetest::Pixels texels;
        // The casts wrap at 256: for i = 32 red is 298 - 256 = 42. As 9 is odd, no two texels here
        // share a red value, so a swapped row or a shifted run shows up as a wrong pixel.
        for (int i = 0; i < w * h; ++i)
            texels.insert(texels.end(),
                          {std::uint8_t(10 + i * 9), std::uint8_t(250 - i * 7), std::uint8_t(i * 31), 100});
        Scene* scene = Scene::create();
        Sprite* picture = Sprite::createWithTexture(enginetest::textureOf(texels, w, h, TextureFilter::Nearest));
        picture->setAnchorPoint(Point{0, 0});
        scene->addChild(picture);
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
        Image* shot = captureScreen();
        ASSERT_NE(shot, nullptr);
        // Adding 127 rounds to the nearest value: 10 gives 1127 / 255 = 4, where plain division of
        // 1000 would give 3.
        auto over = [](std::uint8_t c) { return std::uint8_t((c * 100u + 127) / 255); }; // over black
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The texels start with the top row, as the captured picture does, so y needs no
                // turning here.
                const std::uint8_t* t = &texels[std::size_t(y * w + x) * 4];
                EXPECT_EQ(shot->pixelAt(x, y), enginetest::rgba(over(t[0]), over(t[1]), over(t[2]), 255))
                    << x << ", " << y;
            }
    }
}

// Draws what no engine node of the scenes above draws: a stroke, a
// textured triangle and a shaded quad, inside a clip of its own.
class StrokesNode : public Node {
public:
    // The node holds its own reference, given back in the destructor, so the texture stays alive
    // even if the sprite it came from goes first. The texture must not be null.
    explicit StrokesNode(Texture* texture) : m_texture(texture) { m_texture->retain(); }
    ~StrokesNode() override { m_texture->release(); }
    void draw(Canvas& canvas, const AffineTransform& toWorld) override {
        // The rectangle does not go through toWorld, so turning or moving the node leaves the clip
        // where it is. The scope needs a name: an unnamed temporary would be destroyed before the
        // first draw call.
        ClipScope clip(canvas, Rect{3.3f, 2.6f, 30, 21});
        // The points are mapped by hand before they reach the canvas, while the stroke's width is
        // passed unscaled.
        canvas.drawPolyline({toWorld.apply(Point{1, 1}), toWorld.apply(Point{30, 20}), toWorld.apply(Point{8, 25})},
                            true, 2.5f, Color4B{250, 250, 20, 200}, kBlendAlpha);
        TexturedTriangle triangle{
            {toWorld.apply(Point{2, 3}), toWorld.apply(Point{25, 6}), toWorld.apply(Point{12, 22})},
            {Point{0, 0}, Point{6, 0}, Point{3, 4}},
            Color4B{255, 200, 255, 230},
            kBlendAlpha};
        canvas.drawTexturedTriangle(*m_texture, triangle);
        const Color4B corners[4] = {{255, 0, 0, 90}, {0, 255, 0, 160}, {0, 0, 255, 255}, {255, 255, 255, 40}};
        // The corners go lower pair first, then upper pair, each from left to right, and not
        // around the outline.
        canvas.drawSolidQuad(Quad{toWorld.apply(Point{20, 2}), toWorld.apply(Point{36, 5}),
                                  toWorld.apply(Point{17, 15}), toWorld.apply(Point{33, 18})},
                             corners, kBlendAdditive);
    }

private:
    Texture* m_texture;
};

TEST_F(ScreenshotTest, BandsOfRowsAndTheirFileAreTheWholePicturesBytes) {
    // Each scene: clips nested in scroll views, blends, strokes, triangles,
    // and an opacity group (a cross-fade halfway).
    const std::vector<std::function<void()>> scenes = {
        [this] { runSmallScene(); },
        [this] {
            runScrollViewScene();
            Sprite* picture = Sprite::create(enginetest::fixture("rgba_6x4.png"));
            ASSERT_NE(picture, nullptr);
            StrokesNode* strokes = new StrokesNode(picture->getTexture());
            strokes->autorelease();
            strokes->setRotation(12);
            strokes->setPosition(4, 3);
            // The strokes are added to the running scene, so runScrollViewScene has to come first.
            Director::instance().getRunningScene()->addChild(strokes, 5);
        },
        [] {
            Director& director = Director::instance();
            Scene* first = Scene::create();
            first->addChild(ColorLayer::create(Color4B{255, 0, 0, 255}));
            director.runWithScene(first);
            director.mainLoop(0);
            Scene* second = Scene::create();
            second->addChild(ColorLayer::create(Color4B{0, 0, 255, 255}, 300, 200));
            director.replaceScene(CrossFadeTransition::create(1, second));
            director.mainLoop(0);
            director.mainLoop(0.5f);
        },
    };
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE("scene " + std::to_string(i));
        // The last scene sets no view of its own and relies on the reset rather than on the view
        // the scene before it installed.
        resetEngineForTests();
        scenes[i]();
        Image* whole = captureScreen();
        ASSERT_NE(whole, nullptr);
        const std::vector<std::uint8_t>& expected = whole->getData();
        // Four bytes a pixel, so a row of the 40-pixel scene is 160 bytes.
        const std::size_t stride = std::size_t(whole->getWidth()) * 4;
        // No frame runs between the whole capture and this one, so both look at the same scene.
        const ScreenRows screen;
        ASSERT_FALSE(screen.empty());
        EXPECT_EQ(screen.width(), whole->getWidth());
        EXPECT_EQ(screen.height(), whole->getHeight());
        // One row at a time, a height that does not divide the picture's, and everything in one
        // go. With 7 rows a band, 30 rows end in a band of 2 and 60 rows in a band of 4.
        for (const int band : {1, 7, whole->getHeight()}) {
            std::vector<std::uint8_t> joined;
            for (int top = 0; top < screen.height(); top += band) {
                const std::vector<std::uint8_t> rows = screen.rows(top, band);
                // A band that runs past the end is shortened, not padded: at top 28 of 30 rows a
                // band of 7 gives 2 rows, 320 bytes in the 40-pixel scene.
                EXPECT_EQ(rows.size(), std::size_t(std::min(band, screen.height() - top)) * stride);
                joined.insert(joined.end(), rows.begin(), rows.end());
            }
            EXPECT_EQ(joined, expected) << band << " rows a band";
        }
        // Starting just past the last row gives an empty result.
        EXPECT_TRUE(screen.rows(screen.height(), 3).empty());
        // The file written band by band is the whole picture's file.
        const std::string banded = ::testing::TempDir() + "/banded.png",
                          wholeFile = ::testing::TempDir() + "/whole.png";
        ASSERT_TRUE(saveScreenshot(banded));
        ASSERT_TRUE(whole->saveToFile(wholeFile));
        std::vector<unsigned char> bandedBytes, wholeBytes;
        ASSERT_TRUE(FileUtils::instance().readFile(banded, bandedBytes));
        ASSERT_TRUE(FileUtils::instance().readFile(wholeFile, wholeBytes));
        // This compares the encoded files, so writing in bands must lead to the same compressed
        // bytes and not merely to the same pixels.
        EXPECT_EQ(bandedBytes, wholeBytes);
    }
}

TEST_F(ScreenshotTest, NothingToCaptureWithoutARunningScene) {
    // Each way of capturing reports the lack of a scene in its own form: a null image, an empty
    // set of rows, and false from saving.
    EXPECT_EQ(captureScreen(), nullptr);
    EXPECT_TRUE(ScreenRows().empty());
    EXPECT_FALSE(saveScreenshot(::testing::TempDir() + "/no_scene.png"));
    EXPECT_TRUE(Log::contains("no running scene"));
}

} // namespace
