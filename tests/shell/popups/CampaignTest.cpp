/*
 * Checks the campaign pop-up from its configuration to its dismissal: file names, fetches, show
 * limits, layout, touches, masking and clean-up. A test first writes string settings to the Java
 * side, since the scheduler is built on first use, and then lets the promotion file arrive, which
 * makes the campaign read its settings and look for its pictures. A showing needs the container
 * layer, the finished splash, the configuration and the promotion before the session-start
 * request, and the resulting layer is found by its tag in the container. Outcomes are read from
 * recorded Java calls, log lines, user data and the back-key record. These records pile up during
 * a test, so checks compare counts before and after a step or clear them in between.
 */
#include "PopupsFixture.h"

#include "core/log/CVarsContainer.h"
#include "shell/popups/CampaignLayer.h"

#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <fstream>
#include <functional>

namespace {

using qvServices::CampaignLayer;
using qvServices::CampaignManagerService;

// Supplies a complete campaign as the starting point, so that a test has to change just the keys
// it is about. SetUp() writes settings without touching mgr(), which leaves a test free to
// override them before the scheduler is built.
class Campaign : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        setConfig("popUpAdsPriorities", "campaign");
        setConfig("campaignImage", "promo/campaign.png");
        setConfig("campaignLink", "https://store.example/app");
        setConfig("campaignAppID", "app7");
        setConfig("campaignOpenUrl", "promoted://");
        setConfig("id", "c1");
    }
    // The first call also builds the scheduler through mgr(). After PopupsMgr::resetForTests() it
    // has to be called again, so don't keep the returned reference across a reset.
    CampaignManagerService& campaign() { return *mgr().getCampaign(); }
    // The remote configuration delivers the promotion file.
    void promotionArrives() { mgr().fileLoaded((cache() / "promotion.json").c_str()); }
    // The default name is the base name of the configured "promo/campaign.png", the name under
    // which the campaign looks in the cache. With the file there, no fetch is needed and the
    // picture is ready as soon as the promotion arrives.
    void pictureInCache(const std::string& name = "campaign.png") {
        writeImage(cache() / name, 8, 8, {200, 10, 10, 255});
    }
    // Splash done, configuration in, promotion in: the session start shows it.
    CampaignLayer* showAtSessionStart() {
        // The container comes first because the campaign refuses to open without a layer of the
        // running scene. The request comes last because it would be turned away while the splash
        // or the configuration is outstanding. The closing frame lets work queued by the request
        // run before the layer is looked up.
        mgr().getCampaign()->setContainingLayer(m_container);
        makeReady();
        promotionArrives();
        mgr().showPopup(1, 0);
        frame(0.01f);
        return layer();
    }
    // Gives null both when no child carries the tag and when the child is of another type, so a
    // null result serves the tests as proof that the campaign has closed.
    CampaignLayer* layer() const {
        return dynamic_cast<CampaignLayer*>(m_container->getChildByTag(CampaignManagerService::kCampaignLayerTag));
    }
    // Takes percentages of the window, so (20, 10) is a point at 20 % of the width and 10 % of the
    // height, whatever the window's size. The touch lives on the stack, which is why both phases
    // are dispatched before the function returns.
    static void touchAt(float xPercent, float yPercent) {
        const engine::Size window = engine::Director::instance().getWinSize();
        engine::Touch touch(1);
        const engine::Point at(xPercent * window.width / 100, yPercent * window.height / 100);
        touch.setLocations(at, at);
        engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Began, {&touch});
        engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Ended, {&touch});
    }
};

// The suffix goes before the last dot, provided that dot follows the last slash: "folder.v2/pic"
// has its dot in the folder part and stays as it is. The base name is what follows the last slash,
// and it turns empty for "..", a backslash or a trailing slash, which callers treat as a refusal.
TEST_F(Campaign, NamesForTheRemoteServiceAndTheCacheFolder) {
    struct Case {
        const char* name;
        const char* portrait;
        const char* base;
    };
    for (const Case& c :
         {Case{"pic.png", "pic_portrait.png", "pic.png"}, Case{"promo/pic.jpeg", "promo/pic_portrait.jpeg", "pic.jpeg"},
          Case{"folder.v2/pic", "folder.v2/pic", "pic"}, Case{"pic", "pic", "pic"},
          Case{"promo/..", "promo/._portrait.", ""}, Case{"a\\b.png", "a\\b_portrait.png", ""},
          Case{"promo/", "promo/", ""}, Case{"", "", ""}}) {
        EXPECT_EQ(CampaignManagerService::portraitName(c.name), c.portrait) << c.name;
        EXPECT_EQ(CampaignManagerService::checkedBaseName(c.name), c.base) << c.name;
    }
    // The explicit length of 7 keeps the zero byte inside the string; built from the plain
    // literal, it would end after "a" and the check would see a harmless name.
    EXPECT_EQ(CampaignManagerService::checkedBaseName(std::string("a\0b.png", 7)), "");
}

TEST_F(Campaign, APortraitPictureIsFetchedByItsPortraitNameAndStoredUnderThePlainOne) {
    // Remote bytes exist for the portrait picture but not for the mask. The mask's fetch therefore
    // ends without a file, which makes it settled but not ready, and the configuration as a whole
    // still counts as settled.
    javatest::setState("S3Service.remote.promo/campaign_portrait.png", "picture bytes");
    setConfig("campaignMaskImage", "mask.png");
    promotionArrives();
    const std::string stored = (cache() / "campaign.png").string();
    const auto fetches = javatest::callsTo("S3Service", "loadRemoteResource");
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[0].args, (std::vector<std::string>{"mask_portrait.png", (cache() / "mask.png").string()}));
    EXPECT_EQ(fetches[1].args, (std::vector<std::string>{"promo/campaign_portrait.png", stored}));
    // Both fetches have been requested, but their outcomes are delivered with the next frame, so
    // nothing is settled yet.
    EXPECT_FALSE(campaign().isImageSettled());
    frame(0.01f); // the outcomes, by the local path
    EXPECT_TRUE(campaign().isImageReady());
    EXPECT_TRUE(campaign().isMaskSettled());
    EXPECT_FALSE(campaign().isMaskReady());
    EXPECT_EQ(campaign().getImagePath(), stored);
    EXPECT_TRUE(campaign().isConfigurationSettled());

    // Landscape asks for the name as configured; a picture already cached is not fetched again.
    PopupsMgr::resetForTests();
    // Drops the two portrait fetches from the record; otherwise the check for no fetches at all
    // would fail on them.
    javatest::clearCalls();
    setConfig("orientation", "landscape");
    setConfig("campaignImage", "other.png");
    setConfig("campaignMaskImage", "");
    pictureInCache("other.png");
    promotionArrives();
    EXPECT_EQ(campaign().getRemoteImageName(), "other.png");
    EXPECT_TRUE(javatest::callsTo("S3Service", "loadRemoteResource").empty());
    EXPECT_TRUE(campaign().isImageReady());
}

// Each round breaks a single key and expects the whole campaign to be switched off with a log line
// naming the reason. "promo/.." stands for a value that is present but yields an empty base name.
TEST_F(Campaign, MissingOrUnsafeValuesDisableIt) {
    struct Case {
        const char* key;
        const char* value;
        const char* line;
    };
    for (const Case& c : {Case{"campaignImage", "", "missing campiagn image - disabling campaign"},
                          Case{"campaignImage", "promo/..", "is not a file name - disabling campaign"},
                          Case{"campaignLink", "", "missing campiagn Link - disabling campaign"},
                          Case{"id", "", "Missing id for Campaign. Disabling feature"}}) {
        PopupsMgr::resetForTests();
        // The good value is put back at the end of the round, so the next case fails for its own
        // key and not for the one before.
        const std::string kept = javatest::state("ConfigurationService." + std::string(c.key)).value_or("");
        setConfig(c.key, c.value);
        promotionArrives();
        EXPECT_FALSE(campaign().isActive()) << c.key;
        EXPECT_TRUE(logged(c.line)) << c.line;
        EXPECT_EQ(campaign().getPromotionState(), CampaignManagerService::kPromotionNotNeeded);
        setConfig(c.key, kept);
    }
}

TEST_F(Campaign, ANewIdResetsTheCountsAndTheDefaultsLimitTheShows) {
    pictureInCache();
    // The stored id differs from the configured "c1", so the arriving promotion is taken as a new
    // campaign: the id is replaced and the old total of 2 goes back to 0. Had the total been kept,
    // the default limit of 2 would have blocked every showing below.
    setUserData("campaignId", "old");
    setUserData("campaignAppearanceAllSessions", "2");
    promotionArrives();
    EXPECT_EQ(userData("campaignId"), "c1");
    EXPECT_EQ(userData("campaignAppearanceAllSessions"), "0");
    EXPECT_EQ(userData("featuredBookShowCount"), "0");
    EXPECT_EQ(userData("campaignWasMasked"), "0");
    // No limits or size were configured, so these are the defaults the loop below runs into.
    EXPECT_EQ(campaign().getMaxPerSession(), 1);
    EXPECT_EQ(campaign().getMaxAllSessions(), 2);
    EXPECT_FLOAT_EQ(campaign().getSize(), 90.0f);

    std::vector<bool> may;
    for (int session = 0; session < 3; ++session) {
        for (int ask = 0; ask < 2; ++ask) {
            // With limits of 1 per session and 2 overall, session 0 allows the first ask and
            // refuses the second, session 1 does the same, and session 2 refuses both because the
            // stored total has reached 2. Asking alone uses nothing up; the count moves when the
            // campaign is marked as shown.
            may.push_back(campaign().needToShowCampaign());
            if (may.back()) campaign().markCampaignAsShown();
        }
        // Starts the next session's count from zero while the total in the user data carries on.
        campaign().reload();
    }
    EXPECT_EQ(may, (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(userData("campaignAppearanceAllSessions"), "2");
}

TEST_F(Campaign, TheSessionStartShowsItInTheContainingLayerAndItsCloseEndsEverything) {
    pictureInCache();
    CampaignLayer* shown = showAtSessionStart();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(campaign().isShowing());
    EXPECT_EQ(seamCount("backButton.popUpOn"), 1);
    EXPECT_EQ(seamCount("backButton.popUpOff"), 0);
    EXPECT_EQ(count("AnalyticsService", "logEventWithParam", "Ad Pop Up View In Session"), 1);
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParam")[0].args[1], "1");
    ASSERT_NE(shown->getPicture(), nullptr);
    // One short frame after opening, the layer is still more than half a window height below its
    // place.
    EXPECT_LT(shown->getPosition().y, -0.5f * engine::Director::instance().getWinSize().height); // from below
    run(1.6f);
    EXPECT_NEAR(shown->getPosition().y, 0.0f, 0.01f); // slid up

    // Size 90: the get-it area spans 5 % to 50 % of the width and 5 % to 29.75 % of the height.
    const engine::Size window = engine::Director::instance().getWinSize();
    // A size of 90 leaves a margin of (100 - 90) / 2 = 5 % on each side. The get-it area starts at
    // that margin, is half of 90 wide (45 %) and 24.75 % high, so it ends at 5 + 24.75 = 29.75 %,
    // where the touch area begins.
    const engine::Rect getIt = shown->getGetItRect();
    EXPECT_FLOAT_EQ(getIt.origin.x, 0.05f * window.width);
    EXPECT_FLOAT_EQ(getIt.origin.y, 0.05f * window.height);
    EXPECT_FLOAT_EQ(getIt.size.width, 0.45f * window.width);
    EXPECT_NEAR(getIt.size.height, 0.2475f * window.height, 0.01f);
    // The close area covers the corner from 77 % to 100 % on both axes, so the later touch at (90,
    // 90) falls into it.
    EXPECT_NEAR(shown->getCloseRect().origin.x, 0.77f * window.width, 0.01f);
    EXPECT_NEAR(shown->getCloseRect().origin.y, 0.77f * window.height, 0.01f);
    EXPECT_NEAR(shown->getCloseRect().size.width, 0.23f * window.width, 0.01f);
    EXPECT_FLOAT_EQ(shown->getSkipRect().origin.x, 0.5f * window.width);
    EXPECT_NEAR(shown->getTouchAreaRect().origin.y, 0.2975f * window.height, 0.01f);

    // Another request waits while it shows.
    mgr().showPopup(PopupsMgr::ACTION_SCENE, 2);
    EXPECT_TRUE(logged("PopupsMgr::showPopup previous request for popup is still in process."));

    // Taken as a baseline because earlier steps may already have brought the banner back; the
    // check after the close asks for an increase, not for a fixed number.
    const int bannersBefore = bannerBack();
    touchAt(50, 60); // the picture, outside every area: nothing
    EXPECT_FALSE(shown->isTouched());
    touchAt(90, 90); // close: slides out, then closes
    touchAt(20, 10); // a second touch during the slide-out does nothing
    // The touch at (20, 10) lies in the get-it area, so without the guard during the slide-out it
    // could be reported as well. A single event, with "Close" as its last argument, shows that the
    // first touch alone counted.
    EXPECT_EQ(count("AnalyticsService", "logEventWithParam", "Full Page Campaign"), 1);
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParam").back().args[2], "Close");
    // Long enough for the slide-out to end, which is when the layer is removed, the back key is
    // handed back and the follow-up request for the popupClose placement runs.
    run(1.3f);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(campaign().isShowing());
    EXPECT_GT(bannerBack(), bannersBefore);
    EXPECT_EQ(seamCount("backButton.popUpOn"), 1);
    EXPECT_EQ(seamCount("backButton.popUpOff"), 1);
    const auto located = javatest::callsTo("AnalyticsService", "logEventWithParam");
    const bool viewsLogged = std::any_of(located.begin(), located.end(), [](const javatest::JavaCall& call) {
        return call.args[0] == "Campaign Location Session Start" && call.args[1] == "Type" && call.args[2] == "Views";
    });
    EXPECT_TRUE(viewsLogged);
    EXPECT_TRUE(logged("PopupsMgr::showPopup place: popupClose, sceneIndex: -2"));
    EXPECT_FALSE(mgr().isRequestInProcess());
}

// Runs the same showing three times with a different way to close it. Each way has to remove the
// layer at once, without the slide-out that a touch on the close area starts.
TEST_F(Campaign, EitherApplicationNotificationOrAnUnloadClosesIt) {
    const std::function<void(CampaignLayer*)> closers[] = {
        [](CampaignLayer*) { NQS::NotificationCenter::m_sharedInstance.postNotification("applicationEnterForground"); },
        [](CampaignLayer*) {
            NQS::NotificationCenter::m_sharedInstance.postNotification("applicationEnterBackground");
        },
        [](CampaignLayer* shown) { shown->unloadLayer(nullptr); },
    };
    pictureInCache();
    // Three showings would exceed the default total of 2, so both limits are raised before the
    // scheduler is built.
    setConfig("campaignAppearancesInSession", "5");
    setConfig("campaignAppearances", "5");
    int closed = 0;
    for (const auto& close : closers) {
        SCOPED_TRACE(closed);
        // Both calls are needed to make the next round look like a new session, in which the
        // session start may show the campaign again.
        mgr().resetSession();
        mgr().reload();
        CampaignLayer* shown = showAtSessionStart();
        ASSERT_NE(shown, nullptr);
        close(shown);
        ++closed;
        EXPECT_EQ(layer(), nullptr);
        EXPECT_FALSE(campaign().isShowing());
        // The record runs on over the rounds, so the expected number grows with each closer: 1, 2,
        // 3. A closer that released the back key twice would be noticed here.
        EXPECT_EQ(seamCount("backButton.popUpOff"), closed);
        frame(0.01f);
    }
}

TEST_F(Campaign, GetItOpensTheExternalLinkWithAppIdZeroAndCountsAsAClick) {
    setConfig("campaignExternalLink", "market://details?id=other");
    pictureInCache();
    CampaignLayer* shown = showAtSessionStart();
    ASSERT_NE(shown, nullptr);
    // A configured external link takes the place of "campaignLink", and the layer then carries "0"
    // where the configured "app7" would otherwise be expected.
    EXPECT_EQ(shown->getAppId(), "0");
    // No run() comes before this touch, so the get-it area already answers while the layer is
    // still sliding in.
    touchAt(20, 10);
    frame(0.01f);
    EXPECT_EQ(NQS::CVarsContainer::instance()->getFloatVar("FlurryGetItCampaign"), 1.0f);
    // The app launcher gets an empty app id and the link; the campaign's app id is not passed on.
    const auto opened = javatest::callsTo("AppLauncherService", "OpenApp");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (std::vector<std::string>{"", "market://details?id=other"}));
    EXPECT_EQ(layer(), nullptr); // closed at once
    const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
    const bool clicks = std::any_of(events.begin(), events.end(), [](const javatest::JavaCall& call) {
        return call.args[0] == "Campaign Location Session Start" && call.args[2] == "Clicks";
    });
    EXPECT_TRUE(clicks);
}

// Calls getIt() directly on layers that were never added to a scene. The last link has an accepted
// scheme but nothing behind it, which shows that the scheme alone is not enough.
TEST_F(Campaign, OnlyWebAndStoreLinksOpen) {
    for (const char* link : {"javascript:alert(1)", "file:///data/x", "intent://x", "https:"}) {
        CampaignLayer* layer = CampaignLayer::create();
        layer->updateCampaignResources(nullptr, "", "", link, "7", 90);
        layer->getIt();
        EXPECT_TRUE(logged(std::string("CampaignLayer::getIt link '") + link + "' is not a web or store link"));
    }
    EXPECT_TRUE(javatest::callsTo("AppLauncherService", "OpenApp").empty());
}

// Gives picture and mask the same 4 x 2 size, so each mask pixel decides over exactly one picture
// pixel and the result can be read back pixel by pixel.
TEST_F(Campaign, TheMaskKeepsThePictureWhereItIsOpaque) {
    setConfig("campaignMaskImage", "mask.png");
    writeImage(cache() / "campaign.png", 4, 2, {10, 200, 30, 255});
    // Mask: top row opaque, bottom row transparent.
    std::vector<unsigned char> mask;
    for (int i = 0; i < 4; ++i) mask.insert(mask.end(), {255, 255, 255, 255});
    for (int i = 0; i < 4; ++i) mask.insert(mask.end(), {255, 255, 255, 0});
    engine::Image* image = engine::Image::createWithRawData(mask.data(), 4, 2);
    ASSERT_TRUE(image && image->saveToFile((cache() / "mask.png").string()));

    CampaignLayer* shown = showAtSessionStart();
    ASSERT_NE(shown, nullptr);
    engine::Sprite* picture = shown->getPicture();
    ASSERT_NE(picture, nullptr);
    // The masked picture is drawn into a target whose rows run bottom-up, so the sprite has to be
    // flipped to appear upright.
    EXPECT_TRUE(picture->isFlipY());
    engine::Texture* texture = picture->getTexture();
    ASSERT_EQ(texture->getPixelsWide(), 4);
    ASSERT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getFilter(), engine::TextureFilter::Smooth);
    // The target's rows run bottom-up: its first row is the mask's transparent bottom row.
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    for (int x = 0; x < 4; ++x) {
        // Four bytes per pixel, alpha last: for x = 1 this reads byte 7 of the first row, and the
        // matching pixel of the second row starts at (4 + 1) * 4 = 20. The colours get a tolerance
        // of 1 for rounding, whereas the masked-out alpha must be exactly 0.
        EXPECT_EQ(pixels[x * 4 + 3], 0) << x;
        const std::size_t top = (4 + x) * 4;
        EXPECT_NEAR(pixels[top + 0], 10, 1);
        EXPECT_NEAR(pixels[top + 1], 200, 1);
        EXPECT_NEAR(pixels[top + 2], 30, 1);
        EXPECT_NEAR(pixels[top + 3], 255, 1);
    }
}

TEST_F(Campaign, APictureThatCannotBeMadeClosesAtOnceByTheNormalDismissal) {
    // The cached "picture" is not an image.
    std::ofstream(cache() / "campaign.png") << "not a picture";
    // Not asserted, because the layer may already have closed itself by the time it is looked up.
    // The file exists, so the campaign counts as ready and the failure shows up only when the
    // layer enters the scene.
    CampaignLayer* shown = showAtSessionStart();
    frame(0.01f);
    EXPECT_TRUE(logged("CampaignLayer::onEnter failed to create sprite for campaign image"));
    EXPECT_EQ(layer(), nullptr);
    (void)shown;
    EXPECT_FALSE(campaign().isShowing());
    EXPECT_FALSE(mgr().isRequestInProcess());
    // One call each way: even a showing that fails at once takes the back key and gives it back.
    EXPECT_EQ(seamCount("backButton.popUpOn"), 1);
    EXPECT_EQ(seamCount("backButton.popUpOff"), 1);
}

TEST_F(Campaign, ItOpensOnlyInALayerOfTheRunningSceneAndForgetsARemovedOne) {
    pictureInCache();
    // This layer belongs to no scene, so it is accepted as a container but the campaign may not be
    // shown in it.
    engine::Layer* elsewhere = engine::Layer::create();
    campaign().setContainingLayer(elsewhere);
    EXPECT_FALSE(campaign().canShowCampaign());
    campaign().setContainingLayer(m_scene); // not a layer
    EXPECT_EQ(campaign().getContainingLayer(), nullptr);
    makeReady();
    promotionArrives();
    mgr().showPopup(1, 0);
    EXPECT_FALSE(campaign().isShowing());
    EXPECT_FALSE(mgr().isRequestInProcess());
    // A request that could not open the campaign must not use up one of its showings.
    EXPECT_EQ(userData("campaignAppearanceAllSessions"), "0");

    // A new layer that nobody retains is released at the end of the frame. The null result
    // afterwards shows that the campaign neither keeps its container alive nor holds on to a
    // dangling pointer.
    engine::Layer* gone = engine::Layer::create();
    campaign().setContainingLayer(gone);
    frame(0); // the layer nobody kept goes
    EXPECT_EQ(campaign().getContainingLayer(), nullptr);
}

TEST_F(Campaign, ADismissalAfterAConfigurationResetStillEndsTheShowing) {
    pictureInCache();
    ASSERT_NE(showAtSessionStart(), nullptr);
    // The priorities text has to differ from the one in use, since unchanged texts rebuild
    // nothing. The change drops the current request while the layer stays on screen, so the
    // dismissal that follows finds no request to finish.
    setConfig("popUpAdsPriorities", "campaign,interstitial");
    mgr().configurationUpdateDone();
    frame(0.01f);
    ASSERT_FALSE(mgr().isRequestInProcess());
    NQS::NotificationCenter::m_sharedInstance.postNotification("applicationEnterBackground");
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(campaign().isShowing());
    EXPECT_EQ(qvServices::PopupSeams::calls().back(), "backButton.popUpOff");
    mgr().showPopup(PopupsMgr::ACTION_SCENE, 1);
    // A campaign still marked as showing would have this request refused with the logged line.
    EXPECT_FALSE(logged("ignore popups requests whilst campaign is running."));
}

} // namespace
