#pragma once

#include <string>
#include <vector>

class HelperUtils {
public:
    // zeroText for 0; otherwise decimal with "," between groups of three
    // digits (1234567 -> "1,234,567", -1234 -> "-1,234").
    static std::string intToStr(int value, const std::string& zeroText);
    static std::string floatToStr(int value, const std::string& zeroText);
    // list becomes every piece between separators, empty ones included, and
    // always a last piece ("" gives one empty piece).
    static void convertStringToList(const std::string& text, std::vector<std::string>& list, char separator);
    // Stream line-reader rules: no trailing empty piece.
    static std::vector<std::string> split(const std::string& text, char separator);
    // Lines joined with "\n". With "|" in the text, the pieces between bars
    // are the lines, unpadded. Otherwise words fill lines of at most width
    // characters greedily (a longer word gets a line of its own) and, when
    // there are two or more lines, each is preceded by four fifths of its free
    // room in spaces. A text that fits on one line comes back unchanged.
    static std::string wordWrap(const std::string& text, int width);
};
