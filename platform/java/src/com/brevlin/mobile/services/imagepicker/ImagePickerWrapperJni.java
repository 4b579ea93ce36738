package com.brevlin.mobile.services.imagepicker;

/**
 * The image picker's results, reported to the game library (which implements
 * these). pixels: one element per pixel, rows from the top, each element's
 * bytes in memory order blue, green, red, alpha.
 */
public final class ImagePickerWrapperJni {
    private ImagePickerWrapperJni() {}

    public static native void notifySuccessfulPick(int[] pixels, int width, int height, float scale, float x, float y,
            int value, boolean flag);

    public static native void notifyPickingCancelled();
}
