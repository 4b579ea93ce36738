/*
 * Checks that a file buffer holds a file's full bytes, becomes empty when a reset fails, and can
 * load again afterwards.
 */
#include "core/utils/QVFileData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

TEST(QVFileData, HoldsTheWholeFileUntilReset) {
    char path[] = "/tmp/filedata-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // The explicit length of 5 keeps the embedded zero byte, where a plain C string would end.
    std::ofstream(path, std::ios::binary) << std::string("ab\0cd", 5);

    QVFileData data(path, "rb");
    ASSERT_NE(data.getBuffer(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.getBuffer()), data.getSize()), std::string("ab\0cd", 5));

    EXPECT_FALSE(data.reset("/no/such/file", "rb"));
    EXPECT_EQ(data.getBuffer(), nullptr);
    EXPECT_EQ(data.getSize(), 0u);
    EXPECT_TRUE(data.reset(path, "rb"));
    EXPECT_EQ(data.getSize(), 5u);
    std::remove(path);
}
