// The photo of the pet: after a delay the screen flashes, the screen is
// saved to the device's gallery, and the screen is told. "screenshot.saved"
// is posted only when the save was handed to the platform; otherwise the
// failure path runs ("screenshot.notsaved", takePhotoDidFinish,
// "screenshot.done." + location). The platform's own "photoSavedToGallery"
// and "photoCannotBeSavedToGallery" lead to the same two paths. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Object.h>

#include <vector>

class MoplinViewControllerInterface;

class TakePhotoHelper : public engine::Object {
public:
    // Created with one reference, which the screen owns.
    explicit TakePhotoHelper(MoplinViewControllerInterface& screen);
    ~TakePhotoHelper() override;

    // False (the failure path run, the alert shown) when the platform cannot
    // save photos; else the photo is taken after delay seconds.
    bool handleTakePhotoStart(float delay);
    void takePhoto();

private:
    void onSaved();
    void onFailed();

    MoplinViewControllerInterface& m_screen;
    std::vector<NQS::NotificationRegistration> m_registrations;
};
