package com.brevlin.mobile.services;

/**
 * The game services' events, reported to the game library. The native methods
 * are implemented by the library; report() lets the stand-in services, tests
 * and the host deliver an event by method name on the calling thread.
 */
public class GoogleServiceDelegateWrapperJni {
    public native void leaderboardWillShow();

    public native void leaderboardDidClose();

    public native void achievementsWillShow();

    public native void achievementsDidClose();

    public native void socialServiceConnected();

    public native void connectDialogWillShow();

    public native void connectDialogDidClose();

    public native void connectionFailed(String errorCode);

    /** Delivers the event without argument named by its method. */
    public static void report(String event) {
        GoogleServiceDelegateWrapperJni delegate = new GoogleServiceDelegateWrapperJni();
        switch (event) {
            case "leaderboardWillShow": delegate.leaderboardWillShow(); break;
            case "leaderboardDidClose": delegate.leaderboardDidClose(); break;
            case "achievementsWillShow": delegate.achievementsWillShow(); break;
            case "achievementsDidClose": delegate.achievementsDidClose(); break;
            case "socialServiceConnected": delegate.socialServiceConnected(); break;
            case "connectDialogWillShow": delegate.connectDialogWillShow(); break;
            case "connectDialogDidClose": delegate.connectDialogDidClose(); break;
            default: throw new IllegalArgumentException("no game-services event " + event);
        }
    }

    /** Delivers a connection failure with its error code (null allowed). */
    public static void reportConnectionFailed(String errorCode) {
        new GoogleServiceDelegateWrapperJni().connectionFailed(errorCode);
    }
}
