package com.brevlin.mobile.services.webview;

/**
 * The web view's callbacks into the game library, implemented by the library.
 * The design size and shouldOverrideUrlLoading answer on the calling thread.
 */
public final class WebViewJniBridge {
    private WebViewJniBridge() {}

    /** closeSound may be null (no sound). */
    public static native void onWebViewClosed(String closeSound, boolean showAds);

    /** The game's window in points. */
    public static native float getDesignResolutionWidth();

    public static native float getDesignResolutionHeight();

    /** True when the game handles the URL itself (its keys and values come from the URL's query). */
    public static native boolean shouldOverrideUrlLoading(String scheme, String[] keys, String[] values);
}
