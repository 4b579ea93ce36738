package org.engine2d.lib;

import com.brevlin.mobile.services.ActionUtilsWrapperJni;
import org.standin.Recorder;
import org.standin.State;

/**
 * The engine's Java renderer: tells the native side that a GL surface of a
 * given size (pixels) exists, asks it for frames, and reports the app's pause
 * and resume. The game library implements the native entries
 * (Java_org_engine2d_lib_EngineRenderer_nativeInit and its siblings); they
 * run on the GL thread, nativeInit the first time to launch the game and
 * after a lost GL context to restore the drawing state.
 *
 * After a resume the app tells the game how long it was away:
 * ActionUtilsWrapperJni.reloadServices(status) with 0 (short absence), 1 (a
 * new session) or 2 (the game restarts from its cover). The limits are
 * State "EngineRenderer.newSessionAfterSeconds" (default 1800) and
 * "EngineRenderer.restartAfterSeconds" (default 14400).
 */
public final class EngineRenderer {
    static final long DEFAULT_NEW_SESSION_SECONDS = 30 * 60;
    static final long DEFAULT_RESTART_SECONDS = 4 * 60 * 60;

    private int width;
    private int height;

    public void onSurfaceCreated(int width, int height) {
        this.width = width;
        this.height = height;
        Recorder.record("EngineRenderer", "onSurfaceCreated", width, height);
        nativeInit(width, height);
    }

    /** One frame; seconds since the previous one. */
    public void onDrawFrame(float seconds) {
        nativeRender(seconds);
    }

    public void onPause() {
        Recorder.record("EngineRenderer", "onPause");
        nativeOnPause();
    }

    /** The return to the foreground after awaySeconds in the background; answers the status reported. */
    public int onResume(long awaySeconds) {
        Recorder.record("EngineRenderer", "onResume", awaySeconds);
        nativeOnResume();
        int status = reloadStatus(awaySeconds);
        ActionUtilsWrapperJni.reloadServices(status);
        return status;
    }

    /** 0, 1 or 2 for an absence of awaySeconds, by the limits in the state. */
    public static int reloadStatus(long awaySeconds) {
        long restart = limit("EngineRenderer.restartAfterSeconds", DEFAULT_RESTART_SECONDS);
        long newSession = limit("EngineRenderer.newSessionAfterSeconds", DEFAULT_NEW_SESSION_SECONDS);
        if (awaySeconds >= restart) {
            return 2;
        }
        return awaySeconds >= newSession ? 1 : 0;
    }

    private static long limit(String key, long fallback) {
        String text = State.get(key);
        if (text == null) {
            return fallback;
        }
        try {
            return Long.parseLong(text.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public int getWidth() {
        return width;
    }

    public int getHeight() {
        return height;
    }

    private native void nativeInit(int width, int height);

    private native void nativeRender(float seconds);

    private native void nativeOnPause();

    private native void nativeOnResume();
}
