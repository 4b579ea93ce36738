// Photos from the gallery or the camera, through the Java class
// "com/brevlin/mobile/services/CameraService", optionally with an image shown
// over the camera picture. The picked image (or the cancellation) comes back
// through the Java callbacks and reaches the observer of the latest request
// once, on the GL thread. GL thread.
#pragma once

#include <engine/Point.h>
#include <engine/Rect.h>
#include <engine/Size.h>

namespace engine {
class Image;
}

// What came with a picked image from the Java side.
struct ImagePickerManipulationState {
    float scale = 1.0f;
    engine::Point point; // as the Java side gave it
    int value = 0;
    bool flag = false;
};

class IImagePickerObserver {
public:
    // A destroyed observer is forgotten: nothing reaches it afterwards.
    virtual ~IImagePickerObserver();
    // image: autoreleased, RGBA with 8 bits per component; retain to keep it.
    virtual void imagePickerOnSuccessfulPick(engine::Image* image, const ImagePickerManipulationState& state) = 0;
    virtual void imagePickerOnPickingCancelled() = 0;
};

struct ImagePickerOptions {
    // 1 = gallery; 0 and 2 = camera (2 also tells the Java side so); any
    // other value = gallery.
    int source = 1;
    IImagePickerObserver* observer = nullptr; // not owned
    // Shown over the camera picture; needs an alpha channel. Not owned; may be null.
    engine::Image* overlayImage = nullptr;
    bool flag1 = false; // set with an overlay by the painting screen
    bool flag2 = false;
    bool flag3 = false;
    int overlayAlpha = 255; // 128 with an overlay, by the callers' habit
    // Filled by callers, not read here.
    float scale = 1.0f;
    engine::Point point;
    int value1 = 0;
    int value2 = 0;
    engine::Rect rect;
    bool flag4 = false;
    // The size of the picked image (pixels); passed as whole numbers.
    engine::Size targetSize;
};

class ImagePickerController {
public:
    // The game is paused while the gallery is open. A missing Java method
    // leaves it running and remembers no observer.
    void openGallery(IImagePickerObserver* observer, const engine::Size& size);
    void openCamera(IImagePickerObserver* observer);
    bool isCameraSupported();
    // Logs what is missing, else asks Java; answers false in every case.
    bool takePictureTogether(IImagePickerObserver* observer, engine::Image* image);
    // Gallery or camera as the options and the device allow.
    void pickImage(const ImagePickerOptions& options);

    // The observer that the next result reaches (null when none). GL thread.
    static IImagePickerObserver* pendingObserver();
    // The results, on the GL thread: each reaches the pending observer and
    // forgets it.
    static void deliverPick(engine::Image* image, const ImagePickerManipulationState& state);
    static void deliverCancel();
    // No pending observer. Tests.
    static void resetForTests();
};
