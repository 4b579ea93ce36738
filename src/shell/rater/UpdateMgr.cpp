#include "shell/rater/UpdateMgr.h"

#include "core/testing/ResetForTests.h"
#include "core/time/TimeSource.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/QvAnalytics.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "nqs/services/UserDataService.h"
#include "shell/ads/IContentController.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <cstdlib>
#include <string>

namespace qvServices {
namespace {

const char* const kTimerKey = "UpdateMgr.updateAppRaterStatus";
UpdateMgr* g_manager = nullptr;
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::UpdateMgr",
                                        [] { UpdateMgr::resetForTests(); });

} // namespace

UpdateMgr::UpdateMgrTimer* UpdateMgr::UpdateMgrTimer::create() {
    return engine::createAutoreleased(new UpdateMgrTimer, [](UpdateMgrTimer& timer) { return timer.init(); });
}

void UpdateMgr::UpdateMgrTimer::updateAppRaterStatus(float) {
    const std::string started = NQS::UserDataService::instance()->get("AppStartTime");
    const long long seconds =
        static_cast<long long>(qvzorb::TimeSource::now()) - std::strtoll(started.c_str(), nullptr, 10);
    const std::string sec = seconds <= 10 ? std::to_string(seconds) : "> 10";
    const bool shown = UpdateMgr::instance()->isFirstSceneShown();
    NQS::qvAnalytics::QvAnalytics::logEventWith2Params(false, "Configuration Download Time", "Sec", sec.c_str(),
                                                       "First Scene Was Shown", shown ? "Yes" : "No");

    IContentController* controller = CQVActionsInterfaces::ms_pContentController;
    const bool showRater = NQS::ConfigurationService::instance()->getBool("showAppRater", true);
    controller->setVar("showAppRater", showRater ? 1.0f : 0.0f);
    controller->sendNotification("showAppRater");
    // Marked, so that the store does not take it for a completed purchase.
    engine::Dictionary* marked = engine::Dictionary::create();
    marked->setObject(engine::String::create("2034"), "notificationId");
    marked->setObject(engine::String::create("yes"), "configurationUpdate");
    NQS::NotificationCenter::m_sharedInstance.postNotification("2034", NQS::NotificationData(marked));
    controller->scaleScene();
}

UpdateMgr::UpdateMgr() : m_timer(UpdateMgrTimer::create()) {
    m_timer->retain();
    NQS::S3ServiceWrapper::instance()->registerObserver(this);
}

UpdateMgr::~UpdateMgr() {
    NQS::S3ServiceWrapper::instance()->unRegisterObserver(this);
    engine::Director::instance().getScheduler()->forgetTarget(m_timer);
    engine::safeRelease(m_timer);
}

UpdateMgr* UpdateMgr::instance() {
    if (!g_manager) g_manager = new UpdateMgr; // never destroyed
    AppState::instance();
    return g_manager;
}

void UpdateMgr::configurationUpdateDone() {
    UpdateMgrTimer* timer = m_timer;
    engine::Director::instance().getScheduler()->scheduleOnce(
        timer, kTimerKey, [timer](float dt) { timer->updateAppRaterStatus(dt); }, 0.001f);
}

void UpdateMgr::resetForTests() {
    delete g_manager;
    g_manager = nullptr;
    AppState::instance()->value = AppState().value;
}

AppState* AppState::instance() {
    static AppState* state = new AppState;
    return state;
}

} // namespace qvServices
