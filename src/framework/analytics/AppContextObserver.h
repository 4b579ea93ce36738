// Where the player is and which pop-up is open, as the screens report them:
// "setAppLocationContext" and "setAppPopupContext", each with "context" in
// its dictionary. A new location also stores "sceneStartTime" (now, whole
// seconds since the epoch) and "sceneName" in user data and saves them. A
// report without a dictionary or "context" is logged and ignored. The
// application delegate owns one (through its launch seam) and reads both
// when the app goes to the background. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"
#include "shell/app/LaunchSeams.h"

#include <string>

class AppContextObserver : public qvServices::AppContextSeam {
public:
    AppContextObserver() = default;
    ~AppContextObserver() override;
    AppContextObserver(const AppContextObserver&) = delete;
    AppContextObserver& operator=(const AppContextObserver&) = delete;

    void registerObserver() override;
    void unregisterObserver();

    void setLocationContext(const NQS::NotificationData& data);
    void setPopupContext(const NQS::NotificationData& data);

    std::string getLocationContext() const override { return m_locationContext; }
    std::string getPopupContext() const override { return m_popupContext; }

private:
    std::string m_locationContext;
    std::string m_popupContext;
};

// Makes the launch create an AppContextObserver (done at library load).
void useAppContextObserverInLaunch();
