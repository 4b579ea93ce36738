package com.brevlin.mobile.services;

/**
 * The gestures the app's recognisers report to the game library, on the UI
 * thread or any other: a tap, a swipe (velocity x, y, then from x, y and to
 * x, y), a pan (cumulative translation x, y and two further values), a pinch
 * (scale since the start, focus x, y), a rotation (radians since the start),
 * the starts of pan, pinch and rotation, and the end of a gesture (0 pinch,
 * 1 tap, 2 pan, 3 rotation). Implemented by the library.
 */
public final class GestureWrapperJni {
    private GestureWrapperJni() {}

    public static native void notifyTap();

    public static native void notifySwipe(float f1, float f2, float f3, float f4, float f5, float f6);

    public static native void notifyPan(float f1, float f2, float f3, float f4);

    public static native void notifyPinch(float scale, float x, float y);

    public static native void notifyRotation(float angle);

    public static native void notifyPanStarted();

    public static native void notifyPinchStarted();

    public static native void notifyRotateStarted();

    public static native void notifyGestureEnded(int type);
}
