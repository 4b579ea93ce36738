// What the pop-up scheduler and the campaign reach of services that are not
// built yet or live above this folder: the back-key tracker of the screens,
// the mute help page and the app launcher. Each hook has
// a recording stand-in (calls()) until the real service sets it, the same
// way the launch's seams do (LaunchSeams.h).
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

    // The app launcher: whether the app a URL scheme opens is installed
    // (stand-in: false), and opening a store link with an app id.
    std::function<bool(const std::string& url)> isLocalApp;
    std::function<void(const std::string& first, const std::string& link, const std::string& appId)> openApp;

    // What the stand-ins were asked, oldest first ("backButton.popUpOn", "appLauncher.openApp(<link>,<app id>)"...).
    static std::vector<std::string>& calls();
    // The stand-ins back in place and the record emptied. Tests.
    static void resetForTests();

    PopupSeams();
};

} // namespace qvServices

namespace qvServices {

// Makes the launch create the pop-up scheduler (PopupsMgr::instance()) in
// place of its stand-in. Runs at library load; tests call it again after
// LaunchSeams::resetForTests.
void usePopupsMgrInLaunch();

} // namespace qvServices
