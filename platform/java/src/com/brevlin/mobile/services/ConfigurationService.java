package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The app's configuration values (local and remote configuration files merged).
 *
 * State: every value as "ConfigurationService." + key. The store link, the
 * remote configuration path and the arrival flag are values like any other:
 * "applicationLink", "s3ConfigPath", "gotAllConfigurationFiles" ("true" or
 * "false"; true when unset).
 */
public class ConfigurationService {
    private static final String PREFIX = "ConfigurationService.";

    public String get(String key) {
        Recorder.record("ConfigurationService", "get", key);
        return key == null ? null : State.get(PREFIX + key);
    }

    public String getApplicationLink() {
        Recorder.record("ConfigurationService", "getApplicationLink");
        return State.get(PREFIX + "applicationLink");
    }

    public String getS3ConfigPath() {
        Recorder.record("ConfigurationService", "getS3ConfigPath");
        return State.get(PREFIX + "s3ConfigPath");
    }

    public boolean gotAllConfigurationFiles() {
        Recorder.record("ConfigurationService", "gotAllConfigurationFiles");
        return !"false".equals(State.get(PREFIX + "gotAllConfigurationFiles"));
    }

    public void loadExteranlConfigFiles() {
        Recorder.record("ConfigurationService", "loadExteranlConfigFiles");
    }
}
