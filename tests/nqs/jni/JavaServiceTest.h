// Fixture of the tests that call Java services through the library: logging
// on (the wrappers' lines are part of their behaviour), no class redirection,
// and a key prefix that the next storage fixes afresh.
#pragma once

#include "JvmHarness.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/jni/KeyValueStorage.h"
#include "core/log/qvLog.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

class JavaServiceTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        NQS::KeyValueStorage::m_keyPrefix.clear();
    }
    void TearDown() override {
        NQS::jni::clearClassRedirectsForTests();
        NQS::KeyValueStorage::m_keyPrefix.clear();
        qvLogEnable(m_logWasEnabled);
        EXPECT_FALSE(javatest::env()->ExceptionCheck()) << "a Java exception was left pending";
        javatest::env()->ExceptionClear();
    }

    // Makes the class at path unfindable.
    static void hideClass(const std::string& path) {
        NQS::jni::redirectClassForTests(path, "com/brevlin/none/Missing");
    }

    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }

private:
    bool m_logWasEnabled = false;
};
