package com.brevlin.mobile.services;

/**
 * The app's door to the native score table. The methods are implemented by
 * the game library; getScore and scoreExists answer at once on the calling
 * thread, setScore takes effect on the engine's thread on a later frame.
 */
public final class GameDataManagerWrapperJni {
    private GameDataManagerWrapperJni() {}

    /** The score's value, or -1 when there is no score with that id. */
    public static native int getScore(String scoreId);

    /** Sets the score's value when the score exists; does nothing otherwise. */
    public static native void setScore(String scoreId, int value);

    public static native boolean scoreExists(String scoreId);
}
