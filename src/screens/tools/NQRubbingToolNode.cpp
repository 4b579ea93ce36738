/*
 * Decides what counts as a target and as a stroke for the rubbing tools. collectTargets gathers
 * the nodes of a drag, isSeen tells whether a node shows anything, and RubbingHelper compares each
 * finger position with the last one it recorded to turn movement into strokes.
 */
#include "screens/tools/NQRubbingToolNode.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Director.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <cmath>

namespace rubbingtool {

bool isSeen(engine::Node* node) {
    if (node == nullptr || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
    // Opacity is asked of sprites only, and a transparent sprite hides its whole subtree from this
    // test.
    if (dynamic_cast<engine::Sprite*>(node) != nullptr && node->getOpacity() == 0) return false;
    if (node->getChildren().empty()) return true;
    // A node with children is judged by them alone: a visible sprite whose children are all hidden
    // is not seen.
    for (engine::Node* child : node->getChildren()) {
        if (isSeen(child)) return true;
    }
    return false;
}

void collectTargets(engine::Node* root, const std::string& targetId, std::vector<engine::Node*>& found) {
    if (root == nullptr) return;
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(root);
    if (store != nullptr && store->hasProperty("targetId")) {
        const std::string id = touchable::stringProperty(*store, "targetId");
        // Nothing filters duplicates, so calls for several ids that share one vector can add the
        // same node twice.
        if (targetId.empty() || id == targetId) found.push_back(root);
    }
    for (engine::Node* child : root->getChildren()) collectTargets(child, targetId, found);
}

bool isRemovable(engine::Node* node) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    // Only an explicit false keeps a cured target in the drag; a missing property means removable.
    return store == nullptr || !store->hasProperty("removableTarget") || store->getBoolProperty("removableTarget");
}

void log(const std::string& line) { qvLog(QvLogLevel::Debug, "QV", "%s", line.c_str()); }

void brokenInvariant(const char* file, int line, const char* expression) { ::qv_assert(file, line, expression); }

void postSingle(const std::string& name) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
}

} // namespace rubbingtool

namespace Moplin {

bool RubbingHelper::isRubbingTarget(engine::Point point, engine::Node* node, bool touching) {
    if (!touching || node == nullptr) return false;
    int newX = 0;
    int newY = 0;
    if (node->objectId() == m_lastNode) {
        const engine::Size window = engine::Director::instance().getWinSize();
        const float dx = point.x - m_lastPoint.x;
        const float dy = point.y - m_lastPoint.y;
        // m_lastPoint stays put here, so slow movement adds up: in a window 1000 points wide the
        // threshold is 30, and two steps of 20 pass it. One axis is enough.
        if (std::fabs(dx) < 0.03f * window.width && std::fabs(dy) < 0.03f * window.height) return false;
        const int directionX = dx >= 0 ? 1 : -1;
        const int directionY = dy >= 0 ? 1 : -1;
        // A first contact stores directions of 0, so the next long movement only sets them. From x
        // = 100, moving to 140 records +1 without a stroke; going back to 100 gives -1, a negative
        // product and a stroke.
        if (m_lastDirectionX * directionX >= 0 && m_lastDirectionY * directionY >= 0) {
            m_lastDirectionX = directionX;
            m_lastDirectionY = directionY;
            m_lastPoint = point;
            return false;
        }
        newX = directionX;
        newY = directionY;
    }
    m_lastNode = node->objectId();
    m_lastPoint = point;
    m_lastDirectionX = newX;
    m_lastDirectionY = newY;
    return true;
}

NQRubbingToolNode* NQRubbingToolNode::create() {
    return engine::createAutoreleased(new NQRubbingToolNode(), [](NQRubbingToolNode& node) { return node.init(); });
}

NQRubbingToolSprite* NQRubbingToolSprite::create() {
    return engine::createAutoreleased(new NQRubbingToolSprite(), [](NQRubbingToolSprite& node) { return node.init(); });
}

void registerRubbingToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    NQRubbingToolNode::registerCcbNodeLoader(library);
    NQRubbingToolSprite::registerCcbNodeLoader(library);
}

} // namespace Moplin
