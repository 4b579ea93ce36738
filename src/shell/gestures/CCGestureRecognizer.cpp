/*
 * Hands recognizer requests to the implementation and passes each reported gesture on to the
 * listeners concerned. A request answers an identifier, the listener stores it in its field for
 * that kind, and the notify methods compare that field with the kind's fixed identifier; rotation
 * starts and gesture ends skip the comparison. A start has to be delivered before the steps of its
 * gesture, since the base listener applies steps to the values recorded then. One global pointer
 * holds the instance, and listeners being destroyed use it to find the registry.
 */
#include "shell/gestures/CCGestureRecognizer.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

namespace qvServices {

namespace {

// Null until the first Instance() call and again after a reset. It has no lock, so it relies on
// all use staying on the GL thread.
CCGestureRecognizer* g_instance = nullptr;

// Constructing this object at load registers the reset, so tests need not call it by name.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::CCGestureRecognizer",
                                        [] { CCGestureRecognizer::resetForTests(); });

// The fields are unsigned and the identifiers signed, hence the cast before comparing.
bool holds(unsigned long field, long id) { return static_cast<long>(field) == id; }

} // namespace

CCGestureRecognizer* CCGestureRecognizer::Instance() {
    if (g_instance == nullptr) g_instance = new CCGestureRecognizer();
    return g_instance;
}

// Unlike Instance(), this never creates the recognizer, so a caller can find out whether one
// exists.
CCGestureRecognizer* CCGestureRecognizer::existingInstance() { return g_instance; }

CCGestureRecognizer::CCGestureRecognizer() : m_impl(std::make_unique<CCGestureRecognizerImpl>()) {}

// Owned listeners are deleted by the base afterwards; they find no instance
// to detach from.
CCGestureRecognizer::~CCGestureRecognizer() {
    // Has to happen in this destructor, before the base deletes the owned listeners: their
    // destructors call detachDestroyedListener, which would otherwise reach into a registry that
    // is being torn down.
    if (g_instance == this) g_instance = nullptr;
}

// The flags are cleared last, so whatever the destructors of owned listeners do to them is wiped
// too. Without an instance the delete does nothing and the shared state is still cleared.
void CCGestureRecognizer::resetForTests() {
    delete g_instance;
    g_instance = nullptr;
    CCGestureRecognizerImpl::resetSharedForTests();
    CCGestureListener::resetFlagsForTests();
}

// Called from the listener's base destructor, when its subclass part is already gone, so no
// overridden method of the listener can be reached from here.
void CCGestureRecognizer::detachDestroyedListener(const CCGestureListener* listener) {
    if (g_instance != nullptr) g_instance->removeAllEntriesOf(listener);
}

long CCGestureRecognizer::addPinchRecognizer(bool shared) { return m_impl->addPinchRecognizer(shared); }

long CCGestureRecognizer::addTapRecognizer(int taps, int touches, bool shared) {
    return m_impl->addTapRecognizer(taps, touches, shared);
}

long CCGestureRecognizer::addPanRecognizer(int touches, int maximumTouches, bool shared, bool swipes) {
    // One switch for all listeners: if one screen asks with swipes and another later asks without,
    // neither gets swipes. Removing recognizers leaves it as it is.
    m_swipesEnabled = swipes;
    return m_impl->addPanRecognizer(touches, maximumTouches, shared);
}

long CCGestureRecognizer::addRotationRecognizer(bool shared) { return m_impl->addRotationRecognizer(shared); }

long CCGestureRecognizer::addLongPressRecognizer(float duration, int taps, int touches, float movement) {
    return m_impl->addLongPressRecognizer(duration, taps, touches, movement);
}

// With onlyIfLastUser the caller must still be attached and hold the identifier in its field. Two
// screens holding the same pan identifier give pan = 2 and it stays; one gives pan = 1 and it
// goes. A caller that cleared its field first would give 0, and the recognizer would stay on.
void CCGestureRecognizer::removeRecognizer(long id, bool onlyIfLastUser) {
    if (onlyIfLastUser) {
        // A listener counts once, under the first kind that holds the id.
        int tap = 0, pan = 0, pinch = 0, rotation = 0;
        for (const CCGestureListener* listener : listeners()) {
            if (holds(listener->m_tapRecognizer, id))
                ++tap;
            else if (holds(listener->m_panRecognizer, id))
                ++pan;
            else if (holds(listener->m_pinchRecognizer, id))
                ++pinch;
            else if (holds(listener->m_rotationRecognizer, id))
                ++rotation;
        }
        // No count of exactly one means that nobody or several listeners hold the identifier, and
        // both cases keep it.
        if (tap != 1 && pan != 1 && pinch != 1 && rotation != 1) return;
    }
    m_impl->removeRecognizer(id, onlyIfLastUser);
}

void CCGestureRecognizer::removeAllRecognizers() { m_impl->removeAllRecognizers(); }

long CCGestureRecognizer::getRecognizerByTag(long id) const { return m_impl->getRecognizerByTag(id); }

void CCGestureRecognizer::setActiveRect(const engine::Rect& rect) { m_impl->setActiveRect(rect); }

engine::Rect CCGestureRecognizer::getActiveRect() { return m_impl->getActiveRect(); }

// The identifier belongs to the kind, not to a single request, so several listeners holding it all
// receive the same tap.
void CCGestureRecognizer::notifyTap() {
    forEachListener([](CCGestureListener& listener) {
        if (holds(listener.m_tapRecognizer, CCGestureRecognizerImpl::kTap))
            listener.onTap(CCGestureRecognizerImpl::kTap);
    });
}

// Swipes have no identifier field of their own: a listener gets them through its pan identifier,
// and only while m_swipesEnabled is set.
void CCGestureRecognizer::notifySwipe(float velocityX, float velocityY, float fromX, float fromY, float toX,
                                      float toY) {
    if (!m_swipesEnabled) return;
    qvLog(QvLogLevel::Debug, "QV", "onSwipe()");
    const engine::Point from(fromX, fromY);
    const engine::Point to(toX, toY);
    forEachListener([&](CCGestureListener& listener) {
        if (holds(listener.m_panRecognizer, CCGestureRecognizerImpl::kPan))
            listener.onSwipe(CCGestureRecognizerImpl::kPan, velocityX, velocityY, from, to);
    });
}

// The base onPan ignores a and b; they are passed on for subclasses that override it.
void CCGestureRecognizer::notifyPan(float x, float y, float a, float b) {
    forEachListener([&](CCGestureListener& listener) {
        if (holds(listener.m_panRecognizer, CCGestureRecognizerImpl::kPan))
            listener.onPan(CCGestureRecognizerImpl::kPan, x, y, a, b);
    });
}

// The 0 fills a parameter that the base onPinch does not use. scale counts from the start of the
// pinch, so notifyPinchStarted has to come first.
void CCGestureRecognizer::notifyPinch(float scale, float focusX, float focusY) {
    forEachListener([&](CCGestureListener& listener) {
        if (holds(listener.m_pinchRecognizer, CCGestureRecognizerImpl::kPinch))
            listener.onPinch(CCGestureRecognizerImpl::kPinch, 0, scale, focusX, focusY);
    });
}

void CCGestureRecognizer::notifyRotation(float angle) {
    forEachListener([&](CCGestureListener& listener) {
        if (holds(listener.m_rotationRecognizer, CCGestureRecognizerImpl::kRotation))
            listener.onRotation(CCGestureRecognizerImpl::kRotation, angle, 0);
    });
}

// Lets the base zero its last pan total and record the start position before the first notifyPan.
void CCGestureRecognizer::notifyPanStarted() {
    forEachListener([](CCGestureListener& listener) {
        if (holds(listener.m_panRecognizer, CCGestureRecognizerImpl::kPan)) listener.panGestureStarted();
    });
}

void CCGestureRecognizer::notifyPinchStarted() {
    forEachListener([](CCGestureListener& listener) {
        if (holds(listener.m_pinchRecognizer, CCGestureRecognizerImpl::kPinch)) listener.pinchGestureStarted();
    });
}

// With no identifier check, the base start also stops the tagged action on the nodes of listeners
// that asked for no rotation.
void CCGestureRecognizer::notifyRotateStarted() {
    forEachListener([](CCGestureListener& listener) { listener.rotateGestureStarted(); });
}

void CCGestureRecognizer::notifyGestureEnded(int type) {
    // The enum has int as its fixed underlying type, so any number converts without undefined
    // behaviour, and the base gestureEnded copes with values that are no known kind.
    const auto kind = static_cast<CCGestureListener::GestureType>(type);
    forEachListener([kind](CCGestureListener& listener) { listener.gestureEnded(kind); });
}

} // namespace qvServices
