// The tutorial's room moves and back key.
#include "TutorialScreenTest.h"

#include "framework/view/NQLayer.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Director.h>

namespace tutorialtest {
namespace {

// Gives count + 2 stages: "food" throughout, except "babyWantsDressUp" at index 3 if count reaches
// that far, then "nameDialog" and a last "food". With 3 there is no wish stage, and the name
// dialog is at index 3.
std::vector<std::string> stagesNamed(int count) {
    std::vector<std::string> stages;
    for (int i = 0; i < count; ++i) stages.push_back(stage(i == 3 ? "babyWantsDressUp" : "food"));
    stages.push_back(stage("nameDialog"));
    stages.push_back(stage("food"));
    return stages;
}

// The rooms are opened by the stage's index, not its name: stage 4 is a plain "food" here and
// still admits the dress-up room. Each successful move also advances the stage, from 4 to 5 and
// later from 7 to 8.
TEST_F(TutorialScreenTest, OnlyTheDressUpRoomAtTheFifthStageAndTheBedroomAtTheEighthAreEntered) {
    writeStages(stagesNamed(12));
    MoplinMibbiTutorialViewController* screen = open();
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    EXPECT_FALSE(screen->moveToLocation("dressup")) << "stage 0";
    for (int i = 0; i < 4; ++i) screen->moveToNextStage();
    EXPECT_FALSE(screen->moveToLocation("bedroom")) << "stage 4 takes the dress-up room only";
    // Drops what the opening and the stage changes posted, so that the list below holds the move's
    // posts only.
    posts.clear();
    ASSERT_TRUE(screen->moveToLocation("dressup"));
    EXPECT_EQ(screen->getStageIndex(), 5) << "advanced first";
    EXPECT_EQ(screen->getCurrentLocation(), "dressup");
    const std::vector<std::string> expected = {"kitchen.exit",  "kitchen.tools1exit",     "babyWants.exit",
                                               "dressup.enter", "location.changeStarted", "locationChanged"};
    std::vector<std::string> moves;
    for (const std::string& name : posts) {
        // Other posts may come in between; the filter keeps the order and any repeats of the
        // watched ones, so a room entered twice or before the old one's exit would fail.
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) moves.push_back(name);
    }
    EXPECT_EQ(moves, expected);
    EXPECT_NE(named(screen->m_background, "dressup"), nullptr) << "the room's background loaded";

    // Until the kitchen's leave timeline ends no other move starts.
    screen->moveToNextStage();
    // Stage 7 is where the bedroom may be entered, so the refusal below can come only from the
    // change still going on. The same call succeeds once the leave timeline has ended.
    screen->moveToNextStage();
    EXPECT_EQ(screen->getStageIndex(), 7);
    EXPECT_TRUE(screen->isLocationChanging());
    EXPECT_FALSE(screen->moveToLocation("bedroom"));
    run(0.3f);
    EXPECT_FALSE(screen->isLocationChanging());
    EXPECT_EQ(named(screen->m_background, "kitchen"), nullptr) << "the old room unloaded";
    EXPECT_EQ(postCount("location.changeEnded"), 1);
    EXPECT_TRUE(screen->moveToLocation("bedroom"));
    EXPECT_EQ(screen->getStageIndex(), 8);
}

// The end of the bubble's timeline is reported by hand, and at stage 4 that alone makes the move,
// with no room pressed.
TEST_F(TutorialScreenTest, ABubbleTouchedInTheKitchenLeadsToTheDressUpRoom) {
    writeStages(stagesNamed(8));
    MoplinMibbiTutorialViewController* screen = open();
    for (int i = 0; i < 4; ++i) screen->moveToNextStage();
    screen->animationDidComplete("bubbleTouched");
    EXPECT_EQ(screen->getCurrentLocation(), "dressup");
}

// A bare node with a "location" property plays the pressed button. An unknown room brings an
// alert, but the diaper's bar, pressed through needBarPressed, neither alerts nor changes the
// room.
TEST_F(TutorialScreenTest, APressedRoomOutsideTheListAlertsAndTheDiaperSkipsTheCheck) {
    writeStages(stagesNamed(8));
    MoplinMibbiTutorialViewController* screen = open();
    auto* bar = NQNode::create();
    bar->setProperty("location", engine::String::create("attic"));
    screen->moveToLocationOnPress(bar, true);
    EXPECT_EQ(capture.alerts, (std::vector<std::string>{"Location Not Found: attic"}));
    bar->setProperty("location", engine::String::create("diaper"));
    screen->needBarPressed(bar);
    EXPECT_EQ(capture.alerts.size(), 1u) << "no alert for the diaper";
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
}

TEST_F(TutorialScreenTest, TheBackKeyFollowsTheGuideTheDialogAndTheSkipButton) {
    // One situation on pressing back and what must come of it: the watched posts in order, and
    // whether the cover page is on its way. The flags are independent, so a row can set several at
    // once to show which one wins.
    struct Case {
        const char* what;
        bool guideInView;
        const char* operation;
        bool skipDialogOpen;
        bool skipButton;
        std::vector<std::string> posted; // of the names watched
        bool toCover;
    };
    // The rows show the order of precedence. A guide in view takes the key even with the skip
    // button there; without it, closing pop-ups comes next, then an open skip dialog is closed,
    // then the skip button opens one, and with none of these the key leads to the cover page.
    const std::vector<Case> cases = {
        {"guide, cover page", true, "moveToCoverPage", false, true, {"backPressed.food"}, false},
        {"guide, no skip button", true, "moveToCoverPage", false, false, {"backPressed.food"}, false},
        {"guide, close pop-ups", true, "closePopUps", false, false, {"backPressed.food", "closeAllDialogs"}, false},
        {"close pop-ups", false, "closePopUps", false, false, {"closeAllDialogs"}, false},
        {"skip dialog open", false, "moveToCoverPage", true, true, {"skipTutorialClose"}, false},
        {"skip button", false, "moveToCoverPage", false, true, {"skipTutorialOpen"}, false},
        {"first play", false, "moveToCoverPage", false, false, {}, true},
    };
    // The guide's post carries the current stage's name, so "backPressed.food" fits because stage
    // 1 is a "food".
    const std::vector<std::string> watched = {"backPressed.food", "closeAllDialogs", "skipTutorialClose",
                                              "skipTutorialOpen"};
    for (const Case& c : cases) {
        writeStages(stagesNamed(3));
        MoplinMibbiTutorialViewController* screen = open();
        screen->moveToNextStage();
        engine::Node* guide = named(screen->getView(), "allStork");
        const engine::Size window = engine::Director::instance().getWinSize();
        // The guide counts as in view by its position alone: 200 past the window's right edge puts
        // it out of the key's way.
        guide->setPosition(c.guideInView ? engine::Point(window.width / 2, window.height / 4)
                                         : engine::Point(window.width + 200, window.height / 4));
        if (c.skipDialogOpen) screen->animationDidComplete("skipDialogOpen1");
        // Whether the skip button is there is told by its scale; 0 stands for a button that has
        // not come in.
        screen->m_tutorialSkip->setScaleX(c.skipButton ? 1 : 0);
        posts.clear();
        post("backButtonReaction", payload("backButtonOperation", c.operation));
        std::vector<std::string> posted;
        for (const std::string& name : posts) {
            if (std::find(watched.begin(), watched.end(), name) != watched.end()) posted.push_back(name);
        }
        EXPECT_EQ(posted, c.posted) << c.what;
        // Read straight after the key's post, before frame() is called, while the change of scene
        // is still pending.
        EXPECT_EQ(engine::Director::instance().getNextScene() != nullptr, c.toCover) << c.what;
        EXPECT_EQ(screen->getStageIndex(), 1) << c.what << ": no stage but the name dialog's advances";
        // The cases share one fixture, so each has to clear its screen away before the next one
        // opens its own.
        removeScreens();
        frame();
        frame();
    }
}

// The same operation is sent at stage 0, "food", and at stage 1, "nameDialog"; only the second
// moves the stage, from 1 to 2. A payload with another key and a post with no payload at all are
// treated alike: one log line each and no advance.
TEST_F(TutorialScreenTest, ClosingPopUpsAdvancesOnlyFromTheNameDialogAndAPayloadWithoutItsKeyIsIgnored) {
    writeStages({stage("food"), stage("nameDialog"), stage("food"), stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    post("backButtonReaction", payload("backButtonOperation", "closePopUps"));
    EXPECT_EQ(screen->getStageIndex(), 0);
    screen->moveToNextStage();
    post("backButtonReaction", payload("backButtonOperation", "closePopUps"));
    EXPECT_EQ(screen->getStageIndex(), 2);
    post("backButtonReaction", payload("other", "x"));
    post("backButtonReaction");
    EXPECT_EQ(logLines("no \"backButtonOperation\"; ignored"), 2);
    EXPECT_EQ(screen->getStageIndex(), 2);
}

} // namespace
} // namespace tutorialtest
