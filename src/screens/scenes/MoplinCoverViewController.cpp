/*
 * Runs the cover screen: loads its layout, binds buttons and nodes, and leads the player into the
 * intro, the tutorial or the edition's scene. Button handlers mostly set flags and schedule a
 * step; the flow then continues in animationDidComplete, which picks the next move from the name
 * of the finished animation and those flags. The intro and the store dialog go through the same
 * pair of load and unload methods and share one touch blocker. Polling and analytics start once
 * the entry transition has finished and stop in onExit.
 */
#include "screens/scenes/MoplinCoverViewController.h"

#include "core/log/qvLog.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacter.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/CMService.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/MoplinInAppHelper.h"
#include "screens/helpers/MoplinInfoPageHelper.h"
#include "screens/scenes/BackButtonHelper.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/app/LaunchSeams.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/AppearanceActions.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

namespace {

constexpr float kIntroDelay = 0.5f;
constexpr float kStartDelay = 0.6f;
constexpr float kSkipDelay = 0.1f;
constexpr float kMoreAppsPoll = 1.0f;
constexpr float kMoreAppsFade = 1.0f;
constexpr float kMusicDelay = 0.5f;
const char* const kMoreAppsPollKey = "updateMoreApps";

// The launch's first screen is this cover, from library load on.
const bool kPlugged = [] {
    qvServices::LaunchSeams::instance().createCover = [](GameCharacter* model) -> engine::Node* {
        // create takes a reference, so a null model has to be turned away here.
        if (model == nullptr) return nullptr;
        MoplinCoverViewController* cover = MoplinCoverViewController::create(*model);
        return cover != nullptr ? cover->getView() : nullptr;
    };
    return true;
}();

// Takes the key first and then the value, the reverse of setObject's order.
engine::Dictionary* payloadOf(const char* key, const char* value) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(value), key);
    return payload;
}

} // namespace

// The object from new carries one reference. A failed init gives it back at once; a successful one
// leaves it to the autorelease pool, so a caller that wants to keep the cover must hold a
// reference of its own.
MoplinCoverViewController* MoplinCoverViewController::create(GameCharacterInterface& character) {
    auto* cover = new MoplinCoverViewController(character);
    if (!cover->init()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinCoverViewController::create: the cover could not be built");
        cover->release();
        return nullptr;
    }
    cover->autorelease();
    return cover;
}

// Members are initialised in the order the class declares them. m_inAppHelper must stay declared
// before m_infoPageHelper, whose initialiser dereferences it.
MoplinCoverViewController::MoplinCoverViewController(GameCharacterInterface& character)
    : m_character(character), m_inAppHelper(std::make_unique<MoplinInAppHelper>(*this, character)),
      m_infoPageHelper(new MoplinInfoPageHelper(*m_inAppHelper, *this)) {
    BackButtonHelper::getInstance(); // the tracker hears the back key before the cover's entry
    m_observers.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
        "backButtonReaction", this,
        [this](const std::string&, const NQS::NotificationData& data) { onBackPressed(data); }));
}

MoplinCoverViewController::~MoplinCoverViewController() {
    // The base controller removes this screen's timers and observers.
    m_observers.clear();
    // Normally onExit has done this and cleared the flag; it is left for a cover destroyed without
    // leaving the stage first.
    if (m_analyticsRegistered) m_analyticsObserver.unregisterObserver();
    // Members are destroyed after this body, so the in-app helper that the info page helper was
    // given still exists here.
    engine::safeRelease(m_infoPageHelper);
}

bool MoplinCoverViewController::init() {
    // Handlers and outlets are registered before initWithCcbNamed, because the names in the layout
    // are matched while it is being read. An outlet the layout does not name stays null, hence the
    // null checks throughout.
    addMenuHandler("CloseDialogPressed", &MoplinCoverViewController::CloseDialogPressed);
    addMenuHandler("moreAppsPressed", &MoplinCoverViewController::moreAppsPressed);
    addMenuHandler("startAppPressed", &MoplinCoverViewController::startAppPressed);
    addMenuHandler("startTutorialPressed", &MoplinCoverViewController::startTutorialPressed);
    addMenuHandler("infoPressed", &MoplinCoverViewController::infoPressed);
    addMenuHandler("introPressed", &MoplinCoverViewController::introPressed);
    addMenuHandler("storePressed", &MoplinCoverViewController::storePressed);
    addMenuHandler("InAppButtonPressed", &MoplinCoverViewController::InAppButtonPressed);
    addMenuHandler("skipIntroPressed", &MoplinCoverViewController::skipIntroPressed);
    addOutlet("_moreApps", &m_moreApps);
    addOutlet("_store", &m_store);
    addOutlet("_touchBlocker", &m_touchBlocker);
    addOutlet("_tutorial", &m_tutorial);
    addOutlet("_intro", &m_intro);
    addOutlet("_startApp", &m_startApp);
    if (!initWithCcbNamed(kLayout)) return false;
    if (isFirstPlay()) {
        // Flattened rather than hidden: a zero-width button can be neither
        // seen nor touched.
        if (m_intro != nullptr) m_intro->setScaleX(0);
        if (m_store != nullptr) m_store->setVisible(false);
    }
    return true;
}

// Each step is filed under this cover and its key. That lets onExit drop them all together and
// lets onBackPressed cancel a single one by name.
void MoplinCoverViewController::scheduleOnce(const std::string& key, void (MoplinCoverViewController::*step)(),
                                             float delay) {
    engine::Director::instance().getScheduler()->scheduleOnce(
        this, key, [this, step](float) { (this->*step)(); }, delay);
}

void MoplinCoverViewController::onEnterTransitionDidFinish() {
    NQViewController::onEnterTransitionDidFinish();
    // With no dialog open this puts the tracker in coverPage, where a back press posts no
    // operation.
    BackButtonHelper::getInstance()->notifyBackButtonEvent(kBackButtonCoverEntered);
    if (m_moreApps != nullptr) {
        // Stays hidden until the poll finds the ready flag, which may be set while the cover is
        // already on screen.
        m_moreApps->setVisible(false);
        engine::Director::instance().getScheduler()->schedule(
            this, kMoreAppsPollKey, [this](float) { updateMoreApps(); }, kMoreAppsPoll);
    }
    scheduleOnce("resumeBackgroundMusic", &MoplinCoverViewController::resumeBackgroundMusic, kMusicDelay);
    m_analyticsObserver.registerObserver();
    m_analyticsRegistered = true;
    registerNodeTouchObserver(&m_analyticsObserver);
    notify("sendAnalyticsView", payloadOf("screenName", "coverPage"));
    notify("setAppLocationContext", payloadOf("context", "coverPage"));
}

void MoplinCoverViewController::applyAfterTransActions() {
    NQViewController::applyAfterTransActions();
    qvServices::PopupsMgr::instance()->setSplashIsDone();
}

void MoplinCoverViewController::onExit() {
    NQViewController::onExit();
    // The flag pairs each registration with one removal, so the destructor does not unregister a
    // second time.
    if (m_analyticsRegistered) {
        m_analyticsObserver.unregisterObserver();
        m_analyticsRegistered = false;
        unregisterNodeTouchObserver(&m_analyticsObserver);
    }
    // The pending steps call into this object. A start pressed just before leaving would otherwise
    // still replace the scene after its 0.6 s.
    engine::Director::instance().getScheduler()->unscheduleAllForTarget(this);
}

void MoplinCoverViewController::updateMoreApps() {
    if (NQS::UserDataService::instance()->get("zorbMoreAppsReady") != "yes" || m_moreApps == nullptr) return;
    // Ends the poll before the fade begins; another tick would set the opacity back to 0 and start
    // over.
    engine::Director::instance().getScheduler()->unschedule(this, kMoreAppsPollKey);
    m_moreApps->setVisible(true);
    // Made fully transparent before the fade starts, so the button does not flash up at full
    // strength.
    m_moreApps->setOpacity(0);
    m_moreApps->setScale(1);
    m_moreApps->runAction(engine::FadeIn::create(kMoreAppsFade));
}

void MoplinCoverViewController::startAppPressed(engine::Object*) {
    // Ignores further taps while the first one waits out its delay or plays the intro. The flag is
    // cleared when a scene change fails or when the back key closes the intro.
    if (m_startPressed) return;
    m_startPressed = true;
    if (isFirstPlay()) {
        // Read when the intro ends: it sends the player to the tutorial rather than straight to
        // the app scene.
        m_goToTutorial = true;
        scheduleOnce("loadIntro", &MoplinCoverViewController::loadIntro, kIntroDelay);
    } else {
        scheduleOnce("startApp", &MoplinCoverViewController::startApp, kStartDelay);
    }
}

void MoplinCoverViewController::startApp() {
    // A start that changed no scene leaves the button usable again.
    if (!m_sceneManager.replaceScene(getAppName(), m_character)) m_startPressed = false;
}

void MoplinCoverViewController::startTutorialPressed(engine::Object*) {
    // The tutorial's scene name is built from the app's: "Mibbi" gives "MibbiTutorial". The sender
    // is not used, which is why animationDidComplete can pass null.
    if (!m_sceneManager.replaceScene(getAppName() + "Tutorial", m_character)) m_startPressed = false;
}

// Falls back to the default name in each of these cases: no start button, a button without dynamic
// properties, no "appName" property, or a null or empty value. A null m_startApp is covered
// because dynamic_cast of null yields null.
std::string MoplinCoverViewController::getAppName() const {
    auto* props = dynamic_cast<engine::CCBDynamicProperties*>(m_startApp);
    if (props == nullptr || !props->hasProperty("appName")) return kDefaultAppName;
    engine::String* name = props->getCCStringProperty("appName");
    return name != nullptr && !name->text().empty() ? name->text() : std::string(kDefaultAppName);
}

// Leaves m_startPressed alone, so an intro opened this way ends back on the cover.
void MoplinCoverViewController::introPressed(engine::Object*) { loadIntro(); }

void MoplinCoverViewController::skipIntroPressed(engine::Object*) {
    // Scheduled even with no delay, so the layer is not removed while the button's handler is
    // still running. The 0.1 s on the next step makes the unload come first, then the scene
    // change.
    scheduleOnce("unloadIntro", &MoplinCoverViewController::unloadIntro, 0);
    scheduleOnce("startApp", &MoplinCoverViewController::startApp, kSkipDelay);
}

void MoplinCoverViewController::loadIntro() {
    if (m_introShowing) return; // one intro at a time
    // Set before anything else, since unloadIntro does nothing without it. Music and ads are
    // switched off here and switched back on there, so a change to one method needs its
    // counterpart in the other.
    m_introShowing = true;
    stopBackgroundMusic();
    qvServices::AdGeneratorService::instance()->viewWithoutAds(true);
    if (loadLayer(kIntroLayout, kIntroTag) == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinCoverViewController::loadIntro: no %s", kIntroLayout);
    }
}

void MoplinCoverViewController::unloadIntro() {
    // Several paths can end the same intro: the skip button, the back key and the end of its
    // animation. Only the first one acts; later calls do not start the music again.
    if (!m_introShowing) return;
    playBackgroundMusic();
    qvServices::AdGeneratorService::instance()->viewWithoutAds(false);
    unloadTaggedLayer(kIntroTag);
    m_introShowing = false;
}

// The dialog has a tag of its own, so removing it leaves an intro layer in place, and the other
// way round.
engine::Layer* MoplinCoverViewController::loadDialogLayer(const std::string& file) {
    return loadLayer(file, kDialogTag);
}

void MoplinCoverViewController::unloadInAppDialog() { unloadTaggedLayer(kDialogTag); }

engine::Layer* MoplinCoverViewController::loadLayer(const std::string& file, int tag) {
    if (NQS::CMService::lookForFile(file).empty() || getView() == nullptr) return nullptr;
    engine::Layer* layer = newLayer(file, false, false);
    if (layer == nullptr) return nullptr;
    // The tag is the only handle kept on the layer; unloadTaggedLayer finds it again by this
    // number.
    layer->setTag(tag);
    getView()->addChild(layer);
    // Reached only once the layer is on the view, so a failed load does not leave the cover
    // blocked with nothing to close.
    activateTouchBlocker();
    return layer;
}

void MoplinCoverViewController::unloadTaggedLayer(int tag) {
    // The blocker is a plain on/off switch shared by both tags, not a count: unloading either
    // layer lifts it.
    deactivateTouchBlocker();
    if (getView() != nullptr) getView()->removeChildByTag(tag, true);
}

void MoplinCoverViewController::increaseCurrency(int amount) { m_character.increaseCurrency(amount); }
int MoplinCoverViewController::getScoreValue(const std::string& scoreId) { return m_character.getScoreValue(scoreId); }
void MoplinCoverViewController::setScoreValue(const std::string& scoreId, int value) {
    m_character.setScoreValue(scoreId, value);
}
// Switched by scale, not visibility: at scale 0 the node has no area left to catch a touch.
void MoplinCoverViewController::activateTouchBlocker() {
    if (m_touchBlocker != nullptr) m_touchBlocker->setScale(1.0f);
}
void MoplinCoverViewController::deactivateTouchBlocker() {
    if (m_touchBlocker != nullptr) m_touchBlocker->setScale(0.0f);
}

// The helper opens the dialog, and its getStoreDialog shows whether that worked. Listeners are
// told only when there is a dialog to announce.
void MoplinCoverViewController::storePressed(engine::Object* sender) {
    m_inAppHelper->launchInAppDialog(dynamic_cast<engine::Node*>(sender));
    if (m_inAppHelper->getStoreDialog() == nullptr) return; // the dialog did not load
    notify("openInAppDialogInCoverPage");
}

void MoplinCoverViewController::InAppButtonPressed(engine::Object* sender) {
    m_inAppHelper->InAppButtonPressed(dynamic_cast<engine::Node*>(sender), "cover");
}

void MoplinCoverViewController::infoPressed(engine::Object*) {
    m_infoOpened = true;
    m_infoPageHelper->openInfo();
}

void MoplinCoverViewController::moreAppsPressed(engine::Object*) { m_infoPageHelper->showMoreApps(); }

void MoplinCoverViewController::CloseDialogPressed(engine::Object* sender) {
    // Climbs from the pressed button to the nearest enclosing NQSubLayer and stops there, so a
    // layer further out is not considered. The context is posted only if that layer is a screen. A
    // null sender, or one outside any sublayer, posts nothing. No layer is removed here.
    for (auto* node = dynamic_cast<engine::Node*>(sender); node != nullptr; node = node->getParent()) {
        if (auto* layer = dynamic_cast<NQSubLayer*>(node)) {
            if (layer->isScreen()) notify("setAppPopupContext", payloadOf("context", ""));
            return;
        }
    }
}

void MoplinCoverViewController::animationDidComplete(const std::string& name) {
    if (name == "intro") {
        // The end of the intro has three outcomes. Without a pending start it is a replay, so the
        // cover comes back; after a first-play start the tutorial follows; after any other start
        // the app scene does. The last two replace the whole scene, so they do not unload the
        // intro first.
        if (!m_startPressed) {
            unloadIntro();
        } else if (m_goToTutorial) {
            startTutorialPressed(nullptr);
        } else {
            startApp();
        }
    } else if (name == "dialogStoreClose") {
        // The dialog layer goes only after its closing animation has finished, so the animation
        // can be seen to its end.
        unloadInAppDialog();
    } else if (name == "enterAnimation") {
        notify("coverPage.enter");
    }
}

void MoplinCoverViewController::onBackPressed(const NQS::NotificationData& data) {
    // A missing dictionary, a missing entry or a value that is not a string all end as an empty
    // name, which is then ignored like every operation other than "closePopUps".
    engine::String* operation =
        data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("backButtonOperation"))
                                   : nullptr;
    const std::string name = operation != nullptr ? operation->text() : std::string();
    qvLog(QvLogLevel::Debug, "QV", "MoplinCoverViewController::onBackPressed operation=%s", name.c_str());
    if (name != "closePopUps") return;
    if (m_introShowing) {
        unloadIntro();
        // The intro was closed before any scene change, so the start button has to work again.
        m_startPressed = false;
        // A loadIntro still waiting out its 0.5 s would bring the intro straight back.
        engine::Director::instance().getScheduler()->unschedule(this, "loadIntro");
    } else {
        notify("closeAllDialogs");
    }
    // Runs after either branch, so one press also closes a campaign that is showing.
    closeCampaignIfRunning();
}
