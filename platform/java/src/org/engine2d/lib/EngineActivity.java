package org.engine2d.lib;

import org.standin.Recorder;
import org.standin.State;

/**
 * The engine's Java activity: the statics the game library calls.
 *
 * State: "EngineActivity.multipleTouchEnabled" ("true" or "false"),
 * "EngineActivity.state" (the last back-key state set),
 * "EngineActivity.gesture.pinch", ".tap", ".pan", ".rotation" ("true" or
 * "false"), "EngineActivity.gesture.panTouches", and
 * "EngineActivity.activeRect" ("x,y,width,height", which getActiveRect
 * answers; zeros while unset).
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

    // Gesture recognisers (the game switches each kind on and off) -------

    public static void setPinchGestureEnabled(boolean enabled) {
        Recorder.record("EngineActivity", "setPinchGestureEnabled", enabled);
        State.set("EngineActivity.gesture.pinch", String.valueOf(enabled));
    }

    public static void setTapGestureEnabled(boolean enabled) {
        Recorder.record("EngineActivity", "setTapGestureEnabled", enabled);
        State.set("EngineActivity.gesture.tap", String.valueOf(enabled));
    }

    public static void setPanGestureEnabled(boolean enabled, int touches) {
        Recorder.record("EngineActivity", "setPanGestureEnabled", enabled, touches);
        State.set("EngineActivity.gesture.pan", String.valueOf(enabled));
        State.set("EngineActivity.gesture.panTouches", String.valueOf(touches));
    }

    public static void setRotationGestureEnabled(boolean enabled) {
        Recorder.record("EngineActivity", "setRotationGestureEnabled", enabled);
        State.set("EngineActivity.gesture.rotation", String.valueOf(enabled));
    }

    public static void setActiveRect(float x, float y, float width, float height) {
        Recorder.record("EngineActivity", "setActiveRect", x, y, width, height);
        State.set("EngineActivity.activeRect", x + "," + y + "," + width + "," + height);
    }

    /** Fills out[0..3] with x, y, width and height. */
    public static void getActiveRect(float[] out) {
        Recorder.record("EngineActivity", "getActiveRect");
        String[] parts = State.get("EngineActivity.activeRect", "0,0,0,0").split(",");
        for (int i = 0; i < 4 && i < out.length; i++) {
            out[i] = i < parts.length ? Float.parseFloat(parts[i].trim()) : 0f;
        }
    }
}
