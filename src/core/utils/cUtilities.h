// Stateless text helpers: splitting, find-and-replace, range lists, UTF-8
// lead bytes, number formatting and time stamps.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace qvUtils {

// The leading decimal integer of the text, as atoi reads it (leading blanks
// and a sign allowed; 0 when there is none), held at INT_MIN or INT_MAX when
// it lies beyond the int range.
int stoi(const std::string& text);

// a + b held at INT_MIN or INT_MAX when the sum lies beyond the int range:
// scores add points read from configurations and reports.
int addSaturated(int a, int b);

class cUtilities {
public:
    // Appends the pieces between delimiters, as a stream line reader splits:
    // "" adds nothing, a trailing delimiter adds no empty last piece, two in a
    // row add an empty piece.
    static void splitDelimitedText(const std::string& text, std::vector<std::string>& out, char delimiter);
    static void splitCommaDelimitedText(const std::string& text, std::vector<std::string>& out);
    // numbers becomes stoi of each piece; "" leaves numbers unchanged.
    static void splitCommaDelimitedIntegers(const std::string& text, std::vector<int>& numbers);

    // Left to right, non-overlapping; replacements are never scanned again.
    static std::string findReplace(const std::string& text, const std::string& find, const std::string& replace);

    // out = text from start up to the next "," (or the end); returns the index
    // after that ",", or 0 when there was none.
    static int getNextRange(const std::string& text, int start, std::string& out);
    // Each comma field read with "%f" (0 when unreadable), up to the first
    // empty field.
    static void getFloatsFromRange(const std::string& text, std::vector<float>& floats);

    // Range lists such as "1-3,7": a field "a-b" is the inclusive range a..b
    // (nothing when a > b); others are single numbers (0 when unreadable).
    // Every number is appended to list (duplicates kept) and put in set;
    // reading stops at the first empty field.
    static void getIntsFromRange(const std::string& text, std::set<int>& set, std::vector<int>& list);
    static void addToRangeList(const std::string& text, std::set<int>& set, std::vector<int>& list);
    static void getVectorFromRange(const std::string& text, std::vector<int>& list, bool clearFirst);
    static bool isInRange(const std::string& text, int n);
    // The same over texts: single fields verbatim, range members as decimals.
    static void getIntsFromRange(const std::string& text, std::set<std::string>& set, std::vector<std::string>& list);
    static void addToRangeList(const std::string& text, std::set<std::string>& set, std::vector<std::string>& list);
    static void getVectorFromRange(const std::string& text, std::vector<std::string>& list, bool clearFirst);
    static bool isInRange(const std::string& text, const std::string& value);

    // Bytes of the UTF-8 sequence a lead byte (0..255) starts; 1 otherwise.
    static int getUtf8CharByteSize(int c);
    // Fixed-point with decimals digits (value / 1024 when inKilo), with ","
    // every three integer digits for non-negative values.
    static std::string formatByteValue(float value, bool inKilo, int decimals);
    // Local time as "DD-MM-YYYY hh:mm:ss" and "DD-MM-YYYY_hh-mm-ss".
    static std::string getTimeAsString();
    static std::string getTimeAsStringFileFormat();
    static bool isDebugMode();
};

} // namespace qvUtils
