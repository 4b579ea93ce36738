package org.engine2d.lib;

import org.standin.Recorder;

/**
 * The engine's Java renderer: tells the native side that a GL surface of a
 * given size (pixels) exists. The game library implements nativeInit
 * (exported as Java_org_engine2d_lib_EngineRenderer_nativeInit); it runs on
 * the GL thread, the first time to launch the game and after a lost GL
 * context to restore the drawing state.
 */
public final class EngineRenderer {
    private int width;
    private int height;

    public void onSurfaceCreated(int width, int height) {
        this.width = width;
        this.height = height;
        Recorder.record("EngineRenderer", "onSurfaceCreated", width, height);
        nativeInit(width, height);
    }

    public int getWidth() {
        return width;
    }

    public int getHeight() {
        return height;
    }

    private native void nativeInit(int width, int height);
}
