#include "../jni/JavaServiceTest.h"

#include "nqs/services/RepositoryService.h"

#include <cstddef>
#include <filesystem>

#include <unistd.h>

namespace {

// Leaves a pattern in the stack below the caller's frame, where the next
// call's locals will lie.
__attribute__((noinline)) void fillStack() {
    volatile unsigned char bytes[8192];
    for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = 0xAB;
}

} // namespace

// A call hands Java one argument slot more than it has texts; that slot
// must be a null reference however the stack was left (a compiler may set
// only the first byte of a value-initialised jvalue), or releasing it after
// the call would release a reference that does not exist.
class Repository : public JavaServiceTest {};

TEST_F(Repository, TheSpareArgumentSlotIsNeverAStaleReference) {
    const std::string assets =
        (std::filesystem::path(testing::TempDir()) / ("repository_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(assets);
    javatest::setState("RepositoryService.assetsDir", assets);
    for (int round = 0; round < 3; ++round) {
        fillStack();
        NQS::RepositoryService repository;
        ASSERT_TRUE(repository.available());
        EXPECT_EQ(repository.getResourcePath(), assets); // no text: the spare slot alone
        fillStack();
        EXPECT_EQ(repository.resolveFilenameInExternalFilesDir("nowhere.png"), "");
    }
    std::filesystem::remove_all(assets);
}
