// Names a parameterised case after what it checks, so a failing case says
// which: "a need that is a string" becomes "ANeedThatIsAString" (GoogleTest
// takes letters, digits and underscores only).
#pragma once

#include <cctype>
#include <string>

namespace testsupport {

inline std::string caseName(const std::string& what) {
    std::string name;
    bool wordStart = true;
    for (const char c : what) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name.empty() ? "Unnamed" : name;
}

} // namespace testsupport
