// Helpers shared by the engine tests.
#pragma once

#include <string>

namespace enginetest {

// Absolute path of a file in tests/engine/fixtures.
inline std::string fixture(const std::string& name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/fixtures/" + name;
}

inline std::string fixturesFolder() { return fixture(""); }

} // namespace enginetest
