// The pet screen's dialogs on the sample screen with the sample content: the
// daily bonus, the gift, the prompts, the awards and milestones, the profile
// with the cheat mode, and the photo; rewards paid once, normally or through
// a rewarded ad that showed.
#include "PetScreenTest.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "nqs/services/UserDataService.h"
#include "screens/nodes/GiftNode.h"

#include <engine/Array.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>
#include <map>

namespace petscreentest {
namespace {

// What the tests read of the screen's dialog state.
struct DialogState : SamplePetScreen {
    // Deriving from the screen gives access to its protected members. Each constant is a pointer
    // to a member of the class that declares it, so a test can apply it with ->* to a plain
    // SamplePetScreen, and no DialogState object is ever made.
    static constexpr auto reward = &DialogState::m_rewardedAdReward;
    static constexpr auto flag1 = &DialogState::m_rewardedAdFlag1;
    static constexpr auto flag2 = &DialogState::m_rewardedAdFlag2;
    static constexpr auto gift = &DialogState::m_giftNode;
    static constexpr auto giftHand = &DialogState::m_giftHand;
    static constexpr auto header = &DialogState::m_header;
    static constexpr auto tools = &DialogState::m_tools;
    static constexpr auto sidePanel = &DialogState::m_sidePanel;
    static constexpr auto debugManager = &DialogState::m_debugManager;
    static constexpr auto gameCenter = &DialogState::m_gameCenter;
    static constexpr auto dialogs = &DialogState::m_dialogs;
};

// Six days with six different amounts, so a label or payment taken from the wrong day cannot pass
// by chance. Day 3, which several tests use, is worth 50.
const std::map<int, int> kBonus = {{1, 20}, {2, 30}, {3, 50}, {4, 80}, {5, 120}, {6, 200}};

// The recording model with the dialogs' parts: a bonus day, a gift clock,
// the pet's name and the awards' states.
class DialogsModel : public RecordingModel {
public:
    using RecordingModel::RecordingModel;
    // Both day getters read the same field, so calculating the day has no side effect here. A test
    // sets bonusDay before it shows the screen.
    int calculateDailyBonusDay() override { return bonusDay; }
    int getDailyBonusDay() const override { return bonusDay; }
    // A day outside 1 to 6, such as 0, finds no entry and is worth 0. The unsigned day is cast
    // because the map's keys are signed.
    int getBonusForDay(unsigned int day) const override {
        const auto found = kBonus.find(static_cast<int>(day));
        return found != kBonus.end() ? found->second : 0;
    }
    int getGiftRemainingTimeInSeconds() const override { return giftRemaining; }
    int getGiftRandomPrize() const override { return giftPrize; }
    // Scheduling restarts the clock at 1800 seconds, so a gift that was ready stops being ready.
    // The counter lets a test prove that one collected gift schedules exactly one new one.
    bool scheduleGift() override {
        ++giftsScheduled;
        giftRemaining = 1800;
        return true;
    }
    // Coins paid the normal way arrive here as influences on "currency" and add up in coinsFlown.
    // Influences on anything else are ignored, so they cannot disturb the totals.
    void createInfluence(const std::string& influenceeId, int value) override {
        if (influenceeId == "currency") coinsFlown += value;
    }
    // Coins paid for a watched ad come in under the source "RewardedAds" and are counted apart
    // from coinsFlown, so a test can tell which of the two ways paid. Other sources succeed
    // without being counted.
    bool generateCurrency(const std::string& sourceId, int amount, ConsumeMode) override {
        if (sourceId == "RewardedAds") coinsThroughAd += amount;
        return true;
    }
    std::string getCharacterName() const override { return name; }
    void setCharacterName(const std::string& newName) override { name = newName; }
    // An award's id is its name with its grade, as in "YummyMommy2". The id counts as achieved
    // when it is in claimable, and rewarded stays false even after a claim, so the status given
    // here does not change when an award is claimed.
    void getAwardStatus(const std::string& milestoneId, std::string& caption, std::string& description, bool& achieved,
                        int& current, int& target, float& fraction, bool& rewarded, int& reward) const override {
        caption = milestoneId;
        description = "about " + milestoneId;
        achieved = claimable.count(milestoneId) != 0;
        rewarded = false;
        current = 1;
        target = 5;
        fraction = 0.2f;
        reward = 25;
    }
    // Claims are kept in order and with duplicates, so an award claimed twice would show as two
    // entries.
    void applyAwardRewards(const std::string& milestoneId) override { claimed.push_back(milestoneId); }

    // Day 0 means no daily bonus, so tests about other dialogs start with none open.
    int bonusDay = 0;
    // Ten minutes left, so the gift is not ready until readyGift sets the clock to 0.
    int giftRemaining = 600;
    int giftPrize = 37;
    int giftsScheduled = 0;
    int coinsFlown = 0;
    int coinsThroughAd = 0;
    std::string name = "Mibbi";
    std::set<std::string> claimable;
    Names claimed;
};

class DialogsTest : public PetScreenTest {
protected:
    // Sets up a player past the first session and past the playground tutorial, with no ad ready.
    // Together with a bonus day above 0 this is what lets the daily bonus open; a test that needs
    // something else changes the value before show().
    void SetUp() override {
        PetScreenTest::SetUp();
        // The sample content's window.
        engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
        // Three levels up from tests/screens/base is the project's root, where the content folder
        // lies. The Java side and the engine's file lookup are both pointed at it.
        const std::string content = testsupport::sourceFolder(__FILE__) + "/../../../content";
        javatest::setState("RepositoryService.assetsDir", content);
        engine::FileUtils::instance().setContentRoot(content);
        setUserData("numOfSessions", "2");
        setUserData("PlaygroundTutorialStatus", "passed");
        adReady(false);
    }

    // The value is put and then saved, so the change takes effect at once and can also be made
    // while a screen is up, as the photo test does.
    static void setUserData(const std::string& key, const std::string& value) {
        NQS::UserDataService::instance()->put(key, value);
        NQS::UserDataService::instance()->save();
    }
    // The bridge's state is held as text, hence the words rather than a bool. It can be switched
    // in the middle of a test, and the next dialog opened follows the new value.
    static void adReady(bool ready) {
        javatest::setState("RewardedAdsServiceBridge.adReady", ready ? "true" : "false");
    }
    // The debug menu is present or absent depending on which assets folder the repository service
    // sees. Call this before show(), as the cheat name tests do; the engine's own content root
    // stays as SetUp left it.
    static void debugMenu(bool present) {
        javatest::setState("RepositoryService.assetsDir",
                           present ? fixtures() + "/dialogs"
                                   : testsupport::sourceFolder(__FILE__) + "/../../../content");
    }

    // Creates the screen on the shared model, puts its view in the scene and runs one frame, so it
    // has entered before a test looks at it. User data, the model's fields and the service states
    // should be set first. Null means creation failed, which the tests check before going on.
    SamplePetScreen* show() {
        SamplePetScreen* screen = SamplePetScreen::create(dialogsModel, 0);
        if (screen == nullptr) return nullptr;
        scene()->addChild(screen->getView());
        frame();
        return screen;
    }
    // Finds an open dialog by its "name" property below the screen's dialogs node. Null stands
    // both for a screen without that node and for a dialog that is not open.
    static engine::Node* dialogNamed(SamplePetScreen* screen, const std::string& name) {
        engine::Node* dialogs = screen->*DialogState::dialogs;
        return dialogs != nullptr ? NQLayer::getChildByProperty(dialogs, "name", name) : nullptr;
    }
    // Counts recorded posts with this name. Pass the name to watch() first, or an expected count
    // of 0 proves nothing.
    int posts(const std::string& name) const {
        int found = 0;
        for (const PostRecorder::Post& p : recorder.posts) found += p.name == name ? 1 : 0;
        return found;
    }
    // Runs through all the posts so that the latest match wins, and returns null when there is
    // none. The pointer leads into the recorder's own list, so use it before the posts are
    // cleared.
    const PostRecorder::Post* lastPost(const std::string& name) const {
        const PostRecorder::Post* found = nullptr;
        for (const PostRecorder::Post& p : recorder.posts) {
            if (p.name == name) found = &p;
        }
        return found;
    }
    void watch(const Names& names) { recorder.listen(names); }
    // Lets the gift's clock run out, then runs a little over a second so that the gift node
    // notices. The screen must already be showing.
    GiftNode* readyGift(SamplePetScreen* screen) {
        dialogsModel.giftRemaining = 0;
        run(1.1f);
        GiftNode* gift = screen->*DialogState::gift;
        return gift;
    }

    // Built on the base fixture's log, which already exists because base classes are constructed
    // first. One model serves all the screens a test shows, so tests that loop reset the fields
    // they change.
    DialogsModel dialogsModel{log};
};

// ---- Daily bonus ----------------------------------------------------------------------------------

TEST_F(DialogsTest, NoDailyBonusInTheFirstSessionBeforeThePlaygroundTutorialOrOnDayZero) {
    // Each case breaks one condition and keeps the others right, so a dialog that opens points at
    // the condition that was ignored. The last case has the session and tutorial in order and
    // fails on day 0 alone.
    struct Case {
        const char* sessions;
        const char* tutorial;
        int day;
    };
    for (const Case& c :
         {Case{"1", "passed", 3}, Case{"2", "started", 3}, Case{"2", "notstarted", 3}, Case{"2", "passed", 0}}) {
        SCOPED_TRACE(std::string(c.sessions) + " " + c.tutorial + " " + std::to_string(c.day));
        setUserData("numOfSessions", c.sessions);
        setUserData("PlaygroundTutorialStatus", c.tutorial);
        dialogsModel.bonusDay = c.day;
        watch({"dailyBonus.show3", "logAnalyticsEvent"});
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(dialogNamed(screen, "dailyBonus"), nullptr);
        EXPECT_EQ(posts("dailyBonus.show3"), 0);
        // The old screen goes and a frame passes before the posts are cleared, so nothing from
        // this case is counted in the next.
        removeScreens();
        frame();
        recorder.posts.clear();
    }
}

TEST_F(DialogsTest, DayThreeShowsEveryDaysBonusHighlightsTheDayAndOffersItThroughAnAd) {
    dialogsModel.bonusDay = 3;
    watch({"dailyBonus.show3", "logAnalyticsEvent"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    engine::Node* dialog = dialogNamed(screen, "dailyBonus");
    ASSERT_NE(dialog, nullptr);

    // The labels are found by carrying the "dailyBonusDay" property, whatever its value; there
    // must be one for each entry in kBonus.
    engine::Array* labels = NQLayer::getChildrenWithProperty(dialog, "dailyBonusDay");
    ASSERT_EQ(labels->count(), 6u);
    for (std::size_t i = 0; i < labels->count(); ++i) {
        auto* label = dynamic_cast<NQLabelBMFont*>(labels->objectAtIndex(i));
        ASSERT_NE(label, nullptr);
        // The label's own property says which day it stands for, so the order of the labels in the
        // dialog does not matter. A label with day 3 must read "50".
        const int day = label->getIntProperty("dailyBonusDay");
        EXPECT_EQ(label->getString(), std::to_string(kBonus.at(day))) << "day " << day;
    }
    EXPECT_EQ(posts("dailyBonus.show3"), 1);
    frame();
    // The ring is picked out by its traits: a visible direct child with no children of its own,
    // with dynamic properties, that is not a label and sits at 534, 700. The position is compared
    // exactly, so moving the ring in the sample content means changing these numbers.
    engine::Node* ring = nullptr;
    for (engine::Node* child : dialog->getChildren()) {
        if (child->getChildren().empty() && child->isVisible() && dynamic_cast<NQLabelBMFont*>(child) == nullptr &&
            dynamic_cast<engine::CCBDynamicProperties*>(child) != nullptr && child->getPosition().x == 534 &&
            child->getPosition().y == 700)
            ring = child;
    }
    EXPECT_NE(ring, nullptr) << "the third day's ring shows";

    const PostRecorder::Post* event = lastPost("logAnalyticsEvent");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->texts.at("eventName"), "Daily_Bonus_Received");
    EXPECT_EQ(event->texts.at("Day_Number"), "3");
    // Opening the dialog already stores day 3's amount of 50 as the pending ad reward and raises
    // both flags, before any button is pressed.
    EXPECT_EQ(screen->*DialogState::reward, 50);
    EXPECT_TRUE(screen->*DialogState::flag1);
    EXPECT_TRUE(screen->*DialogState::flag2);
}

// Collecting pays the 50 and closes the dialog. The later "closeAllDialogs" is there to provoke a
// second payment, which would make the total 100.
TEST_F(DialogsTest, DailyBonusClosedNormallyPaysOnceAsFlyingCoins) {
    dialogsModel.bonusDay = 3;
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(dialogNamed(screen, "dailyBonus"), nullptr);
    post("bonusCollect.pressed");
    run(3);
    EXPECT_EQ(dialogNamed(screen, "dailyBonus"), nullptr);
    EXPECT_EQ(dialogsModel.coinsFlown, 50);
    post("closeAllDialogs");
    run(2);
    EXPECT_EQ(dialogsModel.coinsFlown, 50);
    EXPECT_EQ(dialogsModel.coinsThroughAd, 0);
}

// Both passes send the same three ad notices and differ only in whether the ad could be shown. The
// second pass thus proves that the notices alone neither pay nor use up the normal payment.
TEST_F(DialogsTest, DailyBonusThroughAShownAdPaysOnceThroughTheAdAndAnAdThatDidNotShowLeavesTheNormalPayment) {
    for (const bool shows : {true, false}) {
        SCOPED_TRACE(shows ? "ad shows" : "ad does not show");
        dialogsModel.bonusDay = 3;
        // The model outlives each pass's screen, so the totals start again from 0.
        dialogsModel.coinsFlown = dialogsModel.coinsThroughAd = 0;
        adReady(true);
        javatest::setState("RewardedAdsServiceBridge.showAdFails", shows ? "false" : "true");
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        // The test plays the ad service's part: it asks for the ad, then posts the notices in the
        // order show, reward, close.
        screen->delayedShowRewardedAd();
        post("Rewarded Ad Will Show");
        post("Rewarded Ad Should Reward");
        post("Rewarded Ad Did Close");
        run(1);
        if (shows) {
            EXPECT_EQ(dialogNamed(screen, "dailyBonus"), nullptr) << "the ad closed the dialog";
            // Day 3 is worth 50 and the ad doubles it: 2 x 50 = 100. The normal way pays the plain
            // 50.
            EXPECT_EQ(dialogsModel.coinsThroughAd, 100) << "twice the bonus, through the ad";
        } else {
            ASSERT_NE(dialogNamed(screen, "dailyBonus"), nullptr);
            post("bonusCollect.pressed");
            run(1);
            EXPECT_EQ(dialogsModel.coinsThroughAd, 0);
        }
        // Two more seconds give a wrongly doubled payment time to arrive before the flying coins
        // are checked.
        run(2);
        EXPECT_EQ(dialogsModel.coinsFlown, shows ? 0 : 50);
        removeScreens();
        frame();
    }
}

// ---- Gift -------------------------------------------------------------------------------------------------

TEST_F(DialogsTest, AGiftNotReadyDoesNothing) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    run(1.1f);
    screen->giftPressed(nullptr);
    EXPECT_EQ(dialogNamed(screen, "giftDialog"), nullptr);
    EXPECT_TRUE((screen->*DialogState::gift)->isVisible());
    EXPECT_EQ(screen->*DialogState::reward, 0);
}

TEST_F(DialogsTest, AReadyGiftShowsItsPrizeAndCollectingPaysItAndReArmsTheBoxThreeSecondsLater) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    GiftNode* gift = readyGift(screen);
    ASSERT_TRUE(gift->isReady());
    screen->giftPressed(gift);
    frame();
    EXPECT_FALSE(gift->isVisible());
    engine::Node* dialog = dialogNamed(screen, "giftDialog");
    ASSERT_NE(dialog, nullptr);
    // The prize stands on two labels. Both carry a property named "giftPrize" and differ in its
    // value, so each is looked up by its value and must show the same 37.
    for (const char* key : {"giftPrize", "giftPrize2"}) {
        auto* label = dynamic_cast<NQLabelBMFont*>(NQLayer::getChildByProperty(dialog, "giftPrize", key));
        ASSERT_NE(label, nullptr) << key;
        EXPECT_EQ(label->getString(), "37") << key;
    }
    EXPECT_EQ(screen->*DialogState::reward, 37);

    post("giftCollect.pressed"); // the collect button: "handleGiftPrize", then the dialog closes
    run(1);
    EXPECT_EQ(dialogNamed(screen, "giftDialog"), nullptr);
    EXPECT_TRUE(gift->isVisible());
    // One second after collecting, the box is back in view and the reward is cleared, but the box
    // is not armed yet. Visible and armed are separate states.
    EXPECT_FALSE(gift->isArmed());
    EXPECT_EQ(screen->*DialogState::reward, 0);
    // With the second above this makes 3.5 seconds, safely past the three after which the box is
    // armed again.
    run(2.5f);
    EXPECT_TRUE(gift->isArmed());
    EXPECT_EQ(dialogsModel.coinsFlown, 37);
    EXPECT_EQ(dialogsModel.giftsScheduled, 1);
}

// Closing the dialog without the collect button still pays the prize. The late "handleGiftPrize"
// must then add nothing: coinsFlown stays at 37 instead of 74, and only one new gift is scheduled.
TEST_F(DialogsTest, AGiftDialogClosedAnotherWayPaysOnceAndShowsTheBoxAgain) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    GiftNode* gift = readyGift(screen);
    screen->giftPressed(gift);
    frame();
    post("closeAllDialogs");
    run(1);
    EXPECT_EQ(dialogNamed(screen, "giftDialog"), nullptr);
    EXPECT_TRUE(gift->isVisible());
    post("handleGiftPrize"); // a late collect changes nothing
    run(4);
    EXPECT_EQ(dialogsModel.coinsFlown, 37);
    EXPECT_EQ(dialogsModel.giftsScheduled, 1);
    EXPECT_TRUE(gift->isArmed());
}

TEST_F(DialogsTest, AGiftThroughAShownAdIsPaidOnceThroughTheAd) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    GiftNode* gift = readyGift(screen);
    // The ad becomes ready before the press, so the dialog opens with an ad on offer.
    adReady(true);
    javatest::setState("RewardedAdsServiceBridge.showAdFails", "false");
    screen->giftPressed(gift);
    frame();
    screen->delayedShowRewardedAd();
    post("Rewarded Ad Will Show");
    post("Rewarded Ad Should Reward");
    post("Rewarded Ad Did Close");
    run(4);
    EXPECT_EQ(dialogNamed(screen, "giftDialog"), nullptr);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(gift->isArmed());
    // The prize of 37 doubled is 74. With coinsFlown at 0 and one gift scheduled, the ad replaces
    // the normal payment while the box goes through its usual cycle.
    EXPECT_EQ(dialogsModel.coinsThroughAd, 74) << "twice the prize, through the ad";
    EXPECT_EQ(dialogsModel.coinsFlown, 0);
    EXPECT_EQ(dialogsModel.giftsScheduled, 1);
}

// SetUp leaves no ad ready, so both dialogs must report the variant without one. The bonus dialog
// is closed before the gift is opened.
TEST_F(DialogsTest, GiftAndBonusDialogsReportTheirAdButton) {
    watch({"giftDialogWithAd", "giftDialogWithoutAd", "dailyBonusWithoutAd"});
    dialogsModel.bonusDay = 2;
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(posts("dailyBonusWithoutAd"), 1);
    post("closeAllDialogs");
    run(1);
    GiftNode* gift = readyGift(screen);
    screen->giftPressed(gift);
    EXPECT_EQ(posts("giftDialogWithoutAd"), 1);
}

// ---- Prompts ----------------------------------------------------------------------------------------------

TEST_F(DialogsTest, GoToPlayOpensItsDialog) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->launchGoToPlayDialog();
    frame();
    EXPECT_NE(dialogNamed(screen, "goPlay"), nullptr);
    // The dialog closes in answer to this post; the second that follows leaves time for it to go.
    post("GoToPlayDialogClose");
    run(1);
    EXPECT_EQ(dialogNamed(screen, "goPlay"), nullptr);
}

TEST_F(DialogsTest, GoToPlayReportsItsAdButton) {
    watch({"goPlayWithAd", "goPlayWithoutAd"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->launchGoToPlayDialog();
    // Checked without running a frame, so the report has to be posted during the launch call
    // itself.
    EXPECT_EQ(posts("goPlayWithoutAd"), 1);
}

TEST_F(DialogsTest, EarnCoinsOffersTheAdWhenOneIsReadyElseSendsThePlayerToThePlayground) {
    watch({"goEarnCoins", "GoToPlayDialogClose", "CloseMarketDialog", "gostoreDialogClose", "logAnalyticsEvent"});
    dialogsModel.coins = 10;
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);

    // With an ad ready the player is offered it and stays in the kitchen, and no dialog is told to
    // close.
    adReady(true);
    screen->launchGoEarnCoinsDialog();
    EXPECT_EQ(posts("goEarnCoins"), 1);
    EXPECT_EQ(posts("GoToPlayDialogClose"), 0);
    // The analytics value is looked for under any key, so this check does not depend on the
    // parameter's name.
    bool logged = false;
    for (const PostRecorder::Post& p : recorder.posts) {
        if (p.name != "logAnalyticsEvent") continue;
        for (const auto& [key, value] : p.texts) logged = logged || value == "showRewardedAdGetFreeCoins";
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");

    // The same call on the same screen, now without an ad. Clearing the posts keeps those of the
    // first half out of the list compared below.
    adReady(false);
    recorder.posts.clear();
    screen->launchGoEarnCoinsDialog();
    // Analytics posts are left out, and the rest must match in order as well as in name: the three
    // dialogs are told to close, and the player ends up in the playground.
    Names closes;
    for (const PostRecorder::Post& p : recorder.posts) {
        if (p.name != "logAnalyticsEvent") closes.push_back(p.name);
    }
    EXPECT_EQ(closes, (Names{"GoToPlayDialogClose", "CloseMarketDialog", "gostoreDialogClose"}));
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
}

TEST_F(DialogsTest, EarnCoinsWithAnAdRefreshesTheAdLabel) {
    watch({"updateRewardedAdsLabel"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    adReady(true);
    const int before = posts("updateRewardedAdsLabel"); // the tool bar's ad buttons post it too
    screen->launchGoEarnCoinsDialog();
    EXPECT_EQ(posts("updateRewardedAdsLabel"), before + 1);
}

// ---- Awards and milestones ---------------------------------------------------------------------------------

TEST_F(DialogsTest, TheAwardsDialogListsTheEditionsAwardsAndShowsGameCentreOnlyForGoogle) {
    watch({"Awards.dialog", "Awards.items"});
    // The empty store stands for neither edition and must hide Game Centre just as "amazon" does.
    for (const char* store : {"google", "amazon", ""}) {
        SCOPED_TRACE(store);
        javatest::setState("ConfigurationService.store", store);
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        recorder.posts.clear();
        Names awards;
        // The names are read out of the payload while the post is delivered. An item without a
        // name is entered as "?", so it breaks the comparison instead of being passed over.
        recorder.onPost = [&awards](const PostRecorder::Post& p) {
            auto* items = p.name == "Awards.items" && p.payload != nullptr
                              ? dynamic_cast<engine::Array*>(p.payload->objectForKey("items"))
                              : nullptr;
            for (std::size_t i = 0; items != nullptr && i < items->count(); ++i) {
                auto* item = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(i));
                auto* name = item != nullptr ? dynamic_cast<engine::String*>(item->objectForKey("name")) : nullptr;
                awards.push_back(name != nullptr ? name->text() : "?");
            }
        };
        screen->showMilestonesPressed(nullptr);
        // Exactly two posts, the dialog before its items.
        ASSERT_EQ(recorder.posts.size(), 2u);
        EXPECT_EQ(recorder.posts[0].name, "Awards.dialog");
        EXPECT_EQ(recorder.posts[1].name, "Awards.items");
        EXPECT_EQ(awards, SamplePetScreen::awards());
        EXPECT_EQ((screen->*DialogState::gameCenter)->isVisible(), std::string(store) == "google");
        removeScreens();
        frame();
    }
}

TEST_F(DialogsTest, TheRewardButtonTellsWhetherAnyAwardCanBeClaimedUnlessItIsInView) {
    watch({"Award.anyreward", "Award.noreward"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    engine::Node* button = NQLayer::getChildByProperty(screen->*DialogState::header, "name", "rewardButton");
    ASSERT_NE(button, nullptr);

    run(0.5f); // the header has slid in
    recorder.posts.clear();
    screen->updateRewardButton();
    EXPECT_TRUE(recorder.posts.empty()) << "the button is in view";

    // Hiding the button makes it count as out of view, and from here each update must post.
    button->setVisible(false);
    struct Case {
        std::set<std::string> claimable;
        const char* posted;
    };
    // No claimable award, one, and two. Two still give a single post, since the button tells
    // whether there is anything to claim and not how much.
    for (const Case& c : {Case{{}, "Award.noreward"}, Case{{"YummyMommy2"}, "Award.anyreward"},
                          Case{{"HealthyBaby1", "HealthyBaby3"}, "Award.anyreward"}}) {
        SCOPED_TRACE(c.posted);
        dialogsModel.claimable = c.claimable;
        recorder.posts.clear();
        screen->updateRewardButton();
        ASSERT_EQ(recorder.posts.size(), 1u);
        EXPECT_EQ(recorder.posts[0].name, c.posted);
    }
}

TEST_F(DialogsTest, AClaimPressClaimsTheRowsAwardAtItsRewardAndAnItemPressDescribesIt) {
    watch({"AwardDescription", "Award.rewardClaimed"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    // Builds a row by hand with the nesting the screen expects: the award's name on the row, the
    // claim button two levels below it and the label one level below. The button carries the
    // grade.
    NQNode* row = NQNode::create();
    row->setProperty("name", "YummyMommy");
    NQNode* claim = NQNode::create();
    claim->setProperty("rewardId", 2);
    engine::Node* inner = engine::Node::create();
    row->addChild(inner);
    inner->addChild(claim);
    engine::Node* label = engine::Node::create();
    row->addChild(label);

    screen->awardRewardPressed(claim);
    // The id joins the name from the row and the grade from the button: "YummyMommy" and 2 give
    // "YummyMommy2".
    EXPECT_EQ(dialogsModel.claimed, Names{"YummyMommy2"});
    EXPECT_EQ(posts("Award.rewardClaimed"), 1);

    screen->awardItemPressed(label);
    const PostRecorder::Post* description = lastPost("AwardDescription");
    ASSERT_NE(description, nullptr);
    // The label carries no grade, and the press describes grade 1. The text comes from the model,
    // which puts "about " before the id.
    EXPECT_EQ(description->texts.at("description"), "about YummyMommy1");
}

// A finger's tap (down, a frame, up) at the centre of node, as the phone's.
void tapCentreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The centre is worked out in the node's own coordinates and then turned into world ones, so
    // the tap lands right wherever the node's parents are.
    const engine::Point at = node->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
    const float height = engine::Director::instance().getWinSize().height;
    auto* touch = new engine::Touch(0);
    // A touch takes its place twice, once with y counted from the bottom and once from the top.
    // With a height of 1024, a y of 700 becomes 324 in the second.
    touch->setLocations(at, engine::Point{at.x, height - at.y});
    engine::TouchDispatcher* dispatcher = engine::Director::instance().getTouchDispatcher();
    // The tap goes through the dispatcher to a place on the screen and not to the node itself, so
    // whatever lies there receives it, even when the node given is hidden.
    dispatcher->dispatch(engine::TouchPhase::Began, {touch});
    engine::Director::instance().mainLoop(1.0f / 60);
    dispatcher->dispatch(engine::TouchPhase::Ended, {touch});
    // The touch was made with new, so this function owns a reference and gives it up once both
    // phases are sent.
    touch->release();
}

TEST_F(DialogsTest, TheSampleAwardsListShowsTheWaitingGradesAndEachClaimTapClaimsOneOnce) {
    dialogsModel.claimable = {"YummyMommy1", "YummyMommy2"};
    dialogsModel.claimable.insert("HealthyBaby1");
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->showMilestonesPressed(nullptr);
    run(0.5f); // the list loads and its rows show
    engine::Node* awards = dialogNamed(screen, "awards");
    ASSERT_NE(awards, nullptr);

    // The claim buttons shown are the grades achieved and not yet rewarded,
    // each in the cell of its award.
    std::vector<std::string> shown;
    engine::Node* yummy2 = nullptr;
    // Collects every claim button in the dialog, including the hidden ones, which the loop skips.
    engine::Array* claims = NQLayer::getChildrenWithProperty(awards, "toolId", "awardClaim");
    for (std::size_t i = 0; i < claims->count(); ++i) {
        auto* claim = dynamic_cast<engine::Node*>(claims->objectAtIndex(i));
        if (claim == nullptr || !claim->isVisible()) continue;
        // The award's name is kept on the cell, two levels above the button, while the button
        // holds the grade. Joined they give the id, as in "HealthyBaby1".
        engine::Node* cell = claim->getParent() != nullptr ? claim->getParent()->getParent() : nullptr;
        auto* store = dynamic_cast<engine::CCBDynamicProperties*>(cell);
        auto* claimStore = dynamic_cast<engine::CCBDynamicProperties*>(claim);
        ASSERT_NE(store, nullptr);
        ASSERT_NE(claimStore, nullptr);
        const std::string id =
            store->getCCStringProperty("name")->text() + std::to_string(claimStore->getIntProperty("rewardId"));
        shown.push_back(id);
        if (id == "YummyMommy2") yummy2 = claim;
    }
    // Sorted because the order in which the buttons are found is not what is tested.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (Names{"HealthyBaby1", "YummyMommy1", "YummyMommy2"}));
    ASSERT_NE(yummy2, nullptr);

    tapCentreOf(yummy2);
    frame();
    EXPECT_EQ(dialogsModel.claimed, Names{"YummyMommy2"});
    EXPECT_FALSE(yummy2->isVisible()) << "a claimed grade's button goes";
    // The grades' buttons share a place: the next tap there claims the grade
    // still waiting, and once none waits a tap claims nothing.
    tapCentreOf(yummy2);
    frame();
    EXPECT_EQ(dialogsModel.claimed, (Names{"YummyMommy2", "YummyMommy1"}));
    tapCentreOf(yummy2);
    frame();
    EXPECT_EQ(dialogsModel.claimed, (Names{"YummyMommy2", "YummyMommy1"}));
}

TEST_F(DialogsTest, AMilestoneNotificationWithoutAMilestoneOnlyChecksTheRewardButton) {
    watch({"logAnalyticsEvent", "Award.noreward", "Award.anyreward"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    (NQLayer::getChildByProperty(screen->*DialogState::header, "name", "rewardButton"))->setVisible(false);
    // Drops what showing the screen posted. The notification below comes without a payload and
    // must lead to the reward check alone, with no analytics event; nothing is claimable, hence
    // "Award.noreward".
    recorder.posts.clear();
    post("MilestoneAchieved");
    Names names;
    for (const PostRecorder::Post& p : recorder.posts) names.push_back(p.name);
    EXPECT_EQ(names, Names{"Award.noreward"});
}

// ---- Profile and cheat mode --------------------------------------------------------------------------------

TEST_F(DialogsTest, TheProfileHidesSpotsAndStopsThemUntilItClosesAndReportsItsExit) {
    watch({"hideAllSpots", "Profile.dialog", "useGoogleIcons", "Profile.kitchen.exit"});
    for (const char* store : {"google", "amazon"}) {
        SCOPED_TRACE(store);
        javatest::setState("ConfigurationService.store", store);
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        engine::Scheduler* scheduler = engine::Director::instance().getScheduler();
        ASSERT_TRUE(scheduler->isScheduled(screen, "activateSpotsPeriodic"));
        recorder.posts.clear();
        // The order counts: the spots are hidden before the dialog opens, and the request for
        // Google icons comes last and for that store alone.
        screen->profilePressed(nullptr);
        Names names;
        for (const PostRecorder::Post& p : recorder.posts) names.push_back(p.name);
        const bool google = std::string(store) == "google";
        EXPECT_EQ(names, google ? (Names{"hideAllSpots", "Profile.dialog", "useGoogleIcons"})
                                : (Names{"hideAllSpots", "Profile.dialog"}));
        EXPECT_FALSE(scheduler->isScheduled(screen, "activateSpotsPeriodic"));
        // Six seconds is longer than the five between two spot activations, so a timer that came
        // back while the profile is open would be seen.
        run(6);
        EXPECT_FALSE(scheduler->isScheduled(screen, "activateSpotsPeriodic"));

        recorder.posts.clear();
        // Closing the profile starts the spot timer again and reports the exit under the name of
        // the current room, here the kitchen.
        screen->profileLayerUnloaded(nullptr);
        EXPECT_TRUE(scheduler->isScheduled(screen, "activateSpotsPeriodic"));
        ASSERT_EQ(recorder.posts.size(), 1u);
        EXPECT_EQ(recorder.posts[0].name, "Profile.kitchen.exit");
        removeScreens();
        frame();
    }
}

TEST_F(DialogsTest, TheProfileSpotsComeBackEveryFiveSecondsAfterItCloses) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->profilePressed(nullptr);
    screen->profileLayerUnloaded(nullptr);
    log.clear();
    run(5.05f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "activateSpots"), 1);
}

TEST_F(DialogsTest, TheCheatNameInEitherSpellingShowsTheDebugButtonsOnlyWithTheDebugMenu) {
    struct Case {
        bool debugMenu;
        const char* configured; // "" = the default
        const char* typed;
        bool shown;
    };
    const std::string fallback = MoplinViewController::kDefaultCheatName;
    std::string capital = fallback;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and plain char may be signed.
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    // "MOONFLOWER" in the cases below has ten letters too, so it is not turned down for its
    // length.
    ASSERT_EQ(fallback.size(), 10u);
    // The cases hold pointers into fallback and capital, so both strings must stay alive and
    // unchanged while the loop runs. A configured name replaces the default one: with "zorbix"
    // set, the default no longer works. Without the debug menu, neither spelling does.
    const Case cases[] = {
        {true, "", fallback.c_str(), true},   {true, "", capital.c_str(), true},
        {true, "", "MOONFLOWER", false},      {true, "", "Mibbi", false},
        {true, "zorbix", "Zorbix", true},     {true, "zorbix", fallback.c_str(), false},
        {false, "", fallback.c_str(), false}, {false, "", capital.c_str(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.debugMenu ? "menu " : "no menu ") + c.configured + " " + c.typed);
        debugMenu(c.debugMenu);
        javatest::setState("ConfigurationService.cheatName", c.configured);
        // Each screen starts under an ordinary name, so the buttons are hidden until the edit
        // below.
        dialogsModel.name = "Mibbi";
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        engine::Node* debug = screen->*DialogState::debugManager;
        ASSERT_NE(debug, nullptr);
        EXPECT_FALSE(debug->isVisible());
        post("characterName.editingDidEnd", payload("text", c.typed));
        // The typed name is stored as the pet's name in every case, whether or not it opens the
        // cheat mode.
        EXPECT_EQ(dialogsModel.name, c.typed);
        EXPECT_EQ(debug->isVisible(), c.shown);
        post("characterName.editingDidEnd", payload("text", "Mibbi"));
        EXPECT_FALSE(debug->isVisible()) << "a rename hides them";
        removeScreens();
        frame();
    }
}

// No name is edited here: the screen must check the stored name when it enters, so the cheat mode
// carries over to a new screen.
TEST_F(DialogsTest, AScreenEnteredWithTheCheatNameShowsTheDebugButtons) {
    debugMenu(true);
    dialogsModel.name = MoplinViewController::kDefaultCheatName;
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE((screen->*DialogState::debugManager)->isVisible());
    EXPECT_TRUE(screen->isCheatMode());
}

TEST_F(DialogsTest, ANameEditWithoutTextIsLoggedAndChangesNothing) {
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    // The payload is present but empty, so there is no "text" to take. The old name stays and one
    // line is logged.
    post("characterName.editingDidEnd", engine::Dictionary::create());
    EXPECT_EQ(dialogsModel.name, "Mibbi");
    EXPECT_EQ(logLines("has no \"text\""), 1);
}

// ---- Photo ------------------------------------------------------------------------------------------------

TEST_F(DialogsTest, APhotoHidesTheScreensChromeAndBringsItBackASecondAfterTheFlash) {
    for (const char* tutorial : {"passed", "started"}) {
        SCOPED_TRACE(tutorial);
        // Both passes enter the screen with the tutorial passed and change it afterwards. The
        // chrome therefore starts out alike, and the state that counts is the one found when it is
        // brought back.
        setUserData("PlaygroundTutorialStatus", "passed");
        watch({"doTakePhoto"});
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        setUserData("PlaygroundTutorialStatus", tutorial);
        engine::Node* chrome[] = {screen->*DialogState::header, screen->*DialogState::tools,
                                  screen->*DialogState::sidePanel, screen->*DialogState::gift};
        recorder.posts.clear();
        screen->takePhotoPressed(nullptr);
        EXPECT_EQ(posts("doTakePhoto"), 1);
        for (engine::Node* node : chrome) EXPECT_FALSE(node->isVisible());
        EXPECT_FALSE((screen->*DialogState::giftHand)->isVisible());

        screen->takePhotoDidFinish();
        // The two waits lie on either side of one second: at 0.95 the header is still hidden, and
        // at 1.05 it is back.
        run(0.95f);
        EXPECT_FALSE((screen->*DialogState::header)->isVisible());
        run(0.1f);
        // The gift is left out here because its return depends on the tutorial. It and its hand
        // come back when that is passed and stay hidden when it is only started.
        for (engine::Node* node : {chrome[0], chrome[1], chrome[2]}) EXPECT_TRUE(node->isVisible());
        const bool done = std::string(tutorial) == "passed";
        EXPECT_EQ((screen->*DialogState::gift)->isVisible(), done);
        EXPECT_EQ((screen->*DialogState::giftHand)->isVisible(), done);
        removeScreens();
        frame();
    }
}

TEST_F(DialogsTest, NoPhotoWhileTheRoomChanges) {
    watch({"doTakePhoto"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    // Stands in for a change of room under way. The press must be ignored as a whole: no photo is
    // asked for and the header stays in view.
    screen->setLocationChanging(true);
    screen->takePhotoPressed(nullptr);
    EXPECT_EQ(posts("doTakePhoto"), 0);
    EXPECT_TRUE((screen->*DialogState::header)->isVisible());
}

// The second pass matters as much as the first: a photo that merely toggled the menu would close
// an open one but open a closed one.
TEST_F(DialogsTest, APhotoClosesAnOpenDropDownAndLeavesAClosedOneClosed) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        SamplePetScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        if (open) screen->dropDownPressed(nullptr);
        ASSERT_EQ(screen->isDropDownMenuOpen(), open);
        screen->takePhotoPressed(nullptr);
        EXPECT_FALSE(screen->isDropDownMenuOpen());
        removeScreens();
        frame();
    }
}

TEST_F(DialogsTest, TheSavedPhotoDialogReportsTheRoomWhenItCloses) {
    watch({"screenshot.done.kitchen"});
    SamplePetScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    // Called directly, as if the dialog had just closed. The room's name ends the post, and a new
    // screen starts in the kitchen.
    screen->savedPhotoDialogLayerUnloaded(nullptr);
    EXPECT_EQ(posts("screenshot.done.kitchen"), 1);
}

} // namespace
} // namespace petscreentest
