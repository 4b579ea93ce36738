package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/** The device's preferred language. State: "LanguageService.preferredLanguage" ("en" when unset). */
public class LanguageService {
    public String getPreferredLanguage() {
        Recorder.record("LanguageService", "getPreferredLanguage");
        return State.get("LanguageService.preferredLanguage", "en");
    }
}
