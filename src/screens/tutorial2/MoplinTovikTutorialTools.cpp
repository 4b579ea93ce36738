// The tutorial screen's tools, the bedroom mobile, the dress-up categories
// and items, and the flying rewards. Answers come from the tutorial pet and
// every use goes to the current stage; the real pet is only asked what its
// configuration says (levels, categories, rooms) and never changed.
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "framework/dressup/NQDressUpNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/MoplinToolOverlayHelper.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include <engine/Array.h>
#include <engine/Bool.h>
#include <engine/Dictionary.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>

namespace {

constexpr int kRewardZOrder = 3000;
constexpr float kRewardDelay = 1.0f;
constexpr const char* kSelectedOutfitKey = "TutorialSelectedOutfit";

// Gives null both when there is no dictionary and when the entry is not a String, so a caller has
// one null test to make and does not learn which case it was.
engine::String* stringIn(const NQS::NotificationData& data, const char* key) {
    return data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey(key)) : nullptr;
}

// Folds a missing value into the empty string, so handlers can compare the result straight away. A
// missing key and an empty text look the same to them.
std::string textIn(const NQS::NotificationData& data, const char* key) {
    engine::String* value = stringIn(data, key);
    return value != nullptr ? value->text() : std::string();
}

engine::CCBDynamicProperties* properties(engine::Node* node) {
    return nodecast::cast<engine::CCBDynamicProperties>(node);
}

bool hasProperty(engine::Node* node, const std::string& name) {
    engine::CCBDynamicProperties* store = properties(node);
    return store != nullptr && store->hasProperty(name);
}

// An empty result can mean no property store, no such property, a property without a string, or an
// empty text. handleOverlays builds on this when it turns away an item that has no name.
std::string textProperty(engine::Node* node, const std::string& name) {
    engine::CCBDynamicProperties* store = properties(node);
    if (store == nullptr || !store->hasProperty(name)) return {};
    engine::String* value = store->getCCStringProperty(name);
    return value != nullptr ? value->text() : std::string();
}

void pauseMusic() { qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->pauseBackgroundMusic(); }
void resumeMusic() { qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->resumeBackgroundMusic(); }

bool isGuitar(const std::string& toolId) { return toolId == "guitarTool1"; }

// The name is repeated inside the payload because a handler registered through subscribe receives
// the payload alone, not the name it was posted under.
engine::Dictionary* withNotificationId(const std::string& name) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    return payload;
}

} // namespace

// ---- Tools ------------------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::handleToolTouch(const NQS::NotificationData& data) {
    // The start and the end of a touch both arrive here, and the end is dropped. Hints therefore
    // stay suspended after the touch is over, until onToolBackInPlace clears the flag.
    if (textIn(data, "notificationId") != "tool.touchBegan") return;
    m_hintSuspended = true;
    if (!m_hintAnimation.empty()) stopAnimationIfRunning(m_hintAnimation);
}

void MoplinTovikTutorialViewController::toolPressed(const NQS::NotificationData& data) {
    auto* tool =
        data.dictionary != nullptr ? dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj")) : nullptr;
    engine::CCBDynamicProperties* store = properties(tool);
    // The property must exist and be true. A tool without it, or with it set to false, gets no
    // reaction to a plain press.
    if (store != nullptr && store->hasProperty("isCategory") && store->getBoolProperty("isCategory")) {
        categoryPressed();
    }
}

void MoplinTovikTutorialViewController::onToolVisit(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) NQS::qv_assert(__FILE__, __LINE__, "payload.dictionary");
    const std::string toolId = textIn(data, "toolId");
    if (isGuitar(toolId)) {
        pauseMusic();
        // Remembers that the silence comes from the guitar, so that onToolBackInPlace knows it has
        // music to give back.
        m_guitarPausedMusic = true;
    }
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onToolVisit(toolId);
}

void MoplinTovikTutorialViewController::onToolBackInPlace(const NQS::NotificationData& data) {
    // Applies to whichever tool came back, not just the guitar, and ends the suspension begun by
    // handleToolTouch.
    m_hintSuspended = false;
    // A guitar that played and was put back unused gives the music back.
    if (m_guitarPausedMusic && isGuitar(textIn(data, "toolId"))) {
        resumeMusic();
        m_guitarPausedMusic = false;
    }
}

// A used guitar resumes the music here and clears the flag, so a later tool.backInPlace for the
// same guitar does not resume it a second time. The reaction is started before the stage hears of
// the use. The result is false on every path, whatever the tool or count.
bool MoplinTovikTutorialViewController::consumeTool(const std::string& toolId, int count) {
    if (isGuitar(toolId)) {
        resumeMusic();
        m_guitarPausedMusic = false;
    }
    runToolReaction(toolId);
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onToolUse(toolId, count);
    return false;
}

void MoplinTovikTutorialViewController::runToolReaction(const std::string& toolId) {
    // The tutorial pet names the animation, and it runs only if this screen has one of that name.
    // A tool without a reaction, or with one the layout lacks, is passed over quietly.
    const std::string reaction = m_tutorialPet.getToolReaction(toolId);
    if (!reaction.empty() && hasAnimation(reaction)) runAnimation(reaction, nullptr, false);
}

void MoplinTovikTutorialViewController::handleSleepingMode(const NQS::NotificationData& data) {
    // Four lamp and mobile notifications share this handler, and the other three end here. The
    // pause below leaves m_guitarPausedMusic alone, so putting a guitar back does not count as a
    // reason to end it.
    if (textIn(data, "notificationId") != "NotifMobileOn") return;
    notify("NotifMobileRun");
    pauseMusic();
}

// ---- Overlays ---------------------------------------------------------------------------------------------------

engine::Node* MoplinTovikTutorialViewController::getOverlay(engine::Node* node, const std::string& overlayId) {
    // Climbs from the node itself towards the root until it meets the tool button, then searches
    // below that button for the overlay. The layer test comes first: reaching an NQLayer means the
    // node sits in no tool button, and the search must not run on into the surrounding screen.
    for (engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (nodecast::cast<NQLayer>(up) != nullptr) return nullptr;
        if (hasProperty(up, "toolButtonId")) return NQLayer::getChildByProperty(up, "overlayId", overlayId);
    }
    return nullptr;
}

// An overlay that is not found is skipped, so this can be called for nodes that carry one of the
// two, or neither.
void MoplinTovikTutorialViewController::turnOffOverlays(engine::Node* node) {
    for (const char* overlayId : {"quantity", "lock"}) {
        if (engine::Node* overlay = getOverlay(node, overlayId)) overlay->setVisible(false);
    }
}

// ---- Dress-up categories and items -----------------------------------------------------------------------------

void MoplinTovikTutorialViewController::categoryPressed() {
    // Runs ahead of the outlet check, so the panel slides in even when the layout supplied no
    // categories node.
    runAnimation("leftPanelEnter");
    if (m_categories == nullptr) return;
    for (engine::Node* group : m_categories->getChildren()) {
        // A group without children keeps the visibility it had. Among the filled ones just the
        // Shirts group ends up visible, which makes it the opening category.
        if (group->getChildren().empty()) continue;
        group->setVisible(textProperty(group, "categoryId") == "Shirts");
        for (engine::Node* child : group->getChildren()) turnOffOverlays(child);
    }
}

void MoplinTovikTutorialViewController::dressupCategoryPressed(engine::Node* node) {
    buildDressupItems(m_currentLocation, textProperty(node, "categoryId"));
}

// The market borrows the kitchen's tools but keeps its own name for the layout and the
// notification. For room "kitchenMarket" the tools come from "kitchen", the layout is
// "ccb/CCBs/UI/UI_kitchenMarketInventory.ccbi" and the message is "kitchenMarket.items". A
// category without matching tools still posts, with an empty list.
void MoplinTovikTutorialViewController::buildDressupItems(const std::string& room, const std::string& category) {
    const std::string toolsRoom = room == "kitchenMarket" ? "kitchen" : room;
    engine::Array* items = engine::Array::create();
    for (const std::string& tool : m_character.getToolsForLocation(toolsRoom)) {
        if (m_character.getToolCategory(tool) == category) items->addObject(buildDressupItem(tool));
    }
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(items, "items");
    payload->setObject(engine::String::create("ccb/CCBs/UI/UI_" + room + "Inventory.ccbi"), "ccbi");
    payload->setObject(engine::String::create("1"), "clear");
    notify(room + ".items", payload);
}

// Describes one item by the notifications its node should receive. The required level is
// configuration and comes from the real pet, while level, count and price come from the tutorial
// pet. Example: required 5, level 3 gives dressupItem.level with "5" and nothing more.
engine::Dictionary* MoplinTovikTutorialViewController::buildDressupItem(const std::string& item) {
    const int required = m_character.getToolRequiredLevel(item);
    const int level = m_tutorialPet.getCurrentLevel();
    const int count = m_tutorialPet.getToolCount(item);
    const int price = m_tutorialPet.getToolPrice(item);
    // Without a helper the mask is 0, so neither of the two count notifications can be chosen
    // below.
    const int mask = m_overlayHelper != nullptr
                         ? m_overlayHelper->getOverlayMask(item, MoplinToolOverlayHelper::kOverlayTypeTool)
                         : 0;
    engine::Dictionary* notifications = engine::Dictionary::create();
    // Numbers travel as text. A notification without a key still gets an empty dictionary, so its
    // name is present in the list.
    auto add = [notifications](const char* name, const char* key = nullptr, int value = 0) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        if (key != nullptr) parameters->setObject(engine::String::create(HelperUtils::intToStr(value, "0")), key);
        notifications->setObject(parameters, name);
    };
    // At most one branch applies, and the order decides which. A level that is too low hides the
    // other states, a count of -1 wins over the mask, and with both mask bits set 0x10 is taken
    // before 8.
    if (level < required) {
        add("dressupItem.level", "level", required);
    } else if (count == -1) {
        add("dressupItem.available");
    } else if ((mask & 0x10) != 0) {
        add("dressupItem.count", "count", count);
    } else if ((mask & 8) != 0) {
        add("dressupItem.count0");
    }
    // Price and new mark come on top of the branch above. With required 5, level 5, count 2, mask
    // 0x10 and price 30 the item gets count "2", price "30" and isNew. At level 6 isNew is gone,
    // and a count of -1 drops both.
    if (level >= required && count != -1 && price > 0) add("dressupItem.price", "price", price);
    if (level == required && count != -1) add("dressupItem.isNew");
    engine::Dictionary* description = engine::Dictionary::create();
    description->setObject(engine::String::create(item), "name");
    description->setObject(notifications, "notifications");
    return description;
}

engine::Node* MoplinTovikTutorialViewController::getToolFromUnderlay(engine::Node* node) {
    if (node == nullptr) return nullptr;
    // Depth first: a child is tested before its own descendants, and the first node with a
    // categoryId ends the search. The starting node itself is not tested.
    for (engine::Node* child : node->getChildren()) {
        if (hasProperty(child, "categoryId")) return child;
        if (engine::Node* found = getToolFromUnderlay(child)) return found;
    }
    return nullptr;
}

// Answers whether the pressed item may be worn, and hands back the nearest NQNode at or above the
// pressed node, or null if there is none. itemNode is set before the answer is known, so a caller
// must go by the result, not by the pointer.
bool MoplinTovikTutorialViewController::handleOverlays(engine::Node* node, engine::Node*& itemNode) {
    itemNode = nullptr;
    for (engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (nodecast::cast<NQNode>(up) != nullptr) {
            itemNode = up;
            break;
        }
    }
    const std::string name = textProperty(itemNode, "name");
    if (name.empty()) return false;
    if (m_tutorialPet.getCurrentLevel() <= 0) {
        // The pressed node and the level overlay are told separately. The overlay may be absent,
        // and then just the first message goes out.
        notifySpecificNode(node, "dressupItem.levelLocked");
        if (engine::Node* overlay = NQLayer::getChildByProperty(itemNode, "overlayId", "level")) {
            notifySpecificNode(overlay, "dressupItem.levelLockedPressed");
        }
        return false;
    }
    // A negative count marks an item as available, matching the -1 in buildDressupItem. Counts
    // such as 0 or 3 stop here without a message.
    if (m_tutorialPet.getToolCount(name) >= 0) return false;
    notifySpecificNode(node, "dressupItem.available");
    if (engine::Node* overlay = NQLayer::getChildByProperty(itemNode, "overlayId", "available")) {
        notifySpecificNode(overlay, "dressupItem.availablePressed");
    }
    notifySpecificNode(node, "dressupItem.selected");
    return true;
}

void MoplinTovikTutorialViewController::dressupItemPressed(engine::Node* node) {
    engine::Node* itemNode = nullptr;
    if (!handleOverlays(node, itemNode)) return;
    // Name and category are read from this inner node, not from the item node that handleOverlays
    // checked.
    engine::Node* underlay = getToolFromUnderlay(itemNode);
    if (underlay == nullptr) {
        // Every item of an inventory layout holds one; without it there is nothing to wear.
        qvLog(QvLogLevel::Error, "QV", "dressupItemPressed: the item has no node with a categoryId; ignored");
        return;
    }
    const std::string item = textProperty(underlay, "name");
    const std::string category = textProperty(underlay, "categoryId");
    // Kept until the becomeVisible notification arrives, when the reaction is played. It is set
    // before the notification below goes out, so a node that becomes visible while handling it
    // already finds the item here.
    m_pendingItem = item;
    const std::string name = NQDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification(category);
    engine::Dictionary* payload = withNotificationId(name);
    payload->setObject(engine::String::create(category), "categoryId");
    // Passed on only if the node carries the property, so the receiver can tell "not given" from
    // false. Exactly "YES" counts as true.
    if (hasProperty(underlay, "undressOnClick")) {
        payload->setObject(engine::Bool::create(textProperty(underlay, "undressOnClick") == "YES"), "undressOnClick");
    }
    // Position of the item among its siblings, sent as text: the third child gives "2", and an
    // item without a parent gives "0".
    int index = 0;
    if (engine::Node* parent = itemNode->getParent()) {
        const auto& siblings = parent->getChildren();
        index = static_cast<int>(std::find(siblings.begin(), siblings.end(), itemNode) - siblings.begin());
    }
    payload->setObject(engine::String::create(HelperUtils::intToStr(index, "0")), "index");
    notify(name, payload);
    if (item == "outfit1" || item == "outfit13" || item == "outfit14") {
        NQS::UserDataService* data = NQS::UserDataService::instance();
        // Once the stored value reads "alreadyUsed" a new choice no longer overwrites it. Until
        // then the latest of these three outfits replaces the earlier one.
        if (data->get(kSelectedOutfitKey) != "alreadyUsed") {
            data->put(kSelectedOutfitKey, item);
            data->save();
        }
    }
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onToolUse(item, 1);
}

void MoplinTovikTutorialViewController::onDressUpItemBecomeVisible(const NQS::NotificationData&) {
    // becomeVisible can arrive without a press before it; an empty m_pendingItem filters that out,
    // so one press yields one reaction.
    if (m_pendingItem.empty()) return;
    runToolReaction(m_pendingItem);
    notify("dressupItemBecomeVisible");
    // Cleared last, because runToolReaction is given a reference to this very string.
    m_pendingItem.clear();
}

// ---- Flying rewards ---------------------------------------------------------------------------------------------

NQSprite* MoplinTovikTutorialViewController::getInfluenceSprite(const std::string& influencee) const {
    // Matches part of the id, with xp tested first, so an id holding both words gets the xp icon.
    // The null for other ids makes onCreateInfluence send no reward.
    if (influencee.find("xp") != std::string::npos) return m_xpInfluence;
    if (influencee.find("currency") != std::string::npos) return m_currencyInfluence;
    return nullptr;
}

void MoplinTovikTutorialViewController::onCreateInfluence(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) NQS::qv_assert(__FILE__, __LINE__, "payload.dictionary");
    const std::string influencee = textIn(data, "influenceeId");
    NQSprite* icon = getInfluenceSprite(influencee);
    // The icon is null too after headerLayerUnloaded has run, so no reward flies once the header
    // is gone.
    if (icon == nullptr || m_influenceDepartureNode == nullptr || m_influenceLendingTutorialNode == nullptr) return;
    engine::String* id = stringIn(data, "influenceId");
    engine::String* value = stringIn(data, "influenceValue");
    // A missing id or value is passed as 0 and does not stop the reward.
    InfluenceSprite* sprite = InfluenceSprite::create(
        icon, m_influenceDepartureNode, m_influenceLendingTutorialNode, id != nullptr ? id->intValue() : 0, influencee,
        value != nullptr ? value->intValue() : 0, influenceSize, m_header, kRewardDelay);
    if (sprite == nullptr) return;
    setLastRewardSprite(sprite);
    // Without a header the sprite is still remembered as the last reward, but it is neither shown
    // nor registered for touches.
    if (m_header == nullptr) return;
    m_header->addChild(sprite, kRewardZOrder);
    registerNodeTouchObserver(sprite);
    // Collecting it changes no pet model.
    sprite->setApplyOnArrival(false);
}

// Holds one reference to the newest reward and gives up the previous one. The retain comes first
// so that passing the sprite already held cannot drop its last reference. Null just lets go, which
// is how the destructor uses it.
void MoplinTovikTutorialViewController::setLastRewardSprite(InfluenceSprite* sprite) {
    if (sprite != nullptr) sprite->retain();
    if (m_lastRewardSprite != nullptr) m_lastRewardSprite->release();
    m_lastRewardSprite = sprite;
}

// Reached when the xp reward arrives. The stage decides what follows; no xp is added here.
void MoplinTovikTutorialViewController::xpCollected(const NQS::NotificationData&) {
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->onCollectXp();
}
