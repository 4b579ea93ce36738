// Shared fixture of the eating-contest tests: a 768 x 1024 scene at 60 Hz
// over a copy of the sample content's contest folder and fonts (so a test
// may change its layout), the launcher's row, a recording reader, touches
// in window points and the sample configuration as plist text.
#pragma once

#include "AlertCapture.h"
#include "JvmHarness.h"
#include "SourcePath.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "games/eating/EatingContestModel.h"
#include "games/eating/EatingContestView.h"
#include "games/eating/EatingContestViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace eatingtest {

using Pairs = ExternalLayerResults;
using EatingContestGame::EatingContestModel;
using EatingContestGame::EatingContestView;
using EatingContestGame::EatingContestViewController;

// The launcher's side: every report and start, in order, with what was
// logged to analytics when each report came.
struct RecordingReader : IExternalLayerCallback {
    void notify(const ExternalLayerResults& results, IExternalLayer*) override {
        reports.push_back(results);
        eventsAtReport.push_back(javatest::callsTo("AnalyticsService", "logEventWithParam").size());
        if (onReport) onReport();
    }
    void notifyGameStart() override { ++starts; }
    std::vector<ExternalLayerResults> reports;
    std::vector<std::size_t> eventsAtReport;
    int starts = 0;
    std::function<void()> onReport;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class EatingTest : public testing::Test {
protected:
    static constexpr float kHeight = 1024;

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path content = javatest::contentDir();
        m_root = fs::temp_directory_path() / ("eating-test-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "miniGames");
        fs::copy(content / "miniGames/eating", m_root / "miniGames/eating", fs::copy_options::recursive);
        fs::copy(content / "fonts", m_root / "fonts", fs::copy_options::recursive);
        configurationText = readText((content / "eatingContestConfiguration.plist").string());
        javatest::setState("RepositoryService.assetsDir", m_root.string());
        engine::FileUtils::instance().setContentRoot(m_root.string());
        engine::GLView* view = engine::GLView::create(engine::Size{768, kHeight});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(1);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);
    }
    void TearDown() override {
        if (m_touch != nullptr) m_touch->release();
        if (root != nullptr && root->getParent() != nullptr) root->removeFromParent(true);
        if (game) game->destroy();
        game.reset();
        EatingContestModel::sharedModel()->setConfiguration(nullptr);
        std::filesystem::remove_all(m_root);
    }

    // The sample layout with each (from, to) replaced.
    void editLayout(const std::vector<std::pair<std::string, std::string>>& edits) {
        const std::string path = (m_root / "miniGames/eating/eatingContest.ccbi").string();
        std::string text = readText(path);
        for (const auto& [from, to] : edits) replaceAll(text, from, to);
        std::ofstream(path) << text;
    }

    // Creates a level through the launcher's row and shows it; false when
    // create answered null. parameters replace the launcher's (a value of
    // "<none>" removes the key).
    bool start(int level, std::map<std::string, std::string> parameters = {}, const std::string* text = nullptr) {
        MiniGameEntry* row = MiniGameTable::instance().find(MiniGameNames::kEatingContest);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(row->makeGame);
        game = row->makeGame();
        ExternalLayerConfig config;
        config.configuration = QVDictUtils::xmlToDictionary(text != nullptr ? *text : configurationText);
        config.parameters = {{"initLevel", std::to_string(level)}, {"showWelcome", "0"}, {"showTutorial", "0"}};
        for (const auto& [key, value] : parameters) config.parameters[key] = value;
        for (auto it = config.parameters.begin(); it != config.parameters.end();)
            it = it->second == "<none>" ? config.parameters.erase(it) : std::next(it);
        root = game->create(config, &reader);
        if (root == nullptr) return false;
        scene->addChild(root);
        frame();
        return true;
    }
    EatingContestViewController& controller() { return *static_cast<EatingContestViewController*>(game.get()); }
    EatingContestView& view() { return *static_cast<EatingContestView*>(root); }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) frame();
    }
    void touch(engine::TouchPhase phase, const engine::Point& at) {
        if (m_touch == nullptr) m_touch = new engine::Touch(1);
        m_touch->setLocations(at, engine::Point{at.x, kHeight - at.y});
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {m_touch});
        if (phase == engine::TouchPhase::Ended) {
            m_touch->release();
            m_touch = nullptr;
        }
    }
    void tap(const engine::Point& at) {
        touch(engine::TouchPhase::Began, at);
        frame();
        touch(engine::TouchPhase::Ended, at);
    }
    // An item from the stack dragged onto the plate, settled there.
    void dragToPlate() { dragTo(plate); }
    void dragTo(const engine::Point& to) {
        touch(engine::TouchPhase::Began, stack);
        frame();
        touch(engine::TouchPhase::Moved, engine::Point{(stack.x + to.x) / 2, to.y});
        frame();
        touch(engine::TouchPhase::Moved, to);
        frame();
        touch(engine::TouchPhase::Ended, to);
        run(0.3f);
    }
    // A whole item eaten: dragged and bitten until it goes.
    void eatOne() {
        dragToPlate();
        for (int i = 0; i < 5 && view().getPlayerItem() != nullptr; ++i) tap(plate);
    }
    int opponentItems() { return controller().getFinishedItemsOpponent(); }

    const engine::Point stack{150, 250};
    const engine::Point plate{440, 250};
    std::string configurationText;
    testsupport::AlertCapture capture;
    RecordingReader reader;
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    engine::Node* root = nullptr;
    engine::Scene* scene = nullptr; // kept by the director

private:
    std::filesystem::path m_root;
    engine::Touch* m_touch = nullptr;
};

} // namespace eatingtest
