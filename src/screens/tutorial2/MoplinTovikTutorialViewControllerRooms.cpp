// Room changes, the map with its house, and what the ends of the layout's
// timelines mean to the tutorial.
#include "core/log/qvLog.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

namespace {

constexpr const char* kBlockerKey = "dropTouchBlocker";

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the tail. "kitchenLeave" (12) against "Leave" (5) compares from position 7.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// Starts a room change; animationDidComplete finishes it once the old room's leave timeline has
// ended. In between, m_locationChanging refuses further moves, as does asking for the current
// room.
bool MoplinTovikTutorialViewController::moveToLocation(const std::string& room) {
    m_camera = nullptr;
    if (m_locationChanging || room == m_currentLocation) return false;
    m_locationChanging = true;
    // Copied before m_currentLocation is overwritten, so the exit messages name the room being
    // left: from the kitchen to "dressup" they begin with "kitchen.exit".
    const std::string old = m_currentLocation;
    m_currentLocation = room;
    notify(old + ".exit");
    notify(old + (m_toolsState ? ".tools1exit" : ".tools2exit"));

    tryLoadLayer(m_background, "ccb/CCBs/Scenes/" + room + "Background.ccbi", -1);
    tryLoadLayer(m_foreground, "ccb/CCBs/Scenes/" + room + "Foreground.ccbi", -1);
    tryLoadLayer(m_help, "ccb/CCBs/Scenes/" + room + "Help.ccbi", -1);
    // The room the map's house leads back to. These three leave it as it was: after kitchen, then
    // playground, it is still "kitchen".
    if (room != "dressup" && room != "kitchenMarket" && room != "playground") m_enterHouseRoom = room;
    if (room == "dressup" || room == "kitchenMarket") tryUnloadLayer(m_footer, "footer");
    // A tool panel already present under the room's name is kept, not loaded a second time.
    if ((room == "dressup" || room == "playground") && m_tools != nullptr &&
        NQLayer::getChildByProperty(m_tools, "name", room) == nullptr) {
        tryLoadLayer(m_tools, "ccb/CCBs/UI/UI_" + room + "Tools.ccbi", -1);
    }
    if (room == "playground") runAnimation("playgroundButtonsEnter", nullptr, true);
    m_toolsState = true;

    if (room == "bathroom" || room == "bedroom") notify("undressCharacter");
    if (room == "kitchen" && m_gotoMarketBag != nullptr) m_gotoMarketBag->setVisible(false);

    // Sent after the loads, so the new room's layers are in place when its enter message goes out.
    notify(room + ".enter");
    notify("location.changeStarted");
    NQS::NotificationCenter::m_sharedInstance.postNotification("locationChanged", NQS::NotificationData());
    // Cleared at the top, so it is non-null here only if it was bound again during this move.
    if (m_camera != nullptr) m_camera->setVisible(false);
    return true;
}

// A refused move can release the pressed control through untouch(); need bars ask for this, map
// buttons do not.
void MoplinTovikTutorialViewController::moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal) {
    const std::string room = petscreen::textProperty(node, "location");
    if (moveToLocation(room) || !untouchOnRefusal) return;
    if (auto* tool = dynamic_cast<NQTouchableToolInterface*>(node)) tool->untouch();
}

void MoplinTovikTutorialViewController::moveToLocationPressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Remembers the nearest enclosing sublayer, even if the move is then refused, so that the end
    // of "dialogClose" can remove it.
    for (engine::Node* walk = node; walk != nullptr; walk = walk->getParent()) {
        if (auto* layer = dynamic_cast<NQSubLayer*>(walk)) {
            m_mapLayer = layer;
            break;
        }
    }
    moveToLocationOnPress(node, false);
}

void MoplinTovikTutorialViewController::needBarPressed(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (m_currentTutorialStage != nullptr) {
        // The stage hears of the press before the move is tried, so it counts even when the move
        // is refused.
        m_currentTutorialStage->onPressNeed(petscreen::textProperty(node, "location"));
    }
    moveToLocationOnPress(node, true);
}

void MoplinTovikTutorialViewController::homePressed(engine::Object*) {
    // m_mapOpening lasts until "homeDialogOpen" ends, m_mapOpen until "dialogClose" ends.
    m_mapOpening = true;
    m_mapOpen = true;
    if (m_touchBlocker != nullptr) {
        // Touches find a node by its visibility, not its scale.
        m_touchBlocker->setScale(1);
        m_touchBlocker->setVisible(true);
    }
    notify("home.dialog");
    if (engine::Node* home = NQLayer::getChildByProperty(getView(), "name", "home")) {
        if (engine::Node* mirrors = NQLayer::getChildByProperty(home, "toolId", "mirrors")) mirrors->setVisible(false);
    }
    notify("home." + m_currentLocation);
    notify("MapWithoutAd");
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onPressHome();
}

void MoplinTovikTutorialViewController::mainHousePressed(engine::Object*) {
    if (m_currentTutorialStage == nullptr) return;
    m_currentTutorialStage->onPressMainHouse();
    // Read after the stage has reacted, so a room set during that call is the one entered.
    if (!m_enterHouseRoom.empty()) moveToLocation(m_enterHouseRoom);
}

void MoplinTovikTutorialViewController::animationDidComplete(const std::string& name) {
    qvLog(QvLogLevel::Debug, "QV", "%s %s", "animationDidComplete", name.c_str());
    const std::string notification = notificationForAnimation(name);
    if (name == "dialogClose") {
        // A map closed without a room pressed in it (the back key, a script)
        // has no remembered layer: it is found by its name, so it does not
        // stay on the screen with its timelines.
        engine::Node* layer = m_mapLayer;
        if (layer == nullptr) layer = NQLayer::getChildByProperty(getView(), "name", "home");
        if (layer != nullptr) {
            // Forgotten before the removal, which may destroy the layer; its animation manager is
            // unregistered while the layer still exists.
            m_mapLayer = nullptr;
            unregisterAnimationManager(layer);
            layer->removeFromParent(true);
        }
        m_mapOpen = false;
        return;
    }
    if (notification == "babyWants.exit") tryUnloadLayer(m_babyWants, "BabyWants");
    // Both names must match: the timeline ends in "Leave" and its message in ".exit". Cutting
    // those 5 characters turns "kitchen.exit" into "kitchen".
    if (endsWith(notification, ".exit") && endsWith(name, "Leave")) {
        const std::string room = notification.substr(0, notification.size() - 5);
        // Only unloading the old background ends the change. The flag drops before
        // onEnterLocation, so a move the stage starts there is not refused.
        if (tryUnloadLayer(m_background, room)) {
            for (engine::Node* parent : {m_foreground, m_tools, m_help}) tryUnloadLayer(parent, room);
            notify("location.changeEnded");
            m_locationChanging = false;
            if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onEnterLocation(m_currentLocation);
        }
        return;
    }
    if (name == "bubbleTouched" || name == "bubbleFadesOut") {
        tryUnloadLayer(m_babyWants, "BabyWants");
        // The bubble leads from kitchen to dressup and from dressup to bedroom; in other rooms it
        // is just unloaded.
        if (m_currentLocation == "kitchen") {
            moveToLocation("dressup");
        } else if (m_currentLocation == "dressup") {
            moveToLocation("bedroom");
        }
    } else if (name == "skipDialogOpen1") {
        m_skipDialogOpen = true;
    } else if (name == "skipDialogClose") {
        m_skipDialogOpen = false;
    } else if (name == "livingroomEnter") {
        runAnimation("hideDarker");
        runAnimation("hideBlocker");
    } else if (name == "homeDialogOpen") {
        // The blocker stays for another 1.0 s, while the stage learns at once that the map is
        // open. The outlet is checked when the callback runs, as it may have changed by then.
        engine::Director::instance().getScheduler()->scheduleOnce(
            this, kBlockerKey,
            [this](float) {
                if (m_touchBlocker == nullptr) return;
                m_touchBlocker->setScale(0);
                m_touchBlocker->setVisible(false);
            },
            kBlockerDropDelay);
        m_mapOpening = false;
        if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onEnterMap();
    }
}
