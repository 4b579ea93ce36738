/*
 * Converts between text and numbers, splits and replaces text, and formats sizes and times. Range
 * lists are read in layers: getNextRange cuts out one comma field, forEachField walks the fields,
 * and forEachRangeItem tells single values from ranges. The int and string overloads pass
 * different callbacks to that same walk, one collecting numbers and the other texts. The functions
 * keep no state of their own between calls.
 */
#include "core/utils/cUtilities.h"

#include "core/time/TimeSource.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace qvUtils {

int stoi(const std::string& text) {
    // Not atoi, whose result is undefined past the int range: strtoll
    // saturates at its own range, then the clamp holds the int's ends.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int addSaturated(int a, int b) {
    // Widened before adding, since int overflow is undefined: INT_MAX + 1 becomes 2147483648 and
    // is then held at INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void cUtilities::splitDelimitedText(const std::string& text, std::vector<std::string>& out, char delimiter) {
    std::istringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) out.push_back(piece);
}

void cUtilities::splitCommaDelimitedText(const std::string& text, std::vector<std::string>& out) {
    splitDelimitedText(text, out, ',');
}

void cUtilities::splitCommaDelimitedIntegers(const std::string& text, std::vector<int>& numbers) {
    std::vector<std::string> pieces;
    splitCommaDelimitedText(text, pieces);
    if (pieces.empty()) return;
    // Earlier contents are replaced, not appended to: "1,,x" leaves exactly 1, 0, 0.
    numbers.resize(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) numbers[i] = qvUtils::stoi(pieces[i]);
}

std::string cUtilities::findReplace(const std::string& text, const std::string& find, const std::string& replace) {
    // An empty find would match at every position without moving on, so the loop below would never
    // end.
    if (text.empty() || find.empty() || find == replace) return text;
    std::string result;
    size_t position = 0;
    while (true) {
        const size_t found = text.find(find, position);
        if (found == std::string::npos) break;
        result.append(text, position, found - position);
        result += replace;
        // The search goes on in the source text after the match, so replacing "aa" with "b" in
        // "aaa" gives "ba".
        position = found + find.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

// For "1-3,7", start 0 gives "1-3" and returns 4, and start 4 gives "7" and returns 0. An index
// after a comma is at least 1, so 0 is free to mean that no field follows.
int cUtilities::getNextRange(const std::string& text, int start, std::string& out) {
    const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    if (from >= text.size()) {
        out.clear();
        return 0;
    }
    const size_t comma = text.find(',', from);
    if (comma == std::string::npos) {
        out = text.substr(from);
        return 0;
    }
    out = text.substr(from, comma - from);
    return static_cast<int>(comma + 1);
}

namespace {

// Calls visit(field) for each comma field until the first empty one.
template <typename Visit> void forEachField(const std::string& text, Visit visit) {
    int start = 0;
    std::string field;
    while (true) {
        const int next = cUtilities::getNextRange(text, start, field);
        // "1,,2" visits only "1". A trailing comma ends here as well, since a start at the text's
        // end gives an empty field.
        if (field.empty()) return;
        visit(field);
        // Without this return, start would go back to 0 and the walk would repeat forever.
        if (next == 0) return;
        start = next;
    }
}

// Calls single(field) for a plain field and member(n) for each n of a range.
template <typename Single, typename Member>
void forEachRangeItem(const std::string& text, Single single, Member member) {
    // "-5" is a single value, while "-5-3" has its second "-" at index 2 and runs from -5 to 3.
    forEachField(text, [&](const std::string& field) {
        // A "-" after the first character makes a range; a leading one is a sign.
        if (field.find('-', 1) == std::string::npos) {
            single(field);
            return;
        }
        int from = 0, to = 0;
        const int read = std::sscanf(field.c_str(), "%d-%d", &from, &to);
        // A field such as "5-" gives only one number and falls back to single: the int overload
        // reads 5, the string overload keeps "5-".
        if (read < 2) {
            single(field);
            return;
        }
        // The counter is wider than int so that a range ending at INT_MAX can step past it and
        // stop. Each member is visited, so the cost grows with the width of the range.
        for (long long n = from; n <= to; ++n) member(static_cast<int>(n));
    });
}

int readInt(const std::string& field) {
    int value = 0;
    if (std::sscanf(field.c_str(), "%d", &value) != 1) return 0;
    return value;
}

} // namespace

// Ranges are not expanded here: "1-3" reads as 1, because "%f" stops at the "-".
void cUtilities::getFloatsFromRange(const std::string& text, std::vector<float>& floats) {
    forEachField(text, [&](const std::string& field) {
        float value = 0;
        if (std::sscanf(field.c_str(), "%f", &value) != 1) value = 0;
        floats.push_back(value);
    });
}

// "3,1-3" appends 3, 1, 2, 3 to list and puts 1, 2, 3 in set. Neither container is cleared first,
// so calls can be chained to build up one result.
void cUtilities::getIntsFromRange(const std::string& text, std::set<int>& set, std::vector<int>& list) {
    auto add = [&](int n) {
        list.push_back(n);
        set.insert(n);
    };
    forEachRangeItem(
        text, [&](const std::string& field) { add(readInt(field)); }, add);
}

void cUtilities::addToRangeList(const std::string& text, std::set<int>& set, std::vector<int>& list) {
    getIntsFromRange(text, set, list);
}

void cUtilities::getVectorFromRange(const std::string& text, std::vector<int>& list, bool clearFirst) {
    if (clearFirst) list.clear();
    std::set<int> scratch;
    getIntsFromRange(text, scratch, list);
}

// Expands the whole list for each question. An unreadable field counts as 0, so 0 is in range for
// "x".
bool cUtilities::isInRange(const std::string& text, int n) {
    std::set<int> set;
    std::vector<int> list;
    getIntsFromRange(text, set, list);
    return set.count(n) != 0;
}

void cUtilities::getIntsFromRange(const std::string& text, std::set<std::string>& set, std::vector<std::string>& list) {
    auto add = [&](const std::string& item) {
        list.push_back(item);
        set.insert(item);
    };
    forEachRangeItem(text, add, [&](int n) { add(std::to_string(n)); });
}

void cUtilities::addToRangeList(const std::string& text, std::set<std::string>& set, std::vector<std::string>& list) {
    getIntsFromRange(text, set, list);
}

void cUtilities::getVectorFromRange(const std::string& text, std::vector<std::string>& list, bool clearFirst) {
    if (clearFirst) list.clear();
    std::set<std::string> scratch;
    getIntsFromRange(text, scratch, list);
}

// Compares texts, not values: "01" does not contain "1", but "1-3" does.
bool cUtilities::isInRange(const std::string& text, const std::string& value) {
    std::set<std::string> set;
    std::vector<std::string> list;
    getIntsFromRange(text, set, list);
    return set.count(value) != 0;
}

// The byte must come in as 0..255: a negative value from a signed char gives 1, as a continuation
// byte does. The result is never 0, so a loop that steps by it moves on.
int cUtilities::getUtf8CharByteSize(int c) {
    if (c >= 192 && c <= 223) return 2;
    if (c >= 224 && c <= 239) return 3;
    if (c >= 240 && c <= 247) return 4;
    return 1;
}

std::string cUtilities::formatByteValue(float value, bool inKilo, int decimals) {
    const double shown = inKilo ? value / 1024.0 : value;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, shown);
    std::string text = buffer;
    // Negative values leave before the grouping, which would count the "-" as a digit.
    if (shown < 0) return text;
    size_t integerEnd = text.find('.');
    if (integerEnd == std::string::npos) integerEnd = text.size();
    // Works from right to left so that the positions still to come stay valid: "1234567.50"
    // becomes "1234,567.50", then "1,234,567.50".
    for (size_t digitsLeft = integerEnd; digitsLeft > 3; digitsLeft -= 3) text.insert(digitsLeft - 3, ",");
    return text;
}

namespace {

// The format must take six ints in the order day, month, year, hour, minute, second. tm counts
// months from 0 and years from 1900, hence the two additions.
std::string timeText(const char* format) {
    const std::tm local = qvzorb::TimeSource::localTime(qvzorb::TimeSource::now());
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                  local.tm_min, local.tm_sec);
    return buffer;
}

} // namespace

std::string cUtilities::getTimeAsString() { return timeText("%02d-%02d-%04d %02d:%02d:%02d"); }

std::string cUtilities::getTimeAsStringFileFormat() { return timeText("%02d-%02d-%04d_%02d-%02d-%02d"); }

bool cUtilities::isDebugMode() { return false; }

} // namespace qvUtils
