// Opens other apps and the store through the Java side's app launcher, and
// tells whether an app is installed. GL thread.
//
// Java: "com/brevlin/mobile/services/AppLauncherService" through the
// injector; a missing class, service or method is logged and nothing is
// called (isLocalApp answers false).
#pragma once

#include <string>

class AppLauncher {
public:
    // The third text is not passed on.
    static void OpenApp(const std::string& appId, const std::string& link, const std::string& third = "");
    static void openStoreApp();
    static bool isLocalApp(const std::string& appId);
};
