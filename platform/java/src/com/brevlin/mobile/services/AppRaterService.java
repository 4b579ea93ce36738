package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The prompt asking the player to rate the app. State:
 * "AppRaterService.ratingConditionsHaveBeenMet" ("true" to answer true).
 */
public class AppRaterService {
    public void setParams(String bundleId, double days, int uses, double reminding) {
        Recorder.record("AppRaterService", "setParams", bundleId, days, uses, reminding);
    }

    public void setRateAlways(boolean always) {
        Recorder.record("AppRaterService", "setRateAlways", always);
    }

    public void start() {
        Recorder.record("AppRaterService", "start");
    }

    public boolean ratingConditionsHaveBeenMet() {
        Recorder.record("AppRaterService", "ratingConditionsHaveBeenMet");
        return "true".equals(State.get("AppRaterService.ratingConditionsHaveBeenMet"));
    }

    public void setTextParams(String title, String message, String rateButton, String laterButton) {
        Recorder.record("AppRaterService", "setTextParams", title, message, rateButton, laterButton);
    }
}
