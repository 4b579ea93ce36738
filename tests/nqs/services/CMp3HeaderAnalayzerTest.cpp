/*
 * Writes small made-up MP3 files into a temporary assets folder and checks the length
 * CMp3HeaderAnalayzer works out for them. The length follows from the first frame header's bitrate
 * and the bytes from that header to the end of the file.
 */
#include "../jni/JavaServiceTest.h"

#include "nqs/services/CMp3HeaderAnalayzer.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Mp3Header : public JavaServiceTest {
protected:
    void SetUp() override {
        JavaServiceTest::SetUp();
        dir = fs::path(testing::TempDir()) / ("mp3_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        javatest::setState("RepositoryService.assetsDir", dir.string());
    }
    void TearDown() override {
        fs::remove_all(dir);
        JavaServiceTest::TearDown();
    }
    // junk bytes, then header, then zeros up to size bytes in all.
    void write(const char* name, std::vector<unsigned char> junk, std::vector<unsigned char> header, size_t size) {
        std::vector<unsigned char> bytes = junk;
        bytes.insert(bytes.end(), header.begin(), header.end());
        // size counts the junk and the header too, so it is the final file length.
        bytes.resize(size, 0);
        // The stream is a temporary, closed at the end of this statement, so the analyzer opens a
        // complete file.
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    fs::path dir;
};

TEST_F(Mp3Header, DurationFromTheFirstFrameBitrate) {
    struct Case {
        std::vector<unsigned char> junk;
        std::vector<unsigned char> header;
        size_t size;
        float seconds;
    } cases[] = {
        {{0x49, 0x44, 0x33, 0xFF, 0x00, 0, 0, 0, 0, 0}, {0xFF, 0xFB, 0x90, 0x00}, 16010, 1.0f}, // MPEG-1 L3 128k
        {{}, {0xFF, 0xF3, 0x40, 0x00}, 8000, 2.0f},                                             // MPEG-2 L3 32k
        {{1, 2}, {0xFF, 0xFD, 0x10, 0x00}, 4002, 1.0f},                                         // MPEG-1 L2 32k
    };
    for (const Case& c : cases) {
        write("a.mp3", c.junk, c.header, c.size);
        // In the first case 10 junk bytes are left out: 16000 bytes x 8 / 128000 bits per second
        // is 1 second. The FF 00 inside that junk must not be taken for a header.
        EXPECT_FLOAT_EQ(qvServices::CMp3HeaderAnalayzer("a.mp3").getDuration(), c.seconds);
    }
}

TEST_F(Mp3Header, NoFrameOrNoFileGivesZero) {
    // FF followed by 00 does not start a frame, so the search runs to the end and finds nothing.
    write("plain.mp3", {1, 2, 3, 0xFF, 0x00}, {}, 100);
    EXPECT_FLOAT_EQ(qvServices::CMp3HeaderAnalayzer("plain.mp3").getDuration(), 0.0f);
    EXPECT_TRUE(logged("could not find sync byte"));
    EXPECT_FLOAT_EQ(qvServices::CMp3HeaderAnalayzer("missing.mp3").getDuration(), 0.0f);
    EXPECT_TRUE(logged("Error opening file: "));
}

} // namespace
