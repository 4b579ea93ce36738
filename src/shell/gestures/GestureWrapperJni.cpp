// The gestures the Java side recognises (class
// com.brevlin.mobile.services.GestureWrapperJni), reported on its own
// threads: each is queued to the GL thread and there delivered to the gesture
// listeners. Until CCGestureRecognizer::Instance() has run they do nothing.
// A report with a value that is not a finite number is dropped with a log
// line: it would move, scale or turn a node to nowhere.
#include "shell/gestures/CCGestureRecognizer.h"
#include "shell/jni/ShellExport.h"

#include <jni.h>

#include <cmath>
#include <initializer_list>

#define GESTURE_EXPORT(m) Java_com_brevlin_mobile_services_GestureWrapperJni_##m
#define GESTURE_NAME(m) "Java_com_brevlin_mobile_services_GestureWrapperJni_" #m

namespace {

using qvServices::CCGestureRecognizer;
using qvServices::exports::Task;

bool allFinite(const char* exportName, std::initializer_list<float> values) {
    for (float value : values) {
        if (!std::isfinite(value)) {
            qvLog(QvLogLevel::Warning, "QV", "%s: dropped, a value is not a finite number", exportName);
            return false;
        }
    }
    return true;
}

// Queues deliver(recognizer) for the GL thread, when the recognizer exists.
template <typename Deliver> void queueDelivery(const char* exportName, Deliver deliver) {
    qvServices::exports::queue(exportName, [&]() -> Task {
        return [deliver] {
            if (CCGestureRecognizer* recognizer = CCGestureRecognizer::existingInstance()) deliver(*recognizer);
        };
    });
}

// As above, for a report that carries floats.
template <typename Deliver>
void queueValues(const char* exportName, std::initializer_list<float> values, Deliver deliver) {
    qvServices::exports::queue(exportName, [&]() -> Task {
        if (!allFinite(exportName, values)) return {};
        return [deliver] {
            if (CCGestureRecognizer* recognizer = CCGestureRecognizer::existingInstance()) deliver(*recognizer);
        };
    });
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyTap)(JNIEnv*, jclass) {
    queueDelivery(GESTURE_NAME(notifyTap), [](CCGestureRecognizer& r) { r.notifyTap(); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifySwipe)(JNIEnv*, jclass, jfloat f1, jfloat f2, jfloat f3, jfloat f4,
                                                   jfloat f5, jfloat f6) {
    queueValues(GESTURE_NAME(notifySwipe), {f1, f2, f3, f4, f5, f6},
                [=](CCGestureRecognizer& r) { r.notifySwipe(f1, f2, f3, f4, f5, f6); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyPan)(JNIEnv*, jclass, jfloat f1, jfloat f2, jfloat f3, jfloat f4) {
    queueValues(GESTURE_NAME(notifyPan), {f1, f2, f3, f4},
                [=](CCGestureRecognizer& r) { r.notifyPan(f1, f2, f3, f4); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyPinch)(JNIEnv*, jclass, jfloat scale, jfloat x, jfloat y) {
    queueValues(GESTURE_NAME(notifyPinch), {scale, x, y}, [=](CCGestureRecognizer& r) { r.notifyPinch(scale, x, y); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyRotation)(JNIEnv*, jclass, jfloat angle) {
    queueValues(GESTURE_NAME(notifyRotation), {angle}, [=](CCGestureRecognizer& r) { r.notifyRotation(angle); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyPanStarted)(JNIEnv*, jclass) {
    queueDelivery(GESTURE_NAME(notifyPanStarted), [](CCGestureRecognizer& r) { r.notifyPanStarted(); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyPinchStarted)(JNIEnv*, jclass) {
    queueDelivery(GESTURE_NAME(notifyPinchStarted), [](CCGestureRecognizer& r) { r.notifyPinchStarted(); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyRotateStarted)(JNIEnv*, jclass) {
    queueDelivery(GESTURE_NAME(notifyRotateStarted), [](CCGestureRecognizer& r) { r.notifyRotateStarted(); });
}

JNIEXPORT void JNICALL GESTURE_EXPORT(notifyGestureEnded)(JNIEnv*, jclass, jint type) {
    const int kind = type;
    queueDelivery(GESTURE_NAME(notifyGestureEnded), [kind](CCGestureRecognizer& r) { r.notifyGestureEnded(kind); });
}

} // extern "C"
