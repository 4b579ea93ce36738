/*
 * Checks the engine's plain geometry values against results worked out by hand: rectangle tests
 * and unions, affine transforms, and the text forms of points, sizes and rectangles. The tests
 * share no state and run without a director or scene. Results that pass through a rotation are
 * compared within a tolerance, the others exactly.
 */
#include "engine/AffineTransform.h"
#include "engine/GeometryText.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

TEST(Rect, ContainsIntersectsUnion) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.containsPoint({10, 5})); // edges count
    EXPECT_FALSE(r.containsPoint({10.1f, 2}));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 5, 1, 1)));
    EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 1, 1)));
    EXPECT_FALSE(r.intersectsRect(Rect(-3, 6, 2, 2)));
    // The union spans x from -2 to 10 and y from 0 to 7, hence a width of 12 and a height of 7.
    EXPECT_EQ(r.unionWithRect(Rect(-2, 3, 4, 4)), Rect(-2, 0, 12, 7));
}

TEST(AffineTransform, ComposeAndInvert) {
    // Scale by 2, then rotate 90 degrees counter-clockwise, then move by (10, 0).
    AffineTransform t = AffineTransform::identity().translated(10, 0).rotated(float(M_PI / 2)).scaled(2, 2);
    // (1,0) scales to (2,0), turns to (0,2) and moves to (10,2): the step chained last acts on the
    // point first.
    Point p = t.apply(Point{1, 0});
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    Point back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);

    AffineTransform move = AffineTransform::identity().translated(1, 2);
    AffineTransform twice = AffineTransform::identity().scaled(2, 2);
    Point q = move.concat(twice).apply(Point{1, 1}); // move first, then scale
    // (1,1) moves to (2,3) and doubles to (4,6); the other order would give (3,4).
    EXPECT_EQ(q, Point(4, 6));
    EXPECT_EQ(twice.apply(Rect(1, 1, 2, 3)), Rect(2, 2, 4, 6));
}

TEST(GeometryText, ParsesPointsAndRects) {
    EXPECT_EQ(pointFromString("{1.5,-2}"), Point(1.5f, -2));
    EXPECT_EQ(pointFromString(" { 3 , 4 } "), Point(3, 4));
    EXPECT_EQ(sizeFromString("{640,960}"), Size(640, 960));
    EXPECT_EQ(rectFromString("{{1,2},{30,40}}"), Rect(1, 2, 30, 40));
    EXPECT_EQ(rectFromString("{ {1, 2}, {3, 4} }"), Rect(1, 2, 3, 4));
    for (const char* bad : {"", "{1}", "{1,2", "1,2", "{a,b}", "{1,2}x", "{{1,2},{3}}"}) {
        Point p{9, 9};
        EXPECT_FALSE(parsePoint(bad, p)) << bad;
        EXPECT_EQ(p, Point(9, 9)) << "unchanged on failure: " << bad;
        Rect r{9, 9, 9, 9};
        EXPECT_FALSE(parseRect(bad, r)) << bad;
    }
    Rect r;
    EXPECT_TRUE(parseRect(toString(Rect(1.25f, 2, 3, 4)), r));
    EXPECT_EQ(r, Rect(1.25f, 2, 3, 4));
}
