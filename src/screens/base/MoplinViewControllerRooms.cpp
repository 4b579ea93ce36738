// Rooms, location changes, the home dialog and the drop-down menu, the
// per-room help and the automatic help, and the tool buttons' overlays.
// The edition owns the room list and the move itself; what every move
// shares is here: the gate, the analytics, the room's tool bar.
#include "screens/base/MoplinViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "framework/ccb/NodeCast.h"

#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/BabyWantsHelper.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include "core/testing/ResetForTests.h"

using petscreen::hasProperty;
using petscreen::nowSeconds;
using petscreen::propertiesOf;
using petscreen::secondsOf;
using petscreen::textProperty;

namespace {

// Stands in for a room name in the analytics when the history has none, so the first move of a
// session reads "coverPage->livingroom", and no timed event is ended for it.
const char* const kCoverPage = "coverPage";

// "First_Location_Clicked" is logged once a process.
bool s_firstLocationClickLogged = false;
// Clears the flag between tests; otherwise a test that logs the first click would silence the
// event for the tests after it in the same process.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "MoplinViewController rooms",
                                        [] { s_firstLocationClickLogged = false; });

// Builds the payload of one notification from key and text pairs. Every value goes in as text, so
// a flag such as "timed" is sent as "yes".
engine::Dictionary* analytics(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& [key, value] : pairs) payload->setObject(engine::String::create(value), key);
    return payload;
}

} // namespace

// ---- Location changes -----------------------------------------------------------------------------------

bool MoplinViewController::isLocationLocked(const std::string& location) {
    // The required level itself already opens the room: with a required level of 5, level 4 is
    // locked and level 5 is not.
    return m_character.getCurrentLevel() < m_character.getLocationRequiredLevel(location);
}

// The gate every move passes. False means nothing about the location was changed and the caller
// must not go on with the move; true means the location helper already holds the new room and the
// changing flag is set. The refusals therefore all come before the first change of state.
bool MoplinViewController::initNewLocation(const std::string& location) {
    if (location == getCurrentLocation()) {
        notify("location.alreadyThere");
        notify(location + ".alreadyThere");
        return false;
    }
    // One move at a time: a second request during a room change or a change of visual state is
    // dropped, not queued.
    if (m_locationChanging || m_visualStateChanging) return false;
    // A listed animation blocks the move only while it runs. The hasAnimation test comes first
    // because the list may name timelines that the current layout does not have.
    for (const std::string& name : m_nonInterruptableAnimations) {
        if (hasAnimation(name) && isAnimationRunning(name)) return false;
    }
    // A room without layouts would leave the touches off for good.
    if (!m_locationsHelper.locationExists(location) && !isDeclaredLocation(location) &&
        MiniGameTable::instance().find(location) == nullptr) {
        qvLog(QvLogLevel::Error, "QV",
              "MoplinViewController::initNewLocation: \"%s\" is no location; the move is refused", location.c_str());
        return false;
    }

    // Set before anything is torn down, so that a request arriving from one of the calls below is
    // turned away by the check above.
    setLocationChanging(true);
    // The ad buttons belong to the tool bar about to go.
    m_rewardedAdsButton = nullptr;
    // Dropped together with the ad button, so that no pointer into the room being left is used
    // after the move.
    m_oneShotDepartureNode = nullptr;
    m_babyWantsHelper->closeBabyWants();
    // A pending step into sleep is cancelled before sleep is ended; left scheduled, it could put
    // the character to sleep in the new room.
    unscheduleStep("enterSleepingMode");
    exitSleepingMode();
    m_locationsHelper.changeLocation(location);
    // Read after changeLocation, when the helper's history has moved on: "previous" is now the
    // room just left. From the bedroom to the kitchen and then to the bathroom, the values are
    // "kitchen" and "bedroom".
    std::string previous = m_locationsHelper.getPreviousLocation();
    std::string beforePrevious = m_locationsHelper.getPreviousPreviousLocation();
    if (previous.empty()) previous = kCoverPage;
    if (beforePrevious.empty()) beforePrevious = kCoverPage;
    logLocationChangedAnalytics(previous, location, beforePrevious);
    return true;
}

// Handles a press on a room button. Only a button with a true hardLock property refuses a locked
// room here; without it the press goes on to the move even when the level is too low.
void MoplinViewController::moveToLocationPressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string location = textProperty(sender, "location");
    engine::CCBDynamicProperties* props = propertiesOf(sender);
    if (props != nullptr && props->hasProperty("hardLock") && props->getBoolProperty("hardLock") &&
        isLocationLocked(location)) {
        notify(location + ".tooYoung");
        // The refused tool is released by hand, since no move follows that would replace it.
        if (auto* tool = dynamic_cast<NQTouchableToolInterface*>(sender)) tool->untouch();
        return;
    }
    // The sublayer that holds the button is noted before the move starts, so that the move can
    // find the dialog it was pressed in.
    setClosingDialog(NQLayer::getParentOfType<NQSubLayer>(node));
    moveToLocationOnPress(node, false, "");
    // Logged for each press that gets past the hard lock. The result of the move is not looked at,
    // so this counts clicks, while logLocationChangedAnalytics counts changes.
    logLocationClickedAnalytics(location);
}

void MoplinViewController::delayedMoveToLocationOnPress(engine::Node* node) { moveToLocationOnPress(node, false, ""); }

// ---- Analytics ------------------------------------------------------------------------------------------------

void MoplinViewController::logLocationChangedAnalytics(const std::string& previous, const std::string& location,
                                                       const std::string& beforePrevious) {
    // Closes the timed events of the room being left and then opens those of the new one. The
    // order matters because both rooms share the event name "Location_Changed": opening first
    // would let the end call hit the new event. For a move from the kitchen to the bathroom that
    // came from the bedroom, the ended event carries "bedroom->kitchen" and the new one
    // "kitchen->bathroom".
    const std::string lastWant = m_babyWantsHelper->getCurrentWants();
    if (previous != kCoverPage) {
        notify("endAnalyticsTimedEvent", analytics({{"eventName", "Location_Changed"},
                                                    {"Location_Name", previous},
                                                    {"Location_Transition", beforePrevious + "->" + previous},
                                                    {"Last_Baby_Wants_Appeared", lastWant}}));
        notify("endAnalyticsTimedEvent",
               analytics({{"eventName", "Location_Changed " + previous}, {"Last_Baby_Wants_Appeared", lastWant}}));
    }
    // An empty location only closes the running events; nothing new is opened and the screen name
    // stays as it was.
    if (location.empty()) return;
    notify("logAnalyticsEvent", analytics({{"eventName", "Location_Changed"},
                                           {"timed", "yes"},
                                           {"Location_Name", location},
                                           {"Location_Transition", previous + "->" + location},
                                           {"Last_Baby_Wants_Appeared", lastWant}}));
    notify("logAnalyticsEvent", analytics({{"eventName", "Location_Changed " + location},
                                           {"timed", "yes"},
                                           {"Last_Baby_Wants_Appeared", lastWant}}));
    notify("sendAnalyticsView", analytics({{"screenName", location}}));
    notify("setAppLocationContext", analytics({{"context", location}}));
}

void MoplinViewController::logLocationClickedAnalytics(const std::string& location) {
    notify("logAnalyticsEvent", analytics({{"eventName", "Location_Clicked"}, {"Location_Name", location}}));
    // The stored session count is compared as text, so only the exact value "1" lets the
    // first-click event through. The flag is tested first, which saves the lookup once the event
    // is out.
    if (s_firstLocationClickLogged || NQS::UserDataService::instance()->get("numOfSessions") != "1") return;
    s_firstLocationClickLogged = true;
    notify("logAnalyticsEvent", analytics({{"eventName", "First_Location_Clicked"}, {"Location_Name", location}}));
}

void MoplinViewController::logItemClickedAnalytics(const std::string& eventName, const std::string& toolId) {
    notify("logAnalyticsEvent", analytics({{"eventName", eventName},
                                           {"Tool_Category", m_character.getToolCategory(toolId)},
                                           {"Tool_ID", toolId}}));
}

// ---- The room's tool bar ------------------------------------------------------------------------------------

void MoplinViewController::loadTools() {
    // Loads the tool bar of the current room once. The bar is recognised by a child of m_tools
    // whose name property equals the location, so a repeated call changes nothing.
    const std::string location = getCurrentLocation();
    if (m_tools == nullptr) return;
    if (NQLayer::getChildByProperty(m_tools, "name", location) != nullptr) return;
    // The playground gets no tool bar until its tutorial is completed, except while the tutorial
    // runs on after a game.
    if (location == "playground" && !isPlaygroundTutorialCompleted() && !isPlaygroundTutorialRunningAfterGame()) {
        return;
    }
    // Later rooms load their pictures in the background; the screen's first
    // room and the return from a game's pop-up load at once.
    const bool async = !m_miniGamePopupClosing && !m_locationsHelper.getPreviousLocation().empty();
    // The file name is built from the location: "kitchen" gives
    // "ccb/CCBs/UI/UI_kitchenTools.ccbi". A new room with tools needs a layout named this way.
    tryLoadLayer(m_tools, "ccb/CCBs/UI/UI_" + location + "Tools.ccbi", -1, false, async);
    // initNewLocation dropped the ad button of the old bar, so its state is set again for the new
    // one, and the overlays follow.
    updateRewardedAdsButton(m_rewardedAdsHelper.isRewardedAdsReady());
    updateOverlays();
}

// ---- Home dialog and drop-down menu -------------------------------------------------------------------------

void MoplinViewController::homePressed(engine::Object*) {
    // Opens the home dialog unless a visual state is changing, a mini game waits or runs, or the
    // dialog is already open. The open flag is set before the first notification, so a second
    // press cannot open it twice.
    if (m_visualStateChanging) return;
    if (!m_miniGameWaitingToStart.empty() || m_gamesManager->isMiniGameRunning()) {
        qvLog(QvLogLevel::Debug, "QV", "Home dialog not available while running %s", m_miniGameWaitingToStart.c_str());
        return;
    }
    if (m_homeDialogOpen) return;
    m_homeDialogOpen = true;
    notify("home.dialog");
    std::vector<engine::Node*> rooms;
    if (engine::Node* home = NQLayer::getChildByProperty(getView(), "name", "home")) {
        // The search may return null when the dialog has no room buttons; the loop condition
        // covers that, and entries that are not nodes are left out.
        engine::Array* found = NQLayer::getChildrenWithProperty(home, "location");
        for (std::size_t i = 0; found != nullptr && i < found->count(); ++i) {
            if (auto* room = dynamic_cast<engine::Node*>(found->objectAtIndex(i))) rooms.push_back(room);
        }
    }
    notify("home." + getCurrentLocation());
    notify("home.visualState" + std::to_string(m_visualState));
    updateDialogRewardedAdsButton("home", m_rewardedAdsHelper.isRewardedAdsReady(), false, true);
    updateNeeds(false);
    // Each room button gets its overlays under its own location name, not under the current
    // room's.
    for (engine::Node* room : rooms) {
        m_toolOverlayHelper.updateOverlays(room, textProperty(room, "location"),
                                           MoplinToolOverlayHelper::kOverlayTypeLocation);
    }
}

void MoplinViewController::homeLayerUnloaded(engine::Object*) {
    // The counterpart of homePressed: until the flag is cleared here, every further press on home
    // is ignored.
    notify("home." + getCurrentLocation() + ".exit");
    m_homeDialogOpen = false;
}

void MoplinViewController::dropDownPressed(engine::Object*) {
    // The old state picks the timeline, because the flag has already been flipped by the time the
    // animation is started.
    const bool wasOpen = m_dropDownOpen;
    m_dropDownOpen = !m_dropDownOpen;
    runAnimation(wasOpen ? "dropDownMenuOff" : "dropDownMenuOn", nullptr, false);
}

void MoplinViewController::tutorialPressed(engine::Object*) {
    // Without a tutorial scene the press does nothing. A sleeping character is woken before the
    // scene is replaced, because the same character is handed to the tutorial.
    if (m_tutorialSceneName.empty()) return;
    if (m_character.isInSleepingMode()) exitSleepingMode();
    m_sceneManager.replaceScene(m_tutorialSceneName, m_character);
    dropDownPressed(nullptr);
}

// ---- Help and automatic help ----------------------------------------------------------------------------------

void MoplinViewController::helpPressed(engine::Object* sender) {
    // Passes the press on to the room's own handler, found by name: in the kitchen it is
    // "kitchenHelpPressed". Locked rooms and running mini games get no help. The sender may be
    // null, as the automatic help calls this without a button.
    const std::string location = getCurrentLocation();
    if (m_character.getCurrentLevel() < m_character.getLocationRequiredLevel(location)) return;
    if (m_gamesManager->isMiniGameRunning()) return;
    callMenuHandlerNamed(location + "HelpPressed", sender);
}

// Seconds since the last touch ended, or -1 while a finger is down, which shows as a begin stamp
// later than the end stamp. Touch down at 100 s and up at 102 s gives 8 at 110 s; a new touch at
// 111 s gives -1 until it ends.
float MoplinViewController::getIdleTime() const {
    float idle = -1;
    if (!timercmp(&m_lastTouchEnded, &m_lastTouchBegan, <)) {
        idle = static_cast<float>(nowSeconds() - secondsOf(m_lastTouchEnded));
    }
    qvLog(QvLogLevel::Debug, "QV", "MoplinViewController::getIdleTime %f", static_cast<double>(idle));
    return idle;
}

void MoplinViewController::launchAutoHelp() {
    if (m_babyWantsHelper->isShown() || isLocationLocked(getCurrentLocation())) return;
    const int delay = m_character.getAutoHelpPeriodicDelay();
    // A periodic delay of 0 or less switches the automatic help off.
    if (delay <= 0) return;
    const float idle = getIdleTime();
    if (idle <= 0) return;
    const double sinceLastHelp = nowSeconds() - secondsOf(m_lastAutoHelp);
    // Both the idle time and the time since the last help must reach the delay. With a delay of
    // 30, a player idle for 45 s who got help 10 s ago waits another 20 s; without the second test
    // the help would return at every call.
    if (sinceLastHelp < delay || idle < static_cast<float>(delay)) return;
    helpPressed(nullptr);
    m_lastAutoHelp = timeval{};
    const std::int64_t ms = qvzorb::TimeSource::nowMilliseconds();
    // Splits milliseconds into whole seconds and the rest in microseconds: 1234567 ms becomes 1234
    // s and 567000 us.
    m_lastAutoHelp.tv_sec = static_cast<time_t>(ms / 1000);
    m_lastAutoHelp.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
}

int MoplinViewController::getDelayUntilAutoHelp() { return m_character.getAutoHelpInitialDelay(); }

void MoplinViewController::onIdleAfterMovingToLcoation() {
    if (!m_gamesManager->isMiniGameRunning()) helpPressed(nullptr);
}

// ---- Tool button overlays ---------------------------------------------------------------------------------------

engine::Node* MoplinViewController::getOverlay(engine::Node* node, const std::string& name) {
    return MoplinToolOverlayHelper::getOverlay(node, name);
}

int MoplinViewController::getRequiredLevel(const std::string& key, int kind) {
    // Kinds outside the range from tool to location give 0 and never reach the cast, so the helper
    // sees only values its enum has.
    if (kind < MoplinToolOverlayHelper::kOverlayTypeTool || kind > MoplinToolOverlayHelper::kOverlayTypeLocation) {
        return 0;
    }
    return m_toolOverlayHelper.getRequiredLevel(key, static_cast<MoplinToolOverlayHelper::OverlayMaskType>(kind));
}

int MoplinViewController::getOverlayMask(engine::Node* node, const std::string& key, int kind) {
    return m_toolOverlayHelper.getOverlayMask(node, key, static_cast<MoplinToolOverlayHelper::OverlayMaskType>(kind));
}

// Turns a button's id into the key and kind that the overlay helper looks up. Only the special ids
// set kind; for any other id the caller's value stays, so kind must be filled in before the call.
// A "needBar" with location "bathroom" gives "bathroom" as a location, while "apple" keeps its id
// and kind.
void MoplinViewController::overlayKeyAndKind(engine::Node* node, const std::string& id, std::string& key,
                                             int& kind) const {
    key = id;
    if (id == "needBar") {
        key = textProperty(node, "location", "livingroom");
        kind = MoplinToolOverlayHelper::kOverlayTypeLocation;
    } else if (id == "dressupCategory" || id == "kitchenMarketCategory") {
        key = textProperty(node, "categoryId", "Guitars");
        kind = MoplinToolOverlayHelper::kOverlayTypeCategory;
    }
}

// False also means that a locked room held the update back, not only that the helper reported
// false.
bool MoplinViewController::updateOverlays(engine::Node* node, const std::string& id, int kind) {
    std::string key;
    overlayKeyAndKind(node, id, key, kind);
    // In a locked room only the need bars change.
    if (id != "needBar" && isLocationLocked(getCurrentLocation())) return false;
    return m_toolOverlayHelper.updateOverlays(node, key, static_cast<MoplinToolOverlayHelper::OverlayMaskType>(kind));
}

void MoplinViewController::updateOverlays() {
    // A copy: an update may run timelines that add or remove buttons.
    const std::map<std::string, engine::Node*> entries = m_overlayNodes;
    for (const auto& [key, node] : entries) {
        // Map entries without a toolId property are passed over.
        if (!hasProperty(node, "toolId")) continue;
        auto* tool = dynamic_cast<NQTouchableToolInterface*>(node);
        std::string id = textProperty(node, "miniGameId");
        // A miniGameId wins over the tool's own id, so a button that starts a game takes its
        // overlays from the game.
        if (id.empty()) id = tool != nullptr ? tool->getToolId() : textProperty(node, "toolId");
        const int kind = tool != nullptr && tool->isCategory() ? MoplinToolOverlayHelper::kOverlayTypeCategory
                                                               : MoplinToolOverlayHelper::kOverlayTypeTool;
        updateOverlays(node, id, kind);
    }
}

// Gives a new button its first overlays and remembers it for updateOverlays(). A button turned
// away here is not in the map and so gets no later bulk update.
void MoplinViewController::registerOverlayNode(engine::Node* node) {
    auto* tool = nodecast::cast<NQTouchableToolInterface>(node);
    if (tool == nullptr) return;
    std::string id = tool->getToolId();
    if (id == "dressupItem") {
        // For a dress-up item the parent carries the real toolId, so from here on the parent is
        // the node that is updated and remembered.
        node = node->getParent();
        if (!hasProperty(node, "toolId")) return;
        id = textProperty(node, "toolId");
    }
    engine::CCBDynamicProperties* props = propertiesOf(node);
    if (props == nullptr) return;
    if (props->hasProperty("skip") && props->getBoolProperty("skip")) return;
    if (props->hasProperty("miniGameId")) id = textProperty(node, "miniGameId");
    // Two marks are needed: the initOverlays property, whose mere presence counts, and the tag 1.
    if (!props->hasProperty("initOverlays") || node->getTag() != 1) return;
    std::string key;
    int kind = MoplinToolOverlayHelper::kOverlayTypeTool;
    overlayKeyAndKind(node, id, key, kind);
    if (id != "needBar" && isLocationLocked(getCurrentLocation())) return;
    m_toolOverlayHelper.updateOverlays(node, key, static_cast<MoplinToolOverlayHelper::OverlayMaskType>(kind));
    m_overlayNodes.emplace(key, node); // the first registered keeps the key
}

void MoplinViewController::onUpdateOverlayRequest(const NQS::NotificationData& data) {
    // Updates one tool on request, found by its toolId in the foreground first and in the
    // background only if it is not there. It works on the scene itself and not on the map, so
    // buttons that were never registered are reached too.
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onUpdateOverlayRequest");
    if (!toolId) return;
    engine::Node* node =
        m_foreground != nullptr ? NQLayer::getChildByProperty(m_foreground, "toolId", *toolId) : nullptr;
    if (node == nullptr && m_background != nullptr) node = NQLayer::getChildByProperty(m_background, "toolId", *toolId);
    if (node != nullptr) m_toolOverlayHelper.updateOverlays(node, *toolId, MoplinToolOverlayHelper::kOverlayTypeTool);
}
