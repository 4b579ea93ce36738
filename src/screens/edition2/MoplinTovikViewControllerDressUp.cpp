// Dress-up items: the inventory grid of a category, an item's press (bought
// when needed, then put on or taken off through the dress-up nodes), the
// wear rule (an item not among the last two of its category counts), the
// forelock under hats and the tutorial's outfit.
#include "core/log/qvLog.h"
#include "framework/dressup/NQDressUpNode.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/UserDataService.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/edition2/MoplinTovikViewController.h"

#include <engine/Array.h>
#include <engine/Bool.h>
#include <engine/Dictionary.h>
#include <engine/LabelBMFont.h>
#include <engine/String.h>

#include <algorithm>
#include <sstream>

using petscreen::hasProperty;
using petscreen::textProperty;

namespace {

// The search starts at the parent, so the node itself is never the result, even if it is an
// NQNode. Gives null for a null node or when no ancestor fits. The press handlers use it to get
// from the pressed node to its cell.
engine::Node* nearestNQNode(engine::Node* node) {
    for (engine::Node* at = node != nullptr ? node->getParent() : nullptr; at != nullptr; at = at->getParent()) {
        if (dynamic_cast<NQNode*>(at) != nullptr) return at;
    }
    return nullptr;
}

// The cell's overlays live in the layout the grid loads over each cell, one
// level below the cell: they are looked for in the whole cell.
engine::Node* overlayOf(engine::Node* cell, const std::string& overlayId) {
    return cell != nullptr ? NQLayer::getChildByProperty(cell, "overlayId", overlayId) : nullptr;
}

// Stores one entry under the given name. Without a key the payload is an empty dictionary and the
// entry's presence is the whole message. The value is stored as text: a key of "level" with 5
// gives "level" = "5".
void addNotification(engine::Dictionary* notifications, const std::string& name, const char* key = nullptr,
                     int value = 0) {
    engine::Dictionary* payload = engine::Dictionary::create();
    if (key != nullptr) payload->setObject(engine::String::create(std::to_string(value)), key);
    notifications->setObject(payload, name);
}

} // namespace

// ---- The grid ---------------------------------------------------------------------------------------------

void MoplinTovikViewController::dressupCategoryPressed(engine::Object* sender) {
    stopHelpAnimation();
    auto* node = dynamic_cast<engine::Node*>(sender);
    openItemCategory(node, textProperty(node, "categoryId"), getCurrentLocation());
}

// Opens a category's grid, or refuses it when the character's level is too low. A refusal sends,
// for example, "Hats.TooYoung" and returns before any sound, animation or grid.
void MoplinTovikViewController::openItemCategory(engine::Node* node, const std::string& category,
                                                 const std::string& location) {
    if (m_character.getCurrentLevel() < m_character.getCategoryRequiredLevel(category)) {
        notify(category + ".TooYoung");
        return;
    }
    stopHelpAnimation();
    // The property is a comma-separated list that mixes sounds and animations. "pop.mp3,wave"
    // plays the file pop.mp3 and runs the animation "wave"; empty entries are skipped.
    if (hasProperty(node, "playWhenOpen")) {
        std::stringstream entries(textProperty(node, "playWhenOpen"));
        std::string entry;
        while (std::getline(entries, entry, ',')) {
            if (entry.empty()) continue;
            if (entry.find(".mp3") != std::string::npos) {
                const std::string file = NQS::CMService::lookForFile(entry);
                // An empty path means the file was not found; the sound is skipped and the grid
                // still opens.
                if (!file.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(file, 1, "-1");
            } else {
                runAnimation(entry, nullptr, false);
            }
        }
    }
    buildDressupItems(location, category);
}

// Packs the records with the grid's settings and sends them as "<location>.items". The location is
// used here as given, even for the market; only the item lookup swaps it for another room.
void MoplinTovikViewController::buildDressupItems(const std::string& location, const std::string& category) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(buildDressupItemsInternal(location, category), "items");
    // The location is part of the layout's file name: "kitchen" gives
    // "ccb/CCBs/UI/UI_kitchenInventory.ccbi".
    payload->setObject(engine::String::create("ccb/CCBs/UI/UI_" + location + "Inventory.ccbi"), "ccbi");
    payload->setObject(engine::String::create("1"), "clear");
    // The pattern is passed on unformatted. handleOverlays relies on "filler" appearing in a
    // cell's name to tell such cells from items.
    payload->setObject(engine::String::create("filler%d"), "filler");
    notify(location + ".items", payload);
    updateMarketCurrencyLabel(m_character.getCurrencyAmount());
}

// Only builds records and sends nothing, which lets the search for new room decorations call it
// without opening a grid. An unknown category gives an empty array, not null, and that caller
// counts on it.
engine::Array* MoplinTovikViewController::buildDressupItemsInternal(const std::string& location,
                                                                    const std::string& category) {
    engine::Array* items = engine::Array::create();
    // The market has no tool list of its own here; it shows the kitchen's.
    const std::string room = location == kMarketLocation ? std::string("kitchen") : location;
    for (const std::string& tool : m_character.getToolsForLocation(room)) {
        if (m_character.getToolCategory(tool) == category) items->addObject(buildDressupItem(tool));
    }
    return items;
}

// Turns an item's price, count and level into the set of notifications that describe its cell. A
// locked item reports only its required level; an unlocked one reports its ownership or count, and
// a price if it is still to be bought.
engine::Dictionary* MoplinTovikViewController::buildDressupItem(const std::string& item) {
    const int price = m_character.getToolPrice(item);
    const int count = m_character.getToolCount(item);
    const int required = m_character.getToolRequiredLevel(item);
    const int level = m_character.getCurrentLevel();
    // A count of -1 stands for an item owned for good, as opposed to a number of pieces that can
    // be used up.
    const bool owned = count == -1;
    // New means exactly at the required level: an item for level 4 is new at 4 and no longer at 5.
    // Once owned, it stays new only if its location is "playground".
    const bool isNew = level == required && (!owned || m_character.getToolLocation(item) == "playground");
    const int mask = m_toolOverlayHelper.getOverlayMask(item, MoplinToolOverlayHelper::kOverlayTypeTool);

    engine::Dictionary* notifications = engine::Dictionary::create();
    if (level < required) {
        addNotification(notifications, "dressupItem.level", "level", required);
    } else {
        if (owned) {
            // Ownership is tested before the overlay mask, so an owned item never shows a count.
            // For the others the quantity bit wins over the currency bit.
            addNotification(notifications, "dressupItem.available");
        } else if ((mask & MoplinToolOverlayHelper::kOverlayQuantity) != 0) {
            addNotification(notifications, "dressupItem.count", "count", count);
        } else if ((mask & MoplinToolOverlayHelper::kOverlayCurrency) != 0) {
            addNotification(notifications, "dressupItem.count0");
        }
        // An unowned item with price 50 and only the currency bit set gets "dressupItem.count0"
        // and "dressupItem.price" with "50".
        if (price > 0 && !owned) addNotification(notifications, "dressupItem.price", "price", price);
    }
    if (isNew) addNotification(notifications, "dressupItem.isNew");

    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(item), "name");
    record->setObject(notifications, "notifications");
    return record;
}

// ---- A press ------------------------------------------------------------------------------------------------

bool MoplinTovikViewController::handleOverlays(engine::Node* node, const std::string& analyticsLabel) {
    engine::Node* cell = nearestNQNode(node);
    const std::string item = textProperty(cell, "name");
    // Filler cells and cells without a name end here, before any purchase or analytics.
    if (item.empty() || item.find("filler") != std::string::npos) {
        notify("filler.pressed");
        return false;
    }
    // A cell need not have every overlay, so missing targets are skipped.
    auto tell = [this](engine::Node* target, const char* name) {
        if (target != nullptr) notifySpecificNode(target, name);
    };
    std::string suffix;
    // Becomes true only if the item can be worn now: it was owned already, or this purchase made
    // it owned. dressupItemPressed goes on only in that case.
    bool result = false;
    // The level is tested before buyTool is reached, so a locked item cannot be bought.
    if (m_character.getCurrentLevel() < m_character.getToolRequiredLevel(item)) {
        tell(node, "dressupItem.levelLocked");
        tell(overlayOf(cell, "level"), "dressupItem.levelLockedPressed");
        suffix = " - LevelLocked";
    } else if (m_character.getToolCount(item) < 0) {
        tell(node, "dressupItem.available");
        tell(overlayOf(cell, "available"), "dressupItem.availablePressed");
        tell(node, "dressupItem.selected");
        suffix = " - Already Available";
        result = true;
    } else if (!m_character.buyTool(item)) {
        // The purchase is attempted in the condition itself. Getting here means it failed; in the
        // next branch it has already gone through.
        launchGoToPlayDialog();
        suffix = " - NotEnoughCash";
    } else {
        engine::Node* quantity = overlayOf(cell, "quantity");
        engine::Node* quantity0 = overlayOf(cell, "quantity0");
        engine::Node* available = overlayOf(cell, "available");
        engine::Node* currency = overlayOf(cell, "currency");
        engine::Node* isNew = overlayOf(cell, "isNew");
        // Read again after the purchase, because it decides which overlays change: -1 means now
        // owned for good, a positive number is the stock.
        const int count = m_character.getToolCount(item);
        if (quantity != nullptr) {
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(quantity->getChildByTag(1))) {
                label->setString(std::to_string(count));
            }
        }
        tell(node, "dressupItem.purchased");
        tell(quantity0, "dressupItem.count");
        if (count == -1) {
            tell(currency, "dressupItem.available");
            tell(available, "dressupItem.available");
            tell(available, "dressupItem.availablePressed");
            tell(isNew, "dressupItem.availablePressed");
            tell(node, "dressupItem.selected");
            result = true;
        }
        // The first piece also needs the quantity overlay told to show a count. With 3 pieces only
        // "dressupItem.quantityPressed" is sent, and the result stays false, so nothing is put on.
        if (count == 1) tell(quantity, "dressupItem.count");
        if (count > 0) tell(quantity, "dressupItem.quantityPressed");
        engine::Node* icon = nullptr;
        for (engine::Node* child : cell->getChildren()) {
            // A child without a "toolId" is compared by its "name" instead; the first match is
            // taken as the icon.
            if (textProperty(child, "toolId", textProperty(child, "name")) == item) {
                icon = child;
                break;
            }
        }
        tell(icon, "dressupItem.purchased");
        updateCurrency();
        suffix = " - Buy";
        m_character.incrementAwardScore("Shopaholy");
    }
    // Each outcome other than a filler press is logged with its own suffix, for example
    // "Dressup_Item_Clicked - Buy".
    logItemClickedAnalytics(analyticsLabel + suffix, item);
    return result;
}

// Finds the dress-up node beside the pressed one: the first direct child of the cell that has a
// "categoryId". Null if there is no cell or no such child.
engine::Node* MoplinTovikViewController::getToolFromUnderlay(engine::Node* node) {
    engine::Node* cell = nearestNQNode(node);
    if (cell == nullptr) return nullptr;
    for (engine::Node* child : cell->getChildren()) {
        if (hasProperty(child, "categoryId")) return child;
    }
    return nullptr;
}

// Lets handleOverlays deal with level, ownership and purchase first. If the item may be worn, the
// category's in-place notification is posted with the details the dress-up nodes need.
void MoplinTovikViewController::dressupItemPressed(engine::Object* sender) {
    stopHelpAnimation();
    auto* node = dynamic_cast<engine::Node*>(sender);
    const char* label = getCurrentLocation() == kMarketLocation ? "Market_Item_Clicked" : "Dressup_Item_Clicked";
    if (node == nullptr || !handleOverlays(node, label)) return;
    engine::Node* dressup = getToolFromUnderlay(node);
    if (dressup == nullptr) {
        qvLog(QvLogLevel::Warning, "QV", "dressupItemPressed: the cell holds no dress-up node");
        return;
    }
    const std::string item = textProperty(dressup, "name");
    const std::string category = textProperty(dressup, "categoryId");
    const std::string inPlace = dressup::categoryInPlaceNotification(category);

    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(inPlace), "notificationId");
    payload->setObject(engine::String::create(category), "categoryId");
    // The entry is left out when the node does not set the property, so a receiver can tell "not
    // set" from an explicit value. Any text other than "YES" gives false.
    if (hasProperty(dressup, "undressOnClick")) {
        payload->setObject(engine::Bool::create(textProperty(dressup, "undressOnClick") == "YES"), "undressOnClick");
    }
    // Cannot be null here: getToolFromUnderlay has just found a child through the same cell.
    engine::Node* cell = nearestNQNode(node);
    int index = 0;
    if (cell->getParent() != nullptr) {
        const auto& siblings = cell->getParent()->getChildren();
        // The cell's position among all its parent's children, counted from 0; it stays 0 for a
        // cell without a parent.
        index = static_cast<int>(std::find(siblings.begin(), siblings.end(), cell) - siblings.begin());
    }
    payload->setObject(engine::String::create(std::to_string(index)), "index");

    // Has to run before the notification is posted, because setBlorit works from the hat's
    // visibility before the change.
    if (category == "Hats") setBlorit(item);
    if (category == "Plants") setPlantTarget(item);
    // Stored before posting, so that onDressUpItemBecomeVisible finds it even if it is called
    // while the notification is being delivered.
    m_lastDressupItem = item;
    m_notificationCenter.postNotification(inPlace, NQS::NotificationData(payload));
}

// ---- The wear rule -------------------------------------------------------------------------------------------

bool MoplinTovikViewController::notifyDressupItemBecomeVisible(const std::string& item) {
    // Indexing the map creates an empty list for a category seen for the first time.
    std::vector<std::string>& worn = m_wornItemsByCategory[m_character.getToolCategory(item)];
    // With A and B in the list, pressing A again returns false and changes nothing, not even the
    // order. Pressing C drops A and leaves B and C, so A would count again next time.
    if (std::find(worn.begin(), worn.end(), item) != worn.end()) return false;
    if (worn.size() >= 2) worn.erase(worn.begin());
    worn.push_back(item);
    // The first item of a category counts as well: only the items shown at
    // start ("dressupInit") come without influence or XP.
    return true;
}

void MoplinTovikViewController::onDressupInit(const NQS::NotificationData& data) {
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onDressupInit");
    // Enters the item in the wear list and ignores the result, so nothing is consumed.
    // Notifications without a "toolId" are ignored.
    if (toolId) notifyDressupItemBecomeVisible(*toolId);
}

void MoplinTovikViewController::onDressUpItemBecomeVisible(const NQS::NotificationData&) {
    // The stored item works once: without a press before it, or on a second notification for the
    // same press, there is nothing to do.
    if (m_lastDressupItem.empty()) return;
    // Copied before the member is cleared, since the name is still needed below.
    const std::string item = m_lastDressupItem;
    m_lastDressupItem.clear();
    // Only consumption depends on the wear rule. An item that was worn recently still gets its
    // reaction and the notification.
    if (notifyDressupItemBecomeVisible(item)) m_character.consumeTool(item, kConsumeAllImmediate, 1);
    runToolReaction(item);
    notify("dressupItemBecomeVisible");
}

// ---- The forelock and the tutorial's outfit ----------------------------------------------------------------------

void MoplinTovikViewController::setBlorit(const std::string& item) {
    // In visual state 1, or with the character missing or hidden, the forelock is left as it is.
    if (m_character.getVisualState() == 1 || m_blorit == nullptr || m_characterNode == nullptr ||
        !m_characterNode->isVisible()) {
        return;
    }
    if (!item.empty()) {
        // Pressed before it toggles: a hat about to come on hides the forelock.
        if (engine::Node* hat = NQLayer::getChildByProperty(m_characterNode, "toolId", item)) {
            // A visible hat is about to come off, so the forelock appears; a hidden one is about
            // to go on, so it disappears.
            m_blorit->setVisible(hat->isVisible());
        }
        return;
    }
    // Without an item name the forelock follows the hats as they are now: a single visible one is
    // enough to hide it.
    bool hatOn = false;
    engine::Array* hats = NQLayer::getChildrenWithProperty(m_characterNode, "dressupCategory", "Hats");
    for (std::size_t i = 0; i < hats->count(); ++i) {
        auto* hat = dynamic_cast<engine::Node*>(hats->objectAtIndex(i));
        if (hat != nullptr && hat->isVisible()) hatOn = true;
    }
    m_blorit->setVisible(!hatOn);
}

void MoplinTovikViewController::resetDressupSprites() {
    NQS::UserDataService* data = NQS::UserDataService::instance();
    const std::string chosen = data->get("TutorialSelectedOutfit");
    // "outfit13" gives "outfit13.2" and "outfit14" gives "outfit14.3"; any other stored value,
    // including none, falls back to "outfit1.1".
    const std::string item = chosen == "outfit13" ? "outfit13.2" : chosen == "outfit14" ? "outfit14.3" : "outfit1.1";
    data->put("TutorialSelectedOutfit", "alreadyUsed");
    // The item's name is itself the user data key. One save afterwards covers both this entry and
    // the used-up choice.
    data->put(item, "visible");
    data->save();
}
