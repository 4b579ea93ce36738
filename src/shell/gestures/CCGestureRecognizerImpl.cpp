/*
 * Turns requests for gesture kinds into static calls on the engine's Java activity and keeps count
 * of the requests that still need each kind. Add requests share one path that calls Java, records
 * the answer in the instance's multiset and, for shared use, in a process-wide static. Removal
 * takes one entry out and switches the kind off once none is left. The same Java class also
 * receives and reports the active rectangle, and a missing class or method there leads to an early
 * return.
 */
#include "shell/gestures/CCGestureRecognizerImpl.h"

#include "core/log/qvLog.h"
#include "nqs/jni/ServiceMethod.h"

#include <jni.h>

#include <string>

namespace qvServices {

namespace {

constexpr const char* kActivity = "org/engine2d/lib/EngineActivity";

// The signature must match the arguments callKind passes: (Z)V takes the flag alone, (ZI)V the
// flag and a touch count.
struct KindCall {
    const char* method;
    const char* signature;
};

// The enable static of a kind; null for a kind Java has none of.
const KindCall* kindCall(long kind) {
    static const KindCall pinch{"setPinchGestureEnabled", "(Z)V"};
    static const KindCall tap{"setTapGestureEnabled", "(Z)V"};
    static const KindCall pan{"setPanGestureEnabled", "(ZI)V"};
    static const KindCall rotation{"setRotationGestureEnabled", "(Z)V"};
    switch (kind) {
    case CCGestureRecognizerImpl::kPinch:
        return &pinch;
    case CCGestureRecognizerImpl::kTap:
        return &tap;
    case CCGestureRecognizerImpl::kPan:
        return &pan;
    case CCGestureRecognizerImpl::kRotation:
        return &rotation;
    // Long press (6) and the failure answer 0 land here, so switching either of them off never
    // reaches Java.
    default:
        return nullptr;
    }
}

// A static of the activity, its missing class or method logged as an error
// that names the operation.
NQS::jni::NamedMissingLines activityLines(const std::string& operation, const char* method) {
    return {"CCGestureRecognizerImpl::" + operation + ": ", "activity class", "", method, "", QvLogLevel::Error};
}

// Calls the kind's static with the flag (and, for pan, the touch count);
// false when the class or method is missing.
bool callKind(const std::string& operation, long kind, bool enabled, int touches) {
    const KindCall* call = kindCall(kind);
    if (call == nullptr) return false;
    NQS::jni::ServiceMethod method(kActivity, call->method, call->signature, activityLines(operation, call->method),
                                   NQS::jni::ServiceMethod::Static);
    if (!method.ok()) return false;
    const jboolean flag = enabled ? JNI_TRUE : JNI_FALSE;
    // Only pan's static has the extra int; JNI reads arguments by the signature, so the number
    // passed has to agree with it.
    if (kind == CCGestureRecognizerImpl::kPan)
        method.callVoid(flag, static_cast<jint>(touches));
    else
        method.callVoid(flag);
    return true;
}

} // namespace

long CCGestureRecognizerImpl::s_sharedPan = CCGestureRecognizerImpl::kUnset;
long CCGestureRecognizerImpl::s_sharedTap = CCGestureRecognizerImpl::kUnset;
long CCGestureRecognizerImpl::s_sharedPinch = CCGestureRecognizerImpl::kUnset;
long CCGestureRecognizerImpl::s_sharedRotation = CCGestureRecognizerImpl::kUnset;

void CCGestureRecognizerImpl::resetSharedForTests() {
    s_sharedPan = s_sharedTap = s_sharedPinch = s_sharedRotation = kUnset;
}

long CCGestureRecognizerImpl::enable(const char* operation, long kind, int touches) {
    return callKind(operation, kind, true, touches) ? kind : 0;
}

void CCGestureRecognizerImpl::disable(const char* operation, long kind) { callKind(operation, kind, false, 1); }

long CCGestureRecognizerImpl::request(const char* operation, long kind, long& sharedId, bool shared, int touches) {
    // A reused identifier adds no entry: after one shared pinch request, a second returns 1 and
    // the multiset still holds a single 1. The test is against kUnset because 0 is a stored answer
    // too, not a sign that nobody asked.
    if (shared && sharedId != kUnset) {
        // Pan is asked again: the touch count may differ from the first user's.
        return kind == kPan ? enable(operation, kind, touches) : sharedId;
    }
    const long id = enable(operation, kind, touches);
    // Entries are counted, not merged: two unshared pinch requests leave {1, 1}, and Java keeps
    // pinch on until both are removed.
    m_recognizers.insert(id);
    if (shared) sharedId = id;
    return id;
}

long CCGestureRecognizerImpl::addPinchRecognizer(bool shared) {
    return request("addPinchRecognizer", kPinch, s_sharedPinch, shared, 0);
}

// The tap and touch numbers are not used; the Java static takes only the flag.
long CCGestureRecognizerImpl::addTapRecognizer(int, int, bool shared) {
    return request("addTapRecognizer", kTap, s_sharedTap, shared, 0);
}

long CCGestureRecognizerImpl::addPanRecognizer(int touches, int, bool shared) {
    return request("addPanRecognizer", kPan, s_sharedPan, shared, touches);
}

long CCGestureRecognizerImpl::addRotationRecognizer(bool shared) {
    return request("addRotationRecognizer", kRotation, s_sharedRotation, shared, 0);
}

// No entry is stored, so getRecognizerByTag answers 0 for 6 even after this call.
long CCGestureRecognizerImpl::addLongPressRecognizer(float, int, int, float) { return kLongPress; }

void CCGestureRecognizerImpl::removeRecognizer(long id, bool lastUser) {
    qvLog(QvLogLevel::Debug, "QV", "CCGestureRecognizerImpl::removeRecognizer %ld", id);
    if (lastUser) {
        // Without this, the next shared request would get the old identifier back and, except for
        // pan, would not switch the kind on again.
        for (long* shared : {&s_sharedPan, &s_sharedTap, &s_sharedPinch, &s_sharedRotation}) {
            if (*shared == id) {
                *shared = kUnset;
                break;
            }
        }
    }
    auto entry = m_recognizers.find(id);
    if (entry != m_recognizers.end()) {
        // Erasing by iterator takes out one entry; erasing by value would drop every request for
        // the kind at once.
        m_recognizers.erase(entry);
        qvLog(QvLogLevel::Debug, "QV", "CCGestureRecognizerImpl::removeRecognizer Success");
    }
    if (m_recognizers.count(id) > 0) {
        qvLog(QvLogLevel::Debug, "QV", "CCGestureRecognizerImpl::removeRecognizer - NO NEED TO disable gesture.");
        return;
    }
    qvLog(QvLogLevel::Debug, "QV", "CCGestureRecognizerImpl::removeRecognizer - gesture disabled.");
    disable("removeRecognizer", id);
}

void CCGestureRecognizerImpl::removeAllRecognizers() {
    qvLog(QvLogLevel::Debug, "QV", "CCGestureRecognizerImpl::removeAllRecognizers");
    // The set reduces {1, 1, 3} to {1, 3}, so each kind is switched off once. It is copied before
    // clear() empties the multiset.
    const std::set<long> kinds(m_recognizers.begin(), m_recognizers.end());
    m_recognizers.clear();
    resetSharedForTests();
    for (long kind : kinds) disable("removeAllRecognizers", kind);
}

long CCGestureRecognizerImpl::getRecognizerByTag(long id) const { return m_recognizers.count(id) > 0 ? id : 0; }

void CCGestureRecognizerImpl::setActiveRect(const engine::Rect& rect) {
    NQS::jni::ServiceMethod method(kActivity, "setActiveRect", "(FFFF)V",
                                   activityLines("setActiveRect", "setActiveRect"), NQS::jni::ServiceMethod::Static);
    if (!method.ok()) return;
    method.callVoid(static_cast<jfloat>(rect.origin.x), static_cast<jfloat>(rect.origin.y),
                    static_cast<jfloat>(rect.size.width), static_cast<jfloat>(rect.size.height));
    qvLog(QvLogLevel::Debug, "QV", "CCGestureRecognizerImpl::setActiveRect %f %f %f %f<---", rect.origin.x,
          rect.origin.y, rect.size.width, rect.size.height);
}

engine::Rect CCGestureRecognizerImpl::getActiveRect() {
    NQS::jni::ServiceMethod method(kActivity, "getActiveRect", "([F)V", activityLines("getActiveRect", "getActiveRect"),
                                   NQS::jni::ServiceMethod::Static);
    if (!method.ok()) return engine::kRectZero;
    JNIEnv* env = method.env();
    // Java fills an array made here, as its method returns void; the four floats carry x, y, width
    // and height.
    NQS::jni::LocalRef<jfloatArray> array(env, env->NewFloatArray(4));
    if (!array || NQS::jni::clearException(env)) return engine::kRectZero;
    method.callVoid(array.get());
    jfloat values[4] = {0, 0, 0, 0};
    env->GetFloatArrayRegion(array.get(), 0, 4, values);
    if (NQS::jni::clearException(env)) return engine::kRectZero;
    return engine::Rect(values[0], values[1], values[2], values[3]);
}

} // namespace qvServices
