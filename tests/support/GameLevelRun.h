// What the mini-game tests share: a level created through the launcher's
// row of a game and shown on a scene; one finger on the running scene, in
// window points (y up from the bottom edge), as the engine's touch dispatch
// receives a real one; and the 60 Hz frames the tests step the director with.
#pragma once

#include "screens/minigames/MiniGameTable.h"

#include <engine/Director.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace testsupport {

inline void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }

// Whole frames of 1/60 s for about seconds.
inline void runFrames(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) frame();
}

// A level of the game called name: made by the launcher's row, created
// with the configuration and the parameters "initLevel" (level),
// "showWelcome" and "showTutorial" ("0"), then each of parameters (a value
// of "<none>" removes the key); its root added to parent and one frame run.
// Null when create answered null.
inline engine::Node* startGameLevel(const std::string& name, qvzorb::QVDictionary* configuration, int level,
                                    const std::map<std::string, std::string>& parameters,
                                    IExternalLayerCallback* reader, ExternalLayerOwner& game, engine::Node* parent) {
    MiniGameEntry* row = MiniGameTable::instance().find(name);
    EXPECT_NE(row, nullptr);
    if (row == nullptr || !row->makeGame) return nullptr;
    game = row->makeGame();
    ExternalLayerConfig launch;
    launch.configuration = configuration;
    launch.parameters = {{"initLevel", std::to_string(level)}, {"showWelcome", "0"}, {"showTutorial", "0"}};
    for (const auto& [key, value] : parameters) launch.parameters[key] = value;
    for (auto it = launch.parameters.begin(); it != launch.parameters.end();)
        it = it->second == "<none>" ? launch.parameters.erase(it) : std::next(it);
    engine::Node* root = game->create(launch, reader);
    if (root == nullptr) return nullptr;
    parent->addChild(root);
    frame();
    return root;
}

class SceneFinger {
public:
    explicit SceneFinger(float windowHeight) : m_height(windowHeight) {}
    ~SceneFinger() {
        if (m_touch != nullptr) m_touch->release();
    }
    SceneFinger(const SceneFinger&) = delete;
    SceneFinger& operator=(const SceneFinger&) = delete;

    // One phase at a window point; the touch ends with Ended.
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

} // namespace testsupport
