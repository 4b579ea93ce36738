package com.brevlin.mobile.services;

import java.io.UncheckedIOException;
import org.standin.Recorder;
import org.standin.State;

/**
 * The persistent key/value store of the game data (scores, milestones,
 * wallets). Keys arrive whole, prefix included.
 *
 * State: "KeyValueStorage.applicationName" (the application's name; "Pet" when
 * unset), "KeyValueStorage.writable" ("false" makes every write fail), and
 * every stored pair as "KeyValueStorage." + full key. When the State keeps
 * this store on disk, a write or delete is there when it returns; one that
 * cannot be written answers false.
 */
public class KeyValueStorage {
    static final String PREFIX = "KeyValueStorage.";

    public String getApplicationName() {
        Recorder.record("KeyValueStorage", "getApplicationName");
        return State.get(PREFIX + "applicationName", "Pet");
    }

    public boolean hasKey(String key) {
        Recorder.record("KeyValueStorage", "hasKey", key);
        return key != null && State.has(PREFIX + key);
    }

    public String readKeyValue(String key) {
        Recorder.record("KeyValueStorage", "readKeyValue", key);
        return key == null ? null : State.get(PREFIX + key);
    }

    public boolean writeKeyValue(String key, String value) {
        Recorder.record("KeyValueStorage", "writeKeyValue", key, value);
        if (key == null || value == null || "false".equals(State.get(PREFIX + "writable"))) {
            return false;
        }
        try {
            State.set(PREFIX + key, value);
            return true;
        } catch (UncheckedIOException e) {
            System.err.println("KeyValueStorage.writeKeyValue: " + e.getMessage() + ": " + e.getCause());
            return false;
        }
    }

    public boolean deleteKeyValue(String key) {
        Recorder.record("KeyValueStorage", "deleteKeyValue", key);
        try {
            return key != null && State.remove(PREFIX + key);
        } catch (UncheckedIOException e) {
            System.err.println("KeyValueStorage.deleteKeyValue: " + e.getMessage() + ": " + e.getCause());
            return false;
        }
    }
}
