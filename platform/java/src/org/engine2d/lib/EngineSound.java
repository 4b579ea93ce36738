package org.engine2d.lib;

import java.io.File;
import java.util.concurrent.atomic.AtomicInteger;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioSystem;
import org.standin.Recorder;
import org.standin.State;

/**
 * The engine's audio helper: background music and sound effects. Nothing is
 * heard; every call is recorded and the state is kept.
 *
 * Sound files are full paths or names below the content folder (State
 * "RepositoryService.assetsDir", else PET_CONTENT_DIR). An effect whose file
 * does not exist is not played (-1); played effects get ids 1, 2, 3...
 * State: "EngineSound.musicPlaying", "EngineSound.musicVolume",
 * "EngineSound.effectsVolume", "EngineSound.duration." + file (the answer of
 * getFileDuration; WAV files are measured when unset, anything else is 0).
 */
public final class EngineSound {
    private static final String PREFIX = "EngineSound.";
    private static final AtomicInteger NEXT_ID = new AtomicInteger(1);

    private EngineSound() {}

    public static void playBackgroundMusic(String path, boolean loop, float volume) {
        Recorder.record("EngineSound", "playBackgroundMusic", path, loop, volume);
        State.set(PREFIX + "musicPlaying", String.valueOf(exists(path)));
    }

    public static void preloadBackgroundMusic(String path) {
        Recorder.record("EngineSound", "preloadBackgroundMusic", path);
    }

    public static void stopBackgroundMusic() {
        Recorder.record("EngineSound", "stopBackgroundMusic");
        State.set(PREFIX + "musicPlaying", "false");
    }

    public static void pauseBackgroundMusic() {
        Recorder.record("EngineSound", "pauseBackgroundMusic");
        State.set(PREFIX + "musicPlaying", "false");
    }

    public static void resumeBackgroundMusic() {
        Recorder.record("EngineSound", "resumeBackgroundMusic");
    }

    public static void rewindBackgroundMusic() {
        Recorder.record("EngineSound", "rewindBackgroundMusic");
    }

    public static boolean isBackgroundMusicPlaying() {
        Recorder.record("EngineSound", "isBackgroundMusicPlaying");
        return "true".equals(State.get(PREFIX + "musicPlaying"));
    }

    public static float getBackgroundMusicVolume() {
        Recorder.record("EngineSound", "getBackgroundMusicVolume");
        return Float.parseFloat(State.get(PREFIX + "musicVolume", "1"));
    }

    public static void setBackgroundMusicVolume(float volume) {
        Recorder.record("EngineSound", "setBackgroundMusicVolume", volume);
        State.set(PREFIX + "musicVolume", String.valueOf(volume));
    }

    public static float getEffectsVolume() {
        Recorder.record("EngineSound", "getEffectsVolume");
        return Float.parseFloat(State.get(PREFIX + "effectsVolume", "1"));
    }

    public static void setEffectsVolume(float volume) {
        Recorder.record("EngineSound", "setEffectsVolume", volume);
        State.set(PREFIX + "effectsVolume", String.valueOf(volume));
    }

    /** The sound id, or -1 when the effect could not be played. */
    public static int playEffectWithPitch(String path, float pitch, float pan, float gain, int loop, String key) {
        Recorder.record("EngineSound", "playEffectWithPitch", path, pitch, pan, gain, loop, key);
        return exists(path) ? NEXT_ID.getAndIncrement() : -1;
    }

    public static int playEffect(int loop, String path) {
        Recorder.record("EngineSound", "playEffect", loop, path);
        return exists(path) ? NEXT_ID.getAndIncrement() : -1;
    }

    public static int playEffectWithVolume(String path, int loop, float volume) {
        Recorder.record("EngineSound", "playEffectWithVolume", path, loop, volume);
        return exists(path) ? NEXT_ID.getAndIncrement() : -1;
    }

    /** Seconds. */
    public static float getFileDuration(String path) {
        Recorder.record("EngineSound", "getFileDuration", path);
        String given = path == null ? null : State.get(PREFIX + "duration." + path);
        if (given != null) {
            return Float.parseFloat(given);
        }
        if (!exists(path)) {
            return 0f;
        }
        try {
            AudioFileFormat format = AudioSystem.getAudioFileFormat(file(path));
            AudioFormat audio = format.getFormat();
            if (format.getFrameLength() <= 0 || audio.getFrameRate() <= 0) {
                return 0f;
            }
            return format.getFrameLength() / audio.getFrameRate();
        } catch (Exception e) {
            return 0f;
        }
    }

    public static void stopEffect(int id) {
        Recorder.record("EngineSound", "stopEffect", id);
    }

    public static void pauseEffect(int id, String key) {
        Recorder.record("EngineSound", "pauseEffect", id, key);
    }

    public static void resumeEffect(int id) {
        Recorder.record("EngineSound", "resumeEffect", id);
    }

    public static void pauseAllEffects() {
        Recorder.record("EngineSound", "pauseAllEffects");
    }

    public static void resumeAllEffects() {
        Recorder.record("EngineSound", "resumeAllEffects");
    }

    public static void setEffectVolume(int id, float volume) {
        Recorder.record("EngineSound", "setEffectVolume", id, volume);
    }

    public static void setEffectPitch(int id, float pitch) {
        Recorder.record("EngineSound", "setEffectPitch", id, pitch);
    }

    /** Records the count and the ids joined by ",". */
    public static void stopEffects(int[] ids, int count) {
        StringBuilder joined = new StringBuilder();
        for (int i = 0; ids != null && i < ids.length; i++) {
            joined.append(i == 0 ? "" : ",").append(ids[i]);
        }
        Recorder.record("EngineSound", "stopEffects", joined.toString(), count);
    }

    public static void preloadEffect(String path) {
        Recorder.record("EngineSound", "preloadEffect", path);
    }

    public static void unloadEffect(String path) {
        Recorder.record("EngineSound", "unloadEffect", path);
    }

    public static void end() {
        Recorder.record("EngineSound", "end");
        State.set(PREFIX + "musicPlaying", "false");
    }

    /** Seconds into the next background music at which it starts. */
    public static void setOffsetTime(float seconds) {
        Recorder.record("EngineSound", "setOffsetTime", seconds);
    }

    private static File file(String path) {
        File f = new File(path);
        if (f.isAbsolute()) {
            return f;
        }
        String content = State.get("RepositoryService.assetsDir");
        if (content == null) {
            content = System.getenv("PET_CONTENT_DIR");
        }
        return new File(content != null ? content : "content", path);
    }

    private static boolean exists(String path) {
        return path != null && !path.isEmpty() && file(path).isFile();
    }
}
