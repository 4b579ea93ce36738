/*
 * Shows a container node through a clipped window and lets a finger or a timed animation slide it.
 * The scroll offset is simply the container's position, so there is no second copy to keep in
 * step. Direct sets, animation steps and drags end in moveContainer, which also tells the
 * delegate. One flag marks a running animation and its scheduled update, another a drag in
 * progress.
 */
#include "engine/ScrollView.h"

#include "engine/Director.h"
#include "engine/Canvas.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleased(new ScrollView, [&](ScrollView& v) { return v.initWithViewSize(viewSize, container); });
}

ScrollView* ScrollView::create() { return create(Size{200, 200}); }

bool ScrollView::init() { return initWithViewSize(Size{200, 200}, nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    Layer::init();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point{0, 0});
    setContentSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setContainer(container ? container : Node::create());
    return true;
}

// Null or the container already in place changes nothing, so a view that has a container keeps
// one. A new container starts at offset zero, with its anchor at the lower left so that its
// position can serve as the offset.
void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    if (m_container) removeChild(m_container, true);
    m_container = container;
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Point{0, 0});
    addChild(m_container);
    moveContainer(Point{0, 0});
}

Size ScrollView::getContentSizeOfContainer() const { return m_container ? m_container->getContentSize() : Size{}; }

void ScrollView::setContentSizeOfContainer(const Size& size) {
    if (m_container) m_container->setContentSize(size);
}

Point ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Point{}; }

// The lowest offset a drag may reach, counting the container's scale. A 200-point view over 500
// points of content gives -300; content of 100 points would give +100, which the cap turns into 0,
// so small content does not move.
Point ScrollView::minContainerOffset() const {
    const Size view = getViewSize();
    const Size content = getContentSizeOfContainer();
    const float sx = m_container ? m_container->getScaleX() : 1, sy = m_container ? m_container->getScaleY() : 1;
    return Point{std::min(0.0f, view.width - content.width * sx), std::min(0.0f, view.height - content.height * sy)};
}

void ScrollView::moveContainer(const Point& offset) {
    if (!m_container) return;
    m_container->setPosition(offset);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

// An immediate move cancels a running animation, which would otherwise overwrite it on the next
// update. The offset is used as given, without the limits a drag has.
void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (!animated) {
        if (m_animating) {
            m_animating = false;
            unscheduleUpdate();
        }
        moveContainer(offset);
        return;
    }
    m_animationFrom = getContentOffset();
    m_animationTo = offset;
    m_animationElapsed = 0;
    // A new target during an animation starts over from the current position, and update is not
    // scheduled a second time.
    if (!m_animating) scheduleUpdate();
    m_animating = true;
}

void ScrollView::update(float dt) {
    if (!m_animating) return;
    m_animationElapsed += dt;
    const float t = std::min(1.0f, m_animationElapsed / kAnimationSeconds);
    if (t >= 1) {
        // The animation is closed before the last move, since the delegate called from there may
        // start another one, which closing afterwards would cancel. The exact target is used, not
        // an interpolated point.
        m_animating = false;
        unscheduleUpdate();
        moveContainer(m_animationTo);
        return;
    }
    moveContainer(m_animationFrom + (m_animationTo - m_animationFrom) * t);
}

void ScrollView::registerWithTouches() {
    Director::instance().getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::onTouchBegan(Touch* touch, TouchEvent*) {
    // One finger drags at a time: a second touch is refused until the first has ended or been
    // cancelled.
    if (m_dragging || !isRunning()) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const Point local = convertTouchToNodeSpace(touch);
    const Size view = getViewSize();
    if (!Rect{0, 0, view.width, view.height}.containsPoint(local)) return false;
    m_dragging = true;
    // Touching a moving view stops it where it is, so that the animation and the finger don't both
    // set the offset.
    if (m_animating) {
        m_animating = false;
        unscheduleUpdate();
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, TouchEvent*) {
    if (!m_dragging) return;
    // The finger's movement in this view's space.
    const Point now = convertTouchToNodeSpace(touch);
    // Both points are converted into the view's own space, so the content keeps up with the finger
    // even when the view is scaled or turned.
    const Point before = convertToNodeSpace(touch->getPreviousLocation());
    Point delta = now - before;
    if (m_direction == ScrollDirection::Horizontal) delta.y = 0;
    if (m_direction == ScrollDirection::Vertical) delta.x = 0;
    if (delta == Point{}) return;
    const Point lo = minContainerOffset(), hi = maxContainerOffset();
    const Point wanted = getContentOffset() + delta;
    const Point clamped{std::clamp(wanted.x, lo.x, hi.x), std::clamp(wanted.y, lo.y, hi.y)};
    // At a limit the clamped offset equals the current one and the delegate hears nothing. With a
    // lower limit of -300, a drag of -30 from -290 stops at -300, and the next one makes no call.
    if (clamped != getContentOffset()) moveContainer(clamped);
}

void ScrollView::onTouchEnded(Touch*, TouchEvent*) { m_dragging = false; }
void ScrollView::onTouchCancelled(Touch*, TouchEvent*) { m_dragging = false; }

void ScrollView::visit(Canvas& canvas, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // The view's rectangle in world points (its bounding box when turned).
    const AffineTransform world = nodeToParentTransform().concat(parentToWorld);
    const Size view = getViewSize();
    // The clip is a local so that it spans the visit of the children below. The visit gets
    // parentToWorld, not world, which already includes this node's transform.
    ClipScope clip(canvas, world.apply(Rect{0, 0, view.width, view.height}));
    Layer::visit(canvas, parentToWorld);
}

} // namespace engine
