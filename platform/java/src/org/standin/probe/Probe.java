package org.standin.probe;

/** A native method that the harness's self-check binds at run time. */
public final class Probe {
    private Probe() {}

    public static native String roundTrip(String text);
}
