package com.brevlin.mobile.services;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import org.standin.Recorder;
import org.standin.State;

/**
 * Remote files. A download's outcome is reported through S3ServiceWrapperJni
 * on a Java thread of its own, before loadRemoteResource returns.
 *
 * State: "S3Service.hasNetwork" ("false" for no network; true when unset);
 * "S3Service.remote." + resource: the remote file's text. With no network the
 * outcome is "fileNotReachable"; an unknown resource gives "fileDoesntExist";
 * otherwise the text is written to pathToSave and "fileLoaded" follows.
 */
public class S3Service {
    private static final String PREFIX = "S3Service.";

    public void loadRemoteResource(String resource, String pathToSave) {
        Recorder.record("S3Service", "loadRemoteResource", resource, pathToSave);
        String event;
        if (!hasNetworkNow()) {
            event = "fileNotReachable";
        } else {
            String text = resource == null ? null : State.get(PREFIX + "remote." + resource);
            if (text == null || pathToSave == null) {
                event = "fileDoesntExist";
            } else {
                event = write(text, pathToSave) ? "fileLoaded" : "fileNotReachable";
            }
        }
        final String outcome = event;
        Thread thread = new Thread(() -> S3ServiceWrapperJni.notifyWrapper(outcome, pathToSave), "remote-files");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    public boolean hasNetwork() {
        Recorder.record("S3Service", "hasNetwork");
        return hasNetworkNow();
    }

    private static boolean hasNetworkNow() {
        return !"false".equals(State.get(PREFIX + "hasNetwork"));
    }

    private static boolean write(String text, String path) {
        try {
            File target = new File(path);
            if (target.getParentFile() != null) {
                target.getParentFile().mkdirs();
            }
            Files.write(target.toPath(), text.getBytes(StandardCharsets.UTF_8));
            return true;
        } catch (IOException e) {
            return false;
        }
    }
}
