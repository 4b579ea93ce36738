/*
 * Checks the text helpers: replacing, splitting, CSV reading, word wrapping, number formatting,
 * range lists and string lists. Small wrappers turn list results into one bracketed string, so
 * that many functions with different signatures fit a single table of expected texts. Functions
 * that fill a list passed in by the caller get separate tests where it matters whether old
 * contents are kept, replaced or left alone. The file tests create temporary paths and remove them
 * when done.
 */
#include "core/utils/CsvParser.h"
#include "core/utils/HelperUtils.h"
#include "core/utils/StringList.h"
#include "core/utils/cUtilities.h"

#include "core/time/TimeSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using qvUtils::cUtilities;

namespace {

// The bars and brackets make empty pieces visible: no pieces give "[]", while "a" followed by an
// empty piece gives "[a|]".
std::string joined(const std::vector<std::string>& pieces) {
    std::string text = "[";
    for (size_t i = 0; i < pieces.size(); ++i) text += (i ? "|" : "") + pieces[i];
    return text + "]";
}

// The %g format prints whole numbers without a decimal point, so one helper serves int and float
// lists: 3 gives "3" and 1.5 gives "1.5".
template <typename T> std::string joinedNumbers(const std::vector<T>& numbers) {
    std::vector<std::string> texts;
    for (T n : numbers) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(n));
        texts.push_back(buffer);
    }
    return joined(texts);
}

std::vector<std::string> csvLine(const std::string& line, char delimiter = ',') {
    // The list starts with an old entry, so a parser that appended instead of replacing would show
    // "stale" in the result.
    std::vector<std::string> fields = {"stale"};
    qvUtils::CCsvParser().csvLinePopulate(fields, line, delimiter);
    return fields;
}

// The list is what gets compared, and it keeps order and repeats: "2,1-2,x" gives 2, 1, 2 and then
// 0 for the text that is no number.
std::string ints(const std::string& range) {
    std::set<int> set;
    std::vector<int> list;
    cUtilities::getIntsFromRange(range, set, list);
    return joinedNumbers(list);
}

// This picks the overload for strings, where a piece that is no numeric range is kept as text:
// "ab,3-4" gives ab, 3 and 4.
std::string texts(const std::string& range) {
    std::set<std::string> set;
    std::vector<std::string> list;
    cUtilities::getIntsFromRange(range, set, list);
    return joined(list);
}

std::string floats(const std::string& range) {
    std::vector<float> list;
    cUtilities::getFloatsFromRange(range, list);
    return joinedNumbers(list);
}

std::string listOf(const std::string& text, char separator) {
    // As in csvLine, the old entry shows that the conversion replaces the list's contents.
    std::vector<std::string> list = {"stale"};
    HelperUtils::convertStringToList(text, list, separator);
    return joined(list);
}

std::string splitText(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    cUtilities::splitDelimitedText(text, pieces, delimiter);
    return joined(pieces);
}

} // namespace

TEST(TextUtilities, OneTableOfTransformations) {
    // The call is stored as a function and made in the loop below, so a mismatch is reported under
    // the label of its own row.
    struct Case {
        const char* what;
        std::function<std::string()> actual;
        std::string expected;
    };
    // Some rows depend on number limits. As a float, 1234567.891 becomes 1234567.875, hence the
    // .88. The cast of -12345.9 drops the fraction before formatting. 2048 * 1000 bytes divided by
    // 1024 gives 2,000. The smallest int is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit an int. In "-3-1" the first minus is a sign and the second separates
    // the ends, so the range runs from -3 to 1.
    const std::vector<Case> cases = {
        // find and replace: left to right, never overlapping, never rescanned
        {"replace name", [] { return cUtilities::findReplace("#babyName is hungry", "#babyName", "Mibbi"); },
         "Mibbi is hungry"},
        {"replace aa", [] { return cUtilities::findReplace("aaaa", "aa", "a"); }, "aa"},
        {"replace grows", [] { return cUtilities::findReplace("a.b", ".", ".."); }, "a..b"},
        {"replace empty find", [] { return cUtilities::findReplace("abc", "", "x"); }, "abc"},
        {"replace absent", [] { return cUtilities::findReplace("abc", "z", "x"); }, "abc"},
        // splitting
        {"split empty fields", [] { return splitText("a,,b,", ','); }, "[a||b]"},
        {"split empty text", [] { return splitText("", ','); }, "[]"},
        {"split slash", [] { return splitText("a/b", '/'); }, "[a|b]"},
        {"helper split", [] { return joined(HelperUtils::split(";x;;", ';')); }, "[|x|]"},
        {"list keeps last", [] { return listOf("a;;b", ';'); }, "[a||b]"},
        {"list trailing", [] { return listOf("a;", ';'); }, "[a|]"},
        {"list empty", [] { return listOf("", ';'); }, "[]"},
        // CSV lines
        {"csv quoted", [] { return joined(csvLine(R"(1,"say ""hi"", ok",x)")); }, R"([1|say "hi", ok|x])"},
        {"csv trailing delimiter", [] { return joined(csvLine("a,b,")); }, "[a|b|]"},
        {"csv quote mid field", [] { return joined(csvLine(R"(ab"c,d)")); }, R"([ab"c|d])"},
        {"csv line end", [] { return joined(csvLine("a;b\r\nc", ';')); }, "[a|b]"},
        {"csv quoted line end", [] { return joined(csvLine("\"a\nb\",c")); }, "[a\nb|c]"},
        {"csv empty", [] { return joined(csvLine("")); }, "[]"},
        // word wrap
        {"wrap fits", [] { return HelperUtils::wordWrap("short text", 25); }, "short text"},
        {"wrap bars", [] { return HelperUtils::wordWrap("one|two words|", 3); }, "one\ntwo words"},
        {"wrap lines", [] { return HelperUtils::wordWrap("aaa bbb ccc", 7); }, "aaa bbb\n   ccc"},
        {"wrap long word", [] { return HelperUtils::wordWrap("tremendously big cat", 6); },
         "tremendously\n  big\n  cat"},
        // numbers
        {"int groups", [] { return HelperUtils::intToStr(1234567, "0"); }, "1,234,567"},
        {"int negative", [] { return HelperUtils::intToStr(-1234, "0"); }, "-1,234"},
        {"int small", [] { return HelperUtils::intToStr(999, "0"); }, "999"},
        {"int zero", [] { return HelperUtils::intToStr(0, "none"); }, "none"},
        {"int min", [] { return HelperUtils::intToStr(-2147483647 - 1, "0"); }, "-2,147,483,648"},
        {"float as int", [] { return HelperUtils::floatToStr(static_cast<int>(-12345.9f), "0.0"); }, "-12,345"},
        {"bytes", [] { return cUtilities::formatByteValue(1234567.891f, false, 2); }, "1,234,567.88"},
        {"kilobytes", [] { return cUtilities::formatByteValue(2048 * 1000, true, 0); }, "2,000"},
        {"negative bytes", [] { return cUtilities::formatByteValue(-1234.5f, false, 1); }, "-1234.5"},
        // ranges
        {"range ints", [] { return ints("1-3,7"); }, "[1|2|3|7]"},
        {"range backwards", [] { return ints("5-3"); }, "[]"},
        {"range stops at empty", [] { return ints("4,,5"); }, "[4]"},
        {"range duplicates", [] { return ints("2,1-2,x"); }, "[2|1|2|0]"},
        {"range negative", [] { return ints("-2,-3-1"); }, "[-2|-3|-2|-1|0|1]"},
        {"range texts", [] { return texts("ab,3-4"); }, "[ab|3|4]"},
        {"range floats", [] { return floats("1.5,x,-2"); }, "[1.5|0|-2]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST(TextUtilities, RangeQueriesAndSplitting) {
    EXPECT_TRUE(cUtilities::isInRange("1-3,7", 2));
    EXPECT_FALSE(cUtilities::isInRange("1-3,7", 5));
    EXPECT_TRUE(cUtilities::isInRange("a,10-12", std::string("11")));
    // The last argument decides whether old contents go: false appends to the 9, true clears the
    // list before adding the 3.
    std::vector<int> list = {9};
    cUtilities::getVectorFromRange("1,2", list, false);
    EXPECT_EQ(list, (std::vector<int>{9, 1, 2}));
    cUtilities::getVectorFromRange("3", list, true);
    EXPECT_EQ(list, std::vector<int>{3});

    std::string piece;
    // The result is the index where the next piece starts, just past the comma at index 2. A
    // result of 0 marks the last piece, so a loop must use the piece before it stops.
    EXPECT_EQ(cUtilities::getNextRange("ab,cd", 0, piece), 3);
    EXPECT_EQ(piece, "ab");
    EXPECT_EQ(cUtilities::getNextRange("ab,cd", 3, piece), 0);
    EXPECT_EQ(piece, "cd");

    std::vector<int> numbers = {5, 5, 5, 5};
    cUtilities::splitCommaDelimitedIntegers("", numbers);
    EXPECT_EQ(numbers.size(), 4u); // untouched
    // A text that is not empty replaces the old numbers, even with fewer of them. The space before
    // 2 is skipped and x reads as 0.
    cUtilities::splitCommaDelimitedIntegers("1, 2,x", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 0}));

    // A continuation byte such as 0x80 and the invalid lead 0xF8 count as one byte, so a scan over
    // broken text still advances. -30 is what byte 0xE2 becomes in a signed char; it gives 1 and
    // not 3, so leads have to be passed as 0 to 255.
    const std::pair<int, int> sizes[] = {{0x41, 1}, {0x80, 1}, {0xC3, 2}, {0xE2, 3}, {0xF0, 4}, {0xF8, 1}, {-30, 1}};
    for (const auto& [lead, size] : sizes) EXPECT_EQ(cUtilities::getUtf8CharByteSize(lead), size) << lead;
}

TEST(TextUtilities, IntegersReadAsAtoiReadsButHeldAtTheEndsOfTheIntRange) {
    // The pairs around the limits differ by one: 2147483647 is still exact and 2147483648 is held
    // there. The longest text does not fit in 64 bits either, so parsing into a wider integer and
    // clamping afterwards would not cover it.
    const std::pair<const char*, int> integers[] = {
        {"42", 42},
        {"-17", -17},
        {"  +8", 8},
        {"12abc", 12},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"99999999999999999999999", INT_MAX},
    };
    // The quotes in the message make the empty and blank inputs visible.
    for (const auto& [text, value] : integers) EXPECT_EQ(qvUtils::stoi(text), value) << '"' << text << '"';
    std::vector<int> numbers;
    cUtilities::splitCommaDelimitedIntegers("7,99999999999,-99999999999", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{7, INT_MAX, INT_MIN}));
}

TEST(TextUtilities, TimeStampsUseTheTimeSource) {
    // The frozen clock makes the time stamps predictable down to the second.
    qvzorb::TimeSource::set(1798761599); // 2026-12-31 23:59:59 UTC (tests run in UTC)
    EXPECT_EQ(cUtilities::getTimeAsString(), "31-12-2026 23:59:59");
    // The file form has dashes in place of colons and an underscore in place of the space.
    EXPECT_EQ(cUtilities::getTimeAsStringFileFormat(), "31-12-2026_23-59-59");
    qvzorb::TimeSource::useSystemClock();
    EXPECT_FALSE(cUtilities::isDebugMode());
}

TEST(TextUtilities, CsvFileSkipsEmptyLines) {
    char path[] = "/tmp/csv-test-XXXXXX";
    // mkstemp fills in the X's in place, so the path must be a writable array. It also creates and
    // opens the file; the descriptor is closed because the test needs just the name.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // Three rows are expected from this text: the blank line is skipped, the quoted comma stays in
    // its field, the carriage return is dropped, and the comma after "last" yields an empty second
    // field.
    std::ofstream(path) << "name,price\n\n\"Big, red\",3\r\nlast,\n";
    std::vector<std::vector<std::string>> rows;
    qvUtils::CCsvParser().parse(path, rows);
    std::remove(path);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Big, red", "3"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"last", ""}));
    // A file that cannot be opened leaves the rows from the earlier parse in place.
    qvUtils::CCsvParser().parse("/no/such/file.csv", rows);
    EXPECT_EQ(rows.size(), 3u);
}

TEST(StringLists, EditsAndSearch) {
    CStringList list;
    list.add("a/b/file.png");
    list.add("plain");
    list.add("x/y.z");
    EXPECT_EQ(list.find("plain"), 1);
    EXPECT_EQ(list.find("none"), -1);
    EXPECT_TRUE(list.exist("x/y.z"));

    CStringList copy;
    copy.add("first");
    // Assigning from a pointer adds the other list's entries after the existing ones, so "first"
    // stays at the front.
    copy = &list; // appends
    EXPECT_EQ(copy.entries(), (std::vector<std::string>{"first", "a/b/file.png", "plain", "x/y.z"}));

    CStringList prefix = CStringList();
    prefix = &list;
    // What stays is the text up to and including the last separator: "a/b/file.png" becomes
    // "a/b/". An entry without the separator becomes empty.
    prefix.removePrefix("/");
    EXPECT_EQ(prefix.entries(), (std::vector<std::string>{"a/b/", "", "x/"}));
    CStringList postfix;
    postfix = &list;
    // Here the text from the separator onward stays, and an entry without one is left whole,
    // unlike in removePrefix.
    postfix.removePostfix(".");
    EXPECT_EQ(postfix.entries(), (std::vector<std::string>{".png", "plain", ".z"}));
    CStringList stripped;
    stripped = &list;
    stripped.removeFileExtensions();
    EXPECT_EQ(stripped.entries(), (std::vector<std::string>{"a/b/file", "plain", "x/y"}));
    // This works on the entries already shortened above, so "a/b/file" becomes "file".
    stripped.removeFolders();
    EXPECT_EQ(stripped.entries(), (std::vector<std::string>{"file", "plain", "y"}));
}

TEST(StringLists, FilesOfAFolder) {
    char folder[] = "/tmp/list-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string root = folder;
    // "c.png.txt" has the extension in the middle and must not match ".png". The name with a
    // leading dot is expected in neither listing.
    for (const char* name : {"a.png", "b.jpg", "c.png.txt", ".hidden.png"}) std::ofstream(root + "/" + name) << "x";
    ASSERT_EQ(mkdir((root + "/sub").c_str(), 0755), 0);

    CListOfFiles pngs(root, {".png"}, false);
    // init prints while it scans, so the output is captured to keep it out of the test log; the
    // second listing also checks its text.
    testing::internal::CaptureStdout();
    EXPECT_EQ(pngs.init(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(pngs.entries(), std::vector<std::string>{root + "/a.png"});

    CListOfFiles all(root, {}, true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(all.init(), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("found folder: sub\n"), std::string::npos);
    // A directory scan has no fixed order, so the entries are compared as a set.
    std::set<std::string> found(all.entries().begin(), all.entries().end());
    EXPECT_EQ(found, (std::set<std::string>{root + "/a.png", root + "/b.jpg", root + "/c.png.txt", root + "/sub"}));

    CListOfFiles missing(root + "/none", {}, false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(missing.init(), -1);
    testing::internal::GetCapturedStdout();
    std::system(("rm -rf '" + root + "'").c_str());
}
