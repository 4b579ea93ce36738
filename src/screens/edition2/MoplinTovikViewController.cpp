/*
 * Creates the pet screen and wires it up: handlers and outlets by name, notifications to member
 * functions, and then the first look and the first room. The steps in initAdditions depend on
 * their order: names are registered before the layout is read, and the remaining observers before
 * the look and room are set up. Notification registrations collect in m_editionObservers, whose
 * callbacks hold the raw screen pointer and so must not outlive it. Timed work goes through after
 * and every under a step name. The later handlers share small pieces of state: the running help
 * animation, the Fun amount still to be applied, and the level-up inventory node.
 */
#include "screens/edition2/MoplinTovikViewController.h"

#include "core/log/qvLog.h"
#include "framework/glow/NQGlow.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/nodes/GiftNode.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Scheduler.h>

using petscreen::textProperty;

// The returned screen belongs to the autorelease pool, so a caller that wants to keep it must
// retain it or hand it to something that does. A null return means init failed and nothing needs
// releasing.
MoplinTovikViewController* MoplinTovikViewController::create(GameCharacterInterface& character,
                                                             int initialLocationIndex) {
    auto* screen = new MoplinTovikViewController(character, initialLocationIndex);
    if (!screen->init()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinTovikViewController::create: the screen could not be built");
        // The callbacks capture the screen's raw pointer, so the registrations are dropped while
        // the object still exists. The release after it gives up the reference that came from new.
        screen->m_editionObservers.clear();
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Nothing is built here. The set-up lives in virtual slots such as initAdditions, and a virtual
// call made while the base's constructor runs would not reach this class's overrides.
MoplinTovikViewController::MoplinTovikViewController(GameCharacterInterface& character, int initialLocationIndex)
    : MoplinViewController(character, initialLocationIndex) {}

// Balances the retain in onEnterTransitionDidFinish. The pointer is still null if the screen was
// never entered.
MoplinTovikViewController::~MoplinTovikViewController() { engine::safeRelease(m_levelUpInventory); }

// ---- Timers and observers ------------------------------------------------------------------------------------

void MoplinTovikViewController::after(const char* step, Step body, float delay) {
    // The screen is a MoplinTovikViewController, so the base's timer may call
    // the edition's step through the base's member pointer.
    scheduleOnce(step, static_cast<void (MoplinViewController::*)()>(body), delay);
}

// Repeats under the step's name, where after runs its step once. The cast is valid for the same
// reason as there: the object is a MoplinTovikViewController.
void MoplinTovikViewController::every(const char* step, Step body, float interval) {
    scheduleEvery(step, static_cast<void (MoplinViewController::*)()>(body), interval);
}

// The posted name is not passed on, so a reaction registered for several names has to tell them
// apart by the data. The centre keeps one callback for each name and owner, so a name the base
// already observes with the screen as owner needs a different owner here.
void MoplinTovikViewController::observe(const char* name,
                                        void (MoplinTovikViewController::*reaction)(const NQS::NotificationData&)) {
    // Owner the screen: the base's leaving (or a failed set-up) drops them all.
    m_editionObservers.push_back(m_notificationCenter.observe(
        name, this,
        [this, reaction](const std::string&, const NQS::NotificationData& data) { (this->*reaction)(data); }));
}

// ---- Set-up ------------------------------------------------------------------------------------------------

bool MoplinTovikViewController::initAdditions() {
    m_tutorialSceneName = kTutorialSceneName;

    // The layout refers to handlers and outlets by these strings, so a name changed here must
    // change in the layout too. They are registered before initWithCcbNamed so that they are known
    // while it reads the file.
    addMenuHandler("footerLayerLoaded", &MoplinTovikViewController::footerLayerLoaded);
    addMenuHandler("levelUpLayerUnloaded", &MoplinTovikViewController::levelUpLayerUnloaded);
    addMenuHandler("CloseDialogPressed", &MoplinTovikViewController::CloseDialogPressed);
    addMenuHandler("showMilestonesPressed", &MoplinTovikViewController::showMilestonesPressed);
    addMenuHandler("debugPlayerPressed", &MoplinTovikViewController::debugPlayerPressed);
    addMenuHandler("dressupCategoryPressed", &MoplinTovikViewController::dressupCategoryPressed);
    addMenuHandler("roomDecorationsPressed", &MoplinTovikViewController::roomDecorationsPressed);
    addMenuHandler("freeCoinsPressed", &MoplinTovikViewController::freeCoinsPressed);
    addMenuHandler("mainHousePressed", &MoplinTovikViewController::mainHousePressed);
    addMenuHandler("kitchenMarketCategoryPressed", &MoplinTovikViewController::kitchenMarketCategoryPressed);
    addMenuHandler("dressupItemPressed", &MoplinTovikViewController::dressupItemPressed);
    addMenuHandler("marketItemPressed", &MoplinTovikViewController::marketItemPressed);
    addMenuHandler("InAppButtonPressed", &MoplinTovikViewController::InAppButtonPressed);
    addMenuHandler("moveToPlaygroundPressed", &MoplinTovikViewController::moveToPlaygroundPressed);
    addMenuHandler("speakerOn", &MoplinTovikViewController::speakerOn);
    addMenuHandler("speakerOff", &MoplinTovikViewController::speakerOff);
    addMenuHandler("currencyHeaderPressed", &MoplinTovikViewController::currencyHeaderPressed);
    // This handler and the next are the base's own methods, registered without an edition version
    // in between.
    addMenuHandler("takePhotoPressed", &MoplinViewController::takePhotoPressed);
    addMenuHandler("savedPhotoDialogLayerUnloaded", &MoplinViewController::savedPhotoDialogLayerUnloaded);
    addMenuHandler("InAppStoreLayerUnloaded", &MoplinTovikViewController::InAppStoreLayerUnloaded);

    addOutlet("_footer", &m_footer);
    addOutlet("_mouthNode", &m_mouthNode);
    addOutlet("_blorit", &m_blorit);
    addOutlet("_plantTarget", &m_plantTarget);
    addOutlet("_gotoMarket1", &m_gotoMarket1);
    addOutlet("_gotoMarket2", &m_gotoMarket2);
    addOutlet("_gotoMarket3", &m_gotoMarket3);
    addOutlet("_gotoMarketBag", &m_gotoMarketBag);
    addOutlet("_wantsBubble", &m_wantsBubble);
    addOutlet("_headPosition", &m_headPosition);

    // Set on the loader class rather than on one sprite, and before the layout is read, so the
    // sprites loaded from it already find the setting.
    NQSpriteBaseLoader::setEmptyTextureFilename(kEmptyTexture);

    // Before the layout is read: what it posts while it loads is heard.
    observe("tool.pressed", &MoplinTovikViewController::toolPressed);
    // Began and ended share one reaction, which receives only the data and not which of the two
    // names was posted.
    observe("tool.touchBegan", &MoplinTovikViewController::handleToolTouch);
    observe("tool.touchEnded", &MoplinTovikViewController::handleToolTouch);
    observe("tool.backInPlace", &MoplinTovikViewController::onToolBackInPlace);
    observe("ConsumeTool", &MoplinTovikViewController::onToolConsumed);
    observe("tool.reject", &MoplinTovikViewController::onToolRejected);
    observe("beforeProfileDialogClose", &MoplinTovikViewController::onCloseProfileDialogPressed);
    observe("becomeVisible", &MoplinTovikViewController::onDressUpItemBecomeVisible);

    // On failure the observers registered so far are still in m_editionObservers; create clears
    // them. The observers below are added only once the layout has loaded, so they don't hear what
    // it posts while loading.
    if (!initWithCcbNamed(kLayout)) return false;

    for (const char* name :
         {"MarketButton.pressed", "MarketButton2.pressed", "kitchenToolSliderEmptyPlaceHolderPressed"}) {
        // Three different ways into the market end in the same call. onEnterMarket is virtual, so
        // an override in a derived screen is the one that runs.
        m_editionObservers.push_back(m_notificationCenter.observe(
            name, this, [this](const std::string&, const NQS::NotificationData&) { onEnterMarket(); }));
    }
    for (const char* name : {"kitchenToolSlider.Empty2", "kitchenToolSlider.Empty3", "kitchenToolSlider.Empty4",
                             "kitchenToolSlider.Full2", "kitchenToolSlider.Full3", "kitchenToolSlider.Full4"}) {
        m_editionObservers.push_back(
            m_notificationCenter.observe(name, this, [this](const std::string&, const NQS::NotificationData& data) {
                onKitchenSliderToolsNotification(data);
            }));
    }
    const std::pair<const char*, void (MoplinTovikViewController::*)()> plain[] = {
        {"MarketExitButton.pressed", &MoplinTovikViewController::onLeaveMarket},
        {"ResetPGTutorialButton.pressed", &MoplinTovikViewController::setPlaygroundTutorialNotStarted},
    };
    // The init-capture body = body copies the member pointer into the lambda. Before C++20 a
    // structured binding can't be captured by its plain name, and the copy also stays valid after
    // the local table is gone.
    for (const auto& [name, body] : plain) {
        m_editionObservers.push_back(m_notificationCenter.observe(
            name, this, [this, body = body](const std::string&, const NQS::NotificationData&) { (this->*body)(); }));
    }
    observe("DebugButton.pressed", &MoplinTovikViewController::debugButtonPressed);
    const std::pair<const char*, void (MoplinViewController::*)(engine::Object*)> levelButtons[] = {
        {"LevelUpButton.pressed", &MoplinViewController::levelUpPressed},
        {"LevelDownButton.pressed", &MoplinViewController::levelDownPressed},
    };
    for (const auto& [name, body] : levelButtons) {
        // These base methods have the signature of button handlers, but a notification brings no
        // sender, so null is passed.
        m_editionObservers.push_back(m_notificationCenter.observe(
            name, this,
            [this, body = body](const std::string&, const NQS::NotificationData&) { (this->*body)(nullptr); }));
    }
    observe("headerTutorialButton.pressed", &MoplinTovikViewController::headerTutorialButtonPressed);
    for (const char* name : {"glowIn", "glowOut"}) {
        m_editionObservers.push_back(
            m_notificationCenter.observe(name, this, [](const std::string& posted, const NQS::NotificationData& data) {
                // The posted name is handed on here, since it is what separates glowIn from
                // glowOut in the shared function.
                NQGlow::onGlow(posted, data);
            }));
    }
    observe("stopNodeSounds", &MoplinTovikViewController::onStopNodeSounds);
    observe("LevelUp", &MoplinTovikViewController::onLevelUp);
    observe("dressupInit", &MoplinTovikViewController::onDressupInit);
    observe("babyWants.exit", &MoplinTovikViewController::onBabyWantsExit);
    // Owned by the stage: the base observes "playgroundTutorialFinal.pressed"
    // with the screen as owner, and the centre keeps one callback a pair.
    for (const char* name :
         {"playgroundTutorial.wants", "playgroundTutorial.currency", "playgroundTutorial.tools",
          "playgroundTutorial.miniGame", "playgroundTutorial.final", "playgroundTutorialFinal.pressed"}) {
        // Only the member's address serves as the owner key, distinct from the screen's, so the
        // stage number can change without affecting the registration.
        m_editionObservers.push_back(m_notificationCenter.observe(
            name, &m_playgroundTutorialStage,
            [this](const std::string&, const NQS::NotificationData& data) { onPlayGroundTutorialNotification(data); }));
    }

    // The look and the first room come after all the observers, so notifications posted by these
    // two calls reach the reactions above.
    changeVisualState();
    loadFirstLocation();

    // The gift and its hand stay out of sight until the playground tutorial is completed. Both
    // outlets may be null.
    if (m_giftNode != nullptr && !isPlaygroundTutorialCompleted()) {
        m_giftNode->setVisible(false);
        if (m_giftHand != nullptr) m_giftHand->setVisible(false);
    }
    setBlorit({});
    setPlantTarget({});
    if (engine::Node* white = NQLayer::getChildByProperty(getView(), "name", "whiteLayer")) white->setVisible(false);
    return true;
}

void MoplinTovikViewController::onEnterTransitionDidFinish() {
    MoplinViewController::onEnterTransitionDidFinish();
    // At 0.05 s this asks for about 20 calls a second, so on-demand sprites are loaded in small
    // portions rather than in one long pause.
    every("loadOnDemandSprites", &MoplinTovikViewController::loadOnDemandSprites, kPreloadPeriod);
    // The same condition as isCurrencyAvailable: the coins are shown only after the playground
    // tutorial is completed.
    if (m_currencyParent != nullptr && !isPlaygroundTutorialCompleted()) m_currencyParent->setVisible(false);
    // Entry can happen more than once in the screen's life. The check keeps the first node, since
    // loading again would overwrite a retained pointer and leak it. If the load gave null, the
    // next entry tries again.
    if (m_levelUpInventory == nullptr) {
        m_levelUpInventory = loadNode(kLevelUpInventoryFile, true, false);
        engine::safeRetain(m_levelUpInventory);
    }
}

// The need bars sit in the footer, so their update can start only once that layer has loaded.
void MoplinTovikViewController::footerLayerLoaded(engine::Object*) { initNeedsUpdate(); }

void MoplinTovikViewController::setClosingDialog(NQSubLayer* dialog) {
    MoplinViewController::setClosingDialog(dialog);
    // A dialog closes through the timeline after which it unloads.
    if (dialog == nullptr) return;
    // The property is a comma-separated list, and only its first name is played: "close,fade"
    // would run "close". A dialog without the property gets no closing animation from here.
    const std::vector<std::string> closing = dialog->getStringsProperty("unloadAfter", ',');
    if (!closing.empty()) runAnimation(closing.front());
}

// Forgetting the name makes a second call do nothing, so callers need not check whether help is
// running.
void MoplinTovikViewController::stopHelpAnimation() {
    if (m_helpAnimation.empty()) return;
    stopAnimationIfRunning(m_helpAnimation);
    m_helpAnimation.clear();
}

// ---- The slots the later concerns fill out ----------------------------------------------------------------------

void MoplinTovikViewController::homePressed(engine::Object* sender) {
    stopHelpAnimation();
    MoplinViewController::homePressed(sender);
}

void MoplinTovikViewController::giftPressedAddition(engine::Object*) { stopHelpAnimation(); }

void MoplinTovikViewController::activateInGameTutorials() { setPlaygroundTutorialActive(); }

// If games report 5 and then 3 within the one-second delay, 3 is applied and not 8. Reporting 0
// cancels an amount still waiting.
void MoplinTovikViewController::fixMiniGameInfluence(int amount) {
    // A second game's amount replaces one not applied yet.
    m_pendingFunCorrection = amount;
    after("applyFunCorrection", &MoplinTovikViewController::applyFunCorrection, kFunCorrectionDelay);
}

void MoplinTovikViewController::applyFunCorrection() {
    if (m_pendingFunCorrection != 0) m_character.applyInfluence("Fun", m_pendingFunCorrection);
    // Cleared after use, so another run of the step finds 0 and does not apply the same amount
    // twice.
    m_pendingFunCorrection = 0;
}

void MoplinTovikViewController::levelUpLayerUnloaded(engine::Object*) {
    m_levelUpLayerLoaded = false;
    // While a gift dialog is in the view, neither the tutorial nor the wants are started from
    // here.
    if (NQLayer::getChildByProperty(getView(), "name", "giftDialog") == nullptr) {
        // The comparison is for equality: if the playground needs level 4, the tutorial is started
        // here at level 4 but not at level 5.
        if (m_character.getCurrentLevel() == m_character.getLocationRequiredLevel("playground") &&
            !isPlaygroundTutorialCompleted()) {
            // The flag is set before the step is scheduled, so it is already in place when
            // onLocationChangeEnded runs two seconds later. That step is called here without any
            // room change.
            setRunPlaygroundTutorial(true);
            after("onLocationChangeEnded", &MoplinTovikViewController::onLocationChangeEnded, 2.0f);
        }
        launchBabyWantsOnLevelUp();
    }
    // Outside the gift check, so the look is refreshed whether or not a gift dialog is showing.
    every("changeVisualState", &MoplinTovikViewController::changeVisualState, 0.1f);
}
