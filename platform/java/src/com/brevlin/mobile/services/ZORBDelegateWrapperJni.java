package com.brevlin.mobile.services;

/**
 * The publishing SDK's delegate: rewarded-ad and more-apps shelf events,
 * reported to the game library on the SDK's threads. Implemented by the
 * library.
 */
public final class ZORBDelegateWrapperJni {
    private ZORBDelegateWrapperJni() {}

    public static native void adIsReady();

    public static native void adIsNotReady();

    public static native void adWillShow();

    public static native void adDidClose();

    public static native void adShouldReward();

    public static native void adShouldNotReward();

    public static native void appshelfWillShow();

    public static native void appshelfDidClose();

    public static native void appshelfLocationLoaded();
}
