/*
 * Pins the plain geometry helpers with hand-computed values: rectangle edges and overlaps,
 * rotation about a pivot, affine transforms, and hit tests on polygons and circles. The rotated
 * points are compared with a tolerance of 1e-6, because pi is rounded to a float and the results
 * may miss the whole numbers slightly.
 */
#include "core/geometry/CQVGeometry.h"
#include "core/geometry/GeometryFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CQVGeometry, RectangleEdgesAreInside) {
    const CQVRect rect(0, 0, 10, 10);
    struct Case {
        CQVPoint point;
        bool inside;
    };
    // Corners count as inside; 0.01 beyond an edge, on either axis, is already outside.
    const Case cases[] = {{{0, 0}, true}, {{10, 10}, true},     {{10, 0}, true},
                          {{5, 5}, true}, {{10.01f, 5}, false}, {{5, -0.01f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CQVRect::CQVRectContainsPoint(rect, c.point), c.inside) << c.point.x << "," << c.point.y;

    EXPECT_TRUE(CQVRect::CQVRectIntersectsRect(rect, CQVRect(10, 10, 5, 5))); // touching corner
    // Spans x from -5 to 1, so it overlaps by 1 though its origin lies outside.
    EXPECT_TRUE(CQVRect::CQVRectIntersectsRect(CQVRect(-5, 2, 6, 1), rect));
    EXPECT_FALSE(CQVRect::CQVRectIntersectsRect(rect, CQVRect(10.5f, 0, 5, 5)));
    // Its upper edge is at -6 + 5 = -1, short of the rectangle's edge at 0.
    EXPECT_FALSE(CQVRect::CQVRectIntersectsRect(rect, CQVRect(0, -6, 5, 5)));

    const CQVRect other(1, 2, 3, 5);
    EXPECT_FLOAT_EQ(CQVRect::CQVRectGetMidX(other), 2.5f);
    EXPECT_FLOAT_EQ(CQVRect::CQVRectGetMaxY(other), 7.0f);
    EXPECT_TRUE(CQVRect::CQVRectEqualToRect(other, CQVRect(1, 2, 3, 5)));
    EXPECT_FALSE(CQVRect::CQVRectEqualToRect(other, CQVRect(1, 2, 3, 6)));
    const CQVRect negative(0, 0, -4, 2); // kept as given
    EXPECT_FLOAT_EQ(CQVRect::CQVRectGetMaxX(negative), -4.0f);
}

TEST(CQVGeometry, RotationIsCounterClockwise) {
    const CQVPoint turned = CQVPoint::CQVRotateByAngle(CQVPoint(1, 0), CQVPoint(0, 0), static_cast<float>(M_PI / 2));
    EXPECT_NEAR(turned.x, 0.0f, 1e-6);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6);
    // Seen from the pivot the point is (1, 0); half a turn makes it (-1, 0), and adding the pivot
    // back gives (1, 2).
    const CQVPoint aroundPivot = CQVPoint::CQVRotateByAngle(CQVPoint(3, 2), CQVPoint(2, 2), static_cast<float>(M_PI));
    EXPECT_NEAR(aroundPivot.x, 1.0f, 1e-6);
    EXPECT_NEAR(aroundPivot.y, 2.0f, 1e-6);
    EXPECT_TRUE(CQVPoint::CQVPointEqualToPoint(CQVPoint::CQVPointSub(CQVPoint(3, 4), CQVPoint(1, 1)), CQVPoint(2, 3)));
}

TEST(GeometryFunctions, RectanglesPolygonsAndCircles) {
    // The 4 is the total growth, 2 on each side, so the centre stays at (20, 20).
    EXPECT_EQ(rectIncrease(engine::Rect(10, 10, 20, 20), 4), engine::Rect(8, 8, 24, 24));

    const engine::AffineTransform t = engine::AffineTransform::make(0, 1, -1, 0, 5, 0); // quarter turn, then +5 x
    // x = 5 - 3 = 2 and y = 2.
    EXPECT_EQ(PointApplyAffineTransform({2, 3}, t), engine::Point(2, 2));
    // The result is the box around the turned corners: x = 5 - y runs from 4 to 5 and y from 0 to
    // 2, so width and height swap.
    EXPECT_EQ(RectApplyAffineTransform(engine::Rect(0, 0, 2, 1), t), engine::Rect(4, 0, 1, 2));

    const engine::Point square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const engine::Point notch[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}; // concave
    struct Case {
        const engine::Point* polygon;
        int count;
        engine::Point point;
        bool inside;
    };
    // (2, 3) is within the notch's bounding box but above the dent at (2, 1); at height 3 the
    // right arm begins at x = 3.33, so (3.5, 3) is inside.
    const Case cases[] = {
        {square, 4, {0.5f, 0.5f}, true}, {square, 4, {1.5f, 0.5f}, false}, {square, 4, {0.5f, -0.1f}, false},
        {notch, 5, {1, 0.5f}, true},     {notch, 5, {2, 3}, false},        {notch, 5, {3.5f, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointInPolygon(c.count, c.point, c.polygon), c.inside) << c.point.x << "," << c.point.y;

    // The distance is exactly 5, so a point on the rim counts as inside.
    EXPECT_TRUE(pointInCircle({0, 0}, {3, 4}, 5));
    EXPECT_FALSE(pointInCircle({0, 0}, {3, 4}, 4.99f));
}
