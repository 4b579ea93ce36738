// Progress timers: which pixels of the sprite a percentage shows.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/Director.h"
#include "engine/PixelCanvas.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Draws progress timers onto a small canvas and compares the pixels that come out with a
// hand-written picture. coverage places a timer so that its 8 by 8 sprite fills the canvas and
// turns it into rows of text; the table test runs it over type, midpoint, change rate, direction
// and percentage. Two further tests look at the colour of single pixels and at the percentage
// while an action runs, which needs a running scene and main loop frames.
class ProgressTimerTest : public enginetest::EngineTest {};

// The 8 x 8 coverage of the timer, top row first: '#' drawn, '.' not.
std::vector<std::string> coverage(ProgressTimer* timer) {
    PixelCanvas canvas(8, 8);
    // The middle of the canvas: with the sprite centred there it covers pixels 0 to 7 both ways.
    timer->setPosition(4, 4);
    timer->visit(canvas, AffineTransform::identity());
    std::vector<std::string> rows;
    for (int y = 7; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 8; ++x) row += canvas.pixelAt(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

struct TimerCase {
    const char* name;
    ProgressTimerType type;
    // For a bar, the midpoint gives the edge it grows from and the rate the axis it grows along:
    // {1, 0} with {1, 0} starts at the right and spreads sideways.
    Point midpoint, rate;
    bool reverse;
    float percent;
    std::vector<std::string> expected;
};

TEST_F(ProgressTimerTest, PercentageCoversTheExpectedPixels) {
    using T = ProgressTimerType;
    // A quarter turn clockwise from twelve o'clock covers the top right quadrant.
    const std::vector<std::string> topRight = {"....####", "....####", "....####", "....####",
                                               "........", "........", "........", "........"};
    // 25 % of eight columns or rows is two, and 50 % is four, so the edges fall between pixels and
    // no pixel is half covered. Reversing mirrors the sweep of a radial timer, and makes a bar
    // start from the opposite edge.
    const TimerCase cases[] = {
        {"radial 25 %", T::Radial, {0.5f, 0.5f}, {1, 1}, false, 25, topRight},
        {"radial 25 % reversed",
         T::Radial,
         {0.5f, 0.5f},
         {1, 1},
         true,
         25,
         {"####....", "####....", "####....", "####....", "........", "........", "........", "........"}},
        {"radial 50 %",
         T::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         50,
         {"....####", "....####", "....####", "....####", "....####", "....####", "....####", "....####"}},
        {"radial 75 %",
         T::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         75,
         {"....####", "....####", "....####", "....####", "########", "########", "########", "########"}},
        {"radial 0 %",
         T::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         0,
         {"........", "........", "........", "........", "........", "........", "........", "........"}},
        {"radial 100 %",
         T::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         100,
         {"########", "########", "########", "########", "########", "########", "########", "########"}},
        {"bar from the left, 25 %",
         T::Bar,
         {0, 0},
         {1, 0},
         false,
         25,
         {"##......", "##......", "##......", "##......", "##......", "##......", "##......", "##......"}},
        {"bar from the right, 25 %",
         T::Bar,
         {1, 0},
         {1, 0},
         false,
         25,
         {"......##", "......##", "......##", "......##", "......##", "......##", "......##", "......##"}},
        {"bar from the top down, 50 %",
         T::Bar,
         {0, 1},
         {0, 1},
         false,
         50,
         {"########", "########", "########", "########", "........", "........", "........", "........"}},
        {"bar from the bottom up, 25 %",
         T::Bar,
         {0, 0},
         {0, 1},
         false,
         25,
         {"........", "........", "........", "........", "........", "........", "########", "########"}},
        {"bar from the left reversed fills from the right, 25 %",
         T::Bar,
         {0, 0},
         {1, 0},
         true,
         25,
         {"......##", "......##", "......##", "......##", "......##", "......##", "......##", "......##"}},
        {"bar from the bottom up reversed fills from the top, 25 %",
         T::Bar,
         {0, 0},
         {0, 1},
         true,
         25,
         {"########", "########", "........", "........", "........", "........", "........", "........"}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sprite and timer for each case keep settings from carrying over. White, fully
        // opaque pixels make a drawn pixel non-zero.
        Sprite* sprite = Sprite::createWithTexture(enginetest::textureOf(enginetest::Pixels(8 * 8 * 4, 255), 8, 8));
        ProgressTimer* timer = ProgressTimer::create(sprite);
        ASSERT_NE(timer, nullptr);
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        EXPECT_EQ(coverage(timer), c.expected);
    }
}

TEST_F(ProgressTimerTest, ShowsTheSpritesPictureInTheTimersColour) {
    // Left half red, right half blue; a bar at 50 % from the right shows blue only.
    enginetest::Pixels pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool left = x < 4;
            pixels.insert(pixels.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
        }
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(enginetest::textureOf(pixels, 8, 8)));
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint(Point{1, 0});
    timer->setBarChangeRate(Point{1, 0});
    timer->setPercentage(50);
    timer->setOpacity(255);
    // Halves blue alone: the source's 255 becomes 128, while red and green keep their full share.
    timer->setColor(Color3B{255, 255, 128});
    PixelCanvas canvas(8, 8);
    timer->setPosition(4, 4);
    timer->visit(canvas, AffineTransform::identity());
    // Columns 3 and 4 lie on either side of the 50 % edge, so being off by one column fails one of
    // the two checks.
    EXPECT_EQ(canvas.pixelAt(3, 2), 0u);
    EXPECT_EQ(canvas.pixelAt(4, 2), enginetest::rgba(0, 0, 128, 255));
}

TEST_F(ProgressTimerTest, ProgressActionMovesThePercentageAndValuesAreClamped) {
    Scene* scene = Scene::create();
    ProgressTimer* timer = ProgressTimer::create(Sprite::create());
    scene->addChild(timer);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);
    timer->runAction(ProgressFromTo::create(1, 20, 60));
    // Halfway through one second from 20 to 60 is 20 + 0.5 * 40 = 40; the second half second
    // brings it to 60.
    Director::instance().mainLoop(0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 40);
    Director::instance().mainLoop(0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60);

    // Out-of-range values are pulled to the nearest end instead of being refused: 140 reads back
    // as 100 and -3 as 0.
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

} // namespace
