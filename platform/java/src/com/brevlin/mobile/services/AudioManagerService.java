package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/** The device's sound state. State: "AudioManagerService.muted" ("true" when the device is muted). */
public class AudioManagerService {
    public boolean initMuteTest() {
        Recorder.record("AudioManagerService", "initMuteTest");
        return "true".equals(State.get("AudioManagerService.muted"));
    }

    public void displayMuteAlert(String title, String message, String okButton, String helpButton,
            String neverButton) {
        Recorder.record("AudioManagerService", "displayMuteAlert", title, message, okButton, helpButton, neverButton);
    }
}
