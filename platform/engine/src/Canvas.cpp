/*
 * Keeps a stack of clip rectangles in world space. Each push stores the new rectangle already cut
 * down to the one beneath it, so the top entry alone is the area in force and a pop only has to
 * drop it. Both end in clipChanged(). A free helper maps a polygon to world space and draws it as
 * a closed polyline.
 */
#include "engine/Canvas.h"

#include "engine/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::pushClip(const Rect& world) {
    // A rectangle given with a negative size (a flipped node's corners)
    // covers the same area as its positive twin.
    ClipEdges edges{std::min(world.getMinX(), world.getMaxX()), std::min(world.getMinY(), world.getMaxY()),
                    std::max(world.getMinX(), world.getMaxX()), std::max(world.getMinY(), world.getMaxY())};
    // A rectangle made of a broken transform clips everything away.
    if (std::isnan(edges.minX) || std::isnan(edges.minY) || std::isnan(edges.maxX) || std::isnan(edges.maxY))
        edges = ClipEdges{0, 0, 0, 0};
    // With 0..100 on top, pushing 50..150 stores 50..100. Rectangles that don't meet, such as
    // 0..10 and 20..30, store min 20 and max 10; clipBounds() turns that negative width into 0.
    if (!m_clips.empty()) {
        const ClipEdges& top = m_clips.back();
        edges = ClipEdges{std::max(top.minX, edges.minX), std::max(top.minY, edges.minY),
                          std::min(top.maxX, edges.maxX), std::min(top.maxY, edges.maxY)};
    }
    m_clips.push_back(edges);
    clipChanged();
}

void Canvas::popClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    clipChanged();
}

Rect Canvas::clipBounds() const {
    if (m_clips.empty()) return Rect{};
    const ClipEdges& top = m_clips.back();
    return Rect{top.minX, top.minY, std::max(0.0f, top.maxX - top.minX), std::max(0.0f, top.maxY - top.minY)};
}

void drawPolygonOutline(Canvas& canvas, const AffineTransform& toWorld, const std::vector<Point>& points,
                        float widthPoints, const Color4B& color, const BlendFunc& blend) {
    if (points.size() < 2) return;
    std::vector<Point> world;
    world.reserve(points.size());
    for (const Point& p : points) world.push_back(toWorld.apply(p));
    canvas.drawPolyline(world, true, widthPoints, color, blend);
}

} // namespace engine
