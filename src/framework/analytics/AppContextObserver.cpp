/*
 * Keeps the last reported location and pop-up as text, and writes each new location to user data
 * as well. Loading the library stores a factory in the launch seams; the object it makes receives
 * nothing until registerObserver is called. Both handlers go through contextOf, so a rejected
 * report leaves the earlier context in place.
 */
#include "framework/analytics/AppContextObserver.h"

#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "nqs/services/UserDataService.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <memory>

namespace {

// The "context" text of a report; false (logged) when it has none.
bool contextOf(const char* notification, const NQS::NotificationData& data, std::string& context) {
    // context is written only on success. An empty text counts as a context, so a report can clear
    // the stored one.
    auto* text =
        data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("context")) : nullptr;
    if (text == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "AppContextObserver - %s without %s, ignored\n", notification,
              data.dictionary == nullptr ? "a dictionary" : "\"context\"");
        return false;
    }
    context = text->text();
    return true;
}

// The initializer runs for its side effect while the library loads; the bool only gives it a
// variable to hang on.
const bool g_registered = [] {
    useAppContextObserverInLaunch();
    return true;
}();

} // namespace

AppContextObserver::~AppContextObserver() { unregisterObserver(); }

void AppContextObserver::registerObserver() {
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    centre.addObserver("setAppLocationContext", this,
                       [this](const std::string&, const NQS::NotificationData& data) { setLocationContext(data); });
    centre.addObserver("setAppPopupContext", this,
                       [this](const std::string&, const NQS::NotificationData& data) { setPopupContext(data); });
}

void AppContextObserver::unregisterObserver() { NQS::NotificationCenter::m_sharedInstance.removeObserver(this); }

void AppContextObserver::setLocationContext(const NQS::NotificationData& data) {
    std::string context;
    if (!contextOf("setAppLocationContext", data, context)) return;
    m_locationContext = context;
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    // The cast drops any fraction before the number becomes text: 1700.9 is stored as "1700". Both
    // entries are put before the single save, so time and name are saved together.
    userData->put("sceneStartTime", std::to_string(static_cast<long long>(qvzorb::TimeSource::now())));
    userData->put("sceneName", m_locationContext);
    userData->save();
}

void AppContextObserver::setPopupContext(const NQS::NotificationData& data) {
    std::string context;
    if (contextOf("setAppPopupContext", data, context)) m_popupContext = context;
}

void useAppContextObserverInLaunch() {
    qvServices::LaunchSeams::instance().makeAppContextObserver = [] { return std::make_unique<AppContextObserver>(); };
}
