// main() of the test suites that need no Java: the library's and the engine's
// state are reset around every test (the engine's alone for the engine suite,
// which does not link the library).
#include "ResetBetweenTests.h"

#include "engine/EngineReset.h"
#ifndef PET_TESTS_ENGINE_ONLY
#include "core/testing/ResetForTests.h"

#include <android/log_sink.h>
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetBetweenTests([] {
#ifndef PET_TESTS_ENGINE_ONLY
        NQS::resetLibraryForTests();
#endif
        engine::resetEngineForTests();
#ifndef PET_TESTS_ENGINE_ONLY
        androidlog::clear();
#endif
    }));
    return RUN_ALL_TESTS();
}
