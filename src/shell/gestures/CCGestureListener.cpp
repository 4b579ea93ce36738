/*
 * Turns pan, pinch and rotation steps into a new position, scale or angle for the node that
 * getGestureNode() answers. A start method must run before the steps of its gesture: it stops the
 * node's tagged action and records the values the steps build on, because each step brings the
 * total since the start, not a difference. getGestureObject() then selects the free-object path or
 * the clamped-canvas path, and on the canvas path calculatePos has the last word on position. The
 * flags are static, so all listeners share them; m_ignoreGestures blocks the steps but not the
 * starts.
 */
#include "shell/gestures/CCGestureListener.h"

#include "shell/gestures/CCGestureRecognizer.h"

#include <engine/Director.h>
#include <engine/Node.h>

#include <algorithm>
#include <cmath>

namespace qvServices {

namespace {

// A pinch event may change the scale by less than 30 % against the node's
// current scale; a larger jump is a glitch of the recogniser.
constexpr float kSmallestPinchStep = 0.7f;
constexpr float kLargestPinchStep = 1.3f;
// Node mode never zooms out of the canvas.
constexpr float kNodeModeSmallestScale = 1.0f;

constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979323846f;

// Both bounds are exclusive. With the node at 1.0, a step to 1.2 passes while one to 1.5 is
// dropped; 1.5 is still reachable through 1.2, since 1.5 / 1.2 is 1.25.
bool isSmallStep(float next, float current) {
    if (current == 0.0f) return false; // no ratio to judge by: drop the step
    const float ratio = next / current;
    return ratio > kSmallestPinchStep && ratio < kLargestPinchStep;
}

} // namespace

bool CCGestureListener::m_ignoreGestures = false;
bool CCGestureListener::m_gestureStarted = false;
bool CCGestureListener::m_isNewGestureStarted = false;
bool CCGestureListener::m_analyticsPinchSended = false;
bool CCGestureListener::m_analyticsTapSended = false;
bool CCGestureListener::m_analyticsPanSended = false;
bool CCGestureListener::m_analyticsRotateSended = false;

// Static flags outlive the listeners, so one left set, such as m_ignoreGestures, would carry over
// into the next test.
void CCGestureListener::resetFlagsForTests() {
    m_ignoreGestures = false;
    m_gestureStarted = false;
    m_isNewGestureStarted = false;
    m_analyticsPinchSended = false;
    m_analyticsTapSended = false;
    m_analyticsPanSended = false;
    m_analyticsRotateSended = false;
}

void CSwipeHandler::gestureEnd(engine::Node* /*node*/) {
    if (!CCGestureListener::m_isNewGestureStarted) CCGestureListener::m_gestureStarted = false;
}

// The window size is read once, here. onPinch measures the fingers from half of this size, so the
// rectangle affects zooming too.
CCGestureListener::CCGestureListener() {
    const engine::Size window = engine::Director::instance().getWinSize();
    m_activeRect = engine::Rect(0, 0, window.width, window.height);
}

// Goes through the static function because Instance() would create a recognizer just to leave it.
CCGestureListener::~CCGestureListener() { CCGestureRecognizer::detachDestroyedListener(this); }

void CCGestureListener::onLongPress(unsigned long) {}
void CCGestureListener::onSwipe(unsigned long, float, float, const engine::Point&, const engine::Point&) {}
void CCGestureListener::onTap(unsigned long) {}

// A value outside the four kinds matches no case and only clears m_gestureStarted.
void CCGestureListener::gestureEnded(GestureType type) {
    switch (type) {
    case Pinch:
        m_analyticsPinchSended = false;
        break;
    case Tap:
        m_analyticsTapSended = false;
        break;
    case Pan:
        m_analyticsPanSended = false;
        break;
    case Rotation:
        m_analyticsRotateSended = false;
        break;
    }
    m_gestureStarted = false;
}

void CCGestureListener::gestureCancelled() {
    m_analyticsPinchSended = false;
    m_analyticsTapSended = false;
    m_analyticsPanSended = false;
    m_analyticsRotateSended = false;
    m_gestureStarted = false;
}

// A null node makes the start methods and the steps return early, so a subclass that overrides
// neither getter is left unmoved.
engine::Node* CCGestureListener::getGestureNode() { return nullptr; }
engine::Object* CCGestureListener::getGestureObject() { return nullptr; }

// The + 1 keeps the divisor above zero when both points coincide. Dividing by the length makes the
// result depend on speed and direction far more than on the length of the drag: velocity (2000, 0)
// from (0, 0) to (99, 0) gives d = 100, m = 4 * 50 / 100 = 2 and the answer (198, 0).
engine::Point CCGestureListener::calculateMovingBy(float velocityX, float velocityY, float fromX, float fromY,
                                                   float toX, float toY) {
    const float dx = toX - fromX;
    const float dy = toY - fromY;
    const float d = std::sqrt(dx * dx + dy * dy) + 1.0f;
    const float vx = velocityX / 1000.0f;
    const float vy = velocityY / 1000.0f;
    const float m = std::max(vy * vy, vx * vx) * 50.0f / d;
    return {dx * m, dy * m};
}

// A canvas whose class does not override this is put at (0, 0) by each pan step that is applied.
engine::Point CCGestureListener::calculatePos(engine::Node*, float, float, float&) { return {0, 0}; }

// The allowed range is 2a wide around -b. With a = 100 and b = 20 it runs from -120 to 80: 90
// becomes 80 with out = -1, and -130 becomes -120 with out = 1. Inside the range out is not
// written, so the caller must initialise it.
float CCGestureListener::calculatePos(float value, float a, float b, float& out) {
    if (value - (a - b) > 0) {
        out = -1;
        return a - b;
    }
    if (value + (a + b) < 0) {
        out = 1;
        return -(a + b);
    }
    return value;
}

engine::Node* CCGestureListener::startGesture(bool& reportedFlag) {
    if (!reportedFlag) reportedFlag = true;
    m_isNewGestureStarted = true;
    m_gestureStarted = true;
    engine::Node* node = getGestureNode();
    if (node == nullptr) {
        m_gestureStarted = false;
        return nullptr;
    }
    // Must come before the callers read the node: a glide still running would go on changing the
    // values they record and pull against the fingers.
    node->stopActionByTag(kGestureActionTag);
    return node;
}

void CCGestureListener::pinchGestureStarted() {
    engine::Node* node = startGesture(m_analyticsPinchSended);
    if (node == nullptr) return;
    // onPinch multiplies these by the total scale, so they have to stay fixed until the next pinch
    // starts.
    m_startScaleX = node->getScaleX();
    m_startScaleY = node->getScaleY();
}

void CCGestureListener::rotateGestureStarted() {
    engine::Node* node = startGesture(m_analyticsRotateSended);
    if (node == nullptr) return;
    m_startRotation = node->getRotation();
}

void CCGestureListener::panGestureStarted() {
    engine::Node* node = startGesture(m_analyticsPanSended);
    if (node == nullptr) return;
    // The translation of a new gesture counts from zero again; a leftover value would make the
    // first canvas step jump.
    m_lastPanX = 0;
    m_lastPanY = 0;
    const engine::Node* parent = node->getParent();
    const float scaleX = parent != nullptr ? parent->getScaleX() : 1.0f;
    const float scaleY = parent != nullptr ? parent->getScaleY() : 1.0f;
    // Multiplied by the parent's scale so that a translation in window points can be added
    // directly; onPan divides by the scale again.
    m_startPosition = engine::Point(node->getPosition().x * scaleX, node->getPosition().y * scaleY);
}

void CCGestureListener::onPan(unsigned long, float x, float y, float, float) {
    if (m_ignoreGestures) return;
    engine::Node* node = getGestureNode();
    if (node == nullptr) return;

    if (getGestureObject() != nullptr) {
        // The object follows the fingers from where the gesture took it,
        // within its parent's box.
        const engine::Node* parent = node->getParent();
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        if (parent != nullptr) {
            scaleX = parent->getScaleX();
            scaleY = parent->getScaleY();
            // Zero cannot be divided by below, so the step is dropped.
            if (scaleX == 0.0f || scaleY == 0.0f) return;
        }
        if (x == 0.0f && y == 0.0f) return;
        // y is subtracted because the translation grows downwards and node positions upwards. With
        // a parent scale of 2 and a node that started at (100, 50), m_startPosition is (200, 100),
        // and a translation of (30, 10) gives (115, 45).
        const engine::Point next((x + m_startPosition.x) / scaleX, (m_startPosition.y - y) / scaleY);
        if (parent == nullptr || parent->boundingBox().containsPoint(next)) node->setPosition(next);
        return;
    }

    // The canvas moves by the change of the cumulative translation since the
    // last step.
    if (x == 0.0f && y == 0.0f) return;
    const engine::Point& position = node->getPosition();
    // If the last total was 10 and this one is 15, the node moves by 5. A skipped zero step loses
    // nothing, because the last total is kept and the next difference covers it.
    const float candidateX = position.x + x - m_lastPanX;
    const float candidateY = position.y - (y - m_lastPanY);
    float out = 0.0f;
    node->setPosition(calculatePos(node, candidateX, candidateY, out));
    // Stores the finger's total, not the distance the node moved. After a clamp at the edge, the
    // node therefore follows at once when the fingers turn back.
    m_lastPanX = x;
    m_lastPanY = y;
}

void CCGestureListener::onPinch(unsigned long, float, float scale, float focusX, float focusY) {
    if (m_ignoreGestures) return;
    engine::Node* node = getGestureNode();
    if (node == nullptr) return;

    const float currentX = node->getScaleX();
    const float currentY = node->getScaleY();
    float nextX = scale * m_startScaleX;
    float nextY = scale * m_startScaleY;
    // Judged on the raw values, before the floor of 1.0 is applied, so a glitch cannot hide behind
    // the floor. The test on scale also refuses NaN, which fails every comparison.
    const bool accepted = scale >= 0.0f && isSmallStep(nextX, currentX) && isSmallStep(nextY, currentY);

    const bool objectMode = getGestureObject() != nullptr;
    if (!objectMode) {
        nextX = std::max(nextX, kNodeModeSmallestScale);
        nextY = std::max(nextY, kNodeModeSmallestScale);
    }
    // The limits themselves are refused. A canvas lifted to 1.0 by the floor gets there only if
    // m_minScale is below 1.0.
    if (!accepted || nextX >= m_maxScale || nextY >= m_maxScale || nextX <= m_minScale || nextY <= m_minScale) return;

    const float mean = (nextX + nextY) / 2.0f;
    if (objectMode) {
        node->setScale(mean);
        return;
    }

    // Zoom around the fingers: the point under them stays where it is.
    const engine::Point focus = node->convertToNodeSpace(engine::Point(focusX, focusY));
    // Has to use the focus converted before setScale, as the conversion depends on the node's
    // current scale. With p.x = 100 and a zoom from 1.0 to 1.2, the point would drift from 100 to
    // 120, so the node is moved 20 to the left.
    const engine::Point p(focus.x - m_activeRect.size.width / 2.0f, focus.y - m_activeRect.size.height / 2.0f);
    const engine::Point before(p.x * currentX, p.y * currentY);
    node->setScale(mean);
    const engine::Point after(p.x * nextX, p.y * nextY);
    const engine::Point candidate = node->getPosition() - (after - before);
    if (node->getScale() > 1.0f) {
        float out = 0.0f;
        node->setPosition(calculatePos(node, candidate.x, candidate.y, out));
    }
}

void CCGestureListener::onRotation(unsigned long, float angle, float) {
    if (m_ignoreGestures || getGestureObject() == nullptr) return;
    engine::Node* node = getGestureNode();
    if (node == nullptr) return;
    // The angle is the total since the start, so it is added to the recorded rotation and not to
    // the current one: from 30 degrees, a quarter turn (pi / 2) gives 120.
    node->setRotation(m_startRotation + angle * kDegreesPerRadian);
}

} // namespace qvServices
