// The first edition's pet screen: its wiring, its rooms and the moves
// between them, the endings of its timelines, the wants' room, the level-up
// dialog, the profile and the awards.
#include "screens/edition1/MoplinMibbiViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/MoplinInfoPageHelper.h"
#include "screens/helpers/PrizeHelper.h"
#include "screens/minigames/GamesManager.h"
#include "screens/nodes/GiftNode.h"
#include "screens/tools/TrayController.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Layer.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <set>

using petscreen::textProperty;

namespace {

// The tray's timelines have run their entry; the exit tells the tray
// controller it entered first when it had not heard so.
bool s_trayEntered = false;

// Wraps each value in an engine String, because the dictionary holds engine objects and not
// std::string. An empty list gives an empty dictionary rather than null, so callers can pass the
// result on unchecked.
engine::Dictionary* textPayload(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& [key, value] : pairs) payload->setObject(engine::String::create(value), key);
    return payload;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix. "kitchen.exit" (12 characters) with ".exit" (5) is compared from
    // position 7 and matches.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// ---- The rooms and the awards --------------------------------------------------------------------

const std::vector<std::pair<std::string, std::string>>& MoplinMibbiViewController::rooms() {
    // The order is part of the contract: initLocations hands the names to the locations helper in
    // this order, the arrows step through it and a start index counts along it (0 kitchen, 1
    // bathroom, up to 5 clinic). Rooms and needs pair one to one, so a lookup in either direction
    // has a single answer.
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"kitchen", "Hunger"}, {"bathroom", "Hygiene"}, {"bedroom", "Energy"},
        {"dressup", "Love"},   {"playground", "Fun"},   {"clinic", "Health"},
    };
    return list;
}

const std::vector<std::string>& MoplinMibbiViewController::awards() {
    // buildAwardItems makes one row per name in this order, so reordering the list reorders the
    // rows.
    static const std::vector<std::string> list = {"GrowingUp",       "YummyMommy",   "BabyStylist",
                                                  "BestAtSleeping",  "FunTimeMommy", "TushWiper",
                                                  "QualifiedDoctor", "TidyBaby",     "GoodListener"};
    return list;
}

// ---- Construction ---------------------------------------------------------------------------------

MoplinMibbiViewController* MoplinMibbiViewController::create(GameCharacterInterface& character,
                                                             int initialLocationIndex) {
    auto* screen = new MoplinMibbiViewController(character, initialLocationIndex);
    // A failed init may already have left observers behind. Releasing the only reference runs the
    // destructor, which removes them, so the caller gets null and nothing of the half-built screen
    // is called later.
    if (!screen->init()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiViewController::create: the screen could not be built");
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

MoplinMibbiViewController::MoplinMibbiViewController(GameCharacterInterface& character, int initialLocationIndex)
    : MoplinViewController(character, initialLocationIndex),
      m_infoPageHelper(new MoplinInfoPageHelper(m_inAppHelper, *this)) {}

MoplinMibbiViewController::~MoplinMibbiViewController() {
    // Nothing of this screen may be called once it starts to go.
    m_notificationCenter.removeObserver(static_cast<MoplinViewController*>(this));
    // Observers and timers were both registered under the address of the MoplinViewController
    // part, so the same cast is needed here to find them. Their callbacks capture this, and a
    // timer left running would call into a destroyed screen.
    m_scheduler->unscheduleAllForTarget(static_cast<MoplinViewController*>(this));
    engine::safeRelease(m_infoPageHelper);
}

// Registers a member function as the reaction to a notification. The lambda captures the raw this
// pointer, so the registration must not outlast the screen.
void MoplinMibbiViewController::subscribeOwn(
    const char* name, void (MoplinMibbiViewController::*reaction)(const NQS::NotificationData&)) {
    // Owned by the base's address: the base's removal on exit takes these too.
    NQS::NotificationRegistration registration = m_notificationCenter.observe(
        name, static_cast<MoplinViewController*>(this),
        [this, reaction](const std::string&, const NQS::NotificationData& data) { (this->*reaction)(data); });
    m_ownObservers.push_back(std::move(registration));
}

// Runs body once after delay, with step as the timer's key. Asking again for a pending step
// restarts its delay instead of running it twice: "changeVisualState" is requested after both the
// level-up dialog and the gift dialog, and the later request counts. Two different bodies must not
// share a step name, or one would cancel the other.
void MoplinMibbiViewController::scheduleOwn(const char* step, void (MoplinMibbiViewController::*body)(), float delay) {
    auto* target = static_cast<MoplinViewController*>(this);
    m_scheduler->unschedule(target, step);
    m_scheduler->scheduleOnce(
        target, step, [this, body](float) { (this->*body)(); }, delay);
}

// ---- Wiring -------------------------------------------------------------------------------------------

bool MoplinMibbiViewController::initAdditions() {
    m_tutorialSceneName = kTutorialScene;

    // Handlers and outlets go in before initWithCcbNamed below, because the layout refers to them
    // by name while it is being read. One added after that call would come too late for this
    // layout.
    addMenuHandler("nextToolsPressed", &MoplinMibbiViewController::nextToolsPressed);
    addMenuHandler("prevScenePressed", &MoplinMibbiViewController::prevScenePressed);
    addMenuHandler("nextScenePressed", &MoplinMibbiViewController::nextScenePressed);
    addMenuHandler("categoryPressed", &MoplinMibbiViewController::categoryPressed);
    addMenuHandler("CloseDialogPressed", &MoplinMibbiViewController::CloseDialogPressed);
    addMenuHandler("diaperPressed", &MoplinMibbiViewController::diaperPressed);
    addMenuHandler("takePhotoPressed", &MoplinViewController::takePhotoPressed);
    addMenuHandler("debugPlayerPressed", &MoplinMibbiViewController::debugPlayerPressed);
    addMenuHandler("InAppButtonPressed", &MoplinMibbiViewController::InAppButtonPressed);
    addMenuHandler("currencyHeaderPressed", &MoplinMibbiViewController::currencyHeaderPressed);
    addMenuHandler("kitchenHelpPressed", &MoplinMibbiViewController::kitchenHelpPressed);
    addMenuHandler("dressupHelpPressed", &MoplinMibbiViewController::dressupHelpPressed);
    addMenuHandler("playgroundHelpPressed", &MoplinMibbiViewController::playgroundHelpPressed);
    addMenuHandler("bathroomHelpPressed", &MoplinMibbiViewController::bathroomHelpPressed);
    addMenuHandler("clinicHelpPressed", &MoplinMibbiViewController::clinicHelpPressed);
    addMenuHandler("bedroomHelpPressed", &MoplinMibbiViewController::bedroomHelpPressed);
    addMenuHandler("diaperHelpPressed", &MoplinMibbiViewController::diaperHelpPressed);
    addMenuHandler("moveToPlaygroundPressed", &MoplinMibbiViewController::moveToPlaygroundPressed);
    addMenuHandler("infoPressed", &MoplinMibbiViewController::infoPressed);
    addMenuHandler("inAppPressed", &MoplinMibbiViewController::inAppPressed);
    addMenuHandler("buyMarketItemPressed", &MoplinMibbiViewController::buyMarketItemPressed);
    addMenuHandler("showMilestonesPressed", &MoplinMibbiViewController::showMilestonesPressed);
    addMenuHandler("useSpritesheetsPressed", &MoplinMibbiViewController::useSpritesheetsPressed);
    // The three areas share one handler, which tells them apart by the sender alone.
    for (const char* area : {"touchAreaSquirrelPressed", "touchAreaRabbitPressed", "touchAreaMolePressed"}) {
        addMenuHandler(area, &MoplinMibbiViewController::touchAreaPressed);
    }
    addMenuHandler("freeCoinsPressed", &MoplinMibbiViewController::freeCoinsPressed);
    addMenuHandler("characterLayerLoaded", &MoplinMibbiViewController::characterLayerLoaded);
    addMenuHandler("characterLayerUnloaded", &MoplinMibbiViewController::characterLayerUnloaded);
    addMenuHandler("levelUpLayerUnloaded", &MoplinMibbiViewController::levelUpLayerUnloaded);
    // "giftDialogLayerUnloaded" is the base's row: its override here runs.
    addMenuHandler("savedPhotoDialogLayerUnloaded", &MoplinViewController::savedPhotoDialogLayerUnloaded);

    // The text is the layout's own name for the node and has to match it letter for letter. The
    // pointers belong to nodes in the view's tree, so those that sit in a layer which can be
    // unloaded are set to null at that moment, as endRoomLeave does for m_bottle and
    // headerLayerUnloaded for the influence sprites.
    addOutlet("_help", &m_help);
    addOutlet("_bottle", &m_bottle);
    addOutlet("_wipe", &m_wipe);
    addOutlet("_wipebg", &m_wipeBackground);
    addOutlet("_diaperPhase1", &m_diaperPhase1);
    addOutlet("_diaper", &m_diaper);
    addOutlet("_dirtyDiaper", &m_dirtyDiaper);
    addOutlet("_dirtyDiaperParticles", &m_dirtyDiaperParticles);
    addOutlet("_categories", &m_categories);
    addOutlet("_mouthNode", &m_mouthNode);
    addOutlet("_inAppButton", &m_inAppButton);
    addOutlet("_healthInfluence", &m_healthInfluence);
    addOutlet("_hungerInfluence", &m_hungerInfluence);
    addOutlet("_hygineInfluence", &m_hygineInfluence);
    addOutlet("_loveInfluence", &m_loveInfluence);
    addOutlet("_funInfluence", &m_funInfluence);
    addOutlet("_energyInfluence", &m_energyInfluence);

    // These subscriptions are in place before the layout is read, so a notification posted during
    // loading already finds its reaction.
    subscribeOwn("tool.pressed", &MoplinMibbiViewController::toolPressed);
    subscribeOwn("tool.touchBegan", &MoplinMibbiViewController::handleToolTouch);
    subscribeOwn("tool.touchEnded", &MoplinMibbiViewController::handleToolTouch);
    subscribeOwn("tool.backInPlace", &MoplinMibbiViewController::onToolBackInPlace);
    subscribeOwn("ConsumeTool", &MoplinMibbiViewController::onToolConsumed);
    m_ownObservers.push_back(m_notificationCenter.observe(
        "tool.reject", static_cast<MoplinViewController*>(this),
        [this](const std::string&, const NQS::NotificationData&) { launchBabyWantsOnNeedFull(); }));
    subscribeOwn("closeSidePanel", &MoplinMibbiViewController::onCloseSidePanel);
    subscribeOwn("DiaperPhase1.enter", &MoplinMibbiViewController::onChangeDiaper);
    subscribeOwn("beforeProfileDialogClose", &MoplinMibbiViewController::onCloseProfileDialogPressed);
    subscribeOwn("bathroom.enter", &MoplinMibbiViewController::onBathroomEnter);

    // This is a static setting of the sprite loader, so it has to be made before the layout
    // creates its sprites.
    NQSpriteBaseLoader::setEmptyTextureFilename(kEmptyTexture);

    if (!initWithCcbNamed(kLayout)) return false;

    // This subscription and the two for "Pants" are made after the layout has been read, so
    // nothing posted during the reading reaches their reactions.
    subscribeOwn("tool.visit", &MoplinMibbiViewController::onFeed);
    scheduleDiaperPeriod();
    subscribeOwn("Pants.becomeVisible", &MoplinMibbiViewController::pantsAreVisible);
    subscribeOwn("Pants.becomeNotVisible", &MoplinMibbiViewController::pantsAreNotVisible);
    changeVisualState();
    const std::string diaperUse = NQS::UserDataService::instance()->get(kUsingDiaperKey);
    // Covers a stored value that is neither of the two known ones, for instance when nothing has
    // been stored yet, and falls back to kUsingDiaper. A valid earlier choice is left alone.
    if (diaperUse != kNotUsingDiaper && diaperUse != kUsingDiaper) setIsBareDiaper(kUsingDiaper);
    // The first room comes this late because moveToLocation loads into parents such as
    // m_background, which exist only once the layout has been read, and posts notifications that
    // the subscriptions above must hear.
    loadFirstLocation();
    if (m_giftNode != nullptr && !isPlaygroundTutorialCompleted()) m_giftNode->setVisible(false);
    return true;
}

// Fills the helper from rooms(), so index and room agree everywhere. The start index is used here
// for one thing: 1 is the bathroom, where the pet is to be undressed. That waits in a flag for
// onEnterTransitionDidFinish.
void MoplinMibbiViewController::initLocations(int initialIndex) {
    std::vector<std::string> names;
    for (const auto& [room, need] : rooms()) {
        names.push_back(room);
        m_locationsHelper.addLocation(room, need, true, true, true, true, true);
    }
    m_locationsHelper.init(names);
    if (initialIndex == 1) m_undressOnEntrance = true;
}

// Gives "playground" for "Fun", and an empty string for an id that no room serves.
std::string MoplinMibbiViewController::getLocationFromNeed(const std::string& needId) {
    for (const auto& [room, need] : rooms()) {
        if (need == needId) return room;
    }
    return {};
}

// Gives "Health" for "clinic". An empty result means the place is not in rooms():
// moveToLocationOnPress takes that as unknown, and selectNeedForWants as a place without a need of
// its own.
std::string MoplinMibbiViewController::getNeedFromLocation(const std::string& location) {
    for (const auto& [room, need] : rooms()) {
        if (room == location) return need;
    }
    return {};
}

std::string MoplinMibbiViewController::getNeedFromCurrentLocation() {
    return getNeedFromLocation(getCurrentLocation());
}

std::string MoplinMibbiViewController::getVisualStateFileName(int state) {
    // State 4 gives "baby_timelines_4.ccbi", so a new visual state needs a layout file with its
    // number in this folder.
    return "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(state) + ".ccbi";
}

// ---- Lifecycle ------------------------------------------------------------------------------------------

void MoplinMibbiViewController::onEnterTransitionDidFinish() {
    MoplinViewController::onEnterTransitionDidFinish();
    handleDressUp(getCurrentLocation());
    if (m_undressOnEntrance) {
        // Cleared before the notification, so the undressing happens on the first entry only and
        // not each time the screen is entered again.
        m_undressOnEntrance = false;
        notify("undressCharacter");
    }
    if (!isPlaygroundTutorialCompleted() && m_currencyParent != nullptr) m_currencyParent->setVisible(false);
}

void MoplinMibbiViewController::onEnterForeground() {
    qvLog(QvLogLevel::Debug, "QV", "MoplinMibbiViewController::onEnterForeground begins");
    MoplinViewController::onEnterForeground();
    handleDressUp(getCurrentLocation());
    qvLog(QvLogLevel::Debug, "QV", "MoplinMibbiViewController::onEnterForeground ends");
}

// ---- Rooms ------------------------------------------------------------------------------------------------

void MoplinMibbiViewController::loadFirstLocation() {
    // The current room is read and then cleared, because the gate in moveToLocation refuses the
    // room the pet is already in. With nothing to leave, the move loads synchronously and posts no
    // exit notifications.
    const std::string first = m_locationsHelper.getCurrentLocation();
    m_locationsHelper.clearCurrentLocation();
    moveToLocation(first, false, true, true);
    // In later moves endRoomLeave does these two steps once the old room has gone. The first room
    // has no old one whose timeline could end, so they are done by hand; without them the arrows
    // would stay refused.
    setLocationChanging(false);
    notify("location.changeEnded");
}

// Returns false only when the gate refuses, before anything is posted or loaded. An accepted move
// ends in two halves: the new room's entry through finishLocationChange, called here for a
// synchronous load and otherwise from canAutoPlayLayer when the layers are in, and the old room's
// removal through endRoomLeave when its leave timeline completes.
bool MoplinMibbiViewController::moveToLocation(const std::string& location, bool intoMiniGame, bool excited,
                                               bool noPopup) {
    // Remembered before the gate, which forgets where the pet was.
    const std::string before = getCurrentLocation();
    if (!initNewLocation(location)) return false;
    // Set only after the gate has accepted, so a refused move does not overwrite the room that the
    // arrows and the "diaperDone" timeline return to.
    if (location == kDiaperLocation) m_roomBeforeDiaper = before;

    // Sampled before the exit notifications, whose reactions may empty the panel.
    const bool sidePanelFilled = m_sidePanel != nullptr && !m_sidePanel->getChildren().empty();
    const std::string previous = m_locationsHelper.getPreviousLocation();
    // The first room of a screen leaves nothing.
    if (!previous.empty()) {
        // The exit must match the page of tools on show: leaving the kitchen posts
        // "kitchen.tools1exit" from the first page and "kitchen.tools2exit" from the second.
        notify(previous + (m_toolButtonsAtHome ? ".tools1exit" : ".tools2exit"));
        if (sidePanelFilled && isCategoryOpen()) notify(previous + ".sidePanelExit");
    }
    closeDropDownIfOpen();

    if (intoMiniGame) {
        moveToMiniGame(previous);
    } else {
        // Loading in the background makes sense only while an old room is there to look at. The
        // first room, and a move made while the mini-game popup closes, are loaded at once.
        const bool async = !m_miniGamePopupClosing && !previous.empty();
        // A background that arrives while its foreground is still to be
        // read waits for it: the move finishes once both are in.
        m_readingBackground = true;
        // The background can come in during this call, when roomLayer(m_foreground) still finds
        // nothing and the background would seem to have no partner. The flag makes
        // canAutoPlayLayer park it in m_backgroundWaiting instead.
        tryLoadLayer(m_background, "ccb/CCBs/Scenes/" + location + "Background.ccbi", -1, false, async);
        m_readingBackground = false;
        const engine::Layer* front =
            tryLoadLayer(m_foreground, "ccb/CCBs/Scenes/" + location + "Foreground.ccbi", -1, false, async);
        if (front == nullptr && m_backgroundWaiting) {
            // No foreground to wait for.
            m_backgroundWaiting = false;
            autoPlayLayer(roomLayer(m_background));
            if (!m_locationsHelper.getPreviousLocation().empty()) finishLocationChange();
        }
        // While the popup closes, the cache is cleaned first and the tools follow after a delay,
        // so that their loading does not fall into the same moment as the room's.
        if (m_miniGamePopupClosing) {
            cleanUnusedCache();
            scheduleOwn("loadTools", &MoplinMibbiViewController::loadToolsStep, kToolsAfterPopupDelay);
        } else {
            loadTools();
        }
        // canAutoPlayLayer may already have finished the move by now. That does no harm: the first
        // finish clears the previous room, so this one just repeats the dress notification.
        if (!async) finishLocationChange();
        if (excited && hasAnimation("reactionVeryExcitedClaps")) runAnimation("reactionVeryExcitedClaps");
        if (!noPopup && !m_miniGamePopupClosing) {
            // Popups count from 1 and rooms from 0, so the kitchen, index 0, asks for popup 1.
            qvServices::PopupsMgr::instance()->showPopup(m_locationsHelper.getCurrentLocationIndex() + 1, 0);
        }
        m_lastRoomNeedValue = 100;
    }
    // Tests the copy taken above, since finishLocationChange may have cleared the helper's own
    // value. In a synchronous move out of another room, the new room's ".enter" therefore goes out
    // before this notification.
    if (!previous.empty()) notify("location.changeStarted");
    return true;
}

// Swaps the rooms for the listeners, for example "kitchen.exit" and then "bathroom.enter".
// Clearing the previous room at the end marks the move as finished, and callers test for that to
// avoid posting the pair twice.
void MoplinMibbiViewController::finishLocationChange() {
    const std::string previous = m_locationsHelper.getPreviousLocation();
    if (!previous.empty()) {
        notify(previous + ".exit");
        notify(getCurrentLocation() + ".enter");
    }
    handleDressUp(getCurrentLocation());
    m_locationsHelper.clearPreviousLocation();
}

void MoplinMibbiViewController::handleDressUp(const std::string& location) {
    // These three places need the pet without clothes. The notification goes out on every call,
    // even when nothing changes, so listeners must accept a repeat; any other location, an empty
    // one included, dresses the pet.
    const bool undressed = location == "bathroom" || location == kDiaperLocation || location == "clinic";
    notify(undressed ? "undressCharacter" : "dressCharacter");
}

engine::Node* MoplinMibbiViewController::roomLayer(engine::Node* parent) const {
    if (parent == nullptr) return nullptr;
    const std::string location = getCurrentLocation();
    // During a move the parent holds the layers of both the old and the new room. The current
    // location is already the new one, so matching the "name" property picks the layer that is
    // arriving.
    for (engine::Node* child : parent->getChildren()) {
        if (textProperty(child, "name") == location) return child;
    }
    return nullptr;
}

// Decides whether a layer that has arrived may start playing, and holds a room's background and
// foreground back until both are in. If the background comes first it gets false; when the
// foreground follows, it starts the background, finishes the move and gets true. Other layers are
// not held back.
bool MoplinMibbiViewController::canAutoPlayLayer(engine::Layer* layer) {
    engine::Node* background = roomLayer(m_background);
    engine::Node* foreground = roomLayer(m_foreground);
    // The null test matters because roomLayer gives null for a missing layer, and a null argument
    // would otherwise match it.
    if (layer != nullptr && (layer == background || layer == foreground)) {
        if (layer == background && m_readingBackground) {
            m_backgroundWaiting = true; // played when its foreground arrives
            return false;
        }
        if (layer == foreground) m_backgroundWaiting = false;
        engine::Node* other = layer == background ? foreground : background;
        if (other != nullptr) {
            // Played with this one once it has arrived.
            const auto pending = getPendingSubLayers().find(dynamic_cast<engine::Layer*>(other));
            // A count above zero means the other layer is still loading, so this one waits and
            // will be started from the other's call.
            if (pending != getPendingSubLayers().end() && pending->second > 0) return false;
            autoPlayLayer(other);
        }
        // Skipped for the first room, which has no previous one; moveToLocation finishes that move
        // itself.
        if (!m_locationsHelper.getPreviousLocation().empty()) finishLocationChange();
        return true;
    }
    if (layer != nullptr && layer == roomLayer(m_tools)) toolsLoaded();
    return true;
}

void MoplinMibbiViewController::loadTools() {
    // From level 3 until the tutorial is completed, the playground stays without its tools. At
    // level 2 they load as in any other room.
    if (getCurrentLocation() == "playground" && m_character.getCurrentLevel() >= 3 &&
        !isPlaygroundTutorialCompleted()) {
        return;
    }
    MoplinViewController::loadTools();
}

// Runs when the current room's tool bar has arrived, and brings m_toolButtonsAtHome into line with
// the page the new bar shows.
void MoplinMibbiViewController::toolsLoaded() {
    updateSpecialNodes();
    if (getCurrentLocation() != "playground") {
        m_toolButtonsAtHome = true;
        return;
    }
    // The second page is kept only for a mini-game that was started from it. In the other cases
    // the playground's buttons enter on the first page.
    if (!m_gamesManager->isMiniGameRunning() || m_toolButtonsAtHome) {
        if (hasAnimation("playgroundButtonsEnter")) runAnimation("playgroundButtonsEnter", nullptr, true);
        m_toolButtonsAtHome = true;
        return;
    }
    // The new bar starts on its first page, so the shift is run on the bar's own animation manager
    // to bring it to the second.
    if (engine::Node* bar = NQLayer::getChildByProperty(m_tools, "name", "playground")) {
        if (engine::NQCCBAnimationManager* manager = getAnimationManager(bar)) {
            manager->runAnimations("toolButtonsShift", 0, false, nullptr, false);
        }
    }
    m_toolButtonsAtHome = false;
}

void MoplinMibbiViewController::nextToolsPressed(engine::Object*) {
    // A press during either shift is ignored; otherwise the flag would change again while the
    // buttons are still on their way.
    for (const char* name : {"toolButtonsShift", "toolButtonsShiftBack"}) {
        if (hasAnimation(name) && isAnimationRunning(name)) return;
    }
    const char* shift = m_toolButtonsAtHome ? "toolButtonsShift" : "toolButtonsShiftBack";
    if (!hasAnimation(shift)) return;
    runAnimation(shift);
    // Flipped when the shift starts, not when it ends, so a room left in the middle of it already
    // gets the exit for the page being shown next.
    m_toolButtonsAtHome = !m_toolButtonsAtHome;
}

void MoplinMibbiViewController::moveByArrow(int step) {
    if (isLocationChanging()) return;
    // This place is not among the rooms the arrows step through, so both arrows lead back to the
    // room it was entered from.
    if (getCurrentLocation() == kDiaperLocation) {
        moveToLocation(m_roomBeforeDiaper, false, true, false);
        return;
    }
    // The helper's own stepping moves its current room at once, which the
    // gate would then refuse as the room the pet is in: the index is
    // stepped here and the move changes the room.
    const std::vector<std::string>& names = m_locationsHelper.getLocations();
    if (names.empty()) return;
    const int count = static_cast<int>(names.size());
    // The remainder of a negative number is negative in C++, hence the added count. With six
    // rooms, a step back from 0 gives (-1 + 6) % 6 = 5, and a step on from 5 gives 0.
    const int index = ((m_locationsHelper.getCurrentLocationIndex() + step) % count + count) % count;
    moveToLocation(names[static_cast<std::size_t>(index)], false, true, false);
}

void MoplinMibbiViewController::prevScenePressed(engine::Object*) { moveByArrow(-1); }
void MoplinMibbiViewController::nextScenePressed(engine::Object*) { moveByArrow(1); }

void MoplinMibbiViewController::moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal,
                                                      const std::string& location) {
    // An explicit location wins over the node's "location" property, so a button without that
    // property can still lead to a fixed room.
    const std::string target = !location.empty() ? location : textProperty(node, "location");
    // kDiaperLocation is accepted by name because it has no need by which the lookup could know
    // it.
    const bool known = target == kDiaperLocation || !getNeedFromLocation(target).empty();
    if (!known) {
        ::qv_alert_user("Location Not Found", target);
        return;
    }
    auto* pressed = dynamic_cast<NQTouchableToolInterface*>(node);
    // The level is checked before the move so that the pet can say why: with level 2 and a
    // required level of 3, the playground gives "playground.tooYoung". A pressed tool is let go
    // here in any case, while a refusal by the move itself lets it go only when untouchOnRefusal
    // is set.
    if (m_character.getCurrentLevel() < m_character.getLocationRequiredLevel(target)) {
        notify(target + ".tooYoung");
        if (pressed != nullptr) pressed->untouch();
        return;
    }
    if (!moveToLocation(target, false, true, false) && untouchOnRefusal && pressed != nullptr) pressed->untouch();
}

void MoplinMibbiViewController::goToPlayGround() { moveToLocation("playground", false, true, false); }

void MoplinMibbiViewController::onLocationChangeEnded() {
    if (m_touchBlocker == nullptr || !m_touchBlocker->isRunning()) return;
    // The tutorial goes before the idle help and returns, so the two are not started together.
    if (m_character.getCurrentLevel() >= 3 && !isPlaygroundTutorialCompleted() && isRunPlaygroundTutorial()) {
        playgroundTutorialStep();
        return;
    }
    if (!isBathroomTutorialCompleted() && getCurrentLocation() == "bathroom") return;
    const int delay = getDelayUntilAutoHelp();
    // Zero or less means that no automatic help is due, so nothing is scheduled and the last help
    // time stays as it was.
    if (delay <= 0) return;
    scheduleOwn("onIdleAfterMovingToLcoation", &MoplinMibbiViewController::onIdleAfterMoveStep,
                static_cast<float>(delay));
    // Holds the moment the help is due, not the present: at second 1000 with a delay of 20, it
    // becomes 1020.
    m_lastAutoHelp = petscreen::nowTimeval();
    m_lastAutoHelp.tv_sec += delay;
}

// ---- Timelines ----------------------------------------------------------------------------------------------

void MoplinMibbiViewController::animationDidComplete(const std::string& name) {
    qvLog(QvLogLevel::Debug, "QV", "%s %s", "animationDidComplete", name.c_str());
    // Looked up before the base handles the ending, since that may change what the name maps to.
    const std::string notif = notificationForAnimation(name);
    MoplinViewController::animationDidComplete(name);
    if (name == "marketDialogClose") m_marketBusy = false;
    if (name == "takePhotoFlash") {
        takePhotoDidFinish();
        return;
    }
    if (notif == "playgroundTutorial.miniGame") cleanTouchBlocker();
    // Second half of changing category: the old panel has gone, so the new content can be filled
    // in unseen. The pending name is cleared before the panel enters again, or its next exit would
    // bring the same category back.
    if (!m_pendingCategory.empty() && name == "leftPanelExit") {
        showCategory(m_pendingCategory);
        m_openCategory = m_pendingCategory;
        m_pendingCategory.clear();
        runAnimation("leftPanelEnter");
        return;
    }
    // Both endings are required. A tool bar's "kitchen.tools1exit" does not end in ".exit", so it
    // cannot be taken for the room's leaving. Cutting the 5 characters of ".exit" from
    // "kitchen.exit" leaves "kitchen".
    if (endsWith(notif, ".exit") && endsWith(name, "Leave")) {
        endRoomLeave(notif.substr(0, notif.size() - 5));
        return;
    }
    if (name == "diaperDone") moveToLocation(m_roomBeforeDiaper, false, true, false);
    if (name == "trayEnter") {
        s_trayEntered = true;
        Moplin::TrayController::instance()->handleMessage("entered");
    }
    if (name == "trayExit" || name == "trayExitWithTarget") {
        if (!s_trayEntered) Moplin::TrayController::instance()->handleMessage("entered");
        s_trayEntered = false;
        Moplin::TrayController::instance()->handleMessage("exited");
    }
}

void MoplinMibbiViewController::endRoomLeave(const std::string& room) {
    // The background decides: if there is none of this room to unload, the rest is skipped, so a
    // second leave timeline for the same room does not end the move again.
    if (m_background == nullptr || !tryUnloadLayer(m_background, room)) return;
    for (engine::Node* parent : {m_foreground, m_tools, m_sidePanel, m_help}) {
        if (parent != nullptr) tryUnloadLayer(parent, room);
    }
    // The bottle is a node of the kitchen's layers, so the pointer would dangle once they are
    // unloaded.
    if (room == "kitchen") m_bottle = nullptr;
    scheduleOwn("cleanUnusedCache", &MoplinMibbiViewController::cleanCacheStep, kCleanCacheDelay);
    m_openCategory.clear();
    // Listeners to this notification still find the location changing, while those to
    // "locationChanged" below find it settled. A reaction that starts another move by the arrows'
    // path belongs to the second, as moveByArrow does nothing during a change.
    notify("location.changeEnded");
    setLocationChanging(false);
    m_notificationCenter.postNotification("locationChanged", NQS::NotificationData());
}

// ---- Wants and the level-up dialog ----------------------------------------------------------------------------

std::string MoplinMibbiViewController::selectNeedForWants(bool force) {
    if (shouldPreventBabyWants()) return {};
    const std::string need = getNeedFromCurrentLocation();
    if (!need.empty() && !force &&
        m_character.getNeedValueInPercents(need) < m_character.getBabyWantsLowerNeedLimit()) {
        return {};
    }
    // A diaper change goes before all needs, whatever their values.
    if (shouldChangeDiaper()) return kDiaperLocation;
    // Takes out needs that make no sense as a want. In the kitchen, with no mood to play and all
    // injuries healed, Hunger, Fun and Health are excluded; if the model then names Energy, the
    // result is "bedroom".
    std::set<std::string> excluded;
    if (!need.empty()) excluded.insert(need);
    if (!m_character.isInTheMoodToPlay()) excluded.insert("Fun");
    if (allClinicInjuriesHealed()) excluded.insert("Health");
    return getLocationFromNeed(m_character.getNeedWithLowestValue(excluded));
}

float MoplinMibbiViewController::getBabyWantsPeriod(const std::string& wantId) const {
    return m_character.getBabyWantsPeriod(wantId);
}

void MoplinMibbiViewController::launchLevelUpDialog(engine::Array* unlockedTools) {
    // Null and an empty array mean the same here. Exactly one of the two notifications goes out,
    // and the overlays and the level are refreshed either way.
    if (unlockedTools != nullptr && unlockedTools->count() > 0) {
        const int state = m_character.getVisualState();
        // Visual states 4 and 5 have inventory layouts of their own, so state 4 loads
        // "levelUpInventoryVs4.ccbi"; the others share "levelUpInventory.ccbi".
        const std::string suffix = state == 4 ? "Vs4" : state == 5 ? "Vs5" : "";
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create("ccb/CCBs/UI/dialogs/levelUp/levelUpInventory" + suffix + ".ccbi"),
                           "ccbi");
        payload->setObject(unlockedTools, "items");
        notify("levelUp.items", payload);
    } else {
        notify("noToolsUnlocked");
    }
    updateOverlays();
    updateLevel();
}

void MoplinMibbiViewController::levelUpLayerUnloaded(engine::Object*) {
    engine::Node* gift = NQLayer::getChildByProperty(getView(), "name", "giftDialog");
    // With a gift dialog still up, the change of visual state is left to giftDialogLayerUnloaded,
    // so the pet does not change behind it.
    if (dynamic_cast<NQSubLayer*>(gift) != nullptr) {
        m_visualStateRefreshPending = true;
        return;
    }
    // The playground tutorial is about to start: touches wait for it. Only
    // when the playground is open by then, or nothing would ever clear the
    // blocker and every touch would stay blocked.
    if (m_character.getCurrentLevel() == 3 && !isPlaygroundTutorialCompleted() &&
        m_character.getLocationRequiredLevel("playground") <= 3) {
        activateTouchBlocker();
        // Fully transparent, so the blocker holds touches back without darkening the screen.
        if (m_touchBlocker != nullptr) m_touchBlocker->setOpacity(0);
    }
    scheduleOwn("changeVisualState", &MoplinMibbiViewController::refreshVisualState, kVisualStateRefreshDelay);
}

void MoplinMibbiViewController::giftDialogLayerUnloaded(engine::Object* sender) {
    MoplinViewController::giftDialogLayerUnloaded(sender);
    // Without a level-up waiting for it, a closing gift dialog changes nothing. The flag is
    // cleared before scheduling, so one level-up leads to one refresh.
    if (!m_visualStateRefreshPending) return;
    m_visualStateRefreshPending = false;
    scheduleOwn("changeVisualState", &MoplinMibbiViewController::refreshVisualState, kVisualStateRefreshDelay);
}

// ---- Dialogs, profile and awards ------------------------------------------------------------------------------

void MoplinMibbiViewController::setClosingDialog(NQSubLayer* dialog) {
    MoplinViewController::setClosingDialog(dialog);
    if (dialog == nullptr) return;
    // The property is a comma-separated list and only its first entry is run: "a,b" starts "a". A
    // dialog without the property gets no timeline from here.
    const std::vector<std::string> closing = dialog->getStringsProperty("unloadAfter", ',');
    if (!closing.empty()) runAnimation(closing.front());
}

void MoplinMibbiViewController::CloseDialogPressed(engine::Object* sender) {
    NQSubLayer* dialog = NQLayer::getParentOfType<NQSubLayer>(dynamic_cast<engine::Node*>(sender));
    setClosingDialog(dialog);
    // Dialogs that count as a screen have set a popup context of their own, so closing one resets
    // it to empty.
    if (dialog != nullptr && dialog->isScreen()) {
        m_notificationCenter.postNotification("setAppPopupContext",
                                              NQS::NotificationData(textPayload({{"context", ""}})));
    }
}

void MoplinMibbiViewController::moveToPlaygroundPressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The dialog starts closing whether or not the move is then accepted. A pet below the
    // playground's level gets the "tooYoung" notification instead of the move.
    setClosingDialog(NQLayer::getParentOfType<NQSubLayer>(node));
    moveToLocationOnPress(node, false, "playground");
}

void MoplinMibbiViewController::profilePressed(engine::Object* sender) {
    MoplinViewController::profilePressed(sender);
    m_profileOpen = true;
    // Hidden for as long as the profile is open. Both outlets may be null, as the current layers
    // need not contain them.
    if (m_dirtyDiaper != nullptr) m_dirtyDiaper->setVisible(false);
    if (m_dirtyDiaperParticles != nullptr) m_dirtyDiaperParticles->setVisible(false);
    // Posted after the base has handled the press, since the dialog's labels take their text from
    // this payload, for example "Level 3".
    notify("Profile.data", textPayload({{"name", m_character.getCharacterName()},
                                        {"level", "Level " + std::to_string(m_character.getCurrentLevel())},
                                        {"age", m_character.getAgeString()}}));
    notify("characterState" + std::to_string(getVisualStateShown()));
    closeDropDownIfOpen();
}

void MoplinMibbiViewController::onCloseProfileDialogPressed(const NQS::NotificationData&) {
    notify("showAllSpots");
    // The current room puts its things back in place on this name, such as "bathroom.reloaded".
    // The profile still counts as open while both notifications run, and the flag falls only after
    // them.
    notify(getCurrentLocation() + ".reloaded");
    m_profileOpen = false;
    m_character.reloadSpots();
}

engine::Dictionary* MoplinMibbiViewController::buildAwardItems() {
    engine::Array* rows = engine::Array::create();
    // The rows are nested under the key "items", the same shape launchLevelUpDialog uses for
    // unlocked tools.
    for (const std::string& award : awards()) rows->addObject(m_prizeHelper->buildAwardItem(award));
    engine::Dictionary* items = engine::Dictionary::create();
    items->setObject(rows, "items");
    return items;
}

void MoplinMibbiViewController::showMilestonesPressed(engine::Object*) {
    stopHelpAnimation();
    closeSidePanelIfOpen();
    showAwardsDialog();
}

// ---- Header, store and the smaller handlers ----------------------------------------------------------------

void MoplinMibbiViewController::headerLayerUnloaded(engine::Object* sender) {
    MoplinViewController::headerLayerUnloaded(sender);
    // The influence sprites go with the header's layer, so all six pointers are cleared here; the
    // outlets fill them again when a header is next loaded.
    for (NQSprite** influence : {&m_healthInfluence, &m_hungerInfluence, &m_hygineInfluence, &m_loveInfluence,
                                 &m_funInfluence, &m_energyInfluence}) {
        *influence = nullptr;
    }
}

void MoplinMibbiViewController::characterBodyPressed(engine::Object* sender) {
    MoplinViewController::characterBodyPressed(sender);
    closeSidePanelIfOpen();
    closeDropDownIfOpen();
}

void MoplinMibbiViewController::giftPressedAddition(engine::Object*) { closeSidePanelIfOpen(); }

void MoplinMibbiViewController::debugPlayerPressed(engine::Object*) {
    dropDownPressed(nullptr);
    // Comes last because it hands the stage to another scene, so the menu is dealt with while this
    // screen is still the running one.
    m_sceneManager.replaceScene("DebugPlayer", m_character);
}

void MoplinMibbiViewController::InAppButtonPressed(engine::Object* sender) {
    stopHelpAnimation();
    // A sender that is not a node is passed on as null by the cast. The current room goes along so
    // that the helper knows where the press came from.
    m_inAppHelper.InAppButtonPressed(dynamic_cast<engine::Node*>(sender), getCurrentLocation());
}

void MoplinMibbiViewController::currencyHeaderPressed(engine::Object* sender) {
    stopHelpAnimation();
    m_inAppHelper.launchInAppDialog(dynamic_cast<engine::Node*>(sender));
    closeDropDownIfOpen();
}

void MoplinMibbiViewController::infoPressed(engine::Object*) {
    m_infoPageHelper->openInfo();
    dropDownPressed(nullptr);
}

void MoplinMibbiViewController::inAppPressed(engine::Object* sender) {
    m_inAppHelper.launchInAppDialog(dynamic_cast<engine::Node*>(sender));
    dropDownPressed(nullptr);
}

void MoplinMibbiViewController::touchAreaPressed(engine::Object* sender) {
    generateCoinsForTouchedNode(dynamic_cast<engine::Node*>(sender));
}

void MoplinMibbiViewController::freeCoinsPressed(engine::Object*) { launchGoEarnCoinsDialog(); }

void MoplinMibbiViewController::delayedNotifyTouchEndedForTooYoung() { notify("touchPointEndedNotification"); }

void MoplinMibbiViewController::stopHelpAnimation() {
    // Clearing the name makes a repeated call do nothing, so handlers can call this without
    // knowing whether a help animation is running.
    if (m_runningHelpAnimation.empty()) return;
    stopAnimationIfRunning(m_runningHelpAnimation);
    m_runningHelpAnimation.clear();
}

void MoplinMibbiViewController::closeSidePanelIfOpen() {
    // Closes by notification rather than directly, so onCloseSidePanel and any other listener
    // react just as they do when the panel is closed elsewhere.
    if (isCategoryOpen()) notify("closeSidePanel");
}

void MoplinMibbiViewController::closeDropDownIfOpen() {
    // dropDownPressed is the menu button's own handler, so the test keeps this call from acting as
    // a press on a closed menu.
    if (isDropDownMenuOpen()) dropDownPressed(nullptr);
}
