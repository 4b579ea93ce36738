// What the mini-games' test fixtures share: a recording reader of the
// launcher's side, the sounds played, a file's text, the frame clock at
// 60 Hz and one finger in window points of a window of a given height.
#pragma once

#include "GameLevelRun.h"
#include "JvmHarness.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace minigametest {

// The launcher's side: every report and start, in order, with how many
// analytics events had been logged when each report came.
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

// Plays of a sound file (by a fragment of its name).
inline std::size_t effectsOf(const std::string& sound) {
    std::size_t count = 0;
    for (const javatest::JavaCall& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) {
        if (!call.args.empty() && call.args[0].find(sound) != std::string::npos) ++count;
    }
    return count;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A content root of its own for a test (tag names it): the sample
// content's game folder and fonts copied there, where the content manager
// and the engine look; then a running scene in a 768-point-wide window of
// the given height. Returns the root (the caller removes it) and the scene.
inline std::filesystem::path stageGame(const std::string& tag, const std::string& gameFolder, float height,
                                       engine::Scene** scene) {
    namespace fs = std::filesystem;
    const fs::path content = javatest::contentDir();
    const fs::path root = fs::temp_directory_path() / (tag + "-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "miniGames");
    fs::copy(content / gameFolder, root / gameFolder, fs::copy_options::recursive);
    fs::copy(content / "fonts", root / "fonts", fs::copy_options::recursive);
    javatest::setState("RepositoryService.assetsDir", root.string());
    engine::FileUtils::instance().setContentRoot(root.string());
    engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, height}));
    engine::Director::instance().setContentScaleFactor(1);
    *scene = engine::Scene::create();
    engine::Director::instance().runWithScene(*scene);
    return root;
}

// Frames and the finger are the shared game-test ones.
using testsupport::frame;
inline void run(float seconds) { testsupport::runFrames(seconds); }
using Finger = testsupport::SceneFinger;

} // namespace minigametest
