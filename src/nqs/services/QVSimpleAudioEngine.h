// The system's one entry to sound: background music and sound effects played
// by the engine's Java audio class. GL thread.
#pragma once

#include <string>
#include <vector>

namespace NQS {
class ISoundManager;
}

namespace qvSimpleAudioEngine {

class QVSimpleAudioEngine {
public:
    // Process-wide; created on first use, never destroyed.
    static QVSimpleAudioEngine* sharedEngine();

    // Background music ---------------------------------------------------
    // volume: 0 to 1.
    void playBackgroundMusic(const std::string& file, bool loop = false, float volume = 0.0f);
    void preloadBackgroundMusic(const std::string& file);
    // releaseData is not passed on.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // Always true.
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    // Seconds into the next background music at which it starts.
    void setOffsetTime(float seconds);

    // Effects ------------------------------------------------------------
    // loop: non-zero repeats. key: the caller's label, passed to Java and to
    // the sound manager. The sound id, or -1 when the effect was not played
    // (then nobody is told).
    int playEffect(const std::string& file, int loop, const std::string& key);
    int playEffect(const std::string& file, int loop, float gain, const std::string& key);
    int playEffect(const std::string& file, float pitch, float pan, float gain, int loop, const std::string& key);
    void stopEffect(int soundId);
    void stopEffects(const std::vector<int>& soundIds);
    // The Java side receives text2 as the effect's key.
    void pauseEffect(int soundId, const std::string& text1, const std::string& text2);
    void resumeEffect(int soundId, const std::string& text1, const std::string& text2);
    // keys must be at least as long as soundIds.
    void pauseEffects(const std::vector<int>& soundIds, const std::string& text, const std::vector<std::string>& keys);
    void resumeEffects(const std::vector<int>& soundIds, const std::string& text, const std::vector<std::string>& keys);
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume();
    void setEffectsVolume(float volume);
    void setEffectVolume(int soundId, float volume);
    void setEffectPitch(int soundId, float pitch);
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // No effect.
    void unloadEffects(const std::vector<std::string>& files);
    void setResource(const std::string& name);
    // Seconds, as the Java side answers; 0 when it cannot be asked.
    float getFileDuration(const std::string& file);
    void end();

    // The sound manager told of effects (none by default; not owned).
    void registerSoundManager(NQS::ISoundManager* manager);
    // Tells the sound manager, unless text1 is "-1".
    void finishedPlayingSound(const std::string& text1, const std::string& text2);

private:
    QVSimpleAudioEngine() = default;
    int started(int soundId, const std::string& key, const std::string& file);
};

} // namespace qvSimpleAudioEngine
