package com.brevlin.zorbkit.core;

import com.brevlin.mobile.services.di.DI;
import com.brevlin.zorbkit.services.GameLevelData;
import org.standin.Recorder;

/**
 * The publishing SDK's service root. Both the root and its level-data service
 * come from the app's injector, so a test can make either answer null.
 */
public class ServiceManager {
    public static ServiceManager instance() {
        Recorder.record("ServiceManager", "instance");
        return DI.getRootInjector().getInstance(ServiceManager.class);
    }

    public GameLevelData getGameLevelData() {
        Recorder.record("ServiceManager", "getGameLevelData");
        return DI.getRootInjector().getInstance(GameLevelData.class);
    }
}
