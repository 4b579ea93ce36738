package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * Sharing by mail and saving pictures to the device's gallery. State:
 * "EmailComposerService.canSave" ("false" to refuse; true when unset),
 * "EmailComposerService.html." + name (the answer of getHTMLContents; empty
 * when unset).
 */
public class EmailComposerService {
    public boolean canSave() {
        Recorder.record("EmailComposerService", "canSave");
        return !"false".equals(State.get("EmailComposerService.canSave"));
    }

    public void sendMail(String address, String subject, String body, String attachment, float x, float y,
            float width, float height, boolean html) {
        Recorder.record("EmailComposerService", "sendMail", address, subject, body, attachment, x, y, width, height,
                html);
    }

    public String getHTMLContents(String name) {
        Recorder.record("EmailComposerService", "getHTMLContents", name);
        String contents = State.get("EmailComposerService.html." + name);
        return contents == null ? "" : contents;
    }

    /** A part of the screen, in points from the bottom left. */
    public void saveToPhotoGallery(float x, float y, float width, float height) {
        Recorder.record("EmailComposerService", "saveToPhotoGallery", x, y, width, height);
    }

    /** A picture file. */
    public void saveToPhotoGallery(String path) {
        Recorder.record("EmailComposerService", "saveToPhotoGallery", path);
    }
}
