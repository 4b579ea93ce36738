package com.brevlin.mobile.services;

import java.io.UncheckedIOException;
import java.util.LinkedHashMap;
import java.util.Map;
import org.standin.Recorder;
import org.standin.State;

/**
 * The user's persistent data. A put or remove takes effect for later reads at
 * once but reaches the persisted store (the State) only with save(); unsaved
 * changes are lost with the service object, as at the app's end. When the
 * State keeps this store on disk, save() has written it when it returns.
 *
 * State: every saved value as "UserDataService." + key; a value nested under a
 * parent key as "UserDataService." + parentKey + "/" + key;
 * "UserDataService.isUpdate" ("true" when the installation is an update).
 */
public class UserDataService {
    private static final String PREFIX = "UserDataService.";

    /** Unsaved changes in order; a null value is a removal. */
    private final Map<String, String> pending = new LinkedHashMap<>();

    public synchronized String get(String key) {
        Recorder.record("UserDataService", "get", key);
        return read(key);
    }

    public synchronized String get(String key, String parentKey) {
        Recorder.record("UserDataService", "get", key, parentKey);
        return read(nested(key, parentKey));
    }

    public synchronized void put(String key, String value) {
        Recorder.record("UserDataService", "put", key, value);
        if (key != null) {
            pending.put(key, value);
        }
    }

    public synchronized void put(String key, String value, String parentKey) {
        Recorder.record("UserDataService", "put", key, value, parentKey);
        if (key != null) {
            pending.put(nested(key, parentKey), value);
        }
    }

    public synchronized void remove(String key) {
        Recorder.record("UserDataService", "remove", key);
        if (key != null) {
            pending.put(key, null);
        }
    }

    public synchronized void save() {
        Recorder.record("UserDataService", "save");
        Map<String, String> changes = new LinkedHashMap<>();
        for (Map.Entry<String, String> change : pending.entrySet()) {
            changes.put(PREFIX + change.getKey(), change.getValue());
        }
        pending.clear();
        try {
            State.setAll(changes);
        } catch (UncheckedIOException e) {
            // save() cannot answer a failure; the values stay readable in
            // memory and the store's next write carries them.
            System.err.println("UserDataService.save: " + e.getMessage() + ": " + e.getCause());
        }
    }

    public synchronized boolean isUpdate() {
        Recorder.record("UserDataService", "isUpdate");
        return "true".equals(State.get(PREFIX + "isUpdate"));
    }

    private String read(String key) {
        if (key == null) {
            return null;
        }
        if (pending.containsKey(key)) {
            return pending.get(key);
        }
        return State.get(PREFIX + key);
    }

    private static String nested(String key, String parentKey) {
        return parentKey == null ? key : parentKey + "/" + key;
    }
}
