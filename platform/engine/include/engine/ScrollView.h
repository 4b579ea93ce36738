// A window onto a larger container that the finger drags.
//
// The scroll view shows the part of its container that lies inside the
// view size (its content size), with its bottom-left corner at the view's
// origin; drawing outside the view is clipped (a canvas clip of the view's
// rectangle in world points, its bounding box when turned). The
// container is a child whose position is the content offset: (0, 0) shows
// the container's bottom-left corner, and offsets run from the minimum
// (view size - content size × container scale, per axis, at most 0) to the
// maximum (0, 0).
//
// Touch: a targeted delegate that does not swallow, so a press under it
// (a button in the container) keeps getting its touches while the list
// scrolls. A touch that begins inside the view while it and its parents
// are visible is followed: moving drags the offset along the allowed
// directions, clamped between the minimum and maximum offsets.
//
// Every change of the offset tells the delegate (scrollViewDidScroll):
// set without animation at once, with animation on every frame of the
// move (0.15 s, then the final value).
#pragma once

#include "engine/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    static constexpr int kDefaultTouchPriority = 0;
    static constexpr float kAnimationSeconds = 0.15f;

    ~ScrollView() override;

    // A null container gets an empty node.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    static ScrollView* create();
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    const Size& getViewSize() const { return getContentSize(); }
    void setViewSize(const Size& size) { setContentSize(size); }
    Node* getContainer() const { return m_container; }
    // Replaces the container (the old one is removed with cleanup).
    void setContainer(Node* container);
    // The container's content size.
    Size getContentSizeOfContainer() const;
    void setContentSizeOfContainer(const Size& size);

    Point getContentOffset() const;
    void setContentOffset(const Point& offset, bool animated = false);
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return Point{0, 0}; }
    bool isAnimating() const { return m_animating; }

    ScrollDirection getDirection() const { return m_direction; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    // Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    bool isDragging() const { return m_dragging; }

    void registerWithTouches() override;
    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;

    void visit(Canvas& canvas, const AffineTransform& parentToWorld) override;
    using Node::visit;
    void update(float dt) override;

private:
    void moveContainer(const Point& offset);

    Node* m_container = nullptr; // child
    ScrollViewDelegate* m_delegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_dragging = false;
    bool m_animating = false;
    Point m_animationFrom, m_animationTo;
    float m_animationElapsed = 0;
};

} // namespace engine
