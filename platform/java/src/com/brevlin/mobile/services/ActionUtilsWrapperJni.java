package com.brevlin.mobile.services;

/**
 * The app's general callbacks into the game library, implemented by the
 * library: variables, purchases, the back key, the more-apps shelf and the ad
 * networks' events. setVar, getVar, getSceneIndex, startBookshelf and
 * onChartboostLoad act on the calling thread; the rest on the engine's
 * thread on a later frame.
 */
public final class ActionUtilsWrapperJni {
    private ActionUtilsWrapperJni() {}

    public static native void setVar(String name, float value);

    public static native float getVar(String name);

    public static native void adsBlockingViewAdded();

    public static native void adsBlockingViewRemoved();

    public static native void inAppPurchaseComplete();

    public static native void inAppPurchaseRefund();

    public static native void inAppPurchaseFailed();

    public static native void newPurchase(String productId);

    public static native int getSceneIndex();

    public static native void onBackPressed();

    public static native void showExitDialog();

    public static native void hideExitDialog();

    public static native void scaleScene();

    public static native void startBookshelf();

    public static native void notifyCameraTookPicture();

    public static native void scaleSceneToFullScreen();

    public static native void reloadServices(int status);

    /** Whether the ad just loaded at location should be shown. */
    public static native boolean onChartboostLoad(String location, boolean loaded);

    public static native void onChartboostClose(String location);

    public static native void onChartboostCached(String location);

    public static native void onInterstitialAdReceived(boolean received);

    public static native void onInterstitialAdClose();

    public static native void applicationWillTerminate();
}
