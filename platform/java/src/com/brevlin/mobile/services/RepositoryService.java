package com.brevlin.mobile.services;

import android.graphics.Bitmap;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;
import org.standin.Recorder;
import org.standin.State;

/**
 * Where the app's files are: the package's assets (the content folder), their
 * language variants and the external files folder (see AppFolders).
 *
 * State: "RepositoryService.language" (variants are looked for as
 * assets/language/name; none when unset), "RepositoryService.bundleID",
 * "RepositoryService.dirContents." + folder (an answer of getDirContents that
 * replaces the real listing), "RepositoryService.bitmap." + path (an image as
 * "width height AARRGGBB..." that replaces decoding the file; with no pixels
 * the image only declares its size), "RepositoryService.servedFiles" (names,
 * separated by commas, that checkFileExistenceInAssets answers as assets
 * although no file is there: a bundled file a content folder does not ship).
 *
 * A full path inside the cache folder (where downloads are saved) is found as
 * it stands by the lookups that resolve a name to a file (resolveFilename,
 * resolveFilenameInExternalFilesDir); any other name is looked for below the
 * assets. checkFileExistenceInAssets answers for the package's assets only, as
 * a device's asset manager does: never for a full path, downloads included.
 */
public class RepositoryService {
    private static final String PREFIX = "RepositoryService.";

    public String lookForLangSpecificFileName(String name) {
        Recorder.record("RepositoryService", "lookForLangSpecificFileName", name);
        String language = State.get(PREFIX + "language");
        if (name == null || language == null || language.isEmpty()) {
            return null;
        }
        File variant = new File(new File(AppFolders.assets(), language), name);
        return variant.isFile() ? variant.getAbsolutePath() : null;
    }

    public boolean checkFileExistenceInAssets(String name) {
        Recorder.record("RepositoryService", "checkFileExistenceInAssets", name);
        if (name == null || name.isEmpty() || new File(name).isAbsolute()) {
            return false;
        }
        String served = State.get(PREFIX + "servedFiles");
        if (served != null && Arrays.asList(served.split(",")).contains(name)) {
            return true;
        }
        return new File(AppFolders.assets(), name).isFile();
    }

    public String resolveFilenameInExternalFilesDir(String name) {
        Recorder.record("RepositoryService", "resolveFilenameInExternalFilesDir", name);
        if (name == null || name.isEmpty()) {
            return "";
        }
        File cached = inCache(name);
        File file = cached != null ? cached : new File(AppFolders.externalFiles(), name);
        return file.isFile() ? file.getAbsolutePath() : "";
    }

    /** A data file: a downloaded copy in the external files folder wins over the assets. */
    public String resolveFilename(String name) {
        Recorder.record("RepositoryService", "resolveFilename", name);
        if (name == null || name.isEmpty()) {
            return "";
        }
        File cached = inCache(name);
        if (cached != null) {
            return cached.isFile() ? cached.getAbsolutePath() : "";
        }
        File external = new File(AppFolders.externalFiles(), name);
        if (external.isFile()) {
            return external.getAbsolutePath();
        }
        File asset = AppFolders.inAssets(name);
        return asset.isFile() ? asset.getAbsolutePath() : "";
    }

    public String getResourcePath() {
        Recorder.record("RepositoryService", "getResourcePath");
        return AppFolders.assets().getAbsolutePath();
    }

    public String getFileContent(String path) {
        Recorder.record("RepositoryService", "getFileContent", path);
        if (path == null) {
            return null;
        }
        try {
            return new String(Files.readAllBytes(AppFolders.inAssets(path).toPath()), StandardCharsets.UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    /** Names in the folder matching the filter ("*" and "?" wildcards, else a name ending), joined by ",". */
    public String getDirContents(String folder, String filter) {
        Recorder.record("RepositoryService", "getDirContents", folder, filter);
        if (folder == null) {
            return "";
        }
        String given = State.get(PREFIX + "dirContents." + folder);
        if (given != null) {
            return given;
        }
        String[] names = AppFolders.inAssets(folder).list();
        if (names == null) {
            return "";
        }
        Arrays.sort(names);
        List<String> matching = new ArrayList<>();
        for (String name : names) {
            if (matches(name, filter)) {
                matching.add(name);
            }
        }
        return String.join(",", matching);
    }

    public void deleteDirectory(String path) {
        Recorder.record("RepositoryService", "deleteDirectory", path);
        // Only a full path: an empty or relative one would name the working folder or below it.
        if (path == null || path.isEmpty() || !new File(path).isAbsolute()) {
            return;
        }
        try {
            AppFolders.deleteTree(new File(path).toPath());
        } catch (IOException ignored) {
            // the Java side reports nothing back
        }
    }

    public String getCacheDirPath() {
        Recorder.record("RepositoryService", "getCacheDirPath");
        return AppFolders.cache().getAbsolutePath();
    }

    public void createDir(String path) {
        Recorder.record("RepositoryService", "createDir", path);
        if (path != null) {
            new File(path).mkdirs();
        }
    }

    public boolean deleteFile(String path) {
        Recorder.record("RepositoryService", "deleteFile", path);
        return path != null && new File(path).isFile() && new File(path).delete();
    }

    public void renameFile(String from, String to) {
        Recorder.record("RepositoryService", "renameFile", from, to);
        if (from != null && to != null) {
            new File(from).renameTo(new File(to));
        }
    }

    /** Copies a file (an assets name or a full path); the flag allows replacing an existing target. */
    public boolean copyFile(String from, String to, boolean replace) {
        Recorder.record("RepositoryService", "copyFile", from, to, replace);
        return copy(from, to, replace);
    }

    private static boolean copy(String from, String to, boolean replace) {
        if (from == null || to == null) {
            return false;
        }
        try {
            File target = new File(to);
            if (target.getParentFile() != null) {
                target.getParentFile().mkdirs();
            }
            if (replace) {
                Files.copy(AppFolders.inAssets(from).toPath(), target.toPath(), StandardCopyOption.REPLACE_EXISTING);
            } else {
                Files.copy(AppFolders.inAssets(from).toPath(), target.toPath());
            }
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    /** Copies a file (an assets name or a full path), replacing an existing target. */
    public void copyFile(String from, String to) {
        Recorder.record("RepositoryService", "copyFile", from, to);
        copy(from, to, true);
    }

    public String getBundleID() {
        Recorder.record("RepositoryService", "getBundleID");
        return State.get(PREFIX + "bundleID", "com.brevlin.pet");
    }

    /** The decoded image, or null when the file cannot be read. */
    public Bitmap open(String path) {
        Recorder.record("RepositoryService", "open", path);
        if (path == null) {
            return null;
        }
        String given = State.get(PREFIX + "bitmap." + path);
        if (given != null) {
            return parse(given);
        }
        try {
            BufferedImage image = ImageIO.read(AppFolders.inAssets(path));
            if (image == null) {
                return null;
            }
            int w = image.getWidth();
            int h = image.getHeight();
            return new Bitmap(w, h, image.getRGB(0, 0, w, h, null, 0, w));
        } catch (IOException e) {
            return null;
        }
    }

    public int getWidth(Bitmap bitmap) {
        Recorder.record("RepositoryService", "getWidth");
        return bitmap == null ? 0 : bitmap.getWidth();
    }

    public int getHeight(Bitmap bitmap) {
        Recorder.record("RepositoryService", "getHeight");
        return bitmap == null ? 0 : bitmap.getHeight();
    }

    public void getPixels(Bitmap bitmap, int[] pixels) {
        Recorder.record("RepositoryService", "getPixels", pixels == null ? 0 : pixels.length);
        if (bitmap != null && pixels != null && pixels.length >= (long) bitmap.getWidth() * bitmap.getHeight()) {
            bitmap.getPixels(pixels);
        }
    }

    public void close(Bitmap bitmap) {
        Recorder.record("RepositoryService", "close");
        if (bitmap != null) {
            bitmap.recycle();
        }
    }

    /** The file a full path names when it lies inside the cache folder, else null. */
    private static File inCache(String name) {
        File file = new File(name);
        if (!file.isAbsolute()) {
            return null;
        }
        try {
            String folder = AppFolders.cache().getCanonicalPath() + File.separator;
            return file.getCanonicalPath().startsWith(folder) ? file : null;
        } catch (IOException e) {
            return null;
        }
    }

    private static boolean matches(String name, String filter) {
        if (filter == null || filter.isEmpty()) {
            return true;
        }
        if (filter.indexOf('*') < 0 && filter.indexOf('?') < 0) {
            return name.endsWith(filter);
        }
        StringBuilder regex = new StringBuilder();
        for (char c : filter.toCharArray()) {
            if (c == '*') {
                regex.append(".*");
            } else if (c == '?') {
                regex.append('.');
            } else {
                regex.append(Pattern.quote(String.valueOf(c)));
            }
        }
        return name.matches(regex.toString());
    }

    private static Bitmap parse(String text) {
        String[] fields = text.trim().split("\\s+");
        int w = Integer.parseInt(fields[0]);
        int h = Integer.parseInt(fields[1]);
        int[] pixels = new int[fields.length - 2];
        for (int i = 0; i < pixels.length; i++) {
            pixels[i] = (int) Long.parseLong(fields[2 + i], 16);
        }
        return new Bitmap(w, h, pixels);
    }
}
