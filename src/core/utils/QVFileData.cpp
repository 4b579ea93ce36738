/*
 * Loads a file into a buffer the object owns, with construction and reload sharing one routine.
 */
#include "core/utils/QVFileData.h"

#include "engine/FileUtils.h"

#include <cstring>
#include <vector>

QVFileData::QVFileData(const std::string& path, const std::string& mode) { allocateAndCopy(path, mode); }

QVFileData::~QVFileData() { delete[] m_buffer; }

bool QVFileData::reset(const std::string& path, const std::string& mode) { return allocateAndCopy(path, mode); }

bool QVFileData::allocateAndCopy(const std::string& path, const std::string&) {
    // The old bytes go before the read, so a failed read leaves the object empty.
    delete[] m_buffer;
    m_buffer = nullptr;
    m_size = 0;
    std::vector<unsigned char> bytes;
    if (!engine::FileUtils::instance().readFile(path, bytes)) return false;
    // An empty file still gets a non-null buffer, which tells it apart from a failed read.
    m_buffer = new unsigned char[bytes.size()];
    if (!bytes.empty()) std::memcpy(m_buffer, bytes.data(), bytes.size());
    m_size = bytes.size();
    return true;
}
