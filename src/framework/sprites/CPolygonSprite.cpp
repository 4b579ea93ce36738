/*
 * Builds a sprite over a new texture with no picture and strokes four stored points on top of it.
 * The factory stores the points before the sprite can be drawn, and each draw maps them through
 * the node's transform.
 */
#include "framework/sprites/CPolygonSprite.h"

#include "core/log/qvLog.h"

#include <engine/Canvas.h>
#include <engine/Rect.h>
#include <engine/Texture.h>

bool CPolygonDraw::setPolygon(const std::vector<engine::Point>& points) {
    if (points.size() < 4) {
        qvLog(QvLogLevel::Error, "QV", "A polygon needs four points, %zu given", points.size());
        return false;
    }
    for (int i = 0; i < 4; ++i) m_points[i] = points[static_cast<std::size_t>(i)];
    return true;
}

void CPolygonDraw::drawRect(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) const {
    engine::drawPolygonOutline(canvas, nodeToWorld, std::vector<engine::Point>(m_points, m_points + 4));
}

CPolygonSprite* CPolygonSprite::spriteWithPolygon(const std::vector<engine::Point>& points) {
    auto* sprite = new CPolygonSprite();
    auto* texture = new engine::Texture();
    // The && stops at a refused polygon: with three points the sprite is never initialised, and
    // both kinds of failure meet in the release below.
    const bool ok = sprite->setPolygon(points) && sprite->initWithTexture(texture, engine::Rect{});
    texture->release(); // the sprite keeps its own reference
    if (!ok) {
        sprite->release();
        return nullptr;
    }
    sprite->m_polygonColor = engine::Color4B{255, 255, 255, 0};
    sprite->m_polygonWidth = 1.0f;
    return sprite;
}

void CPolygonSprite::draw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) {
    engine::Sprite::draw(canvas, nodeToWorld);
    drawRect(canvas, nodeToWorld);
}
