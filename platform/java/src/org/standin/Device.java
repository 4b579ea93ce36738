package org.standin;

import com.brevlin.mobile.services.ActionUtilsWrapperJni;
import org.engine2d.lib.EngineRenderer;

/**
 * The phone's side of the app's life, for the host and the tests: the one
 * renderer of the app's GL view, and the system telling the app it pauses,
 * resumes or ends. Each call runs on the calling thread, which plays the GL
 * thread for the renderer's entries.
 */
public final class Device {
    private static final EngineRenderer RENDERER = new EngineRenderer();

    private Device() {}

    public static void surfaceCreated(int width, int height) {
        RENDERER.onSurfaceCreated(width, height);
    }

    public static void drawFrame(float seconds) {
        RENDERER.onDrawFrame(seconds);
    }

    public static void pause() {
        RENDERER.onPause();
    }

    /** Answers the reload status the app reported for awaySeconds away. */
    public static int resume(long awaySeconds) {
        return RENDERER.onResume(awaySeconds);
    }

    /** The frame loop has stopped; the app ends. */
    public static void terminate() {
        Recorder.record("Device", "terminate");
        ActionUtilsWrapperJni.applicationWillTerminate();
    }
}
