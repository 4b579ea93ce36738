/*
 * Tests the serving game around the stand: patience, payment, the level's end, arrivals, dishes,
 * start, pause and refused configurations. Each test edits a configuration, starts level 1 or 2
 * with it and then either plays by touches or calls the controller directly, with frames run for
 * whatever takes time. Results are read from the customers, the view and the recording reader.
 * Sounds and analytics calls add up over several levels in one test, whereas the reader is
 * replaced where a fresh count is needed.
 */
#include "ServingTest.h"

#include "nqs/notification/NotificationCenter.h"

#include <engine/LabelTTF.h>
#include <engine/ProgressTimer.h>

#include <algorithm>

namespace {

using namespace servingtest;

class ServingGameTest : public ServingTest {
protected:
    // The picture of the customer's type in a mood.
    static engine::Texture* face(GenericServingCustomerViewController* customer, std::string CustomerTextures::*mood) {
        // The pointer to member picks the mood's file name from the pictures of this customer's
        // type, so the check works whichever type arrived.
        return textureOf(GenericServingModel::sharedModel()->getCustomerModel(customer->getCustomerType()).textures.*
                         mood);
    }
};

// Customers ----------------------------------------------------------------------------

TEST_F(ServingGameTest, PatienceOfTenGoesHeartByHeartAndLeavesAtTen) {
    // Both ends of the range are set to 10, so patience is exactly 10 s and every change has a
    // fixed time: angry at 5 s, very angry at 7, leaving at 10, gone at 11.3. The same trick with
    // "4" shortens the later tests.
    Config config;
    config.levels[0].leaving[0] = config.levels[0].leaving[1] = "10";
    ASSERT_TRUE(start(1, config));
    ASSERT_TRUE(waitForCustomer());
    GenericServingCustomerViewController* customer = customerAt(0);
    GenericServingCustomerView* face = customer->getView();
    engine::Node* node = face->outlet("m_customerNode");
    EXPECT_TRUE(face->outlet("m_bubble")->isVisible());
    EXPECT_FLOAT_EQ(customer->getHappyDelay(), 4);
    // Half a second into the warning, which runs from 4 to 5 s. Only the picture pulses; the mood
    // is still the first.
    run(4.5f);
    EXPECT_LT(node->getScale(), 1) << "the warning pulses from 4 s";
    EXPECT_EQ(customer->getMood(), 0);
    EXPECT_TRUE(face->outlet("m_heart0")->isVisible());
    run(0.55f);
    EXPECT_EQ(customer->getMood(), 1) << "angry at 5 s";
    EXPECT_FALSE(face->outlet("m_heart0")->isVisible());
    // Qualified, because the local variable face hides the fixture's function of that name.
    EXPECT_EQ(face->getBody()->getTexture(), ServingGameTest::face(customer, &CustomerTextures::angry));
    run(1.9f);
    EXPECT_TRUE(face->outlet("m_heart1")->isVisible());
    run(0.15f);
    EXPECT_EQ(customer->getMood(), 2) << "very angry at 7 s";
    EXPECT_FALSE(face->outlet("m_heart1")->isVisible());
    EXPECT_TRUE(customer->getCustomerAcceptsDishes());
    run(2.9f);
    EXPECT_TRUE(customer->getCustomerAcceptsDishes());
    run(0.15f);
    EXPECT_FALSE(customer->getCustomerAcceptsDishes()) << "leaving at 10 s";
    EXPECT_EQ(effectsOf("costumer_leaving.mp3"), 1u);
    run(1.4f);
    EXPECT_EQ(customerAt(0), nullptr) << "gone 1.3 s later";
    // One for each of the two hearts seen to go. Leaving has its own sound and doesn't add a
    // third.
    EXPECT_EQ(effectsOf("Losing_heart.mp3"), 2u);
}

TEST_F(ServingGameTest, PatienceOfFourWarnsAgainAtTheNextFrame) {
    Config config;
    config.levels[0].leaving[0] = config.levels[0].leaving[1] = "4";
    ASSERT_TRUE(start(1, config));
    ASSERT_TRUE(waitForCustomer());
    GenericServingCustomerViewController* customer = customerAt(0);
    // With a patience of 10 the second mood lasts from 5 to 7 s, a fifth of the whole, with 1 s of
    // warning at its end. A fifth of 4 is 0.8 s, less than the warning, so the delay is 0.8 - 1 =
    // -0.2.
    EXPECT_NEAR(customer->getAngryDelay(), -0.2f, 1e-6);
    while (customer->getMood() == 0) frame();
    EXPECT_TRUE(customer->getView()->isStepScheduled(GenericServingCustomerView::kWarnStep));
    // A negative delay must not hold the warning back: within two frames it has run and the next
    // change of mood is scheduled.
    frame();
    frame();
    EXPECT_TRUE(customer->getView()->isStepScheduled(GenericServingCustomerView::kChangeStateStep))
        << "the warning ran at once";
}

TEST_F(ServingGameTest, AnOrderTakesWhatItStillWaitsFor) {
    Config config;
    config.requests = {{{"mainDish", {"bun", "hotdog", "ketchup"}}, {"drink", {"redSoda"}}}};
    ASSERT_TRUE(start(1, config));
    ASSERT_TRUE(waitForCustomer());
    GenericServingCustomerViewController* customer = customerAt(0);
    // The parts must be the same set as ordered: one too few or one too many is refused, while
    // their order doesn't matter.
    EXPECT_FALSE(customer->isMatchCustomerRequest("mainDish", {"bun", "hotdog"}));
    EXPECT_FALSE(customer->isMatchCustomerRequest("mainDish", {"bun", "hotdog", "ketchup", "mayo"}));
    EXPECT_TRUE(customer->isMatchCustomerRequest("mainDish", {"hotdog", "ketchup", "bun"}));
    EXPECT_FALSE(customer->isMatchCustomerRequest("dessert", {"redSoda"}));
    ASSERT_TRUE(customer->isMatchCustomerRequest("drink", {"redSoda"}));
    // Accepts the dish without asking again whether it matches, so the match is asserted first.
    customer->handleCustomerAcceptedDish("drink");
    EXPECT_FALSE(customer->isMatchCustomerRequest("drink", {"redSoda"})) << "served once";
    EXPECT_EQ(customer->getView()->getRequestSprites().count("drink"), 0u);
    // Nothing is paid for a part of the order; the whole sum comes with the last dish.
    EXPECT_EQ(controller().getMoney(), 0);
    customer->handleCustomerAcceptedDish("mainDish");
    EXPECT_EQ(controller().getMoney(), 8) << "worth 8, happy: 8.8";
    // Types count from 0 and the sound files from 1: type 0 plays thank_you_1.mp3.
    EXPECT_EQ(effectsOf("thank_you_" + std::to_string(customer->getCustomerType() + 1) + ".mp3"), 1u);
    EXPECT_EQ(customer->getView()->getBody()->getTexture(), face(customer, &CustomerTextures::happy));
    run(1.1f);
    EXPECT_FALSE(customer->getCustomerAcceptsDishes()) << "leaving 1 s after";
}

TEST_F(ServingGameTest, AnOrderCompletedWhileAngryKeepsTheAngryFace) {
    Config config;
    config.levels[0].leaving[0] = config.levels[0].leaving[1] = "4";
    ASSERT_TRUE(start(1, config));
    ASSERT_TRUE(waitForCustomer());
    GenericServingCustomerViewController* customer = customerAt(0);
    while (customer->getMood() == 0) frame();
    // The order of the two dishes doesn't matter; the second completes the request and brings the
    // payment for both.
    customer->handleCustomerAcceptedDish("mainDish");
    customer->handleCustomerAcceptedDish("drink");
    EXPECT_EQ(customer->getView()->getBody()->getTexture(), face(customer, &CustomerTextures::angry));
    EXPECT_EQ(controller().getMoney(), 7) << "worth 7 by an angry customer: 7.35";
}

// Payment ------------------------------------------------------------------------------

TEST_F(ServingGameTest, PaymentFollowsTheMoodAndTheScoreTheMoney) {
    // A happy customer pays a tenth more and an angry one a twentieth, cut to whole numbers. Worth
    // 8 gives 8.8 and 8.4, so 8 both times; worth 10 gives 11 and 10.5, so 11 and 10. The small
    // sum shows the cut, the larger one the difference.
    struct Case {
        int a, b;
        int paid[3]; // happy, angry, very angry
    };
    const Case cases[] = {{5, 3, {8, 8, 8}}, {6, 4, {11, 10, 10}}};
    for (const Case& c : cases) {
        Config config;
        config.requests = {{{"mainDish", {"a", "b"}}}};
        config.worth = {{"a", c.a}, {"b", c.b}};
        // A leftover from an earlier game, which the start has to clear.
        NQS::GameDataManager::sharedGameDataManager().scores().getScore("servingGameScore").setValue(55);
        ASSERT_TRUE(start(1, config));
        EXPECT_EQ(score(), 0) << "set at the level's creation";
        int before = 0;
        for (int mood = 0; mood < 3; ++mood) {
            controller().getPaidForRequest(0, mood);
            EXPECT_EQ(controller().getMoney() - before, c.paid[mood]) << c.a + c.b << " mood " << mood;
            EXPECT_EQ(score(), controller().getMoney());
            // The money adds up over the three moods, so each payment is measured against the sum
            // before it.
            before = controller().getMoney();
        }
        endLevel();
    }
}

// The level's end ------------------------------------------------------------------------

TEST_F(ServingGameTest, TheGoalEndsTheLevelWhenTheBarHasGrown) {
    struct Case {
        int level;
        const char* value;
    };
    for (const Case& c : {Case{1, "notLastLevel"}, Case{2, "lastLevel"}}) {
        // Drops the first level's report, so that index 0 below is the report of this case.
        reader = RecordingReader();
        Config config;
        // The default request is worth 7 and a happy customer pays 7.7, cut to 7, so one payment
        // reaches the goal exactly.
        config.levels[c.level - 1].goal = 7;
        ASSERT_TRUE(start(c.level, config));
        controller().getPaidForRequest(0, 0);
        // The bar is filled for 0.4 s by now, so its growth began at 0.8 s and ends at 1.3 s. The
        // level is won only then, although the money was booked at once.
        run(1.2f);
        EXPECT_TRUE(reader.reports.empty()) << "the money still flies and the bar grows";
        EXPECT_NEAR(view().getMoneyBar()->getPercentage(), 80, 5) << "0.4 s of the bar's 0.5";
        run(0.2f);
        ASSERT_EQ(reader.reports.size(), 1u) << c.level;
        EXPECT_EQ(reader.reports[0], (ExternalLayerResults{{"success", c.value}}));
        // The count at the time of the report equals the count now, so no event was logged after
        // it.
        EXPECT_EQ(reader.eventsAtReport[0], javatest::callsTo("AnalyticsService", "logEventWithParam").size())
            << "the event comes first";
        const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
        ASSERT_FALSE(events.empty());
        EXPECT_NE(std::find(events.back().args.begin(), events.back().args.end(), "ServingGameWin"),
                  events.back().args.end());
        // Sounds are not reset between the cases, so the first win makes one and the second makes
        // two, which happens to be the level's number. Another order of the cases would break
        // this.
        EXPECT_EQ(effectsOf("winningLevel.mp3"), static_cast<std::size_t>(c.level));
        endLevel();
    }
}

TEST_F(ServingGameTest, TimeOutLosesOnceAndTwoPaymentsInFlightReportOnce) {
    Config config;
    config.levels[0].time = 3;
    config.levels[0].goal = 7;
    config.levels[1].goal = 7;
    ASSERT_TRUE(start(1, config));
    // Each payment alone reaches the goal of 7, so two of them are under way when the level is
    // won, and the second must not report again.
    controller().getPaidForRequest(0, 2);
    controller().getPaidForRequest(0, 2);
    run(2);
    ASSERT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(reader.reports[0], (ExternalLayerResults{{"success", "notLastLevel"}}));
    // Goes past the 3 s of the level: a won level must not be lost afterwards.
    run(2);
    EXPECT_EQ(reader.reports.size(), 1u) << "the level's time ends nothing more";
    endLevel();

    reader = RecordingReader();
    // Entry 1 is level 2. No payment is made this time, so only the clock can end it.
    config.levels[1].time = 3;
    ASSERT_TRUE(start(2, config));
    run(2.9f);
    EXPECT_TRUE(reader.reports.empty());
    run(0.2f);
    ASSERT_EQ(reader.reports.size(), 1u);
    // A loss carries an empty value, unlike a win, which says whether the level was the last.
    EXPECT_EQ(reader.reports[0], (ExternalLayerResults{{"failure", ""}}));
    const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
    ASSERT_FALSE(events.empty());
    const std::vector<std::string>& args = events.back().args;
    // Searched for by value, since the position among the arguments is of no interest here.
    EXPECT_NE(std::find(args.begin(), args.end(), "ServingGameLose"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "Level"), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), "2"), args.end());
    EXPECT_EQ(view().getDigitalTimer()->getString(), "0:00");
}

TEST_F(ServingGameTest, TheLastTenSecondsAreRedOnTheAlarmDial) {
    Config config;
    // Two seconds above the limit, so both sides of it are seen: 11 s left is still normal, 10 s
    // left is already red.
    config.levels[0].time = 12;
    ASSERT_TRUE(start(1, config));
    EXPECT_EQ(view().getDigitalTimer()->getString(), "0:12");
    run(1.05f);
    EXPECT_EQ(view().getDigitalTimer()->getString(), "0:11");
    EXPECT_NE(view().getDigitalTimer()->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(effectsOf("clock_1_sec.mp3"), 0u);
    run(1);
    EXPECT_EQ(view().getDigitalTimer()->getString(), "0:10");
    EXPECT_EQ(view().getDigitalTimer()->getColor(), (engine::Color3B{255, 0, 0}));
    auto* dial = dynamic_cast<engine::Sprite*>(view().outlet("m_timerFrame"));
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->getTexture(), textureOf("miniGames/serving/images/UI/timer_alarm.png"));
    // The ticking starts with the same second as the red, so it has been heard once and not at
    // 0:11.
    EXPECT_EQ(effectsOf("clock_1_sec.mp3"), 1u);
    // 10 of 12 seconds are left, which is 83.33 per cent.
    EXPECT_NEAR(view().getTimeBar()->getPercentage(), 1000.0 / 12, 0.01);
}

// Arrivals, the bag and dishes ------------------------------------------------------------

TEST_F(ServingGameTest, TheBagHoldsEachOrderByItsQuantityAndIsRefilledWhenEmpty) {
    Config config;
    config.requests.push_back({{"drink", {"greenSoda"}}});
    config.levels[1].atOnce = 3;
    // Pairs of request index and quantity: request 0 twice and request 1 once make a bag of 0, 0,
    // 1.
    config.levels[1].requests = {{0, 2}, {1, 1}};
    // Puts the next arrival 50 s away, so only the customers made by hand below draw from the bag.
    config.levels[1].noCustomers[0] = config.levels[1].noCustomers[1] = "50";
    ASSERT_TRUE(start(2, config));
    std::vector<int> bag = controller().getOrderBag();
    std::sort(bag.begin(), bag.end());
    EXPECT_EQ(bag, (std::vector<int>{0, 0, 1}));
    std::vector<int> dealt;
    std::vector<std::size_t> left;
    for (int i = 0; i < 4; ++i) {
        controller().createNewCustomerNow();
        ASSERT_EQ(controller().getCustomers().size(), 1u);
        const auto& [place, customer] = *controller().getCustomers().begin();
        // Read before the customer is removed at the end of this round, after which it may no
        // longer be used.
        dealt.push_back(customer->getRequestIndex());
        left.push_back(controller().getOrderBag().size());
        // Frees the place. Otherwise the three places would be full by the fourth customer and
        // nobody would draw from the new bag.
        controller().removeCustomerFromLocation(place);
    }
    EXPECT_EQ(left, (std::vector<std::size_t>{2, 1, 0, 2})) << "the fourth opens a new bag";
    // The draw is random, so only the first three are compared, as a sorted set: together they are
    // one whole bag. The fourth comes from a new bag and may be either request.
    std::sort(dealt.begin(), dealt.begin() + 3);
    EXPECT_EQ(std::vector<int>(dealt.begin(), dealt.begin() + 3), (std::vector<int>{0, 0, 1}));
}

TEST_F(ServingGameTest, LevelOneSeatsOneCustomerAtPlaceZeroAndOthersUseTheFreePlaces) {
    Config config;
    // Two are allowed at once, and still level 1 uses only place 0. The limit alone doesn't decide
    // how many are seated.
    config.levels[0].atOnce = 2;
    config.levels[1].atOnce = 3;
    config.levels[0].noCustomers[0] = config.levels[0].noCustomers[1] = "50";
    config.levels[1].noCustomers[0] = config.levels[1].noCustomers[1] = "50";
    ASSERT_TRUE(start(1, config));
    controller().createNewCustomerNow();
    controller().createNewCustomerNow();
    ASSERT_EQ(controller().getCustomers().size(), 1u) << "the second waits for place 0";
    EXPECT_NE(customerAt(0), nullptr);
    endLevel();
    ASSERT_TRUE(start(2, config));
    // One call more than there are places. The fourth finds none free and must add nobody.
    for (int i = 0; i < 4; ++i) controller().createNewCustomerNow();
    ASSERT_EQ(controller().getCustomers().size(), 3u);
    std::vector<int> types;
    for (const auto& [place, customer] : controller().getCustomers()) types.push_back(customer->getCustomerType());
    // Which type takes which place is random, so they are sorted before the comparison.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2})) << "each type once in the scene";
}

TEST_F(ServingGameTest, ADishGoesToTheCustomerUnderItOrBack) {
    Config config;
    config.levels[1].atOnce = 3;
    config.levels[1].noCustomers[0] = config.levels[1].noCustomers[1] = "50";
    ASSERT_TRUE(start(2, config));
    for (int i = 0; i < 3; ++i) controller().createNewCustomerNow();
    // A customer takes dishes only once it has arrived, so all three are awaited before anything
    // is dropped.
    ASSERT_TRUE(waitForCustomer(0) && waitForCustomer(1) && waitForCustomer(2));
    engine::Node* dish = engine::Node::create();
    view().addChild(dish);
    dish->setPosition(engine::Point{264, 700}); // between places 0 and 1
    // Hits nobody, so it is neither right nor wrong: no order changes and no sound is heard.
    controller().handleDishDropped("drink", {"redSoda"}, dish);
    for (int place = 0; place < 3; ++place) EXPECT_EQ(customerAt(place)->getRemainingOrder().count("drink"), 1u);
    EXPECT_EQ(effectsOf("success.mp3") + effectsOf("failure.mp3"), 0u);
    dish->setPosition(engine::Point{384, 700});
    // Over the customer at place 1 but not what was ordered, so it fails and the order stays open
    // for the right dish that follows.
    controller().handleDishDropped("drink", {"greenSoda"}, dish);
    EXPECT_EQ(effectsOf("failure.mp3"), 1u) << "place 1 wants a red soda";
    controller().handleDishDropped("drink", {"redSoda"}, dish);
    EXPECT_EQ(customerAt(1)->getRemainingOrder().count("drink"), 0u);
    EXPECT_EQ(effectsOf("success.mp3"), 1u);
}

// Start, pause, refusals ---------------------------------------------------------------------

TEST_F(ServingGameTest, TheGoButtonStartsTheLevelOnce) {
    ASSERT_TRUE(start(1, Config{}, {{"showWelcome", "1"}}));
    // Gives the pop-up time to appear before its button is tapped.
    run(0.6f);
    EXPECT_TRUE(view().outlet("m_startPopupPlaceHolder")->isVisible());
    EXPECT_FALSE(controller().isLevelStarted());
    EXPECT_EQ(reader.starts, 0);
    const engine::Point go{384, 462};
    tap(go);
    EXPECT_TRUE(controller().isLevelStarted());
    // Comes after the pop-up has done its work, so it must neither start the level again nor make
    // the button's sound.
    tap(go);
    EXPECT_EQ(reader.starts, 1);
    EXPECT_EQ(effectsOf("general_button1.mp3"), 1u);
    EXPECT_FALSE(view().outlet("m_blockingView")->isVisible());
    run(0.6f);
    // Less than a second has passed since the start, so the clock still shows the full time. The
    // time spent in the pop-up is not taken off.
    EXPECT_EQ(view().getRemainingTime(), 60);
    endLevel();

    reader = RecordingReader();
    ASSERT_TRUE(start(2, Config{}));
    EXPECT_EQ(reader.starts, 0) << "only level 1 announces the game without the pop-up";
    EXPECT_TRUE(controller().isLevelStarted());
}

TEST_F(ServingGameTest, PausedNoPatienceRunsAndNoTouchIsTaken) {
    Config config;
    config.levels[0].leaving[0] = config.levels[0].leaving[1] = "4";
    ASSERT_TRUE(start(1, config));
    ASSERT_TRUE(waitForCustomer());
    // Leaves a drag open on purpose, to see what the pause does with it.
    touch(engine::TouchPhase::Began, kHotDog);
    touch(engine::TouchPhase::Moved, engine::Point{300, 200});
    game->pause();
    EXPECT_EQ(stand().getDraggedSprite(), nullptr) << "the dragged hot dog is dropped";
    const int seconds = view().getRemainingTime();
    // Longer than the whole patience of 4 s, so a clock that ran on would have sent the customer
    // away.
    run(10);
    EXPECT_EQ(customerAt(0)->getMood(), 0);
    EXPECT_EQ(view().getRemainingTime(), seconds);
    // The finger is still down for the test's own helper, so it has to be lifted before another
    // drag can begin.
    touch(engine::TouchPhase::Ended, engine::Point{300, 200});
    drag(kHotDog, kGrill);
    EXPECT_FALSE(maker().isHotDogOnGrill()) << "touches are refused";
    game->resume();
    // Half of 4 s and a little more: patience goes on after the pause, and the customer turns
    // angry 2 s into it.
    run(2.1f);
    EXPECT_EQ(customerAt(0)->getMood(), 1);
    drag(kHotDog, kGrill);
    EXPECT_TRUE(maker().isHotDogOnGrill());
}

TEST_F(ServingGameTest, TheDebugButtonsEndTheLevelOnlyWithTheDebugFlag) {
    struct Case {
        bool debug;
        engine::Point at;
        ExternalLayerResults report; // empty: none
    };
    const Case cases[] = {{true, {560, 885}, {{"success", "notLastLevel"}}},
                          {true, {560, 845}, {{"failure", ""}}},
                          {false, {560, 885}, {}}};
    for (const Case& c : cases) {
        reader = RecordingReader();
        Config config;
        config.debug = c.debug;
        ASSERT_TRUE(start(1, config));
        EXPECT_EQ(view().outlet("m_debugLayer") != nullptr, c.debug);
        tap(c.at);
        // The second tap finds the level already ended and must not report again.
        tap(c.at);
        ASSERT_EQ(reader.reports.size(), c.report.empty() ? 0u : 1u);
        if (!c.report.empty()) {
            EXPECT_EQ(reader.reports[0], c.report);
        }
        endLevel();
    }
}

TEST_F(ServingGameTest, TheGameCallbackPostsTheOutcome) {
    std::vector<std::string> posted;
    const char* names[] = {"servingGame-failure", "servingGame-success-lastLevel", "servingGame-success-notLastLevel"};
    // The names stand in the order in which the outcomes are sent below, so the list of posts can
    // be compared with them directly.
    for (const char* name : names)
        NQS::NotificationCenter::m_sharedInstance.addObserver(
            name, this, [&posted, name](const std::string&, const NQS::NotificationData&) { posted.push_back(name); });
    GenericServingGameCallback callback;
    callback.notify({{"failure", ""}}, nullptr);
    callback.notify({{"success", "lastLevel"}}, nullptr);
    callback.notify({{"success", "notLastLevel"}}, nullptr);
    // A value that is neither of the two known ones posts nothing, which is why three posts are
    // expected from four reports.
    callback.notify({{"success", "other"}}, nullptr);
    // The observers hold a reference to the local list, so they must be gone before the test
    // returns.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(this);
    EXPECT_EQ(posted, std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST_F(ServingGameTest, EachRefusalGivesNullAndNothingRuns) {
    // Each entry spoils one thing in a configuration that would otherwise start, so a refusal can
    // only come from that.
    const std::pair<const char*, std::function<void(Config&)>> cases[] = {
        {"no Levels", [](Config& c) { c.withLevels = false; }},
        {"three at once, two types",
         [](Config& c) {
             // A type appears only once in the scene, so two types can't fill three places.
             c.levels[0].atOnce = 3, c.levels[0].customers = {"0", "1"};
         }},
        {"a request past the list",
         [](Config& c) {
             // Index 5, quantity 1: the index must lie within the list of requests.
             c.levels[0].requests = {{5, 1}};
         }},
        {"an empty bag",
         [](Config& c) {
             // A quantity of 0 leaves nothing to draw, and refilling the bag would not help
             // either.
             c.levels[0].requests = {{0, 0}};
         }},
        {"a goal of 0", [](Config& c) { c.levels[0].goal = 0; }},
    };
    for (const auto& [what, edit] : cases) {
        Config config;
        edit(config);
        EXPECT_FALSE(start(1, config)) << what;
        EXPECT_FALSE(GenericServingViewController::lastRefusal().empty()) << what;
        // Nothing was created, and destroy must still be harmless, even when it is called twice.
        game->destroy();
        game->destroy();
    }
    // The configuration has two levels, so 3 is one too many. A missing level number is refused in
    // the same way.
    EXPECT_FALSE(start(3, Config{})) << "past the levels";
    EXPECT_FALSE(start(1, Config{}, {{"initLevel", "<none>"}}));
    // Some time for anything that a refused start might have left running, before the reader is
    // checked to be empty.
    run(3);
    EXPECT_TRUE(reader.reports.empty());
    EXPECT_EQ(reader.starts, 0);
}

} // namespace
