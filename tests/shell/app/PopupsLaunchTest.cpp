// The launch and the reload verdicts with the pop-up scheduler in place of
// its stand-in.
#include "LaunchFixture.h"

#include "nqs/services/S3ServiceWrapper.h"
#include "shell/popups/PopupSeams.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Layer.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using qvServices::PopupsMgr;

class PopupsInLaunch : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        qvServices::usePopupsMgrInLaunch();
        addImage("Default.png", 30, 60);
    }
    static PopupsMgr& mgr() { return *PopupsMgr::instance(); }
    static void reload(int status) {
        callOnJavaThread("com/brevlin/mobile/services/ActionUtilsWrapperJni", "reloadServices",
                         {std::to_string(status)});
        frame(0.005f);
    }
};

TEST_F(PopupsInLaunch, TheLaunchBuildsTheSchedulerAndGivesItTheMainLayer) {
    launchAndStart();
    EXPECT_EQ(seamCount("popups.create"), 0);
    EXPECT_EQ(seamCount("popups.init"), 0);
    EXPECT_TRUE(mgr().getAppRater().isDisplayEnabled()); // init enables the rater
    EXPECT_EQ(static_cast<engine::Node*>(mgr().getCampaign()->getContainingLayer()), mainLayer());
    EXPECT_TRUE(mgr().isSessionStartPending());

    // It listens to the remote-file service from its creation.
    NQS::S3ServiceWrapper::instance()->sendNotification("remoteConfigUpdateDone", "");
    frames(2, 0.01f);
    EXPECT_TRUE(mgr().isRemoteConfigurationLoaded());

    // Every return to the foreground disables the rater's own display.
    GameApplication::sharedApplication()->applicationDidEnterBackground();
    GameApplication::sharedApplication()->applicationWillEnterForeground();
    EXPECT_FALSE(mgr().getAppRater().isDisplayEnabled());
}

TEST_F(PopupsInLaunch, ReloadVerdictsAskForTheReturnPopupAndStartNewSessions) {
    javatest::setState("ConfigurationService.popUpAdsPriorities", "appshelf"); // nothing that waits
    launchAndStart();
    mgr().setSplashIsDone();
    NQS::S3ServiceWrapper::instance()->sendNotification("remoteConfigUpdateDone", "");
    frames(2, 0.01f);
    mgr().showPopup(1, 0); // the session start
    ASSERT_FALSE(mgr().isSessionStartPending());
    const struct {
        int status;
        bool asksReturnPopup;
        bool newSession;
    } cases[] = {{0, true, false}, {1, true, true}, {2, false, true}, {7, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        androidlog::clear();
        reload(c.status);
        EXPECT_EQ(logged("PopupsMgr::showPopup place: returnFromBackground, sceneIndex: -1"), c.asksReturnPopup);
        EXPECT_EQ(mgr().isSessionStartPending(), c.newSession);
        EXPECT_EQ(mgr().isRemoteConfigurationLoaded(), !c.newSession);
        frames(3, 0.005f);
        // The next configuration update runs the new session's start.
        NQS::S3ServiceWrapper::instance()->sendNotification("remoteConfigUpdateDone", "");
        frames(2, 0.01f);
        EXPECT_EQ(logged("PopupsMgr::showPopup place: sessionStart, sceneIndex: 0"), c.newSession);
        EXPECT_FALSE(mgr().isSessionStartPending());
    }
}

TEST_F(PopupsInLaunch, TheCampaignAsksTheAppLauncherWhetherItsAppIsInstalled) {
    const std::pair<const char*, const char*> config[] = {
        {"popUpAdsPriorities", "campaign"},
        {"campaignImage", "promo/campaign.png"},
        {"campaignLink", "https://store.example/app"},
        {"campaignAppID", "app7"},
        {"campaignOpenUrl", "promoted://"},
    };
    for (const auto& [key, value] : config) javatest::setState(std::string("ConfigurationService.") + key, value);
    javatest::setState("AppLauncherService.installed", "promoted://");
    launchAndStart();
    NQS::S3ServiceWrapper::instance()->sendNotification("fileLoaded", "promotion.json");
    frames(2, 0.01f);
    const std::vector<javatest::JavaCall> asked = javatest::callsTo("AppLauncherService", "isLocalApp");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, std::vector<std::string>{"promoted://"});
    EXPECT_FALSE(mgr().getCampaign()->isActive()); // installed: nothing to promote
    EXPECT_TRUE(qvServices::PopupSeams::calls().empty());
}

} // namespace
