// The draggable item sprite of the serving, eating-contest and catching
// games, layout class "QvBaseSprite": it remembers a home position (where
// the layout placed it, once its enter transition has finished), can be
// switched off for the games' pick-ups, answers whether a touch or another
// node meets it, and builds the move that brings it home. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Point.h>
#include <engine/Sprite.h>

#include <string>

namespace engine {
class FiniteTimeAction;
class Touch;
} // namespace engine

namespace ServingGame {

class QvBaseSprite : public engine::Sprite, public CcbSprite<QvBaseSprite> {
public:
    static constexpr float kGoHomeSeconds = 0.3f;

    // Empty (the layout sets its image), autoreleased; null when the sprite
    // cannot be set up.
    static QvBaseSprite* create();
    // Showing the image file (given to the engine unresolved), autoreleased;
    // null when the image cannot be loaded.
    static QvBaseSprite* create(const std::string& file);

    // The home position, in the parent's coordinates.
    virtual void setBasePosition(const engine::Point& point) { m_basePosition = point; }
    virtual engine::Point getBasePosition() const { return m_basePosition; }
    // Whether the games let the player pick the sprite up; no effect of its own.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool getEnabled() const { return m_enabled; }

    // The engine's work first, then the present position becomes home.
    void onEnterTransitionDidFinish() override;

    // The touch, taken into the parent's space, lies in the bounding box
    // (visibility and the enabled flag are not tested).
    bool isTouched(engine::Touch* touch) const;
    // The two bounding boxes meet; across parents both are compared in
    // world coordinates.
    bool isTouchingObject(engine::Node* node);
    // A new, unstarted 0.3 s move to the home position.
    engine::FiniteTimeAction* getGoToAction() const;
    // One z order above the highest (below the lowest) of the siblings.
    void bringToFront();
    void bringToBack();
    // Places the sprite at the touch's view location converted to the
    // engine's drawing coordinates.
    void moveToTouch(engine::Touch* touch);

private:
    engine::Point m_basePosition;
    bool m_enabled = true;
};

} // namespace ServingGame
