// Fixture of the scene manager's, back-key tracker's and cover's tests: a
// running scene on the engine's frame clock, the log kept, the alerts
// captured, and a recorder of the centre's posts by name.
#pragma once

#include "RunningScene.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "core/log/qvLog.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/scenes/BackButtonHelper.h"

#include <android/log_sink.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace scenestest {

using Recorder = PostRecorder;

class ScenesTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        m_scene = testsupport::startRunningScene();
        BackButtonHelper::getInstance(); // as the first screen does
        androidlog::clear();
    }
    void TearDown() override {
        recorder.registrations.clear();
        testsupport::stopRunningScene(m_scene);
        qvLogEnable(m_logWasEnabled);
        javatest::env()->ExceptionClear();
    }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Runs the clock on by seconds, in frames of 1/60 s.
    static void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }
    static int logLines(const std::string& fragment) {
        int found = 0;
        for (const androidlog::Line& line : androidlog::lines()) {
            if (line.tag == "QV" && line.text.find(fragment) != std::string::npos) ++found;
        }
        return found;
    }
    static void post(const std::string& name) { NQS::NotificationCenter::m_sharedInstance.postNotification(name); }
    engine::Scene* scene() const { return m_scene; }

    testsupport::AlertCapture capture;
    Recorder recorder;

private:
    engine::Scene* m_scene = nullptr;
    bool m_logWasEnabled = false;
};

} // namespace scenestest
