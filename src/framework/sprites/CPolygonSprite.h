// A drawing aid: a sprite that outlines a quadrilateral after drawing itself
// (a touch area or a crop frame while a screen is built).
#pragma once

#include <engine/Color.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

#include <vector>

namespace engine {
class Canvas;
struct AffineTransform;
} // namespace engine

class CPolygonDraw {
public:
    virtual ~CPolygonDraw() = default;

    // Copies the first four points (the node's own space, points, y up).
    // Fewer than four change nothing and are logged; false then.
    bool setPolygon(const std::vector<engine::Point>& points);
    const engine::Point* getPolygon() const { return m_points; }

    // The closed outline through the four points, the fourth joined to the
    // first; nodeToWorld: the drawing node's transform.
    void drawRect(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) const;

protected:
    engine::Point m_points[4];
};

class CPolygonSprite : public engine::Sprite, public CPolygonDraw {
public:
    // A sprite of an empty texture outlining points; owned by the caller
    // (reference count 1, not autoreleased). Null when points has fewer than
    // four entries or the sprite cannot be initialised.
    static CPolygonSprite* spriteWithPolygon(const std::vector<engine::Point>& points);

    void draw(engine::Canvas& canvas, const engine::AffineTransform& nodeToWorld) override;

    // Kept for callers; the outline does not use them.
    const engine::Color4B& getPolygonColor() const { return m_polygonColor; }
    float getPolygonWidth() const { return m_polygonWidth; }

private:
    engine::Color4B m_polygonColor{255, 255, 255, 0};
    float m_polygonWidth = 1.0f;
};
