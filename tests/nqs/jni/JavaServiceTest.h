// Fixture of the tests that call Java services through the library: logging
// on (the wrappers' lines are part of their behaviour). The harness's reset
// drops class redirections and the key prefix between tests.
#pragma once

#include "JvmHarness.h"
#include "MissingJavaPiece.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/jni/KeyValueStorage.h"
#include "core/log/qvLog.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

class JavaServiceTest : public testing::Test {
protected:
    void SetUp() override { qvLogEnable(true); }
    void TearDown() override {
        EXPECT_FALSE(javatest::env()->ExceptionCheck()) << "a Java exception was left pending";
        javatest::env()->ExceptionClear();
    }

    static void hideClass(const std::string& path) { javatest::hideClass(path); }

    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }
};
