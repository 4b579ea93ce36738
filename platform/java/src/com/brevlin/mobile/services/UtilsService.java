package com.brevlin.mobile.services;

import android.graphics.Bitmap;
import org.standin.Recorder;

/** Small utilities: a bitmap from pixels (each recorded as hex elements). */
public class UtilsService {
    public Bitmap getBitmap(int[] pixels, int width, int height) {
        StringBuilder elements = new StringBuilder();
        for (int pixel : pixels) {
            if (elements.length() > 0) {
                elements.append(' ');
            }
            elements.append(String.format("%08x", pixel));
        }
        Recorder.record("UtilsService", "getBitmap", elements.toString(), width, height);
        return new Bitmap(width, height, pixels);
    }
}
