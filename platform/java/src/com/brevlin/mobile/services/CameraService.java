package com.brevlin.mobile.services;

import android.graphics.Bitmap;
import org.standin.Recorder;
import org.standin.State;

/**
 * The camera and the gallery. Every call is recorded (a bitmap as
 * "bitmap WxH" or "null").
 *
 * State: "CameraService.cameraSupported" ("true" or not).
 */
public class CameraService {
    public void pickFromGallery(int width, int height) {
        Recorder.record("CameraService", "pickFromGallery", width, height);
    }

    public void takePicture() {
        Recorder.record("CameraService", "takePicture");
    }

    public boolean isCameraSupported() {
        Recorder.record("CameraService", "isCameraSupported");
        return "true".equals(State.get("CameraService.cameraSupported"));
    }

    public void takePictureTogether() {
        Recorder.record("CameraService", "takePictureTogether");
    }

    public void pickImage(Bitmap overlay, boolean flag1, boolean flag2, boolean flag3, int overlayAlpha,
            boolean flag4, boolean cameraOnly, int width, int height) {
        Recorder.record("CameraService", "pickImage",
                overlay == null ? "null" : "bitmap " + overlay.getWidth() + "x" + overlay.getHeight(), flag1, flag2,
                flag3, overlayAlpha, flag4, cameraOnly, width, height);
    }
}
