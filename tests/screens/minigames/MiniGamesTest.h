// Fixture of the mini-game launcher's tests: a running scene showing a small
// screen (a host node for the games and a "fadingGameSnapshot" node), the
// level score, the games' configurations on the Java side, a recorder of the
// launcher's notifications, a launcher, and a test game behind the plug-in
// contract that the tests plug into any row of the games table.
//
// The test game is driven by the engine's frame clock: 0.1 s after create it
// announces its start, and it sends the reports scripted for its level one
// after another, every reportDelay seconds, from a step scheduled on its own
// root node (as a real game reports from its steps, actions and touches).
#pragma once

#include "RunningScene.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "SourcePath.h"
#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/NQViewController.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/GameLevelData.h"
#include "screens/minigames/GameResultReaders.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/IExternalLayer.h"
#include "screens/minigames/MiniGameTable.h"

#include <android/log_sink.h>
#include <engine/Director.h>
#include <engine/Dictionary.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/Integer.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace minigamestest {

// What the test games of one test did and are told to do.
struct TestGameWorld {
    // Scripted: the reports each level sends, in order (by level).
    std::map<int, std::vector<ExternalLayerResults>> reports;
    float reportDelay = 0.5f; // seconds between create and the first report, and between reports
    engine::Size rootSize{60, 40};
    bool showsNode = true;       // create returns a root node
    bool removesOwnNode = false; // before each report the game removes its node from its parent
    // The parameter the level is read from; empty: "level", else "initLevel".
    std::string levelKey;
    // Runs inside create, after the root is built.
    std::function<void()> duringCreate;

    // Recorded: "create 2", "start 2", "report 2", "pause 2", "resume 2",
    // "destroy 2", "freed 2" (the game's level).
    std::vector<std::string> events;
    std::vector<ExternalLayerConfig> configs; // each create's config, copied
    std::vector<class TestGame*> live;        // games not yet freed, oldest first

    bool happened(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

class TestGame final : public IExternalLayer {
public:
    explicit TestGame(TestGameWorld& world) : m_world(world) { m_world.live.push_back(this); }
    ~TestGame() {
        m_world.events.push_back("freed " + std::to_string(m_level));
        m_world.live.erase(std::find(m_world.live.begin(), m_world.live.end(), this));
    }

    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override {
        m_callback = callback;
        auto level = config.parameters.find(m_world.levelKey.empty() ? "level" : m_world.levelKey);
        if (level == config.parameters.end() && m_world.levelKey.empty()) level = config.parameters.find("initLevel");
        m_level = level != config.parameters.end() ? std::stoi(level->second) : 0;
        m_world.configs.push_back(config);
        m_world.events.push_back("create " + std::to_string(m_level));
        // The root is the tree's alone: the game keeps a plain pointer.
        m_root = engine::Node::create();
        m_root->setContentSize(m_world.rootSize);
        m_root->scheduleOnce(
            "start", [this](float) { announceStart(); }, 0.1f);
        const auto script = m_world.reports.find(m_level);
        if (script != m_world.reports.end() && !script->second.empty()) scheduleReport(0);
        if (m_world.duringCreate) m_world.duringCreate();
        return m_world.showsNode ? m_root : nullptr;
    }
    void destroy() override {
        // The node must still be there: the game ends the work left on it.
        m_root->unscheduleAllSelectors();
        m_world.events.push_back("destroy " + std::to_string(m_level));
    }
    void pause() override {
        m_root->pauseSchedulerAndActions();
        m_world.events.push_back("pause " + std::to_string(m_level));
    }
    void resume() override {
        m_root->resumeSchedulerAndActions();
        m_world.events.push_back("resume " + std::to_string(m_level));
    }

    // Sends one report now, as the scripted step does.
    void report(const ExternalLayerResults& results) {
        if (m_world.removesOwnNode) m_root->removeFromParent(true);
        m_callback->notify(results, this);
        // Still this game's own code: the launcher must not have ended it.
        m_world.events.push_back("report " + std::to_string(m_level));
    }

    int level() const { return m_level; }
    engine::Node* root() const { return m_root; }
    IExternalLayerCallback* callback() const { return m_callback; }

private:
    void announceStart() {
        m_world.events.push_back("start " + std::to_string(m_level));
        m_callback->notifyGameStart();
    }
    void scheduleReport(std::size_t index) {
        m_root->scheduleOnce(
            "report" + std::to_string(index),
            [this, index](float) {
                const std::vector<ExternalLayerResults>& script = m_world.reports[m_level];
                if (index + 1 < script.size()) scheduleReport(index + 1);
                report(script[index]);
            },
            m_world.reportDelay);
    }

    TestGameWorld& m_world;
    IExternalLayerCallback* m_callback = nullptr;
    engine::Node* m_root = nullptr; // owned by the tree, then by the launcher
    int m_level = 0;
};

// The screen the launcher runs in.
class HostScreen : public NQViewController {
public:
    HostScreen() {
        addOutlet("m_miniGame", &m_miniGame);
        addOutlet("m_snapshots", &m_snapshots);
    }
    std::string getLocationName() const override { return "playground"; }
    bool isBackgroundMusicOff() const override { return true; }

    NQNode* m_miniGame = nullptr;
    NQNode* m_snapshots = nullptr;
};

// The six configurations the Java side serves, each naming itself.
inline std::string configurationText(const std::string& name) {
    return "<plist version=\"1.0\"><dict><key>name</key><string>" + name + "</string></dict></plist>";
}

class MiniGamesTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        javatest::setState("RepositoryService.assetsDir", fixtures());
        engine::FileUtils::instance().setContentRoot(fixtures());
        GameLevelData::setVM(javaside::vm());
        for (const char* name : {"balloonsConfiguration", "eatingContestConfiguration", "tossingConfiguration",
                                 "servingConfiguration", "presentCatchingGameConfiguration", "slicingConfiguration"}) {
            javatest::setState(std::string("GameLevelData.text.") + name, configurationText(name));
        }
        NQS::GameDataManager::sharedGameDataManager().scores().createScore(GamesManager::kLevelScoreId, 1, false, 100,
                                                                           1);
        m_scene = testsupport::startRunningScene();
        screen = new HostScreen();
        ASSERT_TRUE(screen->initWithCcbNamed("screen.ccbi"));
        m_scene->addChild(screen->getView());
        screen->release();
        frame();
        ASSERT_NE(screen->m_miniGame, nullptr);
        ASSERT_NE(screen->m_snapshots, nullptr);
        host = screen->m_miniGame;

        recorder.listen({"miniGame.start", "miniGame.paused", "miniGame.resume", "loadMiniGameDialog", "miniGame.over",
                         "miniGame.levelPassed", "logAnalyticsEvent"});
        for (const char* name : {MiniGameNames::kBalloons, MiniGameNames::kEatingContest, MiniGameNames::kTossBall,
                                 MiniGameNames::kServing, MiniGameNames::kCatching, MiniGameNames::kSlicing}) {
            recorder.listen({std::string(name) + ".gameOver"});
        }
        manager = new GamesManager();
    }

    void TearDown() override {
        engine::safeRelease(manager);
        manager = nullptr;
        testsupport::stopRunningScene(m_scene);
        qvLogEnable(m_logWasEnabled);
        javatest::env()->ExceptionClear();
    }

    static std::string fixtures() { return testsupport::sourceFolder(__FILE__) + "/fixtures"; }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Runs the clock on by seconds, in steps of 1/60 s.
    static void run(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }

    // Plugs the test game into the row of name; each release of its model's
    // configuration is counted.
    void plugIn(const std::string& name) {
        ASSERT_TRUE(MiniGameTable::instance().registerGame(
            name, [this] { return makeExternalLayer<TestGame>(world); }, [this, name] { ++released[name]; }));
    }
    TestGame* currentGame() const { return static_cast<TestGame*>(manager->getCurrentGame()); }
    int score() const {
        return NQS::GameDataManager::sharedGameDataManager().scores().getScore(GamesManager::kLevelScoreId).getValue();
    }

    using Recorder = PostRecorder;

    testsupport::AlertCapture capture;
    TestGameWorld world;
    std::map<std::string, int> released; // releases of each game's model configuration
    Recorder recorder;
    HostScreen* screen = nullptr; // kept by its view
    NQNode* host = nullptr;
    GamesManager* manager = nullptr;

private:
    engine::Scene* m_scene = nullptr;
    bool m_logWasEnabled = false;
};

} // namespace minigamestest
