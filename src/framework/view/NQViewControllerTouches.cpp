// The screen's touch dispatch: the root view hands every touch here, and the
// top-most registered node under the finger gets it.
#include "framework/view/NQViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>

#include <vector>

namespace {

const char* const kCancelAllTouches = "cancelAllTouches";
const char* const kDelayedCancelAllTouches = "delayedCancelAllTouches";

// The observers as they are now; each is checked again before its call,
// since an earlier one may unregister it.
std::vector<NQNodeTouchObserverInterface*> snapshot(const NQScreenTouches& state) {
    std::vector<NQNodeTouchObserverInterface*> list;
    for (const auto& entry : state.observers) list.push_back(entry.first);
    return list;
}

// Retains a node for the length of a delivery that may take it off the stage.
class Hold {
public:
    explicit Hold(engine::Node* node) : m_node(node) { engine::safeRetain(m_node); }
    ~Hold() { engine::safeRelease(m_node); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    engine::Node* m_node;
};

} // namespace

// ---- NQScreenTouches ---------------------------------------------------------------

NQScreenTouches::~NQScreenTouches() {
    // The scheduled cancel reaches into this state, so its timers go first. Each touch still in
    // the map then gives back the reference ccTouchBegan took.
    engine::Director::instance().getScheduler()->forgetTarget(this);
    for (auto& entry : touches) entry.first->release();
    touches.clear();
    engine::safeRelease(singleTouchHolder);
}

// The stored id is tested before the pointer is handed out, because the node may have been
// destroyed since the touch began. Its entry remains, though, until forget or untouchNode removes
// it.
engine::Node* NQScreenTouches::nodeFor(engine::Touch* touch) const {
    const auto found = touches.find(touch);
    if (found == touches.end() || !engine::Object::isAlive(found->second.nodeId)) return nullptr;
    return found->second.node;
}

// Gives back the reference from ccTouchBegan, once, as the entry goes with it. It may be the last
// one, so a caller that still needs the touch must hold its own.
void NQScreenTouches::forget(engine::Touch* touch) {
    const auto found = touches.find(touch);
    if (found == touches.end()) return;
    touches.erase(found);
    touch->release();
}

// ---- Registration ------------------------------------------------------------------------

void NQViewController::registerTouchableNode(engine::Node* node) { m_touchState.manager.registerTouchableNode(node); }

void NQViewController::unregisterTouchableNode(engine::Node* node) {
    m_touchState.manager.unregisterTouchableNode(node);
    untouchNode(node);
}

void NQViewController::registerSwipeableNode(engine::Node* node) { m_touchState.manager.registerSwipeableNode(node); }

void NQViewController::unregisterSwipeableNode(engine::Node* node) {
    m_touchState.manager.unregisterSwipeableNode(node);
}

// A node can be held by several fingers, so the walk does not stop at the first match. The node
// gets no cancel call, and singleTouchHolder is left alone: it is cleared when endTouch sees that
// finger.
void NQViewController::untouchNode(engine::Node* node) {
    for (auto it = m_touchState.touches.begin(); it != m_touchState.touches.end();) {
        if (it->second.node == node) {
            engine::Touch* touch = it->first;
            it = m_touchState.touches.erase(it);
            touch->release();
        } else {
            ++it;
        }
    }
}

engine::Node* NQViewController::findTouchedNode(engine::Touch* touch) { return m_touchState.nodeFor(touch); }

void NQViewController::registerNodeTouchObserver(NQNodeTouchObserverInterface* observer) {
    if (observer == nullptr) ::qv_assert(__FILE__, __LINE__, "registerNodeTouchObserver");
    const auto* node = dynamic_cast<const engine::Node*>(observer);
    // 0 marks an observer that is no engine node. observerAlive has no id to test for it, so such
    // an observer must unregister before it is destroyed.
    m_touchState.observers[observer] = node != nullptr ? node->objectId() : 0;
}

void NQViewController::unregisterNodeTouchObserver(NQNodeTouchObserverInterface* observer) {
    if (observer == nullptr) ::qv_assert(__FILE__, __LINE__, "unregisterNodeTouchObserver");
    const auto found = m_touchState.observers.find(observer);
    // An observer that is a node is only looked at while it lives.
    const bool alive =
        found == m_touchState.observers.end() || found->second == 0 || engine::Object::isAlive(found->second);
    // A dynamic_cast reads the object, so it must not be tried on a destroyed one. An observer
    // that is not in the map, or is stored with 0, counts as alive here, so the caller has to pass
    // a live one.
    if (alive) {
        if (auto* node = dynamic_cast<engine::Node*>(observer)) untouchNode(node);
    }
    if (found != m_touchState.observers.end()) m_touchState.observers.erase(found);
}

NQTouchableNodeManager& NQViewController::getTouchableNodeManager() { return m_touchState.manager; }

// Looks up the pointer without touching the object behind it. It may erase the entry, which is why
// the dispatch loops walk a snapshot and not the map.
bool NQViewController::observerAlive(NQNodeTouchObserverInterface* observer) {
    const auto found = m_touchState.observers.find(observer);
    if (found == m_touchState.observers.end()) return false;
    if (found->second != 0 && !engine::Object::isAlive(found->second)) {
        qvLog(QvLogLevel::Error, "QV", "NQViewController: a node-touch observer died registered; dropped\n");
        m_touchState.observers.erase(found);
        return false;
    }
    return true;
}

void NQViewController::cancelAllTouches() { scheduleTouchesCancel(kCancelAllTouches, 0.01f); }

void NQViewController::delayedCancelAllTouches() { scheduleTouchesCancel(kDelayedCancelAllTouches, 0.0f); }

void NQViewController::scheduleTouchesCancel(const char* key, float delay) {
    // The touch state is the timer's target: it unschedules it when it goes.
    engine::Scheduler& scheduler = *engine::Director::instance().getScheduler();
    if (scheduler.isScheduled(&m_touchState, key)) return;
    scheduler.scheduleOnce(
        &m_touchState, key,
        [this](float) {
            // ccTouchCancelled erases from the map, so the loop runs over a retained copy. The
            // count test skips a touch that an earlier cancel already removed, for instance
            // through untouchNode, and the extra reference keeps the pointer valid until then.
            std::vector<engine::Touch*> held;
            for (const auto& entry : m_touchState.touches) {
                entry.first->retain();
                held.push_back(entry.first);
            }
            for (engine::Touch* touch : held) {
                if (m_touchState.touches.count(touch) != 0) ccTouchCancelled(touch, nullptr);
                touch->release();
            }
        },
        delay);
}

// ---- Dispatch ------------------------------------------------------------------------------

bool NQViewController::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (!m_touchEnabled || touch == nullptr) return false;
    // Single-touch mode: no new finger while the one the screen took is held.
    if (!m_multiTouch && m_touchState.singleTouchHolder != nullptr) return false;

    bool answer = false;
    if (engine::Node* node = m_touchState.manager.findTouchedNode(touch, event)) {
        Hold hold(node);
        auto* touchable = dynamic_cast<NQTouchableNodeInterface*>(node);
        // isRunning is asked after touchBegan because that call may take the node off the stage,
        // and then the touch is not recorded for it.
        if (touchable != nullptr && touchable->touchBegan(touch, event) && node->isRunning()) {
            // One entry owns one reference: a second retain for a touch already in the map would
            // not be matched by forget.
            if (m_touchState.touches.count(touch) == 0) touch->retain();
            m_touchState.touches[touch] = {node, node->objectId()};
            answer = true;
        }
        // The loop has no early stop. An observer that answers true claims the touch for the
        // screen but adds no entry to the map; only the node's own yes does that.
        for (NQNodeTouchObserverInterface* observer : snapshot(m_touchState)) {
            if (observerAlive(observer) && observer->nodeTouchBegan(node, touch, event)) answer = true;
        }
        // With multi-touch off, finger A taken here makes finger B's began return false until
        // endTouch runs for A.
        if (answer && !m_multiTouch) m_touchState.setSingleTouchHolder(touch);
    }
    notifyTouchPoint(touch->getLocation());
    return answer;
}

void NQViewController::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (!m_touchEnabled || touch == nullptr) return;
    m_touchState.manager.touchMoved(touch, event);
    if (engine::Node* node = m_touchState.nodeFor(touch)) {
        Hold hold(node);
        if (auto* touchable = dynamic_cast<NQTouchableNodeInterface*>(node)) touchable->touchMoved(touch, event);
        for (NQNodeTouchObserverInterface* observer : snapshot(m_touchState)) {
            if (observerAlive(observer)) observer->nodeTouchMoved(node, touch, event);
        }
    }
    notifyTouchPoint(touch->getLocation());
}

// Unlike began and moved, this has no m_touchEnabled test: a touch begun before the screen was
// disabled is still delivered and cleaned up. With a dead node the deliveries are skipped and the
// clean-up still runs.
void NQViewController::endTouch(engine::Touch* touch, engine::TouchEvent* event, bool cancelled) {
    if (touch == nullptr) return;
    // forget may drop the last other reference, yet the touch is compared with the holder after
    // that.
    touch->retain();
    if (engine::Node* node = m_touchState.nodeFor(touch)) {
        Hold hold(node);
        if (auto* touchable = dynamic_cast<NQTouchableNodeInterface*>(node)) {
            if (cancelled) {
                touchable->touchCancelled(touch, event);
            } else {
                touchable->touchEnded(touch, event);
            }
        }
        for (NQNodeTouchObserverInterface* observer : snapshot(m_touchState)) {
            if (!observerAlive(observer)) continue;
            if (cancelled) {
                observer->nodeTouchCancelled(node, touch, event);
            } else {
                observer->nodeTouchEnded(node, touch, event);
            }
        }
    }
    // Only after the deliveries, so findTouchedNode still answers during them.
    m_touchState.forget(touch);
    if (m_touchState.singleTouchHolder == touch) m_touchState.setSingleTouchHolder(nullptr);
    notifyTouchEnded();
    touch->release();
}

void NQViewController::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) { endTouch(touch, event, false); }

void NQViewController::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    endTouch(touch, event, true);
}

// ---- The finger's position for the touch trail -------------------------------------------

void NQViewController::notifyTouchPoint(const engine::Point& point) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(CompatabilityPoint::create(point), "point");
    NQS::NotificationCenter::m_sharedInstance.postNotification("touchPointNotification",
                                                               NQS::NotificationData(payload));
}

void NQViewController::notifyTouchEnded() {
    NQS::NotificationCenter::m_sharedInstance.postNotification("touchPointEndedNotification");
}

// Judges the node and its subtree, not its parents. A sprite is decided by its own opacity,
// without its children. Other nodes count as seen when they have no children or at least one seen
// child: sprites of opacity 0 and 255 under a plain node give true, while a plain node whose only
// child is hidden gives false.
bool NQViewController::isNodeSeen(engine::Node* node) const {
    if (node == nullptr || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
    if (dynamic_cast<engine::Sprite*>(node) != nullptr) return node->getOpacity() != 0;
    if (node->getChildren().empty()) return true;
    for (engine::Node* child : node->getChildren()) {
        if (isNodeSeen(child)) return true;
    }
    return false;
}

bool NQViewController::isDraggableItem(engine::Node* node) {
    auto* item = dynamic_cast<NQDraggableItemInterface*>(node);
    return item != nullptr && item->isDraggable();
}
