// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#pragma once

#include "engine/Rect.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a;
        t.b = b;
        t.c = c;
        t.d = d;
        t.tx = tx;
        t.ty = ty;
        return t;
    }

    // Each returns this transform preceded by the named one (the new step is
    // applied to points first).
    AffineTransform translated(float x, float y) const;
    AffineTransform scaled(float sx, float sy) const;
    // radians, counter-clockwise in a y-up space
    AffineTransform rotated(float radians) const;

    // this, then other: concat(other).apply(p) == other.apply(apply(p)).
    AffineTransform concat(const AffineTransform& other) const;
    // The inverse; a singular transform yields itself unchanged.
    AffineTransform inverted() const;

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Linear part only (no translation).
    Size apply(const Size& s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The axis-aligned bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

} // namespace engine
