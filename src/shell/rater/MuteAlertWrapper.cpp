/*
 * Asks the Java audio service whether the device is muted and shows the alert that tells the
 * player so. The test's answer goes to the observer's muteTestResponse, not back through the
 * wrapper. The alert is a separate step, run from a delayed timer and held to one showing by
 * m_allowed, which also gates initMuteTest.
 */
#include "shell/rater/MuteAlertWrapper.h"

#include "nqs/jni/ServiceMethod.h"
#include "nqs/services/INotification.h"
#include "nqs/services/UserDataService.h"
#include "shell/webview/WebViewService.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

namespace qvMuteAlertInterface {
namespace {

const char* const kAudioManager = "com/brevlin/mobile/services/AudioManagerService";

NQS::jni::MissingLines lines(const char* methodMissing) {
    return {"ERROR AudioManagerServiceClass is null\n", "ERROR AudioManagerService is null\n", methodMissing};
}

} // namespace

bool QvMuteAlertInterface::initMuteTest(NQS::INotification* observer) {
    NQS::jni::ServiceMethod call(kAudioManager, "initMuteTest", "()Z",
                                 lines("ERROR AudioManagerService initMuteTest method is null\n"));
    // Keeps "could not ask" apart from "not muted": on false the observer hears nothing.
    if (!call.ok()) return false;
    const bool muted = call.callBool();
    // The observer is called before this function returns, so it must be ready for the answer when
    // it starts the test.
    if (observer) observer->muteTestResponse(muted);
    return true;
}

void QvMuteAlertInterface::displayMuteAlert(const char* title, const char* message, const char* okButton,
                                            const char* helpButton, const char* neverButton) {
    NQS::jni::ServiceMethod call(
        kAudioManager, "displayMuteAlert",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        lines("ERROR AudioManagerService displayMuteAlert method is null\n"));
    call.callVoid(call.string(title), call.string(message), call.string(okButton), call.string(helpButton),
                  call.string(neverButton));
}

} // namespace qvMuteAlertInterface

namespace qvServices {

using qvMuteAlertInterface::QvMuteAlertInterface;

// The alert's timer is registered under this object, so a pending one is dropped with it.
MuteAlertWrapper::~MuteAlertWrapper() { engine::Director::instance().getScheduler()->forgetTarget(this); }

void MuteAlertWrapper::initMuteTest(NQS::INotification* observer) {
    // Only the stored value "0" turns the test off; an empty or different value leaves it on.
    if (m_allowed && NQS::UserDataService::instance()->get("show_mute_alert") != "0") {
        QvMuteAlertInterface::initMuteTest(observer);
    } else {
        m_deviceMuted = false;
    }
}

int MuteAlertWrapper::runMuteTest(NQS::INotification* observer) {
    QvMuteAlertInterface::initMuteTest(observer);
    m_lastTestResult = 0;
    return m_lastTestResult;
}

void MuteAlertWrapper::displayMuteAlert() {
    if (!m_allowed) return;
    // Cleared when the alert is scheduled, not when it appears, so a second call within the 2
    // seconds returns above and does not schedule another.
    m_allowed = false;
    engine::Director::instance().getScheduler()->scheduleOnce(
        this, "MuteAlertWrapper.displayMuteAlert",
        [](float) {
            QvMuteAlertInterface::displayMuteAlert(
                "Your Device is On Mute", "Turn off mute and increase the\nvolume to fully enjoy the sound in this app",
                "OK", "Help", "Don't show again");
        },
        2.0f);
}

void MuteAlertWrapper::showMuteHelp() { WebViewHelper::openWebView("info/mute_help.html"); }

} // namespace qvServices
