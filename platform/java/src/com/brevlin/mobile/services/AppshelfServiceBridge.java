package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The publishing SDK's more-apps shelf.
 *
 * State: "AppshelfServiceBridge.houseAdsConfiguration": the JSON text that
 * getHouseAdsConfiguration answers (null when unset).
 */
public class AppshelfServiceBridge {
    public void showAppshelf(String location) {
        Recorder.record("AppshelfServiceBridge", "showAppshelf", location);
    }

    public String getHouseAdsConfiguration() {
        Recorder.record("AppshelfServiceBridge", "getHouseAdsConfiguration");
        return State.get("AppshelfServiceBridge.houseAdsConfiguration");
    }
}
