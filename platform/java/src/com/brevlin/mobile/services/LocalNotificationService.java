package com.brevlin.mobile.services;

import org.standin.Recorder;
import org.standin.State;

/**
 * The device's local notifications (reminders shown while the app is in the
 * background). Every call is recorded; the reminders still pending are kept in
 * the State so the host can show them and "tap" one.
 *
 * State, per pending reminder: "LocalNotificationService." + id + ".FireTime"
 * (seconds since the epoch, decimal), ".Text", ".Sound" and ".Scene". A second
 * request under the same id replaces the first; a fire time in the past is
 * kept as given (the device would show it at once).
 */
public class LocalNotificationService {
    private static final String PREFIX = "LocalNotificationService.";
    private static final String[] FIELDS = {".FireTime", ".Text", ".Sound", ".Scene"};

    public void scheduleNotification(String id, int fireTime, String text, String soundFile, String scene) {
        Recorder.record("LocalNotificationService", "scheduleNotification", id, fireTime, text, soundFile, scene);
        if (id == null) {
            return;
        }
        State.set(PREFIX + id + ".FireTime", Integer.toString(fireTime));
        State.set(PREFIX + id + ".Text", text);
        State.set(PREFIX + id + ".Sound", soundFile);
        State.set(PREFIX + id + ".Scene", scene);
    }

    public void removeNotification(String id) {
        Recorder.record("LocalNotificationService", "removeNotification", id);
        if (id == null) {
            return;
        }
        for (String field : FIELDS) {
            State.remove(PREFIX + id + field);
        }
    }

    public void removeAllNotification() {
        Recorder.record("LocalNotificationService", "removeAllNotification");
        for (String key : State.keysWithPrefix(PREFIX)) {
            State.remove(key);
        }
    }
}
