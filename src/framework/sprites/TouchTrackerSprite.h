// A sprite that leans from its home position towards the player's finger,
// by a small distance, and returns home when the finger lifts; after two
// seconds without touches it leans towards a chosen node of the screen
// instead (eyes that follow the finger). It listens to the touch-point
// notifications the screen controller posts for every touch.
//
// Custom properties, read when it enters the stage:
//   "effectiveRadius" (float, percent of the window width, 10): touches
//       closer than this to home move the sprite proportionally less;
//   "radius" (float, percent of the window width, 5): the largest distance
//       the sprite moves from home;
//   "trackableNodeTag" (int, -1): tag of the node under the screen's root
//       view to look at while idle; -1 switches idling off.
// GL thread only.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Point.h>
#include <engine/Sprite.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

class TouchTrackerSprite : public NQObserverNodeT<engine::Sprite>,
                           public CcbNode<TouchTrackerSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>>,
                           public engine::CCBDynamicProperties {
public:
    static constexpr float kIdleDelay = 2.0f;    // seconds without touches before an idle look
    static constexpr float kTickInterval = 0.5f; // seconds between idle countdown steps

    static TouchTrackerSprite* create();

    // Resets the state, starts the tick and the two observers, reads the
    // custom properties and takes the current position as home.
    void onEnter() override;

    // "touchPointNotification": payload "point" (a point object, world
    // points, y up); anything else is ignored.
    void pointNotification(const NQS::NotificationData& data);
    // "touchPointEndedNotification": back home at once (once home is known).
    void pointEndedNotification(const NQS::NotificationData& data);

    // Leans towards worldPoint (world points): at most radius from home,
    // proportionally less within the effective radius of home.
    void handleTouch(const engine::Point& worldPoint);
    // Leans towards the tracked node, or goes home without one.
    void handleIdle();
    // The idle countdown step, run every 0.5 s: takes 0.5 s off the
    // countdown whatever seconds says, only while the sprite and all its
    // ancestors are visible, a tag is set and no finger is down.
    void tick(float seconds);

    // State, for the screens' tests and tools -----------------------------------
    const engine::Point& getHome() const { return m_home; } // the parent's space
    bool isHomeKnown() const { return m_homeKnown; }
    bool isTouchActive() const { return m_touchActive; }
    float getRadius() const { return m_radius; }                   // points
    float getEffectiveRadius() const { return m_effectiveRadius; } // points
    int getTrackableNodeTag() const { return m_trackableNodeTag; }
    float getIdleCountdown() const { return m_idleCountdown; } // seconds

private:
    engine::Point parentToWorld(const engine::Point& point) const;
    engine::Point worldToParent(const engine::Point& point) const;
    void goHome();

    engine::Point m_home; // the parent's space
    bool m_homeKnown = false;
    bool m_touchActive = false;
    float m_effectiveRadius = 0; // points
    float m_radius = 0;          // points
    int m_trackableNodeTag = -1;
    float m_idleCountdown = kIdleDelay; // seconds
};
