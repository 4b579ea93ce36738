package org.standin;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.StringReader;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.TreeMap;

/**
 * The answers of the stand-in services and what they keep (user data,
 * key/value storage...), as one map of text keys. Tests and the host set it.
 * Keys are "Service.name" by convention, for example
 * "ConfigurationService.logEnable".
 *
 * What a device keeps on disk can be kept on disk here too: persist(prefix,
 * file) makes every key that begins with prefix a store of its own, one small
 * file of "key=value" lines, and from then on a change of such a key is in
 * that file before the call returns, so a killed process loses at most the
 * change under way. A new or changed value is one line added at the file's
 * end (a later line of a key holds over an earlier one); the file is written
 * whole, to a temporary file beside it then moved over the old one, when the
 * store opens with superseded lines, when a key is removed, after a failed
 * write, and when superseded lines have come to outnumber the live ones. The
 * game's first start writes a few hundred values one call at a time, and a
 * whole-file move for each was most of a short run. Only a store whose
 * content changed is written. There is no fsync: a finished write or move
 * survives the process being killed, which is what the stand-in promises;
 * surviving a power cut is the device's business.
 */
public final class State {
    private static final TreeMap<String, String> VALUES = new TreeMap<>();
    /** Persisted prefixes and their files, in the order they were opened. */
    private static final Map<String, Store> STORES = new LinkedHashMap<>();

    /** A persisted prefix's file and what it holds. */
    private static final class Store {
        final Path path;
        /** Lines in the file, superseded ones included. */
        int lines;
        /** Keys at the last whole write: past twice as many lines (and 64 more) the file is written whole again. */
        int keysWritten;
        /** The last write failed: memory holds more than the file, which may end in a cut line. */
        boolean unwritten;

        Store(Path path) {
            this.path = path;
        }
    }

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

    /**
     * Sets (or, for a null value, removes) a key. Throws UncheckedIOException
     * when the key belongs to a store whose file cannot be written; the value
     * is then kept in memory only.
     */
    public static synchronized void set(String key, String value) {
        setAll(Collections.singletonMap(key, value));
    }

    /** Sets several keys (null values remove) with one write per store touched. */
    public static synchronized void setAll(Map<String, String> values) {
        Map<String, StringBuilder> added = new LinkedHashMap<>(); // the lines to add, by store
        Set<String> whole = new HashSet<>(); // the stores to write whole
        for (Map.Entry<String, String> entry : values.entrySet()) {
            String key = entry.getKey();
            boolean changed = change(key, entry.getValue());
            String prefix = key == null ? null : storeOf(key);
            Store store = prefix == null ? null : STORES.get(prefix);
            if (store == null || !(changed || store.unwritten)) {
                continue;
            }
            if (entry.getValue() == null || store.unwritten) {
                whole.add(prefix);
            } else {
                StringBuilder lines = added.get(prefix);
                if (lines == null) {
                    lines = new StringBuilder();
                    added.put(prefix, lines);
                }
                line(key, entry.getValue(), lines);
            }
        }
        for (String prefix : whole) {
            added.remove(prefix);
            write(prefix);
        }
        for (Map.Entry<String, StringBuilder> lines : added.entrySet()) {
            append(lines.getKey(), lines.getValue());
        }
    }

    public static synchronized boolean remove(String key) {
        boolean removed = VALUES.containsKey(key);
        set(key, null);
        return removed;
    }

    /** The keys that begin with prefix, in ascending order. */
    public static synchronized String[] keysWithPrefix(String prefix) {
        List<String> keys = new ArrayList<>();
        for (String key : VALUES.tailMap(prefix).keySet()) {
            if (!key.startsWith(prefix)) {
                break;
            }
            keys.add(key);
        }
        return keys.toArray(new String[0]);
    }

    /** Forgets every value and every store (the files stay as they are). */
    public static synchronized void clear() {
        VALUES.clear();
        STORES.clear();
    }

    /**
     * Makes the keys beginning with prefix a store kept in file: its values
     * replace those in memory, and later changes are written through. A
     * damaged file does not stop the start: what can be read is read, and
     * what cannot (a line that is not UTF-8 or has a bad escape, a last line
     * cut short, a folder in the file's place, a temporary file left by an
     * interrupted write) is set aside under a new name beside it. Returns one line for each thing set
     * aside, empty when the store was sound. Throws IOException only when the
     * store cannot be kept at all (its folder cannot be made or written).
     */
    public static synchronized String[] persist(String prefix, String file) throws IOException {
        Path path = Paths.get(file).toAbsolutePath();
        Files.createDirectories(path.getParent());
        List<String> notes = new ArrayList<>();
        Path temporary = temporaryOf(path);
        if (Files.exists(temporary, java.nio.file.LinkOption.NOFOLLOW_LINKS)) {
            notes.add(name(temporary) + " was left by an interrupted write; set aside as "
                    + name(setAside(temporary)));
        }
        for (String key : keysWithPrefix(prefix)) {
            change(key, null);
        }
        Store store = new Store(path);
        STORES.put(prefix, store);
        if (Files.isDirectory(path)) {
            notes.add(name(path) + " is a folder, not a file; set aside as " + name(setAside(path))
                    + "; the store starts empty");
            return notes.toArray(new String[0]);
        }
        if (!Files.exists(path)) {
            return notes.toArray(new String[0]);
        }
        List<String> damaged = new ArrayList<>();
        store.lines = read(prefix, Files.readAllBytes(path), damaged);
        store.keysWritten = keysWithPrefix(prefix).length;
        if (!damaged.isEmpty()) {
            Path aside = setAside(path);
            notes.add(name(path) + ": " + String.join("; ", damaged) + "; " + store.keysWritten
                    + " values read, the damaged file kept as " + name(aside));
            write(prefix);
        } else if (store.lines > store.keysWritten) {
            try {
                write(prefix); // superseded lines of the last run go; the file holds the same values either way
            } catch (UncheckedIOException e) {
                store.unwritten = false;
            }
        }
        return notes.toArray(new String[0]);
    }

    // ---- internals ----

    /** Applies a change in memory; true when it changed anything. */
    private static boolean change(String key, String value) {
        if (key == null) {
            return false;
        }
        return value == null ? VALUES.remove(key) != null : !value.equals(VALUES.put(key, value));
    }

    private static String storeOf(String key) {
        for (String prefix : STORES.keySet()) {
            if (key.startsWith(prefix)) {
                return prefix;
            }
        }
        return null;
    }

    /** The store's whole content to its temporary file, then moved over the old one. */
    private static void write(String prefix) {
        Store store = STORES.get(prefix);
        StringBuilder text = new StringBuilder();
        int keys = 0;
        for (Map.Entry<String, String> entry : VALUES.tailMap(prefix).entrySet()) {
            if (!entry.getKey().startsWith(prefix)) {
                break;
            }
            line(entry.getKey(), entry.getValue(), text);
            ++keys;
        }
        Path temporary = temporaryOf(store.path);
        try {
            Files.write(temporary, text.toString().getBytes(StandardCharsets.UTF_8));
            Files.move(temporary, store.path, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            store.lines = keys;
            store.keysWritten = keys;
            store.unwritten = false;
        } catch (IOException e) {
            store.unwritten = true; // written whole with the next change of any of its keys
            throw new UncheckedIOException("cannot write " + store.path, e);
        }
    }

    /** Adds lines (each ending in a newline) at the store file's end, or writes it whole when it has grown. */
    private static void append(String prefix, StringBuilder lines) {
        Store store = STORES.get(prefix);
        int count = 0;
        for (int i = 0; i < lines.length(); ++i) {
            count += lines.charAt(i) == '\n' ? 1 : 0;
        }
        if (store.lines + count > 2 * store.keysWritten + 64) {
            write(prefix);
            return;
        }
        try (FileOutputStream out = new FileOutputStream(store.path.toFile(), true)) {
            out.write(lines.toString().getBytes(StandardCharsets.UTF_8));
            store.lines += count;
        } catch (IOException e) {
            store.unwritten = true;
            throw new UncheckedIOException("cannot write " + store.path, e);
        }
    }

    /** A key's line in its store file. */
    private static void line(String key, String value, StringBuilder out) {
        escape(key, true, out);
        out.append('=');
        escape(value, false, out);
        out.append('\n');
    }

    /**
     * Reads the lines of a store file into memory, a later line of a key over
     * an earlier one; each line that cannot be read is described in damaged.
     * Returns the number of lines that held a value.
     */
    private static int read(String prefix, byte[] bytes, List<String> damaged) {
        int count = 0;
        int number = 0;
        int start = 0;
        while (start < bytes.length) {
            int end = start;
            while (end < bytes.length && bytes[end] != '\n') {
                ++end;
            }
            ++number;
            if (end == bytes.length) {
                // Every line is written with its newline: one without it is a write that was cut short.
                damaged.add("line " + number + " is cut short");
                break;
            }
            String problem = null;
            String line = null;
            try {
                line = StandardCharsets.UTF_8.newDecoder()
                        .onMalformedInput(CodingErrorAction.REPORT)
                        .onUnmappableCharacter(CodingErrorAction.REPORT)
                        .decode(ByteBuffer.wrap(bytes, start, end - start))
                        .toString();
            } catch (CharacterCodingException e) {
                problem = "line " + number + " is not UTF-8";
            }
            start = end + 1;
            if (line == null || line.isBlank()) {
                if (problem != null) {
                    damaged.add(problem);
                }
                continue;
            }
            Properties entry = new Properties();
            try {
                entry.load(new StringReader(line));
            } catch (IOException | IllegalArgumentException e) {
                damaged.add("line " + number + " has a bad escape");
                continue;
            }
            for (String key : entry.stringPropertyNames()) {
                if (!key.startsWith(prefix)) {
                    damaged.add("line " + number + " holds " + key + ", which is not of this store");
                    continue;
                }
                change(key, entry.getProperty(key));
                ++count;
            }
        }
        return count;
    }

    /** Properties-file escaping; non-ASCII text stays as it is (the file is UTF-8). */
    private static void escape(String text, boolean isKey, StringBuilder out) {
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
            case '\\' -> out.append("\\\\");
            case '\n' -> out.append("\\n");
            case '\r' -> out.append("\\r");
            case '\t' -> out.append("\\t");
            case '\f' -> out.append("\\f");
            case '=', ':', '#', '!' -> out.append('\\').append(c);
            case ' ' -> out.append(isKey || i == 0 ? "\\ " : " ");
            default -> {
                if (c < 0x20 || c == 0x7f) {
                    out.append(String.format("\\u%04x", (int) c));
                } else {
                    out.append(c);
                }
            }
            }
        }
    }

    private static Path temporaryOf(Path path) {
        return path.resolveSibling(path.getFileName() + ".tmp");
    }

    /** Moves a damaged file or folder to the first free name "<name>.damaged", "<name>.damaged-2"... */
    private static Path setAside(Path path) throws IOException {
        Path target = path.resolveSibling(path.getFileName() + ".damaged");
        for (int n = 2; Files.exists(target, java.nio.file.LinkOption.NOFOLLOW_LINKS); ++n) {
            target = path.resolveSibling(path.getFileName() + ".damaged-" + n);
        }
        return Files.move(path, target);
    }

    private static String name(Path path) {
        return path.getFileName().toString();
    }
}
