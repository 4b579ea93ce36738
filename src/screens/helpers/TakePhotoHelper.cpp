/*
 * Takes a photo in two steps: handleTakePhotoStart checks that saving is possible and schedules
 * takePhoto, which flashes and saves. The outcome goes through onSaved or onFailed, and the
 * platform's notifications call the same two methods, so these can also run apart from a takePhoto
 * call.
 */
#include "screens/helpers/TakePhotoHelper.h"

#include "core/log/qvLog.h"
#include "screens/base/MoplinViewControllerInterface.h"
#include "shell/services/AlertUtils.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

namespace {
constexpr const char* kPhotoStep = "takePhoto";
// The part of the screen saved, in percent of its width and height.
constexpr float kPhotoRect[4] = {0, 0, 100, 100};
} // namespace

TakePhotoHelper::TakePhotoHelper(MoplinViewControllerInterface& screen) : m_screen(screen) {
    NQS::NotificationCenter& center = NQS::NotificationCenter::m_sharedInstance;
    m_registrations.push_back(center.observe("photoSavedToGallery", this,
                                             [this](const std::string&, const NQS::NotificationData&) { onSaved(); }));
    m_registrations.push_back(center.observe("photoCannotBeSavedToGallery", this,
                                             [this](const std::string&, const NQS::NotificationData&) { onFailed(); }));
}

// A photo still waiting for its delay is dropped here, as its callback would use the destroyed
// helper.
TakePhotoHelper::~TakePhotoHelper() { engine::Director::instance().getScheduler()->forgetTarget(this); }

bool TakePhotoHelper::handleTakePhotoStart(float delay) {
    if (!AlertUtils::canSaveToPhotoGallery()) {
        onFailed();
        AlertUtils::showSaveToGalleryNotPermittedAlert();
        return false;
    }
    engine::Director::instance().getScheduler()->scheduleOnce(
        this, kPhotoStep, [this](float) { takePhoto(); }, delay);
    return true;
}

void TakePhotoHelper::takePhoto() {
    m_screen.runAnimation("takePhotoFlash", nullptr, false);
    m_screen.postNotification("screenshot.flash", nullptr);
    // The result picks the path at once: on failure the screen's own takePhoto is not called and
    // onFailed ends the attempt.
    if (!AlertUtils::saveToPhotoGallery(kPhotoRect[0], kPhotoRect[1], kPhotoRect[2], kPhotoRect[3], nullptr)) {
        qvLog(QvLogLevel::Error, "QV", "TakePhotoHelper: the photo could not be saved");
        onFailed();
        return;
    }
    onSaved();
    m_screen.takePhoto();
}

void TakePhotoHelper::onSaved() { m_screen.postNotification("screenshot.saved", nullptr); }

// Besides posting the failure, this tells the screen that the photo is finished, which onSaved
// does not do.
void TakePhotoHelper::onFailed() {
    m_screen.postNotification("screenshot.notsaved", nullptr);
    m_screen.takePhotoDidFinish();
    m_screen.postNotification("screenshot.done." + m_screen.getCurrentLocation(), nullptr);
}
