// What the pet screen does with events from outside the care loop: the back
// key (an operation from the back-key tracker), the return to the
// foreground, a tapped reminder, and the sound controls.
#include "screens/base/MoplinViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/minigames/GamesManager.h"
#include "screens/scenes/BackButtonHelper.h"

#include <engine/Dictionary.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/String.h>
#include <engine/TextureCache.h>

using petscreen::nowSeconds;
using petscreen::secondsOf;

// ---- Back key ---------------------------------------------------------------------------------------------

void MoplinViewController::onBackPressed(const NQS::NotificationData& data) {
    // An event without the operation text ends here, so handleBackPressed gets a value that really
    // came with the payload.
    const std::optional<std::string> operation = payloadText(data, "backButtonOperation", "onBackPressed");
    if (!operation) return;
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onBackPressed operation=%s", operation->c_str());
    handleBackPressed(*operation);
}

void MoplinViewController::handleBackPressed(const std::string& operation) {
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::handleBackPressed operation=%s -->", operation.c_str());
    // Always asked: the tutorial may act on any key; its answer only
    // matters for the way back to the cover.
    const bool tutorialTookKey = handleBackPressedOnPlaygroundTutorial();
    if (operation == "closePopUps") {
        notify("closeAllDialogs");
        closeCampaignIfRunning();
    } else if (operation == "moveToCoverPage") {
        if (!tutorialTookKey) moveToCoverPage();
    } else if (operation == "pauseMiniGame") {
        // Pausing and resuming share one time stamp, so a resume that follows a pause too quickly
        // is dropped just like a second pause.
        if (shouldPauseResume()) onBackFromMiniGamePressed();
    } else if (operation == "resumeMiniGame") {
        if (shouldPauseResume()) notify("resumeLastMiniGame.pressed");
    } else if (operation == "exitMiniGame") {
        notify("homeMiniGameOverDialog.pressed");
        m_miniGamePopupClosing = false;
    }
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::handleBackPressed <--");
}

// The question has a side effect: a yes records the time, a no leaves the old stamp alone, so
// rapid presses do not prolong the wait. After an accepted press at 10 s, one at exactly 10 s plus
// kPauseResumeDebounce is still refused, since the test is <=.
bool MoplinViewController::shouldPauseResume() {
    const double now = nowSeconds();
    if (now - secondsOf(m_lastPauseResume) <= kPauseResumeDebounce) return false;
    m_lastPauseResume = petscreen::nowTimeval();
    return true;
}

void MoplinViewController::moveToCoverPage() {
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onBackPressed moveToCoverPage -->");
    m_sceneManager.replaceScene("Cover", m_character);
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onBackPressed moveToCoverPage <--");
}

void MoplinViewController::fakeAndroidBackButton() { BackButtonHelper::getInstance()->onBackPressed(); }

// ---- Foreground ------------------------------------------------------------------------------------------

void MoplinViewController::onEnterForeground() {
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onEnterForeground -->");
    // A sleeping pet keeps the music silent, as isBackgroundMusicOff also says, so the return to
    // the foreground must not leave it playing.
    if (m_character.isInSleepingMode()) {
        qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onEnterForeground pauseBackgroundMusic");
        pauseBackgroundMusic();
    }
    activateSpots();
    // A game is paused when the app comes back.
    if (BackButtonHelper::getInstance()->isMiniGameRunning()) {
        // Scheduled directly rather than through shouldPauseResume, so a recent pause or resume
        // press does not stop this pause from being scheduled.
        scheduleOnce("onBackFromMiniGamePressed", &MoplinViewController::onBackFromMiniGamePressed,
                     kBackFromMiniGameDelay);
    }
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::onEnterForeground <--");
}

// ---- Reminder taps -----------------------------------------------------------------------------------------

void MoplinViewController::onLocalNotification(const NQS::NotificationData& data) {
    const std::optional<std::string> room = payloadText(data, "extraParams", "onLocalNotification");
    if (!room) return;
    // A move to a room the screen does not have would turn touches off for
    // good: nothing would finish it.
    if (room->empty() || !m_locationsHelper.locationExists(*room)) {
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::onLocalNotification: \"%s\" is no room; ignored",
              room->c_str());
        return;
    }
    // During a mini game the room is merely remembered as the place to go back to; moving at once
    // would change rooms underneath the running game.
    if (m_gamesManager->isMiniGameRunning()) {
        m_locationToReturnTo = *room;
    } else {
        moveToLocation(*room, false, true, false);
    }
    // Reached for a remembered room as well as for an immediate move, while a rejected room name
    // leaves no analytics event.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("Opened_On_Local_Notification"), "eventName");
    payload->setObject(engine::String::create(*room), "Location_Name");
    notify("logAnalyticsEvent", payload);
}

// ---- Sound -----------------------------------------------------------------------------------------------------

bool MoplinViewController::isBackgroundMusicOff() const {
    // The two reasons are independent: waking the pet does not undo a mute, and unmuting does not
    // bring music to a sleeping pet.
    return isBackgroundMusicMute() || m_character.isInSleepingMode();
}

void MoplinViewController::mutePressed(engine::Object*) {
    muteBackgroundMusic(!isBackgroundMusicMute());
    // Unmuting while the pet sleeps changes the setting, but the music is paused again right away;
    // exitSleepingMode resumes it. The button image is refreshed last because it reads the new
    // setting.
    if (m_character.isInSleepingMode()) pauseBackgroundMusic();
    initMuteButton();
}

void MoplinViewController::initMuteButton() {
    if (m_muteButton == nullptr) return;
    const std::string path = NQS::CMService::lookForFile(isBackgroundMusicMute() ? kSoundOffImage : kSoundOnImage);
    // If the file or its texture cannot be found, the button keeps the image it has.
    if (path.empty()) return;
    engine::Texture* texture = engine::TextureCache::instance().addImage(path);
    if (texture != nullptr) m_muteButton->setTexture(texture);
}

// Switching on acts at once, switching off after kEffectsOffDelay. The pending step has to be
// cancelled when switching on, or an earlier request for silence would still set the volume to 0
// afterwards.
void MoplinViewController::setEffectsVolume(bool on) {
    if (on) {
        unscheduleStep("setEffectsVolumeTo0");
        qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->setEffectsVolume(1.0f);
    } else {
        scheduleOnce("setEffectsVolumeTo0", &MoplinViewController::setEffectsVolumeTo0, kEffectsOffDelay);
    }
}

void MoplinViewController::setEffectsVolumeTo0() {
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->setEffectsVolume(0.0f);
}

void MoplinViewController::cleanUnusedCache() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
}
