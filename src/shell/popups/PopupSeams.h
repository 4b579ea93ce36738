// What the pop-up scheduler and the campaign reach of other services: the
// back-key tracker of the screens (not built yet: a recording stand-in until
// it sets its hook) and the mute help page (MuteAlertWrapper). The app
// launcher is called directly (its Java side records the calls). Like the
// launch's seams (LaunchSeams.h), the test reset puts back the answers the
// process starts with, the real services included; a test that wants the
// hooks recorded (calls()) asks for the stand-ins.
//
// GL thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qvServices {

struct PopupSeams {
    static PopupSeams& instance();

    // The back-key tracker: 2 when a pop-up (the full-page campaign) opens,
    // 3 when it closes. Stand-in records "backButton.popUpOn" / "backButton.popUpOff".
    std::function<void(int event)> notifyBackButtonEvent;

    // The mute help page.
    std::function<void()> showMuteHelp;

    // What the stand-ins were asked, oldest first ("backButton.popUpOn", "muteAlert.showHelp"...).
    static std::vector<std::string>& calls();
    // The hooks as they stood once the library had loaded (the real
    // services' included) back in place and the record emptied. Tests.
    static void resetForTests();
    // Every hook answered by its recording stand-in. Tests.
    static void useStandInsForTests();

    PopupSeams();
};

} // namespace qvServices

namespace qvServices {

// Makes the launch create the pop-up scheduler (PopupsMgr::instance()) in
// place of its stand-in. Runs at library load; tests call it again after
// LaunchSeams::useStandInsForTests.
void usePopupsMgrInLaunch();

} // namespace qvServices
