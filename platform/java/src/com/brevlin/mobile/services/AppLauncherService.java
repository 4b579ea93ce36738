package com.brevlin.mobile.services;

import java.util.Arrays;
import org.standin.Recorder;
import org.standin.State;

/**
 * Opens other apps and the store. State: "AppLauncherService.installed" (a
 * comma-separated list of the app ids or URL schemes installed on the device;
 * none when unset).
 */
public class AppLauncherService {
    public void OpenApp(String appId, String link) {
        Recorder.record("AppLauncherService", "OpenApp", appId, link);
    }

    public void openStoreApp() {
        Recorder.record("AppLauncherService", "openStoreApp");
    }

    public boolean isLocalApp(String appId) {
        Recorder.record("AppLauncherService", "isLocalApp", appId);
        String installed = State.get("AppLauncherService.installed");
        if (installed == null || appId == null) {
            return false;
        }
        return Arrays.stream(installed.split(",")).map(String::trim).anyMatch(appId::equals);
    }
}
