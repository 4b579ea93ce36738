// The engine's text value.
//
// Conversions, decided once for the whole engine:
// - intValue(): 0 for empty text; otherwise leading white space, an optional
//   sign and the decimal digits up to the first other character (0 when there
//   are none), as the C library's atoi, but a number beyond int's range
//   gives INT_MAX or INT_MIN. uintValue() is the same, unsigned.
// - floatValue()/doubleValue(): 0 for empty text; otherwise the C library's
//   strtod of the text (so "2.5e1", " 7", "0x10" and "inf" parse; "abc" is 0);
//   beyond float's range floatValue() is the infinity of that sign.
// - boolValue(): false for empty text, "0" and "false" (exact, case
//   sensitive); true for every other text. Property-list <true/> and
//   <false/> arrive as "1" and "0".
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {

class String : public Object {
public:
    explicit String(std::string text = {}) : m_text(std::move(text)) {}

    static String* create(const std::string& text);
    static String* createWithFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    const std::string& text() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.size(); }
    void setText(std::string text) { m_text = std::move(text); }

    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

    // Same text; false when other is not a String.
    bool isEqual(const Object* other) const;
    int compare(const char* text) const { return m_text.compare(text); }

private:
    std::string m_text;
};

} // namespace engine
