// The sound adapter of the layout files: sounds named in layout timelines
// play through the game's sound facade (one-shot effects, key "-1").
#pragma once

#include <engine/layout/CCBDynamicProperties.h>

#include <string>

class CcbAudioEngine : public engine::AudioEngineInterface {
public:
    // The facade's sound id; 0 when it played nothing.
    unsigned playEffect(const std::string& file, int loops, float gain) override;
    void stopEffect(unsigned soundId) override;
    void unloadEffect(const std::string& file) override;
};
