// main() of the test suites that need Java: one JVM for the whole process.
// Around every test the library's and the engine's state are reset; before
// each, the stand-in Java side's state and the Android log sink are emptied
// too (last, so what the resets logged or called is not the test's).
#include "JvmHarness.h"
#include "ResetBetweenTests.h"

#include "core/testing/ResetForTests.h"
#include "engine/EngineReset.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

void resetNative() {
    NQS::resetLibraryForTests();
    engine::resetEngineForTests();
}

class ResetJavaSide : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        javaside::reset();
        androidlog::clear();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    androidlog::setEcho(std::getenv("PET_LOG_ECHO") != nullptr);
    std::string error;
    if (!javatest::startJvm(&error)) {
        std::fprintf(stderr, "cannot start the test JVM: %s\n", error.c_str());
        return 2;
    }
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new testsupport::ResetBetweenTests(resetNative));
    listeners.Append(new ResetJavaSide);
    return RUN_ALL_TESTS();
}
