/*
 * Checks the pop-up scheduler: how it reads priorities and placements, when it lets a request
 * through, and how a request walks the priority list until a kind shows or none is left. Requests
 * enter through showPopup(), with scene changes counted and timed, while the ad networks answer
 * through callbacks that end a wait, move the walk on or bring the paused engine back. A request
 * stays in process during a wait and while an ad is shown, and others are refused meanwhile, so
 * the tests close each ad before asking again. Much of the work is deferred to later frames, which
 * is why the number and length of the frames between steps matter.
 */
#include "PopupsFixture.h"

#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"
#include "shell/ads/IContentController.h"
#include "shell/app/GameApplication.h"

namespace {

using qvServices::ePlacementPopupClose;
using qvServices::ePlacementSceneTransitions;
using qvServices::ePlacementSessionStart;
using qvServices::ePlacementXMLMarketingHook;
using qvServices::TPopupPlacementsData;

// Reduces the scheduler to a single ad kind and plays the network's part by calling the callbacks
// directly, so each test decides when an ad arrives and when it closes.
class PopupsMgrTest : public PopupsFixture {
protected:
    // Interstitials only, at the given placements, ready to be asked for.
    void interstitialsAt(const std::string& placements) {
        // Takes the usual limits out of the way: 100 showings per session and an interval of 0
        // seconds, so that the placement and the tested rule decide. The "true" answer means a
        // request for an ad is accepted; the ad itself is there only after interstitialArrives().
        // It overwrites "popUpAdsPriorities", so a test that wants more kinds sets that key
        // afterwards.
        setConfig("popUpAdsPriorities", "interstitial");
        setConfig("interstitialPopUpAdsPlacementsList", placements);
        setConfig("interstitialAdKey", "key");
        setConfig("interstitialAppearancesInSession", "100");
        setConfig("popUpAdsTimeIntervalSequence", "0");
        javatest::setState("InterstitialAdGeneratorService.requestAnswer", "true");
    }
    // The interstitial network delivers an ad (as its export would, on the GL thread).
    void interstitialArrives() { mgr().onInterstitialAdReceived(true); }
    // The total since the record was last cleared. Tests compare it before and after a request to
    // learn whether that request showed an ad.
    int interstitialsShown() { return count("InterstitialAdGeneratorService", "showInterstitialAd"); }
    // The ad closes, as its export delivers it: at the next frame, even while paused.
    void closeInterstitial() {
        // The posted event looks the scheduler up when it runs instead of capturing it, and the
        // frame that follows is what runs it. The director is paused at this point by the shown
        // ad.
        NQS::GlThreadQueue::instance().postEvenWhilePaused([] { PopupsMgr::instance()->onInterstitialAdClose(); });
        frame(0.01f);
    }
};

// ---- Configuration ----

TEST_F(PopupsMgrTest, PrioritiesAreSplitAtEveryCommaAndFallBackToTheDefaultOrder) {
    // Letter case is ignored but blanks are not trimmed: "Chartboost" is accepted, " campaign"
    // with its leading blank is unknown, the second "chartboost" is a duplicate and "foo" is
    // unknown. That leaves chartboost, to which the app rater is appended.
    setConfig("popUpAdsPriorities", "Chartboost, campaign,chartboost,foo");
    EXPECT_EQ(kinds(mgr()), (std::vector<std::string>{"chartboost", "appRater"}));
    EXPECT_TRUE(logged("Invalid popup priority option:  campaign."));
    EXPECT_TRUE(logged("Invalid popup priority option: foo."));
    EXPECT_TRUE(logged("option 'chartboost' was configure more than once."));
    EXPECT_TRUE(logged("Popup Priorities: chartboost, appRater, "));

    const std::vector<std::string> byDefault = {"campaign", "interstitial", "chartboost", "appShelf", "appRater"};
    // An empty text, unknown names alone and a lone separator all end up without a usable entry,
    // and each falls back to the full default order.
    for (const char* text : {"", "foo,bar", ","}) {
        PopupsMgr::resetForTests();
        setConfig("popUpAdsPriorities", text);
        EXPECT_EQ(kinds(mgr()), byDefault) << "'" << text << "'";
    }
    EXPECT_TRUE(logged("'popUpAdsPriorities' is empty, use default popup priority."));
    EXPECT_TRUE(logged("no priority was configure at 'popUpAdsPriorities': foo,bar, use default popup priority."));
    // The app rater always comes last, at session start and on the return from the background.
    const auto& rater = *mgr().getPriorities().back().placements;
    EXPECT_EQ(rater, (std::vector<TPopupPlacementsData>{{ePlacementSessionStart, 0}, {4, 0}}));
}

// No priorities are configured, so the default order applies and the indices below stand for
// campaign, interstitial, chartboost and app shelf. An empty list means session start for the
// campaign but no placement at all for the shelf.
TEST_F(PopupsMgrTest, PlacementListsAreCaseInsensitiveAndCheckTheMarketingHookNumber) {
    setConfig("campaignPopUpAdsPlacementsList", "");
    // Hook 3 and the scene transitions survive. Hook 6 is refused with its number in the log,
    // whereas "xmlmarketinghook12" and "nowhere" are refused as unknown names, and one bad entry
    // does not spoil the rest of the list.
    setConfig("interstitialPopUpAdsPlacementsList",
              "xmlmarketinghook6,XMLMarketingHook3,xmlmarketinghook12,SceneTransitions,nowhere");
    setConfig("chartboostPopUpAdsPlacementsList", "sessionStart,xmlMarketingHook5");
    const auto& priorities = mgr().getPriorities();
    EXPECT_EQ(*priorities[0].placements, (std::vector<TPopupPlacementsData>{{ePlacementSessionStart, 0}}));
    EXPECT_EQ(*priorities[1].placements,
              (std::vector<TPopupPlacementsData>{{ePlacementXMLMarketingHook, 3}, {ePlacementSceneTransitions, 0}}));
    EXPECT_TRUE(logged("Invalid popup placement option: xmlmarketinghook6, idx: 6"));
    EXPECT_TRUE(logged("Invalid popup placement option: xmlmarketinghook12."));
    EXPECT_TRUE(logged("Invalid popup placement option: nowhere."));
    EXPECT_TRUE(priorities[3].placements->empty()); // an empty list: the shelf is never shown
    // The second network caches what its list names.
    std::vector<bool> valid;
    // Reads all cache slots: the session start occupies slot 0 and marketing hook 5 the last one,
    // slot 6. The locations the list leaves out stay invalid.
    for (int i = 0; i < PopupsMgr::kChartboostLocations; ++i) valid.push_back(mgr().getChartboostCache(i).valid);
    EXPECT_EQ(valid, (std::vector<bool>{true, false, false, false, false, false, true}));
}

// What counts is the number of the running session, and the default asks for at least the second.
// Before the launch has counted it, the stored number is one behind: a stored "1" means session 2
// and allows the campaign. After counting, the same "1" means session 1 and refuses it.
TEST_F(PopupsMgrTest, TheSessionNumberDecidesWhichKindsMayShow) {
    struct Case {
        const char* stored;
        bool counted; // the reload after the launch counted the session
        bool campaign;
    };
    for (const Case& c :
         {Case{"", false, false}, Case{"1", false, true}, Case{"1", true, false}, Case{"2", true, true}}) {
        PopupsMgr::resetForTests();
        setUserData("numOfSessions", c.stored);
        if (c.counted) {
            setUserData("numOfSessions", "");
            // The scheduler has to be built while the number is still empty; the number written
            // next is then picked up by the configuration update, as after a launch that has
            // counted the session.
            mgr();
            setUserData("numOfSessions", c.stored);
            mgr().configurationUpdateDone();
            frame(0.01f);
        }
        EXPECT_EQ(mgr().campaignShouldBeShown(), c.campaign) << "'" << c.stored << "' counted " << c.counted;
        EXPECT_EQ(mgr().showPopupOnSessionStartEnabled(), c.campaign);
    }
    // A first display session of 0 turns a kind off for good; the session start has no lower bound.
    PopupsMgr::resetForTests();
    setConfig("campaignFirstDisplaySession", "0");
    setConfig("startSessionFirstDisplaySession", "0");
    EXPECT_FALSE(mgr().campaignShouldBeShown());
    EXPECT_TRUE(mgr().showPopupOnSessionStartEnabled());
}

TEST_F(PopupsMgrTest, ConfiguredCountsAreHeldToTheCounters) {
    // Counts are clamped, not cut to 16 bits: 70000 becomes 32767, where a plain narrowing would
    // give 70000 - 65536 = 4464. After resetSession() the counter comes from the interval instead
    // of the start value, which is how the negative number gets its turn.
    setConfig("popUpAdsSceneTransitionsStart", "70000");
    setConfig("popUpAdsSceneTransitionsInterval", "-70000");
    EXPECT_EQ(mgr().getSceneTransitionsRemaining(), 32767);
    mgr().resetSession();
    EXPECT_EQ(mgr().getSceneTransitionsRemaining(), 0); // a negative interval leaves nothing to wait for
}

// ---- Gating ----

TEST_F(PopupsMgrTest, RequestsWaitForTheSplashAndTheRemoteConfiguration) {
    mgr().showPopup(1, 0);
    EXPECT_TRUE(logged("PopupsMgr::showPopup splash still displayed"));
    mgr().setSplashIsDone();
    frame(0.01f);
    // The same request gets one step further than before: the splash no longer blocks it, but the
    // missing remote configuration does. It is remembered as a pending session start, so no
    // further showPopup() call is needed once the configuration is in.
    mgr().showPopup(1, 0);
    EXPECT_TRUE(logged("PopupsMgr::showPopup remote config wasn't loaded yet"));
    EXPECT_TRUE(mgr().isSessionStartPending());
    // The first configuration update runs the session start for the scene already recorded.
    mgr().configurationUpdateDone();
    frame(0.01f);
    EXPECT_TRUE(logged("PopupsMgr::showPopup place: sessionStart, sceneIndex: 0"));
    EXPECT_FALSE(mgr().isSessionStartPending());
}

// With a start of 3 and an interval of 2, transitions one and two are refused and the third shows.
// The counter then restarts at 2, so the fourth is refused and the fifth shows.
TEST_F(PopupsMgrTest, SceneTransitionsWaitForTheStartThenForTheInterval) {
    interstitialsAt("sceneTransitions");
    setConfig("popUpAdsSceneTransitionsStart", "3");
    setConfig("popUpAdsSceneTransitionsInterval", "2");
    makeReady();
    mgr().showPopup(1, 0); // the session start
    interstitialArrives();
    std::vector<bool> shown;
    auto transition = [&] {
        const int before = interstitialsShown();
        mgr().showPopup(2, 0);
        shown.push_back(interstitialsShown() > before);
        // A shown ad holds its request until it closes, so without this the next transition would
        // be refused for that reason and not for the counter.
        if (shown.back()) closeInterstitial();
    };
    for (int i = 0; i < 3; ++i) transition();
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(logged(
        "PopupsMgr::showPopup 1 scene transitions were done since last popup was shown, the minimum is 2 scenes."));
    // A shown ad is used up, so a new one has to arrive; otherwise the fifth transition would have
    // nothing to show.
    interstitialArrives();
    transition();
    transition();
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, true}));
    // The showing has put the counter back to the full interval.
    EXPECT_EQ(mgr().getSceneTransitionsRemaining(), 2);
}

TEST_F(PopupsMgrTest, TheIntervalSequenceSpacesThePopupsOfASession) {
    interstitialsAt("sceneTransitions");
    setConfig("popUpAdsTimeIntervalSequence", "30,90");
    makeReady();
    mgr().showPopup(1, 0);
    interstitialArrives();
    // Moves the clock on, asks once and reports whether an ad appeared. After a showing it closes
    // the ad and delivers a new one, so that the next call is decided by the time alone.
    auto tryAfter = [&](double seconds) {
        advanceClock(seconds);
        const int before = interstitialsShown();
        mgr().showPopup(2, 0);
        const bool shown = interstitialsShown() > before;
        if (shown) {
            closeInterstitial();
            interstitialArrives();
        }
        return shown;
    };
    // A refused attempt does not restart the interval: 29 seconds fail, and 1 more makes the 30
    // that are needed. The showing moves the sequence to its second value, so 89 seconds then fail
    // and 90 succeed.
    EXPECT_FALSE(tryAfter(29));
    EXPECT_TRUE(logged("PopupsMgr::showPopup 29 seconds pass since popup was last shown, the minimum is 30 seconds "
                       "(interval sequence index: 0)."));
    EXPECT_TRUE(tryAfter(1));
    EXPECT_FALSE(tryAfter(89));
    EXPECT_TRUE(tryAfter(1));
    EXPECT_TRUE(tryAfter(90)); // the last value holds for the rest of the session
    // The sequence "30,90" has two values, so the index stops at 1 and does not run past the end;
    // a new session returns it to 0.
    EXPECT_EQ(mgr().getIntervalSequenceIndex(), 1);
    mgr().resetSession();
    EXPECT_EQ(mgr().getIntervalSequenceIndex(), 0);
}

// The clock is never advanced here, yet the ad shows: the session start does not wait for the 30
// seconds, nor does it use up a step of the sequence.
TEST_F(PopupsMgrTest, ASessionStartPopupKeepsTheIntervalIndexAndAsksForThePopupCloseOne) {
    interstitialsAt("sessionStart,sceneTransitions");
    setConfig("popUpAdsTimeIntervalSequence", "30,90");
    makeReady();
    interstitialArrives();
    mgr().showPopup(1, 0);
    ASSERT_EQ(interstitialsShown(), 1);
    EXPECT_TRUE(mgr().isRequestInProcess()); // a shown interstitial holds its request
    closeInterstitial();
    EXPECT_EQ(mgr().getIntervalSequenceIndex(), 0);
    // Closing an ad raises a request of its own for the popupClose placement. The configured list
    // does not name that placement, so the walk finds nothing and the request ends.
    EXPECT_TRUE(logged("PopupsMgr::showPopup place: popupClose, sceneIndex: -2"));
    EXPECT_FALSE(mgr().isRequestInProcess());
}

TEST_F(PopupsMgrTest, AWaitIsContinuedByTheCurrentSceneWhileOtherRequestsAreRefused) {
    // The order matters: the interstitial at position 0 is accepted but has not arrived, so the
    // session-start request stops there and waits, with the campaign next in line.
    setConfig("popUpAdsPriorities", "interstitial,campaign");
    setConfig("interstitialPopUpAdsPlacementsList", "sessionStart");
    setConfig("interstitialAdKey", "key");
    setConfig("interstitialAppearancesInSession", "1");
    javatest::setState("InterstitialAdGeneratorService.requestAnswer", "true");
    makeReady(); // asks for an interstitial
    mgr().showPopup(1, 0);
    EXPECT_TRUE(logged("PopupsMgr::showPopup wait for interstitial ad (on sessionStart only)"));
    EXPECT_TRUE(mgr().isWaitingForSessionStartInterstitial());
    EXPECT_EQ(mgr().getPosition(), 0u);
    // Neither a scene change nor a return from the background may take over the request that is
    // waiting; the check on its placement shows that it is left as it was.
    mgr().showPopup(2, 0);
    mgr().showPopup(PopupsMgr::BG_SCENE, 0);
    EXPECT_TRUE(logged("PopupsMgr::showPopup previous request for popup is still in process."));
    EXPECT_EQ(mgr().getCurrentRequest().placement, ePlacementSessionStart);

    // The first pass already logged its check of the interstitial. Clearing the log makes the last
    // check prove that the continued walk does not begin again at position 0.
    androidlog::clear();
    // The negative answer moves the position at once, but the walk itself resumes with the next
    // frame.
    mgr().onInterstitialAdReceived(false);
    EXPECT_EQ(mgr().getPosition(), 1u);
    frame(0.01f); // the walk goes on with the campaign, for the same placement
    EXPECT_TRUE(logged("PopupsMgr::showPopup place: sessionStart, sceneIndex: -4"));
    EXPECT_TRUE(logged("PopupsMgr::showPopup check if 'campaign' should be display at place: sessionStart"));
    EXPECT_FALSE(logged("check if 'interstitial'"));
}

// Placements, session count and interval would all allow the shelf, so its absence comes from the
// scheduler itself. The request passes over it and ends instead of staying in process.
TEST_F(PopupsMgrTest, TheAppShelfIsNeverShownFromHere) {
    setConfig("popUpAdsPriorities", "appshelf");
    setConfig("appshelfPopUpAdsPlacementsList", "sessionStart,sceneTransitions");
    setConfig("appShelfAppearancesInSession", "5");
    setConfig("popUpAdsTimeIntervalSequence", "0");
    makeReady();
    mgr().showPopup(1, 0);
    mgr().showPopup(2, 0);
    EXPECT_TRUE(logged("PopupsMgr::showPopup do NOT show appShelf"));
    EXPECT_FALSE(mgr().isRequestInProcess());
    EXPECT_TRUE(javatest::callsTo("AppshelfServiceBridge", "showAppshelf").empty());
}

// ---- Interstitials ----

TEST_F(PopupsMgrTest, AnInterstitialShownPausesTheGameAndItsCloseBringsEverythingBack) {
    interstitialsAt("sessionStart");
    makeReady();
    interstitialArrives();
    mgr().showPopup(1, 0);
    ASSERT_EQ(interstitialsShown(), 1);
    engine::Director& director = engine::Director::instance();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());

    // Read after the ad was shown, so the later comparison covers the close alone. The banner
    // returns after a short delay, which takes one frame more than the one in closeInterstitial().
    const int bannersBefore = bannerBack();
    closeInterstitial();
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(count("AnalyticsService", "logEvent", "Interstitial Views"), 1);
    EXPECT_EQ(count("AnalyticsService", "endTimedEvent", "Ad Interstitial View Time In Session"), 1);
    frame(0.01f); // the banner 0.001 s later
    EXPECT_EQ(bannerBack(), bannersBefore + 1);
    EXPECT_FALSE(mgr().isInterstitialReady());

    // A close nobody showed changes nothing.
    javatest::clearCalls();
    // Pauses the engine by hand, so that a close without a shown ad can be seen to leave it
    // paused. Someone else may have asked for that pause, and a stray callback must not lift it.
    director.pause();
    mgr().onInterstitialAdClose();
    frames(3);
    EXPECT_TRUE(director.isPaused());
    EXPECT_TRUE(javatest::callsTo("AnalyticsService", "logEvent").empty());
    director.resume();
}

// Two parties want the engine paused here: the shown ad and the background. The close ends just
// the first reason, so resuming is left to the foreground step.
TEST_F(PopupsMgrTest, AnInterstitialClosedWhileTheAppIsInTheBackgroundLeavesTheEngineToTheForeground) {
    new GameApplication(); // the real delegate's background and foreground steps; the fixture's reset deletes it
    interstitialsAt("sessionStart");
    makeReady();
    interstitialArrives();
    mgr().showPopup(1, 0);
    ASSERT_EQ(interstitialsShown(), 1);
    engine::Director& director = engine::Director::instance();
    ASSERT_TRUE(director.isPaused());

    GameApplication::sharedApplication()->applicationDidEnterBackground();
    // The baseline is read after the switch to the background, so the one extra call expected at
    // the end belongs to the close. Its delay runs out only once the engine is animating again,
    // hence the frame after the return to the foreground.
    const int bannersBefore = bannerBack();
    closeInterstitial();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());
    // The close is still counted and the chain goes on as usual.
    EXPECT_EQ(count("AnalyticsService", "logEvent", "Interstitial Views"), 1);
    EXPECT_EQ(count("AnalyticsService", "endTimedEvent", "Ad Interstitial View Time In Session"), 1);

    GameApplication::sharedApplication()->applicationWillEnterForeground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    frame(0.01f);
    EXPECT_EQ(bannerBack(), bannersBefore + 1);
}

TEST_F(PopupsMgrTest, AnInterstitialNotReceivedPassesToTheNextEntry) {
    setConfig("popUpAdsPriorities", "interstitial,campaign");
    interstitialsAt("sessionStart");
    // interstitialsAt() has just reduced the priorities to the interstitial, so the campaign has
    // to be added after that call; without it the second half would have no next entry to reach.
    setConfig("popUpAdsPriorities", "interstitial,campaign");
    makeReady();
    mgr().showPopup(1, 0);
    ASSERT_TRUE(mgr().isWaitingForSessionStartInterstitial());
    // The request is already waiting, so the arriving ad ends the wait and is shown with the next
    // frame, not inside this call.
    mgr().onInterstitialAdReceived(true);
    frame(0.01f); // shown 0.001 s later
    EXPECT_EQ(interstitialsShown(), 1);
    closeInterstitial();

    // Without an answer at the next session start, the walk moves on to the campaign.
    mgr().resetSession();
    mgr().configurationUpdateDone();
    frame(0.01f);
    mgr().showPopup(1, 0);
    mgr().onInterstitialAdReceived(false);
    frame(0.01f);
    EXPECT_TRUE(logged("check if 'campaign' should be display at place: sessionStart"));
    // Still the one from the first session: the negative answer must not show an ad.
    EXPECT_EQ(interstitialsShown(), 1);
}

// ---- The second network ----

class ChartboostTest : public PopupsMgrTest {
protected:
    // The settings have to be complete before makeReady(), because that step builds the scheduler
    // and asks the network to cache the listed locations. The interval of 0 and the five showings
    // keep time and count from deciding.
    void SetUp() override {
        PopupsMgrTest::SetUp();
        setConfig("popUpAdsPriorities", "chartboost");
        setConfig("chartboostPopUpAdsPlacementsList", "sessionStart,sceneTransitions");
        setConfig("chartboostId", "id");
        setConfig("chartboostSignature", "signature");
        setConfig("chartboostAppearancesInSession", "5");
        setConfig("popUpAdsTimeIntervalSequence", "0");
        makeReady(); // caches both locations
    }
    int shows() { return count("ChartboostServiceImpl", "showInterstitial"); }
};

TEST_F(ChartboostTest, TheSessionStartWaitEndsWhenTheAdIsCachedOrLoaded) {
    EXPECT_EQ(count("ChartboostServiceImpl", "cacheInterstitial", "sessionStart"), 1);
    // The location has been asked for but not answered, so the session start waits for it.
    mgr().showPopup(1, 0);
    ASSERT_TRUE(mgr().isWaitingForSessionStartChartboost());
    mgr().onChartboostCached("sessionStart");
    EXPECT_FALSE(mgr().isWaitingForSessionStartChartboost());
    // The show follows some frames after the wait has ended; checking right after the callback
    // would find nothing shown yet.
    frames(3, 0.01f);
    EXPECT_EQ(count("ChartboostServiceImpl", "showInterstitial", "sessionStart"), 1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    mgr().onChartboostClose("sessionStart");
    EXPECT_FALSE(engine::Director::instance().isPaused());
    frame(0.01f);
    EXPECT_FALSE(mgr().isRequestInProcess());
    EXPECT_EQ(count("ChartboostServiceImpl", "cacheInterstitial", "sessionStart"), 2); // cached again

    // Next session: the answer of the load callback ends the wait.
    mgr().resetSession();
    mgr().showPopup(1, 0);
    ASSERT_TRUE(mgr().isWaitingForSessionStartChartboost());
    // Loading goes through another callback than caching, and its result tells the caller whether
    // the ad may be shown. While the session start waits for this location, the answer is yes.
    EXPECT_TRUE(mgr().onChartboostLoad("sessionStart", true));
    frames(3, 0.01f);
    EXPECT_EQ(count("ChartboostServiceImpl", "showInterstitial", "sessionStart"), 2);
    mgr().onChartboostClose("sessionStart");
    frame(0.01f);

    // A load that failed moves the walk on; the location is cached again 60 s later.
    mgr().resetSession();
    mgr().showPopup(1, 0);
    ASSERT_TRUE(mgr().isWaitingForSessionStartChartboost());
    EXPECT_FALSE(mgr().onChartboostLoad("sessionStart", false));
    frames(3, 0.01f);
    // The failed load lets the request run to its end, and the location is noted in the set to be
    // cached again later.
    EXPECT_FALSE(mgr().isRequestInProcess());
    EXPECT_EQ(mgr().getRecacheLocations(), std::set<std::string>{"sessionStart"});
}

TEST_F(ChartboostTest, ASceneReplacedDuringTheBannerDelayLeavesNoRequestBehind) {
    // This location is ready beforehand, so the transition below shows it without a wait. The
    // session start must first be got out of the way, which the failed load does.
    mgr().onChartboostCached("sceneTransitions");
    mgr().showPopup(1, 0);
    ASSERT_TRUE(mgr().isWaitingForSessionStartChartboost());
    mgr().onChartboostLoad("sessionStart", false);
    frames(2, 0.01f);
    mgr().showPopup(2, 0);
    ASSERT_TRUE(mgr().isRequestInProcess());
    // Swaps the scene between the accepted request and the delayed show. The show still takes
    // place, so the delay cannot hang on the old scene; were it lost, the request would stay in
    // process and block later ones.
    engine::Director::instance().replaceScene(engine::Scene::create());
    frames(3, 0.01f);
    EXPECT_EQ(count("ChartboostServiceImpl", "showInterstitial", "sceneTransitions"), 1);
    mgr().onChartboostClose("sceneTransitions");
    EXPECT_FALSE(mgr().isRequestInProcess());
    EXPECT_FALSE(engine::Director::instance().isPaused());

    // Without a running scene the kind passes and sets nothing.
    mgr().onChartboostCached("sceneTransitions");
    // Takes the running scene away altogether. The kind then has to be skipped before anything is
    // paused or marked, because no close would follow to undo it.
    engine::Director::instance().resetForTests();
    mgr().showPopup(3, 0);
    EXPECT_FALSE(mgr().isRequestInProcess());
    EXPECT_TRUE(logged("no running scene, chartboost not shown"));
}

TEST_F(ChartboostTest, LoadAnswersAfterANewConfigurationOrDuringATransitionAreNo) {
    mgr().showPopup(1, 0);
    // A successful load is still answered with no while the content is changing. The answer
    // nevertheless ends the session-start wait, so the request moves on instead of hanging.
    CQVActionsInterfaces::ms_pContentController->setInTransition(true);
    EXPECT_FALSE(mgr().onChartboostLoad("sessionStart", true));
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
    frames(2, 0.01f);
    EXPECT_FALSE(mgr().isRequestInProcess()); // the wait it ended moved on
    // A changed priorities text marks the configuration as new, and from then on a load that was
    // requested under the old one is turned down.
    setConfig("popUpAdsPriorities", "chartboost,interstitial");
    mgr().configurationUpdateDone();
    frame(0.01f);
    EXPECT_FALSE(mgr().onChartboostLoad("sceneTransitions", true));
    EXPECT_TRUE(logged("PopupsMgr::onChartboostLoad new configuration was loaded, do not show chartboost."));
}

// ---- Reload ----

TEST_F(PopupsMgrTest, AChangedConfigurationResetsTheRequestAndBothWaits) {
    interstitialsAt("sessionStart");
    makeReady();
    // Kept for comparison only: the same address after an update with unchanged texts shows that
    // the list was not rebuilt. Don't read through it after a real change, which may replace the
    // object.
    const auto* placements = mgr().getPriorities()[0].placements.get();
    mgr().configurationUpdateDone(); // unchanged texts rebuild nothing
    frame(0.01f);
    EXPECT_EQ(mgr().getPriorities()[0].placements.get(), placements);
    EXPECT_FALSE(mgr().isNewConfigurationLoaded());

    mgr().showPopup(1, 0);
    // Makes sure a wait is really open before the configuration changes; without it the checks
    // that both waits are gone would prove nothing.
    ASSERT_TRUE(mgr().isWaitingForSessionStartInterstitial());
    setConfig("popUpAdsPriorities", "interstitial,campaign");
    mgr().configurationUpdateDone();
    frame(0.01f);
    EXPECT_FALSE(mgr().isRequestInProcess());
    EXPECT_FALSE(mgr().isWaitingForSessionStartInterstitial());
    EXPECT_FALSE(mgr().isWaitingForSessionStartChartboost());
    EXPECT_TRUE(mgr().isNewConfigurationLoaded());
    EXPECT_EQ(kinds(mgr()), (std::vector<std::string>{"interstitial", "campaign", "appRater"}));
    // A changed placement list alone counts as a change too.
    setConfig("interstitialPopUpAdsPlacementsList", "sceneTransitions");
    // Needed because the flag is still set from the change above; without this request the last
    // check on it would pass whether or not the placement list was noticed.
    mgr().showPopup(PopupsMgr::ACTION_SCENE, 1); // clears the flag
    mgr().configurationUpdateDone();
    frame(0.01f);
    EXPECT_TRUE(mgr().isNewConfigurationLoaded());
    EXPECT_EQ(*mgr().getPriorities()[0].placements,
              (std::vector<TPopupPlacementsData>{{ePlacementSceneTransitions, 0}}));
}

// The priorities text does not name the app rater; it runs because it is appended to every list.
// The interstitial ahead of it has no key and no placement configured, so the walk gets past it.
TEST_F(PopupsMgrTest, TheAppRaterRunsAtSessionStartWhenItsConditionsAreMet) {
    setConfig("popUpAdsPriorities", "interstitial");
    javatest::setState("AppRaterService.ratingConditionsHaveBeenMet", "true");
    mgr().init();
    makeReady();
    mgr().showPopup(1, 0);
    EXPECT_TRUE(logged("PopupsMgr::showPopup appRater run"));
    EXPECT_EQ(count("AppRaterService", "start"), 1);
    // Starting the rater ends the request at once, unlike an ad, which holds it until its close.
    EXPECT_FALSE(mgr().isRequestInProcess());
}

} // namespace
