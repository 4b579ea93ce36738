package com.brevlin.zorbkit.services;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import org.standin.Recorder;
import org.standin.State;

/**
 * Named level-data documents, answered as property-list text.
 *
 * A document is the State value "GameLevelData.text." + name when there is
 * one, else a file in the level-data folder: the base directory given to
 * init(), else State "GameLevelData.dir", else the content folder (State
 * "RepositoryService.assetsDir" or the environment variable PET_CONTENT_DIR);
 * a relative base directory is taken below the content folder. With a
 * language set, language/name is preferred; name and name.plist are tried.
 */
public class GameLevelData {
    private String language;
    private String baseDir;

    public synchronized String getDataFileContent(String name) {
        Recorder.record("GameLevelData", "getDataFileContent", name);
        if (name == null) {
            return null;
        }
        String given = State.get("GameLevelData.text." + name);
        if (given != null) {
            return given;
        }
        File dir = folder();
        if (language != null && !language.isEmpty()) {
            String text = read(new File(dir, language), name);
            if (text != null) {
                return text;
            }
        }
        return read(dir, name);
    }

    public synchronized void init(String language, String baseDir) {
        Recorder.record("GameLevelData", "init", language, baseDir);
        this.language = language;
        this.baseDir = baseDir;
    }

    public synchronized void setLanguage(String language) {
        Recorder.record("GameLevelData", "setLanguage", language);
        this.language = language;
    }

    private File folder() {
        String content = State.get("RepositoryService.assetsDir");
        if (content == null) {
            content = System.getenv("PET_CONTENT_DIR");
        }
        File contentDir = new File(content != null ? content : "content");
        String dir = baseDir != null && !baseDir.isEmpty() ? baseDir : State.get("GameLevelData.dir");
        if (dir == null || dir.isEmpty()) {
            return contentDir;
        }
        File chosen = new File(dir);
        return chosen.isAbsolute() ? chosen : new File(contentDir, dir);
    }

    private static String read(File dir, String name) {
        for (File file : new File[] {new File(dir, name), new File(dir, name + ".plist")}) {
            if (file.isFile()) {
                try {
                    return new String(Files.readAllBytes(file.toPath()), StandardCharsets.UTF_8);
                } catch (IOException e) {
                    return null;
                }
            }
        }
        return null;
    }
}
