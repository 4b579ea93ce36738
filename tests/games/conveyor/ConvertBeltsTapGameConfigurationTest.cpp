/*
 * Checks how the belt game reads its configuration from plist text, and which configurations it
 * refuses. Most tests describe a plist with Settings, launch it through the fixture's start or
 * create, and compare the controller's state with what was written. One test skips the launch and
 * calls init on a bare configuration, and another hands a controller of its own a null callback.
 * The lives are a static member of the controller, so they carry over from one controller to the
 * next, and a test that depends on them sets them before start.
 */
#include "ConveyorTest.h"

#include <functional>

namespace {

using conveyortest::ConveyorTest;
using conveyortest::Settings;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ConveyorConfigurationTest : public ConveyorTest {};

TEST_F(ConveyorConfigurationTest, AnEmptyLevelTakesTheDefaults) {
    ASSERT_TRUE(start(Settings{}, 2));
    const ConvertBeltsTapGameConfiguration& c = controller().configuration();
    // The weights are compared as one list, so a failure prints all six. Their sum is 1 + 0 + 0 +
    // 0 + 0 + 0 = 1, which matters for the message checked at the end.
    EXPECT_EQ((std::vector<int>{c.tap1, c.tap2, c.tap3, c.tap4, c.tap5, c.bomb}), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c.numberOfItems, 10);
    EXPECT_EQ(c.timer, 10);
    EXPECT_EQ(controller().getClock(), 10);
    EXPECT_EQ(c.numberOfLives, 5);
    EXPECT_FLOAT_EQ(c.speed, 1);
    EXPECT_EQ(c.speedDiff, 20);
    EXPECT_EQ(c.emissionRateDiff, 10);
    EXPECT_EQ(c.secondBeltActive, -1);
    EXPECT_EQ(c.direction, "up");
    EXPECT_EQ(c.numberOfLevels, 3);
    // The weights sum to 1: the message box on the spawn, which still
    // brings a one-tap object.
    run(0.15f);
    // An assertion, because the next line dereferences the first object.
    ASSERT_EQ(controller().getObjects().size(), 1u);
    // Two images make a one-tap object: the picture before the tap and the one after it.
    EXPECT_EQ(controller().getObjects().begin()->second.images.images.size(), 2u);
    // Searches the list instead of comparing it whole, so other messages do not disturb the test.
    EXPECT_NE(std::find(capture.alerts.begin(), capture.alerts.end(),
                        "the sum of 'tap1', 'tap2', 'tap3', 'tap4', 'tap5' and 'bomb' must be 100: Count to 100 !!!"),
              capture.alerts.end());
}

TEST_F(ConveyorConfigurationTest, ZeroDiffsReadAsOneAndLevelKeysAreRead) {
    Settings settings;
    // The numbers are given as strings, so the reading has to convert them. The weights 50 and 50
    // add up to the 100 that the message in the test above asks for.
    settings.level(1, "<key>speedDiff</key><string>0</string><key>emissionRateDiff</key><string>0</string>"
                      "<key>swingRangeDiff</key><string>7.9</string><key>direction</key><string>left</string>"
                      "<key>secondBeltActive</key><string>1</string><key>tap1</key><string>50</string>"
                      "<key>bomb</key><string>50</string>");
    ASSERT_TRUE(start(settings, 1));
    const ConvertBeltsTapGameConfiguration& c = controller().configuration();
    EXPECT_EQ(c.speedDiff, 1);
    EXPECT_EQ(c.emissionRateDiff, 1);
    // 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(c.swingRangeDiff, 7);
    EXPECT_EQ(c.direction, "left");
    EXPECT_EQ(c.secondBeltActive, 1);
    EXPECT_EQ(c.bomb, 50);
}

TEST_F(ConveyorConfigurationTest, ResourcesParticlesSoundsAndTapObjects) {
    Settings settings;
    settings.resources["plain"] = {"plain.png"};
    settings.tapObjects = {{"toy1_0.png", "toy1_1.png"}};
    std::string text = settings.text();
    // A tail particle and elements that are neither string nor dictionary.
    const std::string object = "<array><string>toy1_0.png</string><string>toy1_1.png</string></array>";
    // If Settings wrote the array in another form, find would return npos and replace would throw,
    // so the test cannot pass without the edit.
    text.replace(text.find(object), object.size(),
                 "<array><string>toy1_0.png</string><array/><dict><key>tailParticleFile</key><string>tail.plist"
                 "</string><key>tailParticlePosX</key><real>2</real></dict><string>toy1_1.png</string></array>");
    ConvertBeltsTapGameConfiguration c;
    int level = 1;
    ASSERT_TRUE(c.init(QVDictUtils::xmlToDictionary(text), level));
    ResourcesConfig plain;
    ASSERT_TRUE(c.getResourceConfig("plain", plain));
    EXPECT_EQ(plain.resource, "plain.png");
    // Only the file name was given, so 50 is the default position.
    EXPECT_FLOAT_EQ(plain.positionX, 50);
    // Filled beforehand to show that a failed lookup leaves the caller's value alone.
    ResourcesConfig untouched{"kept", 1, 2};
    EXPECT_FALSE(c.getResourceConfig("noSuchResource", untouched));
    EXPECT_EQ(untouched.resource, "kept");
    ASSERT_EQ(c.tapObjects.size(), 1u);
    // Of the four elements only the two strings count as images: the empty array is skipped, and
    // the dictionary supplies the tail particle instead.
    EXPECT_EQ(c.tapObjects[0].images, (std::vector<std::string>{"toy1_0.png", "toy1_1.png"}));
    EXPECT_EQ(c.tapObjects[0].tailParticleFile, "tail.plist");
    EXPECT_FLOAT_EQ(c.tapObjects[0].tailParticlePosX, 2);
    // The dictionary gives no y position, which reads as 0.
    EXPECT_FLOAT_EQ(c.tapObjects[0].tailParticlePosY, 0);
    EXPECT_EQ(c.getRandomTapParticle(), "tap.plist");
    EXPECT_EQ(c.getTapSoundForIndex(3), "tap3Sound.wav");
    EXPECT_EQ(c.getTapSoundForIndex(6), "");
}

TEST_F(ConveyorConfigurationTest, DebugStartLevelPlaysThatLevelAndKeepsTheLives) {
    // Has to be set before start. Two differs from the default of 5, so the check below can tell
    // kept lives from fresh ones.
    ConvertBeltsTapGameController::mNumberOfLives = 2;
    Settings settings;
    settings.debug["startLevel"] = "3";
    settings.level(3, "<key>timer</key><string>33</string>");
    ASSERT_TRUE(start(settings, 1));
    EXPECT_EQ(controller().getLevel(), 3);
    // Only level 3 has a timer of 33, so this proves that its keys were read and not just its
    // number reported.
    EXPECT_EQ(controller().getClock(), 33);
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 2);
    EXPECT_EQ(view().getLifeIcons().size(), 2u);
}

TEST_F(ConveyorConfigurationTest, UnplayableOrMissingConfigurationsStartNothing) {
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
    };
    // Builds a change that writes the given keys into level 1. The pointer is captured without a
    // copy, which is fine for the string literals passed here.
    const auto level = [](const char* body) { return [body](Settings& s) { s.level(1, body); }; };
    // Each case spoils one thing. The negative weight is paired with 110, so that 110 - 10 still
    // makes 100 and the sum cannot be the reason for the refusal.
    const std::vector<Case> cases = {
        {"no items", level("<key>numberOfItems</key><string>0</string>")},
        {"no time", level("<key>timer</key><string>0</string>")},
        {"no speed", level("<key>speed</key><string>0</string>")},
        {"no emission", level("<key>emissionRate</key><string>-1</string>")},
        {"negative weight", level("<key>tap1</key><string>110</string><key>bomb</key><string>-10</string>")},
        {"no lives", level("<key>numberOfLives</key><string>0</string>")},
        {"no table", [](Settings& s) { s.withTable = false; }},
        {"no tapObjects", [](Settings& s) { s.withObjects = false; }},
        {"no object of 2 to 6 images", [](Settings& s) { s.tapObjects = {{"toy1_0.png"}}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh settings for each case, so that no change leaks into the next one.
        Settings settings;
        c.change(settings);
        EXPECT_FALSE(create(settings, 1));
        // After a refused create, destroy has to be harmless, and so does a repeated call.
        game->destroy();
        game->destroy();
    }
    // None of the nine refusals may send a report to the reader.
    EXPECT_TRUE(reader.reports.empty());
    // No time is fine in a game on lives: its clock never runs out.
    Settings lives;
    // The same zero that the "no time" case refuses; playOnLives alone makes the difference.
    lives.level(1, "<key>timer</key><string>0</string>");
    lives.gameType["playOnLives"] = "1";
    ASSERT_TRUE(start(lives, 1));
    EXPECT_EQ(controller().getClock(), ConvertBeltsTapGameController::kLivesGameClock);
    // And a missing level is refused too.
    EXPECT_FALSE(create(Settings{}, 7));
}

TEST_F(ConveyorConfigurationTest, NoCallbackIsRefused) {
    startScene();
    ConvertBeltsTapGameController controller;
    ExternalLayerConfig config;
    // The configuration is a playable one, which leaves the null callback as the only reason to
    // refuse.
    config.configuration = QVDictUtils::xmlToDictionary(Settings{}.text());
    EXPECT_EQ(controller.create(config, nullptr), nullptr);
}

} // namespace
