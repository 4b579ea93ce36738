/*
 * Does the work of the touchable template that needs no knowledge of its base class: building and
 * posting notifications, hit testing, reading properties and finding listeners. The template
 * passes itself in as a plain node, and its postNotification sends each name through post.
 */
#include "framework/nodes/NQTouchableNode.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/String.h>

#include <sstream>

namespace touchable {

void post(engine::Node* node, const std::string& toolId, const std::string& name, engine::Node* target,
          engine::Dictionary* extra) {
    engine::Dictionary* payload = engine::Dictionary::createWithDictionary(extra);
    // Set after the caller's entries, so these three keys win over extras of the same name.
    payload->setObject(engine::String::create(name), "notificationId");
    payload->setObject(node, "toolObj");
    payload->setObject(engine::String::create(toolId), "toolId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload), target);
}

bool isNodeTouched(engine::Node* node, engine::Touch* touch) {
    if (node == nullptr || touch == nullptr) return false;
    const engine::Point p = node->convertTouchToNodeSpace(touch);
    const engine::Size& size = node->getContentSize();
    // The far edges are excluded, so nodes that abut do not both claim a point; a node of zero
    // size is never hit.
    return p.x >= 0 && p.x < size.width && p.y >= 0 && p.y < size.height;
}

std::string stringProperty(const engine::CCBDynamicProperties& store, const std::string& name) {
    engine::String* value = store.hasProperty(name) ? store.getCCStringProperty(name) : nullptr;
    return value != nullptr ? value->text() : std::string();
}

void logMissingToolId(engine::Node* node, bool& logged) {
    if (logged || node == nullptr) return;
    // A null node returns earlier and leaves the flag unset.
    logged = true;
    std::ostringstream text;
    text << "\"toolId\" or \"id\" on node with position " << node->getPosition().x << "," << node->getPosition().y;
    qvLog(QvLogLevel::Error, "QV", "Missing Property: %s\n", text.str().c_str());
}

std::vector<engine::Node*> toolListeners(engine::Node* node) {
    // The nodes are not retained by this list.
    std::vector<engine::Node*> list;
    engine::Array* found = NQLayer::getChildrenWithProperty(node, "isToolListener");
    if (found == nullptr) return list;
    for (engine::Object* object : *found) {
        if (auto* listener = dynamic_cast<engine::Node*>(object)) list.push_back(listener);
    }
    return list;
}

} // namespace touchable
