package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * Full-screen interstitial ads of the banner network.
 *
 * State: "InterstitialAdGeneratorService.requestAnswer" ("true" or not): the
 * answer of requestInterstitialAd.
 */
public class InterstitialAdGeneratorService {
    public boolean requestInterstitialAd() {
        Recorder.record("InterstitialAdGeneratorService", "requestInterstitialAd");
        return "true".equals(State.get("InterstitialAdGeneratorService.requestAnswer"));
    }

    public void showInterstitialAd() {
        Recorder.record("InterstitialAdGeneratorService", "showInterstitialAd");
    }
}
