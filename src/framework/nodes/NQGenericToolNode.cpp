/*
 * Holds the parts of the draggable tool that do not depend on its node type, so every instance of
 * the template shares them. Each instance type registers its set of held identifiers here once,
 * and the test reset empties them all.
 */
#include "framework/nodes/NQGenericToolNode.h"

#include "core/log/CVarsContainer.h"
#include "core/testing/ResetForTests.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/String.h>

#include <vector>

namespace generictool {
namespace {

// Built on first call because the template's static members register their sets during static
// initialisation, in no fixed order between files.
std::vector<std::set<std::string>*>& lockedSets() {
    static auto* sets = new std::vector<std::set<std::string>*>;
    return *sets;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "NQGenericToolNodeT", [] {
    // Sets are emptied but stay registered, since s_lockedToolIds keeps referring to them.
    for (std::set<std::string>* set : lockedSets()) set->clear();
});

} // namespace

void registerLockedSet(std::set<std::string>* set) { lockedSets().push_back(set); }

void postAnalytics(const std::string& eventName, const std::string& toolId, GameCharacterInterface* character) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(eventName), "eventName");
    payload->setObject(engine::String::create(toolId), "Tool_ID");
    const std::string location = character != nullptr ? character->getToolLocation(toolId) : std::string();
    if (!location.empty()) payload->setObject(engine::String::create(location), "Tool_Location");
    NQS::NotificationCenter::m_sharedInstance.postNotification("logAnalyticsEvent", NQS::NotificationData(payload));
}

engine::Point centreInParentSpace(engine::Node* node, engine::Node* target) {
    if (node == nullptr || target == nullptr) return {};
    const engine::Size& size = target->getContentSize();
    const engine::Point world = target->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToNodeSpace(world) : world;
}

engine::Point movementInParentSpace(engine::Node* node, engine::Touch* touch) {
    engine::Node* parent = node != nullptr ? node->getParent() : nullptr;
    if (parent == nullptr) return touch->getDelta();
    // Subtracting two converted points cancels the parent's offset and keeps its scale: with the
    // parent at x 100 scaled by 0.5, a finger going from 200 to 210 gives 220 - 200 = 20.
    return parent->convertToNodeSpace(touch->getLocation()) - parent->convertToNodeSpace(touch->getPreviousLocation());
}

void setGroupVariable(const std::string& name, bool on) {
    NQS::CVarsContainer::instance()->setVar(name, on ? 1.0f : 0.0f);
}

} // namespace generictool
