package org.standin;

import com.brevlin.mobile.services.KeyValueStorage;
import com.brevlin.mobile.services.RepositoryService;
import com.brevlin.mobile.services.UserDataService;
import java.io.File;
import java.util.Enumeration;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

/**
 * A build step, not part of the app: loads every class of the jar and runs
 * the stand-in's everyday paths (stores opened and written, the recorder, a
 * call on a Java thread, the temporary folders) so that the JVM can list the
 * classes a run needs. The build makes a class-data archive of that list,
 * which every later JVM of the host and the tests maps at start instead of
 * parsing and verifying those classes again.
 *
 * Arguments: the jar's path.
 */
public final class ClassArchive {
    private ClassArchive() {}

    public static void main(String[] args) throws Throwable {
        ClassLoader loader = ClassArchive.class.getClassLoader();
        try (JarFile jar = new JarFile(args[0])) {
            for (Enumeration<JarEntry> entries = jar.entries(); entries.hasMoreElements();) {
                String name = entries.nextElement().getName();
                if (name.endsWith(".class")) {
                    Class.forName(name.substring(0, name.length() - ".class".length()).replace('/', '.'), false,
                            loader);
                }
            }
        }
        File folder = new File(new RepositoryService().getCacheDirPath()); // deleted when this JVM ends
        for (int round = 0; round < 2; ++round) {
            State.clear();
            State.persist("KeyValueStorage.", new File(folder, "key-value-storage.properties").getPath());
            State.persist("UserDataService.", new File(folder, "user-data.properties").getPath());
            KeyValueStorage storage = new KeyValueStorage();
            storage.writeKeyValue("Score", "1");
            storage.writeKeyValue("Score", "2");
            storage.hasKey("Score");
            storage.readKeyValue("Score");
            storage.deleteKeyValue("Score");
            UserDataService userData = new UserDataService();
            userData.put("numOfSessions", "1");
            userData.get("numOfSessions");
            userData.save();
        }
        Recorder.snapshot();
        Recorder.clear();
        JavaThreads.callStatic("java.lang.Integer", "parseInt", new String[] {"12"}, true);
        State.clear();
    }
}
