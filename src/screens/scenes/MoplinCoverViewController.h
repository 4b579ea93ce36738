// The start screen: the first screen after the splash and the one the back
// key returns to from a pet scene. The cover layout names the edition's
// scene in the start button's "appName" ("Mibbi" without one), so one cover
// serves both editions. On the first play the start button plays the intro
// and then opens the edition's tutorial; afterwards it opens the pet scene.
//
// Layers on the root view: the intro (tag 8) and the store dialog (tag 9).
// Every step the cover schedules is its own and goes with it when it leaves
// the stage. GL thread.
#pragma once

#include "framework/analytics/AnalyticsObserver.h"
#include "framework/view/NQViewController.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/base/MoplinViewControllerInterface.h"
#include "screens/scenes/MoplinSceneManager.h"

#include <memory>
#include <string>
#include <vector>

class GameCharacterInterface;
class MoplinInAppHelper;
class MoplinInfoPageHelper;

class MoplinCoverViewController : public NQViewController, public MoplinViewControllerInterface {
public:
    static constexpr int kIntroTag = 8;
    static constexpr int kDialogTag = 9;
    static constexpr const char* kLayout = "ccb/coverPage.ccbi";
    static constexpr const char* kIntroLayout = "ccb/intro.ccbi";
    static constexpr const char* kDefaultAppName = "Mibbi";

    // The cover, initialised and autoreleased; null (logged) when its layout
    // cannot be read.
    static MoplinCoverViewController* create(GameCharacterInterface& character);

    explicit MoplinCoverViewController(GameCharacterInterface& character);
    ~MoplinCoverViewController() override;

    virtual bool init();

    // Stage ---------------------------------------------------------------------------
    void onEnterTransitionDidFinish() override;
    void applyAfterTransActions() override;
    void onExit() override;
    void animationDidComplete(const std::string& name) override;

    // Buttons ---------------------------------------------------------------------------
    void startAppPressed(engine::Object* sender);
    void startTutorialPressed(engine::Object* sender);
    void introPressed(engine::Object* sender);
    void skipIntroPressed(engine::Object* sender);
    void storePressed(engine::Object* sender);
    void InAppButtonPressed(engine::Object* sender);
    void infoPressed(engine::Object* sender);
    void moreAppsPressed(engine::Object* sender);
    void CloseDialogPressed(engine::Object* sender);

    void startApp();
    void loadIntro();
    void unloadIntro();
    void updateMoreApps();
    void unloadInAppDialog();
    // The start button's "appName", "Mibbi" without one.
    std::string getAppName() const;
    bool isIntroShowing() const { return m_introShowing; }
    bool isStartPressed() const { return m_startPressed; }

    std::string getLocationName() const override { return "coverPage"; }
    bool isBackgroundMusicOff() const override { return false; }
    GameCharacterInterface* getGameCharacter() override { return &m_character; }

    // The interface ---------------------------------------------------------------
    engine::Layer* loadDialogLayer(const std::string& file) override;
    void setClosingDialog(NQSubLayer*) override {}
    void increaseCurrency(int amount) override;
    void goToPlayGround() override { startApp(); }
    int getScoreValue(const std::string& scoreId) override;
    void setScoreValue(const std::string& scoreId, int value) override;
    void activateTouchBlocker() override;
    void deactivateTouchBlocker() override;
    void postNotification(const std::string& name, engine::Dictionary* payload) override { notify(name, payload); }
    float getIdleTime() const override { return 0; }
    bool isCurrencyAvailable() const override { return false; }
    void updateCurrency() override {}
    std::string getCurrentLocation() const override { return {}; }
    bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false) override {
        return NQViewController::runAnimation(name, node, flag);
    }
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

private:
    void onBackPressed(const NQS::NotificationData& data);
    // Reads file as a layer with tag on the root view and blocks touches
    // under it; null when the file is not in the content.
    engine::Layer* loadLayer(const std::string& file, int tag);
    void unloadTaggedLayer(int tag);
    void scheduleOnce(const std::string& key, void (MoplinCoverViewController::*step)(), float delay);

    GameCharacterInterface& m_character;
    std::unique_ptr<MoplinInAppHelper> m_inAppHelper;
    MoplinInfoPageHelper* m_infoPageHelper = nullptr; // owned (one reference)
    AnalyticsObserver m_analyticsObserver;
    MoplinSceneManager m_sceneManager;
    std::vector<NQS::NotificationRegistration> m_observers;
    bool m_analyticsRegistered = false;

    engine::Node* m_moreApps = nullptr;
    engine::Node* m_store = nullptr;
    engine::Node* m_touchBlocker = nullptr;
    engine::Node* m_tutorial = nullptr;
    engine::Node* m_intro = nullptr;
    engine::Node* m_startApp = nullptr;

    bool m_startPressed = false;
    bool m_goToTutorial = false;
    bool m_infoOpened = false;
    bool m_introShowing = false;
};
