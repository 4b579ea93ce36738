/*
 * Plain float arithmetic on points, sizes and rectangles, with no shared state. The rectangle
 * tests are built on the edge getters, so a rectangle of negative width has its maximum X left of
 * its minimum X and contains no point.
 */
#include "core/geometry/CQVGeometry.h"

#include <cmath>

// Exact comparison without a tolerance: values that differ only by rounding are unequal.
bool CQVPoint::CQVPointEqualToPoint(const CQVPoint& a, const CQVPoint& b) { return a.x == b.x && a.y == b.y; }

CQVPoint CQVPoint::CQVPointSub(const CQVPoint& a, const CQVPoint& b) { return CQVPoint(a.x - b.x, a.y - b.y); }

CQVPoint CQVPoint::CQVRotateByAngle(const CQVPoint& point, const CQVPoint& pivot, float angle) {
    // The pivot is moved to the origin and back again: (2, 1) about (1, 1) by a quarter turn gives
    // d = (1, 0) and ends near (1, 2).
    const CQVPoint d = CQVPointSub(point, pivot);
    const float c = cosf(angle);
    const float s = sinf(angle);
    return CQVPoint(d.x * c - d.y * s + pivot.x, d.x * s + d.y * c + pivot.y);
}

bool CQVSize::CQVSizeEqualToSize(const CQVSize& a, const CQVSize& b) {
    return a.width == b.width && a.height == b.height;
}

bool CQVRect::CQVRectEqualToRect(const CQVRect& a, const CQVRect& b) {
    return CQVPoint::CQVPointEqualToPoint(a.origin, b.origin) && CQVSize::CQVSizeEqualToSize(a.size, b.size);
}

float CQVRect::CQVRectGetMinX(const CQVRect& rect) { return rect.origin.x; }

float CQVRect::CQVRectGetMaxX(const CQVRect& rect) { return rect.origin.x + rect.size.width; }

float CQVRect::CQVRectGetMidX(const CQVRect& rect) { return static_cast<float>(rect.origin.x + rect.size.width / 2.0); }

float CQVRect::CQVRectGetMinY(const CQVRect& rect) { return rect.origin.y; }

float CQVRect::CQVRectGetMaxY(const CQVRect& rect) { return rect.origin.y + rect.size.height; }

float CQVRect::CQVRectGetMidY(const CQVRect& rect) {
    return static_cast<float>(rect.origin.y + rect.size.height / 2.0);
}

bool CQVRect::CQVRectContainsPoint(const CQVRect& rect, const CQVPoint& point) {
    return point.x >= CQVRectGetMinX(rect) && point.x <= CQVRectGetMaxX(rect) && point.y >= CQVRectGetMinY(rect) &&
           point.y <= CQVRectGetMaxY(rect);
}

bool CQVRect::CQVRectIntersectsRect(const CQVRect& a, const CQVRect& b) {
    // Two rectangles are apart when one starts strictly past the other's end on either axis, so x
    // spans 0..10 and 10..20 still meet.
    return !(CQVRectGetMinX(b) > CQVRectGetMaxX(a) || CQVRectGetMinX(a) > CQVRectGetMaxX(b) ||
             CQVRectGetMinY(b) > CQVRectGetMaxY(a) || CQVRectGetMinY(a) > CQVRectGetMaxY(b));
}
