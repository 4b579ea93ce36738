// How deeply a JSON or XML text nests, measured in one pass without
// recursion, so that a text from outside (a download, a configuration handed
// over by the platform) can be refused before a recursive reader sees it: the
// property-tree JSON reader and the XML library descend one call per level,
// and a few tens of thousands of levels overflow a thread's stack.
//
// The scans only count; they do not validate. Malformed text comes out with
// some depth and is left for the reader to refuse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qvUtils {

enum class TextFormat { json, xml };

// The deepest nesting of arrays and objects: each "[" or "{" outside a string
// opens a level, each "]" or "}" closes one. 0 for a text without any.
std::size_t jsonNestingDepth(std::string_view text);

// The deepest nesting of elements: a start tag opens a level, an end tag
// closes one, an empty-element tag ("<a/>") counts as one level while it
// stands. Comments, CDATA sections, processing instructions and declarations
// ("<!DOCTYPE ...>") open nothing; quoted attribute values may hold ">".
std::size_t xmlNestingDepth(std::string_view text);

std::size_t nestingDepth(std::string_view text, TextFormat format);

struct TextLimits {
    std::size_t maxBytes; // longest text accepted, in bytes
    std::size_t maxDepth; // deepest nesting accepted, in levels
};

// Limits for the small configuration texts the app downloads (the house-ads
// list, the shelf's settings): real ones are a few kilobytes and a handful of
// levels deep.
constexpr TextLimits kDownloadedConfigurationLimits{1024 * 1024, 64};

// Why the text is refused, for a log line ("2097152 bytes, more than
// 1048576" or "nested 100000 levels deep, more than 64"); empty when it is
// within the limits. The size is looked at first, so a huge text is not
// scanned.
std::string limitsExceeded(std::string_view text, TextFormat format, const TextLimits& limits);

} // namespace qvUtils
