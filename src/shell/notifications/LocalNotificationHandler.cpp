/*
 * Sorts a tapped reminder by the app state that came with it. A tap that launched the app leaves
 * its scene in the shared handler until someone takes it; a tap on a running app gets a timer
 * object of its own, which posts one notification and then lets itself go. Several taps can thus
 * be under way at once without sharing data.
 */
#include "shell/notifications/LocalNotificationHandler.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/QvAnalytics.h"

#include <engine/Director.h>
#include <engine/Dictionary.h>
#include <engine/Object.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

namespace {

// Shorter than a frame (about 16.7 ms at 60 frames a second), so the timer is due at the
// scheduler's next step and not inside handle().
constexpr float kNextFrame = 0.001f;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "LocalNotificationHandler",
                                        [] { LocalNotificationHandler::sharedHandler()->resetForTests(); });

// Carries one tapped reminder to a one-shot timer of its own; lives until the
// timer has fired.
class LocalNotificationTimer : public engine::Object {
public:
    static void start(const std::string& id, const std::string& scene, const std::string& state) {
        // No one else holds this object: the reference from new is given up in fire(), so it must
        // fire exactly once.
        auto* timer = new LocalNotificationTimer(id, scene, state); // released when it fired
        engine::Director::instance().getScheduler()->scheduleOnce(
            timer, "fire", [timer](float) { timer->fire(); }, kNextFrame);
    }

private:
    LocalNotificationTimer(std::string id, std::string scene, std::string state)
        : m_id(std::move(id)), m_scene(std::move(scene)), m_state(std::move(state)) {}
    // The scheduler holds a raw pointer in its callback, so the entry must go before the object
    // does.
    ~LocalNotificationTimer() override { engine::Director::instance().getScheduler()->forgetTarget(this); }

    void fire() {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create("localNotification"), "notificationId");
        payload->setObject(engine::String::create(m_id), "uid");
        payload->setObject(engine::String::create(m_scene), "extraParams");
        payload->setObject(engine::String::create(m_state), "state");
        // Keeps the payload alive through the observers' calls; each way out below pairs it with a
        // release.
        payload->retain();
        try {
            NQS::NotificationCenter::m_sharedInstance.postNotification("localNotification",
                                                                       NQS::NotificationData(payload));
        } catch (...) {
            payload->release();
            // Gives up the timer's own reference on the failure path too. No member may be touched
            // after it; throw only passes the exception on.
            release();
            throw;
        }
        payload->release();
        release();
    }

    std::string m_id, m_scene, m_state;
};

} // namespace

LocalNotificationHandler* LocalNotificationHandler::sharedHandler() {
    static LocalNotificationHandler* const shared = new LocalNotificationHandler();
    return shared;
}

void LocalNotificationHandler::handle(const std::string& id, const std::string& text, const std::string& scene,
                                      int state) {
    qvLog(QvLogLevel::Debug, "QV", "id=%s text=%s", id.c_str(), text.c_str());
    NQS::qvAnalytics::QvAnalytics::logEventWith2Params(false, "Local Notifications", "ID", id.c_str(), "Text",
                                                       text.c_str());
    // The text goes no further than the log and analytics. For example, id "7", scene "Kitchen"
    // and state 2 post uid "7", extraParams "Kitchen" and state "background"; with state 1 nothing
    // is posted and "Kitchen" waits in m_sceneName.
    switch (state) {
    case Launched:
        m_sceneName = scene;
        break;
    case Background:
        LocalNotificationTimer::start(id, scene, "background");
        break;
    case Active:
        LocalNotificationTimer::start(id, scene, "active");
        break;
    default:
        qvLog(QvLogLevel::Debug, "QV", "LocalNotificationHandler: state %d is not handled", state);
        break;
    }
}

std::string LocalNotificationHandler::getAndClearNotificationSceneName() {
    std::string scene;
    // The swap takes the scene and empties the member in one step, so a second call gets an empty
    // string.
    scene.swap(m_sceneName);
    return scene;
}
