package com.brevlin.mobile.services.webview;

import org.standin.Recorder;

/** The web view drawn over the game: every opening recorded. */
public class WebViewService {
    public void openWebViewWithUrl(String url, float value1, float value2, float value3, float value4, float value5,
            float value6, String closeButtonImage, String tapSound) {
        Recorder.record("WebViewService", "openWebViewWithUrl", url, value1, value2, value3, value4, value5, value6,
                closeButtonImage, tapSound);
    }
}
