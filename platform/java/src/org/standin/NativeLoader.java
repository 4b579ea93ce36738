package org.standin;

/**
 * Loads the game library from Java, as the app does, so the JVM binds its
 * native methods to this class loader and runs its JNI_OnLoad.
 */
public final class NativeLoader {
    private NativeLoader() {}

    public static void load(String absolutePath) {
        System.load(absolutePath);
    }
}
