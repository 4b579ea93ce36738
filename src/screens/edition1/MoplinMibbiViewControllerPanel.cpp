// The first edition's side panel (category buttons open it on their
// category, the open one pressed again closes it, another switches once
// "leftPanelExit" has run), the locked tools (too young: the room's small
// dialog; none left: the market) and the market dialog with its buying.
#include "screens/edition1/MoplinMibbiViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/MoplinToolOverlayHelper.h"
#include "screens/tools/NQBasicToolNode.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Integer.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/String.h>

#include <algorithm>
#include <map>

using petscreen::hasProperty;
using petscreen::propertiesOf;
using petscreen::textProperty;

namespace {

constexpr float kTooYoungTouchEndDelay = 0.3f; // seconds
constexpr float kMarketItemsDelay = 0.1f;      // seconds after "marketDialogOpen"
const char* const kMarketLayout = "ccb/CCBs/UI/dialogs/market/market.ccbi";

// An object without properties, or without this one, counts as false.
bool boolProperty(engine::Object* object, const char* name) {
    engine::CCBDynamicProperties* props = propertiesOf(object);
    return props != nullptr && props->hasProperty(name) && props->getBoolProperty(name);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Whether the panel's group with id shows for category.
bool groupShows(const std::string& category, const std::string& id) {
    // These categories match by parts of the id. "BetterAccessories" also contains "Accessories",
    // so both cases must test for "Better" as well, or the two panels would show each other's
    // groups. Other categories need the exact id.
    if (category == "Accessories") return contains(id, "Accessories") && !contains(id, "Better");
    if (category == "BetterAccessories") return contains(id, "Accessories") && contains(id, "Better");
    if (category == "BearDressUp") return contains(id, "BearDressUp");
    if (category == "BathToys") return contains(id, "BathToys");
    return id == category;
}

// Room objects whose press closes an open panel.
bool closesPanel(const std::string& toolId) {
    static const char* const objects[] = {
        "kitchenBackground", "Mobile",           "MobileOff", "jarsTouch", "curtsTouch",    "bowlTouch",
        "Bathround",         "dressupBackgroud", "beg",       "sock1",     "bedroomToolid", "BearyBear"};
    // The ids are compared whole: an id that merely contains one of these leaves the panel open.
    return std::any_of(std::begin(objects), std::end(objects), [&](const char* id) { return toolId == id; });
}

engine::Node* payloadNode(const NQS::NotificationData& data, const char* key) {
    // A payload without a dictionary, or with something under the key that is no node, gives null;
    // callers have to test for it.
    return data.dictionary != nullptr ? dynamic_cast<engine::Node*>(data.dictionary->objectForKey(key)) : nullptr;
}

std::string count(int value) { return HelperUtils::intToStr(value, "0"); }

// With a null key the dictionary stays empty, for market notifications that carry no value.
engine::Dictionary* values(const char* key, const std::string& value) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    if (key != nullptr) dictionary->setObject(engine::String::create(value), key);
    return dictionary;
}

} // namespace

// ---- The screen's tools ---------------------------------------------------------------------------------

bool MoplinMibbiViewController::isScreenTool(const std::string& toolId) {
    // Collects from the model: a tool belongs to the screen if one of the rooms lists it, and the
    // diaper location is asked separately. Callers use this to tell real tools from other
    // pressable objects, whose ids the model's tool lists do not hold.
    if (toolId.empty()) return false;
    for (const auto& [room, need] : rooms()) {
        const std::list<std::string> tools = m_character.getToolsForLocation(room);
        if (std::find(tools.begin(), tools.end(), toolId) != tools.end()) return true;
    }
    const std::list<std::string> diaper = m_character.getToolsForLocation(kDiaperLocation);
    return std::find(diaper.begin(), diaper.end(), toolId) != diaper.end();
}

// A category counts only through its tools: one to which no tool of these locations belongs is not
// the screen's.
bool MoplinMibbiViewController::isScreenCategory(const std::string& category) {
    if (category.empty()) return false;
    std::vector<std::string> locations;
    for (const auto& [room, need] : rooms()) locations.push_back(room);
    locations.emplace_back(kDiaperLocation);
    for (const std::string& location : locations) {
        for (const std::string& tool : m_character.getToolsForLocation(location)) {
            if (m_character.getToolCategory(tool) == category) return true;
        }
    }
    return false;
}

// ---- The side panel -----------------------------------------------------------------------------------

void MoplinMibbiViewController::categoryPressed(engine::Object* sender) {
    // Reads the category from the button and leaves the work to the overload below, which
    // toolPressed uses too.
    const std::string category = textProperty(sender, "categoryId");
    if (category.empty()) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiViewController::categoryPressed: the button has no \"categoryId\"");
        return;
    }
    categoryPressed(category);
}

// With "Fruit" open, pressing "Fruit" leaves nothing pending, so the panel closes and the open
// category is cleared. Pressing "Veg" instead makes it pending and starts the same exit, while
// "Fruit" stays recorded as open until the switch is made. With no panel open the category is
// shown at once.
void MoplinMibbiViewController::categoryPressed(const std::string& category) {
    stopHelpAnimation();
    if (category == m_openCategory) {
        m_pendingCategory.clear();
    } else {
        m_pendingCategory = category;
    }
    if (!m_openCategory.empty()) {
        // An open panel stays where it is while the pet is drinking; onCloseSidePanel keeps the
        // same rule.
        if (hasAnimation("drinking") && isAnimationRunning("drinking")) return;
        loadSidePanel();
        closeSidePanel();
        // Cleared only when nothing is to follow. In a switch the old category remains, which
        // keeps the panel marked as open during the exit.
        if (m_pendingCategory.empty()) m_openCategory.clear();
        return;
    }
    loadSidePanel();
    // The groups are chosen before the panel comes in, so that it does not enter with another
    // category's tools. The pending name is cleared last, since the lines before it still read it.
    showCategory(m_pendingCategory);
    runAnimation("leftPanelEnter");
    m_openCategory = m_pendingCategory;
    m_pendingCategory.clear();
}

void MoplinMibbiViewController::loadSidePanel() {
    if (m_sidePanel == nullptr) return;
    const std::string location = getCurrentLocation();
    // A panel loaded earlier is kept, so the file is chosen only at the first loading in a room.
    if (roomLayer(m_sidePanel) != nullptr) return;
    std::string file = "SidePanel.ccbi";
    if (location == "dressup") {
        // Only the dressup room varies its panel: state 4 loads "UI_dressupSidePanel4.ccbi", while
        // a state such as 2 falls back to "UI_dressupSidePanel.ccbi".
        const int state = getVisualStateShown();
        if (state == 1 || state == 4 || state == 5) file = "SidePanel" + std::to_string(state) + ".ccbi";
    }
    tryLoadLayer(m_sidePanel, "ccb/CCBs/UI/UI_" + location + file, -1, false, false);
}

void MoplinMibbiViewController::closeSidePanel() { runAnimation("leftPanelExit"); }

void MoplinMibbiViewController::showCategory(const std::string& category) {
    if (m_categories == nullptr) return;
    for (engine::Node* group : m_categories->getChildren()) {
        // Groups without children are passed over and keep their visibility.
        if (group->getChildren().empty()) continue;
        group->setVisible(groupShows(category, textProperty(group, "categoryId")));
    }
}

void MoplinMibbiViewController::onCloseSidePanel(const NQS::NotificationData&) {
    if (hasAnimation("drinking") && isAnimationRunning("drinking")) return;
    // A second request finds no open category and does not run the exit again. The category is
    // cleared before the exit starts, as no switch is to follow.
    if (m_openCategory.empty()) return;
    m_openCategory.clear();
    closeSidePanel();
}

void MoplinMibbiViewController::toolPressed(const NQS::NotificationData& data) {
    engine::Node* node = payloadNode(data, "toolObj");
    // The tool interface is reached by a cast from the node, so a missing node and a node that is
    // no tool end in the same log entry.
    auto* tool = dynamic_cast<NQTouchableToolInterface*>(node);
    if (tool == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiViewController::toolPressed: the payload has no tool; ignored");
        return;
    }
    const std::string toolId = tool->getToolId();
    stopHelpAnimation();
    // A category button opens, closes or switches the panel. Other objects matter to it only if
    // they are on the closing list and a panel is open.
    if (boolProperty(node, "isCategory")) {
        categoryPressed(toolId);
    } else if (isCategoryOpen() && closesPanel(toolId)) {
        notify("closeSidePanel");
    }
    // The drop-down closes after either kind of press, even if the panel did not change.
    closeDropDownIfOpen();
}

void MoplinMibbiViewController::handleToolTouch(const NQS::NotificationData& data) {
    const std::optional<std::string> name = payloadText(data, "notificationId", "handleToolTouch");
    // Only the beginning of a touch counts; the other touch notifications are ignored, so one
    // touch asks at most once for the panel to close.
    if (!name || *name != "tool.touchBegan") return;
    stopHelpAnimation();
    if (!isCategoryOpen()) return;
    const std::optional<std::string> toolId = payloadText(data, "toolId", "handleToolTouch");
    if (!toolId) return;
    // A room object that is no tool has no category either.
    if (!isScreenTool(*toolId) || m_character.getToolCategory(*toolId).empty()) notify("closeSidePanel");
}

void MoplinMibbiViewController::resetDressupSprites() {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    for (const std::string& tool : m_character.getToolsForLocation("dressup")) {
        // The stored values carry a number from 1 to 8 after the tool's id: for a tool "Hat" the
        // keys "Hat.1" to "Hat.8" are removed. One save at the end covers all tools.
        for (int n = 1; n <= 8; ++n) userData->remove(tool + "." + std::to_string(n));
    }
    userData->save();
}

// ---- Locked tools ---------------------------------------------------------------------------------------------

bool MoplinMibbiViewController::notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) {
    // True lets the touch go on; false means that the node is to be skipped or that a lock has
    // been answered with a dialog.
    if (boolProperty(node, "skip")) return false;
    // An id the screen does not know is never locked, so buttons of the header or of dialogs pass
    // through.
    const bool known = isCategory ? isScreenCategory(toolId) : isScreenTool(toolId);
    std::string lock;
    // The overlay alone does not lock: the pet's level has to be below the required one as well. A
    // pet of level 4 is stopped by a tool of level 5, but not by one of level 4, even if its
    // overlay is still there.
    if (known && getOverlay(node, "level") != nullptr) {
        const int required =
            isCategory ? m_character.getCategoryRequiredLevel(toolId) : m_character.getToolRequiredLevel(toolId);
        if (m_character.getCurrentLevel() < required) lock = "TooYoung";
    }
    // The stock is looked at only if the level did not already lock the tool, so a pet that is too
    // young is not sent to the market. Only a count of 0 locks; 3 does not, nor does -1, which
    // buildMarketItem treats as available without counting.
    if (lock.empty() && known && !isCategory && getOverlay(node, "currency") != nullptr &&
        m_character.getToolCount(toolId) == 0) {
        lock = "Currency";
    }
    if (lock == "Currency") {
        stopHelpAnimation();
        // A panel showing the tool's own category stays open behind the market; a panel of another
        // category is closed.
        if (isCategoryOpen() && m_openCategory != m_character.getToolCategory(toolId)) notify("closeSidePanel");
    }
    if (lock.empty()) return true;
    if (lock == "Currency") {
        // The selection has to be set before the dialog opens: buildMarketItems uses it later to
        // put the tool's category first and to mark the tool.
        m_selectedMarketTool = toolId;
        launchMarketDialog(node, toolId, m_character.getToolLocation(toolId));
        if (auto* lazy = dynamic_cast<Moplin::NQLazyBasicToolSprite*>(node)) lazy->drop();
    } else {
        const std::string location =
            isCategory ? m_character.getCategoryLocation(toolId) : m_character.getToolLocation(toolId);
        loadDialogLayer("ccb/CCBs/UI/dialogs/TooYoung/" + location + "TooYoung.ccbi");
    }
    // The tool's id and the lock make the name, for example "Apple.Currency" or "Veg.TooYoung".
    notify(toolId + "." + lock);
    // Scheduled for both kinds of lock, despite the name.
    scheduleOwn("delayedNotifyTouchEndedForTooYoung", &MoplinMibbiViewController::delayedNotifyTouchEndedForTooYoung,
                kTooYoungTouchEndDelay);
    return false;
}

bool MoplinMibbiViewController::isToolLocked(engine::Node* node) {
    auto* tool = dynamic_cast<NQTouchableToolInterface*>(node);
    // Asks the same as the "Currency" lock in notifyToolTouched, without opening anything; the
    // required level plays no part here.
    if (tool == nullptr || getOverlay(node, "currency") == nullptr) return false;
    const std::string toolId = tool->getToolId();
    return !tool->isCategory() && isScreenTool(toolId) && m_character.getToolCount(toolId) == 0;
}

void MoplinMibbiViewController::notifyNodeEnterTransitionDidFinish(engine::Node* node) {
    if (node == nullptr) return;
    if (auto* tool = dynamic_cast<NQTouchableToolInterface*>(node)) {
        if (boolProperty(node, "skip")) return;
        // A mini game's id comes before the tool id as the key for the overlays.
        std::string key = textProperty(node, "miniGameId");
        if (key.empty()) key = tool->getToolId();
        const bool category = tool->isCategory();
        const int kind =
            category ? MoplinToolOverlayHelper::kOverlayTypeCategory : MoplinToolOverlayHelper::kOverlayTypeTool;
        // Buttons that are no tool (the header's, the dialogs') have no overlays.
        const bool mapped = key == "needBar" || key == "dressupCategory" || key == "kitchenMarketCategory";
        if (!mapped && !(category ? isScreenCategory(key) : isScreenTool(key))) return;
        // The first node for a key is kept and later ones do not replace it; a node for which
        // updateOverlays reports nothing is not entered. The market depends on this map, as
        // buildMarketItem gives no item for a tool missing from it.
        if (updateOverlays(node, key, kind) && m_overlayNodes.count(key) == 0) m_overlayNodes.emplace(key, node);
        return;
    }
    auto* bar = dynamic_cast<NQProgressBar*>(node);
    if (bar == nullptr || !bar->hasProperty("needId")) return;
    // The same bar can enter more than once, so it is added only if it is not in the list yet.
    if (std::find(m_needBars.begin(), m_needBars.end(), bar) == m_needBars.end()) m_needBars.push_back(bar);
}

// ---- The market -----------------------------------------------------------------------------------------------

void MoplinMibbiViewController::launchMarketDialog(engine::Node*, const std::string& toolId,
                                                   const std::string& location) {
    // The busy flag spans the time from the press until the items are built, so that further
    // presses in between do not open a second dialog.
    if (m_marketBusy) return;
    m_marketBusy = true;
    // The location is kept in a field because the items are built later, in
    // furtherDelayedBuildMarketItems, which clears it.
    m_marketLocation = location;
    populateMarketDialog();
    engine::Dictionary* event = values("eventName", "Market_Dialog_Opened");
    event->setObject(engine::String::create(toolId), "Tool_ID");
    event->setObject(engine::String::create(getCurrentLocation()), "Location_Name");
    m_notificationCenter.postNotification("logAnalyticsEvent", NQS::NotificationData(event));
    m_notificationCenter.postNotification("setAppPopupContext",
                                          NQS::NotificationData(values("context", "Market Dialog")));
}

void MoplinMibbiViewController::populateMarketDialog() {
    // Registered once the dialog is in: a dialog that never opens would
    // leave a callback for the next one.
    if (loadDialogLayer(kMarketLayout) == nullptr) {
        // Nothing would ever end the busy state: a later press must open it.
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiViewController::populateMarketDialog: %s did not load",
              kMarketLayout);
        m_marketBusy = false;
        m_marketLocation.clear();
        return;
    }
    // The items wait for the opening: the end of "marketDialogOpen" calls delayedBuildMarketItems,
    // which after kMarketItemsDelay leads to furtherDelayedBuildMarketItems. The cast fits the
    // method to the callback's base class type.
    addAnimationCallback(
        "marketDialogOpen", this,
        static_cast<void (engine::Object::*)(engine::Object*)>(&MoplinMibbiViewController::delayedBuildMarketItems),
        nullptr);
    notify("Market." + m_marketLocation);
    notify("Market.inAppPremium");
    m_inAppHelper.addPriceLabelsToInAppDialog(m_dialogs);
    updateDialogRewardedAdsButton("market", m_rewardedAdsHelper.isRewardedAdsReady(), true, true);
}

void MoplinMibbiViewController::delayedBuildMarketItems(engine::Object*) {
    scheduleOwn("furtherDelayedBuildMarketItems", &MoplinMibbiViewController::furtherDelayedBuildMarketItems,
                kMarketItemsDelay);
}

void MoplinMibbiViewController::furtherDelayedBuildMarketItems() {
    // The panel comes first because tools are entered in m_overlayNodes when their nodes appear,
    // and buildMarketItem leaves out a tool without an entry.
    loadSidePanel();
    buildMarketItems(m_marketLocation, "");
    // The location is cleared only after its use, and the end of the busy state comes last, so a
    // new launch cannot mix with this one.
    m_marketLocation.clear();
    m_marketBusy = false;
}

// An empty updatedTool builds the whole list; otherwise just that tool's item is sent, with
// "updateOnly" set to "1".
void MoplinMibbiViewController::buildMarketItems(const std::string& location, const std::string& updatedTool) {
    const std::list<std::string> tools = m_character.getToolsForLocation(location);
    // A selection that is not a tool of the screen, or none at all, gives an empty category, and
    // then no group is put first.
    const std::string selectedCategory =
        isScreenTool(m_selectedMarketTool) ? m_character.getToolCategory(m_selectedMarketTool) : std::string();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(m_character.getCurrencyAmount()), "currency");
    notify("Market.data", data);

    // Sorted by "%02d-%s" (level, category), the selected category's group
    // before every other: tools of level 0 would otherwise tie with it and
    // come first ("00-" sorts before "00-" + category).
    std::map<std::pair<bool, std::string>, std::vector<std::string>> groups;
    for (const std::string& tool : tools) {
        if (!updatedTool.empty() && updatedTool != tool) continue;
        const std::string category = m_character.getToolCategory(tool);
        const bool selected = !category.empty() && category == selectedCategory;
        // A "Veg" tool of level 3 gets the key "03-Veg"; if "Veg" is the selected category, the
        // key is "00-Veg" with false in front, and false sorts before true. The padding to two
        // digits makes the order of the text that of the numbers: "03-" comes before "12-", while
        // a plain "3-" would come after it.
        const int level = selected ? 0 : m_character.getToolRequiredLevel(tool);
        char key[16];
        std::snprintf(key, sizeof key, "%02d-", level);
        groups[{!selected, key + category}].push_back(tool);
    }
    engine::Array* items = engine::Array::create();
    int group = 0;
    for (const auto& [key, members] : groups) {
        for (const std::string& tool : members) {
            engine::Dictionary* item = buildMarketItem(tool);
            if (item == nullptr) continue;
            // A selected tool without a category has no group to lead, so it gets the index "-1"
            // in place of its group's number.
            const bool unlisted = tool == m_selectedMarketTool && selectedCategory.empty();
            item->setObject(engine::String::create(unlisted ? "-1" : std::to_string(group)), "index");
            items->addObject(item);
        }
        // The number rises for each group, even for one whose tools gave no items, so the indexes
        // can have gaps.
        ++group;
    }
    // Cleared only now, since buildMarketItem above still needs it for the selected mark. Later
    // builds, such as the one after a purchase, have no selection.
    m_selectedMarketTool.clear();
    // States 4 and 5 have item layouts of their own, "levelUpInventoryVs4.ccbi" for state 4; the
    // others share the plain one.
    const int state = m_character.getVisualState();
    const std::string suffix = state == 4 ? "Vs4" : state == 5 ? "Vs5" : "";
    engine::Dictionary* payload = values("updateOnly", updatedTool.empty() ? "0" : "1");
    payload->setObject(items, "items");
    payload->setObject(engine::String::create("ccb/CCBs/UI/dialogs/levelUp/levelUpInventory" + suffix + ".ccbi"),
                       "ccbi");
    notify("Market.items", payload);
}

engine::Dictionary* MoplinMibbiViewController::buildMarketItem(const std::string& toolId) {
    const auto entry = m_overlayNodes.find(toolId);
    // No item is made for a tool whose node has not been registered, even if the model lists it;
    // callers have to skip the null.
    if (entry == m_overlayNodes.end() || !isScreenTool(toolId)) return nullptr;
    const int mask = getOverlayMask(entry->second, toolId, MoplinToolOverlayHelper::kOverlayTypeTool);
    const int price = m_character.getToolPrice(toolId);
    const int stock = m_character.getToolCount(toolId);
    const int required = m_character.getToolRequiredLevel(toolId);
    engine::Dictionary* notifications = engine::Dictionary::create();
    bool available = false;
    // Exactly one or none of the three stock notices is set, the overlay mask having priority: a
    // quantity overlay with 5 in stock gives "marketItem.count" with "5". The stock of -1 is asked
    // about only when neither overlay applies.
    if ((mask & MoplinToolOverlayHelper::kOverlayQuantity) != 0) {
        notifications->setObject(values("count", count(stock)), "marketItem.count");
    } else if ((mask & MoplinToolOverlayHelper::kOverlayCurrency) != 0) {
        notifications->setObject(values(nullptr, ""), "marketItem.count0");
    } else if (stock == -1) {
        notifications->setObject(values(nullptr, ""), "marketItem.available");
        available = true;
    }
    const int level = m_character.getCurrentLevel();
    // A price appears only for something that can be bought now. For a pet of level 4, a tool that
    // requires level 6 and costs 20 gets "marketItem.level" with "6" and no price.
    if (!available && level >= required && price > 0) {
        notifications->setObject(values("price", count(price)), "marketItem.price");
    }
    if (level < required) notifications->setObject(values("level", count(required)), "marketItem.level");
    if (toolId == m_selectedMarketTool) notifications->setObject(values(nullptr, ""), "marketItem.selected");
    engine::Dictionary* item = values("name", toolId);
    item->setObject(notifications, "notifications");
    return item;
}

void MoplinMibbiViewController::notifyMarketItem(const std::string& toolId, const std::string& notification) {
    // Rebuilds the item in its present state and adds one more notification to it, so the answer
    // to a press travels the same way as an ordinary update of a single item.
    engine::Dictionary* item = buildMarketItem(toolId);
    if (item == nullptr) return;
    if (auto* notifications = dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications"))) {
        notifications->setObject(engine::Dictionary::create(), notification);
    }
    engine::Array* items = engine::Array::create();
    items->addObject(item);
    engine::Dictionary* payload = values("updateOnly", "1");
    payload->setObject(items, "items");
    notify("Market.items", payload);
}

void MoplinMibbiViewController::buyMarketItemPressed(engine::Object* sender) {
    std::string tool;
    // The press comes from a button inside the item, so the parents are searched upwards for the
    // nearest NQNode with a "name", which holds the tool's id. Without one nothing happens.
    for (auto* node = dynamic_cast<engine::Node*>(sender); node != nullptr; node = node->getParent()) {
        if (dynamic_cast<NQNode*>(node) != nullptr && hasProperty(node, "name")) {
            tool = textProperty(node, "name");
            break;
        }
    }
    if (tool.empty()) return;
    if (!isScreenTool(tool)) {
        qvLog(QvLogLevel::Error, "QV", "MoplinMibbiViewController::buyMarketItemPressed: no tool \"%s\"", tool.c_str());
        return;
    }
    // The level is checked before buyTool, so a tool that is still locked cannot be paid for.
    if (m_character.getCurrentLevel() < m_character.getToolRequiredLevel(tool)) {
        notifyMarketItem(tool, "marketItem.levelLockedPressed");
        return;
    }
    std::string suffix;
    // A negative count means the tool is available without being counted, so there is nothing to
    // buy and the press is merely answered.
    if (m_character.getToolCount(tool) < 0) {
        notifyMarketItem(tool, "marketItem.availablePressed");
        suffix = " - Already Available";
    } else if (m_character.buyTool(tool)) {
        // The press is answered first, then the item is rebuilt with the new count. The current
        // room is used, since m_marketLocation was cleared once the dialog had been filled.
        // Currency and overlays follow because both depend on the purchase.
        notifyMarketItem(tool, "marketItem.quantityPressed");
        buildMarketItems(getCurrentLocation(), tool);
        updateCurrency();
        updateOverlays();
        suffix = " - Buy";
    } else {
        // When buyTool reports that nothing was bought, the player is sent to the mini games'
        // dialog in place of an update.
        launchGoToPlayDialog();
        suffix = " - Play";
    }
    // The suffix records the outcome, for example "Market_Item_Clicked - Buy". Presses on unknown
    // or level-locked tools have returned before and are not logged here.
    logItemClickedAnalytics("Market_Item_Clicked" + suffix, tool);
}

void MoplinMibbiViewController::useSpritesheetsPressed(engine::Object* sender) {
    m_useSpritesheets = !m_useSpritesheets;
    if (auto* sprite = dynamic_cast<engine::Node*>(sender)) {
        // The button's colour shows the new setting: blue for on, red for off.
        sprite->setColor(m_useSpritesheets ? engine::Color3B{0, 0, 255} : engine::Color3B{255, 0, 0});
    }
}
