/*
 * Checks a ToyBox from its property-list text through to the answers it gives. The fixture
 * declares the scores Hand and Leg, then builds a box from one toy with many settings and one with
 * few, so that both given values and fallbacks can be read back. Later tests play toys on that box
 * to follow how their influence shrinks, or build further boxes from faulty text and compare the
 * alerts gathered by the fixture. Scores must exist before the build, because a toy whose id has
 * no score is refused.
 */
#include "PartFixture.h"

#include "model/toys/ToyBox.h"

namespace {

const std::string kInfluences = "<key>NeedInfluences</key><dict>"
                                "<key>Love</key><dict><key>Shake</key><real>0.25</real><key>Collision</key>"
                                "<real>0</real></dict>"
                                "<key>Fun</key><dict><key>Shake</key><real>0</real><key>Collision</key><real>1</real>"
                                "</dict></dict>";
// The strings in this file are joined at start-up in the order they are defined, so kInfluences
// and kThreeSounds must stay above the toys that use them.
const std::string kThreeSounds = "<key>ChangeDirection</key><string>ChangeDirection.mp3</string>"
                                 "<key>SoftCollision</key><string>SoftCollision.mp3</string>"
                                 "<key>StrongCollision</key><string>StrongCollision.mp3</string>";

const std::string kHand = "<key>Hand</key><dict><key>WonAtLevel</key><integer>3</integer>"
                          "<key>InfluenceMultiplier</key><real>1.1</real><key>RotateX</key><real>20.5</real>"
                          "<key>IsCatchable</key><true/><key>PhysicsDefs</key><string>hand.plist</string>"
                          "<key>Particles</key><string>handParticles.plist</string><key>Sounds</key><dict>" +
                          kThreeSounds +
                          "<key>Pickup</key><string>Pickup.mp3</string><key>Release</key><string>Release.mp3</string>"
                          "</dict>" +
                          kInfluences + "</dict>";
// Leg leaves out RotateX, IsCatchable, Particles and the Pickup and Release sounds, so its
// successful build shows that these are optional.
const std::string kLeg = "<key>Leg</key><dict><key>WonAtLevel</key><integer>5</integer>"
                         "<key>InfluenceMultiplier</key><real>1.4</real><key>PhysicsDefs</key>"
                         "<string>leg.plist</string><key>Sounds</key><dict>" +
                         kThreeSounds + "</dict>" + kInfluences + "</dict>";

class ToyBoxTest : public parttest::PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        createScore("Hand");
        createScore("Leg");
        ASSERT_TRUE(box.build(dict(kHand + kLeg), scores.face()));
    }
    // character is a member of the base fixture, so it is already constructed when box takes it.
    ToyBox box{character};
};

TEST_F(ToyBoxTest, ToysAnswerTheirSettings) {
    EXPECT_FLOAT_EQ(box.getToyRotateAccordingToX("Hand"), 20.5f);
    EXPECT_TRUE(box.isToyCatchable("Hand"));
    EXPECT_EQ(box.getToyPhysicsFile("Hand"), "hand.plist");
    EXPECT_EQ(box.getToyParticles("Hand"), "handParticles.plist");
    EXPECT_EQ(box.getToySound("Hand", "Release"), "Release.mp3");
    // Settings left out of the text read as 0, false or an empty string, without an assertion.
    EXPECT_FLOAT_EQ(box.getToyRotateAccordingToX("Leg"), 0.0f);
    EXPECT_FALSE(box.isToyCatchable("Leg"));
    EXPECT_EQ(box.getToyParticles("Leg"), "");
    EXPECT_EQ(box.getToySound("Leg", "Pickup"), "");

    EXPECT_EQ(box.getToyIdWonAtThisLevel(3), "Hand");
    EXPECT_EQ(box.getToyIdWonAtThisLevel(5), "Leg");
    // Levels must match exactly: 4 lies between the two configured levels and answers an empty id.
    EXPECT_EQ(box.getToyIdWonAtThisLevel(4), "");

    EXPECT_FALSE(box.isToyWon("Hand"));
    box.winToy("Hand");
    EXPECT_TRUE(box.isToyWon("Hand"));
    // A win is kept as the value of the score with the toy's id, which is why it reaches the
    // persistency under a score key.
    EXPECT_EQ(persistency.at("Score.Hand.Value"), "1");
    // Asking about an id that was not built asserts, unlike asking for a missing setting of a
    // known toy.
    EXPECT_THROW(box.isToyWon("Ball"), parttest::AssertionFailed);
}

TEST_F(ToyBoxTest, InfluenceIsCappedThenMultiplied) {
    const Toy& hand = *box.findToy("Hand");
    // Shake adds 0.25 per count, the product is capped at 40, then the multiplier 1.1 applies and
    // the fraction is dropped. So 16 gives 4 * 1.1 = 4.4, read as 4; 100 gives 25 * 1.1 = 27.5,
    // read as 27; 200 gives 50, capped to 40, then 44. A cap applied after the multiplier would
    // give 40 for the last one.
    for (auto [count, influence] : {std::pair<int, int>{1, 0}, {4, 1}, {16, 4}, {100, 27}, {200, 44}}) {
        EXPECT_EQ(hand.getInfluenceOnNeed("Love", "Shake", count), influence) << count;
    }
    // Collision is configured as 0 for Love, while Throw and Hunger are not configured at all; the
    // answer is 0 either way, however high the count.
    for (int count : {1, 100}) {
        EXPECT_EQ(hand.getInfluenceOnNeed("Love", "Collision", count), 0);
        EXPECT_EQ(hand.getInfluenceOnNeed("Love", "Throw", count), 0);
        EXPECT_EQ(hand.getInfluenceOnNeed("Hunger", "Shake", count), 0);
    }
}

TEST_F(ToyBoxTest, RepeatedPlaysOfOneToyWeakenItsInfluence) {
    std::vector<int> reported;
    for (int play = 0; play < 5; ++play) {
        box.playToy("Hand");
        reported.push_back(box.getToyInfluenceOnNeed("Hand", "Love", "Shake", 100));
    }
    // The first play in a row has the full 27 of the test above, and the fifth is down to 2.
    EXPECT_EQ(reported, (std::vector<int>{27, 21, 14, 7, 2}));

    // One play of another toy ends the run, so the next play of Hand counts as a first one again.
    box.playToy("Leg");
    box.playToy("Hand");
    EXPECT_EQ(box.getToyInfluenceOnNeed("Hand", "Love", "Shake", 100), 27);
}

TEST_F(ToyBoxTest, ConfigurationErrorsAreAlertedAndFailTheBuild) {
    const std::string title = "Toys Configuration Error: ";
    const std::string head = "<key>WonAtLevel</key><integer>1</integer><key>InfluenceMultiplier</key><real>1</real>"
                             "<key>PhysicsDefs</key><string>p</string>";
    struct Case {
        std::string toys;
        std::vector<std::string> alerts;
    };
    // Alerts are compared whole and in order. An empty configuration fails without an alert, and a
    // Sounds value of the wrong type gives two: one for the key and one for the toy it leaves
    // incomplete.
    const Case cases[] = {
        {"", {}},
        {"<key>Hand</key><string>x</string>", {title + "All toy nodes must be dictionaries, but Hand isn't\n"}},
        {"<key>Ball</key><dict>" + head + kInfluences + "</dict>",
         {title + "The game data declares no score for the toy Ball\n"}},
        {"<key>Hand</key><dict>" + head + "</dict>", {title + "Missing attributes for Hand\n"}},
        {"<key>Hand</key><dict>" + head + "<key>Sounds</key><dict/>" + kInfluences + "</dict>",
         {title + "Missing attributes for Hand\n"}},
        {"<key>Hand</key><dict>" + head + "<key>Sounds</key><string>s</string>" + kInfluences + "</dict>",
         {title + "Sounds key for Hand is not a dictionary\n", title + "Missing attributes for Hand\n"}},
        {"<key>Hand</key><dict>" + head +
             "<key>NeedInfluences</key><dict><key>Love</key><dict><key>Shake</key>"
             "<array/></dict></dict></dict>",
         {title + "Error reading Shake key in Love for Hand\n", title + "Missing attributes for Hand\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toys);
        alerts.clear();
        ToyBox bad(character);
        EXPECT_FALSE(bad.build(dict(c.toys), scores.face()));
        EXPECT_EQ(alerts, c.alerts);
    }

    // An unreadable sound is reported and skipped; the toy still builds.
    alerts.clear();
    ToyBox lenient(character);
    // One readable sound is enough here, while the empty Sounds dictionary above is refused.
    EXPECT_TRUE(lenient.build(dict("<key>Hand</key><dict>" + head +
                                   "<key>Sounds</key><dict><key>Pickup</key>"
                                   "<array/><key>Release</key><string>r.mp3</string>"
                                   "</dict>" +
                                   kInfluences + "</dict>"),
                              scores.face()));
    EXPECT_EQ(alerts, (std::vector<std::string>{title + "Error reading Pickup key for Hand\n"}));
    EXPECT_EQ(lenient.getToySound("Hand", "Release"), "r.mp3");
}

} // namespace
