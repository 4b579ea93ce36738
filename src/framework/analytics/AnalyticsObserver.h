// Turns the analytics notifications that screens, nodes and helpers post
// into calls of the analytics service, and reports every touched button or
// tool of the screen it observes:
//
// - "logAnalyticsEvent" and "endAnalyticsTimedEvent": "eventName" is the
//   event, "timed" = "yes" (exactly) starts a timed event, every other entry
//   is a parameter (the posters' "notificationId" never is). A timed event
//   stays pending until it is ended; logging it again meanwhile, or ending
//   an event that is not pending, is logged and dropped.
// - "sendAnalyticsView": "screenName".
// - As a node-touch observer, "Botton_Clicked" with "Button_ID" = the
//   touched node's "uniqueId", else its "toolId". It never claims a touch.
//
// A payload without a dictionary or without "eventName" is logged and
// ignored. Each screen owns one. GL thread.
#pragma once

#include "framework/touch/NQNodeInterfaces.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>

#include <set>
#include <string>
#include <vector>

class AnalyticsObserver : public NQNodeTouchObserverInterface {
public:
    AnalyticsObserver() = default;
    ~AnalyticsObserver() override;
    AnalyticsObserver(const AnalyticsObserver&) = delete;
    AnalyticsObserver& operator=(const AnalyticsObserver&) = delete;

    void registerObserver();
    void unregisterObserver();

    // Reads payload's entries in its order into the event's name, the timed
    // flag and the parameters.
    static void extractEventParams(engine::Dictionary* payload, bool& timed, std::string& name,
                                   std::vector<std::string>& keys, std::vector<std::string>& values);

    void logEvent(const NQS::NotificationData& data);
    void endTimedEvent(const NQS::NotificationData& data);
    void sendView(const NQS::NotificationData& data);

    bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) override;
    void nodeTouchMoved(engine::Node*, engine::Touch*, engine::TouchEvent*) override {}
    void nodeTouchEnded(engine::Node*, engine::Touch*, engine::TouchEvent*) override {}
    void nodeTouchCancelled(engine::Node*, engine::Touch*, engine::TouchEvent*) override {}

    const std::set<std::string>& getPendingTimedEvents() const { return m_pendingTimedEvents; }

private:
    std::set<std::string> m_pendingTimedEvents;
};
