// What the mini-games' test fixtures share: a recording reader of the
// launcher's side, the sounds played, a file's text, the frame clock at
// 60 Hz and one finger in window points of a window of a given height.
#pragma once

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

inline void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
inline void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) frame();
}

// One finger through the engine's touch dispatch; a touch lasts from its
// Began to its Ended.
class Finger {
public:
    explicit Finger(float windowHeight) : m_height(windowHeight) {}
    ~Finger() {
        if (m_touch != nullptr) m_touch->release();
    }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    void touch(engine::TouchPhase phase, const engine::Point& at) {
        if (m_touch == nullptr) m_touch = new engine::Touch(1);
        m_touch->setLocations(at, engine::Point{at.x, m_height - at.y});
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {m_touch});
        if (phase == engine::TouchPhase::Ended) {
            m_touch->release();
            m_touch = nullptr;
        }
    }

private:
    float m_height;
    engine::Touch* m_touch = nullptr;
};

} // namespace minigametest
