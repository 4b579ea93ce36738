/*
 * Switches between child pictures on button presses and restores the last choice when the entry
 * transition ends. Both ways set m_visibleIndex and finish in showIndex; a press stores the new
 * value before showing it. The choice goes straight to the user data, so tutorial mode does not
 * redirect it.
 */
#include "framework/dressup/NQMultiImagesNode.h"

#include "framework/dressup/NQDressUpNode.h"
#include "nqs/services/UserDataService.h"

#include <engine/String.h>

#include <climits>
#include <cstdlib>

namespace {

// The stored choice; -1 for nothing stored or a value that is no index.
int storedIndex(const std::string& key) {
    const std::string text = NQS::UserDataService::instance()->get(key);
    if (text.empty()) return -1;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "2" gives 2, "2x" gives -1. The bounds keep the cast to int
    // from changing the value; -1 itself is accepted, since a press that hides the picture stores
    // it.
    if (end == text.c_str() || *end != '\0' || value < -1 || value > INT_MAX) return -1;
    return static_cast<int>(value);
}

} // namespace

NQMultiImagesNode* NQMultiImagesNode::create() {
    return engine::createAutoreleased(new NQMultiImagesNode(), [](NQMultiImagesNode& node) { return node.init(); });
}

NQMultiImagesNode::~NQMultiImagesNode() {
    // Stays empty until an entry transition finishes with a tool identifier; before that nothing
    // is registered.
    if (!m_observed.empty())
        NQS::NotificationCenter::m_sharedInstance.removeObserver(static_cast<engine::Node*>(this), m_observed);
}

std::string NQMultiImagesNode::getNotification() { return getToolId() + "." + "pressed"; }

void NQMultiImagesNode::onEnterTransitionDidFinish() {
    NQPressableNodeT<engine::Node>::onEnterTransitionDidFinish();
    const std::string toolId = getToolId();
    if (!toolId.empty()) {
        m_observed = getNotification();
        NQS::NotificationCenter::m_sharedInstance.addObserver(
            m_observed, static_cast<engine::Node*>(this),
            [this](const std::string&, const NQS::NotificationData& data) { handleIndexSelection(data); });
    }
    // A picture chosen before shows again, without replaying its particles.
    m_visibleIndex = toolId.empty() ? -1 : storedIndex(toolId + ".visibleIndex");
    showIndex(m_visibleIndex, false);
}

void NQMultiImagesNode::handleIndexSelection(const NQS::NotificationData& data) {
    engine::Object* tool = data.dictionary != nullptr ? data.dictionary->objectForKey("toolObj") : nullptr;
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(tool);
    if (store == nullptr || !store->hasProperty("index")) return;
    const int index = store->getIntProperty("index");
    // Buttons count from 1, children from 0. With child 2 shown, button 3 equals 2 + 1 and gives
    // -1, while button 1 gives child 0.
    const bool toggleOff = index == m_visibleIndex + 1;
    m_visibleIndex = toggleOff ? -1 : index - 1;
    const std::string key = getToolId() + ".visibleIndex";
    const std::string value = std::to_string(m_visibleIndex);
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    if (userData->get(key) != value) {
        userData->put(key, value);
        userData->save();
    }
    showIndex(m_visibleIndex, !toggleOff);
}

void NQMultiImagesNode::showIndex(int index, bool particles) {
    const std::vector<engine::Node*>& children = getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->setVisible(static_cast<int>(i) == index);
    // Must follow the loop, which also hides particle-system children whose position is not index.
    if (particles) dressup::showParticles(this, true);
    setVisible(index >= 0);
}
