/*
 * Resizes and transforms rectangles and tests points against polygons and circles, working from
 * the arguments alone.
 */
#include "core/geometry/GeometryFunctions.h"

#include <algorithm>

engine::Rect rectIncrease(const engine::Rect& rect, float amount) {
    // Moving the origin back by half of amount keeps the centre: x 10 with width 20, grown by 4,
    // becomes x 8 with width 24, still centred on 20.
    return engine::Rect(rect.origin.x - amount / 2, rect.origin.y - amount / 2, rect.size.width + amount,
                        rect.size.height + amount);
}

engine::Point PointApplyAffineTransform(const engine::Point& point, const engine::AffineTransform& t) {
    const double x = static_cast<double>(t.a) * point.x + static_cast<double>(t.c) * point.y + t.tx;
    const double y = static_cast<double>(t.b) * point.x + static_cast<double>(t.d) * point.y + t.ty;
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

engine::Rect RectApplyAffineTransform(const engine::Rect& rect, const engine::AffineTransform& t) {
    const float minX = rect.getMinX(), maxX = rect.getMaxX(), minY = rect.getMinY(), maxY = rect.getMaxY();
    const engine::Point corners[4] = {
        PointApplyAffineTransform({minX, minY}, t),
        PointApplyAffineTransform({maxX, minY}, t),
        PointApplyAffineTransform({minX, maxY}, t),
        PointApplyAffineTransform({maxX, maxY}, t),
    };
    // Starts from a real corner, since starting from zero would stretch the box to the origin. A
    // rotation or mirroring can make any corner the extreme one.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const engine::Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return engine::Rect(left, bottom, right - left, top - bottom);
}

bool pointInPolygon(int count, const engine::Point& point, const engine::Point* vertices) {
    bool inside = false;
    if (count <= 0 || !vertices) return false;
    // j trails i by one and starts at the last vertex, which supplies the closing edge.
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const engine::Point& vi = vertices[i];
        const engine::Point& vj = vertices[j];
        // One end of the edge is excluded and the other included, so a vertex shared by a rising
        // pair of edges counts once. A horizontal edge never passes, which keeps the division
        // below from having a zero divisor.
        if ((vi.y < point.y && point.y <= vj.y) || (vj.y < point.y && point.y <= vi.y)) {
            const float x = vi.x + (point.y - vi.y) / (vj.y - vi.y) * (vj.x - vi.x);
            if (x < point.x) inside = !inside;
        }
    }
    return inside;
}

bool pointInCircle(const engine::Point& center, const engine::Point& point, float radius) {
    return center.distance(point) <= radius;
}
