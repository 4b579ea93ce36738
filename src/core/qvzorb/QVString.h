// A byte string (UTF-8 in practice): every leaf of a configuration tree.
// Numbers and booleans stay text and are converted when read.
#pragma once

#include "core/qvzorb/QVObject.h"

#include <cstdarg>
#include <string>

namespace qvzorb {

class QVString : public QVObject {
public:
    QVString();
    QVString(const char* text);
    QVString(const std::string& text);
    QVString(std::string&& text);
    QVString(const QVString& other);
    QVString& operator=(const QVString& other);
    ~QVString() override;

    // ---- creation (autoreleased) -------------------------------------------
    static QVString* create(const std::string& text);
    // Null for null bytes; otherwise the text up to the first zero byte of the
    // length bytes.
    static QVString* createWithData(const unsigned char* bytes, unsigned long length);
    static QVString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Null when the file cannot be read.
    static QVString* createWithContentsOfFile(const char* path);

    // Replace the text by the formatted text (at most 102399 bytes are kept).
    // False, with an empty text, when the work buffer cannot be allocated.
    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool initWithFormatAndValist(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // ---- text and conversions ---------------------------------------------
    const char* getCString() const { return m_string.c_str(); }
    const std::string& getString() const { return m_string; }
    unsigned int length() const { return static_cast<unsigned int>(m_string.size()); }

    // 0 for an empty text, else the leading decimal integer ("3.7" -> 3,
    // " 42" -> 42, "abc" -> 0); past the int range it holds at INT_MIN / INT_MAX.
    int intValue() const;
    unsigned int uintValue() const;
    // 0 for an empty text, else strtod ("1e2" -> 100, "abc" -> 0).
    float floatValue() const;
    double doubleValue() const;
    // False only for "", "0" and "false" (exact case); "NO" is true.
    bool boolValue() const;

    int compare(const char* other) const;
    // True for a QVString with the same bytes.
    bool isEqual(const QVObject* other) const override;
    QVObject* copyWithZone(QVZone* zone) override;

    std::string m_string;
};

} // namespace qvzorb
