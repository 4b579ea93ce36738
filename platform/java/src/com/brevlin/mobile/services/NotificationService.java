package com.brevlin.mobile.services;

import org.standin.Recorder;

/** Named events for the Java side (for example "removeView"); recorded only. */
public class NotificationService {
    public void postNotification(String name) {
        Recorder.record("NotificationService", "postNotification", name);
    }
}
