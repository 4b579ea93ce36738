package com.brevlin.mobile.services;

import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.stream.Stream;
import org.standin.State;

/**
 * The app's folders as this machine stands them in: the assets are the content
 * folder (State "RepositoryService.assetsDir", else the environment variable
 * PET_CONTENT_DIR, else "content"); the external files and cache folders are
 * temporary folders made once per process and deleted at its end, unless State
 * "ApplicationService.externalFilesDir" or "RepositoryService.cacheDir" names
 * another. A process that ends without shutting its VM down (the native host,
 * the test programs, a killed run) never deletes them, so each temporary
 * folder has a sibling "<folder>.pid" naming its process, and making a new one
 * first deletes those whose process is gone.
 */
final class AppFolders {
    private static File externalFilesDir;
    private static File cacheDir;

    private AppFolders() {}

    static File assets() {
        String dir = State.get("RepositoryService.assetsDir");
        if (dir == null) {
            dir = System.getenv("PET_CONTENT_DIR");
        }
        return new File(dir != null ? dir : "content");
    }

    static synchronized File externalFiles() {
        String dir = State.get("ApplicationService.externalFilesDir");
        if (dir != null) {
            File chosen = new File(dir);
            chosen.mkdirs();
            return chosen;
        }
        if (externalFilesDir == null) {
            externalFilesDir = temporary("pet-files");
        }
        return externalFilesDir;
    }

    static synchronized File cache() {
        String dir = State.get("RepositoryService.cacheDir");
        if (dir != null) {
            File chosen = new File(dir);
            chosen.mkdirs();
            return chosen;
        }
        if (cacheDir == null) {
            cacheDir = temporary("pet-cache");
        }
        return cacheDir;
    }

    /** An absolute path as given; anything else below the assets folder. */
    static File inAssets(String path) {
        File file = new File(path);
        return file.isAbsolute() ? file : new File(assets(), path);
    }

    static void deleteTree(Path root) throws IOException {
        if (!Files.exists(root)) {
            return;
        }
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path p : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) {
                Files.deleteIfExists(p);
            }
        }
    }

    private static File temporary(String prefix) {
        try {
            deleteAbandoned(prefix);
            Path dir = Files.createTempDirectory(prefix);
            Path owner = ownerFile(dir);
            Files.writeString(owner, Long.toString(ProcessHandle.current().pid()));
            Runtime.getRuntime().addShutdownHook(new Thread(() -> {
                try {
                    deleteTree(dir);
                    Files.deleteIfExists(owner);
                } catch (IOException ignored) {
                    // best effort at exit
                }
            }));
            return dir.toFile();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    private static Path ownerFile(Path dir) {
        return dir.resolveSibling(dir.getFileName() + ".pid");
    }

    /** Deletes the temporary folders of processes that are gone. */
    private static void deleteAbandoned(String prefix) {
        Path temporaryRoot = Path.of(System.getProperty("java.io.tmpdir"));
        try (DirectoryStream<Path> owners = Files.newDirectoryStream(temporaryRoot, prefix + "*.pid")) {
            for (Path owner : owners) {
                try {
                    long pid = Long.parseLong(Files.readString(owner).trim());
                    if (pid == ProcessHandle.current().pid() || ProcessHandle.of(pid).isPresent()) {
                        continue;
                    }
                    String name = owner.getFileName().toString();
                    deleteTree(owner.resolveSibling(name.substring(0, name.length() - ".pid".length())));
                    Files.deleteIfExists(owner);
                } catch (IOException | NumberFormatException | UncheckedIOException e) {
                    // another process's folder in use, or a file that is not ours: leave it
                }
            }
        } catch (IOException ignored) {
            // nothing to tidy
        }
    }
}
