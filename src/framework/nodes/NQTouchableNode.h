// The base of every node that takes part in the screen's own touch
// dispatch. While on stage (from its entry transition's end to its exit) it
// is registered with its screen controller's touchable-node manager, unless
// its "isTouchEnabled" is false; it names itself by its tool identifier
// ("toolId", else "id") and announces what happens to it with the
// node-notification family of an event word E:
//
//   T.E and tool.E to every observer, self.E to the node and to each of its
//   descendants marked "isToolListener" (the node itself too when marked),
//   and with a specific target X, T.E.specific and E.specific to X only.
//
// Every payload holds the caller's extra entries, then "notificationId" (the
// posted name), "toolObj" (the node) and "toolId". The node must sit inside
// a screen's root view: outside one it registers nothing and claims no
// touch. The pressable, rubbable and tool templates decide what a touch
// does; this one leaves untouch() to them. GL thread.
#pragma once

#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQObserverNode.h"
#include "framework/view/NQViewController.h"

#include <engine/Dictionary.h>
#include <engine/Node.h>
#include <engine/Touch.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <string>

namespace touchable {

// Posts name with the family's payload (extra's entries, then
// "notificationId", "toolObj" = node, "toolId"); target null: every
// observer, else only the observer owned by target.
void post(engine::Node* node, const std::string& toolId, const std::string& name, engine::Node* target,
          engine::Dictionary* extra);
// Whether the touch, in node's own space, lies in [0, width) x [0, height).
bool isNodeTouched(engine::Node* node, engine::Touch* touch);
// The string property, or "" when absent.
std::string stringProperty(const engine::CCBDynamicProperties& store, const std::string& name);
// Logs, once per node (logged is the node's flag), that it has no tool
// identifier.
void logMissingToolId(engine::Node* node, bool& logged);
// The node itself and its descendants with "isToolListener", depth-first.
std::vector<engine::Node*> toolListeners(engine::Node* node);

} // namespace touchable

template <class T>
class NQTouchableNodeT : public NQObserverNodeT<T>,
                         public NQTouchableToolInterface,
                         public engine::CCBDynamicProperties {
public:
    // ---- Stage ------------------------------------------------------------------------
    void onEnterTransitionDidFinish() override {
        m_touchEnabled = !hasProperty("isTouchEnabled") || getBoolProperty("isTouchEnabled");
        NQObserverNodeT<T>::onEnterTransitionDidFinish();
        if (NQViewController* controller = getViewController()) {
            controller->notifyNodeEnterTransitionDidFinish(self());
            if (m_touchEnabled) controller->registerTouchableNode(self());
        }
    }
    void onExit() override {
        NQObserverNodeT<T>::onExit();
        if (NQViewController* controller = getViewController()) {
            controller->notifyNodeExit(self());
            if (m_touchEnabled) controller->unregisterTouchableNode(self());
        }
    }

    // ---- Notifications ------------------------------------------------------------------
    // The whole family of event (above).
    virtual void postNotifications(const std::string& event, engine::Node* specificTarget, engine::Dictionary* extra) {
        postNotification(getToolId() + "." + event, nullptr, extra);
        postNotification("tool." + event, nullptr, extra);
        postNotification("self." + event, self(), extra);
        for (engine::Node* listener : touchable::toolListeners(self())) {
            postNotification("self." + event, listener, extra);
        }
        if (specificTarget != nullptr) postSpecificNotification(event, specificTarget, extra);
    }
    // T.E.specific, then E.specific, to specificTarget only.
    virtual void postSpecificNotification(const std::string& event, engine::Node* specificTarget,
                                          engine::Dictionary* extra) {
        postNotification(getToolId() + "." + event + ".specific", specificTarget, extra);
        postNotification(event + ".specific", specificTarget, extra);
    }
    void postNotification(const std::string& name, engine::Node* target, engine::Dictionary* extra) {
        touchable::post(self(), getToolId(), name, target, extra);
    }

    // ---- Identity -------------------------------------------------------------------------
    bool isCategory() override { return hasProperty("isCategory") && getBoolProperty("isCategory"); }
    virtual std::string getPropertyWithoutAlert(const std::string& name) {
        return touchable::stringProperty(*this, name);
    }
    // "toolId", else "id"; "" (logged once) when the node has neither.
    std::string getToolId() override {
        if (hasProperty("toolId")) return touchable::stringProperty(*this, "toolId");
        if (hasProperty("id")) return touchable::stringProperty(*this, "id");
        touchable::logMissingToolId(self(), m_missingToolIdLogged);
        return "";
    }
    virtual std::string getBeganNotification() { return getPropertyWithoutAlert("touchBeganNotification"); }
    virtual std::string getEndedNotification() { return getPropertyWithoutAlert("touchEndedNotification"); }
    virtual std::string getListenNotification() { return getPropertyWithoutAlert("listenNotification"); }

    // ---- Touches ----------------------------------------------------------------------------
    // The screen's answer to notifyToolTouched; false outside a screen.
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override {
        NQViewController* controller = getViewController();
        return controller != nullptr && controller->notifyToolTouched(self(), getToolId(), isCategory());
    }
    void touchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void touchEnded(engine::Touch*, engine::TouchEvent*) override {}
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {}

    bool _isNodeTouched(engine::Touch* touch) { return touchable::isNodeTouched(self(), touch); }
    NQViewController* getViewController() { return NQLayer::getRootViewController(self()); }
    // Read on stage entry.
    bool isNodeTouchEnabled() const { return m_touchEnabled; }

protected:
    engine::Node* self() { return this; }

private:
    bool m_touchEnabled = true;
    bool m_missingToolIdLogged = false;
};
