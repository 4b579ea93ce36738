#pragma once

#include <string>

// The whole content of one file, read with the engine's file reader (names
// resolve against the app's assets). Owns its bytes.
class QVFileData {
public:
    QVFileData(const std::string& path, const std::string& mode);
    ~QVFileData();
    QVFileData(const QVFileData&) = delete;
    QVFileData& operator=(const QVFileData&) = delete;

    // Reads again; true when a buffer was obtained (on failure it is null).
    bool reset(const std::string& path, const std::string& mode);
    // Null when nothing is loaded; valid until the next reset or destruction.
    unsigned char* getBuffer() const { return m_buffer; }
    unsigned long getSize() const { return m_buffer ? m_size : 0; }

private:
    bool allocateAndCopy(const std::string& path, const std::string& mode);

    unsigned char* m_buffer = nullptr; // freed with delete[]
    unsigned long m_size = 0;
};
