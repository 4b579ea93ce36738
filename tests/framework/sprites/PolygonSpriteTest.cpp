/*
 * Builds polygon sprites from point lists, draws one onto a small in-memory canvas and reads
 * single pixels back, so the outline is judged by what it paints; short lists must be refused.
 */
#include "framework/sprites/CPolygonSprite.h"

#include <engine/AffineTransform.h>
#include <engine/PixelCanvas.h>
#include <gtest/gtest.h>

TEST(PolygonSprite, OutlinesAClosedQuadrilateral) {
    CPolygonSprite* sprite =
        CPolygonSprite::spriteWithPolygon({{2.5f, 2.5f}, {17.5f, 2.5f}, {17.5f, 17.5f}, {2.5f, 17.5f}});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->retainCount(), 1u); // the caller's, not autoreleased
    EXPECT_EQ(sprite->getPolygonColor().a, 0);
    EXPECT_FLOAT_EQ(sprite->getPolygonWidth(), 1.0f);
    sprite->setAnchorPoint(engine::Point{0, 0});

    // The sides run through pixel centres: a line of width 1 at x = 2.5 covers 2 to 3, which is
    // exactly pixel column 2.
    engine::PixelCanvas canvas(20, 20);
    sprite->visit(canvas, engine::AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(10, 2), 0xFFFFFFFFu);  // first side
    EXPECT_EQ(canvas.pixelAt(17, 10), 0xFFFFFFFFu); // second
    EXPECT_EQ(canvas.pixelAt(10, 17), 0xFFFFFFFFu); // third
    EXPECT_EQ(canvas.pixelAt(2, 10), 0xFFFFFFFFu);  // the fourth point joined back to the first
    EXPECT_EQ(canvas.pixelAt(10, 10), 0u);
    sprite->release();
}

TEST(PolygonSprite, NeedsFourPoints) {
    EXPECT_EQ(CPolygonSprite::spriteWithPolygon({{0, 0}, {1, 0}, {1, 1}}), nullptr);
    CPolygonDraw draw;
    // A fifth point is accepted; index 3 then holds {0, 1}, which the refused call must leave
    // alone.
    EXPECT_TRUE(draw.setPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {9, 9}}));
    EXPECT_FALSE(draw.setPolygon({{5, 5}}));
    EXPECT_EQ(draw.getPolygon()[3].y, 1); // unchanged by the refused call
}
