package com.brevlin.mobile.services;

import org.standin.Recorder;

/** Analytics events, timed events and screen views; recorded only. */
public class AnalyticsService {
    public void logEvent(String event, boolean timed) {
        Recorder.record("AnalyticsService", "logEvent", event, timed);
    }

    public void logEventWithParam(String event, String name, String value, boolean timed) {
        Recorder.record("AnalyticsService", "logEventWithParam", event, name, value, timed);
    }

    public void logEventWithParam2(String event, String name1, String value1, String name2, String value2,
            boolean timed) {
        Recorder.record("AnalyticsService", "logEventWithParam2", event, name1, value1, name2, value2, timed);
    }

    public void logEventWithParam3(String event, String name1, String value1, String name2, String value2,
            String name3, String value3, boolean timed) {
        Recorder.record("AnalyticsService", "logEventWithParam3", event, name1, value1, name2, value2, name3, value3,
                timed);
    }

    /** names and values: the items joined, each followed by ",". */
    public void logEventWithParams(String event, String names, String values, boolean timed) {
        Recorder.record("AnalyticsService", "logEventWithParams", event, names, values, timed);
    }

    public void endTimedEvent(String event) {
        Recorder.record("AnalyticsService", "endTimedEvent", event);
    }

    public void sendView(String name) {
        Recorder.record("AnalyticsService", "sendView", name);
    }
}
