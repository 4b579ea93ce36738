// Tells the player, once per process, that the device is muted. The pop-up
// scheduler owns one, passes it the mute test's answer and asks for the
// alert. GL thread.
//
// Java: "com/brevlin/mobile/services/AudioManagerService" through the
// injector; a missing class, service or method is logged and nothing is
// called (a failed test reports nothing to its observer).
#pragma once

#include <engine/Object.h>

namespace NQS {
class INotification;
}

namespace qvMuteAlertInterface {

class QvMuteAlertInterface {
public:
    // The Java test; its answer goes to observer->muteTestResponse. False
    // when the test could not run.
    static bool initMuteTest(NQS::INotification* observer);
    static void displayMuteAlert(const char* title, const char* message, const char* okButton, const char* helpButton,
                                 const char* neverButton);
};

} // namespace qvMuteAlertInterface

namespace qvServices {

class MuteAlertWrapper : public engine::Object {
public:
    ~MuteAlertWrapper() override;

    // While allowed and user data "show_mute_alert" is not "0": the Java
    // test; else the device counts as not muted.
    void initMuteTest(NQS::INotification* observer);
    // The Java test, unconditionally. Answers 0.
    int runMuteTest(NQS::INotification* observer);
    void muteTestResponse(bool muted) { m_deviceMuted = muted; }
    bool isDeviceMuted() const { return m_deviceMuted; }
    // The alert, once per process, 2.0 s after the first call.
    void displayMuteAlert();
    // No test and no alert for the rest of the process.
    void resetSession() { m_allowed = false; }
    bool isAllowed() const { return m_allowed; }
    // The packed help page "info/mute_help.html" in the web view.
    static void showMuteHelp();

private:
    bool m_allowed = true;
    bool m_deviceMuted = false;
    int m_lastTestResult = 0;
};

} // namespace qvServices
