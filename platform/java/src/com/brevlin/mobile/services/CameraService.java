package com.brevlin.mobile.services;

import android.graphics.Bitmap;
import com.brevlin.mobile.services.imagepicker.ImagePickerWrapperJni;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import javax.imageio.ImageIO;
import org.standin.Recorder;
import org.standin.State;

/**
 * The camera and the gallery. Every call is recorded (a bitmap as
 * "bitmap WxH" or "null").
 *
 * State: "CameraService.cameraSupported" ("true" or not);
 * "CameraService.nextPick": what the player does with the next pick (a
 * gallery pick, a picture taken or pickImage), used up by it: a picture
 * file's path, whose pixels come back through
 * ImagePickerWrapperJni.notifySuccessfulPick, or "cancel", which comes back
 * through notifyPickingCancelled; unset, nothing comes back.
 */
public class CameraService {
    private static final String NEXT_PICK = "CameraService.nextPick";

    public void pickFromGallery(int width, int height) {
        Recorder.record("CameraService", "pickFromGallery", width, height);
        answerPick();
    }

    public void takePicture() {
        Recorder.record("CameraService", "takePicture");
        answerPick();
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
        answerPick();
    }

    // The player's answer to a pick, as the device's picker reports it: a
    // picture unreadable as one is a cancelled pick.
    private static void answerPick() {
        String next = State.get(NEXT_PICK);
        if (next == null || next.isEmpty()) {
            return;
        }
        State.remove(NEXT_PICK);
        if ("cancel".equals(next)) {
            ImagePickerWrapperJni.notifyPickingCancelled();
            return;
        }
        BufferedImage image;
        try {
            image = ImageIO.read(new File(next));
        } catch (IOException e) {
            image = null;
        }
        if (image == null) {
            ImagePickerWrapperJni.notifyPickingCancelled();
            return;
        }
        int width = image.getWidth();
        int height = image.getHeight();
        // ARGB ints: in memory (little-endian) blue, green, red, alpha.
        int[] pixels = image.getRGB(0, 0, width, height, null, 0, width);
        ImagePickerWrapperJni.notifySuccessfulPick(pixels, width, height, 1.0f, 0.0f, 0.0f, 0, false);
    }
}
