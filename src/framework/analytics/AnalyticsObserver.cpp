/*
 * Subscribes one object to three notifications and turns each payload into a call on QvAnalytics.
 * The event handlers share a path: fetch the dictionary, split it with extractEventParams, reject
 * a nameless event, then check the name against m_pendingTimedEvents. That set links logEvent,
 * which adds a timed name, to endTimedEvent, which removes it. The touch handler stands apart and
 * reads the touched node's own property store.
 */
#include "framework/analytics/AnalyticsObserver.h"

#include "core/log/qvLog.h"
#include "nqs/services/QvAnalytics.h"

#include <engine/Node.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

using NQS::qvAnalytics::QvAnalytics;

namespace {

// The dictionary of a notification that must carry one; null (logged) when
// it has none.
engine::Dictionary* dictionaryOf(const char* notification, const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "AnalyticsObserver - %s without a dictionary, ignored\n", notification);
    }
    return data.dictionary;
}

// The event's name, or "" (logged) when there is none.
bool hasName(const char* notification, const std::string& name) {
    if (name.empty())
        qvLog(QvLogLevel::Error, "QV", "AnalyticsObserver - %s without \"eventName\", ignored\n", notification);
    return !name.empty();
}

// A value that is missing or is not an engine::String becomes empty text, so callers test for
// emptiness and never handle a null.
std::string textOf(engine::Object* value) {
    auto* text = dynamic_cast<engine::String*>(value);
    return text != nullptr ? text->text() : std::string();
}

} // namespace

// The subscribed lambdas capture this, so they must be removed before the object goes away.
AnalyticsObserver::~AnalyticsObserver() { unregisterObserver(); }

void AnalyticsObserver::registerObserver() {
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    centre.addObserver("logAnalyticsEvent", this,
                       [this](const std::string&, const NQS::NotificationData& data) { logEvent(data); });
    centre.addObserver("endAnalyticsTimedEvent", this,
                       [this](const std::string&, const NQS::NotificationData& data) { endTimedEvent(data); });
    centre.addObserver("sendAnalyticsView", this,
                       [this](const std::string&, const NQS::NotificationData& data) { sendView(data); });
}

void AnalyticsObserver::unregisterObserver() { NQS::NotificationCenter::m_sharedInstance.removeObserver(this); }

// Fills the caller's variables and resets none of them: name and timed keep their incoming values
// when the payload lacks those keys, so callers start with an empty name and false. keys and
// values grow together, which keeps keys[i] paired with values[i]; a parameter whose value is not
// text still takes its place, with an empty value. For example, eventName=play, timed=yes, level=3
// gives name "play", timed true, keys {level} and values {3}.
void AnalyticsObserver::extractEventParams(engine::Dictionary* payload, bool& timed, std::string& name,
                                           std::vector<std::string>& keys, std::vector<std::string>& values) {
    if (payload == nullptr) return;
    for (const std::string& key : payload->allKeys()) {
        const std::string value = textOf(payload->objectForKey(key));
        if (key == "eventName") {
            name = value;
        } else if (key == "timed") {
            timed = value == "yes";
        } else if (key != "notificationId") {
            // The posters' own "notificationId" names the notification, not
            // the event: it is not a parameter.
            keys.push_back(key);
            values.push_back(value);
        }
    }
}

void AnalyticsObserver::logEvent(const NQS::NotificationData& data) {
    engine::Dictionary* payload = dictionaryOf("logAnalyticsEvent", data);
    if (payload == nullptr) return;
    bool timed = false;
    std::string name;
    std::vector<std::string> keys, values;
    extractEventParams(payload, timed, name, keys, values);
    if (!hasName("logAnalyticsEvent", name)) return;
    // The check comes before the timed flag is looked at, so a plain event is also dropped while a
    // timed one of the same name is pending. After "play" with timed=yes, a second "play" gets no
    // further until endTimedEvent has erased the name.
    if (m_pendingTimedEvents.count(name) != 0) {
        qvLog(QvLogLevel::Error, "QV",
              "AnalyticsObserver - trying to log Analytics event %s before ending previous timed event", name.c_str());
        return;
    }
    if (timed) m_pendingTimedEvents.insert(name);
    // The service sends nothing for an empty parameter list: such an event
    // goes as a plain one.
    if (keys.empty()) {
        QvAnalytics::logEvent(timed, name.c_str());
    } else {
        QvAnalytics::logEventWithParams(timed, name.c_str(), keys, values);
    }
}

void AnalyticsObserver::endTimedEvent(const NQS::NotificationData& data) {
    engine::Dictionary* payload = dictionaryOf("endAnalyticsTimedEvent", data);
    if (payload == nullptr) return;
    bool timed = false;
    std::string name;
    std::vector<std::string> keys, values;
    // timed is only needed to satisfy the call here; whether the event can end is decided by the
    // pending set, not by the payload.
    extractEventParams(payload, timed, name, keys, values);
    if (!hasName("endAnalyticsTimedEvent", name)) return;
    if (m_pendingTimedEvents.count(name) == 0) {
        qvLog(QvLogLevel::Error, "QV", "AnalyticsObserver - trying to end Analytics timed event %s before logging it",
              name.c_str());
        return;
    }
    // Once erased, the name can be logged again, and a second end for it stops at the check above.
    m_pendingTimedEvents.erase(name);
    QvAnalytics::endTimedEventWithParams(name.c_str(), keys, values);
}

void AnalyticsObserver::sendView(const NQS::NotificationData& data) {
    engine::Dictionary* payload = dictionaryOf("sendAnalyticsView", data);
    if (payload == nullptr) return;
    // A missing, non-text or empty screenName ends here without a log line, unlike a missing
    // dictionary.
    const std::string screen = textOf(payload->objectForKey("screenName"));
    if (!screen.empty()) QvAnalytics::sendView(screen.c_str());
}

bool AnalyticsObserver::nodeTouchBegan(engine::Node* node, engine::Touch*, engine::TouchEvent*) {
    const auto* store = dynamic_cast<const engine::CCBDynamicProperties*>(node);
    if (store == nullptr) return false;
    std::string id;
    // Having uniqueId settles the choice even when its text is empty: toolId is then not consulted
    // and nothing is reported.
    if (store->hasProperty("uniqueId")) {
        id = textOf(store->getCCStringProperty("uniqueId"));
    } else if (store->hasProperty("toolId")) {
        id = textOf(store->getCCStringProperty("toolId"));
    }
    if (!id.empty()) QvAnalytics::logEventWithParam(false, "Botton_Clicked", "Button_ID", id.c_str());
    // False on every path leaves the touch unclaimed, so reporting does not change how it is
    // handled.
    return false;
}
