package org.standin;

import java.io.IOException;
import java.io.Reader;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

/**
 * The answers of the stand-in services and what they keep (user data,
 * key/value storage...), as one map of text keys. Tests and the host set it;
 * the host saves it to a file between runs. Keys are "Service.name" by
 * convention, for example "ConfigurationService.logEnable".
 */
public final class State {
    private static final Map<String, String> VALUES = new TreeMap<>();

    private State() {}

    public static synchronized String get(String key) {
        return VALUES.get(key);
    }

    public static synchronized String get(String key, String fallback) {
        String value = VALUES.get(key);
        return value != null ? value : fallback;
    }

    public static synchronized boolean has(String key) {
        return VALUES.containsKey(key);
    }

    public static synchronized void set(String key, String value) {
        if (value == null) {
            VALUES.remove(key);
        } else {
            VALUES.put(key, value);
        }
    }

    public static synchronized boolean remove(String key) {
        return VALUES.remove(key) != null;
    }

    /** The keys that begin with prefix, in ascending order. */
    public static synchronized String[] keysWithPrefix(String prefix) {
        return VALUES.keySet().stream().filter(k -> k.startsWith(prefix)).toArray(String[]::new);
    }

    public static synchronized void clear() {
        VALUES.clear();
    }

    public static synchronized void saveTo(String file) throws IOException {
        Properties properties = new Properties();
        properties.putAll(VALUES);
        Path path = Paths.get(file);
        Path parent = path.toAbsolutePath().getParent();
        if (parent != null) {
            Files.createDirectories(parent);
        }
        Path temporary = Paths.get(file + ".tmp");
        try (Writer out = Files.newBufferedWriter(temporary, StandardCharsets.UTF_8)) {
            properties.store(out, "stand-in Java side state");
        }
        Files.move(temporary, path, java.nio.file.StandardCopyOption.REPLACE_EXISTING,
                java.nio.file.StandardCopyOption.ATOMIC_MOVE);
    }

    /** Replaces the state with the file's; a missing file leaves an empty state. */
    public static synchronized void loadFrom(String file) throws IOException {
        VALUES.clear();
        Path path = Paths.get(file);
        if (!Files.exists(path)) {
            return;
        }
        Properties properties = new Properties();
        try (Reader in = Files.newBufferedReader(path, StandardCharsets.UTF_8)) {
            properties.load(in);
        }
        for (String key : properties.stringPropertyNames()) {
            VALUES.put(key, properties.getProperty(key));
        }
    }
}
