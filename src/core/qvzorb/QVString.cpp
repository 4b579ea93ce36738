#include "core/qvzorb/QVString.h"

#include "core/qvzorb/QVFileUtils.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace qvzorb {

namespace {
constexpr size_t kFormatBufferSize = 102400;
}

QVString::QVString() = default;

QVString::QVString(const char* text) : m_string(text ? text : "") {}

QVString::QVString(const std::string& text) : m_string(text) {}

QVString::QVString(std::string&& text) : m_string(std::move(text)) {}

QVString::QVString(const QVString& other) : QVObject(), m_string(other.m_string) {}

QVString& QVString::operator=(const QVString& other) {
    m_string = other.m_string;
    return *this;
}

QVString::~QVString() = default;

QVString* QVString::create(const std::string& text) {
    auto* string = new QVString(text);
    string->autorelease();
    return string;
}

QVString* QVString::createWithData(const unsigned char* bytes, unsigned long length) {
    if (!bytes) return nullptr;
    const void* zero = std::memchr(bytes, 0, length);
    const size_t textLength = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - bytes) : length;
    return create(std::string(reinterpret_cast<const char*>(bytes), textLength));
}

QVString* QVString::createWithFormat(const char* format, ...) {
    auto* string = new QVString();
    va_list args;
    va_start(args, format);
    string->initWithFormatAndValist(format, args);
    va_end(args);
    string->autorelease();
    return string;
}

QVString* QVString::createWithContentsOfFile(const char* path) {
    unsigned long size = 0;
    unsigned char* data = QVFileUtils::sharedFileUtils()->getFileData(path, "rb", &size);
    if (!data) return nullptr;
    QVString* string = createWithData(data, size);
    delete[] data;
    return string;
}

bool QVString::initWithFormat(const char* format, ...) {
    m_string.clear();
    va_list args;
    va_start(args, format);
    const bool ok = initWithFormatAndValist(format, args);
    va_end(args);
    return ok;
}

bool QVString::initWithFormatAndValist(const char* format, va_list args) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kFormatBufferSize]);
    if (!buffer) return false;
    va_list copy;
    va_copy(copy, args);
    const int written = std::vsnprintf(buffer.get(), kFormatBufferSize, format, copy);
    va_end(copy);
    m_string.assign(buffer.get(), written < 0 ? 0 : std::strlen(buffer.get()));
    return true;
}

int QVString::intValue() const {
    if (m_string.empty()) return 0;
    // Not atoi, whose result is undefined past the int range: a text beyond
    // either end holds at that end (strtoll saturates, then the clamp), as
    // the engine's string conversion does.
    const long long value = std::strtoll(m_string.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

unsigned int QVString::uintValue() const { return static_cast<unsigned int>(intValue()); }

float QVString::floatValue() const { return static_cast<float>(doubleValue()); }

double QVString::doubleValue() const { return m_string.empty() ? 0.0 : std::strtod(m_string.c_str(), nullptr); }

bool QVString::boolValue() const { return !(m_string.empty() || m_string == "0" || m_string == "false"); }

int QVString::compare(const char* other) const { return std::strcmp(m_string.c_str(), other); }

bool QVString::isEqual(const QVObject* other) const {
    const auto* string = dynamic_cast<const QVString*>(other);
    return string && string->m_string == m_string;
}

QVObject* QVString::copyWithZone(QVZone*) { return new QVString(m_string); }

} // namespace qvzorb
