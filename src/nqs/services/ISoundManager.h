#pragma once

#include <string>

namespace NQS {

// Told what the sound facade plays; texts are transient.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void effectStarted(const std::string& key, const std::string& file) = 0;
    virtual void effectPaused(const std::string& text1, const std::string& text2) = 0;
    virtual void effectResumed(const std::string& text1, const std::string& text2) = 0;
    virtual void soundFinished(const std::string& text1, const std::string& text2) = 0;
};

} // namespace NQS
