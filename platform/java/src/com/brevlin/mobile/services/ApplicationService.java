package com.brevlin.mobile.services;

import java.io.File;
import org.standin.Recorder;

/** The application's folders. */
public class ApplicationService {
    /** The app's external files folder, where downloads are kept. */
    public File getExternalFilesDir() {
        Recorder.record("ApplicationService", "getExternalFilesDir");
        return AppFolders.externalFiles();
    }
}
