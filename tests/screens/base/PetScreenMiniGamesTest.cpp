// Mini-games on the pet screen: the start and its refusals, the entry into
// the game's room, the mini-game header, the pause and game-over dialogs, the
// score paid as coins and Fun, retry, resume, the way back to the playground,
// and the playground tutorial's two presses. The launcher's test game plays
// "balloons": a level-1 report {"success", "1"} scores 10 and ends the run.
#include "PetScreenTest.h"

#include "framework/nodes/NQPressableNode.h"
#include "framework/view/NQLayer.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/UserDataService.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/MiniGameTable.h"
#include "shell/ads/IContentController.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/LabelBMFont.h>

#include <algorithm>

namespace petscreentest {
namespace {

// A pet with a mood, the playground's Fun at 90 of 100, a currency
// multiplier of 1.5 and a Fun multiplier of 2.5 for every game.
class PlayingModel : public RecordingModel {
public:
    // The base keeps its reference to the log private, so this class holds a second one to the
    // same vector. Calls recorded here, calls recorded by the base and the fixture's post names
    // therefore land in one sequence.
    explicit PlayingModel(Names& log) : RecordingModel(log), m_calls(log) {}

    bool isInTheMoodToPlay() const override { return inTheMood; }
    // A run worth 10 points becomes 10 x 1.5 = 15, the "+15" on the game-over dialog. The payment
    // after the close is twice that, 30 coins.
    float getMiniGameCurrencyMultiplier(const std::string&) const override { return 1.5f; }
    // 10 points x 2.5 = 25, the value the tests expect in the "influence balloons Fun 25" entry.
    float getMiniGameNeedMultiplier(const std::string&) const override { return 2.5f; }
    // Fun at 90 leaves room for 10, so a gain of 25 overshoots the capacity and the screen has
    // something to correct. A lower value here would change the -10 that the close test expects.
    int getNeedValue(const std::string& need) const override { return need == "Fun" ? 90 : 50; }
    int getNeedCapacity(const std::string&) const override { return 100; }
    // The influence is logged but not applied: getNeedValue still answers 90 afterwards, so the
    // expected numbers do not depend on how often this was called.
    bool setToolInfluenceOnNeed(const std::string& tool, const std::string& need, int value) override {
        m_calls.push_back("influence " + tool + " " + need + " " + std::to_string(value));
        return true;
    }
    // The mode is logged as its number, the last field of the entry. The tests tell the two
    // payments apart by it: 0 for coins that fly from the header, 1 for coins paid at once when
    // the screen goes. The coins field is left as it was.
    bool generateCurrency(const std::string& source, int amount, ConsumeMode mode) override {
        m_calls.push_back("generateCurrency " + source + " " + std::to_string(amount) + " " + std::to_string(mode));
        return true;
    }
    int getMiniGameHighScore(const std::string&) const override { return highScore; }
    // The call is logged even when the score is lower, but the stored value can only rise: with 12
    // stored, 15 gives 15 and 10 leaves 12.
    void setMiniGameHighScore(const std::string& game, int score) override {
        m_calls.push_back("setMiniGameHighScore " + game + " " + std::to_string(score));
        highScore = std::max(highScore, score);
    }

    // Empty unless a test sets it. The cheat-mode test puts the cheat name here, so the default
    // must stay different from it.
    std::string getCharacterName() const override { return name; }

    bool inTheMood = true;
    int highScore = 12;
    std::string name;

private:
    // A reference, so the log must outlive the model. The log belongs to the base fixture, which
    // is constructed before the derived fixture's members and destroyed after them.
    Names& m_calls;
};

// The sample screen with a tool check that may refuse, a record of the Fun
// corrections, and a want to show.
class GameScreen : public SamplePetScreen {
public:
    using SamplePetScreen::SamplePetScreen;

    bool notifyToolTouched(engine::Node*, const std::string&, bool) override { return !refuseTools; }
    // Replaces the base's correction with a record. Comparing the whole vector then checks the
    // amount and the number of corrections at once.
    void fixMiniGameInfluence(int amount) override { funCorrections.push_back(amount); }
    // A fixed answer keeps the forced want independent of the need values, so the mood test can
    // count on exactly one want.
    std::string selectNeedForWants(bool) override { return "Fun"; }

    // The accessors below open the base's inherited outlets to the tests. They hand out the raw
    // pointers without a null check and take no ownership.
    engine::Node* dialogs() const { return m_dialogs; }
    engine::Node* header() const { return m_header; }
    engine::Node* headerForMiniGame() const { return m_headerForMiniGame; }
    engine::Node* miniGameNode() const { return m_miniGame; }
    engine::Node* characterNode() const { return m_characterNode; }
    engine::Node* touchBlocker() const { return m_touchBlocker; }
    engine::Node* giftHand() const { return m_giftHand; }
    engine::Node* tools() const { return m_tools; }
    engine::LabelBMFont* coinsLabel() const { return m_coinsLabel; }
    engine::LabelBMFont* highScoreLabel() const { return m_highScoreLabel; }

    // Unloads a dialog by hand, for a test that checks what the unload itself changes without
    // waiting for a closing timeline.
    bool unloadDialog(const std::string& name) { return tryUnloadLayer(m_dialogs, name); }
    // A header as an edition's room change loads one on the way back.
    void loadHeader() { tryLoadLayer(m_header, "ccb/CCBs/UI/UI_header.ccbi", -1, false, false); }

    bool refuseTools = false;
    std::vector<int> funCorrections;
};

// One id serves as the start button's miniGameId, the room's name, the tool's name and the key in
// the analytics, so the tests compare all of them with it.
const char* const kGame = "balloons";
const int kPlayground = 4; // the playground's index among the sample rooms

// The tests set the model, the stored status and the test game's world first and build the screen
// themselves afterwards, which is why SetUp leaves the screen null.
class PetScreenMiniGames : public PetScreenTest {
protected:
    void SetUp() override {
        // The base comes first: it selects the "full" content and starts the scene. Were it called
        // after the next line, its content folder would replace "minigames".
        PetScreenTest::SetUp();
        useContent("minigames");
        GameLevelData::setVM(javaside::vm());
        javatest::setState("GameLevelData.text.balloonsConfiguration",
                           minigamestest::configurationText("balloonsConfiguration"));
        NQS::GameDataManager::sharedGameDataManager().scores().createScore(GamesManager::kLevelScoreId, 1, false, 100,
                                                                           1);
        // The lambda looks at world when a game is created, not here, so a test may still change
        // reports or hooks after SetUp. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(MiniGameTable::instance().registerGame(
            kGame, [this] { return makeExternalLayer<minigamestest::TestGame>(world); }));
        world.reports[1] = {{{"success", "1"}}}; // 10 points, then the game is over
        // The game is entered 0.5 s after the press and enterGame runs 0.6 s, so about 0.1 s of
        // play has passed when it returns. The further 1.0 s in playToGameOver then carries the
        // clock past this delay.
        world.reportDelay = 1.0f;
        qvServices::PopupsMgr::instance()->setDebugPopupAdsMode(true); // each pop-up is an alert
        // With the tutorial passed, the mood check applies and no tutorial step interferes. Tests
        // about another status overwrite this before they build the screen.
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
        // No ad is ready unless a test asks for one, so the ordinary close is paid by the header's
        // return.
        javatest::setState("RewardedAdsServiceBridge.adReady", "false");
        // These are the posts the tests look for. A test that counts others adds them itself, as
        // the ad test does with the two finish-dialog posts.
        recorder.listen({"miniGames.reject", "miniGame.enter", "playground.exit", "miniGame.exit", "miniGame.resumed",
                         "LevelUp", "playground.reloaded", "playground.showTitle", "location.changeEnded",
                         "playgroundTutorial.tools", "logAnalyticsEvent", "miniGame.start"});
    }
    void TearDown() override {
        // The pop-up mode sits in a shared instance that outlives the fixture, so it is switched
        // back here, or later tests would get alerts too.
        qvServices::PopupsMgr::instance()->setDebugPopupAdsMode(false);
        PetScreenTest::TearDown();
    }

    GameScreen* buildGameScreen() {
        auto* built = new GameScreen(playing, kPlayground);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_TRUE(built->init());
        // The pool takes over the reference from new, so callers get a pointer they do not own and
        // must not release.
        built->autorelease();
        scene()->addChild(built->getView());
        // One frame runs the screen's entry, so the tests start from a screen that is already
        // showing the playground.
        frame();
        return built;
    }
    // Reads the screen member, so the test must have assigned it before asking for the button.
    engine::Node* startButton() const { return NQLayer::getChildByProperty(screen->tools(), "miniGameId", kGame); }
    // The start button pressed and the game entered.
    void enterGame() {
        screen->startMiniGamePressed(startButton());
        // 0.6 s covers the half second between the press and the entry, with 0.1 s to spare.
        run(0.6f);
        // A fatal failure in a void helper returns from the helper alone; the calling test goes on
        // from there.
        ASSERT_EQ(screen->getCurrentLocation(), kGame);
        ASSERT_TRUE(screen->getGamesManager().isMiniGameRunning());
    }
    // Entered, played until the game-over dialog is up.
    void playToGameOver() {
        enterGame();
        run(1.0f);
        ASSERT_NE(NQLayer::getChildByProperty(screen->dialogs(), "name", "miniGamesFinishDialog"), nullptr);
    }
    // Gives one element per matching post, so the size of the result is the number of times the
    // event was logged.
    std::vector<std::string> analytics(const std::string& eventName) const {
        std::vector<std::string> found;
        for (const PostRecorder::Post& post : recorder.posts) {
            // Every analytics event travels under this one post name; which event it is stands in
            // the "eventName" text of the payload.
            if (post.name != "logAnalyticsEvent") continue;
            auto name = post.texts.find("eventName");
            if (name != post.texts.end() && name->second == eventName) found.push_back(eventName);
        }
        return found;
    }
    const PostRecorder::Post* lastEvent(const std::string& eventName) const {
        // Walks from the newest post backwards, so the first match is the latest event. The
        // pointer refers into recorder.posts and must not be used after the recorder is cleared or
        // has recorded more.
        for (auto post = recorder.posts.rbegin(); post != recorder.posts.rend(); ++post) {
            auto name = post->texts.find("eventName");
            if (post->name == "logAnalyticsEvent" && name != post->texts.end() && name->second == eventName) {
                return &*post;
            }
        }
        return nullptr;
    }
    // Counts whole entries, not fragments: "influence balloons Fun 25" does not match an entry
    // with another amount.
    int logged(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    bool popupAlerted(int hook) const {
        // The words on both sides of the number make the match exact: looking for hook 1 finds
        // "location 1 was popped", but neither "location 12 was popped" nor "location 21 was
        // popped".
        const std::string text = "Popup ad from xml location " + std::to_string(hook) + " was popped";
        for (const std::string& alert : capture.alerts) {
            if (alert.find(text) != std::string::npos) return true;
        }
        return false;
    }

    PlayingModel playing{log};
    minigamestest::TestGameWorld world;
    GameScreen* screen = nullptr;
};

// ---- Start ---------------------------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, AStartRefusedByTheToolCheckUntouchesTheButtonAndDoesNothingElse) {
    screen = buildGameScreen();
    screen->refuseTools = true;
    // Drops the posts of the screen's own entry, so what is recorded from here on comes from the
    // press.
    recorder.clear();
    screen->startMiniGamePressed(startButton());
    // Twice the entry delay, so an entry that was merely late would still show up in the checks
    // below.
    run(1.0f);
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
    // No post at all, which also rules out the "miniGames.reject" that a refusal for lack of mood
    // sends.
    EXPECT_TRUE(recorder.posts.empty());
    EXPECT_FALSE(popupAlerted(1));
}

// One row of the mood table: two inputs and the expected outcome. The name becomes part of the
// gtest test name, so it has to be unique and made of letters, digits or underscores.
struct MoodCase {
    const char* name;
    bool inTheMood;
    const char* tutorialStatus;
    bool refused;
};

class PetScreenMiniGameMood : public PetScreenMiniGames, public testing::WithParamInterface<MoodCase> {};

TEST_P(PetScreenMiniGameMood, OnlyAPetOutOfTheMoodAfterTheTutorialRefusesToPlay) {
    const MoodCase& c = GetParam();
    // Replaces the "passed" from SetUp, and does so before the screen is built, so the screen sees
    // this status from its first frame.
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", c.tutorialStatus);
    playing.inTheMood = c.inTheMood;
    screen = buildGameScreen();
    recorder.clear();
    screen->startMiniGamePressed(startButton());
    run(0.6f);
    if (c.refused) {
        EXPECT_EQ(recorder.count("miniGames.reject"), 1);
        const PostRecorder::Post* refusal = lastEvent("Mini_Game_Refused");
        // Stops before the lookup below would go through a null pointer.
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->texts.at("Mini_Game_ID"), kGame);
        EXPECT_EQ(analytics("Baby_Wants_Appeared").size(), 1u) << "the want is forced";
        EXPECT_EQ(screen->getCurrentLocation(), "playground");
        EXPECT_FALSE(popupAlerted(1));
    } else {
        EXPECT_EQ(recorder.count("miniGames.reject"), 0);
        EXPECT_EQ(screen->getCurrentLocation(), kGame);
        EXPECT_TRUE(popupAlerted(1));
    }
}

// The first three rows hold the mood at false and vary the status: "passed" and an empty status
// refuse, "minigameplayed" lets the game start. The last row repeats "passed" with the mood on,
// which shows that the status alone does not refuse.
INSTANTIATE_TEST_SUITE_P(Cases, PetScreenMiniGameMood,
                         testing::Values(MoodCase{"OutOfTheMoodAfterTheTutorial", false, "passed", true},
                                         MoodCase{"OutOfTheMoodWithEmptyStatus", false, "", true},
                                         MoodCase{"OutOfTheMoodDuringTheTutorial", false, "minigameplayed", false},
                                         MoodCase{"InTheMood", true, "passed", false}),
                         [](const testing::TestParamInfo<MoodCase>& param) { return std::string(param.param.name); });

TEST_F(PetScreenMiniGames, CheatModeSkipsTheMoodCheck) {
    useContent("minigames-debug"); // the debug menu bundled
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
    // Mood and status are those of the refused case above, so the bundled debug menu and the cheat
    // name are what lets the game start.
    playing.inTheMood = false;
    playing.name = MoplinViewController::kDefaultCheatName;
    screen = buildGameScreen();
    recorder.clear();
    screen->startMiniGamePressed(startButton());
    run(0.6f);
    EXPECT_EQ(recorder.count("miniGames.reject"), 0);
    EXPECT_EQ(screen->getCurrentLocation(), kGame);
}

TEST_F(PetScreenMiniGames, TheGameIsEnteredHalfASecondAfterThePress) {
    screen = buildGameScreen();
    recorder.clear();
    screen->startMiniGamePressed(startButton());
    EXPECT_TRUE(popupAlerted(1)) << "the pop-up at hook 1 comes with the press";
    // 0.4 s and then 0.2 s more bracket the half second: nothing at 0.4, entered by 0.6.
    run(0.4f);
    EXPECT_EQ(recorder.count("miniGame.enter"), 0);
    run(0.2f);

    EXPECT_EQ(screen->getCurrentLocation(), kGame);
    EXPECT_EQ(screen->getLocationToReturnTo(), "playground");
    EXPECT_FALSE(screen->characterNode()->isVisible());
    EXPECT_TRUE(screen->miniGameNode()->isVisible());
    ASSERT_NE(screen->getGamesManager().getGameNode(), nullptr);
    EXPECT_EQ(screen->getGamesManager().getGameNode()->getParent(), screen->miniGameNode());
    EXPECT_FLOAT_EQ(qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->getEffectsVolume(), 1.0f);

    // One copy of the names, so that both searches and the comparison below use iterators of the
    // same vector.
    const Names names = recorder.names();
    const auto enter = std::find(names.begin(), names.end(), "miniGame.enter");
    const auto exit = std::find(names.begin(), names.end(), "playground.exit");
    ASSERT_NE(enter, names.end());
    // The game's entry has to be announced before the playground's exit.
    EXPECT_LT(enter, exit);
    const PostRecorder::Post* start = lastEvent("Start_Mini_Game");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->texts.at("Mini_Game_ID"), kGame);
    EXPECT_EQ(start->texts.at("Level_Number balloons"), "3") << "the pet's level";
}

TEST_F(PetScreenMiniGames, TheGameStartSetsTheTransitionFlagAndLoadsTheGameHeaderOnce) {
    screen = buildGameScreen();
    enterGame();
    // Cleared first, so the true expected below can only come from the posts.
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
    post("miniGame.start");
    post("miniGame.start");
    EXPECT_TRUE(CQVActionsInterfaces::ms_pContentController->getInTransition());
    run(0.2f);
    // Not there after 0.2 s but there after 0.4 s: the header comes with a delay. Both posts fall
    // within that delay, and still a single header is loaded.
    EXPECT_EQ(NQLayer::getChildByProperty(screen->headerForMiniGame(), "name", "headerForMiniGame"), nullptr);
    run(0.2f);
    ASSERT_EQ(screen->headerForMiniGame()->getChildrenCount(), 1u);
    EXPECT_EQ(screen->headerForMiniGame()->getChildren()[0]->getZOrder(), -1);
    // A direct call once the header is in place, a third request after the two posts, must not add
    // another.
    screen->loadMiniGameHeader();
    EXPECT_EQ(screen->headerForMiniGame()->getChildrenCount(), 1u) << "loaded once";
    // The controller is shared beyond this test, so the flag is put back.
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
}

TEST_F(PetScreenMiniGames, AGameThatShowsNothingBringsThePlayerBackToThePlayground) {
    world.showsNode = false;
    // The test game ends the work on its root, which nothing else keeps.
    std::vector<engine::Node*> roots;
    // Runs while the game is being created, when the newest live game is the one at the back. Each
    // root is retained once here and released once at the end of the test.
    world.duringCreate = [&] {
        roots.push_back(world.live.back()->root());
        roots.back()->retain();
    };
    screen = buildGameScreen();
    screen->startMiniGamePressed(startButton());
    run(0.7f);
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
    EXPECT_TRUE(screen->characterNode()->isVisible());
    EXPECT_FALSE(screen->isLocationChanging());
    EXPECT_TRUE(screen->getLocationToReturnTo().empty());
    EXPECT_GE(recorder.count("playground.reloaded"), 1) << "the header and the pet are back";
    // The screens go first and two frames pass before the roots are released, so work that the
    // removal leaves to the next frames still finds them alive.
    removeScreens();
    frame();
    frame();
    for (engine::Node* root : roots) root->release();
}

// ---- Dialogs ---------------------------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, ThePauseDialogComesAtZ100AndTheEffectsGoQuietHalfASecondLater) {
    screen = buildGameScreen();
    enterGame();
    screen->onBackFromMiniGamePressed();
    engine::Node* pause = NQLayer::getChildByProperty(screen->dialogs(), "name", "miniGamePause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getZOrder(), 100);
    EXPECT_FLOAT_EQ(qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->getEffectsVolume(), 1.0f);
    run(0.6f);
    EXPECT_FLOAT_EQ(qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->getEffectsVolume(), 0.0f);
    EXPECT_TRUE(screen->getLastMiniGame().empty()) << "the pause dialog is not the finish dialog";
}

TEST_F(PetScreenMiniGames, TheGameOverDialogShowsTheCoinsAndRecordsTheHighScore) {
    playing.highScore = 12;
    screen = buildGameScreen();
    playToGameOver();
    EXPECT_EQ(screen->getLastMiniGame(), kGame);
    ASSERT_NE(screen->coinsLabel(), nullptr);
    EXPECT_EQ(screen->coinsLabel()->getString(), "+15") << "10 points at 1.5";
    // The high score is kept in coins, not points: 10 points are recorded as 15. That beats the
    // stored 12, so the label then reads 15 from the model.
    EXPECT_EQ(logged("setMiniGameHighScore balloons 15"), 1);
    ASSERT_NE(screen->highScoreLabel(), nullptr);
    EXPECT_EQ(screen->highScoreLabel()->getString(), "15") << "the model's high score";
}

TEST_F(PetScreenMiniGames, TheHighScoreIsRecordedWhenTheDialogHasNoLabels) {
    screen = buildGameScreen();
    enterGame();
    // Switched after the game is entered and before it ends, so the screen and the game use the
    // normal layouts and the game-over dialog comes from the folder without labels. This is why
    // playToGameOver is not used here.
    useContent("minigames-nolabels");
    run(1.0f);
    EXPECT_EQ(logged("setMiniGameHighScore balloons 15"), 1);
}

TEST_F(PetScreenMiniGames, AGameOverWithoutPointsOffersNoAd) {
    recorder.listen({"miniGamesFinishDialogWithAd", "miniGamesFinishDialogWithoutAd"});
    // An ad is ready in both rounds, so the points alone decide which dialog appears.
    javatest::setState("RewardedAdsServiceBridge.adReady", "true");
    for (const bool points : {false, true}) {
        SCOPED_TRACE(points ? "10 points" : "no points");
        // A first report that is no "success" ends the game without points.
        world.reports[1] = {{{points ? "success" : "result", "1"}}};
        screen = buildGameScreen();
        // Each round counts from zero; the building of the screen and the round before do not add
        // to it.
        recorder.clear();
        playToGameOver();
        EXPECT_EQ(recorder.count("miniGamesFinishDialogWithAd"), points ? 1 : 0);
        EXPECT_EQ(recorder.count("miniGamesFinishDialogWithoutAd"), points ? 0 : 1);
        removeScreens();
        frame();
    }
}

// ---- Close ---------------------------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, ClosingReturnsToThePlaygroundOnceAndPaysAtTheHeadersReturn) {
    screen = buildGameScreen();
    playToGameOver();
    engine::Node* oldHeader = NQLayer::getChildByProperty(screen->header(), "name", "header");
    recorder.clear();
    // Entering the game already raised the alert of hook 1. With the list emptied, the alert found
    // below belongs to the close.
    capture.alerts.clear();
    post("closeMiniGameOverDialog.pressed");
    post("closeMiniGameOverDialog.pressed");

    EXPECT_EQ(recorder.count("miniGame.exit"), 1) << "pressed twice, closed once";
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
    EXPECT_TRUE(screen->characterNode()->isVisible());
    EXPECT_FALSE(screen->miniGameNode()->isVisible());
    EXPECT_FALSE(screen->getGamesManager().isMiniGameRunning());
    EXPECT_FALSE(screen->isLocationChanging());
    // The guard stays up while the dialog is closing, and it is what turned the second press away.
    EXPECT_TRUE(screen->isMiniGamePopupClosing());
    EXPECT_TRUE(popupAlerted(2));
    EXPECT_FALSE(CQVActionsInterfaces::ms_pContentController->getInTransition());
    EXPECT_GE(recorder.count("location.changeEnded"), 1);
    EXPECT_EQ(recorder.count("playground.reloaded"), 1);
    engine::Node* newHeader = NQLayer::getChildByProperty(screen->header(), "name", "header");
    ASSERT_NE(newHeader, nullptr);
    EXPECT_NE(newHeader, oldHeader) << "the header is loaded again";
    // The score waits here as raw points; the multipliers are applied when it is paid.
    EXPECT_FLOAT_EQ(screen->getPendingMiniGameScore(), 10.0f);

    // The header's "headerEnter" has ended: Fun 90 of 100 gaining 25 is
    // corrected by -10, and 10 points at 1.5 x 2 are 30 coins.
    log.clear();
    // Called directly instead of waiting for the timeline, so the payment can be checked apart
    // from the timing. A later test lets the timeline end by itself.
    screen->onHeaderEnterTransitionDidFinish();
    EXPECT_EQ(logged("influence balloons Fun 25"), 1);
    // The entry reads tool, mode, count: the game is consumed once as a tool, in the mode numbered
    // 2.
    EXPECT_EQ(logged("consumeTool balloons 2 1"), 1);
    EXPECT_EQ(screen->funCorrections, std::vector<int>{-10});
    EXPECT_EQ(logged("generateCurrency balloons 30 0"), 1) << "paid as a flying reward";
    const PostRecorder::Post* back = lastEvent("Back_From_Mini_Game");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->texts.at("Currency_Amount"), "30");
    EXPECT_TRUE(screen->getLastMiniGame().empty());

    log.clear();
    // Both ways to a second payment are tried, another end of the header's entry and then the
    // screen's removal. The first payment has used up the score, so neither pays.
    screen->onHeaderEnterTransitionDidFinish();
    removeScreens();
    EXPECT_EQ(logged("generateCurrency balloons 30 1"), 0) << "paid once";
    EXPECT_EQ(logged("influence balloons Fun 25"), 0);
}

TEST_F(PetScreenMiniGames, TheWayBackLeavesOneHeaderAndNoGameHeader) {
    screen = buildGameScreen();
    playToGameOver();
    // Makes sure a game header was there before the close, so that its absence afterwards means
    // something.
    ASSERT_NE(NQLayer::getChildByProperty(screen->headerForMiniGame(), "name", "headerForMiniGame"), nullptr);
    // Puts a header in place before the close loads its own, the situation in which two could pile
    // up.
    screen->loadHeader();
    post("closeMiniGameOverDialog.pressed");

    // A header left behind would be drawn over the new one, its coins
    // hidden; the game's header would stay over the playground.
    EXPECT_EQ(NQLayer::getChildrenWithProperty(screen->header(), "name", "header")->count(), 1u);
    EXPECT_EQ(NQLayer::getChildByProperty(screen->headerForMiniGame(), "name", "headerForMiniGame"), nullptr);
    removeScreens();
}

TEST_F(PetScreenMiniGames, TheHeadersEntryTimelineEndPaysTheCoins) {
    screen = buildGameScreen();
    playToGameOver();
    post("closeMiniGameOverDialog.pressed");
    log.clear();
    // No handler is called by hand here: the frames alone must bring the header's timeline to its
    // end and set off the payment.
    run(0.5f);
    EXPECT_EQ(logged("generateCurrency balloons 30 0"), 1);
}

TEST_F(PetScreenMiniGames, AScreenLeftBeforeTheHeaderReturnsPaysTheCoinsOnce) {
    screen = buildGameScreen();
    playToGameOver();
    post("closeMiniGameOverDialog.pressed");
    log.clear();
    // No frame runs between the close and this removal, so the header's entry cannot have ended
    // and the score is still unpaid.
    removeScreens();
    EXPECT_EQ(logged("generateCurrency balloons 30 1"), 1) << "at once: nothing can fly any more";
    EXPECT_EQ(logged("influence balloons Fun 25"), 1);
}

TEST_F(PetScreenMiniGames, ALevelReachedDuringTheGameOpensItsDialogAfterTheClose) {
    screen = buildGameScreen();
    playToGameOver();
    // Stands in for a level gained during play, which keeps its dialog back until the game is
    // closed.
    screen->setIsLevelUpDialogPostponed(true);
    recorder.clear();
    // The home button's post takes the same way out as the close button's.
    post("homeMiniGameOverDialog.pressed");
    EXPECT_EQ(recorder.count("LevelUp"), 1);
    EXPECT_FALSE(screen->isLevelUpDialogPostponed());
}

TEST_F(PetScreenMiniGames, ACloseWithoutARoomToReturnToLandsInThePlayground) {
    screen = buildGameScreen();
    playToGameOver();
    post("localNotification", payload("extraParams", "kitchen"));
    EXPECT_EQ(screen->getLocationToReturnTo(), "kitchen") << "a reminder's room waits for the game's end";
    post("closeMiniGameOverDialog.pressed");
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    // The first screen has to be gone before the next post, so that the second one alone answers
    // it.
    removeScreens();
    frame();

    GameScreen* second = buildGameScreen();
    // Moves to the game's room through the helper, without a start press, so no room to return to
    // was stored. The changing flag is set by hand as well, to show that the close clears it.
    second->getLocationsHelper().changeLocation(kGame);
    second->setLocationChanging(true);
    post("closeMiniGameOverDialog.pressed");
    EXPECT_EQ(second->getCurrentLocation(), "playground");
    EXPECT_FALSE(second->isLocationChanging());
    EXPECT_TRUE(second->characterNode()->isVisible());
}

// ---- The ad on the game-over dialog ------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, TheAdOnTheGameOverDialogClosesItAndTakesTheCoinsOnlyWhenItShows) {
    for (const bool adShows : {true, false}) {
        SCOPED_TRACE(adShows ? "the ad shows" : "the ad does not show");
        javatest::setState("RewardedAdsServiceBridge.adReady", adShows ? "true" : "false");
        screen = buildGameScreen();
        playToGameOver();
        log.clear();
        recorder.clear();
        // True in both rounds: the result says that there was a game-over dialog to act on, not
        // that an ad was shown.
        ASSERT_TRUE(screen->offerMiniGameCoinsThroughAd());
        EXPECT_EQ(recorder.count("miniGame.exit"), 1) << "the dialog's close runs";
        EXPECT_EQ(screen->getCurrentLocation(), "playground");
        if (adShows) {
            EXPECT_EQ(logged("influence balloons Fun 25"), 1) << "the game is played out with the ad";
            // With the ad the score is used up at once, so the header's return finds nothing to
            // pay.
            EXPECT_FLOAT_EQ(screen->getPendingMiniGameScore(), 0.0f);
        } else {
            EXPECT_EQ(logged("influence balloons Fun 25"), 0) << "the score waits for the header's return";
        }
        run(0.3f); // the header comes back: its "headerEnter" ends
        EXPECT_EQ(NQLayer::getChildByProperty(screen->dialogs(), "name", "miniGamesFinishDialog"), nullptr)
            << "\"closeMiniGameOverDialog\" ran";
        EXPECT_EQ(logged("influence balloons Fun 25"), 1) << "the game's Fun once";
        EXPECT_EQ(logged("generateCurrency balloons 30 0"), adShows ? 0 : 1)
            << (adShows ? "the ad pays, not the header" : "the header's return pays");
        removeScreens();
        // Lets the old screen go before the next round builds its own.
        frame();
    }
    screen = buildGameScreen();
    EXPECT_FALSE(screen->offerMiniGameCoinsThroughAd()) << "no game-over dialog, nothing done";
}

TEST_F(PetScreenMiniGames, TheAdButtonOnTheGameOverDialogGoesThroughTheDelayedAd) {
    javatest::setState("RewardedAdsServiceBridge.adReady", "true");
    screen = buildGameScreen();
    playToGameOver();
    log.clear();
    recorder.clear();
    // No sender is passed; the press is handled without one.
    screen->showRewardedAdPressed(nullptr);
    // 0.4 s falls just short of the half-second delay and the next 0.2 s passes it.
    run(0.4f);
    EXPECT_EQ(recorder.count("miniGame.exit"), 0) << "the ad is asked 0.5 s after the press";
    run(0.2f);
    EXPECT_EQ(recorder.count("miniGame.exit"), 1) << "the game-over dialog closed";
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
    EXPECT_EQ(logged("influence balloons Fun 25"), 1);
    run(1.0f); // the header's return
    EXPECT_EQ(logged("generateCurrency balloons 30 0"), 0) << "the ad pays the coins, not the header";
    EXPECT_EQ(logged("influence balloons Fun 25"), 1) << "the game's Fun once";
}

// ---- Retry and resume ---------------------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, RetryReentersTheGameWithoutTutorialOnce) {
    screen = buildGameScreen();
    playToGameOver();
    recorder.clear();
    screen->retryLastMiniGamePressed(nullptr);
    screen->retryLastMiniGamePressed(nullptr);
    EXPECT_EQ(recorder.count("miniGame.resumed"), 1) << "the guard holds the second press";
    EXPECT_EQ(analytics("Restart_Mini_Game").size(), 1u);
    EXPECT_EQ(screen->getCurrentLocation(), kGame);
    // A retry starts afresh, so the finished run leaves nothing to restore.
    EXPECT_EQ(screen->getGamesManager().getSnapshot(), nullptr) << "removed without a snapshot";
    // One creation from the first entry and one from the retry. The second press would have made
    // it three.
    EXPECT_EQ(world.count("create 1"), 2);
    ASSERT_EQ(world.configs.size(), 2u);
    // The newest configuration is the retry's, and it switches the tutorial off.
    EXPECT_EQ(world.configs.back().parameters.at("showTutorial"), "0");
    EXPECT_FALSE(screen->isLocationChanging());

    EXPECT_TRUE(screen->unloadDialog("miniGamesFinishDialog"));
    EXPECT_FALSE(screen->isMiniGamePopupClosing()) << "the finish dialog's unload clears the guard";
}

TEST_F(PetScreenMiniGames, RetryWithoutALastGameLandsInThePlayground) {
    screen = buildGameScreen();
    // The game is running but has not ended, so no last game has been noted for the retry to
    // enter.
    enterGame();
    screen->retryLastMiniGamePressed(nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
    EXPECT_FALSE(screen->getGamesManager().isMiniGameRunning());
    EXPECT_TRUE(screen->characterNode()->isVisible());
    EXPECT_FALSE(screen->isLocationChanging());
}

TEST_F(PetScreenMiniGames, ResumeResumesThePausedGameOnce) {
    screen = buildGameScreen();
    enterGame();
    screen->onBackFromMiniGamePressed();
    recorder.clear();
    post("resumeLastMiniGame.pressed");
    post("resumeLastMiniGame.pressed");
    EXPECT_EQ(world.count("resume 1"), 1);
    EXPECT_FALSE(screen->getGamesManager().isPaused());
    run(0.3f); // the pause dialog closes and unloads as the finish dialog
    EXPECT_EQ(NQLayer::getChildByProperty(screen->dialogs(), "name", "miniGamePause"), nullptr);
    EXPECT_EQ(recorder.count("miniGame.resumed"), 1);
    EXPECT_FALSE(screen->isMiniGamePopupClosing());
}

// ---- The back key during a game -----------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, TheBackKeyPausesResumesAndClosesTheGame) {
    screen = buildGameScreen();
    enterGame();
    run(0.6f); // past the back key's debounce
    post("backButtonReaction", payload("backButtonOperation", "pauseMiniGame"));
    EXPECT_NE(NQLayer::getChildByProperty(screen->dialogs(), "name", "miniGamePause"), nullptr);
    // The back key's debounce has to pass again before the next press counts.
    run(0.6f);
    post("backButtonReaction", payload("backButtonOperation", "resumeMiniGame"));
    EXPECT_EQ(world.count("resume 1"), 1);
    // The resumed game now gets the time it needs to report and end, which brings up the finish
    // dialog for the third press.
    run(1.0f);
    ASSERT_NE(NQLayer::getChildByProperty(screen->dialogs(), "name", "miniGamesFinishDialog"), nullptr);
    recorder.clear();
    post("backButtonReaction", payload("backButtonOperation", "exitMiniGame"));
    EXPECT_EQ(recorder.count("miniGame.exit"), 1);
    EXPECT_EQ(screen->getCurrentLocation(), "playground");
}

// ---- Playground tutorial presses -------------------------------------------------------------------------------

TEST_F(PetScreenMiniGames, ThePlaygroundTutorialsPressesShowTheToolsThenFinish) {
    // Set before the screen is built, so the tutorial is already active when the playground
    // appears.
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "active");
    screen = buildGameScreen();
    recorder.clear();
    post("playgroundTutorialShowTools.pressed");
    engine::Node* tools = NQLayer::getChildByProperty(screen->touchBlocker(), "name", "playground");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->getZOrder(), 5);
    EXPECT_TRUE(screen->isAnimationRunning("playgroundButtonsEnter"));
    EXPECT_EQ(recorder.count("playgroundTutorial.tools"), 1);

    post("playgroundTutorialFinal.pressed");
    EXPECT_EQ(MoplinViewController::playgroundTutorialStatus(), "passed");
    EXPECT_TRUE(screen->giftHand()->isVisible());
    // 0.9 s and then 0.2 s more bracket the one-second delay: the blocker still has children at
    // 0.9 and is empty by 1.1.
    run(0.9f);
    EXPECT_GT(screen->touchBlocker()->getChildrenCount(), 0u);
    run(0.2f);
    EXPECT_EQ(screen->touchBlocker()->getChildrenCount(), 0u) << "the blocker is cleaned 1 s later";
    EXPECT_FALSE(screen->touchBlocker()->isVisible());
}

} // namespace
} // namespace petscreentest
