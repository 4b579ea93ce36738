// main() of the test suites that need Java: one JVM for the whole process.
#include "JvmHarness.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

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
    testing::UnitTest::GetInstance()->listeners().Append(new ResetJavaSide);
    return RUN_ALL_TESTS();
}
