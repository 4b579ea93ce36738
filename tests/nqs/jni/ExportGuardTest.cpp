/*
 * Passes callables to runExport and checks that an exception ends there: it is logged under the
 * export's name, with its message if it has one, and an export with a result returns the given
 * fallback, here -1.
 */
#include "JavaServiceTest.h"

#include "nqs/jni/ExportGuard.h"

#include <stdexcept>

namespace {

using ExportBoundary = JavaServiceTest;

TEST_F(ExportBoundary, NothingThrownCrossesIt) {
    EXPECT_NO_THROW(NQS::jni::runExport("Java_x_voidExport", [] { throw std::runtime_error("disk full"); }));
    EXPECT_TRUE(androidlog::contains("QV", "Java_x_voidExport failed: disk full"));

    int answer = 0;
    EXPECT_NO_THROW(answer = NQS::jni::runExport("Java_x_intExport", -1, []() -> int { throw 42; }));
    EXPECT_EQ(answer, -1);
    EXPECT_TRUE(androidlog::contains("QV", "Java_x_intExport failed"));

    EXPECT_EQ(NQS::jni::runExport("Java_x_fine", -1, [] { return 7; }), 7);
    EXPECT_TRUE(logged("Java_x_fine -->"));
    EXPECT_TRUE(logged("Java_x_fine <--"));
}

} // namespace
