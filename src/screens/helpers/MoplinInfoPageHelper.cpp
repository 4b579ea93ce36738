/*
 * Opens the info page and reacts to what the web view and the app shelf report. Opening blocks
 * touches and hides the ad at once, then leaves the page itself to a scheduled step. A close
 * notification undoes both, and a page that fails to open takes the same path directly. Links
 * clicked in the page come back as a scheme that selects the shelf or the app's store page.
 */
#include "screens/helpers/MoplinInfoPageHelper.h"

#include "core/log/qvLog.h"
#include "nqs/services/UserDataService.h"
#include "screens/base/MoplinViewControllerInterface.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/appshelf/AppshelfService.h"
#include "shell/services/AppLauncher.h"
#include "shell/webview/WebViewService.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

namespace {
// The key under which the deferred opening is scheduled for this object.
constexpr const char* kOpenStep = "openInfoPage";
}

MoplinInfoPageHelper::MoplinInfoPageHelper(MoplinInAppHelper& store, MoplinViewControllerInterface& screen)
    : m_store(store), m_screen(screen) {
    NQS::NotificationCenter& center = NQS::NotificationCenter::m_sharedInstance;
    m_registrations.push_back(center.observe(
        "WebViewClosed", this, [this](const std::string&, const NQS::NotificationData&) { closeInfo(); }));
    m_registrations.push_back(
        center.observe("WebViewURLClicked", this, [this](const std::string&, const NQS::NotificationData& data) {
            // A notification without a dictionary is treated like one without a scheme: logged and
            // dropped.
            engine::String* scheme = data.dictionary != nullptr ? data.dictionary->valueForKey("scheme") : nullptr;
            if (scheme == nullptr) {
                qvLog(QvLogLevel::Error, "QV", "MoplinInfoPageHelper: WebViewURLClicked without a scheme is ignored");
                return;
            }
            // Any other scheme is ignored without a log entry.
            if (scheme->text() == "moreapps")
                showMoreApps();
            else if (scheme->text() == "rate")
                AppLauncher::openStoreApp();
        }));
    m_registrations.push_back(
        center.observe("Appshelf Will Show", this, [](const std::string&, const NQS::NotificationData&) {
            // The shelf hides the ad for itself, apart from the info page, and its close
            // notification shows it again.
            qvServices::AdGeneratorService::instance()->viewWithoutAds(true);
        }));
    m_registrations.push_back(
        center.observe("Appshelf Did Close", this, [](const std::string&, const NQS::NotificationData&) {
            qvServices::AdGeneratorService::instance()->viewWithoutAds(false);
        }));
}

// The scheduled step captures this. If the helper goes away between openInfo and that step, the
// scheduler must drop it, or it would run on a destroyed object.
MoplinInfoPageHelper::~MoplinInfoPageHelper() { engine::Director::instance().getScheduler()->forgetTarget(this); }

void MoplinInfoPageHelper::openInfo() {
    // Blocking now rather than in openPage covers the gap before the page appears, when another
    // tap could otherwise reach the screen.
    m_screen.activateTouchBlocker();
    qvServices::AdGeneratorService::instance()->viewWithoutAds(true);
    engine::Director::instance().getScheduler()->scheduleOnce(
        this, kOpenStep, [this](float) { openPage(); }, 0);
}

void MoplinInfoPageHelper::openPage() {
    if (!qvServices::WebViewHelper::openWebView(kInfoPage)) {
        // No page, so no "WebViewClosed" will ever come.
        qvLog(QvLogLevel::Error, "QV", "MoplinInfoPageHelper: the info page could not open");
        // Without this call the touch blocker would stay on and the ad would stay hidden.
        closeInfo();
    }
}

void MoplinInfoPageHelper::closeInfo() {
    m_screen.deactivateTouchBlocker();
    qvServices::AdGeneratorService::instance()->viewWithoutAds(false);
}

void MoplinInfoPageHelper::showMoreApps() {
    // A value other than "yes" does nothing, so a tap on the link then has no visible effect.
    if (NQS::UserDataService::instance()->get("zorbMoreAppsReady") == "yes")
        qvServices::AppshelfService::instance()->showAppshelf("moreApps");
}
