// Construction, the start sequence, the lifecycle, the timers and the
// bodies of the helpers' interface, the touch blocker among them.
#include "screens/base/MoplinViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/helpers/LevelUpHelper.h"
#include "screens/helpers/PrizeHelper.h"
#include "screens/helpers/TakePhotoHelper.h"
#include "screens/minigames/GamesManager.h"
#include "screens/nodes/GiftNode.h"
#include "screens/scenes/BackButtonHelper.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/Layer.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <sstream>

using petscreen::nowTimeval;

namespace {

// Splits a comma-separated list, trims blanks and tabs around each entry and drops entries with
// nothing left. For example " a, ,b c " is read as " a", " " and "b c ", and gives {"a", "b c"}:
// the middle piece has no first character to find, and inner spaces stay. Order and duplicates are
// kept; empty text gives an empty list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        const auto first = item.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const auto last = item.find_last_not_of(" \t");
        // Both positions are inclusive, hence the + 1: for " ab " first is 1 and last is 2, so two
        // characters are taken from position 1.
        out.push_back(item.substr(first, last - first + 1));
    }
    return out;
}

} // namespace

// ---- Construction ---------------------------------------------------------------------------------

MoplinViewController::MoplinViewController(GameCharacterInterface& character, int initialLocationIndex)
    : m_character(character), m_notificationCenter(NQS::NotificationCenter::m_sharedInstance),
      m_scheduler(engine::Director::instance().getScheduler()), m_gamesManager(new GamesManager()),
      m_locationsHelper(initialLocationIndex),
      m_babyWantsHelper(new BabyWantsHelper(*this, character, *m_gamesManager)), m_rewardedAdsHelper(*this, character),
      m_gameCenterHelper(*this, character),
      // The overlay helper keeps the store helper's address and never uses it.
      m_toolOverlayHelper(character, &m_inAppHelper), m_inAppHelper(*this, character),
      m_prizeHelper(new PrizeHelper(*this, character)), m_takePhotoHelper(new TakePhotoHelper(*this)),
      m_levelUpHelper(new LevelUpHelper(*this, character, *m_gamesManager)),
      m_initialLocationIndex(initialLocationIndex) {
    // One clock reading serves all four stamps, so intervals measured from them start at the
    // screen's construction and not at the zero time of the members' initialisers.
    const timeval now = nowTimeval();
    m_lastTouchBegan = now;
    m_lastTouchEnded = now;
    m_lastAutoHelp = now;
    m_lastPauseResume = now;
    m_character.setSleepingMode(false);
}

// Also covers a screen that never reached onExit, for instance one whose init failed. Observers
// and timers go first because their callbacks hold this screen's bare address.
MoplinViewController::~MoplinViewController() {
    stopObservingAndTimers();
    releaseAnimationCallbacks();
    engine::safeRelease(m_pendingVisualStateLayer);
    // onExit clears this flag and nulls the pending layer, so a screen that left the stage
    // normally gives neither up a second time here.
    if (m_analyticsRegistered) {
        m_analyticsObserver.unregisterObserver();
        m_analyticsRegistered = false;
    }
    // The helpers go in the reverse order of their construction.
    engine::safeRelease(m_levelUpHelper);
    engine::safeRelease(m_takePhotoHelper);
    engine::safeRelease(m_prizeHelper);
    engine::safeRelease(m_babyWantsHelper);
    // Last, because the wants helper and the level-up helper were both constructed with a
    // reference to this manager.
    engine::safeRelease(m_gamesManager);
}

// ---- init -------------------------------------------------------------------------------------------

bool MoplinViewController::init() {
    // This step is pure virtual, so it has to wait for init: during the base constructor the
    // edition's override could not be reached yet.
    initLocations(m_initialLocationIndex);
    // Runs before the subscriptions below, so whatever a first-play reset posts does not reach the
    // observers registered there.
    resetModel();

    // Handlers are registered by name ahead of initAdditions, which sets up the edition's layout.
    // The strings are the link between the two: renaming a method here leaves the binding intact,
    // while changing its string breaks it for layouts that use the old one.
    addMenuHandler("dropDownPressed", &MoplinViewController::dropDownPressed);
    addMenuHandler("mutePressed", &MoplinViewController::mutePressed);
    addMenuHandler("levelUpPressed", &MoplinViewController::levelUpPressed);
    addMenuHandler("levelDownPressed", &MoplinViewController::levelDownPressed);
    // A pointer to a virtual member calls through the table: an edition's
    // override of homePressed and the like is the one called.
    addMenuHandler("homePressed", &MoplinViewController::homePressed);
    addMenuHandler("giftPressed", &MoplinViewController::giftPressed);
    addMenuHandler("startMiniGamePressed", &MoplinViewController::startMiniGamePressed);
    addMenuHandler("awardItemPressed", &MoplinViewController::awardItemPressed);
    addMenuHandler("awardRewardPressed", &MoplinViewController::awardRewardPressed);
    addMenuHandler("showRewardedAdPressed", &MoplinViewController::showRewardedAdPressed);
    addMenuHandler("gameCenterPressed", &MoplinViewController::gameCenterPressed);
    addMenuHandler("needBarPressed", &MoplinViewController::needBarPressed);
    addMenuHandler("moveToLocationPressed", &MoplinViewController::moveToLocationPressed);
    addMenuHandler("babyWantsPressed", &MoplinViewController::babyWantsPressed);
    addMenuHandler("tutorialPressed", &MoplinViewController::tutorialPressed);
    addMenuHandler("characterBodyPressed", &MoplinViewController::characterBodyPressed);
    addMenuHandler("helpPressed", &MoplinViewController::helpPressed);
    addMenuHandler("profilePressed", &MoplinViewController::profilePressed);
    addMenuHandler("headerLayerLoaded", &MoplinViewController::headerLayerLoaded);
    addMenuHandler("headerLayerUnloaded", &MoplinViewController::headerLayerUnloaded);
    addMenuHandler("dailyBonusLayerUnloaded", &MoplinViewController::dailyBonusLayerUnloaded);
    addMenuHandler("miniGamesFinishDialogLayerUnloaded", &MoplinViewController::miniGamesFinishDialogLayerUnloaded);
    addMenuHandler("retryLastMiniGamePressed", &MoplinViewController::retryLastMiniGamePressed);
    addMenuHandler("headerForMiniGameLayerUnloaded", &MoplinViewController::headerForMiniGameLayerUnloaded);
    addMenuHandler("awardsLayerUnloaded", &MoplinViewController::awardsLayerUnloaded);
    addMenuHandler("profileLayerUnloaded", &MoplinViewController::profileLayerUnloaded);
    addMenuHandler("homeLayerUnloaded", &MoplinViewController::homeLayerUnloaded);
    addMenuHandler("levelUpLayerLoaded", &MoplinViewController::levelUpLayerLoaded);
    // An opened gift is paid even when its dialog closes another way.
    addMenuHandler("giftDialogLayerUnloaded", &MoplinViewController::giftDialogLayerUnloaded);

    // Each outlet hands over the address of a member, which the layout fills in later. One that
    // the layout does not name stays null, which is why users such as onEnter and the touch
    // blocker methods test the pointer first.
    addOutlet("_background", &m_background);
    addOutlet("_foreground", &m_foreground);
    addOutlet("_header", &m_header);
    addOutlet("_dialogs", &m_dialogs);
    addOutlet("_character", &m_characterNode);
    addOutlet("_sidePanel", &m_sidePanel);
    addOutlet("_miniGame", &m_miniGame);
    addOutlet("_headerForMiniGame", &m_headerForMiniGame);
    addOutlet("_touchBlocker", &m_touchBlocker);
    addOutlet("_highScoreLabel", &m_highScoreLabel);
    addOutlet("_coinsLabel", &m_coinsLabel);
    addOutlet("_tools", &m_tools);
    addOutlet("_muteButton", &m_muteButton);
    addOutlet("_currencyLabel", &m_currencyLabel);
    addOutlet("_currencyInfluence", &m_currencyInfluence);
    addOutlet("_currencyParent", &m_currencyParent);
    addOutlet("_levelLabel", &m_levelLabel);
    addOutlet("_levelProgress", &m_levelProgress);
    addOutlet("_xpInfluence", &m_xpInfluence);
    addOutlet("_giftNode", &m_giftNode);
    addOutlet("_giftHand", &m_giftHand);
    addOutlet("_babyWants", &m_babyWants);
    addOutlet("_rewardedAdsButton", &m_rewardedAdsButton);
    addOutlet("_gameCenter", &m_gameCenter);
    addOutlet("_camera", &m_camera);
    addOutlet("_roomBlocker", &m_roomBlocker);
    addOutlet("_influenceDepartureNode", &m_influenceDepartureNode);
    addOutlet("_influenceLendingNode", &m_influenceLendingNode);
    addOutlet("_debugManager", &m_debugManager);

    subscribe("CurrencyChanged", &MoplinViewController::onCurrencyChanged);
    // These seven names share one handler that has to know which of them was posted. Both
    // subscribe overloads drop the posted name, so the observer is registered directly here and
    // its registration is kept in the same list.
    for (const char* name : {"NotifLampOn", "NotifLampOff", "NotifMobileOn", "NotifMobileOff", "lightsOn", "lightsOff",
                             "alarmClock.pressed"}) {
        m_observers.push_back(m_notificationCenter.observe(
            name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                handleSleepingMode(posted, data);
            }));
    }
    subscribe("handleGiftPrize", &MoplinViewController::handleGiftPrize);
    subscribe("loadMiniGameDialog", &MoplinViewController::loadMiniGameDialog);
    subscribe("miniGame.start", &MoplinViewController::onMiniGameStart);
    // Three ways of leaving a mini-game end in one reaction. It takes no arguments, so it cannot
    // tell which button was pressed; a button that needs its own behaviour needs its own reaction.
    for (const char* name :
         {"closeMiniGameOverDialog.pressed", "homeMiniGameOverDialog.pressed", "homeMiniGamePause.pressed"}) {
        subscribe(name, &MoplinViewController::onClosingGameOverPopup);
    }
    // Accepting and closing the resume prompt arrive at the same method without a payload, so the
    // choice itself has to be known from state set elsewhere.
    for (const char* name : {"resumeLastMiniGame.pressed", "closeResumeLastMiniGame.pressed"}) {
        subscribe(name, &MoplinViewController::onResumeLastMiniGame);
    }
    subscribe("ApplyInfluence", &MoplinViewController::onApplyInfluence);
    subscribe("location.changeEnded", &MoplinViewController::onLocationChangeEnded);
    subscribe("MilestoneAchieved", &MoplinViewController::onMilestoneAchieved);
    subscribe("localNotification", &MoplinViewController::onLocalNotification);
    subscribe("CreateInfluence", &MoplinViewController::onCreateInfluence);
    subscribe("RequestUpdateOverlay", &MoplinViewController::onUpdateOverlayRequest);
    subscribe("characterBody.rubbed", &MoplinViewController::onCharacterBodyRubbed);
    subscribe("characterName.editingDidEnd", &MoplinViewController::onCharacterNameEditingDidEnd);
    subscribe("pauseBackgroundMusic", &MoplinViewController::pauseBackgroundMusic);
    subscribe("resumeBackgroundMusic", &MoplinViewController::resumeBackgroundMusic);
    subscribe("activateTouchBlocker", &MoplinViewController::onActivateTouchBlocker);
    subscribe("deactivateTouchBlocker", &MoplinViewController::onDeactivateTouchBlocker);
    subscribe("applicationWillEnterForeground", &MoplinViewController::onEnterForeground);
    subscribe("backButtonReaction", &MoplinViewController::onBackPressed);
    subscribe("generateCoins", &MoplinViewController::onGenerateCoins);
    subscribe("playgroundTutorialShowTools.pressed", &MoplinViewController::playgroundTutorialShowToolsPressed);
    subscribe("playgroundTutorialFinal.pressed", &MoplinViewController::playgroundTutorialFinalPressed);
    subscribe("ActivateSpot", &MoplinViewController::onActivateSpot);
    scheduleEvery("activateSpotsPeriodic", &MoplinViewController::activateSpotsPeriodic, kSpotsPeriod);
    subscribe("HandBackButton.pressed", &MoplinViewController::fakeAndroidBackButton);

    // A finished playground tutorial stays finished: only an empty status
    // starts it at level 1.
    if (m_character.getCurrentLevel() == 1 && playgroundTutorialStatus().empty()) setPlaygroundTutorialNotStarted();

    // Writes the opening balance directly, without waiting for a CurrencyChanged notification.
    updateCurrencyLabel(m_character.getCurrencyAmount());

    // Placed after the handlers, outlets and subscriptions, so the layout finds its names
    // registered and notifications posted during its set-up are already observed. An edition
    // without an override gets the base's true.
    if (!initAdditions()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::init: the edition's layout could not be set up");
        // Nothing may call back into a screen nobody will show.
        stopObservingAndTimers();
        return false;
    }

    updateGameCenterButton();

    // A delay of zero or less switches automatic help off by never starting its timer here. The
    // timer's own period is kAutoHelpPeriod, not this delay.
    if (m_character.getAutoHelpPeriodicDelay() > 0) {
        scheduleEvery("launchAutoHelp", &MoplinViewController::launchAutoHelp, kAutoHelpPeriod);
    }

    // Read after initAdditions, once the layout is in place. A view without dynamic properties,
    // without this property or with a null value leaves the list empty. A value such as "wave,
    // eat" becomes the two timeline names "wave" and "eat".
    if (auto* props = dynamic_cast<engine::CCBDynamicProperties*>(getView())) {
        if (props->hasProperty("nonInterruptableAnimations")) {
            engine::String* list = props->getCCStringProperty("nonInterruptableAnimations");
            if (list != nullptr) m_nonInterruptableAnimations = splitList(list->text());
        }
    }
    return true;
}

void MoplinViewController::resetModel() {
    // This early return protects an existing pet: without it, resetAll would wipe the model each
    // time a pet screen is built.
    if (!isFirstPlay()) return;
    m_character.resetAll(isDebugMode());
    setIsFirstPlay();
    m_levelUpHelper->logLevelUpAnalytics();
    activateInGameTutorials();
    resetDressupSprites();
}

// Keeps the registration in m_observers, so the subscription lasts until stopObservingAndTimers
// empties that list. The callback captures this and must not outlive the screen. Calling through
// the member pointer still reaches an edition's override when the reaction is virtual.
void MoplinViewController::subscribe(const char* name,
                                     void (MoplinViewController::*reaction)(const NQS::NotificationData&)) {
    m_observers.push_back(m_notificationCenter.observe(
        name, this,
        [this, reaction](const std::string&, const NQS::NotificationData& data) { (this->*reaction)(data); }));
}

// For reactions that need no payload: the data is dropped before the call. The compiler picks
// between the two overloads by the reaction's signature, so adding a payload parameter to a
// reaction switches its subscription without an edit in init.
void MoplinViewController::subscribe(const char* name, void (MoplinViewController::*reaction)()) {
    m_observers.push_back(m_notificationCenter.observe(
        name, this, [this, reaction](const std::string&, const NQS::NotificationData&) { (this->*reaction)(); }));
}

// A missing dictionary, a missing key and a value that is not a string all give nullopt. A string
// that is present but empty is returned as an empty text, so callers for whom empty is meaningless
// have to test for it themselves.
std::optional<std::string> MoplinViewController::payloadText(const NQS::NotificationData& data, const char* key,
                                                             const char* where) {
    engine::String* text =
        data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey(key)) : nullptr;
    if (text == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::%s: the payload has no \"%s\"; ignored", where, key);
        return std::nullopt;
    }
    // The result owns its characters, so it stays valid after the payload is gone.
    return text->text();
}

// ---- Timers ---------------------------------------------------------------------------------------------

void MoplinViewController::scheduleOnce(const char* step, void (MoplinViewController::*body)(), float delay) {
    // Dropping the pending step first makes a repeated request restart the wait. With a delay of
    // 1.0 s, requests at 0 s and 0.4 s lead to a single run at about 1.4 s. The key is this screen
    // plus the step's text, so two different bodies under one name would displace each other.
    m_scheduler->unschedule(this, step);
    m_scheduler->scheduleOnce(
        this, step, [this, body](float) { (this->*body)(); }, delay);
}

// Shares its keys with scheduleOnce: a periodic and a one-shot step of the same name cannot both
// be pending. Scheduling again restarts the period.
void MoplinViewController::scheduleEvery(const char* step, void (MoplinViewController::*body)(), float interval) {
    m_scheduler->unschedule(this, step);
    m_scheduler->schedule(
        this, step, [this, body](float) { (this->*body)(); }, interval);
}

void MoplinViewController::unscheduleStep(const char* step) { m_scheduler->unschedule(this, step); }

// Called from a failed init, from onExit and from the destructor, so it has to tolerate
// repetition. It clears everything registered with this screen as observer or timer target,
// including steps added outside this class. The subscriptions are made in init and onEnter does
// not renew them, so a screen that has left does not react to them again.
void MoplinViewController::stopObservingAndTimers() {
    m_observers.clear();
    m_notificationCenter.removeObserver(this);
    m_scheduler->unscheduleAllForTarget(this);
}

// ---- Lifecycle ------------------------------------------------------------------------------------------

void MoplinViewController::onEnter() {
    NQViewController::onEnter();
    // Keeps the pet out of sight during the transition; onEnterTransitionDidFinish shows it again.
    if (m_characterNode != nullptr) m_characterNode->setVisible(false);
}

void MoplinViewController::onEnterTransitionDidFinish() {
    NQViewController::onEnterTransitionDidFinish();
    BackButtonHelper::getInstance()->notifyBackButtonEvent(kBackButtonPetSceneEntered);
    // The flag pairs each registration with one removal in onExit or the destructor, even if this
    // method runs more than once during a stay on stage.
    if (!m_analyticsRegistered) {
        m_analyticsObserver.registerObserver();
        m_analyticsRegistered = true;
        registerNodeTouchObserver(&m_analyticsObserver);
    }
    scheduleOnce("updateRewardButton", &MoplinViewController::updateRewardButton, kRewardButtonDelay);
    // The room's name is the prefix: a room called "kitchen" posts "kitchen.showTitle" here and
    // "kitchen.enter" further down.
    notify(getCurrentLocation() + ".showTitle");
    m_character.reloadSpots();
    if (m_characterNode != nullptr) {
        // Undoes the hiding done in onEnter, 0.1 s after the transition has ended.
        m_characterNode->runAction(
            engine::Sequence::create({engine::Delay::create(kCharacterShowDelay), engine::Show::create()}));
    }
    launchDailyBonus();
    notify(getCurrentLocation() + ".enter");
    // The screen observes this name itself, so the first entry runs the edition's
    // onLocationChangeEnded just as a later room change does.
    notify("location.changeEnded");
    updateDebugButtons();
    // Has to run while the blocker still has the layout's opacity. With an opacity of 180 the tag
    // becomes 180, onActivateTouchBlocker then sets the opacity to 0, and onDeactivateTouchBlocker
    // restores 180 from the tag. Using the blocker's tag for anything else would break that
    // restoration.
    if (m_touchBlocker != nullptr) m_touchBlocker->setTag(m_touchBlocker->getOpacity());
    deactivateTouchBlocker();
    // Set last, so isEntered() is still false on a first entry while the notifications above are
    // being handled.
    m_entered = true;
}

void MoplinViewController::applyAfterTransActions() {
    NQViewController::applyAfterTransActions();
    // The popup call counts places from 1 while the room index counts from 0: the first room
    // passes 1, the second 2.
    qvServices::PopupsMgr::instance()->showPopup(m_locationsHelper.getCurrentLocationIndex() + 1, 0);
}

void MoplinViewController::onExit() {
    // A game's score still waiting for the header is not lost with the screen.
    payMiniGameScoreOnLeaving();
    NQViewController::onExit();
    releaseAnimationCallbacks();
    if (m_analyticsRegistered) {
        m_analyticsObserver.unregisterObserver();
        m_analyticsRegistered = false;
        unregisterNodeTouchObserver(&m_analyticsObserver);
    }
    stopObservingAndTimers();
    engine::safeRelease(m_pendingVisualStateLayer);
    // Nulled because the destructor releases this pointer too and would otherwise give up the same
    // reference twice.
    m_pendingVisualStateLayer = nullptr;
}

void MoplinViewController::releaseAnimationCallbacks() {
    // Emptied as well as released: an entry left behind would point at a
    // released object.
    std::multimap<std::string, AnimationCallback> callbacks;
    // After the swap the loop walks a local map. Releasing a target may destroy it and run other
    // code; if that code touches m_animationCallbacks, the iteration here is not disturbed.
    callbacks.swap(m_animationCallbacks);
    for (auto& [name, entry] : callbacks) {
        engine::safeRelease(entry.target);
        engine::safeRelease(entry.argument);
    }
}

bool MoplinViewController::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // A new touch means the player is no longer idle, so the pending idle step is dropped. Steps
    // are found by their exact text, so this spelling has to stay identical to the one used for
    // scheduling.
    unscheduleStep("onIdleAfterMovingToLcoation");
    // Stamped before the base handles the touch, so handlers run from there see the new time. The
    // stamp counts even when the base declines the touch and returns false.
    m_lastTouchBegan = nowTimeval();
    return NQViewController::ccTouchBegan(touch, event);
}

void MoplinViewController::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    m_lastTouchEnded = nowTimeval();
    NQViewController::ccTouchEnded(touch, event);
}

bool MoplinViewController::consumeTool(const std::string& toolId, int count) {
    return m_character.consumeTool(toolId, kConsumeXpDeferred, count);
}

// Flag and touch input change together. Each call with true needs a later one with false on every
// path, failures included, or the screen stays deaf to touches. The call with false enables
// touches even if something else had disabled them meanwhile.
void MoplinViewController::setLocationChanging(bool changing) {
    m_locationChanging = changing;
    setTouchEnabled(!changing);
}

void MoplinViewController::setRunPlaygroundTutorial(bool) { m_runPlaygroundTutorial = true; }

// ---- The helpers' interface -------------------------------------------------------------------------------

engine::Layer* MoplinViewController::loadDialogLayer(const std::string& file) {
    return tryLoadLayer(m_dialogs, file, 0, false, false);
}

// The model changes first, so the header refresh that follows works from the new total.
void MoplinViewController::increaseCurrency(int amount) {
    m_character.increaseCurrency(amount);
    updateCurrency();
}

int MoplinViewController::getScoreValue(const std::string& scoreId) { return m_character.getScoreValue(scoreId); }

void MoplinViewController::setScoreValue(const std::string& scoreId, int value) {
    m_character.setScoreValue(scoreId, value);
}

// Scale and visibility are switched as a pair, here and in deactivateTouchBlocker: at scale 0 the
// blocker covers no area, so visibility alone would not bring it back. Opacity is left as it is,
// so a direct call shows the blocker with whatever tint it currently has.
void MoplinViewController::activateTouchBlocker() {
    if (m_touchBlocker == nullptr) return;
    m_touchBlocker->setScale(1.0f);
    m_touchBlocker->setVisible(true);
}

void MoplinViewController::deactivateTouchBlocker() {
    if (m_touchBlocker == nullptr) return;
    m_touchBlocker->setScale(0.0f);
    m_touchBlocker->setVisible(false);
}

// The notification's variant blocks without dimming: opacity 0 makes the layer transparent, yet it
// remains visible to the engine and at full size.
void MoplinViewController::onActivateTouchBlocker() {
    if (m_touchBlocker != nullptr) m_touchBlocker->setOpacity(0);
    activateTouchBlocker();
}

void MoplinViewController::onDeactivateTouchBlocker() {
    // The tag holds the layout's opacity, saved at the end of the entry.
    if (m_touchBlocker != nullptr) m_touchBlocker->setOpacity(static_cast<std::uint8_t>(m_touchBlocker->getTag()));
    deactivateTouchBlocker();
}

// Switches the blocker off before emptying it. The children are removed with cleanup, which also
// ends their running actions and timers, so content shown on the blocker has to be added anew for
// each use.
void MoplinViewController::cleanTouchBlocker() {
    deactivateTouchBlocker();
    if (m_touchBlocker != nullptr) m_touchBlocker->removeAllChildren(true);
}

void MoplinViewController::postNotification(const std::string& name, engine::Dictionary* payload) {
    notify(name, payload);
}

std::string MoplinViewController::getCurrentLocation() const { return m_locationsHelper.getCurrentLocation(); }

void MoplinViewController::notifySpecificNode(engine::Node* node, const std::string& name) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    m_notificationCenter.postNotification(name, NQS::NotificationData(payload), node);
}

// There is no sender for a rub, so characterBodyPressed and every override of it have to accept
// null.
void MoplinViewController::onCharacterBodyRubbed() { characterBodyPressed(nullptr); }

void MoplinViewController::takePhoto() {
    // The action only makes the camera node visible; hiding it again is a separate step. Without
    // the outlet the flash is skipped.
    if (m_camera != nullptr) m_camera->runAction(engine::Show::create());
}

void MoplinViewController::takePhotoDidFinish() {
    // A second finish within the one-second wait replaces the first, so handlePhotoEnded runs once
    // for both.
    scheduleOnce("handlePhotoEnded", &MoplinViewController::handlePhotoEnded, 1.0f);
}
