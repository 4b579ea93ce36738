package com.google.inject;

/** The part of the injector interface the native library calls. */
public interface Injector {
    /** The service object of the class, or null when the app has none. */
    <T> T getInstance(Class<T> type);
}
