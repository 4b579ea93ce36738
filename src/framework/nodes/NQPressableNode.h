// A layout node that acts as a button: when a touch it claimed ends, it
// calls a handler of the screen controller chosen by name ("menuHandler",
// else the tool identifier followed by "Pressed"), at once or
// "executionDelay" seconds later, and announces "pressed":
//
// - with a handler: T.pressed to every observer and self.pressed to the
//   node (after the handler when it runs at once);
// - without one: the whole node-notification family of "pressed".
//
// The release does not look at where the finger is: a claimed touch that
// ends outside still presses. A debounce is shared by every pressable node
// under the nearest node with "minimalPressInterval": the flag
// "isRecentlyPressed" on that node ignores every release under it until the
// interval has passed. untouch() and a cancelled touch end the touch without
// a press and clear the flag. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQTouchableNode.h"

#include <engine/ColorLayer.h>
#include <engine/Node.h>
#include <engine/layout/LayoutOwner.h>
#include <engine/layout/NodeLoader.h>

#include <string>

namespace pressable {

// The handler name resolves on the screen controller; none when it does not.
engine::MenuHandler resolve(NQViewController* controller, const std::string& name);
// The line for a "menuHandler" that names no handler of the screen.
void logUnresolved(const std::string& name);
// The interval owner's flag (false without an owner or a store).
bool isRecentlyPressed(engine::Node* owner);
void setRecentlyPressed(engine::Node* owner, bool value);
// The nearest of node and its ancestors with "minimalPressInterval"; its
// flag is created false when it has none yet. Null when none.
engine::Node* findIntervalOwner(engine::Node* node, float& interval);

} // namespace pressable

template <class T> class NQPressableNodeT : public NQTouchableNodeT<T> {
    using Base = NQTouchableNodeT<T>;

public:
    // ---- Stage ------------------------------------------------------------------------
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        m_handler = nullptr;
        NQViewController* controller = this->getViewController();
        if (this->hasProperty("menuHandler")) {
            const std::string name = this->getPropertyWithoutAlert("menuHandler");
            m_handler = pressable::resolve(controller, name);
            if (m_handler == nullptr) pressable::logUnresolved(name);
        }
        if (m_handler == nullptr) m_handler = pressable::resolve(controller, this->getToolId() + "Pressed");
        m_minimalPressInterval = 0;
        engine::Node* owner = pressable::findIntervalOwner(this, m_minimalPressInterval);
        m_intervalOwnerId = owner != nullptr ? owner->objectId() : 0;
    }
    void onExit() override {
        Base::onExit();
        // A debounce this node started must not outlive it on the owner (no
        // timer would ever clear it), nor may a delayed handler run for a
        // node that has left its screen.
        if (this->isScheduled(kReleaseKey)) {
            this->unschedule(kReleaseKey);
            setRecentlyPressed(false);
        }
        this->unschedule(kHandlerKey);
    }

    // ---- Touches ----------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        m_untouched = false;
        m_pressed = m_handler != nullptr || Base::touchBegan(touch, event);
        const std::string began = this->getBeganNotification();
        if (!began.empty()) this->postNotification(began, nullptr, nullptr);
        return m_pressed;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent*) override {
        if (!m_untouched) m_pressed = this->_isNodeTouched(touch);
    }
    void touchEnded(engine::Touch*, engine::TouchEvent*) override { releaseTouch(); }
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {
        m_pressed = false;
        m_untouched = false;
        setRecentlyPressed(false);
    }
    void untouch() override {
        m_pressed = false;
        m_untouched = true;
        setRecentlyPressed(false);
    }

    // ---- Handler and debounce ---------------------------------------------------------------
    void callHandler() {
        NQViewController* controller = this->getViewController();
        if (m_handler == nullptr || controller == nullptr) return;
        engine::Object* target = controller;
        (target->*m_handler)(this);
    }
    bool isRecentlyPressed() { return pressable::isRecentlyPressed(intervalOwner()); }
    void setRecentlyPressed(bool value) { pressable::setRecentlyPressed(intervalOwner(), value); }
    void releaseRecentPressed(float) { setRecentlyPressed(false); }

    bool isPressed() const { return m_pressed; }
    bool hasHandler() const { return m_handler != nullptr; }
    float getMinimalPressInterval() const { return m_minimalPressInterval; }

protected:
    // The release of a claimed touch.
    void releaseTouch() {
        if (isRecentlyPressed()) return;
        // A handler may take the node off the stage.
        this->retain();
        if (m_minimalPressInterval > 0) {
            setRecentlyPressed(true);
            this->scheduleOnce(
                kReleaseKey, [this](float dt) { releaseRecentPressed(dt); }, m_minimalPressInterval);
        }
        if (m_handler != nullptr) {
            if (!m_untouched) {
                if (this->hasProperty("executionDelay")) {
                    this->scheduleOnce(
                        kHandlerKey, [this](float) { callHandler(); }, this->getFloatProperty("executionDelay"));
                } else {
                    callHandler();
                }
            }
            if (!m_untouched) {
                this->postNotification(this->getToolId() + ".pressed", nullptr, nullptr);
                this->postNotification("self.pressed", this, nullptr);
            }
        } else if (!m_untouched) {
            this->postNotifications("pressed", nullptr, nullptr);
        }
        const std::string ended = this->getEndedNotification();
        if (!ended.empty()) this->postNotification(ended, nullptr, nullptr);
        m_pressed = false;
        m_untouched = false;
        this->release();
    }

    bool isUntouched() const { return m_untouched; }

private:
    static constexpr const char* kReleaseKey = "releaseRecentPressed";
    static constexpr const char* kHandlerKey = "callHandler";

    engine::Node* intervalOwner() const {
        return m_intervalOwnerId != 0 ? dynamic_cast<engine::Node*>(engine::Object::find(m_intervalOwnerId)) : nullptr;
    }

    bool m_pressed = false;
    bool m_untouched = false;
    float m_minimalPressInterval = 0; // seconds
    engine::MenuHandler m_handler = nullptr;
    engine::Object::Id m_intervalOwnerId = 0; // 0: no owner
};

// ---- Layout classes ------------------------------------------------------------------------

class NQPressableNode : public NQPressableNodeT<engine::Node>,
                        public CcbNode<NQPressableNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQPressableNode* create();
};

class NQPressableLayerColor
    : public NQPressableNodeT<engine::ColorLayer>,
      public CcbNode<NQPressableLayerColor, CCBDynamicPropertiesLoader<engine::ColorLayerLoader>> {
public:
    static NQPressableLayerColor* create();
};
