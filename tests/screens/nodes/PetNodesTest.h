// Fixture of the tests of the pet screens' flying reward, gift box, room list
// and tool overlays: a fresh engine with a running scene, this folder's
// fixtures as the app's assets and the engine's content root (small layout
// files, a 4 x 4 icon, a digits font, two sounds, a particle file), a pet
// model whose answers the tests set, assertions that throw, alerts recorded,
// the random generator seeded, and a recorder of posts on the system's
// notification centre.
#pragma once

#include "JvmHarness.h"
#include "PostRecorder.h"
#include "SourcePath.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/FakeGameCharacter.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Director.h>
#include <engine/Dictionary.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace petnodes {

struct AssertionFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pet model as the nodes and helpers ask it, answered from plain fields,
// with a record of the influences applied and the gifts scheduled.
class PetModel : public FakeGameCharacter {
public:
    int level = 1;
    std::map<std::string, int> toolCounts;     // absent: 0
    std::map<std::string, int> toolLevels;     // required levels; absent: 1
    std::map<std::string, int> categoryLevels; // absent: 1
    std::map<std::string, int> locationLevels; // absent: 1
    std::map<std::string, std::string> toolCategories, toolLocations;
    std::map<int, std::list<std::string>> unlockedTools; // by level
    std::map<std::string, int> highScores;               // absent: -1 (never played)

    // Gift: the remaining seconds answered until scheduleGift, then the next
    // entry (the last one stays).
    std::vector<int> giftSeconds{3600};
    float giftPercentsLeft = 50;
    int giftPrize = 0;
    int giftsScheduled = 0;

    std::vector<int> applied; // influence ids, in order

    int getCurrentLevel() const override { return level; }
    int getToolCount(const std::string& id) const override { return valueOr(toolCounts, id, 0); }
    int getToolRequiredLevel(const std::string& id) const override { return valueOr(toolLevels, id, 1); }
    int getCategoryRequiredLevel(const std::string& id) const override { return valueOr(categoryLevels, id, 1); }
    int getLocationRequiredLevel(const std::string& id) override { return valueOr(locationLevels, id, 1); }
    std::string getToolCategory(const std::string& id) const override { return textOr(toolCategories, id); }
    std::string getToolLocation(const std::string& id) const override { return textOr(toolLocations, id); }
    std::list<std::string> getUnlockedTools(int atLevel) const override {
        const auto found = unlockedTools.find(atLevel);
        return found != unlockedTools.end() ? found->second : std::list<std::string>();
    }
    int getMiniGameHighScore(const std::string& id) const override { return valueOr(highScores, id, -1); }

    bool scheduleGift() override {
        ++giftsScheduled;
        if (giftSeconds.size() > 1) giftSeconds.erase(giftSeconds.begin());
        return true;
    }
    int getGiftRemainingTimeInSeconds() const override { return giftSeconds.front(); }
    float getGiftRemainingTimeInPercents() const override { return giftPercentsLeft; }
    int getGiftRandomPrize() const override { return giftPrize; }

    bool applyInfluence(int influenceId) override {
        applied.push_back(influenceId);
        return true;
    }
    using FakeGameCharacter::applyInfluence;

private:
    static int valueOr(const std::map<std::string, int>& map, const std::string& key, int fallback) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : fallback;
    }
    static std::string textOr(const std::map<std::string, std::string>& map, const std::string& key) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : std::string();
    }
};

// A pet screen as the nodes see it: its model, and the timelines it was
// asked to run (recorded, not run).
class PetNodesScreen : public NQViewController {
public:
    explicit PetNodesScreen(GameCharacterInterface* model) : m_model(model) {}
    std::string getLocationName() const override { return "petnodes"; }
    bool isBackgroundMusicOff() const override { return true; }
    GameCharacterInterface* getGameCharacter() override { return m_model; }
    bool runAnimation(const std::string& name, engine::Node* node, bool) override {
        animations.emplace_back(name, node);
        return true;
    }

    std::vector<std::pair<std::string, engine::Node*>> animations;

private:
    GameCharacterInterface* m_model;
};

class PetNodesTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        engine::resetEngineForTests();
        javatest::setState("RepositoryService.assetsDir", fixtures());
        engine::FileUtils::instance().setContentRoot(fixtures());
        NQS::setAssertHandler([](const std::string& report) { throw AssertionFailed(report); });
        NQS::setAlertSink(
            [this](const std::string& title, const std::string& message) { alerts.push_back(title + ": " + message); });
        srand48(20240611);
        m_scene = engine::Scene::create();
        m_scene->retain();
        engine::Director::instance().runWithScene(m_scene);
        frame(0);
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        frame(0);
        m_scene->release();
        engine::resetEngineForTests();
        NQS::setAssertHandler(nullptr);
        NQS::setAlertSink(nullptr);
        qvLogEnable(m_logWasEnabled);
        javatest::env()->ExceptionClear();
    }

    static std::string fixtures() { return testsupport::sourceFolder(__FILE__) + "/fixtures"; }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Runs the frame loop for seconds, in steps of dt.
    static void run(float seconds, float dt = 1.0f / 100) {
        const int steps = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < steps; ++i) frame(dt);
    }

    // A screen read from file with the test's model, kept by its view alone;
    // shown (added to the scene) unless show is false.
    PetNodesScreen* openScreen(const std::string& file, bool show = true) {
        auto* screen = new PetNodesScreen(&model);
        bindOutlets(*screen);
        if (!screen->initWithCcbNamed(file)) {
            ADD_FAILURE() << "could not open " << file;
            return nullptr;
        }
        if (show) m_scene->addChild(screen->getView());
        screen->release();
        return screen;
    }
    // The outlets a test's screen binds before its layout is read.
    virtual void bindOutlets(PetNodesScreen&) {}

    template <class T = engine::Node> static T* byName(engine::Node* root, const std::string& name) {
        return dynamic_cast<T*>(NQLayer::getChildByProperty(root, "name", name));
    }

    // Fingers in world points (y up).
    static void tap(engine::Point at, int finger = 1) {
        engine::GLView* view = engine::Director::instance().getOpenGLView();
        view->sendTouch(engine::TouchPhase::Began, finger, at);
        view->sendTouch(engine::TouchPhase::Ended, finger, at);
    }

    // Every post of the given names on the system's centre, with its
    // payload's values.
    struct Recorder : PostRecorder {
        // The "eventName" of each analytics post, in order.
        std::vector<std::string> analytics() const {
            std::vector<std::string> out;
            for (const Post& post : posts) {
                if (post.name == "logAnalyticsEvent") out.push_back(post.texts.at("eventName"));
            }
            return out;
        }
    };

    PetModel model;
    std::vector<std::string> alerts; // "title: message"
    engine::Scene* m_scene = nullptr;

private:
    bool m_logWasEnabled = false;
};

} // namespace petnodes
