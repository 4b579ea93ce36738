package org.standin;

import com.brevlin.mobile.services.imagepicker.ImagePickerWrapperJni;
import com.brevlin.mobile.services.webview.WebViewJniBridge;

/**
 * The library's exports that take arrays, called the way the app's own
 * threads do: each on a new Java thread that is joined.
 */
public final class ArrayCalls {
    private ArrayCalls() {}

    public static boolean shouldOverrideUrlLoading(String scheme, String[] keys, String[] values)
            throws InterruptedException {
        boolean[] answer = new boolean[1];
        run(() -> answer[0] = WebViewJniBridge.shouldOverrideUrlLoading(scheme, keys, values));
        return answer[0];
    }

    public static void notifySuccessfulPick(int[] pixels, int width, int height, float scale, float x, float y,
            int value, boolean flag) throws InterruptedException {
        run(() -> ImagePickerWrapperJni.notifySuccessfulPick(pixels, width, height, scale, x, y, value, flag));
    }

    private static void run(Runnable call) throws InterruptedException {
        RuntimeException[] failure = new RuntimeException[1];
        Thread thread = new Thread(() -> {
            try {
                call.run();
            } catch (RuntimeException e) {
                failure[0] = e;
            }
        }, "java-caller");
        thread.start();
        thread.join();
        if (failure[0] != null) {
            throw failure[0];
        }
    }
}
