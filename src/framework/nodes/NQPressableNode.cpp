/*
 * Holds the parts of the pressable template that do not depend on its base class, and creates its
 * two layout classes. The template resolves its handler and interval owner here on stage entry,
 * then reads and writes the debounce flag through that owner, so nodes under one owner share one
 * flag.
 */
#include "framework/nodes/NQPressableNode.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"

namespace pressable {

engine::MenuHandler resolve(NQViewController* controller, const std::string& name) {
    // An empty name never reaches the controller.
    if (controller == nullptr || name.empty()) return nullptr;
    return controller->onResolveCCBCCMenuItemSelector(controller, name.c_str());
}

void logUnresolved(const std::string& name) {
    qvLog(QvLogLevel::Debug, "QV", "%s%s%s%s%s", "Tool has property ", "menuHandler", "=", name.c_str(),
          " but no matching handling in code - check for typos or call dev team!!!");
}

bool isRecentlyPressed(engine::Node* owner) {
    const auto* store = dynamic_cast<const engine::CCBDynamicProperties*>(owner);
    return store != nullptr && store->getBoolProperty("isRecentlyPressed");
}

void setRecentlyPressed(engine::Node* owner, bool value) {
    if (auto* store = dynamic_cast<engine::CCBDynamicProperties*>(owner))
        store->setProperty("isRecentlyPressed", value);
}

engine::Node* findIntervalOwner(engine::Node* node, float& interval) {
    // interval is written only when an owner is found, so the caller sets its default first.
    engine::Node* owner = NQLayer::getNodeForInheritedProperty(node, "minimalPressInterval");
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(owner);
    if (store == nullptr) return nullptr;
    interval = store->getFloatProperty("minimalPressInterval");
    // An existing flag is left alone, so a node entering the stage cannot end a debounce already
    // running.
    if (!store->hasProperty("isRecentlyPressed"))
        engine::CCBDynamicPropertyCreator::create(store, "isRecentlyPressed", false);
    return owner;
}

} // namespace pressable

NQPressableNode* NQPressableNode::create() {
    return engine::createAutoreleased(new NQPressableNode(), [](NQPressableNode& node) { return node.init(); });
}

NQPressableLayerColor* NQPressableLayerColor::create() {
    return engine::createAutoreleased(new NQPressableLayerColor(),
                                      [](NQPressableLayerColor& node) { return node.init(); });
}
