// The process-wide gesture recognizer: the registry of gesture listeners,
// the recognizer requests (forwarded to its CCGestureRecognizerImpl), and the
// delivery of the gestures the Java side reports.
//
// The gesture exports are queued to the GL thread and do nothing until
// Instance() has been called once. Everything here runs on the GL thread.
#pragma once

#include "shell/gestures/CCGestureListener.h"
#include "shell/gestures/CCGestureRecognizerImpl.h"
#include "shell/gestures/ListenerManager.h"

#include <engine/Point.h>
#include <engine/Rect.h>

#include <memory>
#include <string>

namespace qvServices {

class CCGestureRecognizer : public Morvable::ListenerManager<CCGestureListener, std::string> {
public:
    // Created on first use, never destroyed (but by resetForTests).
    static CCGestureRecognizer* Instance();
    // The instance, or null before the first Instance() call.
    static CCGestureRecognizer* existingInstance();

    // Requests: each answers the identifier (see CCGestureRecognizerImpl).
    long addPinchRecognizer(bool shared);
    long addTapRecognizer(int taps, int touches, bool shared);
    // swipes: whether swipes are delivered from now on (the last pan request
    // decides).
    long addPanRecognizer(int touches, int maximumTouches, bool shared, bool swipes);
    long addRotationRecognizer(bool shared);
    long addLongPressRecognizer(float duration, int taps, int touches, float movement);

    // onlyIfLastUser: remove only when exactly one attached listener holds
    // the identifier under some kind (the caller), so a recognizer shared by
    // two screens stays on for the other.
    void removeRecognizer(long id, bool onlyIfLastUser);
    void removeAllRecognizers();
    long getRecognizerByTag(long id) const;
    void setActiveRect(const engine::Rect& rect);
    engine::Rect getActiveRect();
    bool areSwipesEnabled() const { return m_swipesEnabled; }
    // The identifiers handed out (for tests and diagnostics).
    const CCGestureRecognizerImpl& implementation() const { return *m_impl; }

    // Deliveries, each in registry order (newest first) to the listeners
    // holding the kind's identifier; rotate start and gesture end to every
    // listener. Arguments as the Java side reports them.
    void notifyTap();
    void notifySwipe(float velocityX, float velocityY, float fromX, float fromY, float toX, float toY);
    void notifyPan(float x, float y, float a, float b);
    void notifyPinch(float scale, float focusX, float focusY);
    void notifyRotation(float angle);
    void notifyPanStarted();
    void notifyPinchStarted();
    void notifyRotateStarted();
    void notifyGestureEnded(int type);

    // A listener that goes away leaves the registry (nothing before Instance()).
    static void detachDestroyedListener(const CCGestureListener* listener);

    // Destroys the instance (deleting its owned listeners) and clears the
    // shared identifiers and the listeners' process-wide flags.
    static void resetForTests();

private:
    CCGestureRecognizer();
    ~CCGestureRecognizer() override;

    std::unique_ptr<CCGestureRecognizerImpl> m_impl;
    bool m_swipesEnabled = false;
};

} // namespace qvServices
