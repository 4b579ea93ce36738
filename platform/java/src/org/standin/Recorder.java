package org.standin;

import java.util.ArrayList;
import java.util.List;

/** Every call the native library made into the stand-in Java side, oldest first. */
public final class Recorder {
    /** Separates class, method and arguments in a snapshot entry. */
    public static final char SEPARATOR = '\u0001';

    private static final List<String> CALLS = new ArrayList<>();

    private Recorder() {}

    public static synchronized void record(String service, String method, Object... args) {
        StringBuilder entry = new StringBuilder(service).append(SEPARATOR).append(method);
        for (Object arg : args) {
            entry.append(SEPARATOR).append(String.valueOf(arg));
        }
        CALLS.add(entry.toString());
    }

    /** The calls so far, each "service SEP method (SEP argument)*". */
    public static synchronized String[] snapshot() {
        return CALLS.toArray(new String[0]);
    }

    public static synchronized void clear() {
        CALLS.clear();
    }
}
