// Glue to the engine's Java audio class (org/engine2d/lib/EngineSound): each
// function calls one of its static methods on the calling thread. When the
// environment, the class or the method cannot be had, the failure is logged,
// nothing is played, and the function returns 0 (false, 0.0) -- except the
// effect players, which return -1, "not played".
#pragma once

#include <vector>

extern "C" {

void playBackgroundMusicJNI(const char* path, bool loop, float volume);
void preloadBackgroundMusicJNI(const char* path);
void stopBackgroundMusicJNI();
void pauseBackgroundMusicJNI();
void resumeBackgroundMusicJNI();
void rewindBackgroundMusicJNI();
bool isBackgroundMusicPlayingJNI();
float getBackgroundMusicVolumeJNI();
void setBackgroundMusicVolumeJNI(float volume);
float getEffectsVolumeJNI();
void setEffectsVolumeJNI(float volume);

// The sound id, or -1 when the effect was not played.
int playEffectWithPitchJNI(const char* path, float pitch, float pan, float gain, int loop, const char* key);
int playEffectJNI(int loop, const char* path);
int playEffectWithVolumeJNI(const char* path, int loop, float volume);

// Seconds; 0 when the call cannot be made.
float getFileDurationJNI(const char* path);
void stopEffectJNI(int soundId);
void pauseEffectJNI(int soundId, const char* key);
void resumeEffectJNI(int soundId);
void pauseAllEffectsJNI();
void resumeAllEffectsJNI();
void setEffectVolumeJNI(int soundId, float volume);
void setEffectPitchJNI(int soundId, float pitch);
void stopEffectsJNI(const int* soundIds, int count);
void preloadEffectJNI(const char* path);
void unloadEffectJNI(const char* path);
void endJNI();
// Seconds into the next background music at which it starts.
void setOffsetTimeJNI(float seconds);

} // extern "C"
