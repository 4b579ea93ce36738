// A target of the toss-ball game, layout class "TargetSprite": a sprite that
// keeps the layout's custom properties. Its optional float "radius" is the
// hit radius in percent of the window's longer side; without one (or 0) the
// target's bounding box is what a ball must land in. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"

#include <engine/Point.h>
#include <engine/Sprite.h>
#include <engine/layout/CCBDynamicProperties.h>

class TargetSprite : public engine::Sprite,
                     public CcbNode<TargetSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>>,
                     public engine::CCBDynamicProperties {
public:
    // An empty sprite, autoreleased; null when the sprite cannot be set up.
    static TargetSprite* create();

    // Percent of the window's longer side; 0 when not set.
    float getRadius() const;
    // The radius in points.
    float getRadiusInPoints() const;
    // Whether a ball landing at worldPoint (window points) hits: within the
    // radius of the target's position, or inside its bounding box when it
    // has no radius.
    bool isHit(const engine::Point& worldPoint) const;
};
