package org.engine2d.lib;

import org.standin.Recorder;
import org.standin.State;

/**
 * The engine's Java activity: the statics the game library calls.
 *
 * State: "EngineActivity.multipleTouchEnabled" ("true" or "false"),
 * "EngineActivity.state" (the last back-key state set).
 */
public final class EngineActivity {
    private EngineActivity() {}

    public static void setMultipleTouchEnabled(boolean enabled) {
        Recorder.record("EngineActivity", "setMultipleTouchEnabled", enabled);
        State.set("EngineActivity.multipleTouchEnabled", String.valueOf(enabled));
    }

    public static boolean isMultipleTouchEnabled() {
        Recorder.record("EngineActivity", "isMultipleTouchEnabled");
        return "true".equals(State.get("EngineActivity.multipleTouchEnabled"));
    }

    /** 1 when the back key now closes the app, 0 when the game handles it. */
    public static void setState(int state) {
        Recorder.record("EngineActivity", "setState", state);
        State.set("EngineActivity.state", String.valueOf(state));
    }

    /** Whether a full-screen view of the game (no banner) is in view. */
    public static void bookshelfInView(boolean inView) {
        Recorder.record("EngineActivity", "bookshelfInView", inView);
    }

    public static void exitApplication() {
        Recorder.record("EngineActivity", "exitApplication");
    }

    public static void exitAppAfterCallback() {
        Recorder.record("EngineActivity", "exitAppAfterCallback");
    }

    public static void checkAppPermissionsHandler() {
        Recorder.record("EngineActivity", "checkAppPermissionsHandler");
    }

    public static void onBackOldBehaviorHandler() {
        Recorder.record("EngineActivity", "onBackOldBehaviorHandler");
    }

    public static void initProductsIfNeeded() {
        Recorder.record("EngineActivity", "initProductsIfNeeded");
    }
}
