package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/** Sharing by mail. State: "EmailComposerService.canSave" ("false" to refuse; true when unset). */
public class EmailComposerService {
    public boolean canSave() {
        Recorder.record("EmailComposerService", "canSave");
        return !"false".equals(State.get("EmailComposerService.canSave"));
    }
}
