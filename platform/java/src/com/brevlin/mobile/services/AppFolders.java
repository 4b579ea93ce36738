package com.brevlin.mobile.services;

import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.DirectoryStream;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Set;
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
    private static final long PID = ProcessHandle.current().pid();
    private static final FileAttribute<Set<PosixFilePermission>> OWNER_ONLY =
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------"));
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
        if (Files.isDirectory(root, LinkOption.NOFOLLOW_LINKS)) {
            try (DirectoryStream<Path> entries = Files.newDirectoryStream(root)) {
                for (Path entry : entries) {
                    deleteTree(entry);
                }
            }
        }
        Files.deleteIfExists(root);
    }

    /**
     * Made as mkdtemp makes one (a new name, atomically created, readable by
     * this user alone), but named after the process and a counter: a random
     * name would start the platform's secure random source, the largest part
     * of a short run's Java start. The owner file is made new too, so nothing
     * already at its name (a link planted in the shared folder) is written.
     */
    private static File temporary(String prefix) {
        try {
            deleteAbandoned(prefix);
            Path root = Path.of(System.getProperty("java.io.tmpdir"));
            for (int n = 0;; ++n) {
                Path dir = root.resolve(prefix + "-" + PID + "-" + n);
                Path owner = ownerFile(dir);
                try {
                    Files.createDirectory(dir, OWNER_ONLY);
                } catch (FileAlreadyExistsException taken) {
                    continue; // left by an earlier process with this id: the next name
                }
                try {
                    Files.writeString(owner, Long.toString(PID), StandardOpenOption.CREATE_NEW,
                            StandardOpenOption.WRITE);
                } catch (FileAlreadyExistsException taken) {
                    Files.delete(dir);
                    continue;
                }
                Runtime.getRuntime().addShutdownHook(new Thread("delete " + dir.getFileName()) {
                    @Override
                    public void run() {
                        try {
                            deleteTree(dir);
                            Files.deleteIfExists(owner);
                        } catch (IOException ignored) {
                            // best effort at exit
                        }
                    }
                });
                return dir.toFile();
            }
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
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(temporaryRoot)) {
            for (Path owner : entries) {
                String name = owner.getFileName().toString();
                if (!name.startsWith(prefix) || !name.endsWith(".pid")) {
                    continue;
                }
                try {
                    long pid = Long.parseLong(Files.readString(owner).trim());
                    if (pid == PID || ProcessHandle.of(pid).isPresent()) {
                        continue;
                    }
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
