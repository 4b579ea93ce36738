// The tutorial's tool buttons, overlays, profile, visual state and flying
// rewards: every answer comes from the tutorial pet, never the real model.
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"

#include "core/log/qvLog.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/helpers/MoplinToolOverlayHelper.h"
#include "screens/nodes/InfluenceSprite.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/LabelBMFont.h>
#include <engine/Layer.h>
#include <engine/String.h>

#include <sstream>

using petscreen::hasProperty;
using petscreen::textProperty;

namespace {

// An overlay keeps its text in the child with tag 1. The result is null when the overlay, the
// child or the bitmap-font type is lacking, so callers can test for all three at once.
engine::LabelBMFont* labelOf(engine::Node* overlay) {
    return overlay != nullptr ? dynamic_cast<engine::LabelBMFont*>(overlay->getChildByTag(1)) : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// Builds a dictionary of engine strings for a notification; should a key occur twice, the later
// entry is the one set last.
engine::Dictionary* textPayload(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& entry : entries) payload->setObject(engine::String::create(entry.second), entry.first);
    return payload;
}

} // namespace

engine::Node* MoplinMibbiTutorialViewController::getOverlay(engine::Node* node, const std::string& kind) {
    return MoplinToolOverlayHelper::getOverlay(node, kind);
}

// The count comes from MyGameCharacter, so the overlays show the tutorial's stock. The category
// flag plays no part in the result.
bool MoplinMibbiTutorialViewController::updateOverlays(engine::Node* node, const std::string& toolId, bool) {
    const int count = MyGameCharacter::getToolCount(toolId);
    engine::Node* lock = getOverlay(node, "lock");
    engine::Node* currency = getOverlay(node, "currency");
    engine::Node* quantity = getOverlay(node, "quantity");
    engine::Node* level = getOverlay(node, "level");
    setShown(lock, false);
    // Price and quantity exclude each other: a count of 0 shows the currency overlay and hides the
    // quantity, while a count of 3 hides the currency and shows "3".
    setShown(currency, count == 0);
    bool any = lock != nullptr || currency != nullptr;
    // A quantity overlay without a label is left untouched and does not count towards the result.
    if (engine::LabelBMFont* label = labelOf(quantity)) {
        any = true;
        quantity->setVisible(count > 0);
        label->setString(std::to_string(count));
    }
    if (engine::LabelBMFont* label = labelOf(level)) {
        any = true;
        // The level badge appears while the tutorial pet is below MyGameCharacter::kLevel and
        // shows the level needed, not the pet's own.
        const bool locked = m_tutorialPet.getCurrentLevel() < MyGameCharacter::kLevel;
        level->setVisible(locked);
        if (locked) label->setString(std::to_string(MyGameCharacter::kLevel));
    }
    return any;
}

void MoplinMibbiTutorialViewController::notifyNodeEnterTransitionDidFinish(engine::Node* node) {
    // A tool node; its overlays sit with the button ("toolButtonId") above it.
    if (hasProperty(node, "toolId")) {
        // A tool that opens a mini-game is looked up under its "miniGameId", which takes
        // precedence over "toolId".
        const std::string key =
            hasProperty(node, "miniGameId") ? textProperty(node, "miniGameId") : textProperty(node, "toolId");
        const bool isCategory = petscreen::propertiesOf(node)->hasProperty("isCategory") &&
                                petscreen::propertiesOf(node)->getBoolProperty("isCategory");
        if (updateOverlays(node, key, isCategory)) m_overlayNodes.insert(node);
    }
    // Checked separately from the tool branch, as need bars are recognised by their type and
    // "needId" and not by a "toolId".
    if (auto* bar = dynamic_cast<NQProgressBar*>(node)) {
        if (hasProperty(bar, "needId")) m_needBars.push_back(bar);
    }
}

void MoplinMibbiTutorialViewController::notifyNodeExit(engine::Node* node) {
    m_overlayNodes.erase(node);
    // Only addresses are compared, so any node may be passed, bar or not. Every entry equal to it
    // goes, even if the bar was listed more than once.
    m_needBars.erase(std::remove(m_needBars.begin(), m_needBars.end(), node), m_needBars.end());
}

// Hides the quantity and lock only; the currency and level overlays keep their state.
void MoplinMibbiTutorialViewController::turnOffOverlays(engine::Node* node) {
    setShown(getOverlay(node, "quantity"), false);
    setShown(getOverlay(node, "lock"), false);
}

// Overrides what updateOverlays showed: the purchase is played out on the overlays alone, with a
// fixed "1" as the stock, and no count is changed here.
void MoplinMibbiTutorialViewController::updatePacifierOverlay(bool bought) {
    engine::Node* currency = getOverlay(m_pacifierNode, "currency");
    engine::Node* quantity = getOverlay(m_pacifierNode, "quantity");
    if (bought) {
        setShown(currency, false);
        if (engine::LabelBMFont* label = labelOf(quantity)) {
            quantity->setVisible(true);
            label->setString("1");
        }
    } else {
        setShown(currency, true);
        setShown(quantity, false);
    }
}

// Brings back the price without touching the quantity overlay, unlike
// updatePacifierOverlay(false), which also hides it.
void MoplinMibbiTutorialViewController::updatePacifierCurrency() {
    setShown(getOverlay(m_pacifierNode, "currency"), true);
}

bool MoplinMibbiTutorialViewController::notifyToolTouched(engine::Node*, const std::string& toolId, bool) {
    // The flag is tested and not the pointer, because the pointer is null again once the market
    // has been removed. The flag is set whatever tryLoadLayer returns.
    if (toolId == "Pacifier" && !m_flags.tutorialMarketLoaded && m_tutorialInstructions != nullptr) {
        m_tutorialMarket = tryLoadLayer(m_tutorialInstructions, kMarketLayout, kMarketZ);
        m_flags.tutorialMarketLoaded = true;
    }
    return true;
}

void MoplinMibbiTutorialViewController::removeTutorialMarket() {
    if (m_tutorialMarket == nullptr) return;
    m_tutorialMarket->removeFromParent(true);
    m_tutorialMarket = nullptr;
}

// The current state hears of the tool and count before the caller gets its answer, so a stage can
// react to the use of a tool.
bool MoplinMibbiTutorialViewController::consumeTool(const std::string& toolId, int count) {
    if (m_currentState != nullptr) m_currentState->onConsumeTool(toolId, count);
    return false; // the model is never told
}

engine::Node* MoplinMibbiTutorialViewController::getToolActiveTarget(const std::string& toolId) {
    engine::Node* button = m_tools != nullptr ? NQLayer::getChildByProperty(m_tools, "toolId", toolId) : nullptr;
    if (button == nullptr) return nullptr;
    // "toolTargetIds" is a comma-separated list and its order is a priority: the first target
    // found and visible wins. For "a,,b" the empty middle part is skipped and "b" is tried after
    // "a". Spaces are not trimmed, so they would become part of an id.
    std::stringstream targets(textProperty(button, "toolTargetIds"));
    std::string targetId;
    while (std::getline(targets, targetId, ',')) {
        if (targetId.empty()) continue;
        engine::Node* target = NQLayer::getChildByProperty(getView(), "targetId", targetId);
        if (target != nullptr && isNodeSeen(target)) return target;
    }
    return nullptr;
}

// Only category buttons are handled here. A missing dictionary or tool object gives no properties,
// and the press is ignored.
void MoplinMibbiTutorialViewController::toolPressed(const NQS::NotificationData& data) {
    engine::Object* tool = data.dictionary != nullptr ? data.dictionary->objectForKey("toolObj") : nullptr;
    engine::CCBDynamicProperties* props = petscreen::propertiesOf(tool);
    if (props != nullptr && props->hasProperty("isCategory") && props->getBoolProperty("isCategory")) {
        categoryPressed(tool);
    }
}

void MoplinMibbiTutorialViewController::handleToolTouch(const NQS::NotificationData& data) {
    auto* id = data.dictionary != nullptr
                   ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("notificationId"))
                   : nullptr;
    // Any id other than "tool.touchBegan", a missing one included, counts as the end of the touch,
    // so the flag cannot stay up after such a notification.
    const bool began = id != nullptr && id->text() == "tool.touchBegan";
    m_flags.toolTouchInProgress = began;
    (began ? m_lastToolTouchBegan : m_lastToolTouchEnded) = petscreen::nowTimeval();
}

void MoplinMibbiTutorialViewController::onToolAllVisited(const NQS::NotificationData& data) {
    auto* tool =
        data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("toolId")) : nullptr;
    if (tool == nullptr || tool->text() != "Towel") return;
    // Visible targets of the sponge or shampoo mean washing is unfinished, so the towel does not
    // count yet. A tool whose button is not found counts as having no targets.
    if (getToolActiveTarget("Sponge") == nullptr && getToolActiveTarget("Shampoo") == nullptr) m_flags.towelDone = true;
}

void MoplinMibbiTutorialViewController::handleSleepingMode(const NQS::NotificationData& data) {
    if (m_flags.sleepStepOver) return;
    auto* id = data.dictionary != nullptr
                   ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("notificationId"))
                   : nullptr;
    const std::string name = id != nullptr ? id->text() : std::string();
    // Lamp and mobile both end the mobile's run: either one going off clears mobileOn.
    if (name == "NotifLampOff" || name == "NotifMobileOff") {
        m_flags.mobileOn = false;
    } else if (name == "NotifMobileOn") {
        engine::Node* mobile =
            getView() != nullptr ? NQLayer::getChildByProperty(getView(), "toolButtonId", "Mobile") : nullptr;
        // The mobile goes through the same hook as a touched tool. Its answer decides whether the
        // mobile starts, the wants bubble closes and the music pauses; mobileOn is set regardless
        // of it.
        if (notifyToolTouched(mobile, "Mobile", false)) {
            notify("NotifMobileRun");
            closeBabyWants();
            qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
        }
        m_flags.mobileOn = true;
    }
    // "NotifLampOn" changes nothing: the mobile's sleep ends with the mobile.
}

// The pressed button is not looked at: whichever category was touched, the panel opens on
// "Shirts".
void MoplinMibbiTutorialViewController::categoryPressed(engine::Object*) {
    runAnimation("leftPanelEnter");
    if (m_categories != nullptr) {
        for (engine::Node* group : m_categories->getChildren()) {
            // Empty groups are passed over and keep their visibility. The other groups are shown
            // or hidden by their "categoryId", and their items lose quantity and lock overlays
            // even in hidden groups.
            if (group->getChildrenCount() == 0) continue;
            group->setVisible(textProperty(group, "categoryId") == "Shirts");
            for (engine::Node* item : group->getChildren()) turnOffOverlays(item);
        }
    }
    m_flags.categoryPressed = true;
}

void MoplinMibbiTutorialViewController::homePressed(engine::Object*) { m_flags.homePressed = true; }
void MoplinMibbiTutorialViewController::pacifierInMarkerPressed(engine::Object*) {
    m_flags.pacifierInMarkerPressed = true;
}

// The dialog notifications go out before "Profile.data" and the character state, so that the
// dialog can be there to receive them. Level and age are fixed texts; only the name is read from
// the real model. With visual state 2 the last notification is "characterState2".
void MoplinMibbiTutorialViewController::profilePressed(engine::Object*) {
    notify("hideAllSpots");
    notify("Profile.dialog");
    notify("ProfileTutorial.dialog");
    notify("Profile.data",
           textPayload({{"name", m_model.getCharacterName()}, {"level", "Level 2"}, {"age", "2 Months old"}}));
    notify("characterState" + std::to_string(m_visualState));
    m_flags.profilePressed = true;
}

void MoplinMibbiTutorialViewController::profileLayerUnloaded(engine::Object*) { m_flags.profileLayerUnloaded = true; }

void MoplinMibbiTutorialViewController::onCharacterNameEditingDidEnd(const NQS::NotificationData& data) {
    auto* text =
        data.dictionary != nullptr ? dynamic_cast<engine::String*>(data.dictionary->objectForKey("text")) : nullptr;
    if (text != nullptr) m_model.setCharacterName(text->text()); // the only change of the real model here
    // Set even when no text came with the notification, so the naming stage can end with the old
    // name kept.
    m_flags.nameEntered = true;
}

void MoplinMibbiTutorialViewController::headerLayerUnloaded(engine::Object*) {
    // The bars belong to the unloaded header, so the whole list goes at once without waiting for
    // their exit hooks.
    m_needBars.clear();
    m_levelLabel = nullptr;
    m_levelProgress = nullptr;
    m_currencyLabel = nullptr;
    m_healthInfluence = m_hungerInfluence = m_hygineInfluence = m_loveInfluence = nullptr;
    m_funInfluence = m_energyInfluence = m_xpInfluence = m_currencyInfluence = nullptr;
}

void MoplinMibbiTutorialViewController::setLevelString() {
    if (m_levelLabel != nullptr) m_levelLabel->setString(std::to_string(m_tutorialPet.getCurrentLevel()));
}

// Going from 0 to 2 loads baby_timelines_2.ccbi and sends nothing. Going on from 2 to 3 sends
// "character.anystate.enter", "character.state2.exit" and "character.state3.enter", in that order.
// A repeated state does nothing, so its timeline is not restarted.
void MoplinMibbiTutorialViewController::changeVisualState(int state) {
    if (state == m_visualState) return;
    // Has to be stored before m_visualState is overwritten, as the exit notification and the
    // first-load test both need the old value.
    m_previousVisualState = m_visualState;
    m_visualState = state;
    if (m_previousVisualState <= 0) {
        loadCharacterVisualState();
        return;
    }
    notify("character.anystate.enter");
    notify("character.state" + std::to_string(m_previousVisualState) + ".exit");
    notify("character.state" + std::to_string(m_visualState) + ".enter");
}

void MoplinMibbiTutorialViewController::loadCharacterVisualState() {
    tryLoadLayer(m_character, "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(m_visualState) + ".ccbi", 0);
}

void MoplinMibbiTutorialViewController::createInfluence() {
    const engine::Size window = engine::Director::instance().getWinSize();
    // The landing node is placed before the null checks, so it gets its position even when no
    // reward can fly. In a window of 1000 by 600 points it lands at (630, 198).
    if (m_influenceLendingNode != nullptr) {
        m_influenceLendingNode->setContentSize(engine::Size(2, 2));
        m_influenceLendingNode->setPosition(engine::Point(0.63f * window.width, 0.33f * window.height));
    }
    if (m_xpInfluence == nullptr || m_influenceLendingNode == nullptr || m_influenceDepartureNode == nullptr) return;
    InfluenceSprite* sprite = InfluenceSprite::create(m_xpInfluence, m_influenceDepartureNode, m_influenceLendingNode,
                                                      0, "xp", 40, 2, m_header, 1.0f);
    if (sprite == nullptr || m_header == nullptr) return;
    m_header->addChild(sprite, kRewardZ);
    registerNodeTouchObserver(sprite);
    // Arrival must not apply the reward: the flight is for show, and the pet's values stay as they
    // are.
    sprite->setApplyOnArrival(false);
}

void MoplinMibbiTutorialViewController::undimmedInfluence(bool clear) {
    // Nodes are undimmed before the list may be cleared; the other way round there would be
    // nothing left to undim.
    for (engine::Node* node : m_influenceNodes) TutorialCommon::undimmNode(node);
    if (clear) m_influenceNodes.clear();
}

void MoplinMibbiTutorialViewController::closeBabyWants() {
    notify("babyWants.exit");
    // Both stamps take the same instant, so closing the bubble also counts as the end of a tool
    // touch for whatever compares these times. toolTouchInProgress is not changed.
    m_lastToolTouchEnded = m_lastBabyWantsClosed = petscreen::nowTimeval();
}
