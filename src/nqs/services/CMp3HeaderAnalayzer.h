// Reads the first MPEG audio frame header of a sound file to estimate its
// duration from the bitrate (exact for constant-bitrate files).
#pragma once

#include <string>

namespace qvServices {

class CMp3HeaderAnalayzer {
public:
    // Resolves the resource name through the content manager and reads the
    // file's size and first frame header (logged when it cannot).
    explicit CMp3HeaderAnalayzer(const std::string& resourceName);

    // Seconds: (file size - offset of the first frame) / bytes per second of
    // its bitrate; 0 without a frame header.
    float getDuration() const;

private:
    long m_fileSize = 0;
    long m_syncOffset = -1; // -1: no frame header found
    unsigned char m_header[4] = {};
};

} // namespace qvServices
