/*
 * Checks how a pet's needs change over simulated time, comparing what the character reports with
 * the scores stored beneath it. A reading is worked out from the stored score, the time since its
 * stamp and the rate now in force, and leaves the score alone. Influences, sleep and level changes
 * first commit what has accrued and then count afresh from that moment. AbsenceTest adds a trip to
 * the background and back, and NeedErrorTest feeds the build broken configurations. Configuration
 * edits have to come before the buildCharacter() call that is meant to see them.
 */
#include "model/ModelTest.h"
#include "CaseName.h"

#include "model/needs/NeedManager.h"

#include <climits>

namespace modeltest {
namespace {

using NeedsTest = ModelTest;

// Hunger: capacity 100, -0.0025 of the capacity a second, full at the start.
TEST_F(NeedsTest, DrainsAtTheOnGameRateAndStopsAtZero) {
    GameCharacter& pet = buildCharacter();
    // At 0.25 points a second, 60 s cost 15 points and 240 s cost 60. After 480 s the sum would be
    // -20, which is reported as 0. With a capacity of 100 the value and the percentage are the
    // same number.
    const std::pair<int, int> table[] = {{0, 100}, {60, 85}, {120, 70}, {240, 40}, {480, 0}, {2000, 0}};
    for (const auto& [seconds, value] : table) {
        // Set from kStart rather than advanced, so the table holds total times since the start,
        // not steps.
        qvzorb::TimeSource::set(kStart + seconds);
        EXPECT_EQ(value, pet.getNeedValue("Hunger")) << seconds << " s";
        EXPECT_EQ(value, pet.getNeedValueInPercents("Hunger")) << seconds << " s";
    }
    EXPECT_EQ(100, score("Hunger").getValue()); // reading changes nothing
}

TEST_F(NeedsTest, NeverStampedNeedKeepsItsValueUntilItsFirstChange) {
    GameCharacter& pet = buildCharacter();
    // Without a stamp there is no moment to count from, so the 600 s below, worth 150 points, cost
    // nothing.
    persistency.values.erase("Score.Hunger.SaveTime");
    advance(600);
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
    // An influence of 0 leaves the value at 100 but stamps the need, so the next 60 s count and
    // cost 15 points.
    EXPECT_TRUE(pet.applyInfluence("Hunger", 0));
    advance(60);
    EXPECT_EQ(85, pet.getNeedValue("Hunger"));
}

// Each influence adds to the value as it stands now, not to the last stored one: 60 stored, 120 s
// later 30, plus 20 gives 50. If the timer did not restart there, the following 120 s would be
// charged on top of the first 120 and the need would read 0 instead of 20.
TEST_F(NeedsTest, InfluenceCommitsTheChangeSoFarAndRestartsTheTimer) {
    GameCharacter& pet = buildCharacter();
    EXPECT_TRUE(pet.applyInfluence("Hunger", -40));
    EXPECT_EQ(60, score("Hunger").getValue());
    advance(120);
    EXPECT_EQ(30, pet.getNeedValue("Hunger"));
    EXPECT_TRUE(pet.applyInfluence("Hunger", 20));
    EXPECT_EQ(50, score("Hunger").getValue());
    advance(120);
    EXPECT_EQ(20, pet.getNeedValue("Hunger"));
    // 20 + 500 is held at the capacity of 100.
    EXPECT_TRUE(pet.applyInfluence("Hunger", 500));
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));

    // The post carries the amount asked for, 500, not the 80 points that took effect.
    const Post applied = postsOf("ApplyInfluence").back();
    EXPECT_EQ("Hunger", applied.payload.at("influenceeId"));
    EXPECT_EQ("500", applied.payload.at("influenceValue"));
    // An unknown need is refused with false and adds no post, so the count below stays at the
    // three accepted influences.
    EXPECT_FALSE(pet.applyInfluence("Nothing", 5));
    EXPECT_EQ(3u, postsOf("ApplyInfluence").size());
}

TEST_F(NeedsTest, CompoundShowsTheSumAndSplitsInfluencesByCapacity) {
    GameCharacter& pet = buildCharacter();
    EXPECT_EQ(100, pet.getNeedValue("Health"));
    EXPECT_EQ(100, pet.getNeedCapacity("Health"));
    // Each half has a capacity of 50 and so loses 0.0025 x 50 = 0.125 points a second: 15 in 120
    // s, leaving 35 + 35 = 70.
    advance(120);
    EXPECT_EQ(35, pet.getNeedValue("HealthGeneral"));
    EXPECT_EQ(70, pet.getNeedValue("Health"));
    EXPECT_EQ(70, pet.getNeedValueInPercents("Health"));

    std::shared_ptr<NeedInterface> health = pet.needManager().findNeed("Health");
    // The capacities are equal, so 10 is split into 5 and 5 and each half goes from 35 to 40.
    EXPECT_TRUE(health->applyInfluence(10));
    EXPECT_EQ(40, pet.getNeedValue("HealthGeneral"));
    EXPECT_EQ(40, pet.getNeedValue("HealthDoctor"));
    EXPECT_TRUE(health->applyInfluence(7)); // 3.5 each, truncated
    EXPECT_EQ(43, pet.getNeedValue("HealthGeneral"));
    EXPECT_EQ(86, pet.getNeedValue("Health"));

    // An effect on one sub-need, as tools and influences name them.
    EXPECT_TRUE(pet.applyInfluence("HealthDoctor", 5));
    EXPECT_EQ(48, pet.getNeedValue("HealthDoctor"));
    EXPECT_FALSE(pet.applyInfluence("Health", 5)); // the compound's own id is not an influencee

    // Refilling goes through the compound's id, unlike an influence by name, and fills both halves
    // to their own capacity.
    EXPECT_TRUE(pet.refillNeed("Health", kConsumeAllImmediate));
    EXPECT_EQ(50, pet.getNeedValue("HealthGeneral"));
    EXPECT_EQ(50, pet.getNeedValue("HealthDoctor"));

    // Each amount completes one level, taking the pet from level 1 to level 5, where the
    // compound's capacity is again the sum of its halves.
    pet.applyInfluence("xp", 100);
    pet.applyInfluence("xp", 120);
    pet.applyInfluence("xp", 145);
    pet.applyInfluence("xp", 175);
    EXPECT_EQ(5, pet.getCurrentLevel());
    EXPECT_EQ(145, pet.getNeedCapacity("Health")); // 72 + 73
}

// A compound's value and capacity are sums: sub-needs near the int limit
// must not wrap them into negative numbers.
TEST_F(NeedsTest, CompoundTotalsNearTheIntLimitDoNotWrap) {
    auto* levels = configuration->objectForKey<qvzorb::QVArray*>("Levels");
    // Starts at index 1, so the first element of Levels is left as it is.
    for (unsigned int i = 1; i < levels->count(); ++i) {
        setXml(static_cast<qvzorb::QVDictionary*>(levels->objectAtIndex(i))
                   ->objectForKey<qvzorb::QVDictionary*>("NeedCapacities"),
               "HealthGeneral", "<integer>2147483647</integer>");
    }
    GameCharacter& pet = buildCharacter();
    // The true sum is 2147483647 + 50, which an int cannot hold; the total stops at INT_MAX
    // instead.
    EXPECT_EQ(INT_MAX, pet.getNeedCapacity("Health"));
    EXPECT_EQ(0, pet.getNeedValueInPercents("Health")); // 100 of about two billion
    // After the refill the value's sum passes the limit as well. Value and capacity then both
    // stand at INT_MAX, so the percentage has to come out as exactly 100, which value x 100 in int
    // arithmetic could not give.
    EXPECT_TRUE(pet.needManager().refillNeed("Health"));
    EXPECT_EQ(INT_MAX, pet.getNeedValue("Health"));
    EXPECT_EQ(100, pet.getNeedValueInPercents("Health"));
}

// Reading an unknown need trips an assertion, whereas applyInfluence() answers false for one. The
// fixture turns the assertion into an exception, and its text has to name the failed lookup.
TEST_F(NeedsTest, UnknownNeedIsABrokenInvariant) {
    GameCharacter& pet = buildCharacter();
    try {
        pet.getNeedValue("Thirst");
        FAIL() << "no assertion";
    } catch (const AssertionFailed& failure) {
        EXPECT_NE(std::string(failure.what()).find("(itr != m_needs.end())"), std::string::npos) << failure.what();
    }
}

TEST_F(NeedsTest, NeedBelowItsRequiredLevelIsFrozenAndRefusesInfluences) {
    GameCharacter& pet = buildCharacter();
    // 600 s would empty an active need of this capacity; Fun, which starts at level 3, keeps its
    // 100 points and its stored score.
    advance(600);
    EXPECT_EQ(100, pet.getNeedValue("Fun"));
    EXPECT_FALSE(pet.applyInfluence("Fun", -10));
    EXPECT_EQ(100, score("Fun").getValue());
}

TEST_F(NeedsTest, LowestNeedHonoursExclusionsAndRequiredLevels) {
    GameCharacter& pet = buildCharacter();
    score("Fun").setValue(0); // not active before level 3
    score("Hunger").setValue(10);
    score("Love").setValue(20);
    // Fun holds 0 but is passed over because the pet is at level 1. The compound competes under
    // its own id, and excluding all three active needs leaves an empty id rather than Fun.
    EXPECT_EQ("Hunger", pet.getNeedWithLowestValue({}));
    EXPECT_EQ("Love", pet.getNeedWithLowestValue({"Hunger"}));
    EXPECT_EQ("Health", pet.getNeedWithLowestValue({"Hunger", "Love"}));
    EXPECT_EQ("", pet.getNeedWithLowestValue({"Hunger", "Love", "Health"}));

    // Ties are broken at random.
    score("Love").setValue(10);
    std::set<std::string> drawn;
    // Hunger and Love now both hold 10. The seeds are fixed, so the draws repeat from run to run,
    // and twenty of them have to produce both needs.
    for (int seed = 0; seed < 20; ++seed) {
        srand48(seed);
        drawn.insert(pet.getNeedWithLowestValue({}));
    }
    EXPECT_EQ((std::set<std::string>{"Hunger", "Love"}), drawn);
}

// Unlike the search for the lowest need, the average includes Fun at level 1. Health enters once,
// as 25 + 15 = 40, not as two needs.
TEST_F(NeedsTest, AverageCountsEveryNeedWhateverItsLevel) {
    GameCharacter& pet = buildCharacter();
    score("Hunger").setValue(10);
    score("Love").setValue(20);
    score("Fun").setValue(30);
    score("HealthGeneral").setValue(25);
    score("HealthDoctor").setValue(15);
    // (10 + 20 + 30 + 40) x 100 / (100 + 100 + 100 + 100)
    EXPECT_FLOAT_EQ(25.0f, pet.getAverageNeedValueInPercents());
    EXPECT_FLOAT_EQ(25.0f, pet.needManager().getAverageNeedValue());
}

// The return applies the time away in one step: the need drawn at the
// background step at the full off-game rate (default: a full need empties in
// six hours), every other need at half of it, all measured from the moment
// the background step stored the needs.
class AbsenceTest : public ModelTest {
protected:
    // The expected loss of one need in whole points. The loss is cut to a whole number before it
    // is subtracted: 33.3 takes 33, so a stored 85 becomes 52, not the 51 that cutting 51.7 would
    // give. Fun loses nothing because it is not active yet.
    struct Drop {
        const char* need;
        int full; // 7200 s at the full rate
        int half;
    };
    // Capacity 100: 33.3 and 16.7 points; capacity 50: 16.7 and 8.3.
    const std::vector<Drop> drops = {
        {"Hunger", 33, 16}, {"Love", 33, 16}, {"HealthGeneral", 16, 8}, {"HealthDoctor", 16, 8}, {"Fun", 0, 0}};

    // Plays for a minute, goes to the background for 7200 s and returns. The result holds the
    // scores as the background step stored them, the base from which the drops are measured.
    std::map<std::string, int> leaveForTwoHours(GameCharacter& pet, const std::string& forcedRandomNeed = "") {
        pet.applicationDidFinishLaunching();
        advance(60);
        pet.applicationDidEnterBackground();
        // Has to follow the background step, which stores a draw of its own and would replace an
        // earlier value.
        if (!forcedRandomNeed.empty()) pet.saveData("randomNeed", forcedRandomNeed);
        // Read before the return, which clears the stored id.
        drawn = userData("randomNeed");
        std::map<std::string, int> before;
        for (const Drop& drop : drops) before[drop.need] = score(drop.need).getValue();
        advance(7200);
        pet.applicationWillEnterForeground();
        return before;
    }

    std::string drawn; // the random need the background step stored
};

TEST_F(AbsenceTest, RandomNeedDropsAtTheFullRateAndTheOthersAtHalf) {
    std::set<std::string> drawnNeeds;
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
        // The clock runs on from the previous round, so without the reset the needs would start
        // this one already lowered.
        gameData->scores().reset(); // full needs, stamped now
        GameCharacter& pet = buildCharacter();
        srand48(seed);
        std::map<std::string, int> before = leaveForTwoHours(pet);
        EXPECT_EQ("", userData("randomNeed")); // used by the return
        std::shared_ptr<NeedInterface> random = pet.needManager().findNeed(drawn);
        for (const Drop& drop : drops) {
            // When the compound is drawn, both of its sub-needs fall at the full rate, so a
            // sub-need counts as random if the drawn need contains it.
            const bool isRandom = drawn == drop.need || (random->isCompound() && random->findNeed(drop.need));
            EXPECT_EQ(before[drop.need] - (isRandom ? drop.full : drop.half), pet.getNeedValue(drop.need))
                << drop.need << " with " << drawn << " drawn";
        }
        drawnNeeds.insert(drawn);
    }
    // Guards the test itself: if the seeds always drew the same need or never the compound, the
    // branches above would go unchecked.
    EXPECT_GE(drawnNeeds.size(), 2u);
    EXPECT_TRUE(drawnNeeds.count("Health")) << "a compound need drawn as well";
}

TEST_F(AbsenceTest, DropIsMeasuredFromTheBackgroundStepWhateverTheRandomNeed) {
    // Fun is not active yet: its last change is the score's creation, an hour
    // before the background step.
    qvzorb::TimeSource::set(kStart + 3600);
    GameCharacter& pet = buildCharacter();
    for (const char* active : {"Hunger", "Love", "HealthGeneral", "HealthDoctor"})
        score(active).setValue(score(active).getValue());
    // Counting from Fun's stamp would cover 3600 + 60 + 7200 s and take 25 points from Hunger at
    // half rate; from the background step it is 7200 s and 16 points.
    std::map<std::string, int> before = leaveForTwoHours(pet, "Fun");
    for (const Drop& drop : drops) EXPECT_EQ(before[drop.need] - drop.half, pet.getNeedValue(drop.need)) << drop.need;
}

// An id that matches no need gets no full rate, so all needs drop at half, and it is still removed
// so that it cannot linger until the next return.
TEST_F(AbsenceTest, StoredRandomNeedTheConfigurationNoLongerHasIsCleared) {
    GameCharacter& pet = buildCharacter();
    std::map<std::string, int> before = leaveForTwoHours(pet, "Thirst");
    EXPECT_EQ("", userData("randomNeed"));
    for (const Drop& drop : drops) EXPECT_EQ(before[drop.need] - drop.half, pet.getNeedValue(drop.need)) << drop.need;
}

TEST_F(AbsenceTest, SleepPointsReplaceTheOffGameRateForEveryNeed) {
    // The sleep setting is in points a second, not a share of the capacity, and the halving for
    // needs that were not drawn does not touch it.
    setXml(section("Needs")->objectForKey<qvzorb::QVDictionary*>("Hunger"), "OffGameSleepChangePoints",
           "<real>-0.01</real>");
    GameCharacter& pet = buildCharacter();
    pet.setSleepingMode(true);
    std::map<std::string, int> before = leaveForTwoHours(pet);
    EXPECT_EQ(before["Hunger"] - 72, pet.getNeedValue("Hunger")); // 0.01 x 7200 whether drawn or not
}

TEST_F(NeedsTest, FirstNeedToExpireIsTheFallingOneThatGetsCriticalFirst) {
    GameCharacter& pet = buildCharacter();
    NeedManager& needs = pet.needManager();
    int seconds = -1;

    // Full needs at the default rate: 70 points at 0.0046 a second (half
    // rate: 0.0023) for a need of capacity 100.
    std::shared_ptr<NeedInterface> first = needs.getFirstNeedToExpire(needs.findNeed("Hunger"), seconds);
    ASSERT_TRUE(first);
    EXPECT_EQ("Hunger", first->getId());
    EXPECT_EQ(15120, seconds);

    // A need already under its critical level has no time left, so it comes before Hunger and
    // reports 0 seconds.
    score("Love").setValue(20); // already below its critical 30 %
    first = needs.getFirstNeedToExpire(needs.findNeed("Hunger"), seconds);
    EXPECT_EQ("Love", first->getId());
    EXPECT_EQ(0, seconds);
}

TEST_F(NeedsTest, NeedThatIsNotFallingIsNeverFirstToExpire) {
    setXml(section("Needs")->objectForKey<qvzorb::QVDictionary*>("Love"), "OffGameChangeRate", "<real>0.001</real>");
    GameCharacter& pet = buildCharacter();
    score("Love").setValue(20); // below its critical level, but rising
    int seconds = -1;
    // With nullptr no need is taken at the full rate.
    std::shared_ptr<NeedInterface> first = pet.needManager().getFirstNeedToExpire(nullptr, seconds);
    ASSERT_TRUE(first);
    EXPECT_NE("Love", first->getId());
    // INT_MAX stands for "does not get critical", although Love is already below its critical
    // level.
    EXPECT_EQ(INT_MAX, pet.needManager().findNeed("Love")->calculateOffGameTimeToCriticalValue(1.0f));

    // Stops the remaining active needs. The rate is zeroed on the compound and on both sub-needs;
    // Love still rises and Fun is not active at level 1, so no candidate is left and the result is
    // null.
    for (const char* id : {"Hunger", "Health"})
        setXml(section("Needs")->objectForKey<qvzorb::QVDictionary*>(id), "OffGameChangeRate", "<real>0</real>");
    setXml(section("Needs")
               ->objectForKey<qvzorb::QVDictionary*>("Health")
               ->objectForKey<qvzorb::QVDictionary*>("SubNeeds")
               ->objectForKey<qvzorb::QVDictionary*>("HealthGeneral"),
           "OffGameChangeRate", "<real>0</real>");
    setXml(section("Needs")
               ->objectForKey<qvzorb::QVDictionary*>("Health")
               ->objectForKey<qvzorb::QVDictionary*>("SubNeeds")
               ->objectForKey<qvzorb::QVDictionary*>("HealthDoctor"),
           "OffGameChangeRate", "<real>0</real>");
    GameCharacter& still = buildCharacter();
    EXPECT_FALSE(still.needManager().getFirstNeedToExpire(nullptr, seconds));
}

// Falling asleep or changing the level changes the rates; the time before
// the change keeps the rates it was lived at.
TEST_F(NeedsTest, RateChangesApplyFromTheMomentOfTheChange) {
    GameCharacter& pet = buildCharacter();
    advance(120);
    EXPECT_EQ(70, pet.getNeedValue("Hunger"));
    // The 30 points lost so far must be committed before the rate changes: worked out from the
    // stored 100 at the sleeping rate of 0, Hunger would jump back to 100.
    pet.setSleepingMode(true); // Hunger does not change while the pet sleeps
    EXPECT_EQ(70, pet.getNeedValue("Hunger"));
    advance(120);
    EXPECT_EQ(70, pet.getNeedValue("Hunger"));
    EXPECT_EQ(0, pet.getNeedValue("Love")); // -1 point a second asleep, from 40
    pet.setSleepingMode(false);
    advance(40);
    EXPECT_EQ(60, pet.getNeedValue("Hunger"));

    // Level 2 (capacity 110): the drain becomes 0.275 a second from now on.
    pet.applyInfluence("xp", 100);
    EXPECT_EQ(60, pet.getNeedValue("Hunger"));
    advance(40);
    EXPECT_EQ(49, pet.getNeedValue("Hunger"));
}

TEST_F(NeedsTest, NeedThatBecomesActiveStartsFromItsValueAtThatMoment) {
    GameCharacter& pet = buildCharacter();
    // This hour must not count against Fun: at 0.3 points a second it would cost 1080 points and
    // empty the need the moment it starts.
    advance(3600);
    pet.applyInfluence("xp", 100);
    pet.applyInfluence("xp", 120); // level 3: Fun (capacity 120) starts
    EXPECT_EQ(100, pet.getNeedValue("Fun"));
    advance(100);
    // 100 s cost about 30 points; a product just under 30 is cut to 29 and leaves 71, hence the
    // tolerance of 1.
    EXPECT_NEAR(70, pet.getNeedValue("Fun"), 1); // 0.3 a second in single precision
}

// One broken configuration: the change made to the sound one and the alert expected last. The
// description also becomes the test's name through caseName().
struct NeedErrorCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(qvzorb::QVDictionary* configuration);
    const char* alert;
};

qvzorb::QVDictionary* needs(qvzorb::QVDictionary* configuration) {
    return configuration->objectForKey<qvzorb::QVDictionary*>("Needs");
}

class NeedErrorTest : public ModelTest, public testing::WithParamInterface<NeedErrorCase> {};

TEST_P(NeedErrorTest, FailsTheBuildWithTheNeedsAlert) {
    // The change has to be made before the build that reads it.
    GetParam().change(configuration);
    buildCharacter(false);
    // An assertion rather than an expectation, because back() on an empty list is undefined.
    ASSERT_FALSE(alerts.empty()) << GetParam().what;
    EXPECT_EQ(GetParam().alert, alerts.back()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NeedErrorTest,
    testing::Values(
        NeedErrorCase{"a need that is a string",
                      [](qvzorb::QVDictionary* c) { setXml(needs(c), "Hunger", "<string>x</string>"); },
                      "Needs Configuration Error: All need nodes must be dictionaries, but Hunger isn't\n"},
        NeedErrorCase{
            "sub-needs that are an array",
            [](qvzorb::QVDictionary* c) { setXml(needs(c), "Health", "<dict><key>SubNeeds</key><array/></dict>"); },
            "Needs Configuration Error: All SubNeeds nodes must be dictionaries, but SubNeeds of Health "
            "isn't\n"},
        NeedErrorCase{"a need without its on-game rate",
                      [](qvzorb::QVDictionary* c) {
                          // The other keys of Love stay, so the missing rate alone has to fail the
                          // build.
                          needs(c)->objectForKey<qvzorb::QVDictionary*>("Love")->removeObjectForKey("OnGameChangeRate");
                      },
                      "Needs Configuration Error: Missing attributes for Love\n"},
        NeedErrorCase{"a rate that is not a finite number",
                      [](qvzorb::QVDictionary* c) {
                          // 1e999 is beyond the largest double, about 1.8e308, so no finite rate
                          // can come of it; it is reported like a missing one.
                          setXml(needs(c)->objectForKey<qvzorb::QVDictionary*>("Love"), "OffGameChangeRate",
                                 "<real>1e999</real>");
                      },
                      "Needs Configuration Error: Missing attributes for Love\n"},
        NeedErrorCase{"a need the game data has no score for",
                      [](qvzorb::QVDictionary* c) {
                          setXml(needs(c), "Thirst",
                                 "<dict><key>OnGameChangeRate</key><real>0</real>"
                                 "<key>OnGameSleepChangePoints</key><real>0</real></dict>");
                          // Gives Thirst a capacity in the levels so that the score is all it
                          // lacks. Without this the last alert would be about the level, as in the
                          // next case.
                          auto* levels = c->objectForKey<qvzorb::QVArray*>("Levels");
                          for (unsigned int i = 1; i < levels->count(); ++i) {
                              setXml(static_cast<qvzorb::QVDictionary*>(levels->objectAtIndex(i))
                                         ->objectForKey<qvzorb::QVDictionary*>("NeedCapacities"),
                                     "Thirst", "<integer>10</integer>");
                          }
                      },
                      "Needs Configuration Error: The game data defines no score for need Thirst\n"},
        NeedErrorCase{"a level without a capacity for a new need",
                      [](qvzorb::QVDictionary* c) {
                          // Thirst has its rates but no capacity. It has no score either, yet the
                          // alert about the level is the one that comes last.
                          setXml(needs(c), "Thirst",
                                 "<dict><key>OnGameChangeRate</key><real>0</real>"
                                 "<key>OnGameSleepChangePoints</key><real>0</real></dict>");
                      },
                      "Level Configuration Error: level # 5 has no capacity for need Thirst\n"}),
    [](const testing::TestParamInfo<NeedErrorCase>& param) { return testsupport::caseName(param.param.what); });

} // namespace
} // namespace modeltest
