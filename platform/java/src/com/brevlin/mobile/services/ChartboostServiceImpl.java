package com.brevlin.mobile.services;

import org.standin.Recorder;

/** The interstitial network: every call recorded. */
public class ChartboostServiceImpl {
    public void cacheInterstitial(String location) {
        Recorder.record("ChartboostServiceImpl", "cacheInterstitial", location);
    }

    public void showInterstitial(String location) {
        Recorder.record("ChartboostServiceImpl", "showInterstitial", location);
    }

    public void showMoreApps() {
        Recorder.record("ChartboostServiceImpl", "showMoreApps");
    }
}
