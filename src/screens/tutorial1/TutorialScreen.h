// What both tutorial screens share over the plain view controller: the pet
// screens' interface answered with nothing (a tutorial has no model,
// dialogs, coins, wants or photos of its own), and the steps around each
// screen's own entry and exit. GL thread.
#pragma once

#include "framework/analytics/AnalyticsObserver.h"
#include "framework/view/NQViewController.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/base/MoplinViewControllerInterface.h"

#include <string>
#include <vector>

class TutorialScreen : public NQViewController, public MoplinViewControllerInterface {
public:
    // ---- MoplinViewControllerInterface -----------------------------------------------------------------
    engine::Layer* loadDialogLayer(const std::string&) override { return nullptr; }
    void setClosingDialog(NQSubLayer*) override {}
    void increaseCurrency(int) override {}
    void goToPlayGround() override {}
    int getScoreValue(const std::string&) override { return 0; }
    void setScoreValue(const std::string&, int) override {}
    void activateTouchBlocker() override {}
    void deactivateTouchBlocker() override {}
    void postNotification(const std::string&, engine::Dictionary*) override {}
    float getIdleTime() const override { return 0; }
    bool isCurrencyAvailable() const override { return false; }
    void updateCurrency() override {}
    void pauseCocos() override {}
    void resumeCocos() override {}
    void updateRewardedAdsLabel() override {}
    void updateRewardedAdsButton(bool) override {}
    void showBabyWants(const std::string&, bool) override {}
    std::string selectNeedForWants(bool) override { return {}; }
    float getBabyWantsPeriod(const std::string&) const override { return 0; }
    void takePhoto() override {}
    void takePhotoDidFinish() override {}
    void launchLevelUpDialog(engine::Array*) override {}

    // The base's exit, then the touches' analytics off and the screen's
    // observers, notifications and timers dropped.
    void onExit() override;

protected:
    TutorialScreen() = default;
    ~TutorialScreen() override;

    // The base's entry once the transition ends, the back key told the pet
    // scene is in, and the scene holding the view scaled for the ads' banner.
    void enterScene();
    // The touches' analytics on and the pet undressed: the last entry steps.
    void finishEntry();

    std::vector<NQS::NotificationRegistration> m_observers;

private:
    AnalyticsObserver m_analyticsObserver;
    bool m_analyticsRegistered = false;
};
