// The Java side of the gesture recognizers: switching each kind on and off
// through the engine activity's statics, the active rectangle, and the
// identifiers handed out.
//
// Identifiers are fixed per kind: 1 pinch, 2 tap, 3 pan (which also carries
// swipes), 4 rotation, 6 long press (which the platform does not have).
// The Java enable statics answer nothing, so a request answers the kind's
// identifier when the call was made and 0 when the activity class or the
// method is missing; both are stored (one multiset entry per request). A kind
// is switched off in Java when its last entry goes. GL thread only.
#pragma once

#include <engine/Rect.h>

#include <set>

namespace qvServices {

class CCGestureRecognizerImpl {
public:
    static constexpr long kPinch = 1;
    static constexpr long kTap = 2;
    static constexpr long kPan = 3;
    static constexpr long kRotation = 4;
    static constexpr long kLongPress = 6;
    static constexpr long kUnset = -1;

    // shared: reuse the kind's shared identifier when there is one (no Java
    // call); otherwise the new one becomes the shared one.
    long addPinchRecognizer(bool shared);
    long addTapRecognizer(int taps, int touches, bool shared);
    // A shared pan asks Java again with the touch count (one to three
    // fingers as the screen wants) and stores nothing.
    long addPanRecognizer(int touches, int maximumTouches, bool shared);
    long addRotationRecognizer(bool shared);
    // No such recognizer on this platform: answers 6 and does nothing.
    long addLongPressRecognizer(float duration, int taps, int touches, float movement);

    // Drops one entry of id (with lastUser also the shared identifier that
    // equals it) and switches the kind off in Java when none is left.
    void removeRecognizer(long id, bool lastUser);
    // Drops every entry and shared identifier, and switches off in Java each
    // kind that was on, so nothing stays enabled with nobody listening.
    void removeAllRecognizers();
    // id when an entry of it is held, else 0.
    long getRecognizerByTag(long id) const;
    // Entries of id (for tests and diagnostics).
    std::size_t countOf(long id) const { return m_recognizers.count(id); }

    // The screen rectangle (window points) in which Java recognises gestures.
    void setActiveRect(const engine::Rect& rect);
    // The zero rectangle when the class or method is missing.
    engine::Rect getActiveRect();

    // The process-wide shared identifiers, kUnset when none.
    static long s_sharedPan;
    static long s_sharedTap;
    static long s_sharedPinch;
    static long s_sharedRotation;
    static void resetSharedForTests();

private:
    // Calls the kind's enable static; the identifier, or 0 when it is missing.
    long enable(const char* operation, long kind, int touches);
    // Pan goes off with one touch.
    void disable(const char* operation, long kind);
    long request(const char* operation, long kind, long& sharedId, bool shared, int touches);

    std::multiset<long> m_recognizers;
};

} // namespace qvServices
