package com.brevlin.mobile.services.di;

import com.google.inject.Injector;
import org.standin.StandInInjector;

/** The app's dependency-injection root. */
public final class DI {
    private static final StandInInjector ROOT = new StandInInjector();

    private DI() {}

    public static Injector getRootInjector() {
        return ROOT;
    }

    /** The stand-in itself, for tests and the host. */
    public static StandInInjector standIn() {
        return ROOT;
    }
}
