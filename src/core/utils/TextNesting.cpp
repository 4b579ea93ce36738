/*
 * Counts how deep brackets or tags nest while walking the text, keeping the current depth and the
 * deepest one seen. limitsExceeded ties the parts together: it compares the byte count, has
 * nestingDepth pick the JSON or XML scan, and words the refusal. The XML scan jumps from one "<"
 * to the next and relies on the small helpers to find where each construct ends.
 */
#include "core/utils/TextNesting.h"

#include <algorithm>

namespace qvUtils {

namespace {

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// The position just past the first `end` at or after `from`; npos when the
// text ends first.
std::size_t pastNext(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t found = text.find(end, from);
    // npos is passed on as it is: adding the length would wrap to a small index and send the
    // caller back to the start of the text.
    return found == std::string_view::npos ? found : found + end.size();
}

// The position of the ">" that closes the tag opened at `from`, skipping
// quoted attribute values; npos when the text ends first.
std::size_t tagEnd(std::string_view text, std::size_t from) {
    // Holds the quote that opened the value, so the other kind inside it is plain text: in "<a
    // b="it's>">" the last ">" is returned.
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::size_t jsonNestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character, a quote among them, is text
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            deepest = std::max(deepest, ++depth);
            break;
        case ']':
        case '}':
            // The count is unsigned, so a stray closer must not take it below 0; "]][" measures 1.
            if (depth > 0) --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

std::size_t xmlNestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t at = text.find('<');
    while (at != std::string_view::npos) {
        std::size_t next = std::string_view::npos;
        // The longer openings come before "<!": tested after it, a comment would end at its first
        // ">" and tags inside it would be counted.
        if (startsWith(text, at, "<!--")) {
            next = pastNext(text, at + 4, "-->");
        } else if (startsWith(text, at, "<![CDATA[")) {
            next = pastNext(text, at + 9, "]]>");
        } else if (startsWith(text, at, "<?")) {
            next = pastNext(text, at + 2, "?>");
        } else if (startsWith(text, at, "<!")) {
            next = pastNext(text, at + 2, ">");
        } else if (startsWith(text, at, "</")) {
            next = pastNext(text, at + 2, ">");
            if (depth > 0) --depth;
        } else {
            const std::size_t end = tagEnd(text, at + 1);
            if (end != std::string_view::npos) {
                deepest = std::max(deepest, depth + 1);
                // In "<a><b/></a>", b raises deepest to 2 but leaves depth at 1, so the end tag
                // brings it back to 0.
                if (text[end - 1] != '/') ++depth;
                next = end + 1;
            }
        }
        if (next == std::string_view::npos) break; // cut short: the reader refuses it anyway
        at = text.find('<', next);
    }
    return deepest;
}

std::size_t nestingDepth(std::string_view text, TextFormat format) {
    return format == TextFormat::json ? jsonNestingDepth(text) : xmlNestingDepth(text);
}

std::string limitsExceeded(std::string_view text, TextFormat format, const TextLimits& limits) {
    if (text.size() > limits.maxBytes)
        return std::to_string(text.size()) + " bytes, more than " + std::to_string(limits.maxBytes);
    const std::size_t depth = nestingDepth(text, format);
    if (depth > limits.maxDepth)
        return "nested " + std::to_string(depth) + " levels deep, more than " + std::to_string(limits.maxDepth);
    return {};
}

} // namespace qvUtils
