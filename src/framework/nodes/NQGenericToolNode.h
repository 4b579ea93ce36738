// The draggable care tool the player picks up from a room's tool bar and
// drags onto the pet. It follows the finger (moved by the finger's movement
// converted into its parent's space, so it stays under the finger while the
// scene is scaled for the banner), knows a home point (fixed at the first
// pick-up) and a target point, and reaches the pet model through the screen
// controller.
//
// Exclusive drag: while a tool with "isExclusiveDrag" is held, its twins
// (same "toolButtonId", else "toolId") refuse to be picked up. The set of
// held identifiers is one per instance type, so node tools and sprite tools
// never block each other. A group lock ("groupMoveLock") is a shared named
// variable, 1.0 while one tool of the group moves. Both locks are released
// only by the tool that holds them: a twin leaving the stage leaves the
// holder's locks alone.
//
// The node-notification family grows by the tool's category C (C.E,
// C.E.specific) and one "logAnalyticsEvent" per event word other than
// "idle". Consuming posts "tool.consumed", T.consumed and the analytics event
// "Tool_Consumed", and 1.5 s later asks the model for a reaction timeline.
// The derived tools decide when a tool is dropped, consumed or goes home.
// GL thread.
#pragma once

#include "framework/nodes/NQTouchableNode.h"
#include "model/GameCharacterInterface.h"

#include <engine/Dictionary.h>
#include <engine/Node.h>
#include <engine/Point.h>

#include <set>
#include <string>

namespace generictool {

// Registers a class-wide set of held identifiers with the test reset.
void registerLockedSet(std::set<std::string>* set);
// Posts "logAnalyticsEvent" {"eventName", "Tool_ID"[, "Tool_Location"]} (no
// "notificationId": it is not a node notification).
void postAnalytics(const std::string& eventName, const std::string& toolId, GameCharacterInterface* character);
// The centre of target's content rectangle, in the space of node's parent.
engine::Point centreInParentSpace(engine::Node* node, engine::Node* target);
// The finger's movement since the previous touch event, in node's parent's
// space.
engine::Point movementInParentSpace(engine::Node* node, engine::Touch* touch);
void setGroupVariable(const std::string& name, bool on);

} // namespace generictool

template <class T> class NQGenericToolNodeT : public NQTouchableNodeT<T>, public NQDraggableNodeInterface {
    using Base = NQTouchableNodeT<T>;

public:
    static constexpr float kUnknown = -1000;
    static constexpr float kReactionDelay = 1.5f; // seconds after consumption

    // ---- Stage ------------------------------------------------------------------------
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        installDynamicPointSource();
        start();
    }
    void onExit() override {
        Base::onExit();
        stop();
        unlock();
        lockGroupMoveLock(false);
        this->unschedule(kReactionKey);
    }

    // ---- Identity -------------------------------------------------------------------------
    std::string getToolId() override { return this->getPropertyWithoutAlert("toolId"); }
    bool isCategory() override { return boolProperty("isCategory"); }
    virtual bool isExclusiveDrag() { return boolProperty("isExclusiveDrag"); }
    std::string getToolIdForExclusiveDrag() {
        return this->hasProperty("toolButtonId") ? this->getPropertyWithoutAlert("toolButtonId") : getToolId();
    }

    // ---- Locks --------------------------------------------------------------------------------
    void lock() override {
        m_locked = true;
        lockedToolIds().insert(getToolIdForExclusiveDrag());
    }
    // Releases the identifier only when this tool holds it.
    void unlock() override {
        if (!m_locked) return;
        m_locked = false;
        lockedToolIds().erase(getToolIdForExclusiveDrag());
    }
    bool isLocked() const { return m_locked; }
    virtual bool canEnterTarget() {
        return isExclusiveDrag() || lockedToolIds().count(getToolIdForExclusiveDrag()) == 0;
    }
    // Sets the group's variable to 1.0 (on) or 0.0; off only from the tool
    // that set it.
    void lockGroupMoveLock(bool on) {
        if (m_groupMoveLock.empty()) return;
        if (!on && !m_holdsGroupLock) return;
        m_holdsGroupLock = on;
        generictool::setGroupVariable(m_groupMoveLock, on);
    }
    const std::string& getGroupMoveLockName() const { return m_groupMoveLock; }
    static std::set<std::string>& lockedToolIds() {
        static std::set<std::string>* set = [] {
            auto* created = new std::set<std::string>;
            generictool::registerLockedSet(created);
            return created;
        }();
        return *set;
    }
    // The exclusive-drag identifiers of the locked tools of this instance
    // type (the same set lockedToolIds() answers; never destroyed, so a tool
    // unlocking late in the program's exit finds it).
    static inline std::set<std::string>& s_lockedToolIds = lockedToolIds();

    // ---- Points (the parent's space) -------------------------------------------------------
    // kind 1: the target point; any other: the home point (the current
    // position until the first pick-up fixes it).
    engine::Point getDynamicPoint(int kind) override {
        if (kind == 1) return m_targetPoint;
        if (!isHomeKnown()) m_homePoint = this->getPosition();
        return m_homePoint;
    }
    void setTargetPosition(engine::Node* node, engine::Node* target) {
        m_targetPoint = generictool::centreInParentSpace(node, target);
    }
    std::string getTargetId(engine::Node* target) {
        auto* store = dynamic_cast<engine::CCBDynamicProperties*>(target);
        return store != nullptr ? touchable::stringProperty(*store, "targetId") : std::string();
    }
    bool isHomeKnown() const { return m_homePoint.x != kUnknown || m_homePoint.y != kUnknown; }

    // ---- Life -----------------------------------------------------------------------------
    virtual void start() {
        NQViewController* controller = this->getViewController();
        m_gameCharacter = controller != nullptr ? controller->getGameCharacter() : nullptr;
        if (this->hasProperty("groupMoveLock")) m_groupMoveLock = this->getPropertyWithoutAlert("groupMoveLock");
    }
    virtual void stop() {}
    GameCharacterInterface* getGameCharacter() const { return m_gameCharacter; }

    // ---- Touches ----------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        if (isExclusiveDrag() && lockedToolIds().count(getToolIdForExclusiveDrag()) != 0) return false;
        if (m_locked) return false;
        if (!Base::touchBegan(touch, event)) return false;
        this->postNotification("tool.touchBegan", nullptr, nullptr);
        if (!isHomeKnown()) m_homePoint = this->getPosition();
        if (isExclusiveDrag()) lock();
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent*) override {
        if (touch == nullptr) return;
        this->setPosition(this->getPosition() + generictool::movementInParentSpace(this, touch));
    }
    void touchEnded(engine::Touch*, engine::TouchEvent*) override {
        this->postNotification("tool.touchEnded", nullptr, nullptr);
    }
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {}
    void untouch() override {}

    // ---- Consumption and reaction -------------------------------------------------------------
    virtual void consumeTool(int amount, engine::Dictionary* extra) {
        const std::string toolId = getToolId();
        if (NQViewController* controller = this->getViewController()) controller->consumeTool(toolId, amount);
        this->postNotification("tool.consumed", nullptr, extra);
        this->postNotification(toolId + ".consumed", nullptr, extra);
        generictool::postAnalytics("Tool_Consumed", toolId, m_gameCharacter);
        this->scheduleOnce(
            kReactionKey, [this](float) { runReaction(); }, kReactionDelay);
    }
    virtual void runReaction() {
        if (m_gameCharacter == nullptr) return;
        const std::string name = m_gameCharacter->getToolReaction(getToolId());
        NQViewController* controller = this->getViewController();
        if (!name.empty() && controller != nullptr && controller->hasAnimation(name)) {
            controller->setPendingIdleAnimation(name);
        }
    }

    // ---- Notifications ------------------------------------------------------------------------
    void postNotifications(const std::string& event, engine::Node* specificTarget, engine::Dictionary* extra) override {
        Base::postNotifications(event, specificTarget, extra);
        const std::string toolId = getToolId();
        if (toolId.empty()) return;
        const std::string category = categoryOf(toolId);
        if (!category.empty()) this->postNotification(category + "." + event, nullptr, extra);
        if (event != "idle") generictool::postAnalytics(event, toolId, m_gameCharacter);
    }
    void postSpecificNotification(const std::string& event, engine::Node* specificTarget,
                                  engine::Dictionary* extra) override {
        Base::postSpecificNotification(event, specificTarget, extra);
        const std::string toolId = getToolId();
        if (m_gameCharacter == nullptr || toolId.empty()) return;
        const std::string category = categoryOf(toolId);
        if (!category.empty()) this->postNotification(category + "." + event + ".specific", specificTarget, extra);
    }

protected:
    engine::Point m_homePoint{kUnknown, kUnknown}; // the parent's space
    engine::Point m_targetPoint;                   // the parent's space

private:
    static constexpr const char* kReactionKey = "runReaction";

    bool boolProperty(const std::string& name) { return this->hasProperty(name) && this->getBoolProperty(name); }
    std::string categoryOf(const std::string& toolId) const {
        return m_gameCharacter != nullptr ? m_gameCharacter->getToolCategory(toolId) : std::string();
    }

    bool m_locked = false;
    std::string m_groupMoveLock;                       // the shared variable's name; empty: no group
    bool m_holdsGroupLock = false;                     // this tool set the group's variable to 1.0
    GameCharacterInterface* m_gameCharacter = nullptr; // not owned; null until on stage
};
