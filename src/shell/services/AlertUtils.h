// Saving pictures of the game to the device's gallery, through the Java
// side's e-mail composer service. GL thread.
//
// Java: "com/brevlin/mobile/services/EmailComposerService" through the
// injector; a missing class, service or method is logged and nothing is
// called.
#pragma once

namespace engine {
class RenderTexture;
}

class AlertUtils {
public:
    static bool canSaveToPhotoGallery() { return true; }
    static void showSaveToGalleryNotPermittedAlert() {}
    // The screen rectangle (points) is saved by the Java side; the frame loop
    // stops and the director pauses for the call. The controller is not used.
    // False when the Java side could not be called (logged) or threw.
    static bool saveToPhotoGallery(float x, float y, float width, float height, void* controller);
    // The texture as <documents folder>/tmp.jpg, then that file to the
    // gallery. False (logged at error priority) when the file could not be
    // written, a missing documents folder included; the Java side is then
    // not called. Also false when the Java call failed. The controller is not
    // used.
    static bool saveToPhotoGallery(engine::RenderTexture* renderTexture, void* controller);
};
