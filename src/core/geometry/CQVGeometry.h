// The system's own geometry values, beside the engine's point, size and rect.
// Units are whatever the caller works in (points or pixels); nothing here
// normalises a negative width or height.
#pragma once

class CQVPoint {
public:
    CQVPoint() = default;
    CQVPoint(float x_, float y_) : x(x_), y(y_) {}

    static bool CQVPointEqualToPoint(const CQVPoint& a, const CQVPoint& b);
    static CQVPoint CQVPointSub(const CQVPoint& a, const CQVPoint& b);
    // point turned about pivot by angle radians, counter-clockwise.
    static CQVPoint CQVRotateByAngle(const CQVPoint& point, const CQVPoint& pivot, float angle);

    float x = 0;
    float y = 0;
};

class CQVSize {
public:
    CQVSize() = default;
    CQVSize(float width_, float height_) : width(width_), height(height_) {}

    static bool CQVSizeEqualToSize(const CQVSize& a, const CQVSize& b);

    float width = 0;
    float height = 0;
};

class CQVRect {
public:
    CQVRect() = default;
    CQVRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    static bool CQVRectEqualToRect(const CQVRect& a, const CQVRect& b);
    static float CQVRectGetMinX(const CQVRect& rect);
    static float CQVRectGetMaxX(const CQVRect& rect);
    static float CQVRectGetMidX(const CQVRect& rect);
    static float CQVRectGetMinY(const CQVRect& rect);
    static float CQVRectGetMaxY(const CQVRect& rect);
    static float CQVRectGetMidY(const CQVRect& rect);
    // Every edge counts as inside.
    static bool CQVRectContainsPoint(const CQVRect& rect, const CQVPoint& point);
    // Rectangles that only touch intersect.
    static bool CQVRectIntersectsRect(const CQVRect& a, const CQVRect& b);

    CQVPoint origin;
    CQVSize size;
};
