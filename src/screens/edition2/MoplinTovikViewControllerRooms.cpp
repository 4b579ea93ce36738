// The second edition's rooms and room changes.
#include "screens/edition2/MoplinTovikViewController.h"

#include "core/log/CVarsContainer.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/nodes/GiftNode.h"
#include "screens/minigames/GamesManager.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

using petscreen::textProperty;

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: with a shorter text the subtraction would wrap around and
    // compare would throw. For "kitchen.exit" and ".exit" it compares from position 7.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Rooms the main-house button never returns to.
bool isOutsideMainHouse(const std::string& room) {
    return room == "dressup" || room == "kitchenMarket" || room == "playground";
}

} // namespace

// The one table behind the room helper and both need lookups, built on the first call and shared
// afterwards. A room added here also needs its Background and Foreground files, because
// moveToLocation builds their paths from the name.
const std::vector<LocationsHelper::LocationInfo>& MoplinTovikViewController::rooms() {
    // name, need, header, footer, character, gift, clothes
    static const std::vector<LocationsHelper::LocationInfo> table = {
        {"kitchen", "Hunger", true, true, true, false, true}, {"bathroom", "Hygiene", true, true, true, true, false},
        {"bedroom", "Energy", true, true, true, true, true},  {"dressup", "", true, false, true, true, true},
        {"livingroom", "Fun", true, true, true, true, true},  {"kitchenMarket", "", false, false, false, false, true},
        {"playground", "", true, false, true, true, true},
    };
    return table;
}

void MoplinTovikViewController::initLocations(int) {
    std::vector<std::string> names;
    for (const LocationsHelper::LocationInfo& room : rooms()) names.push_back(room.name);
    // The helper took the initial index when it was built.
    m_locationsHelper.init(names);
    for (const LocationsHelper::LocationInfo& room : rooms()) {
        m_locationsHelper.addLocation(room.name, room.need, room.showHeader, room.showFooter, room.showCharacter,
                                      room.showGift, room.showClothes);
    }
}

// An empty answer means either an unknown room or one without a need, such as "dressup". speakerOn
// relies on this to skip the need check.
std::string MoplinTovikViewController::getNeedFromLocation(const std::string& location) {
    for (const LocationsHelper::LocationInfo& room : rooms()) {
        if (room.name == location) return room.need;
    }
    return {};
}

std::string MoplinTovikViewController::getLocationFromNeed(const std::string& needId) {
    // Without this test an empty need would match the first row that has none and wrongly give
    // "dressup".
    if (needId.empty()) return {};
    for (const LocationsHelper::LocationInfo& room : rooms()) {
        if (room.need == needId) return room.name;
    }
    return {};
}

std::string MoplinTovikViewController::getNeedFromCurrentLocation() {
    return getNeedFromLocation(getCurrentLocation());
}

// ---- Room changes ---------------------------------------------------------------------------------------------

bool MoplinTovikViewController::moveToLocation(const std::string& location, bool toMiniGame, bool celebrate,
                                               bool noPopup) {
    if (m_levelUpLayerLoaded) return false;
    // From here on the helper answers for the new room, so the previous one is read only after
    // this call. A refusal returns before a layer is loaded or a notice sent.
    if (!initNewLocation(location)) return false;
    // An empty previous room marks the first load: it turns off asynchronous loading, the room
    // blocker update and the change notice below.
    const std::string previous = m_locationsHelper.getPreviousLocation();

    stopHelpAnimation();
    delayedCancelAllTouches();
    notify(previous + ".willExit");

    if (!toMiniGame) {
        // setEnteringMiniGame raises both flags. The first move after it only lowers
        // m_returningFromMiniGame, so coming back to the playground from a game keeps
        // m_enteringMiniGame up; a later move to the playground lowers that one too.
        if (location == "playground" && !m_returningFromMiniGame) m_enteringMiniGame = false;
        m_returningFromMiniGame = false;
        // Remembers where mainHousePressed goes back to: kitchen, then dressup, still leaves
        // "kitchen" here.
        if (!isOutsideMainHouse(location)) m_mainHouseLocation = location;

        // With no room to leave, or while a game's pop-up closes, the layers load at once instead
        // of in the background.
        const bool async = !previous.empty() && !isMiniGamePopupClosing();
        m_readyRoomLayers.clear();
        m_finishPending = async;
        // The set and both flags must be ready before the two loads, because canAutoPlayLayer
        // reads them as soon as a room layer comes in.
        m_holdRoomLayers = async;
        tryLoadLayer(m_background, "ccb/CCBs/Scenes/" + location + "Background.ccbi", -1, true, async);
        tryLoadLayer(m_foreground, "ccb/CCBs/Scenes/" + location + "Foreground.ccbi", -1, true, async);

        if (m_locationsHelper.shouldTurnOnHeader()) tryLoadLayer(m_header, kHeaderFile, -1, false, false);
        if (m_locationsHelper.shouldTurnOnFooter(false)) {
            tryLoadLayer(m_footer, kFooterFile, -1, false, false);
        } else if (m_locationsHelper.shouldShowFooter() && hasAnimation("footerExit") &&
                   isAnimationRunning("footerExit")) {
            // The footer on its way out comes back at once.
            tryUnloadLayer(m_footer, "footer");
            tryLoadLayer(m_footer, kFooterFile, -1, false, false);
        }
        if (m_locationsHelper.shouldTurnOnCharacter()) {
            changeVisualState();
            if (m_characterNode != nullptr) m_characterNode->setVisible(true);
        }
        if (m_giftNode != nullptr) {
            // The table alone does not decide: the gift stays hidden in its rooms until the
            // playground tutorial is completed.
            const bool show = m_locationsHelper.shouldShowGift() && isPlaygroundTutorialCompleted();
            m_giftNode->setVisible(show);
            if (m_giftHand != nullptr) m_giftHand->setVisible(show);
        }
        // The decoration is updated only when the footer's layer is really loaded, not merely its
        // parent node.
        if (m_footer != nullptr && NQLayer::getChildByProperty(m_footer, "name", "footer") != nullptr) {
            updateNewRoomDecoration();
        }
        if (m_locationsHelper.shouldHideHeader()) tryUnloadLayer(m_header, "header");
        if (m_locationsHelper.shouldHideFooter()) tryUnloadLayer(m_footer, "footer");
        if (m_locationsHelper.shouldHideCharacter()) {
            if (m_visualState > 0) {
                tryUnloadLayer(m_characterNode, "characterState" + std::to_string(m_visualState));
                // No look is loaded any more: the next room that shows the
                // pet loads it again (else the pet came back invisible).
                m_visualState = 0;
            }
            if (m_characterNode != nullptr) m_characterNode->setVisible(false);
        }
        if (m_locationsHelper.shouldHideGift()) {
            if (m_giftNode != nullptr) m_giftNode->setVisible(false);
            if (m_giftHand != nullptr) m_giftHand->setVisible(false);
        }
        // Dressing goes first and undressing may follow, so a room without clothes, such as the
        // bathroom, ends with the pet undressed whatever state it came in.
        notify("dressCharacter");
        if (!m_locationsHelper.shouldShowClothes() ||
            NQS::CVarsContainer::instance()->getFloatVar("closingTutorialTovik") == 1.0f) {
            notify("undressCharacter");
        }
        setBlorit({});
        if (location == "dressup" || location == "playground") loadTools();
        if (isMiniGamePopupClosing()) cleanUnusedCache();
        // Layers loaded at once are already in, so the exit and enter notices go out here. In an
        // asynchronous move they wait for both layers and are sent by canAutoPlayLayer or
        // releaseRoomLayers.
        if (!async) finishLocationChange();
        if (celebrate) runAnimation("reactionVeryExcitedClaps", nullptr, false);
        if (!noPopup && !isMiniGamePopupClosing()) {
            // Pop-up numbers start at 1 and room indexes at 0, so index 2 asks for pop-up 3.
            qvServices::PopupsMgr::instance()->showPopup(m_locationsHelper.getCurrentLocationIndex() + 1, 0);
        }
        m_lastRoomNeedValue = 100;
        if (location == "kitchen") {
            const bool completed = isPlaygroundTutorialCompleted();
            for (engine::Node* sign : {m_gotoMarket1, m_gotoMarket2, m_gotoMarket3}) {
                // The signs are scaled, not hidden, because their visibility belongs to
                // onKitchenSliderToolsNotification. A sign is seen only when its slider page is
                // empty and the tutorial is completed, and neither rule overwrites the other.
                if (sign != nullptr) sign->setScale(completed ? 1.0f : 0.0f);
            }
            if (m_gotoMarketBag != nullptr) m_gotoMarketBag->setVisible(completed);
        }
    } else {
        moveToMiniGame(previous);
    }

    if (!previous.empty()) {
        initRoomBlocker(location);
        notify("location.changeStarted");
    }
    // The tools layer carries the name of the room it was loaded for, so it is unloaded by the
    // previous room's name, also on the way to a mini-game.
    tryUnloadLayer(m_tools, previous);
    updateRewardButton();
    // Comes last on purpose: layers that were ready early start only after the move has sent its
    // own notices.
    if (m_holdRoomLayers) releaseRoomLayers();
    return true;
}

void MoplinTovikViewController::loadFirstLocation() {
    const std::string room = getCurrentLocation();
    // The room is copied first and then cleared, so the move treats it as a new room with nothing
    // to leave.
    m_locationsHelper.clearCurrentLocation();
    moveToLocation(room, false, true, true);
    // No leaving animation runs on the first load, so the steps animationDidComplete takes at the
    // end of a change are done here.
    setLocationChanging(false);
    notify("location.changeEnded");
    if (room == "bathroom") notify("undressCharacter");
    after("updateNewRoomDecoration", &MoplinTovikViewController::updateNewRoomDecoration, kDecorationDelay);
}

// Sends the pair of notices that drives a change, such as "kitchen.exit" and then "bedroom.enter".
// The pending flag drops first, so neither of the two callers that test it sends them again.
void MoplinTovikViewController::finishLocationChange() {
    m_finishPending = false;
    const std::string& previous = m_locationsHelper.getPreviousLocation();
    if (previous.empty()) return;
    notify(previous + ".exit");
    notify(getCurrentLocation() + ".enter");
}

// Finds the current room's layers by name. The layers of the room being left may still be in the
// same parents, but they bear another name and are not picked up. Either result may be null.
std::pair<engine::Layer*, engine::Layer*> MoplinTovikViewController::currentRoomLayers() {
    const std::string room = getCurrentLocation();
    auto find = [&room](engine::Node* parent) {
        return parent != nullptr ? dynamic_cast<engine::Layer*>(NQLayer::getChildByProperty(parent, "name", room))
                                 : nullptr;
    };
    return {find(m_background), find(m_foreground)};
}

// Tells whether a loaded layer may start its timelines now. Layers other than the current room's
// two always may; those two are noted as ready and start together.
bool MoplinTovikViewController::canAutoPlayLayer(engine::Layer* layer) {
    const auto [background, foreground] = currentRoomLayers();
    if (layer == nullptr || (layer != background && layer != foreground)) return true;
    m_readyRoomLayers.insert(layer);
    // Inside the move the layers wait for its last notifications.
    if (m_holdRoomLayers) return false;
    engine::Layer* other = layer == background ? foreground : background;
    // The other one's timelines wait until it is in too, so both start in
    // the same frame.
    if (other != nullptr && m_readyRoomLayers.count(other) == 0) return false;
    // The other layer was told to wait when it came in, so it has to be started here; this one
    // starts through the returned true.
    if (other != nullptr) autoPlayLayer(other);
    if (m_finishPending) finishLocationChange();
    return true;
}

// Ends the hold set by moveToLocation. If one layer is not ready yet, nothing starts here: with
// the hold lowered, that layer's own canAutoPlayLayer call starts the pair.
void MoplinTovikViewController::releaseRoomLayers() {
    m_holdRoomLayers = false;
    const auto [background, foreground] = currentRoomLayers();
    for (engine::Layer* layer : {background, foreground}) {
        if (layer != nullptr && m_readyRoomLayers.count(layer) == 0) return;
    }
    // Both were in before the move ended: they start now.
    for (engine::Layer* layer : {background, foreground}) {
        if (layer != nullptr) autoPlayLayer(layer);
    }
    if (m_finishPending) finishLocationChange();
}

// The animation's own name and the notification tied to it are both tested below, as some steps
// depend on one, some on the other.
void MoplinTovikViewController::animationDidComplete(const std::string& name) {
    MoplinViewController::animationDidComplete(name);
    const std::string n = notificationForAnimation(name);
    qvLog(QvLogLevel::Debug, "QV", "%s %s (%s)", "animationDidComplete", name.c_str(), n.c_str());
    if (name == "takePhotoFlash") {
        takePhotoDidFinish();
        return;
    }
    if (name == "playgroundHelpOut.4final") {
        after("launchBabyWantsForcedDelayed", &MoplinTovikViewController::launchBabyWantsForcedDelayed, 1.0f);
    }
    // The notification alone is not enough: the animation must also belong to the market's layer
    // before its first category is opened.
    if (n == "kitchenMarket.enter" && textProperty(getLayerForAnimation(name), "name") == "kitchenMarket") {
        initKitchenMarket();
    }
    if (n.find(".enter") != std::string::npos) {
        if (getCurrentLocation() == "bathroom") m_notificationCenter.postNotification("undressCharacter");
        setBlorit({});
        setPlantTarget({});
    }
    // Both names must fit: a notification such as "kitchen.exit" and an animation ending in
    // "Leave". Cutting the five characters of ".exit" leaves "kitchen", the name of the layers to
    // unload.
    if (endsWith(n, ".exit") && endsWith(name, "Leave")) {
        const std::string left = n.substr(0, n.size() - std::string(".exit").size());
        // Only a background that was really unloaded ends the change, so a further leaving
        // animation of the same room does not announce it twice.
        if (tryUnloadLayer(m_background, left)) {
            initRoomBlocker(getCurrentLocation());
            tryUnloadLayer(m_foreground, left);
            after("cleanUnusedCache", &MoplinTovikViewController::cleanUnusedCache, 0.01f);
            notify("location.changeEnded");
            setLocationChanging(false);
            m_notificationCenter.postNotification("locationChanged");
            return;
        }
    }
    if (n == "playgroundTutorial.miniGame") cleanTouchBlocker();
    if (getCurrentLocation() == "bathroom") m_notificationCenter.postNotification("undressCharacter");
}

void MoplinTovikViewController::onLocationChangeEnded() {
    setBlorit({});
    setPlantTarget({});
    // Without a running touch blocker the tutorial, the automatic help and the music are all left
    // alone.
    if (m_touchBlocker == nullptr || !m_touchBlocker->isRunning()) return;
    if (m_character.getCurrentLevel() >= m_character.getLocationRequiredLevel("playground") &&
        !isPlaygroundTutorialCompleted() && isRunPlaygroundTutorial()) {
        after("playPlaygroundTutorial", &MoplinTovikViewController::playPlaygroundTutorial, 0.1f);
    } else if (const int delay = getDelayUntilAutoHelp(); delay > 0) {
        // The help is timed only when the tutorial is not due, so the two do not compete for the
        // player.
        after("onIdleAfterMovingToLcoation", &MoplinTovikViewController::onIdleAfterMovingToLcoation,
              static_cast<float>(delay));
        m_lastAutoHelp = petscreen::nowTimeval();
        // The stamp is set to when the help is due, not to now: with a delay of 30 it lies 30
        // seconds ahead.
        m_lastAutoHelp.tv_sec += delay;
    }
    if (!m_gamesManager->isMiniGameRunning()) resumeBackgroundMusic();
    qvLog(QvLogLevel::Debug, "QV", "Location changed to %s; currently loaded layers %s", getCurrentLocation().c_str(),
          listOfAllSubLayers().c_str());
}

void MoplinTovikViewController::allNonInterruptableAnimationsDidComplete() { notify("blockLocationChange.end"); }

// Keeps the lock notice and the blocker's visibility on the same test. The required level is sent
// as text in either case.
void MoplinTovikViewController::initRoomBlocker(const std::string& location) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(std::to_string(m_character.getLocationRequiredLevel(location))), "level");
    const bool locked = isLocationLocked(location);
    postNotification(locked ? "roomLockLevel" : "roomUnlockLevel", payload);
    if (m_roomBlocker != nullptr) m_roomBlocker->setVisible(locked);
}

bool MoplinTovikViewController::locationOpensNow(const std::string& location) {
    if (location == getCurrentLocation()) return false;
    // Equality is meant: for a room that needs level 5 this is true at level 5 and false at 6,
    // when it has been open for a while.
    return m_character.getCurrentLevel() == m_character.getLocationRequiredLevel(location);
}

// A given location wins over the node's own "location" property. With untouchOnRefusal, a tool
// used as the button is released if the move is refused, so it does not stay held.
void MoplinTovikViewController::moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal,
                                                      const std::string& location) {
    const std::string room = !location.empty() ? location : textProperty(node, "location");
    if (!m_locationsHelper.locationExists(room)) {
        qv_alert_user("Location Not Found", room);
        return;
    }
    if (moveToLocation(room, false, true, false)) return;
    if (!untouchOnRefusal) return;
    if (auto* tool = dynamic_cast<NQTouchableToolInterface*>(node)) tool->untouch();
}

void MoplinTovikViewController::moveToPlaygroundPressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    setClosingDialog(NQLayer::getParentOfType<NQSubLayer>(node));
    moveToLocationOnPress(node, false, "playground");
}

void MoplinTovikViewController::mainHousePressed(engine::Object*) {
    stopHelpAnimation();
    if (m_mainHouseLocation.empty()) return;
    // Copied because moveToLocation takes the name by reference and may assign m_mainHouseLocation
    // while it runs.
    const std::string room = m_mainHouseLocation;
    moveToLocation(room, false, true, false);
    logLocationClickedAnalytics(room);
}

// Raises the two flags as a pair; moveToLocation lowers them one after the other, and
// playPlaygroundTutorial holds back its want while the first is up.
void MoplinTovikViewController::setEnteringMiniGame() {
    m_enteringMiniGame = true;
    m_returningFromMiniGame = true;
    stopHelpAnimation();
}
