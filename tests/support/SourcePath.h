// Where a test's source file is, as an absolute path. A compiler cache may
// compile with source paths relative to the build folder (PET_BUILD_DIR, set
// by the test suites' build), and those reach __FILE__; fixtures found beside
// the source must not depend on it.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Pass __FILE__.
inline std::string sourcePath(const char* file) {
    std::filesystem::path path(file);
    if (path.is_relative()) {
        path = std::filesystem::path(PET_BUILD_DIR) / path;
    }
    return path.lexically_normal().string();
}

// The folder of sourcePath(file), without the trailing '/'.
inline std::string sourceFolder(const char* file) {
    std::string path = sourcePath(file);
    return path.substr(0, path.find_last_of('/'));
}

} // namespace testsupport
