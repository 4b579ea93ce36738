#include "engine/String.h"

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
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    return create(text);
}

int String::intValue() const { return m_text.empty() ? 0 : std::atoi(m_text.c_str()); }

unsigned String::uintValue() const { return static_cast<unsigned>(intValue()); }

double String::doubleValue() const { return m_text.empty() ? 0.0 : std::strtod(m_text.c_str(), nullptr); }

float String::floatValue() const { return static_cast<float>(doubleValue()); }

bool String::boolValue() const { return !(m_text.empty() || m_text == "0" || m_text == "false"); }

bool String::isEqual(const Object* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_text == m_text;
}

} // namespace engine
