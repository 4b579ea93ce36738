/*
 * Checks the measures that decide whether a JSON or XML text is too large or too deeply nested to
 * accept. Tables of texts go through the two depth counters, with brackets or tags hidden in
 * strings, comments and attribute values. The last test combines depth and byte size under one set
 * of limits and compares the reason given for a refusal.
 */
#include "core/utils/TextNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qvUtils::TextFormat;

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    // Reserving the full length up front avoids repeated reallocation for the texts with 100,000
    // pieces.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(TextNesting, JsonDepthCountsBracketsOutsideStrings) {
    struct Case {
        std::string text;
        std::size_t depth;
    } cases[] = {
        {"", 0},
        {"42", 0},
        {"{}", 1},
        {R"({"apps":[{"bundleId":"a"},{"bundleId":"b"}]})", 3},
        {"[[],[[]],[]]", 3},
        {R"({"text":"[[[{{{"})", 1},       // brackets inside a string
        {R"({"text":"a \"[[[\" b"})", 1},  // escaped quotes do not end the string
        {R"({"text":"ends in \\"}[])", 1}, // an escaped backslash does
        {"]]]]{", 1},                      // stray closers do not go below zero
        {repeated("[", 100000), 100000},   // unclosed
    };
    // The label is cut to 60 characters because the deepest case is 100,000 characters long and
    // would flood a failure message.
    for (const Case& c : cases) EXPECT_EQ(qvUtils::jsonNestingDepth(c.text), c.depth) << c.text.substr(0, 60);
}

TEST(TextNesting, XmlDepthCountsElementsNotMarkup) {
    // A self-closing element counts as a level of its own, so root, b and c in the fourth case
    // make 3.
    struct Case {
        std::string text;
        std::size_t depth;
    } cases[] = {
        {"", 0},
        {"plain text", 0},
        {"<root/>", 1},
        {"<root><a>1</a><b><c/></b></root>", 3},
        {"<?xml version=\"1.0\"?><!DOCTYPE root><root><a>x</a></root>", 2},
        {"<root><!-- <a><b><c> --><a/></root>", 2},
        {"<root><![CDATA[<a><b><c>]]></root>", 1},
        {"<root attr=\"a>b\" other='<c>'><a/></root>", 2}, // ">" and "<" inside attribute values
        {"<root></root></extra></extra><a/>", 1},          // stray end tags do not go below zero
        {"<root><a", 1},                                   // cut short
        {repeated("<root>", 100000), 100000},
    };
    for (const Case& c : cases) EXPECT_EQ(qvUtils::xmlNestingDepth(c.text), c.depth) << c.text.substr(0, 60);
}

TEST(TextNesting, LimitsSayWhyATextIsRefused) {
    // The limits are 100 bytes and 3 levels, and both are inclusive: exactly 100 spaces pass, and
    // so do three nested arrays.
    const qvUtils::TextLimits limits{100, 3};
    struct Case {
        std::string text;
        TextFormat format;
        // An empty reason means the text is accepted. The last case is 1 + 100 + 1 = 102 bytes but
        // one level deep, so size alone refuses it.
        std::string reason;
    } cases[] = {
        {"[[[]]]", TextFormat::json, ""},
        {"[[[[]]]]", TextFormat::json, "nested 4 levels deep, more than 3"},
        {"<a><b><c/></b></a>", TextFormat::xml, ""},
        {"<a><b><c><d/></c></b></a>", TextFormat::xml, "nested 4 levels deep, more than 3"},
        {std::string(100, ' '), TextFormat::json, ""},
        {"[" + std::string(100, ' ') + "]", TextFormat::json, "102 bytes, more than 100"},
    };
    for (const Case& c : cases) EXPECT_EQ(qvUtils::limitsExceeded(c.text, c.format, limits), c.reason) << c.text;
}

} // namespace
