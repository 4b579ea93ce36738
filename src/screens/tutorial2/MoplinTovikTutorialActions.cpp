// The twenty action types of the second edition's tutorial script, the node
// names they accept and the checks that stop a faulty script with a message.
// Every check runs when the action is due, so a faulty "tutorial.plist" is
// found on the stage that holds the fault.
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/widgets/NQProgressBar.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "screens/nodes/GiftNode.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/tutorial1/TutorialCommon.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Dictionary.h>
#include <engine/LabelBMFont.h>
#include <engine/String.h>

#include <algorithm>
#include <map>

namespace {

using Self = MoplinTovikTutorialViewController;
// Length of one fade; a whole flash, in and out, takes twice as long, 0.6 s.
constexpr float kFlashSeconds = 0.3f;
constexpr int kDefaultFlashes = 3;

// Ends the action for good: callers go on to use the node or value they have just tested without
// an else, so qv_assert() must not return. The suffix begins with its own space.
[[noreturn]] void failAt(const std::string& stageName, const std::string& suffix) {
    NQS::qv_assert(__FILE__, __LINE__, ("Tutorial action failed: Stage= " + stageName + suffix).c_str());
}

[[noreturn]] void failWhole(const std::string& message) { NQS::qv_assert(__FILE__, __LINE__, message.c_str()); }

void logAction(const std::string& stageName, const std::string& rest) {
    qvLog(QvLogLevel::Debug, "QV", "Tutorial action: Stage= %s action=%s\n", stageName.c_str(), rest.c_str());
}

// The quotes let an empty name show up in a failure message.
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Searches one level deep and returns the first bar among the children, or null for a null parent
// or when there is none.
NQProgressBar* firstBarChild(engine::Node* parent) {
    if (parent == nullptr) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* bar = dynamic_cast<NQProgressBar*>(child)) return bar;
    }
    return nullptr;
}

// Plays on the node and, by recursion, on everything below it, so the fading does not depend on a
// parent passing its opacity down. The node must not be null and the count must be at least 1,
// because the cast to unsigned would turn a negative one into a huge number.
void flash(engine::Node* node, int count) {
    // One repeat action, not a step per flash: a script's large count costs nothing up front.
    auto* flashes = engine::Repeat::create(
        engine::Sequence::create({engine::FadeIn::create(kFlashSeconds), engine::FadeOut::create(kFlashSeconds)}),
        static_cast<unsigned>(count));
    // The zero-length fade makes the node vanish at once, and the closing fade leaves it visible
    // again. For a count of 3 that is 3 x 0.6 s plus 0.3 s, or 2.1 s.
    node->runAction(
        engine::Sequence::create({engine::FadeOut::create(0), flashes, engine::FadeIn::create(kFlashSeconds)}));
    for (engine::Node* child : node->getChildren()) flash(child, count);
}

// A blocker is found by its toolId, the node's script name with Blocker added: _homeButton gives
// _homeButtonBlocker. Parents are tried in the order given and the first match wins; null parents
// are skipped. Returns null when none holds it.
engine::Node* findBlocker(const std::vector<engine::Node*>& parents, const std::string& nodeName) {
    for (engine::Node* parent : parents) {
        if (parent == nullptr) continue;
        if (engine::Node* found = NQLayer::getChildByProperty(parent, "toolId", nodeName + "Blocker")) return found;
    }
    return nullptr;
}

// A value between 0 and high inclusive; kNoValue is out of range too.
bool inRange(int value, int high) { return value >= 0 && value <= high; }

// Numbers the rewards from 0 and is not reset between stages or screens, so a new reward gets a
// fresh influenceId.
int g_influenceCounter = 0;

// Outlets are of various types; the cast brings them to the one value type the maps need.
template <class T> engine::Node* asNode(T* outlet) { return static_cast<engine::Node*>(outlet); }

} // namespace

// Turns a script name into the matching outlet. Null means either an unknown name or an outlet
// that is not set, and the actions stop the script in both cases. Names are case-sensitive and
// begin with an underscore; a new outlet can be used by the script once it has a row here.
engine::Node* MoplinTovikTutorialViewController::getNode(const std::string& name) {
    if (name.empty()) return nullptr;
    if (name == "_tempXpNode") return m_lastRewardSprite;
    // Rebuilt on each call because it copies the pointers; a static table would keep the outlets
    // of the first call, and of the first screen, for ever.
    const std::map<std::string, engine::Node*> outlets = {
        {"_background", asNode(m_background)},
        {"_babyWants", asNode(m_babyWants)},
        {"_character", asNode(m_characterNode)},
        {"_categories", asNode(m_categories)},
        {"_currencyLabel", asNode(m_currencyLabel)},
        {"_coinsLabel", asNode(m_coinsLabel)},
        {"_camera", asNode(m_camera)},
        {"_currencyInfluence", asNode(m_currencyInfluence)},
        {"_currencyParent", asNode(m_currencyParent)},
        {"_dialogs", asNode(m_dialogs)},
        {"_dressupPanel", asNode(m_dressupPanel)},
        {"_energyInfluence", asNode(m_energyInfluence)},
        {"_foreground", asNode(m_foreground)},
        {"_funInfluence", asNode(m_funInfluence)},
        {"_footer", asNode(m_footer)},
        {"_giftNode", asNode(m_giftNode)},
        {"_header", asNode(m_header)},
        {"_headerForMiniGame", asNode(m_headerForMiniGame)},
        {"_homeButton", asNode(m_homeButton)},
        {"_help", asNode(m_help)},
        {"_highScoreLabel", asNode(m_highScoreLabel)},
        {"_hungerInfluence", asNode(m_hungerInfluence)},
        {"_hygineInfluence", asNode(m_hygineInfluence)},
        {"_homeCloseButton", asNode(m_homeCloseButton)},
        {"_influenceLendingNode", asNode(m_influenceLendingNode)},
        {"_influenceDepartureNode", asNode(m_influenceDepartureNode)},
        {"_influenceLendingTutorialNode", asNode(m_influenceLendingTutorialNode)},
        {"_levelLabel", asNode(m_levelLabel)},
        {"_levelProgressParent", asNode(m_levelProgressParent)},
        {"_levelProgress", asNode(m_levelProgress)},
        {"_miniGame", asNode(m_miniGame)},
        {"_mouthNode", asNode(m_mouthNode)},
        {"_needParentFun", asNode(m_needParentFun)},
        {"_needParentHunger", asNode(m_needParentHunger)},
        {"_needParentHygiene", asNode(m_needParentHygiene)},
        {"_needParentEnergy", asNode(m_needParentEnergy)},
        {"_nodeFeathers", asNode(m_nodeFeathers)},
        {"_nodeGuitars", asNode(m_nodeGuitars)},
        {"_nodeSpeakers", asNode(m_nodeSpeakers)},
        {"_nodeBurnt", asNode(m_nodeBurnt)},
        {"_nodeMapBank", asNode(m_nodeMapBank)},
        {"_nodeMapCinema", asNode(m_nodeMapCinema)},
        {"_nodeMapHome", asNode(m_nodeMapHome)},
        {"_nodeMapMarket", asNode(m_nodeMapMarket)},
        {"_nodeMapPlayground", asNode(m_nodeMapPlayground)},
        {"_nodeMapSalon", asNode(m_nodeMapSalon)},
        {"_nodeDecorations", asNode(m_nodeDecorations)},
        {"_tools", asNode(m_tools)},
        {"_touchBlocker", asNode(m_touchBlocker)},
        {"_xpInfluence", asNode(m_xpInfluence)},
    };
    const auto found = outlets.find(name);
    return found != outlets.end() ? found->second : nullptr;
}

// Runs one script action by its type. False comes back only for a hint held up by m_hintSuspended,
// which tells the caller it has not been carried out; everything else gives true, an unknown type
// included.
bool MoplinTovikTutorialViewController::carryOutTutorialAction(TutorialAction& action, TovikTutorialStage& stage) {
    const std::string& stageName = stage.config.stageName;
    const std::string& type = action.type;
    if (type == "animation") {
        // A hint waits while the player holds a tool; its sound goes on.
        if (action.allowSuspend && m_hintSuspended) return false;
        tutorialActionRunAnimation(stageName, action.name, action.node, action.allowSuspend);
        return true;
    }
    using Simple = void (Self::*)(const std::string&, const std::string&);
    // These types need nothing but a node name, so they share one signature and a table. It can be
    // static because it holds member function pointers, not pointers to nodes. A new type of this
    // kind needs only a method and a row; one with other arguments goes in the chain below.
    static const std::map<std::string, Simple> byNode = {
        {"setVisibleOn", &Self::tutorialActionSetVisibleOn},
        {"setVisibleOff", &Self::tutorialActionSetVisibleOff},
        {"scale1", &Self::tutorialActionScale1},
        {"scale0", &Self::tutorialActionScale0},
        {"block", &Self::tutorialActionBlock},
        {"unblock", &Self::tutorialActionUnblock},
        {"dimm", &Self::tutorialActionDimm},
        {"undimm", &Self::tutorialActionUndimm},
    };
    if (const auto simple = byNode.find(type); simple != byNode.end()) {
        (this->*simple->second)(stageName, action.node);
    } else if (type == "fadeInOut") {
        tutorialActionFadeInOut(stageName, action.node, action.value);
    } else if (type == "notification") {
        tutorialActionSendNotification(stageName, action.name, action.node);
    } else if (type == "stageHelp") {
        tutorialActionHelpIn(stageName);
    } else if (type == "stageHelpOut") {
        tutorialActionHelpOut(stageName);
    } else if (type == "setNeed") {
        tutorialActionSetNeed(stageName, action.name, action.value, action.duration);
    } else if (type == "setLevel") {
        tutorialActionSetLevel(stageName, action.value);
    } else if (type == "setXp") {
        tutorialActionSetXp(stageName, action.value, action.duration);
    } else if (type == "xpInfluence") {
        turotialActionXpInfluence(stageName, action.value, action.size);
    } else if (type == "loadTools") {
        tutorialActionLoadTools(stageName);
    } else if (type == "openDressupCategory") {
        tutorialActionOpenDressupCategory(stageName, action.name);
    } else if (type == "setEnterHouseRoom") {
        tutorialActionSetEnterHouseRoom(stageName, action.name);
    } else {
        // Unlike a bad node or value, an unknown type doesn't stop the script; it leaves a debug
        // line and counts as done.
        qvLog(QvLogLevel::Debug, "QV", "Tutorial action: Stage= %s unknown action type=%s\n", stageName.c_str(),
              type.c_str());
    }
    return true;
}

// ---- Visibility and scale ------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::tutorialActionSetVisibleOn(const std::string& stageName,
                                                                   const std::string& nodeName) {
    engine::Node* node = getNode(nodeName);
    // No separate test for an empty name: getNode() returns null for it, so it ends here too.
    if (node == nullptr) failAt(stageName, " action=setVisibleOn illegal node=" + quoted(nodeName));
    node->setVisible(true);
    logAction(stageName, "setVisibleOn node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionSetVisibleOff(const std::string& stageName,
                                                                    const std::string& nodeName) {
    // getNode() would refuse an empty name anyway; the extra test only gives a more exact message.
    if (nodeName.empty()) failAt(stageName, " action=setVisibleOff missing node name");
    engine::Node* node = getNode(nodeName);
    if (node == nullptr) failAt(stageName, " action=setVisibleOff illegal node=" + quoted(nodeName));
    node->setVisible(false);
    logAction(stageName, "setVisibleOff node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionScale1(const std::string& stageName,
                                                             const std::string& nodeName) {
    engine::Node* node = getNode(nodeName);
    if (node == nullptr) failAt(stageName, " action=scale1 illegal node=" + quoted(nodeName));
    node->setScale(1);
    logAction(stageName, "scale1 node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionScale0(const std::string& stageName,
                                                             const std::string& nodeName) {
    engine::Node* node = getNode(nodeName);
    if (node == nullptr) failAt(stageName, " action=scale0 illegal node=" + quoted(nodeName));
    // Scale and visibility are separate: setVisibleOn doesn't bring back a node scaled to zero,
    // scale1 does.
    node->setScale(0);
    logAction(stageName, "scale0 node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionFadeInOut(const std::string& stageName,
                                                                const std::string& nodeName, int value) {
    engine::Node* node = getNode(nodeName);
    if (node == nullptr) failAt(stageName, " action=fadeInOut illegal node=" + quoted(nodeName));
    // An absent value (-9999) flashes like 0: read unsigned it would flash for ever.
    const int count = value <= 0 ? kDefaultFlashes : value;
    // With value 5 the node flashes five times, for 5 x 0.6 s plus 0.3 s, or 3.3 s; with 0 or none
    // it flashes three times.
    flash(node, count);
    logAction(stageName, "fadeInOut node=" + nodeName + " count=" + std::to_string(count));
}

// ---- Blockers -------------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::tutorialActionBlock(const std::string& stageName, const std::string& nodeName) {
    if (nodeName.empty()) failAt(stageName, " action=block missing node name");
    // The node itself isn't touched, but its name must still be one getNode() knows and its outlet
    // must be set.
    if (getNode(nodeName) == nullptr) failAt(stageName, " action=block illegal node=" + quoted(nodeName));
    engine::Node* blocker = findBlocker({m_background, m_foreground, m_footer, m_header, m_tools, m_dialogs}, nodeName);
    if (blocker == nullptr) failAt(stageName, " action=block node=" + nodeName + " blocker node not found");
    // Both properties are set because unblock clears both; either one alone would leave the
    // blocker out of sight.
    blocker->setVisible(true);
    blocker->setScale(1);
    logAction(stageName, "block node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionUnblock(const std::string& stageName,
                                                              const std::string& nodeName) {
    if (nodeName.empty()) failAt(stageName, " action=unblock missing node name");
    if (getNode(nodeName) == nullptr) failAt(stageName, " action=unblock illegal node=" + quoted(nodeName));
    // Not the tool bar: the script blocks nothing there that it unblocks later.
    engine::Node* blocker = findBlocker({m_foreground, m_background, m_footer, m_header, m_dialogs}, nodeName);
    if (blocker == nullptr) failAt(stageName, " action=unblock node=" + nodeName + " blocker node not found");
    blocker->setVisible(false);
    blocker->setScale(0);
    logAction(stageName, "unblock node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionDimm(const std::string& stageName, const std::string& nodeName) {
    if (nodeName.empty()) failAt(stageName, " action=dimm missing node name");
    engine::Node* node = getNode(nodeName);
    if (node == nullptr) failAt(stageName, " action=dimm illegal node=" + quoted(nodeName));
    TutorialCommon::dimmNode(node, 0);
    logAction(stageName, "dimm node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionUndimm(const std::string& stageName,
                                                             const std::string& nodeName) {
    if (nodeName.empty()) failAt(stageName, " action=undimm missing node name");
    engine::Node* node = getNode(nodeName);
    if (node == nullptr) failAt(stageName, " action=undimm illegal node=" + quoted(nodeName));
    TutorialCommon::undimmNode(node);
    logAction(stageName, "undimm node=" + nodeName);
}

// ---- Notifications and animations -----------------------------------------------------------------------------

void MoplinTovikTutorialViewController::tutorialActionSendNotification(const std::string& stageName,
                                                                       const std::string& name,
                                                                       const std::string& nodeName) {
    // A notification without a name has nothing to send, so it stops the script; a missing node is
    // allowed and means that it goes out through notify() instead of to a single node.
    if (name.empty()) failWhole("Tutorial action failed: notification with no name value at stage" + stageName);
    if (!nodeName.empty()) {
        engine::Node* node = getNode(nodeName);
        if (node == nullptr) failAt(stageName, " action=notication illegal node=" + quoted(nodeName));
        notifySpecificNode(node, name);
    } else {
        notify(name);
    }
    logAction(stageName, "notification name=" + name + " node=" + nodeName);
}

void MoplinTovikTutorialViewController::tutorialActionRunAnimation(const std::string& stageName,
                                                                   const std::string& name, const std::string& nodeName,
                                                                   bool allowSuspend) {
    // Tested before the name and the node, so an entry is not checked while the room changes or
    // the map opens. A dropped animation counts as done: carryOutTutorialAction() still returns
    // true for it.
    if (m_locationChanging || m_mapOpening) {
        logAction(stageName, "runAnimation name=" + name + " dropped (room changing or map opening)");
        return;
    }
    if (name.empty()) failWhole("Tutorial action failed: notification with no name value at stage" + stageName);
    if (!hasAnimation(name)) failAt(stageName, " action=runAnimation illegal name=" + quoted(name));
    engine::Node* node = nullptr;
    // An empty node name is legal and leaves the target null; a name that is given has to resolve.
    if (!nodeName.empty()) {
        node = getNode(nodeName);
        if (node == nullptr)
            failAt(stageName, " action=runAnimation name=" + name + " illegal node=" + quoted(nodeName));
    }
    // Only animations that may be suspended are remembered as the hint; others leave the last
    // hint's name in place.
    if (allowSuspend) m_hintAnimation = name;
    runAnimation(name, node, false);
    logAction(stageName, "runAnimation name=" + name + " node=" + nodeName);
}

// ---- The guide --------------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::tutorialActionHelpIn(const std::string& stageName) {
    TovikTutorialStage* stage = getStage(stageName);
    // Asking twice does nothing the second time, since guideShown stays set until
    // tutorialActionHelpOut() clears it.
    if (stage == nullptr || stage->guideShown) return;
    // The animation's name joins guide and stage: guide Owl at stage food gives OwlHelp.food here
    // and OwlHelpOut.food on the way out. hasAnimation() must know each one by the time it is due.
    const std::string name = stage->guideName + "Help." + stageName;
    if (!hasAnimation(name)) failAt(stageName, " action=helpIn illegal name=" + quoted(name));
    stage->guideShown = true;
    runAnimation(name, nullptr, false);
    logAction(stageName, "helpIn name=" + name);
}

void MoplinTovikTutorialViewController::tutorialActionHelpOut(const std::string& stageName) {
    TovikTutorialStage* stage = getStage(stageName);
    // Without a guide on show there is nothing to send away, and the exit sound isn't played
    // either.
    if (stage == nullptr || !stage->guideShown) return;
    const std::string name = stage->guideName + "HelpOut." + stageName;
    if (!hasAnimation(name)) failAt(stageName, " action=helpOut illegal name=" + quoted(name));
    stage->guideShown = false;
    runAnimation(name, nullptr, false);
    logAction(stageName, "helpOut name=" + name);
    if (!stage->exitSound.empty()) tutorialActionPlaySound(stageName, stage->exitSound);
}

// ---- The bars ---------------------------------------------------------------------------------------------------

void MoplinTovikTutorialViewController::tutorialActionSetNeed(const std::string& stageName, const std::string& name,
                                                              int value, float duration) {
    if (name.empty()) failWhole("Tutorial action failed: setNeed with no name value at stage" + stageName);
    const std::string prefix = " action=setNeed name=" + name;
    // kNoValue would fail the range test as well; testing it first tells a forgotten value from a
    // wrong one.
    if (value == TutorialAction::kNoValue) failAt(stageName, prefix + " no value");
    if (!inRange(value, 100)) failAt(stageName, prefix + " illegal value=" + std::to_string(value));
    if (duration < 0) {
        failAt(stageName, prefix + " illegal duration=" + HelperUtils::floatToStr(static_cast<int>(duration), "0.0"));
    }
    // Built on each call, like the table in getNode(), so it holds the present outlets. The names
    // are the script's, with a capital first letter: hunger would not be found.
    const std::map<std::string, engine::Node*> parents = {{"Fun", asNode(m_needParentFun)},
                                                          {"Hunger", m_needParentHunger},
                                                          {"Hygiene", m_needParentHygiene},
                                                          {"Energy", m_needParentEnergy}};
    const auto parent = parents.find(name);
    if (parent == parents.end() || parent->second == nullptr) failAt(stageName, " action=setNeed illgal name=" + name);
    // A parent without a bar doesn't stop the script: nothing moves, and the line below is logged
    // all the same.
    if (NQProgressBar* bar = firstBarChild(parent->second)) bar->setPercentage(static_cast<float>(value), duration);
    qvLog(QvLogLevel::Debug, "QV", "Tutorial action: Stage= %s action=setNeed name=%s value=%d duration=%f\n",
          stageName.c_str(), name.c_str(), value, static_cast<double>(duration));
}

void MoplinTovikTutorialViewController::tutorialActionSetLevel(const std::string& stageName, int value) {
    if (value == TutorialAction::kNoValue) failAt(stageName, " action=setLevel name with no value");
    if (!inRange(value, 48)) failAt(stageName, " action=setLevel illegal value=" + std::to_string(value));
    m_tutorialPet.level = value;
    // A new level starts with no experience, so the script has to set the level before the xp:
    // setXp 40 followed by setLevel 3 ends with xp 0 and an empty bar.
    m_tutorialPet.xp = 0;
    // Collects which widgets were there to be changed, so the log shows when the label or the bar
    // was missing.
    std::string updated;
    if (m_levelLabel != nullptr) {
        m_levelLabel->setString(std::to_string(value));
        updated += " label updated";
    }
    if (NQProgressBar* bar = firstBarChild(m_levelProgressParent)) {
        bar->setPercentage(0, 0);
        updated += " progress bar updated";
    }
    logAction(stageName, "setLevel value=" + std::to_string(value) + updated);
}

void MoplinTovikTutorialViewController::tutorialActionSetXp(const std::string& stageName, int value, float duration) {
    if (value == TutorialAction::kNoValue) failAt(stageName, " action=setXp with no value");
    if (!inRange(value, 100)) failAt(stageName, " action=setXp illegal value=" + std::to_string(value));
    if (duration < 0) {
        failAt(stageName, " action=setXp value=" + std::to_string(value) +
                              " illegal duration=" + HelperUtils::floatToStr(static_cast<int>(duration), "0.0"));
    }
    // The stored xp changes at once, while the bar takes the duration to get there. The bar shows
    // the value as a percentage, hence the limit of 100.
    m_tutorialPet.xp = value;
    if (NQProgressBar* bar = firstBarChild(m_levelProgressParent)) {
        bar->setPercentage(static_cast<float>(value), duration);
    }
    logAction(stageName, "setXp value=" + std::to_string(value));
}

// ---- Rewards, tools, dress-up and the map ---------------------------------------------------------------------

void MoplinTovikTutorialViewController::turotialActionXpInfluence(const std::string& stageName, int value, int size) {
    if (value == TutorialAction::kNoValue) failAt(stageName, " action=xpInfluence with no value");
    if (value < 1) failAt(stageName, " action=xpInfluence illegal value=" + std::to_string(value));
    // An unknown size falls back to 1 instead of stopping the script: 7 becomes 1, while 0 is a
    // size of its own and stays 0.
    influenceSize = (size == 0 || size == 1 || size == 2) ? size : 1;
    // The reward is described in the form of a notification's data, with each value as text, and
    // passed straight to onCreateInfluence(). The influenceSize entry is always 10; the script's
    // choice is kept in the member of that name.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(std::to_string(g_influenceCounter++)), "influenceId");
    payload->setObject(engine::String::create("xp"), "influenceeId");
    payload->setObject(engine::String::create(std::to_string(value)), "influenceValue");
    payload->setObject(engine::String::create("10"), "influenceSize");
    payload->setObject(engine::String::create("showMeXpInfluence"), "notificationId");
    onCreateInfluence(NQS::NotificationData(payload));
    logAction(stageName, "xpInfluence value=" + std::to_string(value) + " size=" + std::to_string(influenceSize));
}

void MoplinTovikTutorialViewController::tutorialActionLoadTools(const std::string& stageName) {
    if (m_tools == nullptr) return;
    // A layer whose name property equals the present room is taken to be its tool bar, so asking
    // again in the same room doesn't load a second one.
    if (NQLayer::getChildByProperty(m_tools, "name", m_currentLocation) != nullptr) return;
    // For the room kitchen the path is ccb/CCBs/UI/UI_kitchenTools.ccbi, so the location's
    // spelling is part of the file name.
    tryLoadLayer(m_tools, "ccb/CCBs/UI/UI_" + m_currentLocation + "Tools.ccbi", -1);
    logAction(stageName, "loadTools location=" + m_currentLocation);
}

void MoplinTovikTutorialViewController::tutorialActionOpenDressupCategory(const std::string& stageName,
                                                                          const std::string& category) {
    // The categories the script may open in each room. Names are compared exactly, and their use
    // of capitals differs from row to row, so they have to be copied, not tidied.
    static const std::map<std::string, std::vector<std::string>> allowed = {
        {"kitchen", {"Tools", "Tables", "Counter", "Plants", "kitchenWall"}},
        {"livingroom", {"burnts", "feathers", "speakers", "guitars", "livingroomWalls"}},
        {"bedroom", {"Moons", "Beds", "Alarms", "Lamps", "BedroomWalls"}},
        {"bathroom", {"Soap", "Towel", "Baths", "Animal", "BathWall"}},
        {"dressup", {"Outfits", "Hats", "Accessories", "Beards"}},
    };
    const auto room = allowed.find(m_currentLocation);
    // The test for an unknown room comes first, because room->second must not be read at the end
    // of the map.
    if (room == allowed.end() || std::find(room->second.begin(), room->second.end(), category) == room->second.end()) {
        failAt(stageName, " action=openCategories with wrong category for location: location=" + m_currentLocation +
                              " category=" + category);
    }
    buildDressupItems(m_currentLocation, category);
    runAnimation("itemsPanelRefresh");
    if (m_tools != nullptr) {
        // Scaled to nothing, the close button leaves the player no area to press. A tool bar
        // without such a button is accepted.
        if (engine::Node* close = NQLayer::getChildByProperty(m_tools, "toolId", "closeDUPanel")) close->setScale(0);
    }
    logAction(stageName, "openCategories location=" + m_currentLocation + " category=" + category);
}

void MoplinTovikTutorialViewController::tutorialActionSetEnterHouseRoom(const std::string& stageName,
                                                                        const std::string& name) {
    if (name.empty()) failAt(stageName, " action=setEnterHouseRoom with missing location name");
    // Asking for the room already set counts as a script fault, so two such actions in a row must
    // name different rooms.
    if (name == m_enterHouseRoom) {
        failAt(stageName,
               " action=setEnterHouseRoom with location name equal to current location (before entering map) name=" +
                   name);
    }
    // Only these four rooms can be entered from the script; dressup has categories above but is
    // not accepted here.
    if (name != "kitchen" && name != "bedroom" && name != "bathroom" && name != "livingroom") {
        failAt(stageName, " action=setEnterHouseRoom with illegal location name=" + name);
    }
    m_enterHouseRoom = name;
    logAction(stageName, "setEnterHouseRoom name=" + name);
}

void MoplinTovikTutorialViewController::tutorialActionPlaySound(const std::string& stageName,
                                                                const std::string& sound) {
    // An empty path means the file wasn't found. A missing sound is logged as an error and the
    // tutorial goes on, where a missing animation would stop it.
    const std::string path = NQS::CMService::lookForFile(sound);
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "Tutorial action: Stage= %s sound %s not found; not played\n", stageName.c_str(),
              sound.c_str());
        return;
    }
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
    logAction(stageName, "playSound sound=" + sound);
}
