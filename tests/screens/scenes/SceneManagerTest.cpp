// The scene manager and the cover on the sample content: scenes by name,
// the cover's buttons, the intro, the more-apps button and the back key.
#include "../../framework/FakeGameCharacter.h"
#include "ScenesTest.h"
#include "SourcePath.h"
#include "framework/view/NQLayer.h"
#include "nqs/services/UserDataService.h"
#include "screens/edition1/MoplinMibbiViewController.h"
#include "screens/scenes/BackButtonHelper.h"
#include "screens/scenes/MoplinCoverViewController.h"
#include "screens/scenes/MoplinSceneManager.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <engine/LabelTTF.h>
#include <engine/Layer.h>
#include <engine/layout/CCBDynamicProperties.h>

namespace scenestest {
namespace {

// The cover is built from the sample content by a real scene change, and the tests then call its
// button handlers directly and run the clock past the known waits. The helpers find the current
// screen by walking from the running scene, so they answer null while a cross-fade is still on.
class CoverTest : public ScenesTest {
protected:
    void SetUp() override {
        // The Java side's assets folder and the engine's content root are set as a pair here and
        // wherever a test points them elsewhere. Doing it in every SetUp also undoes what an
        // earlier test left.
        javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
        engine::FileUtils::instance().setContentRoot(javatest::contentDir());
        ScenesTest::SetUp();
        recorder.listen(
            {"coverPage.enter", "sendAnalyticsView", "setAppLocationContext", "backButtonReaction", "closeAllDialogs"});
    }
    void TearDown() override {
        // The user data outlives a fixture. A "yes" left by the more-apps test would show the
        // button early in later tests.
        NQS::UserDataService::instance()->remove("zorbMoreAppsReady");
        ScenesTest::TearDown();
    }

    // The cover shown through the scene manager, its transition over.
    MoplinCoverViewController* showCover() {
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void. Callers check the returned pointer themselves.
        EXPECT_TRUE(MoplinSceneManager().replaceScene("Cover", model));
        // Half a second outlasts the 0.3 s cross-fade, after which the new scene is the running
        // one.
        run(0.5f);
        return currentCover();
    }
    static MoplinCoverViewController* currentCover() {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        engine::Node* layer = running != nullptr ? running->getChildByTag(1) : nullptr;
        // An empty list is refused here because front() on it would be undefined.
        if (layer == nullptr || layer->getChildren().empty()) return nullptr;
        auto* view = dynamic_cast<NQLayer*>(layer->getChildren().front());
        // The cast gives null when the running scene shows another screen, so the result also
        // tells whether the cover is the one in front.
        return view != nullptr ? dynamic_cast<MoplinCoverViewController*>(view->getViewController()) : nullptr;
    }
    int sceneAlerts() const {
        return static_cast<int>(
            std::count(capture.consoleAlerts.begin(), capture.consoleAlerts.end(), "Scene Manager: Unknown Scene\n"));
    }
    // True only when a scene was asked for and no screen came of it; a scene that is built leaves
    // no such line. A false answer therefore does not prove that nothing was started.
    static bool asked(const std::string& scene) { return logLines("no screen for the scene \"" + scene + "\"") > 0; }
    // The first edition's pet screen on the running scene; null when another runs.
    static MoplinMibbiViewController* runningPetScreen() {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        engine::Node* layer = running != nullptr ? running->getChildByTag(1) : nullptr;
        if (layer == nullptr || layer->getChildren().empty()) return nullptr;
        auto* view = dynamic_cast<NQLayer*>(layer->getChildren().front());
        return view != nullptr ? dynamic_cast<MoplinMibbiViewController*>(view->getViewController()) : nullptr;
    }

    // The cover's button whose "toolId" (or other key) is id; null when none.
    static engine::Node* tool(MoplinCoverViewController* cover, const std::string& id, const char* key = "toolId") {
        // Walks the tree depth first with a stack of its own. The last child is looked at first,
        // so with two nodes of the same id the one nearer the end is found.
        std::vector<engine::Node*> open{cover->getView()};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            auto* props = dynamic_cast<engine::CCBDynamicProperties*>(node);
            // The order guards the last comparison: a node may lack dynamic properties, lack this
            // key or hold no string for it, and text() is reached only past all three.
            if (props != nullptr && props->hasProperty(key) && props->getCCStringProperty(key) != nullptr &&
                props->getCCStringProperty(key)->text() == id)
                return node;
            for (engine::Node* child : node->getChildren()) open.push_back(child);
        }
        return nullptr;
    }

    // Lives as long as the fixture and is handed to every replaceScene(). Scores that choose the
    // cover's first look, such as "FirstPlay", are set before showCover().
    FakeGameCharacter model;
};

TEST_F(CoverTest, CoverComesAfterAThreeTenthsCrossFadeOnTheCampaignsNewLayer) {
    engine::Scene* before = engine::Director::instance().getRunningScene();
    ASSERT_TRUE(MoplinSceneManager().replaceScene("Cover", model));
    // The two runs stand on either side of the 0.3 s fade: after 0.2 s the old scene still runs,
    // after 0.4 s the new one does.
    run(0.2f);
    EXPECT_EQ(currentCover(), nullptr) << "still fading";
    run(0.2f);
    MoplinCoverViewController* cover = currentCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(engine::Director::instance().getRunningScene(), before);
    // The campaign must move to the new scene's layer, as the layer it had belongs to a scene that
    // is being replaced.
    EXPECT_EQ(qvServices::PopupsMgr::instance()->getCampaign()->getContainingLayer(),
              engine::Director::instance().getRunningScene()->getChildByTag(1));
    EXPECT_EQ(sceneAlerts(), 0);
    EXPECT_EQ(BackButtonHelper::getInstance()->getState(), BackButtonHelper::coverPage);
    EXPECT_TRUE(qvServices::PopupsMgr::instance()->isSplashDone());
    run(0.5f); // the enter timeline's end
    EXPECT_EQ(recorder.count("coverPage.enter"), 1);
    ASSERT_NE(recorder.last("sendAnalyticsView"), nullptr);
    EXPECT_EQ(recorder.last("sendAnalyticsView")->texts.at("screenName"), "coverPage");
    EXPECT_EQ(recorder.last("setAppLocationContext")->texts.at("context"), "coverPage");
}

// Two ways to fail are held to the same result: a name the manager does not know, and a known name
// whose layout cannot be found. Either returns false, raises one alert and leaves both the scene
// and the campaign's layer alone.
TEST_F(CoverTest, AnUnknownSceneOrOneThatCannotBeBuiltKeepsTheRunningScene) {
    struct Case {
        const char* name;
        const char* contentRoot; // where the cover's layout is looked for
    };
    // Kept in a variable of its own because the second case holds only a pointer to its
    // characters, which must stay valid for the whole loop.
    const std::string empty = javatest::contentDir() + "/no-such-folder";
    for (const Case& c : {Case{"Nowhere", nullptr}, Case{"Cover", empty.c_str()}}) {
        SCOPED_TRACE(c.name);
        capture.consoleAlerts.clear();
        // A layer made for this case, so the check below notices if the manager hands the campaign
        // another one before it gives up.
        engine::Layer* campaignLayer = engine::Layer::create();
        scene()->addChild(campaignLayer);
        qvServices::PopupsMgr::instance()->getCampaign()->setContainingLayer(campaignLayer);
        if (c.contentRoot != nullptr) {
            javatest::setState("RepositoryService.assetsDir", c.contentRoot);
            engine::FileUtils::instance().setContentRoot(c.contentRoot);
        }
        EXPECT_FALSE(MoplinSceneManager().replaceScene(c.name, model));
        // Longer than the cross-fade, so a change of scene that began in spite of the false return
        // would have finished by now.
        run(0.5f);
        EXPECT_EQ(engine::Director::instance().getRunningScene(), scene());
        EXPECT_EQ(qvServices::PopupsMgr::instance()->getCampaign()->getContainingLayer(), campaignLayer);
        EXPECT_EQ(sceneAlerts(), 1);
        // Undone inside the loop, so that a case added after the cover's would find its layout
        // again.
        javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
        engine::FileUtils::instance().setContentRoot(javatest::contentDir());
    }
}

TEST_F(CoverTest, FirstPlayStartPlaysTheIntroAndItsEndAsksForTheTutorial) {
    // Set before the cover is shown, because the layout is already arranged by it: the intro
    // button is flattened and the store hidden.
    model.scores["FirstPlay"] = 1;
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(tool(cover, "intro"), nullptr);
    EXPECT_EQ(tool(cover, "intro")->getScaleX(), 0) << "flattened: neither seen nor touched";
    EXPECT_FALSE(tool(cover, "store")->isVisible());

    cover->startAppPressed(nullptr);
    run(0.1f);
    cover->startAppPressed(nullptr); // a second press 0.1 s later
    // The first press is now 0.45 s old and the second 0.35 s. At 0.55 s the intro must be up,
    // which also shows that the second press did not restart the 0.5 s wait; that would have moved
    // it to 0.6 s.
    run(0.35f);
    EXPECT_FALSE(cover->isIntroShowing()) << "the intro waits 0.5 s";
    run(0.1f);
    EXPECT_TRUE(cover->isIntroShowing());
    EXPECT_NE(cover->getView()->getChildByTag(MoplinCoverViewController::kIntroTag), nullptr);
    EXPECT_EQ(logLines("no screen for the scene"), 0);
    // Long enough for the intro, up since about 0.5 s after the press, to play to its end by
    // itself.
    run(3.2f);
    EXPECT_EQ(logLines("no screen for the scene"), 0);
    EXPECT_EQ(logLines("getStage - wellcom"), 1) << "the intro's end opens the tutorial once";
}

TEST_F(CoverTest, LaterPlaysStartTheEditionsSceneOnce) {
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(tool(cover, "intro")->getScaleX(), 0);
    EXPECT_TRUE(tool(cover, "store")->isVisible());
    EXPECT_EQ(cover->getAppName(), "Mibbi");
    cover->startAppPressed(nullptr);
    run(0.1f);
    cover->startAppPressed(nullptr);
    // At 0.55 s after the first press the scene is not yet due. The next 0.6 s take in both the
    // 0.6 s wait and the 0.3 s cross-fade.
    run(0.45f);
    EXPECT_EQ(runningPetScreen(), nullptr) << "the scene waits 0.6 s";
    run(0.6f);
    MoplinMibbiViewController* screen = runningPetScreen();
    ASSERT_NE(screen, nullptr) << "the edition's pet screen, after its cross-fade";
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    // A scene started by the second press would have replaced the first by now. Comparing the
    // pointer catches this even though both would be the same kind of screen.
    run(0.7f);
    EXPECT_EQ(runningPetScreen(), screen) << "the second press started nothing more";
    EXPECT_EQ(logLines("no screen for the scene"), 0);
}

TEST_F(CoverTest, AStartButtonWithoutAnAppNameStartsMibbi) {
    // The fixtures folder next to this source holds a cover whose start button has no app name.
    // The next SetUp points the content back, so the test need not.
    const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures";
    javatest::setState("RepositoryService.assetsDir", fixtures);
    engine::FileUtils::instance().setContentRoot(fixtures);
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getAppName(), "Mibbi");
    cover->startAppPressed(nullptr);
    run(0.7f);
    // The fixtures give no pet screen, so the log line that names the missing scene is the
    // evidence of which scene was asked for.
    EXPECT_EQ(logLines("no screen for the scene \"Mibbi\""), 1);
}

TEST_F(CoverTest, SkipClosesTheIntroOnTheNextFrameAndStartsTheSceneSoonAfter) {
    model.scores["FirstPlay"] = 1;
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    cover->startAppPressed(nullptr);
    run(0.6f);
    ASSERT_TRUE(cover->isIntroShowing());
    cover->skipIntroPressed(nullptr);
    // One frame is enough for the intro's node to be gone; the scene comes later, hence the check
    // that it has not been asked for yet.
    frame();
    EXPECT_FALSE(cover->isIntroShowing());
    EXPECT_EQ(cover->getView()->getChildByTag(MoplinCoverViewController::kIntroTag), nullptr);
    EXPECT_FALSE(asked("Mibbi"));
    // Leaves 0.52 s for the short wait after a skip and the 0.3 s cross-fade behind it.
    run(0.12f + 0.4f);
    EXPECT_NE(runningPetScreen(), nullptr) << "skipping leads to the pet scene";
    EXPECT_FALSE(asked("MibbiTutorial"));
    EXPECT_EQ(logLines("getStage - wellcom"), 0) << "no tutorial";
}

TEST_F(CoverTest, BackInTheIntroClosesItAndStartWorksAgain) {
    model.scores["FirstPlay"] = 1;
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    // On the bare cover the state is coverPage, for which a back press has no operation, so
    // nothing comes even after the 0.1 s wait.
    post("backButtonPressed");
    run(0.2f);
    EXPECT_EQ(recorder.count("backButtonReaction"), 0) << "at the root the Java side handles the key";
    cover->startAppPressed(nullptr);
    run(0.6f);
    ASSERT_TRUE(cover->isIntroShowing());
    // The intro counts as a dialog for the tracker, which is what makes the same key give a
    // reaction now.
    EXPECT_EQ(BackButtonHelper::getInstance()->getState(), BackButtonHelper::coverPageWithPopUp);
    post("backButtonPressed");
    run(0.2f);
    EXPECT_EQ(recorder.count("backButtonReaction"), 1);
    EXPECT_FALSE(cover->isIntroShowing());
    // The flag has to be cleared with the intro. While it is set a further press on start is
    // ignored, and the button would stay dead.
    EXPECT_FALSE(cover->isStartPressed());
    // The cover closes its intro itself; the general request to close dialogs must not go out as
    // well.
    EXPECT_EQ(recorder.count("closeAllDialogs"), 0);
    EXPECT_EQ(BackButtonHelper::getInstance()->getState(), BackButtonHelper::coverPage);
    // Outlasts the intro's own length, so an end that was still pending from the closed intro
    // would have opened something by now.
    run(3.5f);
    EXPECT_EQ(logLines("no screen for the scene"), 0) << "a closed intro leads nowhere";
    cover->startAppPressed(nullptr);
    run(0.6f);
    EXPECT_TRUE(cover->isIntroShowing());
}

TEST_F(CoverTest, TheStoreOpensWithTheBillingPricesAndItsCloseTimelineUnloadsIt) {
    // The prices come from the Java side's state and are set before the store opens, so its labels
    // can be filled with them.
    javatest::setState("InAppPurchaseService.price.inAppProduct_coinspack1", "0.99 EUR");
    javatest::setState("InAppPurchaseService.price.inAppProduct_coinspack4", "9.99 EUR");
    recorder.listen({"openInAppDialogInCoverPage", "logAnalyticsEvent"});
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    cover->storePressed(tool(cover, "store"));
    ASSERT_NE(tool(cover, "coinspack4", "productId"), nullptr) << "the store's layer is on the cover";
    EXPECT_EQ(recorder.count("openInAppDialogInCoverPage"), 1);
    EXPECT_EQ(recorder.count("logAnalyticsEvent"), 1) << "InApp_Dialog_Opened";
    std::vector<std::string> prices;
    // Gathers the text of every label below the cover, wherever the store's layout puts it. The
    // same walk as in tool(), but without stopping at the first match.
    std::vector<engine::Node*> open{cover->getView()};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) prices.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) open.push_back(child);
    }
    EXPECT_NE(std::find(prices.begin(), prices.end(), "0.99 EUR"), prices.end());
    EXPECT_NE(std::find(prices.begin(), prices.end(), "9.99 EUR"), prices.end());

    // Tells the cover by hand that the closing timeline has ended, which is the moment it unloads
    // the store; the short run lets the removal happen.
    cover->animationDidComplete("dialogStoreClose");
    run(0.1f);
    EXPECT_EQ(tool(cover, "coinspack4", "productId"), nullptr) << "closed";
}

TEST_F(CoverTest, MoreAppsStayHiddenUntilTheShelfIsReadyThenFadeIn) {
    MoplinCoverViewController* cover = showCover();
    ASSERT_NE(cover, nullptr);
    engine::Node* moreApps = tool(cover, "moreApps");
    ASSERT_NE(moreApps, nullptr);
    // Two seconds without the flag keep the button hidden. Once the flag is stored, 1.05 s are
    // enough for the cover to look again and begin the fade, but not to finish it.
    run(2.1f);
    EXPECT_FALSE(moreApps->isVisible());
    NQS::UserDataService::instance()->put("zorbMoreAppsReady", "yes");
    run(1.05f);
    EXPECT_TRUE(moreApps->isVisible());
    EXPECT_EQ(moreApps->getScale(), 1);
    EXPECT_LT(moreApps->getOpacity(), 255);
    run(1.1f);
    EXPECT_EQ(moreApps->getOpacity(), 255);
}

TEST_F(CoverTest, ACoverThatLeftLeavesNoObserverOrStepBehind) {
    ASSERT_NE(showCover(), nullptr);
    // The total includes the observers of the first cover, the tracker and the recorder. The
    // second cover adds as many as the first, so an equal total means that the first took its own
    // away.
    const int registrations = NQS::NotificationCenter::m_sharedInstance.getTotalRegistrationsCount();
    ASSERT_NE(showCover(), nullptr);
    run(2.5f); // the old cover's polling and music steps would have come
    EXPECT_EQ(NQS::NotificationCenter::m_sharedInstance.getTotalRegistrationsCount(), registrations);
}

} // namespace
} // namespace scenestest
