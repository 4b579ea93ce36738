// The footer's room-decorations button and its "new" mark, kept per room in
// user data ("RoomDecorations_" + room: empty until computed, "NEW", or
// "NO-NEW" once the player opened the room's decorations, until the next
// level).
#include "framework/view/NQLayer.h"
#include "nqs/services/UserDataService.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/edition2/MoplinTovikViewController.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <sstream>

using petscreen::propertiesOf;
using petscreen::textProperty;

namespace {

// The footer tool node has one property per room under this prefix, such as "categories.kitchen",
// holding that room's categories separated by commas.
constexpr const char* kCategoriesPrefix = "categories.";

std::string statusKey(const std::string& room) { return MoplinTovikViewController::kRoomDecorationsKeyPrefix + room; }

} // namespace

std::string MoplinTovikViewController::getNewRoomDecorationStatusForLocation(const std::string& room) {
    return NQS::UserDataService::instance()->get(statusKey(room));
}

// Builds the item records of the room's categories one by one and stops at the first marked new,
// saving "NEW". A search that finds nothing saves nothing, so the status stays empty and the next
// update searches again.
bool MoplinTovikViewController::findNewRoomDecorationStatusForLocation(const std::string& room) {
    engine::Node* tool =
        m_footer != nullptr ? NQLayer::getChildByProperty(m_footer, "toolId", kRoomDecorationsTool) : nullptr;
    const std::string property = kCategoriesPrefix + room;
    if (tool == nullptr || !petscreen::hasProperty(tool, property)) return false;
    std::stringstream categories(textProperty(tool, property));
    std::string category;
    while (std::getline(categories, category, ',')) {
        if (category.empty()) continue;
        engine::Array* items = buildDressupItemsInternal(room, category);
        for (std::size_t i = 0; i < items->count(); ++i) {
            auto* item = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(i));
            auto* notifications =
                item != nullptr ? dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications")) : nullptr;
            // Only the key's presence counts; buildDressupItem stores an empty payload under it.
            if (notifications != nullptr && notifications->objectForKey("dressupItem.isNew") != nullptr) {
                NQS::UserDataService::instance()->put(statusKey(room), "NEW");
                NQS::UserDataService::instance()->save();
                return true;
            }
        }
    }
    return false;
}

// The rooms to reset come from the tool's own "categories." properties, so a room not listed there
// keeps its status.
void MoplinTovikViewController::clearNewRoomDecorationStatusForLocation() {
    engine::Node* tool =
        m_footer != nullptr ? NQLayer::getChildByProperty(m_footer, "toolId", kRoomDecorationsTool) : nullptr;
    engine::CCBDynamicProperties* store = propertiesOf(tool);
    if (store == nullptr) return;
    const std::string prefix = kCategoriesPrefix;
    for (const std::string& name : store->getPropertiesByPrefix(prefix)) {
        // "categories.kitchen" becomes "kitchen", the form statusKey expects.
        const std::string room = name.substr(prefix.size());
        NQS::UserDataService::instance()->put(statusKey(room), "");
    }
    NQS::UserDataService::instance()->save();
}

void MoplinTovikViewController::updateNewRoomDecoration() {
    const std::string room = getCurrentLocation();
    const std::string status = getNewRoomDecorationStatusForLocation(room);
    // The player has already looked, so no notification is sent and no items are built.
    if (status == "NO-NEW") return;
    if (status.empty()) {
        notify(findNewRoomDecorationStatusForLocation(room) ? "roomDecorations.new" : "roomDecorations.noNew");
        return;
    }
    // A stored "NEW" is announced without repeating the search.
    notify("roomDecorations.new");
}

void MoplinTovikViewController::roomDecorationsPressed(engine::Object*) {
    const std::string room = getCurrentLocation();
    // A locked room keeps its status, so its mark is not used up by a press that opens nothing.
    if (isLocationLocked(room)) return;
    stopHelpAnimation();
    loadTools();
    NQS::UserDataService::instance()->put(statusKey(room), "NO-NEW");
    NQS::UserDataService::instance()->save();
    notify("roomDecorations.noNew");
}

void MoplinTovikViewController::onLevelUp(const NQS::NotificationData&) {
    stopHelpAnimation();
    // The reset must come before the update: a leftover "NO-NEW" would make
    // updateNewRoomDecoration return early. Items count as new only at exactly their required
    // level, so each level needs a fresh search.
    clearNewRoomDecorationStatusForLocation();
    updateNewRoomDecoration();
    updateOverlays();
}
