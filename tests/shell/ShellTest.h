// Fixture of the shell's tests: the exports are called the way the app calls
// them, from Java threads, and the GL thread is this test's thread, which
// steps frames. Every test starts with a fresh engine, an empty GL-thread
// queue whose drain is registered, logging on, and the launch's seams answered
// by their recording stand-ins. After each, the library is reset here (not
// only by the harness) so its hooks run before the engine's reset and before
// the check for a pending Java exception.
#pragma once

#include "JvmHarness.h"
#include "MissingJavaPiece.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/threading/GlThreadQueue.h"

#include <android/log_sink.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

void useLaunchStandInsForTests(); // ShellTestReset.cpp

class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        engine::resetEngineForTests();
        NQS::GlThreadQueue::instance().resetForTests();
        NQS::GlThreadQueue::instance().scheduleDrain();
        useLaunchStandInsForTests();
    }
    void TearDown() override {
        NQS::resetLibraryForTests();
        engine::resetEngineForTests();
        qvLogEnable(m_logWasEnabled);
        EXPECT_FALSE(javatest::env()->ExceptionCheck()) << "a Java exception was left pending";
        javatest::env()->ExceptionClear();
    }

    // Calls a static method of a Java class ("com/brevlin/...") on a new Java
    // thread and answers its result as text.
    static std::string callOnJavaThread(const std::string& className, const std::string& method,
                                        const std::vector<std::string>& args = {}) {
        std::string error;
        auto result = javatest::callStatic(className, method, args, true, &error);
        EXPECT_TRUE(result.has_value()) << className << "." << method << ": " << error;
        return result.value_or("");
    }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }
    static void hideClass(const std::string& path) { javatest::hideClass(path); }

private:
    bool m_logWasEnabled = false;
};
