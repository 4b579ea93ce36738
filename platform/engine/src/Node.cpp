/*
 * Keeps a tree of nodes, sends stage events through it, and draws it. A parent holds one reference
 * to each child and keeps its children sorted by z order, then arrival, which visit relies on.
 * Walks that call into children use a retained snapshot, since a handler may add or remove nodes
 * meanwhile. m_running tells whether the node is on stage. Timers and actions live in the
 * Director's scheduler and action manager, keyed by the node, and are paused when it is off stage.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shared by all nodes. A node takes a fresh number when created, added or reordered, so among
// equal z orders the latest comes last.
unsigned g_nextArrival = 0;

Scheduler& scheduler() { return *Director::instance().getScheduler(); }
ActionManager& actions() { return *Director::instance().getActionManager(); }

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180;

} // namespace

Node::Node() : m_arrival(++g_nextArrival) {}

Node::~Node() {
    // The scheduler and the action manager know this node by its address, and scheduleUpdate's
    // callback captures it, so both must drop it before the memory goes.
    scheduler().forgetTarget(this);
    actions().forgetTarget(this);
    for (Node* child : m_children) {
        // A child that others still hold outlives this node; clearing the link first keeps it from
        // pointing at a dead parent.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    safeRelease(m_userObject);
}

Node* Node::create() {
    return createAutoreleased(new Node, [](Node& n) { return n.init(); });
}

Point Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

// Tree -----------------------------------------------------------------------------

void Node::insertChild(Node* child) {
    // upper_bound needs the list already sorted, so the child's z order and arrival must be set
    // before this call and not changed while it is in the list.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child, [](const Node* a, const Node* b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_arrival < b->m_arrival;
    });
    m_children.insert(at, child);
}

// The shorter overloads keep the child's own z order and tag. A null child passes through them to
// the full version, which refuses it.
void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        Log::write("Node::addChild: null child refused");
        return;
    }
    if (child->m_parent) {
        Log::write("Node::addChild: the child already has a parent; remove it first");
        return;
    }
    // Walks from this node up to the root. A loop in the tree would make this walk, and
    // nodeToWorldTransform, run without end.
    for (const Node* n = this; n; n = n->m_parent)
        if (n == child) {
            Log::write("Node::addChild: a node cannot be its own child or descendant");
            return;
        }
    // This is the parent's reference, given back in detachChild.
    child->retain();
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_arrival = ++g_nextArrival;
    child->m_parent = this;
    insertChild(child);
    // A child joining a running parent enters the stage at once; otherwise it waits for the
    // parent's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first child in drawing order wins.
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

// The caller must hold its own reference to the child: onExit or cleanup may run code that removes
// the child and gives up the parent's reference, and the child is still used afterwards.
void Node::detachChild(Node* child, bool cleanup) {
    // Exit while the parent link is still there, then unlink.
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return; // the child left during its own exit
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    child->retain(); // survives detaching until the end of this call
    detachChild(child, cleanup);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        Log::format("Node::removeChildByTag: no child with tag %d", tag);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> children = snapshotChildren();
    // An earlier child's exit may already have removed a later one; the parent check skips it,
    // while the snapshot's reference keeps the pointer valid.
    for (Node* child : children)
        if (child->m_parent == this) detachChild(child, cleanup);
    releaseAll(children);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    // Taken out before its keys change, so the list stays sorted for insertChild. The new arrival
    // number puts the child behind siblings of equal z order, even when its own z order is
    // unchanged. The parent's reference carries over.
    m_children.erase(std::find(m_children.begin(), m_children.end(), child));
    child->m_zOrder = zOrder;
    child->m_arrival = ++g_nextArrival;
    insertChild(child);
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
        return;
    }
    m_zOrder = zOrder;
    m_arrival = ++g_nextArrival;
}

std::vector<Node*> Node::snapshotChildren() const {
    std::vector<Node*> copy = m_children;
    for (Node* n : copy) n->retain();
    return copy;
}

void Node::releaseAll(std::vector<Node*>& nodes) {
    for (Node* n : nodes) n->release();
    nodes.clear();
}

Color4B Node::drawColor() const {
    const Color3B& c = getColor();
    const std::uint8_t a = getOpacity();
    if (!isOpacityModifyRGB()) return Color4B{c.r, c.g, c.b, a};
    // Colours are scaled by the opacity here: red 200 at opacity 128 becomes 200 * 128 / 255 =
    // 100.
    return Color4B{std::uint8_t(c.r * a / 255), std::uint8_t(c.g * a / 255), std::uint8_t(c.b * a / 255), a};
}

// Stage events ----------------------------------------------------------------------

void Node::passToChildren(void (Node::*event)()) {
    std::vector<Node*> children = snapshotChildren();
    for (Node* child : children)
        if (child->m_parent == this) (child->*event)(); // skips children taken away meanwhile
    releaseAll(children);
}

void Node::onEnter() {
    // Set before the children are told, so a child added by one of their handlers enters through
    // addChild. It is not in the snapshot, and so does not enter twice.
    m_running = true;
    resumeSchedulerAndActions();
    passToChildren(&Node::onEnter);
}

void Node::onEnterTransitionDidFinish() { passToChildren(&Node::onEnterTransitionDidFinish); }

void Node::onExitTransitionDidStart() { passToChildren(&Node::onExitTransitionDidStart); }

void Node::onExit() {
    // Cleared first, so that a child added by an exit handler is not sent onto the stage.
    m_running = false;
    pauseSchedulerAndActions();
    passToChildren(&Node::onExit);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> children = snapshotChildren();
    for (Node* child : children) child->cleanup();
    releaseAll(children);
}

// Transforms --------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    Point anchor = m_ignoreAnchor ? Point{} : getAnchorPointInPoints();
    // Each step goes in front of those before it, so a point is shifted by the anchor, scaled,
    // skewed, rotated and then moved. With size 100 × 50, anchor (0.5, 0.5), scale 2 and position
    // (10, 20), the corner (100, 50) becomes (50, 25), then (100, 50), then (110, 70).
    AffineTransform t = AffineTransform::identity().translated(m_position.x, m_position.y);
    if (m_rotation != 0) t = t.rotated(-m_rotation * kRadiansPerDegree); // clockwise
    if (m_skewX != 0 || m_skewY != 0) {
        AffineTransform skew = AffineTransform::make(1, std::tan(m_skewY * kRadiansPerDegree),
                                                     std::tan(m_skewX * kRadiansPerDegree), 1, 0, 0);
        t = skew.concat(t);
    }
    if (m_scaleX != 1 || m_scaleY != 1) t = t.scaled(m_scaleX, m_scaleY);
    if (anchor.x != 0 || anchor.y != 0) t = t.translated(-anchor.x, -anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // concat applies the left transform first, so the walk goes from the node outward to the root.
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->nodeToParentTransform());
    return t;
}

Point Node::convertToNodeSpaceAR(const Point& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

Rect Node::boundingBox() const {
    // The result is in the parent's coordinates and covers this node's own content size, not its
    // children.
    return nodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

// Actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        Log::write("Node::runAction: null action refused");
        return nullptr;
    }
    // Off stage the target is paused, so the action waits until onEnter resumes it. The scheduling
    // functions below do the same.
    if (!m_running) actions().pauseTarget(this);
    actions().addAction(action, this);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
std::size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }

// Timers -------------------------------------------------------------------------------------

void Node::schedule(const std::string& key, Scheduler::Callback callback, float interval, unsigned repeat,
                    float delay) {
    if (!m_running) scheduler().pauseTarget(this);
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay) {
    if (!m_running) scheduler().pauseTarget(this);
    scheduler().scheduleOnce(this, key, std::move(callback), delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }
void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate(int priority) {
    if (!m_running) scheduler().pauseTarget(this);
    scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// Drawing -------------------------------------------------------------------------------------

void Node::visit(Canvas& canvas, const AffineTransform& parentToWorld) {
    if (!m_visible) return;
    AffineTransform world = nodeToParentTransform().concat(parentToWorld);
    std::vector<Node*> children = snapshotChildren();
    std::size_t i = 0;
    // Children with a negative z order lie behind this node's own drawing. For z orders -1, 0 and
    // 3, the first is drawn before the node, the others after; i carries over between the loops.
    for (; i < children.size() && children[i]->m_zOrder < 0; ++i) children[i]->visit(canvas, world);
    draw(canvas, world);
    for (; i < children.size(); ++i) children[i]->visit(canvas, world);
    releaseAll(children);
}

void Node::visit(Canvas& canvas) {
    // Starts a drawing pass at any node by working out its ancestors' transforms once; the
    // recursive version then passes them down.
    visit(canvas, m_parent ? m_parent->nodeToWorldTransform() : AffineTransform::identity());
}

} // namespace engine
