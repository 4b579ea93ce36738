package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * Rewarded video ads. State: "RewardedAdsServiceBridge.adReady", ".adPlaying"
 * ("true" or not); ".showAdFails" "true": the ad network refuses to show
 * (showAd throws).
 */
public class RewardedAdsServiceBridge {
    private static final String PREFIX = "RewardedAdsServiceBridge.";

    public boolean isAdReady() {
        Recorder.record("RewardedAdsServiceBridge", "isAdReady");
        return "true".equals(State.get(PREFIX + "adReady"));
    }

    public boolean isAdPlaying() {
        Recorder.record("RewardedAdsServiceBridge", "isAdPlaying");
        return "true".equals(State.get(PREFIX + "adPlaying"));
    }

    public void showAd() {
        Recorder.record("RewardedAdsServiceBridge", "showAd");
        if ("true".equals(State.get(PREFIX + "showAdFails"))) {
            throw new IllegalStateException("the ad network did not show the ad");
        }
    }
}
