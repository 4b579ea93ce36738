// The flying reward of the pet screens: a pending influence of the pet model
// (XP, coins or a need value) shown as a small sprite that pops out of the
// place where it was earned, hops to a free spot of a landing area and waits
// there, wobbling, until the player touches it. Touched, or swept away when
// the room changes ("locationChanged"), it flies to its icon in the screen's
// header, shows a rising "+value" label, plays its sounds and particles and,
// when the flight ends, applies the influence in the model.
//
// Its look and sounds come from a template sprite of the header (the need's
// icon, the XP star, the coin), whose custom properties configure it:
// "flySound", "collectSound" and "particle" (files; one alert each when
// missing or not found), "bmFontFile", "bmFontScale", "bmFontColor" (six hex
// digits, red first), "bmFontPostfix" (the label) and "animationName" (the
// screen's timeline run on the sprite in place of the idle wobble).
//
// The screen adds the sprite to its influence layer at z 3000 and registers
// it as a node-touch observer; the sprite registers itself as a touchable
// node while it is on stage. A touch that ends or moves inside its box
// collects it once it has landed.
//
// Lifecycle: built (hidden) -> hopping -> landed (touchable, wobbling) ->
// collected (flying to the header) -> arrived (influence applied, hidden) ->
// destroyed 5 s later. A sprite that leaves the stage before its flight
// ended applies its influence then (under the same apply-on-arrival flag),
// so no reward is lost; the influence is applied at most once.
//
// Coordinates: the landing point is in the sprite's parent's space (the
// landing area's parent's); the target point in the template's root view's
// space; both in points, y up. Random draws come from lrand48 (tests seed it
// with srand48). GL thread.
#pragma once

#include "framework/touch/NQNodeInterfaces.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Color.h>
#include <engine/Object.h>
#include <engine/Point.h>
#include <engine/Sprite.h>

#include <set>
#include <string>

namespace engine {
class LabelBMFont;
}
class NQSprite;
class NQViewController;

class InfluenceSprite : public engine::Sprite, public NQTouchableNodeInterface, public NQNodeTouchObserverInterface {
public:
    // ---- Building -------------------------------------------------------------------------
    // A hidden, autoreleased sprite for the pending influence influenceId of
    // influenceeId, worth value, popping out of from after delay seconds and
    // landing in landingArea. sizeType: 0 invisible (collected as soon as it
    // enters the stage), 1 half, 2 three quarters, any other the template's
    // full scale. labelParent: where the "+value" label goes (null: none).
    // Null (logged) when the template's texture makes no sprite, or when the
    // template, from or landingArea is missing; the caller then applies the
    // influence itself.
    static InfluenceSprite* create(NQSprite* templateSprite, engine::Node* from, engine::Node* landingArea,
                                   int influenceId, const std::string& influenceeId, int value, int sizeType,
                                   engine::Node* labelParent, float delay);
    ~InfluenceSprite() override;

    // The size factor of a size type (0, 1/2, 3/4 or 1).
    static float sizeFactor(int sizeType);

    // ---- Collecting -----------------------------------------------------------------------
    // Starts the flight to the header after delay seconds, with the label
    // when withLabel (and there is a label parent, a value and a font). Only
    // the first call counts.
    void collect(float delay, bool withLabel);
    // A touch of the screen: collects the sprite when it has landed, touches
    // are not ignored and the touch lies inside the sprite's box.
    void handleTouch(engine::Touch* touch);
    // Removes the label and the sprite from their parents, with cleanup.
    void destroy();

    // Off: the end of the flight (or leaving the stage first) changes no pet
    // model. On when built.
    void setApplyOnArrival(bool apply) { m_applyOnArrival = apply; }
    bool getApplyOnArrival() const { return m_applyOnArrival; }

    // ---- State (for the screens and tests) ------------------------------------------------
    int getInfluenceId() const { return m_influenceId; }
    const std::string& getInfluenceeId() const { return m_influenceeId; }
    int getValue() const { return m_value; }
    const engine::Point& getLandingPoint() const { return m_landingPoint; }
    const engine::Point& getTargetPoint() const { return m_targetPoint; }
    float getTargetScaleX() const { return m_targetScaleX; }
    float getTargetScaleY() const { return m_targetScaleY; }
    bool isCollected() const { return m_collected; }
    bool isLanded() const { return m_landed; }
    // The flight ended (or the sprite left the stage before it did).
    bool hasArrived() const { return m_arrived; }
    bool hasIdleWobble() const { return m_idleWobble; }
    float getDelay() const { return m_delay; }
    // Resolved paths; empty when the template gave none.
    const std::string& getFlySound() const { return m_flySound; }
    const std::string& getCollectSound() const { return m_collectSound; }
    const std::string& getParticleFile() const { return m_particleFile; }
    const std::string& getLabelFontFile() const { return m_labelFontFile; }
    const std::string& getLabelPostfix() const { return m_labelPostfix; }
    const engine::Color3B& getLabelColor() const { return m_labelColor; }
    float getLabelScale() const { return m_labelScale; }
    // Null until collected with a label; retained by the sprite.
    engine::LabelBMFont* getLabel() const { return m_label; }

    // ---- Touches --------------------------------------------------------------------------
    // Every touch that begins on the sprite is taken; what it does is decided
    // by handleTouch when it moves or ends.
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) override;
    void nodeTouchMoved(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) override;
    void nodeTouchEnded(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) override;
    void nodeTouchCancelled(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) override;

    // ---- Stage ----------------------------------------------------------------------------
    // Registers with the screen and starts the hop (once).
    void onEnter() override;
    // Unregisters, and applies an influence whose flight has not ended.
    void onExit() override;

    // ---- Process-wide ---------------------------------------------------------------------
    // The live sprites, by address; a sprite is in it from its building to
    // its destruction.
    static std::set<InfluenceSprite*> m_influenceSprites;
    // While set, every influence sprite ignores touches.
    static bool m_ignoreTouch;
    // Both emptied. Tests.
    static void resetForTests();

private:
    InfluenceSprite() = default;
    bool initFromTemplate(NQSprite* templateSprite, engine::Node* from, engine::Node* landingArea, int influenceId,
                          const std::string& influenceeId, int value, int sizeType, engine::Node* labelParent,
                          float delay);
    // The template's file property, resolved; empty (with one alert) when it
    // is missing or names no file.
    static std::string requiredFile(NQSprite* templateSprite, const std::string& property);
    engine::Point chooseLandingPoint(engine::Node* landingArea) const;
    void startHop();
    void markLanded() { m_landed = true; }
    void endFlight();
    // Applies the influence in the screen's pet model once, when allowed.
    void applyInfluence(NQViewController* controller);
    void playSound(const std::string& file) const;
    void postAnalytics(const std::string& eventName) const;
    void onLocationChanged();
    engine::Node* labelParent() const;

    int m_influenceId = 0;
    std::string m_influenceeId;
    int m_value = 0;
    engine::Object::Id m_labelParentId = 0; // 0: no label parent
    engine::Point m_landingPoint;           // the sprite's parent's space
    engine::Point m_targetPoint;            // the template's root view's space
    float m_targetScaleX = 1;
    float m_targetScaleY = 1;
    bool m_collected = false;
    std::string m_flySound;
    std::string m_collectSound;
    std::string m_particleFile;
    std::string m_labelFontFile;
    std::string m_labelPostfix;
    engine::Color3B m_labelColor{255, 255, 255};
    float m_labelScale = 0;
    bool m_landed = false;
    engine::LabelBMFont* m_label = nullptr; // retained
    bool m_applyOnArrival = true;
    float m_delay = 0; // seconds
    bool m_idleWobble = true;

    bool m_hopStarted = false;
    bool m_arrived = false;
    bool m_influenceApplied = false;
    NQS::NotificationRegistration m_locationChanged;
};
