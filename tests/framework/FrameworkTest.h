// Fixture of the framework's tests: a fresh engine with a running scene, the
// app's assets and the engine's content root both this folder's fixtures
// (small layout files read by the engine's reader), assertions that throw,
// alerts recorded, and the framework's shared state reset.
#pragma once

#include "JvmHarness.h"
#include "SourcePath.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/LayoutClasses.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "framework/view/ScreenSeams.h"
#include "nqs/notification/NotificationCenter.h"

#include <android/log_sink.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/LabelTTF.h>
#include <engine/MenuItemImage.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct AssertionFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A screen as the pet screens build theirs: outlets and handlers registered
// before the layout is read.
class TestScreen : public NQViewController {
public:
    TestScreen() {
        addOutlet("m_box", &m_box);
        addOutlet("m_label", &m_label);
        addOutlet("m_plain", &m_plain);
        addOutlet("m_play", &m_play);
        addOutlet("m_other", &m_other);
        addMenuHandler("onPlay", &TestScreen::onPlay);
    }
    std::string getLocationName() const override { return "test"; }
    bool isBackgroundMusicOff() const override { return false; }
    void animationWillStart(const std::string& name) override { hooks.push_back("will " + name); }
    void animationDidComplete(const std::string& name) override { hooks.push_back("did " + name); }
    void onPlay(engine::Object* sender) { played.push_back(sender); }

    engine::Node* m_box = nullptr;
    engine::LabelTTF* m_label = nullptr;
    engine::Node* m_plain = nullptr;
    engine::MenuItemImage* m_play = nullptr;
    engine::MenuItemImage* m_other = nullptr;
    std::vector<engine::Object*> played;
    std::vector<std::string> hooks;
};

class FrameworkTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        engine::resetEngineForTests();
        resetFramework();
        javatest::setState("RepositoryService.assetsDir", fixtures());
        engine::FileUtils::instance().setContentRoot(fixtures());
        NQS::setAssertHandler([](const std::string& report) { throw AssertionFailed(report); });
        NQS::setAlertSink(
            [this](const std::string& title, const std::string& message) { alerts.push_back(title + ": " + message); });
        m_scene = engine::Scene::create();
        m_scene->retain();
        engine::Director::instance().runWithScene(m_scene);
        frame(0);
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        m_scene->release();
        engine::resetEngineForTests();
        resetFramework();
        NQS::setAssertHandler(nullptr);
        NQS::setAlertSink(nullptr);
        qvLogEnable(m_logWasEnabled);
        javatest::env()->ExceptionClear();
    }

    static void resetFramework() {
        NQViewController::resetForTests();
        ScreenSeams::resetForTests();
        LayoutClasses::resetForTests();
    }

    static std::string fixtures() { return testsupport::sourceFolder(__FILE__) + "/fixtures"; }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }

    // A screen read from file and kept by its view alone (as the scene
    // manager leaves it); the view is added to the scene when shown.
    template <class Screen = TestScreen> Screen* openScreen(const std::string& file, bool show = true, int z = 0) {
        auto* screen = new Screen();
        if (!screen->initWithCcbNamed(file)) {
            ADD_FAILURE() << "could not open " << file;
            return nullptr;
        }
        if (show) m_scene->addChild(screen->getView(), z);
        screen->release();
        return screen;
    }

    // Records every post of the given names on the system's centre.
    struct Recorder {
        std::vector<std::pair<std::string, engine::Dictionary*>> posts; // dictionaries retained
        std::vector<NQS::NotificationRegistration> registrations;
        ~Recorder() {
            for (auto& post : posts) engine::safeRelease(post.second);
        }
        void listen(const std::vector<std::string>& names) {
            for (const std::string& name : names) {
                registrations.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
                    name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                        engine::safeRetain(data.dictionary);
                        posts.emplace_back(posted, data.dictionary);
                    }));
            }
        }
        std::vector<std::string> names() const {
            std::vector<std::string> out;
            for (const auto& post : posts) out.push_back(post.first);
            return out;
        }
    };

    std::vector<std::string> alerts;
    engine::Scene* m_scene = nullptr;

private:
    bool m_logWasEnabled = false;
};
