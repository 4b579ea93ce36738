/*
 * Estimates a sound's playing time from its file size and the bitrate of its first frame header.
 * The constructor does all the file work: it resolves the name, measures the file, scans for the
 * frame sync and keeps four header bytes. getDuration() only computes from those members, so it
 * can be called repeatedly without reopening the file. A sync offset of -1 links the two: it stays
 * when no file or complete header was found, and makes the duration 0.
 */
#include "nqs/services/CMp3HeaderAnalayzer.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qvServices {

namespace {

// kbit/s by bitrate index (rows) and column: MPEG-1 Layer I, II, III, MPEG-2
// and 2.5 Layer I, Layer II and III. 65534 and 65535 mark the free and the
// invalid index.
constexpr unsigned kBitrates[16][5] = {
    {65534, 65534, 65534, 65534, 65534},
    {32, 32, 32, 32, 8},
    {64, 48, 40, 48, 16},
    {96, 56, 48, 56, 24},
    {128, 64, 56, 64, 32},
    {160, 80, 64, 80, 40},
    {192, 96, 80, 96, 48},
    {224, 112, 96, 112, 56},
    {256, 128, 112, 128, 64},
    {288, 160, 128, 144, 80},
    {320, 192, 160, 160, 96},
    {352, 224, 192, 176, 112},
    {384, 256, 224, 192, 128},
    {416, 320, 256, 224, 144},
    {448, 384, 320, 256, 160},
    {65535, 65535, 65535, 65535, 65535},
};

// Picks the kBitrates column from the second header byte. For 0xFB the version bits give 3 and the
// layer bits 1, so the column is 2, MPEG-1 Layer III. Reserved version or layer values fall
// through to column 0.
int column(unsigned char second) {
    const int version = (second >> 3) & 0x3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (second >> 1) & 0x3;   // 3: Layer I, 2: Layer II, 1: Layer III
    if (version == 3) {
        if (layer == 3) return 0;
        if (layer == 2) return 1;
        if (layer == 1) return 2;
    } else if (version == 2 || version == 0) {
        if (layer == 3) return 3;
        if (layer == 2 || layer == 1) return 4;
    }
    return 0;
}

std::FILE* openResolved(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr && !path.empty() && path[0] != '/') {
        // A name the assets hold comes back unchanged; open it there.
        std::string inAssets = NQS::CMService::getResourcePath() + "/" + path;
        file = std::fopen(inAssets.c_str(), "rb");
    }
    return file;
}

} // namespace

CMp3HeaderAnalayzer::CMp3HeaderAnalayzer(const std::string& resourceName) {
    const std::string path = NQS::CMService::lookForFile(resourceName);
    std::FILE* file = openResolved(path);
    if (file == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "Error opening file: %s %s", path.c_str(), std::strerror(errno));
        return;
    }
    std::fseek(file, 0, SEEK_END);
    m_fileSize = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    qvLog(QvLogLevel::Debug, "QV", "file size is %ld", m_fileSize);

    long position = 0;
    while (position < m_fileSize) {
        int first = std::fgetc(file);
        ++position;
        if (first == EOF) {
            break;
        }
        if (first != 0xFF) {
            continue;
        }
        // A rejected second byte needs no second look as a possible first byte: 0xFF would have
        // passed the mask, so it cannot begin a pair.
        int second = std::fgetc(file);
        ++position;
        if (second == EOF) {
            break;
        }
        if ((second & 0xF0) == 0xF0) {
            // position already stands past both bytes: a match at offsets 10 and 11 leaves it at
            // 12, so the frame starts at 10.
            m_syncOffset = position - 2;
            break;
        }
    }
    if (m_syncOffset >= 0) {
        std::fseek(file, m_syncOffset, SEEK_SET);
        // A header cut off by the end of the file counts as none, so getDuration() never computes
        // from a partly filled m_header.
        if (std::fread(m_header, 1, sizeof m_header, file) != sizeof m_header) {
            m_syncOffset = -1;
        }
    }
    if (m_syncOffset < 0) {
        qvLog(QvLogLevel::Debug, "QV", "could not find sync byte");
    }
    std::fclose(file);
}

float CMp3HeaderAnalayzer::getDuration() const {
    if (m_syncOffset < 0) {
        return 0.0f;
    }
    // The top four bits of the third byte are the bitrate index. With 0xFB and 0x90 this reads row
    // 9, column 2: 128 kbit/s, or 16000 bytes per second, so 1600000 bytes from the sync onward
    // last 100 seconds.
    const unsigned bitrate = kBitrates[m_header[2] >> 4][column(m_header[1])];
    qvLog(QvLogLevel::Debug, "QV", "bitrate is %d", static_cast<int>(bitrate));
    const float bytesPerSecond = static_cast<float>(bitrate) * 1000.0f / 8.0f;
    const float duration = static_cast<float>(m_fileSize - m_syncOffset) / bytesPerSecond;
    qvLog(QvLogLevel::Debug, "QV", "Duration before reduction %f", static_cast<double>(duration));
    return duration;
}

} // namespace qvServices
