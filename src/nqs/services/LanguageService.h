#pragma once

namespace NQS {

class LanguageService {
public:
    // The device's preferred language code, or null when the Java side cannot
    // be asked or answers empty. The text lives in the string ring (valid for
    // 100 further conversions); GL thread only. Copy it to keep it.
    static const char* getPreferredLanguage();
};

} // namespace NQS
