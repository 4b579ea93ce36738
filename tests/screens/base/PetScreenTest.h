// Fixture of the pet-screen base's tests: the sample pet screen on a running
// scene, on the engine's frame clock with the wall clock following, this
// folder's layouts served as the app's content ("full": every outlet the
// tests read; "bare": the root alone), a pet model that records what the
// screen asks of it, the log kept, the alerts captured, and one timeline of
// the posts and the model's calls together.
#pragma once

#include "RunningScene.h"
#include "../../framework/FakeGameCharacter.h"
#include "../minigames/MiniGamesTest.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "SamplePetScreen.h"
#include "SourcePath.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/scenes/BackButtonHelper.h"

#include <android/log_sink.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace petscreentest {

using Names = std::vector<std::string>;

// What the tests read of the base's outlets (the members are the base's own).
struct Outlets : SamplePetScreen {
    static constexpr auto background = &Outlets::m_background;
    static constexpr auto tools = &Outlets::m_tools;
    static constexpr auto dialogs = &Outlets::m_dialogs;
    static constexpr auto character = &Outlets::m_characterNode;
    static constexpr auto touchBlocker = &Outlets::m_touchBlocker;
    static constexpr auto muteButton = &Outlets::m_muteButton;
    static constexpr auto miniGame = &Outlets::m_miniGame;
};

class RecordingModel : public FakeGameCharacter {
public:
    explicit RecordingModel(Names& log) : m_log(log) {}

    int getCurrentLevel() const override { return level; }
    int getAutoHelpPeriodicDelay() const override { return autoHelpDelay; }
    bool isInSleepingMode() const override { return sleeping; }
    int getCurrencyAmount() const override { return coins; }
    void increaseCurrency(int amount) override {
        coins += amount;
        m_log.push_back("increaseCurrency " + std::to_string(amount));
    }
    void setSleepingMode(bool on) override { m_log.push_back(std::string("setSleepingMode ") + (on ? "1" : "0")); }
    void resetAll(bool resetAwards) override { m_log.push_back("resetAll"); }
    void reloadSpots() const override { m_log.push_back("reloadSpots"); }
    void activateSpots() override { m_log.push_back("activateSpots"); }
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) override {
        m_log.push_back("consumeTool " + toolId + " " + std::to_string(mode) + " " + std::to_string(count));
        return true;
    }

    int level = 3;
    int autoHelpDelay = 0;
    bool sleeping = false;
    int coins = 0;

private:
    Names& m_log;
};

class PetScreenTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        useContent("full");
        qvzorb::TimeSource::set(1'800'000'000);
        m_scene = testsupport::startRunningScene();
        BackButtonHelper::getInstance(); // as the first screen does
        recorder.onPost = [this](const PostRecorder::Post& post) { log.push_back(post.name); };
        androidlog::clear();
    }
    void TearDown() override {
        recorder.registrations.clear();
        testsupport::stopRunningScene(m_scene);
        qvLogEnable(m_logWasEnabled);
        javatest::env()->ExceptionClear();
    }

    static std::string fixtures() { return testsupport::sourceFolder(__FILE__) + "/fixtures"; }
    static void useContent(const std::string& folder) {
        javatest::setState("RepositoryService.assetsDir", fixtures() + "/" + folder);
        engine::FileUtils::instance().setContentRoot(fixtures() + "/" + folder);
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Runs the clock on by seconds, in steps of 1/100 s; the wall clock follows.
    static void run(float seconds) {
        const int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < steps; ++i) {
            qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + 10);
            frame(0.01f);
        }
    }
    static int logLines(const std::string& fragment) {
        int found = 0;
        for (const androidlog::Line& line : androidlog::lines()) {
            if (line.tag == "QV" && line.text.find(fragment) != std::string::npos) ++found;
        }
        return found;
    }
    static void post(const std::string& name, engine::Dictionary* payload = nullptr) {
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
    }
    static engine::Dictionary* payload(const std::string& key, const std::string& value) {
        engine::Dictionary* dictionary = engine::Dictionary::create();
        dictionary->setObject(engine::String::create(value), key);
        return dictionary;
    }
    // Builds the sample screen (null when it cannot be built); shown puts
    // its view on the running scene, which runs its entry.
    SamplePetScreen* build(int initialIndex = 0, bool shown = true) {
        SamplePetScreen* screen = SamplePetScreen::create(model, initialIndex);
        if (screen != nullptr && shown) {
            m_scene->addChild(screen->getView());
            frame();
        }
        return screen;
    }
    // Puts the screen's view on the running scene and runs its entry (two
    // frames); null stays null.
    template <class Screen> Screen* show(Screen* screen) {
        if (screen != nullptr) {
            m_scene->addChild(screen->getView());
            frame();
            frame();
        }
        return screen;
    }
    void removeScreens() { m_scene->removeAllChildren(); }
    engine::Scene* scene() const { return m_scene; }

    Names log; // posts (by name) and model calls, in order
    RecordingModel model{log};
    testsupport::AlertCapture capture;
    PostRecorder recorder;

private:
    engine::Scene* m_scene = nullptr;
    bool m_logWasEnabled = false;
};

} // namespace petscreentest
