/*
 * Formats integers for display, splits text at a separator and wraps text into padded lines.
 */
#include "core/utils/HelperUtils.h"

#include "core/utils/cUtilities.h"

#include <cstdlib>
#include <string>

namespace {

// Takes a long long so that the lowest int can be negated without overflow.
std::string grouped(long long value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // Works from the right, so earlier commas do not shift later positions: 1234567 gets one at 4,
    // then one at 1. Stopping at 3 digits avoids a leading comma.
    for (size_t left = digits.size(); left > 3; left -= 3) digits.insert(left - 3, ",");
    return negative ? "-" + digits : digits;
}

} // namespace

std::string HelperUtils::intToStr(int value, const std::string& zeroText) {
    return value == 0 ? zeroText : grouped(value);
}

std::string HelperUtils::floatToStr(int value, const std::string& zeroText) { return intToStr(value, zeroText); }

// Splitting "a,,b," at commas gives "a", "", "b" and "".
void HelperUtils::convertStringToList(const std::string& text, std::vector<std::string>& list, char separator) {
    list.clear();
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            list.push_back(text.substr(start));
            return;
        }
        list.push_back(text.substr(start, found - start));
        start = found + 1;
    }
}

std::vector<std::string> HelperUtils::split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    qvUtils::cUtilities::splitDelimitedText(text, pieces, separator);
    return pieces;
}

// With width 10, "hello big world" breaks after "big", since adding "world" would need 9 + 5 + 1 =
// 15 characters. The first line has 1 character free and gets 1 * 4 / 5 = 0 spaces; the second has
// 5 free and gets 4.
std::string HelperUtils::wordWrap(const std::string& text, int width) {
    std::vector<std::string> lines = split(text, '|');
    if (lines.size() >= 2) {
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
        return joined;
    }

    lines.clear();
    std::string line;
    for (const std::string& word : split(text, ' ')) {
        // An empty line is never closed: a word longer than the width starts
        // its own line instead of leaving a blank one before it.
        if (!line.empty() && static_cast<long long>(line.size() + word.size()) + 1 > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += " ";
        line += word;
    }
    lines.push_back(line);
    if (lines.size() == 1) return text;

    std::string wrapped;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Signed arithmetic, because a word longer than the width makes the room negative, and
        // such a line gets no padding.
        const long long room = static_cast<long long>(width) - static_cast<long long>(lines[i].size());
        if (i) wrapped += "\n";
        if (room > 0) wrapped += std::string(static_cast<size_t>(room * 4 / 5), ' ');
        wrapped += lines[i];
    }
    return wrapped;
}
