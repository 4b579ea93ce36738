package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The banner-ad service: the banner's metrics.
 *
 * State: "AdGeneratorService.adHeight", ".adWidth" (pixels) and ".density"
 * (pixels per point), decimal; 0 when unset.
 */
public class AdGeneratorService {
    private static final String PREFIX = "AdGeneratorService.";

    public float getAdHeight() {
        Recorder.record("AdGeneratorService", "getAdHeight");
        return number("adHeight");
    }

    public float getAdWidth() {
        Recorder.record("AdGeneratorService", "getAdWidth");
        return number("adWidth");
    }

    public float getDensity() {
        Recorder.record("AdGeneratorService", "getDensity");
        return number("density");
    }

    private static float number(String name) {
        return Float.parseFloat(State.get(PREFIX + name, "0"));
    }
}
