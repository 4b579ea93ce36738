// The node tree: every drawn thing is a node with a parent and children.
//
// Space and units: positions and sizes in points, y up; a node's own space
// has its origin at the bottom-left corner of its content. Rotation is in
// degrees clockwise, skew in degrees. The node-to-parent transform is
// translate(position) · rotate · skew · scale · translate(-anchor in points)
// (the anchor offset is zero when ignore-anchor is on).
//
// Children are kept in drawing order: z ascending, then order of arrival
// (every add or reorder takes a new, larger arrival number). The node holds
// one reference to each child.
//
// Stage events: onEnter, onEnterTransitionDidFinish, onExitTransitionDidStart
// and onExit are virtual; the base version marks the node (for enter and
// exit) and then passes the event to each child in drawing order. An override
// that calls the base first runs its own code after its children's; one that
// skips the base stops the event there. Adding a child to a running node
// runs onEnter and then onEnterTransitionDidFinish on it at once; removing a
// child from a running node runs onExit on its subtree while the parent links
// still exist, then cleanup() when asked. A node's timers and actions are
// paused while it is not running and resume when it enters.
#pragma once

#include "engine/AffineTransform.h"
#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

#include <string>
#include <vector>

namespace engine {

class Action;
class Canvas;
class Touch;

class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    ~Node() override;

    static Node* create();
    // Two-phase creation: create() runs init(); false means failure.
    virtual bool init() { return true; }

    // Geometry -----------------------------------------------------------------
    virtual const Point& getPosition() const { return m_position; }
    virtual void setPosition(const Point& position) { m_position = position; }
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    // Normalised (0..1 of the content size) point the node is placed and
    // rotated by.
    const Point& getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(const Point& anchor) { m_anchor = anchor; }
    Point getAnchorPointInPoints() const;
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size) { m_contentSize = size; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Uniform scale; reads the x scale.
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float s) { m_scaleX = s; }
    virtual void setScaleY(float s) { m_scaleY = s; }
    virtual void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    // Degrees clockwise.
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    // Degrees.
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    virtual void setSkewX(float degrees) { m_skewX = degrees; }
    virtual void setSkewY(float degrees) { m_skewY = degrees; }

    // Appearance -----------------------------------------------------------------
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual const Color3B& getColor() const { return m_color; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    // 0 (transparent) .. 255 (opaque).
    virtual std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    // When on, drawing multiplies the colour by the opacity (for textures
    // with premultiplied alpha).
    bool isOpacityModifyRGB() const { return m_opacityModifiesColor; }
    virtual void setOpacityModifyRGB(bool on) { m_opacityModifiesColor = on; }
    // The tint a draw multiplies into its texels: colour and opacity, the
    // colour scaled by the opacity when opacity modifies colour.
    Color4B drawColor() const;
    const BlendFunc& getBlendFunc() const { return m_blend; }
    virtual void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    virtual void setFlipX(bool flip) { m_flipX = flip; }
    virtual void setFlipY(bool flip) { m_flipY = flip; }

    // Identity and user data -------------------------------------------------------
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    // Retained.
    Object* getUserObject() const { return m_userObject; }
    void setUserObject(Object* object) { assignRetained(m_userObject, object); }

    // Tree -------------------------------------------------------------------------
    Node* getParent() const { return m_parent; }
    // Drawing order; transient: invalidated by any change of the children.
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    int getZOrder() const { return m_zOrder; }
    unsigned getOrderOfArrival() const { return m_arrival; }
    // A child that already has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // The first child in drawing order with this tag, or null.
    Node* getChildByTag(int tag) const;
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // New z order and a new arrival number.
    virtual void reorderChild(Node* child, int zOrder);
    // For a node without parent; takes a new arrival number too.
    void setZOrder(int zOrder);

    // Stage events -------------------------------------------------------------
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and of its subtree.
    virtual void cleanup();

    // Transforms ---------------------------------------------------------------
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Point convertToNodeSpace(const Point& world) const { return worldToNodeTransform().apply(world); }
    Point convertToWorldSpace(const Point& local) const { return nodeToWorldTransform().apply(local); }
    // As above, relative to the anchor point instead of the origin.
    Point convertToNodeSpaceAR(const Point& world) const;
    Point convertToWorldSpaceAR(const Point& local) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space (the axis-aligned box
    // around it when rotated or skewed).
    Rect boundingBox() const;

    // Actions ---------------------------------------------------------------------
    // Starts action on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Timers -------------------------------------------------------------------------
    // See Scheduler.h for the timing rules; key names the timer for unschedule.
    void schedule(const std::string& key, Scheduler::Callback callback, float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    // Calls update(dt) every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing ------------------------------------------------------------------------
    // Visits the visible subtree in drawing order: children with z < 0, then
    // this node's draw, then the others. An invisible node skips its subtree.
    virtual void visit(Canvas& canvas, const AffineTransform& parentToWorld);
    // Visits from this node with its parents' transform.
    void visit(Canvas& canvas);
    // This node's own content; nodeToWorld maps its space to world points.
    virtual void draw(Canvas& canvas, const AffineTransform& nodeToWorld) {}

private:
    void insertChild(Node* child);
    // Retained copy of the children, so stage events may change the tree.
    std::vector<Node*> snapshotChildren() const;
    static void releaseAll(std::vector<Node*>& nodes);
    // Sends a stage event (virtual) to each child, over a snapshot.
    void passToChildren(void (Node::*event)());
    void detachChild(Node* child, bool cleanup);

    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0, m_skewY = 0;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    Color3B m_color;
    std::uint8_t m_opacity = 255;
    bool m_opacityModifiesColor = false;
    BlendFunc m_blend;
    bool m_flipX = false, m_flipY = false;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    unsigned m_arrival = 0;
    bool m_running = false;
    void* m_userData = nullptr;
    Object* m_userObject = nullptr;
    Node* m_parent = nullptr;      // not retained
    std::vector<Node*> m_children; // retained; sorted by z, then arrival
};

} // namespace engine
