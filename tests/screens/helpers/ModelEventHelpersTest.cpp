// The helpers that turn model events into screen events: baby wants, prizes
// and awards, level up.
#include "RecordingScreen.h"
#include "core/utils/HelperUtils.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/helpers/LevelUpHelper.h"
#include "screens/helpers/PrizeHelper.h"
#include "screens/minigames/GamesManager.h"
#include "shell/popups/PopupsMgr.h"

namespace helperstest {
namespace {

// Holds the GamesManager that the derived fixtures pass by reference to their helpers. A derived
// SetUp calls this one first, and a derived TearDown releases its helper before calling this
// TearDown, so the manager outlives the helper built on it.
class WithLauncher : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        launcher = new GamesManager();
    }
    void TearDown() override {
        engine::safeRelease(launcher);
        HelpersTest::TearDown();
    }
    // Moves the time source by whole seconds without running frames, so a wall-clock period can
    // pass with no scheduled tick in between. The LL factor makes the product 64 bits wide.
    static void wallClockOn(int seconds) {
        qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + seconds * 1000LL);
    }
    GamesManager* launcher = nullptr;
};

class BabyWants : public WithLauncher {
protected:
    void SetUp() override {
        WithLauncher::SetUp();
        // An idle time of more than 30 s or more than 60 s since the last ask is what the tests
        // below use to make a bubble due.
        screen->periods = {{"Idle", 30}, {"Active", 60}};
        screen->wantedNeed = "food";
        wants = new BabyWantsHelper(*screen, model, *launcher);
    }
    void TearDown() override {
        engine::safeRelease(wants);
        WithLauncher::TearDown();
    }
    BabyWantsHelper* wants = nullptr;
};

TEST_F(BabyWants, ABubbleFollowsIdlenessOrTheActivePeriod) {
    struct Case {
        float idle;
        int since;
        bool shows;
    };
    // 20 s idle is under 30 and 40 s since is under 60, so nothing shows. 35 s idle passes the
    // first limit alone, and 61 s since passes the second alone, so either one is enough.
    for (const Case& c : {Case{20, 40, false}, Case{35, 40, true}, Case{0, 61, true}}) {
        SCOPED_TRACE(testing::Message() << c.idle << " idle, " << c.since << " since");
        // The clock is moved after the helper is built, so the time since counts from its
        // construction. A helper reused between cases would carry over the period restarted by the
        // case before.
        BabyWantsHelper* fresh = new BabyWantsHelper(*screen, model, *launcher);
        screen->clear();
        screen->idleTime = c.idle;
        wallClockOn(c.since);
        fresh->launchBabyWants(false, false);
        EXPECT_EQ(screen->count("showBabyWants food"), c.shows ? 1 : 0);
        const auto appeared = screen->events("Baby_Wants_Appeared");
        ASSERT_EQ(appeared.size(), c.shows ? 1u : 0u);
        if (c.shows) {
            EXPECT_EQ(appeared[0].texts.at("Location_Name"), "food");
        }
        fresh->release();
    }
}

TEST_F(BabyWants, AnUnansweredBubbleClosesAtTheThirdTick) {
    post("launchBabyWants");
    ASSERT_TRUE(wants->isShown());
    EXPECT_EQ(wants->getCurrentWants(), "food");
    // No exit has been posted by 10.05 s and exactly one by 15.05 s. The extra 0.05 s keeps both
    // checks clear of the tick itself.
    run(10.05f);
    EXPECT_EQ(screen->posted("babyWants.exit"), 0);
    run(5);
    EXPECT_EQ(screen->posted("babyWants.exit"), 1);
    EXPECT_FALSE(wants->isShown());
    EXPECT_EQ(screen->count("showBabyWants food"), 1);
}

TEST_F(BabyWants, AForcedLaunchWaitsForNothingButSleepAndGames) {
    model.sleeping = true;
    post("launchBabyWants");
    // Sleep is lifted before the game begins, so each of the two refused launches has a single
    // cause.
    model.sleeping = false;
    launcher->notifyWillStartMiniGame();
    post("launchBabyWants");
    EXPECT_FALSE(screen->called("showBabyWants food"));

    // No period has passed, yet the forced launch shows at once.
    GamesManager* noGame = new GamesManager();
    // The shared launcher has already been told that a game is starting, so this helper gets a
    // manager of its own that knows of none.
    BabyWantsHelper* free = new BabyWantsHelper(*screen, model, *noGame);
    free->launchBabyWants(true, true);
    EXPECT_TRUE(screen->called("showBabyWants food"));
    free->release();
    noGame->release();
}

TEST_F(BabyWants, AnEmptyNeedShowsNothingButRestartsThePeriods) {
    screen->wantedNeed = "";
    // 61 s passes the active period, so the helper does ask for a need and gets the empty one.
    wallClockOn(61);
    wants->launchBabyWants(false, false);
    EXPECT_FALSE(wants->isShown());
    screen->wantedNeed = "food";
    wallClockOn(40);
    wants->launchBabyWants(false, false);
    EXPECT_FALSE(wants->isShown()) << "40 s since the empty ask, not 101";
    // 40 + 21 = 61 s since the empty ask. That this shows proves that the launch at 40 s, which
    // was not yet due, left the period running.
    wallClockOn(21);
    wants->launchBabyWants(false, false);
    EXPECT_TRUE(wants->isShown());
}

class Prizes : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        prizes = new PrizeHelper(*screen, model);
        // The three grades cover the three states: reached with its reward unclaimed, reached and
        // already claimed, and not reached at 3 of 10. The tests below depend on this mix.
        model.grades["feeder1"] = {"Little feeder", "", true, 5, 5, false, 1500};
        model.grades["feeder2"] = {"Feeder", "", true, 20, 20, true, 300};
        model.grades["feeder3"] = {"Big feeder", "Feed the baby ten times with the bottle", false, 3, 10, false, 50};
    }
    void TearDown() override {
        engine::safeRelease(prizes);
        HelpersTest::TearDown();
    }
    PrizeHelper* prizes = nullptr;
};

TEST_F(Prizes, GiftCoinsFlyInNinthsOneEveryTwentiethOfASecond) {
    struct Case {
        int coins;
        Names chunks;
    };
    // 100 / 9 gives 11, so nine chunks carry 99 and a tenth carries the 1 left over. By ninths 20
    // would give chunks of 2, yet it goes in fives, and 7 goes as a 5 and the remaining 2.
    Names hundred(9, "currency 11");
    hundred.push_back("currency 1");
    for (const Case& c :
         {Case{100, hundred}, Case{20, Names(4, "currency 5")}, Case{7, {"currency 5", "currency 2"}}}) {
        SCOPED_TRACE(c.coins);
        model.influences.clear();
        prizes->createGiftCoins(c.coins);
        // The checks fall at 0.2, 0.27 and 0.32 s. With the first chunk at 0.25 s and the second
        // at 0.30 s, they see none, one and two; the third is not due until 0.35 s.
        run(0.2f);
        EXPECT_TRUE(model.influences.empty()) << "the first after 0.25 s";
        run(0.07f);
        EXPECT_EQ(model.influences.size(), 1u);
        run(0.05f);
        EXPECT_EQ(model.influences.size(), std::min<std::size_t>(2, c.chunks.size()));
        // The longest list has ten chunks and ends at 0.25 + 9 * 0.05 = 0.70 s, well within this
        // run, so the helper is idle again before the next case.
        run(1);
        EXPECT_EQ(model.influences, c.chunks);
        EXPECT_EQ(prizes->getCoinsToFly(), 0);
    }
    EXPECT_EQ(model.coins, 0) << "the coins are paid where they land";
}

TEST_F(Prizes, CoinsStillToFlyAreCreditedWhenTheScreenGoes) {
    prizes->createGiftCoins(100);
    run(0.27f);
    ASSERT_EQ(model.influences, Names{"currency 11"});
    engine::safeRelease(prizes);
    // Cleared so that TearDown does not release the helper a second time.
    prizes = nullptr;
    // One chunk of 11 has flown, so 100 - 11 = 89 are credited directly. The run after it shows
    // that no scheduled chunk outlives the helper and that the rest is not paid twice.
    EXPECT_EQ(model.coins, 89);
    run(1);
    EXPECT_EQ(model.influences.size(), 1u);
    EXPECT_EQ(model.coins, 89);
}

TEST_F(Prizes, TheDailyBonusIsTheModelsBonusOfItsDay) {
    model.bonusDay = 3;
    prizes->createDailyBonusGiftCoins();
    run(1);
    // The same chunks as for a gift of 20 coins.
    EXPECT_EQ(model.influences, Names(4, "currency 5"));
}

TEST_F(Prizes, AnAwardRowShowsStarsAndClaimableRewards) {
    engine::Dictionary* item = prizes->buildAwardItem("feeder");
    EXPECT_EQ(item->valueForKey("name")->text(), "feeder");
    auto* notifications = dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications"));
    ASSERT_NE(notifications, nullptr);
    Names keys;
    for (const auto& entry : notifications->entries()) keys.push_back(entry.first);
    // Sorted so that the comparison does not depend on the dictionary's own order.
    std::sort(keys.begin(), keys.end());
    // Grades 1 and 2 are reached and get stars. Grade 2 is already claimed and grade 3 not
    // reached, so grade 1 alone has a reward key.
    EXPECT_EQ(keys, (Names{"Award.item", "Award.reward1", "Award.star1", "Award.star2"}));
    auto text = [&](const char* key, const char* inner) {
        return dynamic_cast<engine::Dictionary*>(notifications->objectForKey(key))->valueForKey(inner)->text();
    };
    EXPECT_EQ(text("Award.item", "caption"), "Little feeder");
    EXPECT_EQ(text("Award.reward1", "reward"), "1,500");
}

TEST_F(Prizes, TheDescriptionDialogTellsWhatIsToGo) {
    prizes->handleAwardItemPressed("feeder");
    EXPECT_EQ(screen->postNames(), (Names{"AwardsDescription.dialog", "AwardsDescription.item", "AwardDescription"}));
    // The description comes third, after the dialog and its item, which is why index 2 is read
    // here and again below. It describes feeder3, the one grade not yet reached.
    const Post& description = screen->posts[2];
    EXPECT_EQ(description.texts.at("description"),
              HelperUtils::wordWrap("Feed the baby ten times with the bottle", PrizeHelper::kDescriptionWidth));
    // Proves that the text is long enough to be wrapped; a short one would satisfy the comparison
    // above without testing the wrap.
    EXPECT_NE(description.texts.at("description").find('\n'), std::string::npos);
    // 10 needed less 3 done.
    EXPECT_EQ(description.texts.at("moreToGo"), "7");
    EXPECT_EQ(description.texts.at("reward"), "50");

    screen->clear();
    // The counts stay at 3 of 10, so the 0 to go below follows from the achieved flag and not from
    // the subtraction.
    model.grades["feeder3"].achieved = true;
    prizes->handleAwardItemPressed("feeder");
    EXPECT_EQ(screen->posts[2].texts.at("moreToGo"), "0");
    EXPECT_EQ(screen->posts[2].texts.at("reward"), "0");
    const Names names = screen->postNames();
    // Skips the three posts of the dialog itself; what is left are the notices sent when no grade
    // remains.
    EXPECT_EQ(Names(names.begin() + 3, names.end()),
              (Names{"AwardDescription.noMoreToGo", "AwardDescription.noReward"}));
}

TEST_F(Prizes, AClaimAppliesTheRewardsAndTellsTheAmount) {
    prizes->handleClaimReward("feeder1");
    EXPECT_EQ(model.appliedAwards, Names{"feeder1"});
    EXPECT_EQ(screen->calls, Names{"updateCurrency"});
    ASSERT_EQ(screen->postNames(), Names{"Award.rewardClaimed"});
    // The claimed amount carries a trailing $ that the award row's text does not have.
    EXPECT_EQ(screen->posts[0].texts.at("reward"), "1,500$");
}

class LevelUp : public WithLauncher {
protected:
    void SetUp() override {
        WithLauncher::SetUp();
        model.level = 4;
        model.unlocked = {{4, {"brush", "soap"}}, {5, {"comb"}}};
        model.visualState = 2;
        model.age = "toddler";
        model.playSeconds = 185;
        model.coins = 300;
        // The mode is set on a shared instance that outlives the test, so TearDown has to switch
        // it off again for the tests that follow.
        qvServices::PopupsMgr::instance()->setDebugPopupAdsMode(true);
        levelUp = new LevelUpHelper(*screen, model, *launcher);
    }
    void TearDown() override {
        qvServices::PopupsMgr::instance()->setDebugPopupAdsMode(false);
        engine::safeRelease(levelUp);
        WithLauncher::TearDown();
    }
    LevelUpHelper* levelUp = nullptr;
};

TEST_F(LevelUp, TheLevelIsAnnouncedAndItsDialogFollows) {
    post("LevelUp");
    // These go out within the post itself, before any time has run. The dialog is a separate,
    // later step.
    EXPECT_EQ(screen->postNames(), (Names{"newLevelReached", "logAnalyticsEvent", "logAnalyticsEvent"}));
    EXPECT_EQ(capture.alerts, Names{"Test popup ads: Popup ad from xml location 4 was popped"});
    EXPECT_EQ(screen->events("Level_Reached").at(0).texts.at("Level_Number"), "4");
    const Post detailed = screen->events("Level_Reached 4").at(0);
    // The key really ends in a space, and the lookup fails without it. 185 s of play are reported
    // as 3 whole minutes.
    EXPECT_EQ(detailed.texts.at("Total_Play_Time_For_Level "), "3");
    EXPECT_EQ(detailed.texts.at("Currency_Amount"), "300");

    screen->clear();
    // Still silent at 0.7 s and complete at 0.8 s, so the dialog's delay ends between the two.
    run(0.7f);
    EXPECT_TRUE(screen->posts.empty());
    run(0.1f);
    // The 2 in the second name is the model's visual state.
    EXPECT_EQ(screen->postNames(), (Names{"LevelUp.dialog", "LevelUp.characterState2", "LevelUp.info"}));
    EXPECT_EQ(screen->calls, Names{"launchLevelUpDialog brush,soap"});
    EXPECT_EQ(screen->posts[2].texts.at("level"), "4");
    EXPECT_EQ(screen->posts[2].texts.at("ageDescription"), "toddler");
}

TEST_F(LevelUp, TwoLevelsBeforeTheDialogShareIt) {
    post("LevelUp");
    run(0.3f);
    model.level = 5;
    post("LevelUp");
    // Long enough for a dialog of the second level's own, counted from 0.3 s, to appear as well if
    // there were one.
    run(2);
    EXPECT_EQ(screen->calls, Names{"launchLevelUpDialog brush,soap,comb"});
    EXPECT_EQ(screen->posted("LevelUp.dialog"), 1);
}

TEST_F(LevelUp, DuringAGameOnlyThePostponedFlag) {
    launcher->notifyWillStartMiniGame();
    post("LevelUp");
    run(1);
    // With a game already running when the level is reached, even the announcement and its
    // analytics are held back, not just the dialog.
    EXPECT_TRUE(screen->posts.empty());
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_TRUE(levelUp->isLevelUpDialogPostponed());
}

TEST_F(LevelUp, AGameStartedBeforeTheDialogPostponesIt) {
    post("LevelUp");
    // The game begins after the announcement but before the delay ends, so the helper has to look
    // for a running game again when the dialog is due.
    launcher->notifyWillStartMiniGame();
    run(1);
    EXPECT_TRUE(levelUp->isLevelUpDialogPostponed());
    EXPECT_EQ(screen->posted("LevelUp.dialog"), 0);
}

} // namespace
} // namespace helperstest
