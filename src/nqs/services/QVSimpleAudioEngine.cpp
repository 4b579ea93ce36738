/*
 * Forwards music and effect calls to the free functions whose names end in JNI, handing strings
 * over as C text and id lists as a pointer with a count. Every playEffect overload ends in the
 * longest one, and its result passes through started(). The one piece of state is the sound
 * manager pointer, which belongs to the file and not to the engine object. When an effect starts,
 * pauses or resumes, the Java side is called first and the manager is told second.
 */
#include "nqs/services/QVSimpleAudioEngine.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/services/ISoundManager.h"
#include "nqs/services/SoundJni.h"

namespace qvSimpleAudioEngine {

namespace {

// Not owned, and guarded only by a null test at each use, so a manager has to be unregistered (by
// registering null or another one) before it is destroyed.
NQS::ISoundManager* g_soundManager = nullptr;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::nqs, "qvSimpleAudioEngine::QVSimpleAudioEngine",
                                        [] { g_soundManager = nullptr; });

} // namespace

QVSimpleAudioEngine* QVSimpleAudioEngine::sharedEngine() {
    // The static local is set up once, even if two threads make the first call together, and since
    // it is never deleted the pointer stays usable during process exit.
    static QVSimpleAudioEngine* engine = new QVSimpleAudioEngine();
    return engine;
}

void QVSimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop, float volume) {
    playBackgroundMusicJNI(file.c_str(), loop, volume);
}

void QVSimpleAudioEngine::preloadBackgroundMusic(const std::string& file) { preloadBackgroundMusicJNI(file.c_str()); }

void QVSimpleAudioEngine::stopBackgroundMusic(bool) { stopBackgroundMusicJNI(); }

void QVSimpleAudioEngine::pauseBackgroundMusic() { pauseBackgroundMusicJNI(); }

void QVSimpleAudioEngine::resumeBackgroundMusic() { resumeBackgroundMusicJNI(); }

void QVSimpleAudioEngine::rewindBackgroundMusic() { rewindBackgroundMusicJNI(); }

bool QVSimpleAudioEngine::willPlayBackgroundMusic() { return true; }

bool QVSimpleAudioEngine::isBackgroundMusicPlaying() { return isBackgroundMusicPlayingJNI(); }

float QVSimpleAudioEngine::getBackgroundMusicVolume() { return getBackgroundMusicVolumeJNI(); }

void QVSimpleAudioEngine::setBackgroundMusicVolume(float volume) { setBackgroundMusicVolumeJNI(volume); }

void QVSimpleAudioEngine::setOffsetTime(float seconds) { setOffsetTimeJNI(seconds); }

// Reports a successful start and hands the id back unchanged. The manager receives key and file
// but not the id, and hears of the effect before the caller does: id 7 with key "door" gives
// effectStarted("door", file), then returns 7.
int QVSimpleAudioEngine::started(int soundId, const std::string& key, const std::string& file) {
    // Only -1 counts as not played; 0 or another negative id is reported as a start.
    if (soundId == -1) {
        return -1;
    }
    if (g_soundManager != nullptr) {
        g_soundManager->effectStarted(key, file);
    }
    return soundId;
}

// Fills in pitch 1, pan 0 and gain 1. loop moves from second place here to fifth in the full
// overload.
int QVSimpleAudioEngine::playEffect(const std::string& file, int loop, const std::string& key) {
    return playEffect(file, 1.0f, 0.0f, 1.0f, loop, key);
}

// loop precedes gain here but follows it in the full overload. int and float convert silently into
// each other, so swapped arguments would still compile.
int QVSimpleAudioEngine::playEffect(const std::string& file, int loop, float gain, const std::string& key) {
    return playEffect(file, 1.0f, 0.0f, gain, loop, key);
}

int QVSimpleAudioEngine::playEffect(const std::string& file, float pitch, float pan, float gain, int loop,
                                    const std::string& key) {
    return started(playEffectWithPitchJNI(file.c_str(), pitch, pan, gain, loop, key.c_str()), key, file);
}

void QVSimpleAudioEngine::stopEffect(int soundId) { stopEffectJNI(soundId); }

// An empty list reaches the Java helper as a count of 0 with a pointer that may be null.
void QVSimpleAudioEngine::stopEffects(const std::vector<int>& soundIds) {
    stopEffectsJNI(soundIds.data(), static_cast<int>(soundIds.size()));
}

// text1 goes to the manager alone. The manager is told whatever came of the Java call, as nothing
// is checked in between.
void QVSimpleAudioEngine::pauseEffect(int soundId, const std::string& text1, const std::string& text2) {
    pauseEffectJNI(soundId, text2.c_str());
    if (g_soundManager != nullptr) {
        g_soundManager->effectPaused(text1, text2);
    }
}

void QVSimpleAudioEngine::resumeEffect(int soundId, const std::string& text1, const std::string& text2) {
    resumeEffectJNI(soundId);
    if (g_soundManager != nullptr) {
        g_soundManager->effectResumed(text1, text2);
    }
}

void QVSimpleAudioEngine::pauseEffects(const std::vector<int>& soundIds, const std::string& text,
                                       const std::vector<std::string>& keys) {
    // Pairs by index and stops at the shorter list: ids 3, 4, 5 with keys "a", "b" pause 3 and 4
    // and leave 5 alone.
    for (std::size_t i = 0; i < soundIds.size() && i < keys.size(); ++i) {
        pauseEffect(soundIds[i], text, keys[i]);
    }
}

void QVSimpleAudioEngine::resumeEffects(const std::vector<int>& soundIds, const std::string& text,
                                        const std::vector<std::string>& keys) {
    // Same pairing as pauseEffects, so the same two lists resume exactly the effects that were
    // paused with them.
    for (std::size_t i = 0; i < soundIds.size() && i < keys.size(); ++i) {
        resumeEffect(soundIds[i], text, keys[i]);
    }
}

void QVSimpleAudioEngine::pauseAllEffects() { pauseAllEffectsJNI(); }

void QVSimpleAudioEngine::resumeAllEffects() { resumeAllEffectsJNI(); }

float QVSimpleAudioEngine::getEffectsVolume() { return getEffectsVolumeJNI(); }

void QVSimpleAudioEngine::setEffectsVolume(float volume) { setEffectsVolumeJNI(volume); }

void QVSimpleAudioEngine::setEffectVolume(int soundId, float volume) { setEffectVolumeJNI(soundId, volume); }

void QVSimpleAudioEngine::setEffectPitch(int soundId, float pitch) { setEffectPitchJNI(soundId, pitch); }

void QVSimpleAudioEngine::preloadEffect(const std::string& file) { preloadEffectJNI(file.c_str()); }

void QVSimpleAudioEngine::unloadEffect(const std::string& file) { unloadEffectJNI(file.c_str()); }

void QVSimpleAudioEngine::unloadEffects(const std::vector<std::string>&) {}

void QVSimpleAudioEngine::setResource(const std::string&) {}

float QVSimpleAudioEngine::getFileDuration(const std::string& file) { return getFileDurationJNI(file.c_str()); }

void QVSimpleAudioEngine::end() { endJNI(); }

// Replaces the previous manager, as there is room for one; null turns the reports off.
void QVSimpleAudioEngine::registerSoundManager(NQS::ISoundManager* manager) { g_soundManager = manager; }

void QVSimpleAudioEngine::finishedPlayingSound(const std::string& text1, const std::string& text2) {
    qvLog(QvLogLevel::Debug, "QV", "QVSimpleAudioEngine::finishedPlayingSound");
    // An exact text comparison: an empty text1 is still passed on. The debug line above is written
    // even when nobody is told.
    if (g_soundManager != nullptr && text1 != "-1") {
        g_soundManager->soundFinished(text1, text2);
    }
}

} // namespace qvSimpleAudioEngine
