// The second edition's tutorial on the edition's own layouts, with small
// scripts written per test into a content folder of its own (the edition's
// folders linked in), on the engine's frame clock.
#include "../../framework/FakeGameCharacter.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "RunningScene.h"
#include "SourcePath.h"
#include "core/log/CVarsContainer.h"
#include "core/time/TimeSource.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/scenes/BackButtonHelper.h"
#include "screens/scenes/MoplinSceneManager.h"
#include "shell/notifications/LocalNotificationHandler.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"
#include "screens/tutorial2/TutorialGameCharacter.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using Screen = MoplinTovikTutorialViewController;

// The real pet: what the tutorial may change of it is its name.
class RealPet : public FakeGameCharacter {
public:
    // Fixed figures that differ from the tutorial pet's own: level 4 here against level 1 there,
    // 250 coins against 0. A test that reads level 1 therefore knows which pet answered.
    int getCurrentLevel() const override { return 4; }
    int getXp() const override { return 12; }
    int getCurrencyAmount() const override { return 250; }
    int getNeedValueInPercents(const std::string&) const override { return 70; }
    int getToolCount(const std::string&) const override { return 3; }
    std::string getCharacterName() const override { return name; }
    void setCharacterName(const std::string& text) override { name = text; }
    // Reports success and logs the call without lowering getToolCount(), so a test can tell from
    // the log alone whether the real pet was touched.
    bool consumeTool(const std::string& toolId, ConsumeMode, int) override {
        changes.push_back("consumeTool " + toolId);
        return true;
    }
    void increaseCurrency(int amount) override { changes.push_back("currency"); }
    bool applyInfluence(const std::string& id, int) override {
        changes.push_back("influence " + id);
        return true;
    }
    // Equal to the tutorial pet's default name, so a profile check tells the two pets apart by the
    // level text and not by the name.
    std::string name = "Tovik";
    // Log of tool uses, currency gains and influences. A rename is not logged here, it shows in
    // name.
    Names changes;
};

// Opens the plist and its outer dictionary, which kTail closes. Whatever a test puts between the
// two must be whole pairs of key and value.
const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
const char* kTail = "</dict></plist>\n";

// A script of the given stages (each a run of keys and values) under the guide "guide".
std::string script(const std::vector<std::string>& stages, const std::string& guide = "guide") {
    // kHead is a plain character pointer, and two pointers cannot be added, so one side of the sum
    // has to be made a std::string first. The tests that join kHead by hand do the same.
    std::string text = kHead + std::string("<key>guideName</key><string>") + guide + "</string>";
    text += "<key>stages</key><array>";
    // Each stage text becomes one dictionary of the array. The order of the vector is the file
    // order, which decides the stages' numbers and their links.
    for (const std::string& stage : stages) text += "<dict>" + stage + "</dict>";
    return text + "</array>" + kTail;
}

// Gives the two keys that the loader asks of a stage. The text in more is appended as it stands,
// so it must consist of complete pairs, such as the result of key() or actions().
std::string stage(const std::string& name, const std::string& end, const std::string& more = "") {
    return "<key>stageName</key><string>" + name + "</string><key>stageEndType</key><string>" + end + "</string>" +
           more;
}

// The type is used as the element name around the value: key("startAt", "0.5", "real") gives the
// key startAt followed by a real of 0.5. Nothing is escaped, and a boolean cannot be made this way
// because its element is empty, so tests write those out by hand.
std::string key(const std::string& name, const std::string& value, const char* type = "string") {
    return "<key>" + name + "</key><" + type + ">" + value + "</" + type + ">";
}

// One dictionary per entry of the list. Pairs joined with + inside one entry belong to the same
// action, while a comma starts the next action. With listKey "actionsAfterBack" the same form
// makes the list used after a back step.
std::string actions(const std::vector<std::string>& list, const char* listKey = "actions") {
    std::string text = "<key>" + std::string(listKey) + "</key><array>";
    for (const std::string& action : list) text += "<dict>" + action + "</dict>";
    return text + "</array>";
}

// Built during static initialisation. kHead and kTail are pointers to literals and are set before
// that, so script() can already read them.
const std::string kThreeStages =
    script({stage("one", "clickNext"), stage("two", "clickNext"), stage("three", "clickNext")});

// Gives each test an empty content root, a fixed clock and a running scene. A test writes its
// script and builds the screen through build(), then drives it by calls, posts, tick() or run(),
// and reads the outcome from the recorder and the stages.
class TovikTutorialTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the path, one after the other.
        m_root = fs::temp_directory_path() / ("tovikTutorial" + std::to_string(::getpid()));
        // Leftovers have to go first, because creating a symlink throws when the name is already
        // taken.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        const fs::path content = fs::path(testsupport::sourceFolder(__FILE__)) / "../../../content/edition2";
        for (const char* folder : {"ccb", "fonts", "sounds", "particles"}) {
            // Only these folders are linked. The edition's tutorial.plist is not, so the script
            // found in the root is the one the test wrote. As they are links, remove_all() in
            // TearDown() deletes the links and leaves the edition's content alone.
            fs::create_directory_symlink(content / folder, m_root / folder);
        }
        // The root is given twice, here to the harness state and below to FileUtils, so that both
        // look into the same folder.
        javatest::setState("RepositoryService.assetsDir", m_root.string());
        engine::FileUtils::instance().setContentRoot(m_root.string());
        // A fixed start for the clock. From here it moves only when run() pushes it on, which
        // keeps times independent of the machine.
        qvzorb::TimeSource::set(1'800'000'000);
        m_scene = testsupport::startRunningScene();
        // Registered before a screen exists, so the posts of the first stage's entry are caught
        // too. Names that are not listed do not turn up in recorder.names(), so adding one here
        // can change the exact lists that tests compare.
        recorder.listen({"logAnalyticsEvent",     "undressCharacter",
                         "livingroom.exit",       "livingroom.tools1exit",
                         "livingroom.tools2exit", "kitchen.enter",
                         "dressup.enter",         "bathroom.enter",
                         "playground.enter",      "location.changeStarted",
                         "locationChanged",       "home.dialog",
                         "home.livingroom",       "home.kitchen",
                         "MapWithoutAd",          "skipTutorialOpen",
                         "skipTutorialClose",     "closeAllDialogs",
                         "Profile.data",          "characterState1",
                         "Profile.livingroom",    "ConsumeTool",
                         "location.changeEnded"});
    }
    void TearDown() override {
        // The recorder stops listening before the scene goes down, so posts made during the
        // shutdown are not recorded.
        recorder.registrations.clear();
        testsupport::stopRunningScene(m_scene);
        // A Java exception left pending would otherwise carry over into the next test of this
        // process.
        javatest::env()->ExceptionClear();
        // The folder goes last, after the scene that may still use its files.
        fs::remove_all(m_root);
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded on the next line. An existing file is overwritten.
    void write(const std::string& file, const std::string& text) { std::ofstream(m_root / file) << text; }

    // One step of the main loop. TimeSource stays where it is, which is the difference from run().
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest step instead of cutting off: run(0.5f) computes 50.5
        // and makes 50 frames of 10 ms each.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            // The clock moves before the frame, so code run in that frame sees the same 10 ms in
            // TimeSource as in its dt.
            qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + 10);
            frame(0.01f);
        }
    }
    // The screen on the stage, built on the script text.
    Screen* build(const std::string& text = kThreeStages) {
        // Must come before create(), which reads the script and gives null when the script is
        // faulty.
        write("tutorial.plist", text);
        Screen* screen = Screen::create(pet);
        if (screen != nullptr) {
            m_scene->addChild(screen->getView());
            // The first frame brings the screen onto the stage. After it the first stage has been
            // entered and its analytics event posted.
            frame();
        }
        return screen;
    }
    // A fresh script in the built screen, without its first stage entered.
    void reload(Screen* screen, const std::string& text) {
        write("tutorial.plist", text);
        // Drops the old stages and the current one, so pointers fetched with getStage() before a
        // reload must be fetched again.
        screen->clearStateFactory();
        screen->loadGuide("tutorial.plist");
    }
    // Loads the script as it is on disk and turns the failed assertion into its text. It does not
    // clear the stages, which the caller does between two loads. Other exception types pass
    // through and fail the test.
    static std::string failure(Screen* screen) {
        try {
            screen->loadGuide("tutorial.plist");
        } catch (const std::logic_error& fault) {
            return fault.what();
        }
        return "no failure";
    }
    // Calls the step directly instead of waiting for the scheduler, so a test knows the exact
    // number of ticks.
    static void tick(Screen* screen, int count = 1) {
        for (int i = 0; i < count; ++i) screen->tutorialTick();
    }
    // The entered stages in order, since the recorder was last cleared, taken from the analytics
    // events. A stage entered twice is listed twice, and the names carry their number, as in
    // "01.one".
    Names reached() const {
        Names names;
        for (const auto& post : recorder.posts) {
            if (post.name == "logAnalyticsEvent") names.push_back(post.texts.at("Tutorial_State Name"));
        }
        return names;
    }
    static std::string current(Screen* screen) {
        // Without a current stage this gives "none", so a comparison fails with a readable text
        // instead of reading through null.
        return screen->getCurrentStage() != nullptr ? screen->getCurrentStage()->config.stageName : "none";
    }
    static float variable(const char* name) { return NQS::CVarsContainer::instance()->getFloatVar(name); }
    engine::Scene* runningScene() { return engine::Director::instance().getRunningScene(); }

    // Passed to each screen by build(). As a member of the fixture it is still alive when
    // TearDown() stops the scene.
    RealPet pet;
    PostRecorder recorder;
    testsupport::AlertCapture capture;
    // The scene the test started with. A test may replace the running scene, so runningScene()
    // asks the director and this pointer stays with the first one for TearDown().
    engine::Scene* m_scene = nullptr;

private:
    fs::path m_root;
};

// ---- Loading ----------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, EachFaultOfTheScriptStopsLoadingWithItsMessage) {
    // One good screen is built first, and its loader is then fed each faulty script in turn.
    Screen* screen = build();
    ASSERT_NE(screen, nullptr);
    const std::string prefix = "Failed to read tutorial stage: stageEndType=";
    // Each script breaks one rule. Stages are counted from 1 in the messages, so the second one is
    // "#2", and the wording has to match the loader's letter for letter.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {kHead + std::string(key("stages", "", "array")) + kTail, "Failed to load tutorial.plist - missing guideName"},
        {script({stage("one", "clickNext"), key("stageEndType", "clickNext")}),
         "Failed to load tutorial.plist - missing stageName for stage #2"},
        {script({stage("one", "clickNext"), stage("one", "clickNext")}),
         "Failed to load tutorial.plist - found more then one stage with the name one"},
        {script({key("stageName", "one")}), "Failed to read tutorial stage: no stageEndType value for stage one"},
        {script({stage("a", "automatic")}), prefix + "automatic with no stageEndTime value for stage a"},
        {script({stage("a", "automatic", key("stageEndTime", "0", "real"))}),
         prefix + "automatic with illegal stageEndTime value for stage a"},
        {script({stage("t", "toolUse")}), prefix + "toolUse with no stageEndTools value for stage t"},
        {script({stage("t", "toolVisit")}), prefix + "toolVisit with no stageEndTools value for stage t"},
        {script({stage("l", "enterLocation")}), prefix + "enterLocation with no stageEndLocation value for stage l"},
        {script({stage("n", "pressNeed")}), prefix + "pressNeed with no stageEndLocation value for stage n"},
    };
    for (const auto& [text, message] : cases) {
        write("tutorial.plist", text);
        // Several cases use the same stage names, such as "one" and "a", so each has to start with
        // no stages left from the one before.
        screen->clearStateFactory();
        // The message stands in brackets inside a longer text. Searching for it with both brackets
        // pins its beginning and its end, so a longer message with the same start does not pass.
        EXPECT_NE(failure(screen).find("(" + message + ")"), std::string::npos) << message;
    }
    screen->clearStateFactory();
    EXPECT_NE(screen->getView(), nullptr);
    fs::remove("/nonexistent");
    // The file is written once more so that FileUtils can resolve its name. Removing the resolved
    // path then leaves the loader with nothing to find.
    write("tutorial.plist", "");
    fs::path gone = fs::path(engine::FileUtils::instance().fullPathForFilename("tutorial.plist"));
    fs::remove(gone);
    EXPECT_NE(failure(screen).find("(Tovik tutorial - failed to load plist file)"), std::string::npos);
}

TEST_F(TovikTutorialTest, AFaultyScriptGivesNoScreenAndKeepsNothingBehind) {
    EXPECT_TRUE(MoplinSceneManager::hasScene("TovikTutorial"));
    // Set by hand as a marker: the screen's destructor resets it, so finding it false after the
    // failed build shows that the half-built screen was destroyed.
    InfluenceSprite::m_ignoreTouch = true;
    EXPECT_EQ(build(script({stage("one", "clickNext"), stage("one", "clickNext")})), nullptr);
    EXPECT_FALSE(InfluenceSprite::m_ignoreTouch) << "the half-built screen is gone";
    // An observer left registered by the failed screen would react to this post. No stage name in
    // the recorder afterwards means that none did.
    NQS::NotificationCenter::m_sharedInstance.postNotification("moveToNextStage");
    run(0.5f);
    EXPECT_TRUE(reached().empty());
}

TEST_F(TovikTutorialTest, WithoutStagesNothingTicksAndNoEventActs) {
    // A guide name is enough to load. With no stages key there is no current stage, and the tick
    // and the three buttons below have to cope with that.
    Screen* screen = build(kHead + std::string(key("guideName", "guide")) + kTail);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCurrentStage(), nullptr);
    tick(screen, 5);
    screen->tutorialNextPressed(nullptr);
    screen->homePressed(nullptr);
    screen->mainHousePressed(nullptr);
    EXPECT_TRUE(reached().empty());
    // An unknown name gives null and is no failure.
    EXPECT_EQ(screen->getStage("one"), nullptr);
}

TEST_F(TovikTutorialTest, StagesAreLinkedInFileOrderAndEnteringOnePostsItsNumberedName) {
    Screen* screen = build();
    // The links run both ways: next leads to the following stage of the file, previous back to the
    // one before.
    TovikTutorialStage* one = screen->getStage("one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->next, screen->getStage("two"));
    EXPECT_EQ(screen->getStage("two")->previous, one);
    EXPECT_EQ(one->guideName, "guide");
    EXPECT_EQ(reached(), (Names{"01.one"}));
    screen->tutorialNextPressed(nullptr);
    EXPECT_EQ(reached(), (Names{"01.one", "02.two"}));
    EXPECT_TRUE(one->finished);
    // Made directly from a number and the screen, outside the script, to check the padding to two
    // digits: 12 gives "12.x" and 7 gives "07.x".
    TovikTutorialStage twelve(12, screen);
    twelve.config.stageName = "x";
    EXPECT_EQ(twelve.analyticsName(), "12.x");
    twelve.number = 7;
    EXPECT_EQ(twelve.analyticsName(), "07.x");
}

TEST_F(TovikTutorialTest, TheLastActionReadDecidesTheExitSoundAndPreventStopKeepsANameRunning) {
    // The first action names a sound and the second does not, so the value read last is empty and
    // wins. Of the two names only a lands in namesToStop, because b carries preventStop.
    Screen* screen = build(script({stage(
        "one", "clickNext",
        actions({key("name", "a") + key("exitSound", "s.wav"), key("name", "b") + "<key>preventStop</key><true/>"}))}));
    TovikTutorialStage* one = screen->getStage("one");
    EXPECT_EQ(one->exitSound, "");
    EXPECT_EQ(one->config.namesToStop, (Names{"a"}));
    // The other way round: now the last action has the sound, so it stays.
    reload(screen, script({stage("one", "clickNext", actions({key("name", "a"), key("exitSound", "last.wav")}))}));
    EXPECT_EQ(screen->getStage("one")->exitSound, "last.wav");
    const TutorialAction& action = screen->getStage("one")->config.actions.front();
    // This action has just a name in the script, so the value, duration and size checked here are
    // the defaults an action gets when the keys are absent.
    EXPECT_EQ(action.value, TutorialAction::kNoValue);
    EXPECT_FLOAT_EQ(action.duration, 3.7f);
    EXPECT_EQ(action.size, 2);
}

TEST_F(TovikTutorialTest, TheEditionsScriptLoadsWholeAndNamesOnlyTimelinesTheLayoutHas) {
    // Read from the source tree, because the test's root links only the layout, font, sound and
    // particle folders. build() then writes a copy into the root.
    std::ifstream file(fs::path(testsupport::sourceFolder(__FILE__)) / "../../../content/edition2/tutorial.plist");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Screen* screen = build(text);
    ASSERT_NE(screen, nullptr);
    Names names;
    // Walks the chain from the first stage by next, so the list of names below checks the links
    // and the order along with the stages.
    for (TovikTutorialStage* stage = screen->getCurrentStage(); stage != nullptr; stage = stage->next) {
        names.push_back(stage->config.stageName);
        for (const TutorialAction& action : stage->config.actions) {
            // For this type the name means a timeline of the layout, so a misspelt one is found
            // here and not first during play.
            if (action.type == "runAnimation") {
                EXPECT_TRUE(screen->hasAnimation(action.name)) << action.name;
            }
        }
    }
    EXPECT_EQ(names, (Names{"welcome", "goKitchen", "feed", "fed", "goBathroom", "wash", "openMap", "map", "house",
                            "goDressup", "dressup", "collectXp", "name", "goodbye"}));
    // A back step at the house goes on to an earlier stage, while one at openMap restarts that
    // stage.
    EXPECT_TRUE(screen->getStage("house")->goPrevOnBackButton);
    EXPECT_FALSE(screen->getStage("openMap")->goPrevOnBackButton);
}

// ---- Tick and ends ------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, AnAutomaticStageEndsOnItsEleventhTickBeforeThatTicksActions) {
    // The end of the stage and the start of its action both fall on 1.0, which forces the question
    // of which of the two comes first within a tick.
    Screen* screen = build(script(
        {stage("a", "automatic",
               key("stageEndTime", "1.0", "real") +
                   actions({key("type", "x") + key("startAt", "1.0", "real") + key("repeateEvery", "0.1", "real")})),
         stage("b", "clickNext")}));
    TovikTutorialStage* a = screen->getStage("a");
    tick(screen, 10);
    EXPECT_EQ(current(screen), "a");
    // Taken after ten ticks and compared after the eleventh. The stage object outlives its turn as
    // the current stage, so its count can still be read.
    const int runs = a->config.actions.front().runCount;
    tick(screen);
    EXPECT_EQ(current(screen), "b");
    EXPECT_EQ(a->config.actions.front().runCount, runs) << "the ending tick runs no action";
}

TEST_F(TovikTutorialTest, DueTimesFollowTheSinglePrecisionSumOfTicks) {
    // Both actions are due at 0.5, and the second again two seconds later, at 2.5. The first has
    // no repeat, so its count stays at 1 to the end.
    Screen* screen = build(script({stage(
        "a", "clickNext",
        actions({key("startAt", "0.5", "real"), key("startAt", "0.5", "real") + key("repeateEvery", "2", "real")}))}));
    TovikTutorialStage* a = screen->getStage("a");
    // The counts fit a step of 0.1 that is added after the due times are checked: the sixth tick
    // is the first to see five steps, or 0.5. The 26th sees 25 steps, whose rounded sum falls just
    // short of 2.5, so the repeat waits for the 27th.
    tick(screen, 5);
    EXPECT_EQ(a->config.actions[0].runCount, 0);
    tick(screen);
    EXPECT_EQ(a->config.actions[0].runCount, 1) << "the sixth tick";
    tick(screen, 20);
    EXPECT_EQ(a->config.actions[1].runCount, 1) << "26 ticks: the time is just below 2.5";
    tick(screen);
    EXPECT_EQ(a->config.actions[1].runCount, 2);
    EXPECT_EQ(a->config.actions[0].runCount, 1);
}

TEST_F(TovikTutorialTest, ToolEndsTakeUsesAndVisitsAndKeepSpacesInTheirIds) {
    Screen* screen = build(script({stage("visit", "toolVisit", key("stageEndTools", "veg1, veg2")),
                                   stage("use", "toolUse", key("stageEndTools", "towel")), stage("end", "clickNext")}));
    // The list is cut at the comma alone, so the blank after it stays part of the second id.
    EXPECT_EQ(screen->getStage("visit")->config.stageEndTools, (Names{"veg1", " veg2"}));
    screen->consumeTool("veg2", 1);
    EXPECT_EQ(current(screen), "visit") << "\" veg2\" is no tool";
    screen->consumeTool("veg1", 1);
    EXPECT_EQ(current(screen), "use");
    engine::Dictionary* payload = engine::Dictionary::create();
    // The id travels in the payload under "toolId". Here a visit ends a toolUse stage, just as a
    // use ended the toolVisit stage above.
    payload->setObject(engine::String::create("towel"), "toolId");
    NQS::NotificationCenter::m_sharedInstance.postNotification("tool.visit", NQS::NotificationData(payload));
    EXPECT_EQ(current(screen), "end");
}

TEST_F(TovikTutorialTest, EachEndEventEndsOnlyItsOwnStage) {
    // One stage for each kind of end, then one with an end type that no event matches, and a last
    // one to arrive at.
    Screen* screen =
        build(script({stage("next", "clickNext"), stage("xp", "collectXp"),
                      stage("need", "pressNeed", key("stageEndLocation", "kitchen")), stage("home", "pressHome"),
                      stage("map", "enterMap"), stage("house", "pressMainHouse"), stage("odd", "somethingElse"),
                      stage("last", "clickNext")}));
    TovikTutorialStage* stage = screen->getCurrentStage();
    const std::vector<std::string> order = {"next", "xp", "need", "home", "map", "house"};
    // Each round first sends the events that must not end the stage, checks that it is still
    // current, and then sends the one that must.
    for (const std::string& name : order) {
        ASSERT_EQ(current(screen), name);
        stage = screen->getCurrentStage();
        // The events of the other kinds leave it.
        if (name != "xp") stage->onCollectXp();
        if (name != "home") stage->onPressHome();
        if (name != "map") stage->onEnterMap();
        if (name != "house") stage->onPressMainHouse();
        if (name != "next") stage->onClickNext();
        // Sent in every round without a condition: for the need stage it is the wrong room, for
        // the others the wrong kind of event.
        stage->onPressNeed("bathroom");
        ASSERT_EQ(current(screen), name);
        if (name == "next") stage->onClickNext();
        // Sent as a notification and not as a direct call, so the screen's observer is tested with
        // it. The name must be spelt exactly like this to match.
        if (name == "xp") NQS::NotificationCenter::m_sharedInstance.postNotification("xpInfluenceArived");
        if (name == "need") stage->onPressNeed("kitchen");
        if (name == "home") stage->onPressHome();
        if (name == "map") stage->onEnterMap();
        if (name == "house") stage->onPressMainHouse();
    }
    EXPECT_EQ(current(screen), "odd");
    // Moves on whatever the end type is, which makes it the way out of a stage that no other event
    // ends.
    NQS::NotificationCenter::m_sharedInstance.postNotification("moveToNextStage");
    EXPECT_EQ(current(screen), "last");
}

// ---- Back steps ------------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, AnUnflaggedStageRestartsInPlace) {
    Screen* screen = build(script({stage("a", "clickNext", actions({key("startAt", "0", "real")}))}));
    TovikTutorialStage* a = screen->getStage("a");
    // The action is due at 0 and has no repeat, so three ticks run it once.
    tick(screen, 3);
    EXPECT_EQ(a->config.actions[0].runCount, 1);
    // The stage has no goPrevOnBackButton, so it is its own target: time and run counts return to
    // 0, and its name is posted a second time. It does not count as reached by a back step, so
    // afterBack stays false.
    screen->moveToPrevStage();
    EXPECT_EQ(current(screen), "a");
    EXPECT_FLOAT_EQ(a->stageTime, 0);
    EXPECT_EQ(a->config.actions[0].runCount, 0);
    EXPECT_FALSE(a->afterBack);
    EXPECT_EQ(reached(), (Names{"01.a", "01.a"}));
}

TEST_F(TovikTutorialTest, FlaggedStagesArePassedToTheNearestUnflaggedOneWhichRunsItsAfterBackList) {
    const std::string flag = "<key>goPrevOnBackButton</key><true/>";
    // Stage a has both lists, its usual actions and those for a return, while b and c are flagged
    // to be stepped over.
    Screen* screen = build(script(
        {stage("a", "clickNext", actions({key("name", "first")}) + actions({key("name", "again")}, "actionsAfterBack")),
         stage("b", "clickNext", flag), stage("c", "clickNext", flag)}));
    screen->tutorialNextPressed(nullptr);
    screen->tutorialNextPressed(nullptr);
    ASSERT_EQ(current(screen), "c");
    // From c the step goes past the flagged b and stops at a. The stage passed on the way is
    // marked afterBack as well.
    screen->moveToPrevStage();
    TovikTutorialStage* a = screen->getStage("a");
    EXPECT_EQ(current(screen), "a");
    EXPECT_TRUE(a->afterBack);
    EXPECT_TRUE(screen->getStage("b")->afterBack);
    // The after-back list takes the place of the usual actions and is not added to them, so one
    // action remains and it is "again".
    ASSERT_EQ(a->config.actions.size(), 1u);
    EXPECT_EQ(a->config.actions[0].name, "again");
    // Leaving a stage reached by a back step neither pops the guide out nor stops its names.
    a->guideShown = true;
    screen->tutorialNextPressed(nullptr);
    EXPECT_TRUE(a->guideShown);
    EXPECT_FALSE(a->exitDone);
}

TEST_F(TovikTutorialTest, AFlaggedFirstStageCannotBeSteppedBackFrom) {
    // The only stage is flagged, so the search for an unflagged one runs off the front of the
    // chain and ends in the assertion.
    Screen* screen = build(script({stage("a", "clickNext", "<key>goPrevOnBackButton</key><true/>")}));
    try {
        screen->moveToPrevStage();
        FAIL() << "no failure";
    } catch (const std::logic_error& fault) {
        EXPECT_NE(std::string(fault.what()).find("GoPrev on BackButton click - returned to before first stage!"),
                  std::string::npos);
    }
}

// ---- The screen -------------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, TheSkipButtonIsFlatOnTheFirstPlayAndTheModeVariablesFrameThePreLoad) {
    Screen* first = build();
    ASSERT_NE(first, nullptr);
    // A horizontal scale of 0 makes the button invisible, and 1 shows it. The second screen of
    // this test counts as a later play.
    EXPECT_FLOAT_EQ(first->m_tutorialSkip->getScaleX(), 0);
    EXPECT_FALSE(first->m_debugManager->isVisible());
    EXPECT_FLOAT_EQ(variable("tutorialModeTovik"), 1.0f);
    EXPECT_EQ(first->getLocationName(), Screen::kTutorialPlaceholderLocation);
    // Compared by address: the screen's nodes get the tutorial pet and not the real one that was
    // passed to create().
    EXPECT_EQ(first->getGameCharacter(), &first->tutorialPet());
    // The first screen has to leave before the second is built. The frame lets the removal take
    // effect.
    first->getView()->removeFromParent(true);
    frame();
    Screen* second = build();
    EXPECT_FLOAT_EQ(second->m_tutorialSkip->getScaleX(), 1);
    // Ends the tutorial mode and raises the closing variable, which moveToViewController() lowers
    // again. Between the two calls the closing variable is 1 and the mode variable 0.
    second->preLoadViewController(0);
    EXPECT_FLOAT_EQ(variable("tutorialModeTovik"), 0);
    EXPECT_FLOAT_EQ(variable("closingTutorialTovik"), 1.0f);
    second->moveToViewController();
    EXPECT_FLOAT_EQ(variable("closingTutorialTovik"), 0);
}

TEST_F(TovikTutorialTest, TheDeveloperButtonsShowOnlyWithTheBundledDeveloperMenu) {
    // Written before build(), because the buttons' visibility is already settled when build()
    // returns. It lies in this test's own root, so the other tests do not see it.
    write("BrevlinDebugMenu.xml", "<menu/>");
    EXPECT_TRUE(build()->m_debugManager->isVisible());
}

TEST_F(TovikTutorialTest, AReminderOpensTheTutorialInItsRoomWhenItIsOneOfTheSix) {
    // The pairs give the scene named by the reminder and the room expected. "kitchenMarket" is not
    // a tutorial room and falls back to the living room, and the empty name stands for no reminder
    // at all.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bedroom", "bedroom"}, {"kitchenMarket", "livingroom"}, {"", "livingroom"}};
    for (const auto& [scene, room] : cases) {
        if (!scene.empty()) LocalNotificationHandler::sharedHandler()->handle("id", "text", scene, 1);
        Screen* screen = build();
        EXPECT_EQ(screen->getCurrentLocation(), room) << scene;
        screen->getView()->removeFromParent(true);
        frame();
    }
}

TEST_F(TovikTutorialTest, OnEntryThePetIsHiddenAndShownATenthOfASecondAfterTheTransition) {
    // Done by hand instead of with build(), which runs a frame of its own, whereas this test looks
    // at the screen before the first frame.
    write("tutorial.plist", kThreeStages);
    Screen* screen = Screen::create(pet);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_characterNode, nullptr);
    EXPECT_GT(screen->m_characterNode->getChildrenCount(), 0u) << "tovik1 loaded";
    m_scene->addChild(screen->getView());
    EXPECT_FALSE(screen->m_characterNode->isVisible());
    frame(0.01f);
    EXPECT_EQ(recorder.count("undressCharacter"), 1);
    // 20 frames of 10 ms, enough to pass the tenth of a second after which the pet is shown.
    run(0.2f);
    EXPECT_TRUE(screen->m_characterNode->isVisible());
}

TEST_F(TovikTutorialTest, AfterTheExitNoObserverOrStepIsLeftAndTheDestructorFreesTouches) {
    Screen* screen = build();
    // Holds the screen after its view has gone, so that its stage can still be asked. The
    // release() further down gives this reference back and lets the destructor run.
    screen->retain();
    screen->getView()->removeFromParent(true);
    frame();
    EXPECT_FALSE(engine::Director::instance().getScheduler()->isScheduled(screen, "tutorialTick"));
    // With the observers removed the post reaches nobody, so the stage stays "one".
    NQS::NotificationCenter::m_sharedInstance.postNotification("moveToNextStage");
    EXPECT_EQ(current(screen), "one");
    InfluenceSprite::m_ignoreTouch = true;
    screen->release();
    frame();
    EXPECT_FALSE(InfluenceSprite::m_ignoreTouch);
}

// ---- Rooms and the map ---------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, ARoomMoveTellsItsStepsInOrderAndItsLeaveEndTellsTheStage) {
    Screen* screen =
        build(script({stage("go", "enterLocation", key("stageEndLocation", "kitchen")), stage("end", "clickNext")}));
    // Drops the posts of the first stage and of the entry into the living room, which would stand
    // in front of the list compared below.
    recorder.posts.clear();
    ASSERT_TRUE(screen->moveToLocation("kitchen"));
    // The order is part of the check. No analytics event is among the posts, because the stage
    // ends only once the old room has left.
    EXPECT_EQ(recorder.names(), (Names{"livingroom.exit", "livingroom.tools2exit", "kitchen.enter",
                                       "location.changeStarted", "locationChanged"}));
    EXPECT_EQ(screen->getEnterHouseRoom(), "kitchen");
    EXPECT_TRUE(screen->getToolsState());
    EXPECT_FALSE(screen->moveToLocation("bathroom")) << "the living room has not left yet";
    EXPECT_EQ(current(screen), "go");
    // Time for the leave timeline to end. Only then is the change over, location.changeEnded
    // posted and the enterLocation stage told.
    run(0.5f);
    EXPECT_FALSE(screen->isLocationChanging());
    EXPECT_EQ(recorder.count("location.changeEnded"), 1);
    EXPECT_EQ(current(screen), "end");
    // The old room's node is gone from the background, and the help layer has received the one of
    // the new room.
    EXPECT_EQ(NQLayer::getChildByProperty(screen->m_background, "name", "livingroom"), nullptr);
    EXPECT_NE(NQLayer::getChildByProperty(screen->m_help, "name", "kitchen"), nullptr);
}

TEST_F(TovikTutorialTest, TheKindsOfRoomsTakeTheirOwnSteps) {
    Screen* screen = build();
    // What a move into the room should lead to: the shared footer loaded, tools of the room's own
    // loaded, the character undressed, and the room taken as the one the house button enters.
    struct Case {
        std::string room;
        bool footer;
        bool tools;
        bool undress;
        bool enterHouse;
    };
    // The dress-up room last: its footer stays unloaded.
    const std::vector<Case> cases = {{"bathroom", true, false, true, true},
                                     {"playground", true, true, false, false},
                                     {"bedroom", true, false, true, true},
                                     {"dressup", false, true, false, false}};
    for (const Case& room : cases) {
        recorder.posts.clear();
        ASSERT_TRUE(screen->moveToLocation(room.room)) << room.room;
        // The move has to finish before the next round, since moveToLocation() refuses while a
        // room is still leaving.
        run(0.5f);
        EXPECT_EQ(NQLayer::getChildByProperty(screen->m_footer, "name", "footer") != nullptr, room.footer) << room.room;
        EXPECT_EQ(NQLayer::getChildByProperty(screen->m_tools, "name", room.room) != nullptr, room.tools) << room.room;
        EXPECT_EQ(recorder.count("undressCharacter"), room.undress ? 1 : 0) << room.room;
        EXPECT_EQ(screen->getEnterHouseRoom() == room.room, room.enterHouse) << room.room;
        // The text after the check is evaluated only when the check fails. The list then has an
        // entry, so front() is not called on an empty one.
        EXPECT_TRUE(capture.alerts.empty()) << room.room << ": " << capture.alerts.front();
    }
}

TEST_F(TovikTutorialTest, TheMapOpensTellsTheStageAndDropsItsBlockerASecondLater) {
    Screen* screen = build(script({stage("home", "pressHome"), stage("map", "enterMap"),
                                   stage("house", "pressMainHouse"), stage("end", "clickNext")}));
    run(0.5f); // the living room's entry lifts the blocker
    recorder.posts.clear();
    screen->homePressed(nullptr);
    // The map's own posts come first, and the analytics event last: the stage is told of the press
    // after the map has begun to open, and "map" is entered then.
    EXPECT_EQ(recorder.names(), (Names{"home.dialog", "home.livingroom", "MapWithoutAd", "logAnalyticsEvent"}));
    EXPECT_TRUE(screen->isMapOpen());
    // Scale 1 puts the blocker over the screen and scale 0 takes it away.
    EXPECT_FLOAT_EQ(screen->m_touchBlocker->getScale(), 1);
    engine::Node* home = NQLayer::getChildByProperty(screen->getView(), "name", "home");
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(NQLayer::getChildByProperty(home, "toolId", "mirrors")->isVisible());
    EXPECT_EQ(current(screen), "map");
    // Lets the opening timeline finish. Its end, and not the press, tells the stage that the map
    // was entered, while the blocker stays for another second.
    run(0.5f);
    EXPECT_EQ(current(screen), "house") << "homeDialogOpen ended";
    EXPECT_FALSE(screen->isMapOpening());
    EXPECT_FLOAT_EQ(screen->m_touchBlocker->getScale(), 1);
    run(1.0f);
    EXPECT_FLOAT_EQ(screen->m_touchBlocker->getScale(), 0);
    // The house without an enter-house room only tells the stage.
    screen->mainHousePressed(nullptr);
    EXPECT_EQ(current(screen), "end");
    EXPECT_FALSE(screen->isLocationChanging());
    NQS::NotificationCenter::m_sharedInstance.postNotification("closeAllDialogs");
    // Time for the closing timeline, after which the map's node is taken out of the view.
    run(0.5f);
    EXPECT_FALSE(screen->isMapOpen());
    EXPECT_EQ(NQLayer::getChildByProperty(screen->getView(), "name", "home"), nullptr);
}

// ---- Back key ----------------------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, TheBackKeyTakesTheFirstMatchOfItsTable) {
    Screen* screen = build(script({stage("a", "clickNext"), stage("b", "clickNext")}));
    // Sends the back key's notification with the given operation. The recorder is cleared first,
    // so each check sees only what this one press caused.
    auto back = [&](const std::string& operation) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(operation), "backButtonOperation");
        recorder.posts.clear();
        NQS::NotificationCenter::m_sharedInstance.postNotification("backButtonReaction",
                                                                   NQS::NotificationData(payload));
    };
    // Reports the end of the dialog's opening timeline directly, which is enough for the screen to
    // regard the skip dialog as open.
    screen->animationDidComplete("skipDialogOpen1");
    // The operation asks for the cover, but the open dialog comes earlier in the table and is
    // closed instead.
    back("moveToCoverPage");
    EXPECT_EQ(recorder.names(), (Names{"skipTutorialClose"}));
    EXPECT_TRUE(screen->isHintSuspended());
    // Reports the end of the closing timeline, so the dialog no longer catches the presses that
    // follow.
    screen->animationDidComplete("skipDialogClose");

    // A shown guide is popped out; this layout has no pop-out timeline for
    // the guide, which stops the script with its message.
    screen->getCurrentStage()->guideShown = true;
    try {
        back("closePopUps");
        ADD_FAILURE() << "no pop-out timeline";
    } catch (const std::logic_error& fault) {
        EXPECT_NE(std::string(fault.what()).find("action=helpOut illegal name=\"guideHelpOut.a\""), std::string::npos);
    }
    // Put back by hand, as a guide still marked as shown would catch the next press too.
    screen->getCurrentStage()->guideShown = false;
    EXPECT_TRUE(recorder.names().empty());

    // On to b, so that the back step further down can be recognised by "02.b".
    screen->tutorialNextPressed(nullptr);
    back("closePopUps");
    EXPECT_TRUE(recorder.names().empty()) << "the map is closed: a campaign only";
    // Stage b waits for clickNext, so opening the map does not end it.
    screen->homePressed(nullptr);
    back("closePopUps");
    EXPECT_EQ(recorder.count("closeAllDialogs"), 1);
    // The press closes the map and steps back as well. Stage b is not flagged and therefore
    // restarts in place.
    EXPECT_EQ(reached().back(), "02.b") << "stepped back: b restarted";

    // The scale of the skip button decides what the cover operation does: at 1 the skip dialog
    // opens, at 0 the screen leaves for the cover.
    screen->m_tutorialSkip->setScaleX(1);
    back("moveToCoverPage");
    EXPECT_EQ(recorder.names(), (Names{"skipTutorialOpen"}));
    screen->m_tutorialSkip->setScaleX(0);
    engine::Scene* before = runningScene();
    back("moveToCoverPage");
    frame();
    EXPECT_NE(runningScene(), before) << "the cover";
    EXPECT_FLOAT_EQ(variable("tutorialModeTovik"), 0) << "the dress-up nodes back on the player's data";
}

TEST_F(TovikTutorialTest, TheOnScreenBackHandActsAsTheBackKey) {
    // Asking for the instance creates the helper, which must exist before the hand's notification
    // is posted.
    BackButtonHelper::getInstance();
    build();
    // Added after the screen is built, so the count covers only what the hand's press sets off.
    recorder.listen({"backButtonReaction"});
    NQS::NotificationCenter::m_sharedInstance.postNotification("HandBackButton.pressed");
    run(0.3f);
    EXPECT_EQ(recorder.count("backButtonReaction"), 1);
}

TEST_F(TovikTutorialTest, TheBackKeyWithoutAPayloadOrAStageFailsItsAssertion) {
    Screen* screen = build();
    try {
        // The notification carries no dictionary. The failed assertion arrives as a logic_error
        // whose text holds the checked expression.
        screen->onBackPressed(NQS::NotificationData());
        FAIL();
    } catch (const std::logic_error& fault) {
        EXPECT_NE(std::string(fault.what()).find("(payload.dictionary)"), std::string::npos);
    }
    // Takes away the current stage. The next call has a dictionary and so gets past the first
    // assertion to the second one.
    screen->clearStateFactory();
    try {
        screen->onBackPressed(NQS::NotificationData(engine::Dictionary::create()));
        FAIL();
    } catch (const std::logic_error& fault) {
        EXPECT_NE(std::string(fault.what()).find("(m_currentTutorialStage)"), std::string::npos);
    }
}

// ---- Profile and name ---------------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, TheProfileShowsTheTutorialPetAndTheNameEditRenamesTheRealPet) {
    Screen* screen = build();
    recorder.posts.clear();
    screen->profilePressed(nullptr);
    EXPECT_EQ(recorder.names(), (Names{"Profile.data", "characterState1", "Profile.livingroom"}));
    const auto* data = recorder.last("Profile.data");
    EXPECT_EQ(data->texts.at("name"), "Tovik");
    // The real pet is at level 4, so this text shows that the profile was filled from the tutorial
    // pet.
    EXPECT_EQ(data->texts.at("level"), "Level 1");
    EXPECT_EQ(data->texts.at("daysCount"), "It's Christmas!");
    engine::Dictionary* payload = engine::Dictionary::create();
    // The new name goes to the real pet, which is the one that remains after the tutorial.
    payload->setObject(engine::String::create("Pip"), "text");
    NQS::NotificationCenter::m_sharedInstance.postNotification("characterName.editingDidEnd",
                                                               NQS::NotificationData(payload));
    EXPECT_EQ(pet.name, "Pip");
}

// ---- Hand-over -----------------------------------------------------------------------------------------------------

TEST_F(TovikTutorialTest, TheLastStagesEndHandsOverOnceToThePetScreenOnTheRealPet) {
    // A single stage has no next one, so ending it ends the tutorial.
    Screen* screen = build(script({stage("a", "clickNext")}));
    engine::Scene* before = runningScene();
    // The hand-over replaces the scene that holds the screen's view. The extra reference keeps the
    // screen alive for the later skip press, and release() gives it back.
    screen->retain();
    screen->tutorialNextPressed(nullptr);
    EXPECT_TRUE(screen->isHandedOver());
    run(0.1f); // the cross-fade of no time
    engine::Scene* after = runningScene();
    ASSERT_NE(after, before);
    ASSERT_NE(after->getChildByTag(1), nullptr);
    EXPECT_GT(after->getChildByTag(1)->getChildrenCount(), 0u) << "the pet screen's view";
    // A skip after the end builds no second pet screen.
    screen->tutorialSkipPressed(nullptr);
    run(0.1f);
    // The scene is still the same one, so the second request was dropped by the handed-over state.
    EXPECT_EQ(runningScene(), after);
    screen->release();
    // The pet screen's way back to the cover.
    EXPECT_TRUE(MoplinSceneManager().replaceScene("Cover", pet));
    run(1.0f);
    EXPECT_EQ(pet.name, "Tovik");
    // Neither the tutorial nor the change of screens used a tool, gave currency or applied an
    // influence to the real pet.
    EXPECT_TRUE(pet.changes.empty());
}

// ---- The tutorial pet
// ------------------------------------------------------------------------------------------------

TEST(TutorialGameCharacterTest, AnswersItsToolTables) {
    TutorialGameCharacter pet;
    // One line of the table for each tool id, with the answers expected from the five getters
    // called in the loop.
    struct Row {
        const char* tool;
        int count;
        const char* category;
        const char* location;
        const char* reaction;
        bool obtainable;
    };
    // Ids are compared with their case: "towel" belongs to the bathroom, while "Towel" gets the
    // same fallback as "hayTool", category "burnt" in the living room. The outfit and the hat hair
    // share that fallback but have a count of -1.
    const std::vector<Row> rows = {
        {"veg1", 100, "veg", "kitchen", "giggle1", true},
        {"meal2", 0, "meal", "kitchen", "", false},
        {"drink1", 0, "drink", "kitchen", "", false},
        {"sweet1", 0, "sweet", "kitchen", "", false},
        {"towel", 0, "towel", "bathroom", "", false},
        {"sponge", 0, "sponge", "bathroom", "", false},
        {"Towel", 0, "burnt", "livingroom", "", false},
        {"hayTool", 0, "burnt", "livingroom", "", false},
        {"outfit13", -1, "burnt", "livingroom", "Impressed", false},
        {"hatHair1", -1, "burnt", "livingroom", "", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(pet.getToolCount(row.tool), row.count) << row.tool;
        EXPECT_EQ(pet.getToolCategory(row.tool), row.category) << row.tool;
        EXPECT_EQ(pet.getToolLocation(row.tool), row.location) << row.tool;
        EXPECT_EQ(pet.getToolReaction(row.tool), row.reaction) << row.tool;
        EXPECT_EQ(pet.isToolObtainable(row.tool), row.obtainable) << row.tool;
    }
    // Price and category location have an answer even for "x", which is in none of the tables.
    EXPECT_EQ(pet.getToolPrice("x"), 100);
    EXPECT_EQ(pet.getCategoryLocation("x"), "dressup");
    EXPECT_EQ(pet.getAgeString(), "One month old");
    EXPECT_EQ(pet.getCharacterName(), "Tovik");
    EXPECT_EQ(pet.getVisualState(), 1);
    EXPECT_TRUE(pet.isInTheMoodToPlay());
    EXPECT_EQ(pet.getNeedValue("Hunger"), 0);
    EXPECT_EQ(pet.getCurrencyAmount(), 0);
    EXPECT_TRUE(pet.getUnlockedTools(1).empty());
    // Level and xp are plain fields that the getters hand out, so whoever holds the tutorial pet
    // can set them directly.
    pet.level = 3;
    pet.xp = 7;
    EXPECT_EQ(pet.getCurrentLevel(), 3);
    EXPECT_EQ(pet.getXp(), 7);
}

TEST(TutorialGameCharacterTest, ConsumingAToolOnlyPostsConsumeTool) {
    TutorialGameCharacter pet;
    PostRecorder recorder;
    recorder.listen({"ConsumeTool"});
    EXPECT_TRUE(pet.consumeTool("veg1", ConsumeMode(2), 1));
    ASSERT_EQ(recorder.count("ConsumeTool"), 1);
    EXPECT_EQ(recorder.last("ConsumeTool")->texts.at("toolId"), "veg1");
    // The count is still 100 after the use, so the tool cannot run out during the tutorial.
    EXPECT_EQ(pet.getToolCount("veg1"), 100);
}

} // namespace
