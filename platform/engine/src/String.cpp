/*
 * Wraps a std::string as a reference-counted Object and reads numbers and booleans out of its
 * text. The numeric readers parse a leading number, so "12abc" gives 12 and text with no number
 * gives 0.
 */
#include "engine/String.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

String* String::create(const std::string& text) {
    auto* s = new String(text);
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The first vsnprintf uses up its argument list, so measuring works on a copy and args stays
    // fresh for the real write.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        // One extra char holds the terminator vsnprintf writes; the second resize drops it again.
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    return create(text);
}

int String::intValue() const {
    if (m_text.empty()) return 0;
    const long long v = std::strtoll(m_text.c_str(), nullptr, 10); // saturates on overflow
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

unsigned String::uintValue() const { return static_cast<unsigned>(intValue()); }

double String::doubleValue() const { return m_text.empty() ? 0.0 : std::strtod(m_text.c_str(), nullptr); }

float String::floatValue() const {
    const double v = doubleValue();
    if (v > FLT_MAX) return HUGE_VALF; // out of float's range: the infinity of its sign
    if (v < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(v);
}

// Everything but empty text, "0" and "false" counts as true, so "no" and "0.0" are true as well.
bool String::boolValue() const { return !(m_text.empty() || m_text == "0" || m_text == "false"); }

bool String::isEqual(const Object* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_text == m_text;
}

} // namespace engine
