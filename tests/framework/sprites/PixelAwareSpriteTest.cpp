#include "../FrameworkTest.h"
#include "framework/sprites/PixelAwareSprite.h"

#include <engine/Touch.h>

namespace {

// pixel_ring.png, 8 x 8: the top-left quarter clear, the top-right quarter
// blue with alpha 0, the bottom half opaque red.
class PixelAwareSpriteTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        sprite = PixelAwareSprite::create("pixel_ring.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(engine::Point{0, 0});
        sprite->setPosition(engine::Point{100, 100});
        m_scene->addChild(sprite);
    }
    void TearDown() override {
        if (sprite != nullptr) sprite->release();
        FrameworkTest::TearDown();
    }
    std::uint32_t colourAt(float x, float y) {
        engine::Touch touch(1);
        touch.setLocations(engine::Point{x, y}, engine::Point{x, 768 - y});
        return sprite->getColorOfTouch(&touch);
    }
    PixelAwareSprite* sprite = nullptr;
};

} // namespace

TEST_F(PixelAwareSpriteTest, AnswersTheColourUnderATouch) {
    EXPECT_EQ(sprite->getMapWidth(), 8);
    EXPECT_EQ(sprite->getMapHeight(), 8);
    EXPECT_EQ(colourAt(101.5f, 106.5f), 0u);          // transparent corner
    EXPECT_EQ(colourAt(104.5f, 101.5f), 0xFF0000FFu); // opaque red: alpha 255, red 255 in the lowest byte
    EXPECT_EQ(colourAt(90, 101), 0u);                 // off the sprite, though red lies beside it
    // The right edge is on the sprite; its block keeps to the map's last
    // column (2 red pixels) and reads nothing past it.
    EXPECT_EQ(colourAt(108, 101), 0xFF0000FFu);
    EXPECT_EQ(colourAt(108.5f, 101), 0u); // just off the sprite
    // The 3 x 3 block at the bottom-left corner keeps to the map: 4 red pixels.
    EXPECT_EQ(colourAt(100.2f, 100.2f), 0xFF0000FFu);
    EXPECT_TRUE(logged("pixel ("));
}

TEST_F(PixelAwareSpriteTest, TellsVisiblePixelsByAlpha) {
    EXPECT_TRUE(sprite->isNonTransparentPixel(102, 102));
    EXPECT_FALSE(sprite->isNonTransparentPixel(101, 106)); // clear
    EXPECT_FALSE(sprite->isNonTransparentPixel(106, 106)); // colour but alpha 0
    EXPECT_FALSE(sprite->isNonTransparentPixel(50, 50));   // outside
    EXPECT_TRUE(logged("is not contained by the sprite."));
    // The edges lie in the bounding box but map just past the pixels: they
    // read nothing outside the map.
    EXPECT_FALSE(sprite->isNonTransparentPixel(108, 101)); // right edge, beside red
    EXPECT_FALSE(sprite->isNonTransparentPixel(104, 100)); // bottom edge, below red
    EXPECT_TRUE(sprite->isNonTransparentPixel(104, 100.5f));
}

TEST_F(PixelAwareSpriteTest, AMissingImageGivesNoMap) {
    PixelAwareSprite* plain = PixelAwareSprite::create();
    ASSERT_NE(plain, nullptr);
    plain->generatePixelMapFromFile("no_such_picture.png");
    EXPECT_FALSE(plain->hasPixelMap());
    EXPECT_FALSE(plain->isNonTransparentPixel(0, 0));
    EXPECT_EQ(PixelAwareSprite::create("no_such_picture.png"), nullptr);
    EXPECT_EQ(PixelAwareSprite::layoutClassName(), "PixelAwareSprite");
}
