// The second edition's tool touches, speakers and the pet's reactions.
#include "screens/edition2/MoplinTovikViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/glow/NQGlow.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "screens/base/PetScreenSupport.h"

#include <engine/Dictionary.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <sstream>

using petscreen::propertiesOf;
using petscreen::textProperty;

namespace {

// Matches whole ids from speakerTool1 to speakerTool6; "speakerTool7" or a bare "speakerTool" is
// not a speaker.
bool isSpeaker(const std::string& toolId) {
    for (int n = 1; n <= 6; ++n) {
        if (toolId == "speakerTool" + std::to_string(n)) return true;
    }
    return false;
}

// Splits at commas, trims spaces and drops blank entries: "a, b ,,c" gives a, b and c. An empty
// list gives no ids.
std::vector<std::string> splitIds(const std::string& list) {
    std::vector<std::string> ids;
    std::stringstream in(list);
    for (std::string id; std::getline(in, id, ',');) {
        const auto first = id.find_first_not_of(' ');
        const auto last = id.find_last_not_of(' ');
        if (first != std::string::npos) ids.push_back(id.substr(first, last - first + 1));
    }
    return ids;
}

} // namespace

// Returns true when the touch may go on. A node marked "skip" is refused silently, while a level
// or currency refusal sends the tool's reaction and later a touch end.
bool MoplinTovikViewController::notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) {
    engine::CCBDynamicProperties* props = propertiesOf(node);
    if (props != nullptr && props->hasProperty("skip") && props->getBoolProperty("skip")) return false;
    // Only a node with the overlay is asked about: the model knows no
    // buttons, dialogs or the pet's body.
    std::string reaction;
    // Kept as a lambda so the model is asked for a level only after the overlay has been found.
    auto required = [&] {
        return isCategory ? m_character.getCategoryRequiredLevel(toolId) : m_character.getToolRequiredLevel(toolId);
    };
    // Level comes before currency: at level 3, a tool that needs level 5 and has none left reports
    // "TooYoung", not "Currency".
    if (getOverlay(node, "level") != nullptr && m_character.getCurrentLevel() < required()) {
        reaction = "TooYoung";
    } else if (getOverlay(node, "currency") != nullptr && m_character.getToolCount(toolId) == 0) {
        // A lack of stock stops the help animation, but a "TooYoung" refusal leaves it running.
        stopHelpAnimation();
        reaction = "Currency";
    }
    if (reaction.empty()) {
        stopHelpAnimation();
        return true;
    }
    notify(toolId + "." + reaction);
    after("delayedNotifyTouchEndedForTooYoung", &MoplinTovikViewController::delayedNotifyTouchEndedForTooYoung,
          kTooYoungTouchEndDelay);
    return false;
}

void MoplinTovikViewController::delayedNotifyTouchEndedForTooYoung() { notify("touchPointEndedNotification"); }

void MoplinTovikViewController::handleToolTouch(const NQS::NotificationData& data) {
    const std::optional<std::string> name = payloadText(data, "notificationId", "handleToolTouch");
    if (name && *name == "tool.touchBegan") stopHelpAnimation();
}

void MoplinTovikViewController::toolPressed(const NQS::NotificationData&) { stopHelpAnimation(); }

// Turns the general notice into one named after the tool, such as "Sponge.backInPlace". The name
// is also put in the payload, for receivers that read "notificationId".
void MoplinTovikViewController::onToolBackInPlace(const NQS::NotificationData& data) {
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onToolBackInPlace");
    if (!toolId) return;
    const std::string name = *toolId + ".backInPlace";
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    m_notificationCenter.postNotification(name, NQS::NotificationData(payload));
}

void MoplinTovikViewController::onToolConsumed(const NQS::NotificationData& data) {
    stopHelpAnimation();
    const std::optional<std::string> toolId = payloadText(data, "toolId", "onToolConsumed");
    if (!toolId) return;
    if (*toolId == "Towel") {
        engine::Node* sponge =
            m_foreground != nullptr ? NQLayer::getChildByProperty(m_foreground, "toolId", "Sponge") : nullptr;
        // Dried with no dirt left under the sponge: the bath is done.
        if (getToolActiveTarget(sponge) == nullptr) {
            m_character.refillNeed("Hygiene", kConsumeXpDeferred);
            m_character.incrementAwardScore("TidyBaby");
        }
    }
    // In the kitchen a use may change what the tool's overlays should show, so they are refreshed
    // for the node with that id.
    if (getCurrentLocation() == "kitchen" && m_foreground != nullptr) {
        if (engine::Node* node = NQLayer::getChildByProperty(m_foreground, "toolId", *toolId)) {
            m_toolOverlayHelper.updateOverlays(node, *toolId, MoplinToolOverlayHelper::kOverlayTypeTool);
        }
    }
    // Songs do not bring up wants, and neither does anything at level 1; from level 2 the other
    // tools do.
    if (!isSpeaker(*toolId) && m_character.getCurrentLevel() > 1) launchBabyWantsOnNeedFull();
}

void MoplinTovikViewController::onToolRejected(const NQS::NotificationData&) { launchBabyWantsOnNeedFull(); }

// Returns the first target in the order of "toolTargetIds" that still has work for the tool, or
// null. Ids the model knows as spots count while active; others count while their node is seen.
engine::Node* MoplinTovikViewController::getToolActiveTarget(engine::Node* node) {
    NQLayer* view = getView();
    if (node == nullptr || view == nullptr) return nullptr;
    for (const std::string& id : splitIds(textProperty(node, "toolTargetIds"))) {
        engine::Node* target = NQLayer::getChildByProperty(view, "targetId", id);
        if (target == nullptr) continue;
        const bool counts = m_character.spotExists(id) ? m_character.isSpotActive(id) : isNodeSeen(target);
        if (counts) return target;
    }
    return nullptr;
}

// Queues the tool's reaction as the next idle animation. It is hurried along only if a different
// idle came last and nothing that must not be interrupted is running.
void MoplinTovikViewController::runToolReaction(const std::string& toolId) {
    const std::string reaction = m_character.getToolReaction(toolId);
    if (reaction.empty() || !hasAnimation(reaction)) return;
    setPendingIdleAnimation(reaction);
    if (!m_lastIdleAnimation.empty() && m_lastIdleAnimation != reaction &&
        nonInterruptableAnimationsRunningCount() == 0) {
        after("forceIdleAnimation", &MoplinTovikViewController::forceIdleAnimation, kForceIdleDelay);
    }
}

void MoplinTovikViewController::forceIdleAnimation() {
    // Tested again because this runs after a delay, in which the last or the pending idle may have
    // gone.
    if (m_lastIdleAnimation.empty() || getPendingIdleAnimation().empty()) return;
    engine::Node* layer = getLayerForAnimation(m_lastIdleAnimation);
    if (layer == nullptr) return;
    // The last idle is reset before the next one is run, so the queued reaction need not wait for
    // it to finish.
    if (engine::NQCCBAnimationManager* manager = getAnimationManager(layer))
        manager->resetAnimations(m_lastIdleAnimation, false);
    runIdleAnimation();
}

void MoplinTovikViewController::speakerOn(engine::Object* sender) {
    stopHelpAnimation();
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string tool = textProperty(sender, "toolId");
    if (getOverlay(node, "level") != nullptr &&
        m_character.getCurrentLevel() < m_character.getToolRequiredLevel(tool)) {
        notify(tool + ".TooYoung");
        return;
    }
    // Only the pressed node is told to play, not every node that listens for this tool.
    notifySpecificNode(node, tool + ".Play");
    // A room without a need has nothing a song could fill: it only plays.
    const std::string need = getNeedFromCurrentLocation();
    // A song counts as a use only while there is room to fill: at 94 percent the tool is consumed,
    // at 95 the music just plays.
    if (!need.empty() && m_character.getNeedValueInPercents(need) <= 94) consumeTool(tool, 1);
}

void MoplinTovikViewController::speakerOff(engine::Object*) {
    stopHelpAnimation();
    resumeBackgroundMusic();
}

// The payload names the node by its address as text, and only the sounds of that node's properties
// are stopped.
void MoplinTovikViewController::onStopNodeSounds(const NQS::NotificationData& data) {
    const std::optional<std::string> address = payloadText(data, "node", "onStopNodeSounds");
    if (!address) return;
    // A stale or malformed address finds nothing (atollnode logs it).
    if (engine::CCBDynamicProperties* props = propertiesOf(NQGlow::atollnode(*address))) props->stopAllSounds();
}

// With idle true only the child named "regularMouth" is shown; with false every child is hidden.
// The "mouthIdle" animation is run in both cases, even without a mouth node.
void MoplinTovikViewController::setMouthIdle(bool idle) {
    if (m_mouthNode != nullptr) {
        for (engine::Node* child : m_mouthNode->getChildren()) {
            child->setVisible(idle && textProperty(child, "name") == "regularMouth");
        }
    }
    runAnimation("mouthIdle");
}
