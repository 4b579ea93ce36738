/*
 * Decides whether a ball's landing point hits the target, using a circle when the layout gives a
 * radius and the bounding box otherwise.
 */
#include "games/toss/TargetSprite.h"

#include <engine/Director.h>

#include <algorithm>

TargetSprite* TargetSprite::create() {
    return engine::createAutoreleased(new TargetSprite(), [](TargetSprite& sprite) { return sprite.init(); });
}

float TargetSprite::getRadius() const { return getFloatProperty("radius"); }

float TargetSprite::getRadiusInPoints() const {
    const engine::Size window = engine::Director::instance().getWinSize();
    // For example, a radius of 5 in a 1024 by 768 window is 5 * 1024 / 100 = 51.2 points.
    return getRadius() * std::max(window.width, window.height) / 100;
}

bool TargetSprite::isHit(const engine::Point& worldPoint) const {
    engine::Node* parent = getParent();
    const float radius = getRadiusInPoints();
    if (radius > 0) {
        const engine::Point centre = parent ? parent->convertToWorldSpace(getPosition()) : getPosition();
        const float dx = worldPoint.x - centre.x;
        const float dy = worldPoint.y - centre.y;
        // Comparing squares avoids a square root, and the edge counts as a hit. With radius 51.2,
        // an offset of (30, 40) gives 2500 against about 2621 and hits.
        return dx * dx + dy * dy <= radius * radius;
    }
    engine::Rect box = boundingBox();
    // boundingBox is in the parent's space, so its origin is moved to world space to match
    // worldPoint.
    if (parent != nullptr) box.origin = parent->convertToWorldSpace(box.origin);
    return box.containsPoint(worldPoint);
}
