// The mini-game launcher: a run of levels of a game in the screen's host
// node, the level passing over a fading snapshot, pause and resume, the
// dialogs, the scores, the configuration, the music and the pool drain, all
// on the engine's frame clock with the test game behind the contract.
#include "MiniGamesTest.h"

#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/minigames/GameResultReaders.h"

#include <engine/RenderTexture.h>
#include <engine/Sprite.h>

#include <climits>

namespace minigamestest {
namespace {

using Results = ExternalLayerResults;

// The catching game's reader, counting how many were freed.
class CountedCatchingReader : public CatchingGameCallback {
public:
    CountedCatchingReader(GamesManager* gamesManager, int& freed)
        : CatchingGameCallback(gamesManager), m_freed(freed) {}
    ~CountedCatchingReader() override { ++m_freed; }

private:
    int& m_freed;
};

// Helpers for driving the launcher by frames and for reading back what it did to the host, the
// sounds and the game's world.
class Launcher : public MiniGamesTest {
protected:
    // Steps the clock until the predicate holds (at most seconds).
    template <class Predicate> bool runUntil(Predicate holds, float seconds = 2) {
        // Two seconds make at most 120 frames. The predicate is tried before each frame, so none
        // is run if it already holds, and once more at the end, so a hit on the last frame counts.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !holds(); ++i) frame();
        return holds();
    }
    bool reported(int level) {
        return runUntil([&] { return world.happened("report " + std::to_string(level)); });
    }
    // Counts over the whole Java record, which fresh() does not clear. A test with several cases
    // has to compare with a count taken earlier or clear the calls itself.
    int effectsPlayed(const std::string& file) const {
        int played = 0;
        for (const javatest::JavaCall& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) {
            if (!call.args.empty() && call.args[0] == file) ++played;
        }
        return played;
    }
    std::vector<std::string> musicPlayed() const {
        std::vector<std::string> files;
        for (const javatest::JavaCall& call : javatest::callsTo("EngineSound", "playBackgroundMusic")) {
            files.push_back(call.args.at(0));
        }
        return files;
    }
    // A new launcher, world and record, as for a new screen.
    void fresh() {
        // Released before the world is replaced, because ending a running game still writes its
        // events there. The Java calls and the table of games are left as they are.
        engine::safeRelease(manager);
        manager = new GamesManager();
        world = TestGameWorld();
        released.clear();
        recorder.clear();
    }
    static bool isChild(engine::Node* parent, engine::Node* node) {
        // Looks at direct children and compares pointers without following them, so the node
        // itself is not touched.
        const auto& children = parent->getChildren();
        return std::find(children.begin(), children.end(), node) != children.end();
    }
    static std::string configurationName(qvzorb::QVDictionary* configuration) {
        // A missing configuration and one without a name give different texts, so a failed
        // comparison tells which it was.
        if (configuration == nullptr) return "(null)";
        auto* name = configuration->objectForKey<qvzorb::QVString*>("name");
        return name != nullptr ? name->getString() : "(unnamed)";
    }
};

// How a screen uses the launcher: start a game by name in the host node,
// let it play, read the score when the game-over dialog closes.
TEST_F(Launcher, AScreenRunsAGameFromStartToGameOver) {
    plugIn(MiniGameNames::kCatching);
    // Reports are keyed by level: level 1 is won and leads on, level 2 ends the run.
    world.reports[1] = {{{"success", "1"}}};
    world.reports[2] = {{{"failure", "1"}}};

    manager->notifyWillStartMiniGame();
    EXPECT_TRUE(manager->willStartMiniGame());
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    // Creating the game takes the announcement back, so the flag covers just the time between the
    // screen's decision and the start.
    EXPECT_FALSE(manager->willStartMiniGame());
    ASSERT_TRUE(manager->isMiniGameRunning());
    EXPECT_TRUE(isChild(host, manager->getGameNode()));
    ASSERT_TRUE(reported(1));
    // The next level is already current when the report returns; no frame is needed in between.
    EXPECT_EQ(currentGame()->level(), 2);
    ASSERT_TRUE(reported(2));
    ASSERT_EQ(recorder.count("miniGame.over"), 1);
    // Level 1 paid 10 and the lost level 2 nothing.
    EXPECT_EQ(recorder.last("loadMiniGameDialog")->integers.at("score"), 10);

    // The screen closes the game-over dialog.
    EXPECT_EQ(manager->getTotalScore(), 10);
    // The total is read before it is zeroed, and the play-again flag is cleared so that the next
    // start counts as a new one.
    manager->setTotalScore(0);
    manager->setPlayAgain(false);
    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    EXPECT_FALSE(manager->isMiniGameRunning());
    EXPECT_TRUE(host->getChildren().empty());
    // The final removal takes the node off the host at once, but the game object ends on the next
    // frame.
    frame();
    EXPECT_TRUE(world.live.empty());
    // "create 2" comes before "report 1" because level 2 is built inside the report, which is
    // noted once it returns. Level 1 is destroyed after that, and still before level 2 starts.
    EXPECT_EQ(world.events, (std::vector<std::string>{"create 1", "start 1", "create 2", "report 1", "destroy 1",
                                                      "freed 1", "start 2", "report 2", "destroy 2", "freed 2"}));
}

TEST_F(Launcher, EachGameGetsItsParametersAndConfiguration) {
    using Parameters = std::map<std::string, std::string>;
    struct Case {
        const char* game;
        Parameters parameters;
        const char* configuration;
    };
    // The maps are compared whole, so an extra parameter fails as well as a missing one. Balloons
    // and slicing take the level as "level", the other four as "initLevel"; slicing has no
    // "showWelcome" but two parameters of its own.
    const Case cases[] = {
        {MiniGameNames::kBalloons,
         {{"level", "1"}, {"showTutorial", "1"}, {"showWelcome", "0"}},
         "balloonsConfiguration"},
        {MiniGameNames::kEatingContest,
         {{"initLevel", "1"}, {"showTutorial", "1"}, {"showWelcome", "0"}},
         "eatingContestConfiguration"},
        {MiniGameNames::kTossBall,
         {{"initLevel", "1"},
          {"showTutorial", "1"},
          {"showWelcome", "0"},
          {"miniGameKey", "tossBallTarget"},
          {"ccbiFile", "ccb/CCBs/Scenes/Playground/targetBallLayout.ccbi"}},
         "tossingConfiguration"},
        {MiniGameNames::kServing,
         {{"initLevel", "1"}, {"showTutorial", "1"}, {"showWelcome", "0"}},
         "servingConfiguration"},
        {MiniGameNames::kCatching,
         {{"initLevel", "1"},
          {"showTutorial", "1"},
          {"showWelcome", "0"},
          {"mainCCBFile", "miniGames/catching/presentCatchingGame.ccbi"}},
         "presentCatchingGameConfiguration"},
        {MiniGameNames::kSlicing,
         {{"level", "1"}, {"showTutorial", "1"}, {"startPaused", "0"}, {"resetLives", "0"}},
         "slicingConfiguration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        fresh();
        plugIn(c.game);
        manager->createMiniGame(host, c.game, 1);
        // One configuration per created level: this also shows that the start did not create the
        // game twice.
        ASSERT_EQ(world.configs.size(), 1u);
        EXPECT_EQ(world.configs[0].parameters, c.parameters);
        EXPECT_EQ(configurationName(world.configs[0].configuration), c.configuration);
    }

    // A configuration the Java side does not have reaches the game as null.
    fresh();
    // Removed after fresh(), so that the new launcher, which has nothing fetched yet, has to ask
    // for it and finds nothing.
    javatest::removeState("GameLevelData.text.slicingConfiguration");
    plugIn(MiniGameNames::kSlicing);
    manager->createMiniGame(host, MiniGameNames::kSlicing, 1);
    ASSERT_EQ(world.configs.size(), 1u);
    EXPECT_EQ(world.configs[0].configuration, nullptr);
}

TEST_F(Launcher, TheTutorialShowsOnAFirstLevelOneOnly) {
    plugIn(MiniGameNames::kSlicing);
    world.reports[1] = {{{"result", "win"}}};
    world.reports[2] = {{{"result", "lose"}}};
    // Reads the newest level's parameters, so the same check serves every start below.
    auto showTutorial = [&] { return world.configs.back().parameters.at("showTutorial"); };

    manager->createMiniGame(host, MiniGameNames::kSlicing, 1);
    EXPECT_EQ(showTutorial(), "1");
    ASSERT_TRUE(reported(1));
    EXPECT_EQ(showTutorial(), "0") << "level 2";
    ASSERT_TRUE(reported(2));

    // Closed, then started anew: the tutorial again.
    manager->setPlayAgain(false);
    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    manager->createMiniGame(host, MiniGameNames::kSlicing, 1);
    EXPECT_EQ(showTutorial(), "1");

    // The retry button: no tutorial.
    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    // The level is 1 again, but with the flag set the start counts as a retry and hides the
    // tutorial.
    manager->setPlayAgain(true);
    manager->createMiniGame(host, MiniGameNames::kSlicing, 1);
    EXPECT_EQ(showTutorial(), "0");
}

TEST_F(Launcher, AWonLevelPassesToTheNextOverAFadingSnapshot) {
    int freedReaders = 0;
    // One way of passing a level: whether the game takes its own node away while reporting,
    // whether the screen offers a node for the snapshot, and the size the picture must get.
    struct Case {
        const char* label;
        bool removesOwnNode;
        bool holder; // the screen has its "fadingGameSnapshot" node
        engine::Size rootSize;
        engine::Size snapshotSize;
    };
    // A root of 0 by 0 cannot be pictured at its own size, so the host's 200 by 100 is used.
    // Without a holder the level still passes, just with no picture.
    const Case cases[] = {
        {"the level's root pictured", false, true, {60, 40}, {60, 40}},
        {"the game removed its own node inside notify", true, true, {60, 40}, {60, 40}},
        {"a root without a size pictured at the host's", false, true, {0, 0}, {200, 100}},
        {"no snapshot node", false, false, {60, 40}, {}},
    };
    NQNode* holder = screen->m_snapshots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fresh();
        freedReaders = 0;
        plugIn(MiniGameNames::kCatching);
        // Replaced after plugIn and before the game is created, so that the readers made for this
        // case are the counted ones.
        MiniGameTable::instance().find(MiniGameNames::kCatching)->makeReader = [&freedReaders](GamesManager* m) {
            return std::make_unique<CountedCatchingReader>(m, freedReaders);
        };
        world.removesOwnNode = c.removesOwnNode;
        world.rootSize = c.rootSize;
        world.reports[3] = {{{"success", "4"}}};
        engine::Node* holderParent = holder->getParent();
        if (!c.holder) {
            // Kept alive while it is out of the tree, since taking it from its parent drops that
            // parent's reference; it is put back at the end of the case.
            holder->retain();
            holder->removeFromParent(true);
        }

        manager->createMiniGame(host, MiniGameNames::kCatching, 3);
        // Kept so that the passing can be checked by identity: the new level must be another
        // object under another node.
        TestGame* old = currentGame();
        engine::Node* oldNode = old->root();
        // The record still holds the sounds of the earlier cases, hence the count before.
        const int changesBefore = effectsPlayed("miniGames/level_change.mp3");
        manager->increaseScore(5);
        ASSERT_TRUE(reported(3));

        // The 5 given before the report are kept and level 3 adds its 12, which makes 17.
        EXPECT_EQ(manager->getPendingScore(), 5 + 12);
        EXPECT_EQ(score(), 4);
        EXPECT_EQ(effectsPlayed("miniGames/level_change.mp3"), changesBefore + 1);
        ASSERT_NE(recorder.last("miniGame.levelPassed"), nullptr);
        // Names the level that begins, not the one just won.
        EXPECT_EQ(recorder.last("miniGame.levelPassed")->texts.at("levelText"), "Level 4");
        ASSERT_NE(currentGame(), old);
        EXPECT_EQ(currentGame()->level(), 4);
        EXPECT_TRUE(isChild(host, manager->getGameNode()));
        EXPECT_FALSE(isChild(host, oldNode));

        // The old level ends on the next frame, its reader with it.
        EXPECT_FALSE(world.happened("destroy 3"));
        // The report comes from the old game's own step, so the game and its reader must outlive
        // that call; both are ended on the following frame.
        EXPECT_EQ(freedReaders, 0);
        frame();
        EXPECT_TRUE(world.happened("destroy 3"));
        EXPECT_TRUE(world.happened("freed 3"));
        // Exactly once, also where the game had already removed its own node.
        EXPECT_EQ(world.count("destroy 3"), 1);
        EXPECT_EQ(freedReaders, 1);

        engine::RenderTexture* snapshot = manager->getSnapshot();
        if (!c.holder) {
            EXPECT_EQ(snapshot, nullptr);
            // Puts the holder back for the test's remaining work and gives up the reference taken
            // above.
            holderParent->addChild(holder);
            holder->release();
            continue;
        }
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->getParent(), holder);
        EXPECT_EQ(snapshot->getPixelsWide(), static_cast<int>(c.snapshotSize.width));
        EXPECT_EQ(snapshot->getPixelsHigh(), static_cast<int>(c.snapshotSize.height));
        // The middle of the 200 by 100 host, whatever the picture's own size.
        EXPECT_FLOAT_EQ(snapshot->getPosition().x, 100);
        EXPECT_FLOAT_EQ(snapshot->getPosition().y, 50);
        EXPECT_TRUE(snapshot->getSprite()->isOpacityModifyRGB());
        // Partly faded after 0.2 s and gone by 0.45 s. The pointer must not be used after the
        // second run, since the picture has been removed by then.
        run(0.2f);
        EXPECT_GT(snapshot->getOpacity(), 0);
        EXPECT_LT(snapshot->getOpacity(), 255);
        run(0.25f);
        EXPECT_EQ(manager->getSnapshot(), nullptr);
        EXPECT_TRUE(holder->getChildren().empty());
    }
}

TEST_F(Launcher, PausingTwicePausesTheGameOnceAndPostsTwice) {
    plugIn(MiniGameNames::kServing);
    manager->createMiniGame(host, MiniGameNames::kServing, 1);
    manager->pauseMiniGame();
    manager->pauseMiniGame();
    // The second pause does not reach the game, yet it is posted again. Resuming is stricter: when
    // nothing is paused, the second call neither reaches the game nor posts.
    EXPECT_EQ(world.count("pause 1"), 1);
    EXPECT_EQ(recorder.count("miniGame.paused"), 2);
    EXPECT_TRUE(manager->isPaused());

    manager->resumeMiniGame();
    manager->resumeMiniGame();
    EXPECT_EQ(world.count("resume 1"), 1);
    EXPECT_EQ(recorder.count("miniGame.resume"), 1);
    EXPECT_FALSE(manager->isPaused());
}

TEST_F(Launcher, ResumingWhenNotPausedOnlyClearsTheDialogFlag) {
    plugIn(MiniGameNames::kServing);
    manager->createMiniGame(host, MiniGameNames::kServing, 1);
    manager->showGameDialog(MiniGameNames::kServing);
    manager->showGameDialog(MiniGameNames::kServing);
    // A flag remembers that the dialog was asked for and swallows the second request.
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 1);

    // The game was not paused, so it hears nothing and nothing is posted, but the flag is cleared
    // and the dialog can be asked for again.
    manager->resumeMiniGame();
    EXPECT_EQ(recorder.count("miniGame.resume"), 0);
    EXPECT_FALSE(world.happened("resume 1"));
    manager->showGameDialog(MiniGameNames::kServing);
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 2);
}

TEST_F(Launcher, TheBackKeyPausesAndAsksForThePauseDialog) {
    plugIn(MiniGameNames::kEatingContest);
    manager->createMiniGame(host, MiniGameNames::kEatingContest, 1);
    manager->increaseScore(7);
    // Sent through the notification centre: the launcher listens for the back key itself, and the
    // screen need not pass it on.
    NQS::NotificationCenter::m_sharedInstance.postNotification("backFromMiniGame.pressed");
    EXPECT_TRUE(world.happened("pause 1"));
    // The analytics event belongs to the start of the level. The game is paused before the dialog
    // is asked for, so it does not play on underneath.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"logAnalyticsEvent", "miniGame.paused", "loadMiniGameDialog"}));
    EXPECT_EQ(recorder.last("loadMiniGameDialog")->integers.at("score"), 7);
    EXPECT_EQ(recorder.last("loadMiniGameDialog")->texts.at("miniGameId"), MiniGameNames::kEatingContest);
    EXPECT_TRUE(manager->isPaused());

    // The pause dialog's resume button.
    manager->resumeMiniGame();
    EXPECT_TRUE(world.happened("resume 1"));
    EXPECT_EQ(recorder.count("miniGame.resume"), 1);
}

TEST_F(Launcher, TheBackKeyDuringTheGameOverDialogPausesAgainWithoutASecondDialog) {
    plugIn(MiniGameNames::kEatingContest);
    world.reports[1] = {{{"success", "lastLevel"}}};
    manager->createMiniGame(host, MiniGameNames::kEatingContest, 1);
    ASSERT_TRUE(reported(1));
    ASSERT_EQ(recorder.count("loadMiniGameDialog"), 1);

    // The game-over dialog has already set the flag that showGameDialog checks, so the pause goes
    // through but the request for another dialog does not.
    manager->backFromMiniGamePressed();
    EXPECT_TRUE(world.happened("pause 1"));
    EXPECT_EQ(recorder.count("miniGame.paused"), 1);
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 1);
}

TEST_F(Launcher, TheBackKeyIsIgnoredWhileCreatingAndWithoutAGame) {
    // No game at all.
    manager->backFromMiniGamePressed();
    // Without a game the pause posts nothing either, unlike a repeated pause of a running one.
    manager->pauseMiniGame();
    EXPECT_TRUE(recorder.posts.empty());

    // While a level is being created.
    plugIn(MiniGameNames::kCatching);
    // The hook runs inside createMiniGame, when the launcher is still in the middle of building
    // the level. A back key arriving then must not pause a half-made game.
    world.duringCreate = [this] { manager->backFromMiniGamePressed(); };
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    EXPECT_FALSE(world.happened("pause 1"));
    EXPECT_EQ(recorder.count("miniGame.paused"), 0);
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 0);

    // A game that shows no node: no pause dialog over nothing.
    fresh();
    plugIn(MiniGameNames::kCatching);
    world.showsNode = false;
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    ASSERT_NE(currentGame(), nullptr);
    // Running means that a node is shown, not merely that a game object exists; the back key goes
    // by the node.
    EXPECT_FALSE(manager->isMiniGameRunning());
    manager->backFromMiniGamePressed();
    EXPECT_FALSE(world.happened("pause 1"));
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 0);
    EXPECT_EQ(recorder.count("miniGame.paused"), 0);
}

TEST_F(Launcher, GameOverAsksForTheDialogThenPostsTheGameOver) {
    plugIn(MiniGameNames::kCatching);
    world.reports[1] = {{{"success", "1"}}};
    // A first key other than "success" ends the catching run, as "failure" does.
    world.reports[2] = {{{"timeUp", "1"}}};
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    ASSERT_TRUE(reported(2));

    const std::vector<std::string> names = recorder.names();
    // The last three names are taken by stepping back from the end, which needs at least three
    // entries.
    ASSERT_GE(names.size(), 3u);
    const std::vector<std::string> ending(names.end() - 3, names.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"loadMiniGameDialog", "catchingGame.gameOver", "miniGame.over"}));
    const auto* dialog = recorder.last("loadMiniGameDialog");
    EXPECT_EQ(dialog->integers.at("score"), 10);
    EXPECT_EQ(dialog->texts.at("miniGameId"), "catchingGame");
    EXPECT_EQ(dialog->texts.at("notificationId"), "loadMiniGameDialog");
    // Compared whole: this post carries its own name and no other text, while the dialog request
    // also carries the score and the game's name.
    EXPECT_EQ(recorder.last("miniGame.over")->texts,
              (std::map<std::string, std::string>{{"notificationId", "miniGame.over"}}));
}

TEST_F(Launcher, OnlySlicingIsAnnouncedBeforeItsCreate) {
    for (const char* game : {MiniGameNames::kBalloons, MiniGameNames::kEatingContest, MiniGameNames::kTossBall,
                             MiniGameNames::kServing, MiniGameNames::kCatching, MiniGameNames::kSlicing}) {
        SCOPED_TRACE(game);
        fresh();
        plugIn(game);
        // Starts at -1, so a hook that did not run cannot pass for a count of 0.
        int announcedAtCreate = -1;
        world.duringCreate = [&] { announcedAtCreate = recorder.count("miniGame.start"); };
        manager->createMiniGame(host, game, 1);
        const bool slicing = std::string(game) == MiniGameNames::kSlicing;
        EXPECT_EQ(announcedAtCreate, slicing ? 1 : 0);
        // The others through notifyGameStart, once play has begun.
        ASSERT_TRUE(runUntil([&] { return world.happened("start 1"); }));
        // Slicing is announced twice, once before its create and once more when play begins; the
        // others get just the second announcement.
        EXPECT_EQ(recorder.count("miniGame.start"), slicing ? 2 : 1);
        EXPECT_EQ(recorder.last("miniGame.start")->texts.at("notificationId"), "miniGame.start");
    }
}

// A level won with a hit worth the whole int range, then the next level's
// first hit: the pending and the total score hold at the range.
TEST_F(Launcher, ScoresHoldAtTheIntRange) {
    manager->setTotalScore(0);
    TossingBallGameCallback reader(manager);
    // The text does not fit an int and is held at INT_MAX; the next 10 must not wrap around to a
    // negative score.
    reader.notify({{"hit", "yes"}, {"score", "99999999999"}}, nullptr);
    reader.notify({{"hit", "yes"}, {"score", "10"}}, nullptr);
    EXPECT_EQ(manager->getPendingScore(), INT_MAX);
    EXPECT_EQ(manager->getTotalScore(), INT_MAX);
    manager->increaseScore(10);
    EXPECT_EQ(manager->getTotalScore(), INT_MAX);
    // Zeroes the pending score along with the total. Were the pending INT_MAX kept, adding INT_MIN
    // would give -1 and the last check would fail.
    manager->setTotalScore(0);
    manager->increaseScore(INT_MIN);
    manager->increaseScore(-10);
    EXPECT_EQ(manager->getPendingScore(), INT_MIN);
}

TEST_F(Launcher, TheTotalScoreSumsThePlaysSinceItWasZeroedRetriesIncluded) {
    plugIn(MiniGameNames::kCatching);
    world.reports[1] = {{{"success", "1"}}};
    // An empty report: level 2 pays nothing and ends the play, leaving level 1's 10.
    world.reports[2] = {Results{}};
    manager->setTotalScore(0);
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    ASSERT_TRUE(reported(2));
    EXPECT_EQ(manager->getPendingScore(), 10);

    // Retry: the first play's points are kept.
    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    manager->setPlayAgain(true);
    // The pending score starts over for the retry while the 10 live on in the total, which reads
    // 20 after the second play.
    EXPECT_EQ(manager->getPendingScore(), 0);
    // The first play's "report 2" would otherwise satisfy the wait below before the retry has run
    // a frame.
    world.events.clear();
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    ASSERT_TRUE(reported(2));
    EXPECT_EQ(manager->getTotalScore(), 20);
    // Read twice on purpose: reading must not add the pending points to the total a second time.
    EXPECT_EQ(manager->getTotalScore(), 20);
    manager->setTotalScore(0);
    EXPECT_EQ(manager->getTotalScore(), 0);
}

TEST_F(Launcher, AScoreIsPendingOnlyAboveZero) {
    EXPECT_FALSE(manager->isScorePending());
    manager->increaseScore(-5);
    EXPECT_FALSE(manager->isScorePending());
    manager->increaseScore(5);
    // Back at exactly 0 after -5 and +5, which still does not count as pending.
    EXPECT_FALSE(manager->isScorePending());
    manager->increaseScore(1);
    EXPECT_TRUE(manager->isScorePending());
}

TEST_F(Launcher, TheConfigurationIsFetchedOncePerRunAndReleasedByTheFinalRemoval) {
    auto fetches = [] { return javatest::callsTo("GameLevelData", "getDataFileContent").size(); };
    plugIn(MiniGameNames::kCatching);
    plugIn(MiniGameNames::kServing);
    world.reports[1] = {{{"success", "1"}}};
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    ASSERT_TRUE(reported(1));
    // A second name in the same run gets the run's dictionary.
    manager->createMiniGame(nullptr, MiniGameNames::kServing, 3);
    EXPECT_EQ(fetches(), 1u);
    // Two catching levels and one serving level, all sharing the dictionary of the single fetch.
    ASSERT_EQ(world.configs.size(), 3u);
    qvzorb::QVDictionary* configuration = world.configs[0].configuration;
    EXPECT_EQ(configurationName(configuration), "presentCatchingGameConfiguration");
    EXPECT_EQ(world.configs[1].configuration, configuration);
    EXPECT_EQ(world.configs[2].configuration, configuration);

    frame(); // the autorelease of the fetch is drained
    // The test's own reference keeps the dictionary alive past the removal, so that its count can
    // still be read. With the pool drained beforehand, the drop by one is the launcher's
    // reference.
    configuration->retain();
    const auto held = configuration->retainCount();
    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    EXPECT_EQ(configuration->retainCount(), held - 1);
    configuration->release();

    // A new run fetches again, and this time by the name of the game it starts with.
    manager->createMiniGame(host, MiniGameNames::kServing, 1);
    EXPECT_EQ(fetches(), 2u);
    EXPECT_EQ(configurationName(world.configs.back().configuration), "servingConfiguration");
}

TEST_F(Launcher, TheCorePoolIsDrainedEachFrameFromTheFirstStartToTheNextRemoval) {
    qvzorb::QVPoolManager* pools = qvzorb::QVPoolManager::sharedPoolManager();
    // Starts from an empty pool, so the counts below are those of the probe alone.
    pools->pop(); // whatever the set-up left
    auto pending = [&] { return pools->getCurReleasePool()->count(); };
    auto* probe = new qvzorb::QVObject;
    auto autoreleaseProbe = [&] {
        // Each drain takes one reference. The extra retain pays for it, so the probe's first
        // reference survives until the test gives it up.
        probe->retain();
        probe->autorelease();
    };

    autoreleaseProbe();
    frame();
    EXPECT_EQ(pending(), 1u) << "no run, no drain";

    plugIn(MiniGameNames::kTossBall);
    world.reports[1] = {{{"success", "no"}}};
    manager->createMiniGame(host, MiniGameNames::kTossBall, 1);
    frame();
    // The object left over from before the run is drained as well, not just those added during it.
    EXPECT_EQ(pending(), 0u);
    ASSERT_TRUE(reported(1)); // game over: the run goes on under the dialog
    autoreleaseProbe();
    frame();
    EXPECT_EQ(pending(), 0u);

    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    autoreleaseProbe();
    frame();
    EXPECT_EQ(pending(), 1u) << "after the removal";
    // The drain hangs on the host node, which lives on after the run, so the removal has to take
    // it off.
    EXPECT_FALSE(host->isScheduled("hookForPoolManager"));
    // Pays off the last autorelease before the test drops its own reference; the other way round
    // the pool would be left with the final one.
    pools->pop();
    probe->release();
}

TEST_F(Launcher, ServingAndSlicingStartTheSharedMusicOnLevelOneOnly) {
    const std::string music = "miniGames/eating/sounds/eating_contest_music.mp3";
    struct Case {
        const char* game;
        int level;
        bool plays;
    };
    const Case cases[] = {
        {MiniGameNames::kServing, 1, true},   {MiniGameNames::kSlicing, 1, true},
        {MiniGameNames::kSlicing, 2, false},  {MiniGameNames::kServing, 3, false},
        {MiniGameNames::kBalloons, 1, false}, {MiniGameNames::kEatingContest, 1, false},
        {MiniGameNames::kTossBall, 1, false}, {MiniGameNames::kCatching, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " level " + std::to_string(c.level));
        fresh();
        plugIn(c.game);
        // fresh() leaves the Java calls alone, so without this the music of an earlier case would
        // be counted again.
        javatest::clearCalls();
        manager->createMiniGame(host, c.game, c.level);
        EXPECT_EQ(musicPlayed(), c.plays ? std::vector<std::string>{music} : std::vector<std::string>{});
    }

    javatest::clearCalls();
    // A file that is not there must not reach the Java player at all.
    manager->playBackgroundMusic("miniGames/missing.mp3");
    EXPECT_TRUE(musicPlayed().empty());
}

TEST_F(Launcher, ALevelAboveOneSetsThePlayAgainFlag) {
    manager->setLevel(GamesManager::kLevelScoreId, 1);
    EXPECT_FALSE(manager->isPlayAgain());
    EXPECT_EQ(manager->getLevel(GamesManager::kLevelScoreId), 1);
    manager->setLevel(GamesManager::kLevelScoreId, 2);
    EXPECT_TRUE(manager->isPlayAgain());
    EXPECT_EQ(score(), 2);
    manager->setLevel(GamesManager::kLevelScoreId, 1);
    // The flag stays set until setPlayAgain clears it, which is why a screen does so when it
    // closes the game-over dialog.
    EXPECT_TRUE(manager->isPlayAgain()) << "never cleared by a level";
}

TEST_F(Launcher, AGameUnderTheGameOverDialogStaysUntilTheFinalRemoval) {
    plugIn(MiniGameNames::kSlicing);
    world.reports[1] = {{{"result", "lose"}}};
    manager->createMiniGame(host, MiniGameNames::kSlicing, 1);
    ASSERT_TRUE(reported(1));
    TestGame* game = currentGame();
    engine::Node* node = manager->getGameNode();
    // A whole second passes without the game being ended or its node taken away, and the pause
    // that follows still reaches it.
    run(1);
    EXPECT_FALSE(world.happened("destroy 1"));
    EXPECT_TRUE(isChild(host, node));
    manager->pauseMiniGame();
    EXPECT_TRUE(world.happened("pause 1"));

    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    EXPECT_FALSE(isChild(host, node));
    // The node is gone at once but the game is still alive; the next frame destroys and frees it,
    // once.
    EXPECT_EQ(world.live, std::vector<TestGame*>{game});
    frame();
    EXPECT_TRUE(world.live.empty());
    EXPECT_EQ(world.count("destroy 1"), 1);
    EXPECT_EQ(world.events.back(), "freed 1");
}

TEST_F(Launcher, DestroyingTheLauncherEndsTheRunningGame) {
    plugIn(MiniGameNames::kCatching);
    world.reports[1] = {{{"success", "1"}}};
    manager->createMiniGame(host, MiniGameNames::kCatching, 1);
    ASSERT_TRUE(reported(1)); // level 1 waits to be ended, level 2 runs, its snapshot fades
    ASSERT_NE(manager->getSnapshot(), nullptr);

    engine::safeRelease(manager);
    // Cleared so that nothing uses the freed launcher afterwards.
    manager = nullptr;
    // No frame has run since the release: level 1, still waiting for its end, and the running
    // level 2 are both ended by the launcher's own destruction, each once.
    EXPECT_TRUE(world.live.empty());
    EXPECT_EQ(world.count("destroy 1"), 1);
    EXPECT_EQ(world.count("destroy 2"), 1);
    EXPECT_TRUE(host->getChildren().empty());
    EXPECT_TRUE(screen->m_snapshots->getChildren().empty());
    EXPECT_FALSE(host->isScheduled("hookForPoolManager"));
    // A callback left on the frame clock would now reach the freed launcher.
    run(1); // nothing left to call back
}

TEST_F(Launcher, AnUnknownNameStartsNothingButIsLogged) {
    // Neither a name without a row nor a row whose game is not plugged in
    // (the balloons row unplugged here: its game plugs itself in).
    MiniGameTable::instance().find(MiniGameNames::kBalloons)->makeGame = nullptr;
    for (const char* name : {"noSuchGame", MiniGameNames::kBalloons}) {
        SCOPED_TRACE(name);
        fresh();
        manager->createMiniGame(host, name, 1);
        EXPECT_FALSE(manager->isMiniGameRunning());
        EXPECT_EQ(manager->getCurrentGame(), nullptr);
        EXPECT_TRUE(host->getChildren().empty());
        const auto* event = recorder.last("logAnalyticsEvent");
        ASSERT_NE(event, nullptr);
        // The start is reported with its level even though no game came of it.
        EXPECT_EQ(event->texts.at("eventName"), "Start_Mini_Game_Level");
        EXPECT_EQ(event->texts.at("Level_Number"), "1");
    }
}

TEST_F(Launcher, NothingStartsBeforeAHostIsGiven) {
    plugIn(MiniGameNames::kCatching);
    manager->createMiniGame(nullptr, MiniGameNames::kCatching, 1);
    // Refused before the game is built: not even a "create" is noted.
    EXPECT_TRUE(world.events.empty());
    EXPECT_FALSE(manager->isMiniGameRunning());
    EXPECT_TRUE(logged("GamesManager::createMiniGame: no host node for catchingGame level 1; nothing started"));

    // A host that has since died counts as none.
    auto* gone = engine::Node::create();
    manager->createMiniGame(gone, MiniGameNames::kCatching, 1);
    manager->removeGameNode(GamesManager::kRemoveGameNodeFinal);
    frame(); // the host goes with the pool
    // The first start did run on the node, so its events have to go before the check that the
    // second one creates nothing.
    world.events.clear();
    manager->createMiniGame(nullptr, MiniGameNames::kCatching, 2);
    EXPECT_TRUE(world.events.empty());
}

TEST_F(Launcher, SlicingTracesItsStart) {
    plugIn(MiniGameNames::kSlicing);
    manager->createMiniGame(host, MiniGameNames::kSlicing, 3);
    // The trace names the level asked for, here 3, so it is not limited to first levels.
    EXPECT_TRUE(logged("GamesManager::createSlicingGame 3 -->"));
}

} // namespace
} // namespace minigamestest
