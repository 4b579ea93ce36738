/*
 * Forwards the layout files' effect calls to the shared sound facade, converting the ids between
 * signed and unsigned.
 */
#include "shell/app/CcbAudioEngine.h"

#include "nqs/services/QVSimpleAudioEngine.h"

using qvSimpleAudioEngine::QVSimpleAudioEngine;

unsigned CcbAudioEngine::playEffect(const std::string& file, int loops, float gain) {
    const int id = QVSimpleAudioEngine::sharedEngine()->playEffect(file, loops, gain, "-1");
    // A negative id becomes 0; a plain cast would turn -1 into a huge id.
    return id < 0 ? 0u : static_cast<unsigned>(id);
}

void CcbAudioEngine::stopEffect(unsigned soundId) {
    QVSimpleAudioEngine::sharedEngine()->stopEffect(static_cast<int>(soundId));
}

void CcbAudioEngine::unloadEffect(const std::string& file) { QVSimpleAudioEngine::sharedEngine()->unloadEffect(file); }
