/*
 * Runs one screen: reads its layout files, starts their timelines, follows the stage events and
 * looks after music, notifications and a few persistent flags. initWithCcbNamed must come first,
 * since it registers the layout classes that later loads rely on. Every load registers its
 * animation manager before startAutoPlay runs, and onExit lets all managers go. The controller
 * keeps a reference to itself until its view first enters the stage. Music state and the mute
 * switch are shared by all controllers, which lets a track play on from one screen to the next.
 */
#include "framework/view/NQViewController.h"
#include "framework/ccb/NodeCast.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NodeRef.h"
#include "framework/view/ScreenSeams.h"
#include "model/GameCharacterInterface.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "nqs/services/Clock.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/RepositoryService.h"
#include "nqs/services/UserDataService.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/IContentController.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/TextureCache.h>
#include <engine/layout/CCBDynamicProperties.h>

namespace {

// Shared by every controller: the music now playing and the mute switch.
struct MusicState {
    // While set, playing, pausing and resuming music through a controller do nothing.
    bool muted = false;
    // Resolved path of the music last started, empty after a stop. playBackgroundMusic compares
    // against it to avoid restarting a track.
    std::string playingFile;
    // Written by pauseCocos and read back by resumeCocos; full volume until the first pause.
    float effectsVolumeBeforePause = 1.0f;
};

// Created on first use and never destroyed, so it stays usable while other static objects are
// being torn down.
MusicState& music() {
    static MusicState* state = new MusicState;
    return *state;
}

qvSimpleAudioEngine::QVSimpleAudioEngine* audio() { return qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine(); }

NQS::NotificationCenter& center() { return NQS::NotificationCenter::m_sharedInstance; }

const engine::CCBDynamicProperties* storeOf(const engine::Node* node) {
    return nodecast::cast<const engine::CCBDynamicProperties>(node);
}

const char* kAfterTransitionKey = "applyAfterTransActions";

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "NQViewController",
                                        [] { NQViewController::resetForTests(); });

} // namespace

NQViewController::NQViewController() {
    retain(); // given back by the first onEnter (or a failed init)
    // The transition mark stays up until applyAfterTransActions, or until a failed init takes it
    // down.
    CQVActionsInterfaces::ms_pContentController->setInTransition(true);
    // The back-key tracker is process-wide and reached through the seam.
}

// Repeats part of onExit for a controller that is destroyed without having left the stage; after
// an exit the manager map is already empty. The timeline data and the library are released only
// here.
NQViewController::~NQViewController() {
    engine::Director::instance().getScheduler()->unscheduleAllForTarget(this);
    center().removeObserver(this);
    for (auto& [key, manager] : m_animationManagers) releaseManager(manager);
    m_animationManagers.clear();
    for (auto& [name, data] : m_animationData) data->release();
    m_animationData.clear();
    engine::TextureCache::instance().removeUnusedTextures();
    engine::safeRelease(m_library);
}

// Loading -------------------------------------------------------------------------

engine::NodeLoaderLibrary* NQViewController::getLibrary() {
    // One library serves the whole life of the controller, so the classes registered in
    // initWithCcbNamed are also known to every later readLayout.
    if (m_library == nullptr) {
        m_library = engine::NodeLoaderLibrary::createDefault();
        engine::safeRetain(m_library);
    }
    return m_library;
}

bool NQViewController::initWithCcbNamed(const std::string& name) {
    const std::string path = NQS::CMService::lookForFile(name);
    m_layoutName = name;
    // Undoes whatever had been set up at the point of failure, so every error path below can
    // simply return its result.
    auto fail = [this, &name](const char* why) {
        qvLog(QvLogLevel::Error, "QV", "NQViewController::initWithCcbNamed %s: %s", name.c_str(), why);
        for (auto& [key, manager] : m_animationManagers) releaseManager(manager);
        m_animationManagers.clear();
        m_timelineOwners.clear();
        center().removeObserver(this);
        CQVActionsInterfaces::ms_pContentController->setInTransition(false);
        // The flag makes sure the constructor's reference is given back once, here or in onEnter.
        // This release may be the last one, so nothing after it touches a member.
        if (m_holdsExtraReference) {
            m_holdsExtraReference = false;
            release();
        }
        return false;
    };
    if (path.empty()) return fail("the layout file is not there");

    // The list names every class and sits above the base: it is reached
    // through the seam its own source fills when the library loads.
    const auto& registerLayoutClasses = ScreenSeams::instance().registerLayoutClasses;
    if (!registerLayoutClasses) ::qv_assert(__FILE__, __LINE__, "registerLayoutClasses");
    registerLayoutClasses(getLibrary());
    center().addObserver("applicationDidEnterBackground", this,
                         [this](const std::string&, const NQS::NotificationData&) { onEnterBackground(); });

    CcbSimpleReader reader(getLibrary());
    // Auto-play is held back because runAnimation finds timelines by name through the registered
    // managers, and these are registered only after the read.
    reader.getReader()->setDeferAutoPlay(true);
    engine::Node* root = reader.readNodeWithOwner(name, this);
    if (root == nullptr) return fail("the layout could not be read");
    auto* view = dynamic_cast<NQLayer*>(root);
    if (view == nullptr) return fail("its root is not a root view (NQLayer)");

    engine::NQCCBAnimationManager* manager = reader.getAnimationManager();
    registerAnimationManager(manager, name);
    // From here the view keeps the controller alive, which is what allows onEnter to give back the
    // extra reference.
    view->setViewController(this);
    setView(view);
    // A layout without the property leaves m_multiTouch as it was.
    if (const engine::CCBDynamicProperties* store = storeOf(view); store && store->hasProperty("enableMultiTouch")) {
        m_multiTouch = store->getBoolProperty("enableMultiTouch");
    }
    // Comes after the manager is registered and the view set, as the first timeline may need both.
    startAutoPlay(manager);
    preloadBackgroundMusic();
    return true;
}

// Common part of tryLoadNode and newLayer. It registers the file's manager but does not start its
// auto-play, so the caller can finish its own setup first. On failure it returns null and leaves
// manager null.
engine::Node* NQViewController::readLayout(const std::string& file, bool spriteOnDemand, bool spriteAsync,
                                           engine::NQCCBAnimationManager*& manager) {
    manager = nullptr;
    if (NQS::CMService::lookForFile(file).empty()) {
        qvLog(QvLogLevel::Error, "QV", "loadNode %s: the layout file is not there", file.c_str());
        return nullptr;
    }
    CcbCompoundReader reader(getLibrary());
    reader.getReader()->setDeferAutoPlay(true);
    NQS::MicrosecResolutionClock clock;
    const auto started = clock.getLocalTime();
    engine::Node* root = reader.readNodeWithOwner(file, this, spriteOnDemand, spriteAsync);
    if (root == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "loadNode %s: the layout could not be read", file.c_str());
        return nullptr;
    }
    manager = reader.getAnimationManager();
    registerAnimationManager(manager, file);
    const long long micros = (clock.getLocalTime() - started).total_microseconds();
    // Whole milliseconds, rounded down: 12900 microseconds are logged as 12. Registering the
    // manager is included in the time.
    qvLog(QvLogLevel::Debug, "QV", "Loading %s took %d msec", file.c_str(), static_cast<int>(micros / 1000));
    return root;
}

engine::Node* NQViewController::tryLoadNode(const std::string& file, bool spriteOnDemand, bool spriteAsync) {
    engine::NQCCBAnimationManager* manager = nullptr;
    engine::Node* root = readLayout(file, spriteOnDemand, spriteAsync, manager);
    if (root != nullptr) startAutoPlay(manager);
    return root;
}

// For layouts the screen cannot do without: a failed load raises an assertion, where tryLoadNode
// just returns null.
engine::Node* NQViewController::loadNode(const std::string& file, bool spriteOnDemand, bool spriteAsync) {
    engine::Node* root = tryLoadNode(file, spriteOnDemand, spriteAsync);
    if (root == nullptr) ::qv_assert(__FILE__, __LINE__, "loadNode");
    return root;
}

engine::Layer* NQViewController::newLayer(const std::string& file, bool spriteOnDemand, bool spriteAsync) {
    engine::NQCCBAnimationManager* manager = nullptr;
    engine::Node* root = readLayout(file, spriteOnDemand, spriteAsync, manager);
    if (root == nullptr) return nullptr;
    auto* layer = dynamic_cast<engine::Layer*>(root);
    if (layer == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "newLayer %s: its root is not a layer", file.c_str());
        // readLayout has already registered the file's managers, so they must be taken out again
        // when the root is refused.
        unregisterLayoutManagers(manager);
        return nullptr;
    }
    // Set before auto-play starts, so that the sub-layer already knows its file when the first
    // timeline runs.
    if (auto* subLayer = dynamic_cast<NQSubLayerInterface*>(layer)) subLayer->setCcbiFilename(file);
    startAutoPlay(manager);
    return layer;
}

std::string NQViewController::getDirectory() { return engine::NQCCBLoaderInterface::extractDirectory(m_layoutName); }

// Works from the innermost files outwards. Nested managers are visited before the sub-layer check,
// so files nested inside a sub-layer are still considered even though the sub-layer's own timeline
// waits.
void NQViewController::startAutoPlay(engine::NQCCBAnimationManager* manager) {
    if (manager == nullptr) return;
    for (engine::NQCCBAnimationManager* nested : manager->getNestedManagers()) startAutoPlay(nested);
    // A sub-layer's file waits for autoPlayLayer once the sub-layer has
    // loaded (and its deferred sprites are in).
    if (dynamic_cast<NQSubLayerInterface*>(manager->getRootNode()) != nullptr) return;
    const std::string name = manager->getAutoPlaySequenceName();
    if (name.empty()) return;
    // The file's own manager plays it, even when another file has a
    // timeline of the same name.
    m_timelineOwners[name] = manager;
    runAnimation(name, nullptr, false);
}

// Stage ----------------------------------------------------------------------------

void NQViewController::onEnter() {
    // Only the first entry finds the flag set; coming back to the stage later releases nothing.
    if (m_holdsExtraReference) {
        m_holdsExtraReference = false;
        release(); // the view still holds its reference
    }
}

void NQViewController::onEnterTransitionDidFinish() {
    playBackgroundMusic();
    // The short delay moves the rest out of the transition's own callback. The call is scheduled
    // on this controller, so onExit cancels it if it is still pending.
    engine::Director::instance().getScheduler()->scheduleOnce(
        this, kAfterTransitionKey, [this](float) { applyAfterTransActions(); }, 0.01f);
}

void NQViewController::applyAfterTransActions() {
    qvServices::AdGeneratorService::instance()->viewWithoutAds(false);
    CQVActionsInterfaces::ms_pContentController->setInTransition(false);
}

// Ends everything tied to being on stage: managers, timeline owners, running marks, scheduled
// calls and subscriptions. The timeline data and the library stay until the destructor.
void NQViewController::onExit() {
    for (auto& [key, manager] : m_animationManagers) releaseManager(manager);
    m_animationManagers.clear();
    m_timelineOwners.clear();
    // With the managers gone no completion will come: nothing runs any more.
    m_runningAnimations.clear();
    engine::Director::instance().getScheduler()->unscheduleAllForTarget(this);
    center().removeObserver(this);
    // Off the stage the view hears no end of the finger it holds: without
    // letting go, the screen would refuse every touch once it is back.
    m_touchState.setSingleTouchHolder(nullptr);
}

void NQViewController::onEnterBackground() {
    qvLog(QvLogLevel::Debug, "QV", "NQViewController::onEnterBackground -->");
    pauseBackgroundMusic();
    qvLog(QvLogLevel::Debug, "QV", "NQViewController::onEnterBackground <--");
}

void NQViewController::notifyDialogLoaded(bool loaded) {
    ScreenSeams::instance().backKeyTracker()->notifyBackButtonEvent(loaded ? popUpOn : popUpOff);
}

// Background music -------------------------------------------------------------------

void NQViewController::preloadBackgroundMusic() {
    const engine::CCBDynamicProperties* store = storeOf(m_view);
    if (store == nullptr) return;
    if (store->hasProperty("backgroundMusicVolume")) {
        // Takes effect at load time, before the entry transition ends and the screen's own music
        // starts.
        audio()->setBackgroundMusicVolume(store->getFloatProperty("backgroundMusicVolume"));
    }
    if (store->hasProperty("backgroundMusic")) {
        engine::String* file = store->getCCStringProperty("backgroundMusic");
        // Keeps the resolved path, which playBackgroundMusic compares with the one now playing. An
        // empty result means this screen starts no music.
        m_backgroundMusicFile = file ? NQS::CMService::lookForFile(file->text()) : std::string();
    }
}

void NQViewController::playBackgroundMusic() {
    MusicState& state = music();
    // A screen without music, or with the file already playing, leaves the current track alone:
    // going from one "theme.mp3" screen to another does not restart it.
    if (m_backgroundMusicFile.empty() || m_backgroundMusicFile == state.playingFile || state.muted) return;
    state.playingFile = m_backgroundMusicFile;
    audio()->stopBackgroundMusic(false);
    audio()->playBackgroundMusic(m_backgroundMusicFile, true);
}

void NQViewController::stopBackgroundMusic() {
    if (audio()->isBackgroundMusicPlaying()) audio()->stopBackgroundMusic(false);
    // Forgetting the file lets playBackgroundMusic start the same one again; otherwise it would be
    // taken as still playing.
    music().playingFile.clear();
}

void NQViewController::pauseBackgroundMusic() {
    // Leaves playingFile set, since a paused track is continued by resumeBackgroundMusic and not
    // started anew.
    if (!music().muted) audio()->pauseBackgroundMusic();
}

void NQViewController::resumeBackgroundMusic() {
    if (!music().muted && !audio()->isBackgroundMusicPlaying()) audio()->resumeBackgroundMusic();
}

void NQViewController::muteBackgroundMusic(bool mute) {
    // Must be set before the calls below: on unmuting, playBackgroundMusic would return at once if
    // the switch were still on. Muting clears playingFile through stopBackgroundMusic, so unmuting
    // starts this screen's track from the beginning.
    music().muted = mute;
    if (mute) {
        stopBackgroundMusic();
        audio()->setBackgroundMusicVolume(0);
        return;
    }
    playBackgroundMusic();
    // Without a volume of its own the screen's music plays at full volume.
    const engine::CCBDynamicProperties* store = storeOf(m_view);
    const bool hasVolume = store && store->hasProperty("backgroundMusicVolume");
    audio()->setBackgroundMusicVolume(hasVolume ? store->getFloatProperty("backgroundMusicVolume") : 1.0f);
}

bool NQViewController::isBackgroundMusicMute() { return music().muted; }

void NQViewController::pauseCocos() {
    if (!isBackgroundMusicOff()) pauseBackgroundMusic();
    // Saved before the volume is set to 0. Each call overwrites the saved value, so calls must
    // alternate with resumeCocos.
    music().effectsVolumeBeforePause = audio()->getEffectsVolume();
    audio()->setEffectsVolume(0);
    engine::Director::instance().pause();
    engine::Director::instance().stopAnimation();
}

void NQViewController::resumeCocos() {
    // Reverses pauseCocos step by step: the director first, then the effects volume, then the
    // music.
    engine::Director::instance().startAnimation();
    engine::Director::instance().resume();
    audio()->setEffectsVolume(music().effectsVolumeBeforePause);
    if (!isBackgroundMusicOff()) resumeBackgroundMusic();
}

void NQViewController::resetForTests() { music() = MusicState(); }

// Notifications and handlers ----------------------------------------------------------

void NQViewController::notify(const std::string& notificationId, engine::Dictionary* dictionary) const {
    if (notificationId.empty()) ::qv_assert(__FILE__, __LINE__, "notificationId.size() > 0");
    // The name goes into a copy, so the caller's dictionary stays as it was; a "notificationId"
    // already in it is replaced in the copy.
    engine::Dictionary* payload = engine::Dictionary::createWithDictionary(dictionary);
    payload->setObject(engine::String::create(notificationId), "notificationId");
    center().postNotification(notificationId, NQS::NotificationData(payload));
}

void NQViewController::callMenuHandlerNamed(const std::string& name, engine::Object* sender) {
    // Looks the handler up by its layout name and calls it on this controller. An unknown name
    // alerts the user and calls nothing.
    MenuHandler handler = onResolveCCBCCMenuItemSelector(this, name.c_str());
    if (handler == nullptr) {
        qv_alert_user("ERROR Selector Not Found", name);
        return;
    }
    (static_cast<engine::Object*>(this)->*handler)(sender);
}

// Returns true only when a campaign was on screen and the notification went out; an unset seam
// counts as no campaign.
bool NQViewController::closeCampaignIfRunning() {
    const auto& onScreen = ScreenSeams::instance().isCampaignOnScreen;
    if (!onScreen || !onScreen()) return false;
    notify("applicationEnterForground");
    return true;
}

// Persistent flags ---------------------------------------------------------------------

bool NQViewController::isDebugMode() const {
    NQS::RepositoryService repository;
    // Debug mode is switched on by the mere presence of this asset; its content is not read here.
    // The check is made afresh on each call.
    return repository.checkFileExistenceInAssets("BrevlinDebugMenu.xml");
}

bool NQViewController::isTutorialPlayed() {
    // Any stored value other than "yes" counts as not played.
    return NQS::UserDataService::instance()->get("tutorialPlayedOnce") == "yes";
}

void NQViewController::setIsTutorialPlayed() {
    NQS::UserDataService::instance()->put("tutorialPlayedOnce", "yes");
    NQS::UserDataService::instance()->save();
}

// The flag lives in one of two places. In debug mode it is user data, and everything except "no"
// means first play, so an unset flag does too. Otherwise it is a score of the game character, and
// only exactly 1 means first play. Without a character the answer is false.
bool NQViewController::isFirstPlay() {
    if (isDebugMode()) return NQS::UserDataService::instance()->get("FirstPlay") != "no";
    GameCharacterInterface* character = getGameCharacter();
    if (character == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQViewController::isFirstPlay: no game character");
        return false;
    }
    return character->getScoreValue("FirstPlay") == 1;
}

// Marks the first play as over, despite the name: it stores "no" or 0, the values for which
// isFirstPlay answers false. The same debug check picks the place, so both methods must keep
// agreeing on it.
void NQViewController::setIsFirstPlay() {
    if (isDebugMode()) {
        NQS::UserDataService::instance()->put("FirstPlay", "no");
        NQS::UserDataService::instance()->save();
        return;
    }
    if (GameCharacterInterface* character = getGameCharacter()) {
        character->setScoreValue("FirstPlay", 0);
    } else {
        // Nothing is recorded in this case, so the flag keeps its earlier value.
        qvLog(QvLogLevel::Error, "QV", "NQViewController::setIsFirstPlay: no game character");
    }
}
