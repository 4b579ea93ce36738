// Layout reactions: a node whose custom properties include "on" followed by
// a notification name N subscribes to N while it is on stage (from its
// entry transition's end to its exit), and the property's comma-separated
// value lists what it does when N is posted: timelines of the screen, a
// sound (".mp3"), a looping sound (".mp3.loop"), a particle effect
// (".plist") and re-posts (".notification").
//
// NQObserverNodeT over an engine node kind T adds this to T; the logic is
// NQObserverNodeHelper's. The node finds its store by run-time type check
// (the layout class derives from engine::CCBDynamicProperties) and its
// screen through its root view. Subscriptions are owned by the node
// (owner = the node's address), so the exit drops every subscription made
// with the node as owner, also those of derived classes. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/Node.h>

#include <string>
#include <vector>

class NQObserverNodeHelper {
public:
    virtual ~NQObserverNodeHelper() = default;

    // The reaction to one notification (the callback of every
    // subscription). The name is the payload's "notificationId".
    virtual void onNotification(const NQS::NotificationData& data);

    // False for no node, an invisible one, one scaled to 0 on either axis,
    // and a sprite of opacity 0; only the node itself is examined.
    static bool checkIfVisible(engine::Node* node);
    // Runs the screen's timeline name on target with payload as its data;
    // nothing when the screen has no such timeline.
    void runAnimation(const std::string& name, engine::Dictionary* payload, engine::Node* target);
    // One engine log line "<title> <names without their first two letters>".
    static void logEvents(const std::vector<std::string>& names, const std::string& title);
    // The payload as the reactions read it: a notification posted straight
    // on the centre, without its name in the payload, gets "notificationId"
    // = the delivered name (in a copy); one that has it is passed as it is.
    static NQS::NotificationData namedPayload(const std::string& delivered, const NQS::NotificationData& data);

protected:
    // True for nodes whose timelines never take them as target (screen root
    // views; the sub-layers say so themselves).
    virtual bool runsTimelinesWithoutTarget() const;
    // The node this helper belongs to.
    virtual engine::Node* observerNode() = 0;
    void subscribeReactions();
    void unsubscribeReactions();
};

template <class T> class NQObserverNodeT : public T, public NQObserverNodeHelper {
public:
    ~NQObserverNodeT() override { unsubscribeReactions(); }

    void onEnterTransitionDidFinish() override {
        T::onEnterTransitionDidFinish();
        subscribeReactions();
    }
    void onExit() override {
        T::onExit();
        unsubscribeReactions();
    }

protected:
    engine::Node* observerNode() override { return this; }
};
