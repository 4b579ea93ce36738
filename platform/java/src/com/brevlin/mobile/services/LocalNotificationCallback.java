package com.brevlin.mobile.services;

/**
 * The device's reminder callbacks into the game library, implemented by the
 * library. state: 1 the tap launched the app, 2 the app was in the
 * background, 3 it was active.
 */
public final class LocalNotificationCallback {
    private LocalNotificationCallback() {}

    public static native void notificationTapped(String id, String text, String scene, int state);

    /** The app is about to exit; the library answers with exitAppAfterCallback. */
    public static native void beforeAppExit();
}
