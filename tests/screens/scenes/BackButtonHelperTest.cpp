// The back-key tracker: screen entries, dialogs, the campaign and the
// mini-game's phases lead to a state, and a back press to one reaction.
#include "ScenesTest.h"
#include "screens/scenes/BackButtonHelper.h"
#include "shell/popups/PopupSeams.h"

namespace scenestest {
namespace {

// Each test speaks to the tracker as the program does: step() sends an event through one of two
// seams or as a post on the centre, and pressBack() posts the key. The reaction comes later on the
// engine's clock, so a press has to be followed by run() before the recorder is read.
class BackKey : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        recorder.listen({"backButtonReaction", "logAnalyticsEvent"});
    }
    // One step: an event told to the tracker through the seam it is plugged
    // into, or a notification posted on the centre.
    static void step(const std::string& name) {
        static const std::map<std::string, BackButtonEvent> kEvents = {{"cover", kBackButtonCoverEntered},
                                                                       {"scene", kBackButtonPetSceneEntered},
                                                                       {"dialogOn", popUpOn},
                                                                       {"dialogOff", popUpOff}};
        // The order of the branches matters: a name that neither names a campaign step nor stands
        // in the map is posted as it is. The "miniGame." steps rely on this, and a misspelt step
        // would therefore be posted too instead of failing here.
        if (name == "campaignOn" || name == "campaignOff") {
            // This seam takes plain numbers, 2 for on and 3 for off. The table below expects the
            // same states from them as from dialogOn and dialogOff.
            qvServices::PopupSeams::instance().notifyBackButtonEvent(name == "campaignOn" ? 2 : 3);
        } else if (kEvents.count(name) != 0) {
            ScreenSeams::instance().backKeyTracker()->notifyBackButtonEvent(kEvents.at(name));
        } else {
            post(name);
        }
    }
    static void pressBack() { post("backButtonPressed"); }
};

TEST_F(BackKey, EachSequenceLeadsToAStateAndABackPressToItsOperation) {
    // One row is a whole life of a tracker: the steps run in order on a fresh one, then the state
    // is compared by number and by name, and one back press is tried.
    struct Case {
        std::vector<std::string> steps;
        int state;
        const char* name;
        const char* operation; // "" for none
        int errorLines;
    };
    // The row without steps fixes the starting state, 2. The mini-game rows show that a dialog
    // covers a phase without losing it: miniGame.start gives 5, dialogOn 3, and dialogOff brings
    // back 5, not 2.
    const Case cases[] = {
        {{}, 2, "scene", "moveToCoverPage", 0},
        {{"cover"}, 0, "coverPage", "", 0},
        {{"cover", "dialogOn"}, 1, "coverPageWithPopUp", "closePopUps", 0},
        {{"scene", "dialogOn"}, 3, "sceneWithPopUp", "closePopUps", 0},
        {{"scene", "dialogOn", "dialogOff"}, 2, "scene", "moveToCoverPage", 0},
        {{"scene", "campaignOn"}, 3, "sceneWithPopUp", "closePopUps", 0},
        {{"scene", "campaignOn", "campaignOff"}, 2, "scene", "moveToCoverPage", 0},
        {{"scene", "miniGame.enter"}, 4, "miniGameStarting", "exitMiniGame", 0},
        {{"scene", "miniGame.enter", "miniGame.start"}, 5, "miniGameRunning", "pauseMiniGame", 0},
        {{"scene", "miniGame.start", "miniGame.paused"}, 6, "miniGamePaused", "resumeMiniGame", 0},
        {{"scene", "miniGame.paused", "miniGame.resume"}, 5, "miniGameRunning", "pauseMiniGame", 0},
        {{"scene", "miniGame.start", "miniGame.over"}, 7, "miniGameOver", "exitMiniGame", 0},
        {{"scene", "miniGame.over", "miniGame.exit"}, 2, "scene", "moveToCoverPage", 0},
        {{"scene", "miniGame.start", "dialogOn"}, 3, "sceneWithPopUp", "closePopUps", 0},
        {{"scene", "miniGame.start", "dialogOn", "dialogOff"}, 5, "miniGameRunning", "pauseMiniGame", 0},
        {{"scene", "miniGame.start", "campaignOn"}, 3, "sceneWithPopUp", "closePopUps", 0},
        {{"scene", "miniGame.start", "campaignOn", "campaignOff"}, 5, "miniGameRunning", "pauseMiniGame", 0},
        {{"scene", "dialogOn", "dialogOff", "dialogOff"}, 2, "scene", "moveToCoverPage", 1},
        // A scene left with a dialog open (its layer reports leaving) or
        // under a campaign (its layer goes without a report).
        {{"scene", "dialogOn", "dialogOff", "cover"}, 0, "coverPage", "", 0},
        {{"scene", "dialogOn", "cover", "dialogOff"}, 0, "coverPage", "", 0},
        {{"scene", "campaignOn", "cover"}, 0, "coverPage", "", 0},
        {{"scene", "miniGame.start", "cover"}, 0, "coverPage", "", 0},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& s : c.steps) trace += s + " ";
        SCOPED_TRACE(trace);
        // The reset drops the previous row's tracker together with its observers. getInstance()
        // must follow before the first step, or a posted step would find nobody listening.
        BackButtonHelper::resetForTests();
        BackButtonHelper::getInstance();
        // Emptied after the tracker is built, so that the counts below cover only this row's steps
        // and not the building or the row before.
        recorder.clear();
        androidlog::clear();
        javatest::clearCalls();
        for (const std::string& s : c.steps) step(s);

        BackButtonHelper* tracker = BackButtonHelper::getInstance();
        EXPECT_EQ(tracker->getState(), c.state);
        EXPECT_STREQ(BackButtonHelper::stateName(tracker->getState()), c.name);
        EXPECT_GE(tracker->getPopUpsCount(), 0);
        // Only state 5 counts as running. Starting, paused and over do not, and neither does a
        // running game while a dialog covers it, which is state 3.
        EXPECT_EQ(tracker->isMiniGameRunning(), c.state == 5);
        EXPECT_EQ(logLines("ERROR m_popUpsCount is smaller than 0"), c.errorLines);
        // Without a step there is no change of state to be logged or told to Java, so the first
        // row skips these checks.
        if (!c.steps.empty()) {
            EXPECT_GE(logLines(std::string("BackButtonHelper::setBackButtonState state=") + c.name), 1);
            const std::vector<javatest::JavaCall> told = javatest::callsTo("EngineActivity", "setState");
            ASSERT_FALSE(told.empty());
            // The last call counts, as several steps give several calls. Java gets "1" for the
            // bare cover alone; the cover with a dialog, state 1, already gives "0".
            EXPECT_EQ(told.back().args.at(0), c.state == 0 ? "1" : "0");
        }

        pressBack();
        // Three frames, 0.05 s, fall short of the 0.1 s wait; the six frames of the next run bring
        // the total to 0.15 s and pass it.
        run(0.05f);
        EXPECT_EQ(recorder.count("backButtonReaction"), 0) << "the reaction waits 0.1 s";
        run(0.1f);
        if (*c.operation == '\0') {
            EXPECT_EQ(recorder.count("backButtonReaction"), 0);
            EXPECT_EQ(recorder.count("logAnalyticsEvent"), 0);
        } else {
            // The count is asserted first because last() is dereferenced right after. A failed
            // assertion ends the whole test, so later rows are not tried.
            ASSERT_EQ(recorder.count("backButtonReaction"), 1);
            EXPECT_EQ(recorder.last("backButtonReaction")->texts.at("backButtonOperation"), c.operation);
            ASSERT_EQ(recorder.count("logAnalyticsEvent"), 1);
            EXPECT_EQ(recorder.last("logAnalyticsEvent")->texts.at("eventName"), "Back_Pressed");
            EXPECT_EQ(recorder.last("logAnalyticsEvent")->texts.at("Operation_Type"), c.operation);
        }
    }
}

// The count goes 1, 0 and stays 0 at the extra close. Were it to reach -1, the next dialogOn would
// only bring it back to 0 and the state would stay "scene" with a dialog open.
TEST_F(BackKey, TwoOffsAfterOneOnLeaveTheCountAtZeroWithOneErrorLine) {
    step("scene");
    step("dialogOn");
    step("dialogOff");
    step("dialogOff");
    EXPECT_EQ(BackButtonHelper::getInstance()->getPopUpsCount(), 0);
    EXPECT_EQ(logLines("BackButtonHelper::notifyBackButtonEvent - ERROR m_popUpsCount is smaller than 0"), 1);
    step("dialogOn");
    EXPECT_EQ(BackButtonHelper::getInstance()->getState(), BackButtonHelper::sceneWithPopUp)
        << "the ignored close does not swallow the next dialog";
}

TEST_F(BackKey, TwoPressesInQuickSuccessionGiveOneReaction) {
    step("scene");
    pressBack();
    run(0.05f);
    pressBack(); // the first reaction is still pending
    // Both presses are more than 0.1 s old after this run, so a second reaction, had one been
    // scheduled, would have been counted.
    run(0.3f);
    EXPECT_EQ(recorder.count("backButtonReaction"), 1);
    pressBack();
    run(0.2f);
    EXPECT_EQ(recorder.count("backButtonReaction"), 2) << "a later press reacts again";
}

TEST_F(BackKey, TheTestResetGivesAFreshTrackerInTheSceneState) {
    // These two steps leave state 1 with a count of 1, which differs from a fresh tracker in both
    // values checked below.
    step("cover");
    step("dialogOn");
    BackButtonHelper::resetForTests();
    // Read before getInstance() is called again, since a new tracker registers its own observers
    // and would raise the total.
    EXPECT_EQ(NQS::NotificationCenter::m_sharedInstance.getTotalRegistrationsCount(),
              static_cast<int>(recorder.registrations.size()))
        << "a reset leaves the centre as the test's own observers";
    EXPECT_EQ(BackButtonHelper::getInstance()->getState(), BackButtonHelper::scene);
    EXPECT_EQ(BackButtonHelper::getInstance()->getPopUpsCount(), 0);
    // The seam has to follow the new instance; step() sends its dialog and scene events through
    // it.
    EXPECT_EQ(ScreenSeams::instance().backKeyTracker(), BackButtonHelper::getInstance());
}

} // namespace
} // namespace scenestest
