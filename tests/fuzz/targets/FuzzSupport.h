// What every fuzz target shares: quiet logs (a fuzzer writes millions of
// lines; the sinks keep a bounded window), alerts that go nowhere, a scratch
// folder of the process's own, and the end-of-input clean-up.
#pragma once

#include "core/log/qvAssert.h"

#include <android/log_sink.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

// Call once, first thing in LLVMFuzzerInitialize or the first input.
inline void quiet() {
    androidlog::setEcho(false);
    NQS::setAlertSink([](const std::string&, const std::string&) {});
    NQS::setConsoleAlertObserver([](const std::string&, const std::string&) {});
}

// A folder of this process's own under the system's temporary folder,
// created on first use and kept for the process.
inline const std::string& scratch() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/pet-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

// Writes data to a file in the scratch folder and returns its path.
inline std::string writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = scratch() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return path;
}

// A fixture of the tests or of the sample content, by path below the tree.
inline std::string treeFile(const std::string& relative) {
    return std::string(PET_FUZZ_SOURCE_DIR) + "/../../" + relative;
}

} // namespace fuzzsupport
