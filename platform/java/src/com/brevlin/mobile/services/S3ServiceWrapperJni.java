package com.brevlin.mobile.services;

/** Remote-file events for the game library, which implements notifyWrapper. */
public final class S3ServiceWrapperJni {
    private S3ServiceWrapperJni() {}

    /** eventName: "fileLoaded", "fileDoesntExist", "fileNotReachable" or "remoteConfigUpdateDone". */
    public static native void notifyWrapper(String eventName, String path);
}
