// The base of every object that receives the multi-touch gestures the Java
// side recognises (tap, swipe, pan, pinch, rotation).
//
// A screen or layer derives from it, attaches itself to
// CCGestureRecognizer::Instance(), asks for the recognizers it needs and
// stores their identifiers in the fields below: the callbacks of a kind reach
// only listeners holding that kind's identifier. The base already moves
// getGestureNode() by pan, zooms it by pinch around the fingers and turns it
// by rotation. A listener detaches itself from the recognizer when it is
// destroyed. GL thread only.
//
// Two modes: object mode when getGestureObject() is not null (the node is a
// free object on its parent: pan places it, pinch scales it evenly), node
// mode otherwise (the node is a canvas the fingers push around and zoom into,
// never below scale 1.0, its position clamped by calculatePos).
#pragma once

#include <engine/Object.h>
#include <engine/Point.h>
#include <engine/Rect.h>

namespace engine {
class Node;
}

namespace qvServices {

// Ends swipes on behalf of a listener; an engine object held by value.
class CSwipeHandler : public engine::Object {
public:
    // Clears CCGestureListener::m_gestureStarted unless a new gesture has
    // started meanwhile (m_isNewGestureStarted).
    void gestureEnd(engine::Node* node);
};

class CCGestureListener {
public:
    // The kinds as Java reports them to gestureEnded.
    enum GestureType : int { Pinch = 0, Tap = 1, Pan = 2, Rotation = 3 };

    // Tag of the node action that a gesture start stops (a running glide or
    // zoom of the gesture node).
    static constexpr int kGestureActionTag = 86665;

    // The active rectangle is the whole window, both scale limits 1.0 (so the
    // base pinch does nothing until a subclass widens them).
    CCGestureListener();
    virtual ~CCGestureListener();
    CCGestureListener(const CCGestureListener&) = delete;
    CCGestureListener& operator=(const CCGestureListener&) = delete;

    // Events (nothing in the base) ------------------------------------------
    virtual void onLongPress(unsigned long id);
    // velocity x, y as the Java side reports them; from and to in window points.
    virtual void onSwipe(unsigned long id, float velocityX, float velocityY, const engine::Point& from,
                         const engine::Point& to);
    virtual void onTap(unsigned long id);

    // Clears the kind's reported flag (other values clear none) and
    // m_gestureStarted.
    virtual void gestureEnded(GestureType type);
    // Clears all four reported flags and m_gestureStarted.
    virtual void gestureCancelled();

    // What gestures move: the node (null in the base: no gesture acts) and,
    // when not null, the object that selects object mode (null in the base).
    virtual engine::Node* getGestureNode();
    virtual engine::Object* getGestureObject();

    // Helpers ----------------------------------------------------------------
    // A fling's distance: with d = |to - from| + 1 and
    // m = max((vy/1000)^2, (vx/1000)^2) * 50 / d, answers (to - from) * m.
    virtual engine::Point calculateMovingBy(float velocityX, float velocityY, float fromX, float fromY, float toX,
                                            float toY);
    // Where a panned or zoomed node may go, in its parent's space: the base
    // answers (0, 0); subclasses clamp (x, y) here, usually with the
    // one-coordinate clamp below. out is the subclass's own.
    virtual engine::Point calculatePos(engine::Node* node, float x, float y, float& out);
    // A clamp of one coordinate: above a - b gives a - b (out = -1), below
    // -(a + b) gives -(a + b) (out = 1), otherwise value (out unchanged).
    virtual float calculatePos(float value, float a, float b, float& out);

    // Gesture steps ------------------------------------------------------------
    // scale: relative to the gesture's start; focus in window points.
    virtual void onPinch(unsigned long id, float unused, float scale, float focusX, float focusY);
    // angle in radians since the gesture's start.
    virtual void onRotation(unsigned long id, float angle, float unused);
    // x, y: cumulative translation since the gesture's start, window points
    // with y growing downwards (as the Java side measures).
    virtual void onPan(unsigned long id, float x, float y, float unusedA, float unusedB);
    // Record the gesture node's scale, rotation or position as the start.
    virtual void pinchGestureStarted();
    virtual void rotateGestureStarted();
    virtual void panGestureStarted();

    // Process-wide flags -------------------------------------------------------
    static bool m_ignoreGestures; // pan, pinch and rotation do nothing while set
    static bool m_gestureStarted;
    static bool m_isNewGestureStarted;
    // Set by a gesture's start, cleared by its end: report each gesture once.
    static bool m_analyticsPinchSended;
    static bool m_analyticsTapSended;
    static bool m_analyticsPanSended;
    static bool m_analyticsRotateSended;
    // Clears every flag above.
    static void resetFlagsForTests();

    // State ----------------------------------------------------------------------
    engine::Rect m_activeRect; // window points, origin bottom left
    // The identifiers this listener obtained; 0 = none of that kind.
    unsigned long m_tapRecognizer = 0;
    unsigned long m_panRecognizer = 0;
    unsigned long m_pinchRecognizer = 0;
    unsigned long m_rotationRecognizer = 0;
    engine::Point m_startPosition; // node position times its parent's scale
    float m_startScaleX = 1.0f;
    float m_startScaleY = 1.0f;
    float m_startRotation = 0.0f; // degrees clockwise
    float m_maxScale = 1.0f;      // a pinch step reaching it or beyond stops
    float m_minScale = 1.0f;      // a pinch step reaching it or below stops
    float m_lastPanX = 0.0f;      // the last cumulative translation applied
    float m_lastPanY = 0.0f;
    CSwipeHandler m_swipeHandler;
    bool m_userFlag = false; // free for subclasses

private:
    // The common start: flags, then the gesture node with its glide stopped;
    // null when there is none (m_gestureStarted cleared again).
    engine::Node* startGesture(bool& reportedFlag);
};

} // namespace qvServices
