// The base of every Java entry point of the shell and of the Java service
// wrappers behind it.
//
// Writing an export (the Java side calls it on one of its own threads):
//
//   #define WEBVIEW_EXPORT(m) Java_com_brevlin_mobile_services_webview_WebViewJniBridge_##m
//   #define WEBVIEW_NAME(m) "Java_com_brevlin_mobile_services_webview_WebViewJniBridge_" #m
//
//   extern "C" JNIEXPORT void JNICALL WEBVIEW_EXPORT(onWebViewClosed)(JNIEnv* env, jclass, jstring sound,
//                                                                     jboolean showAds) {
//       qvServices::exports::queue(WEBVIEW_NAME(onWebViewClosed), [&] {
//           auto closeSound = qvServices::exports::copyNullableString(env, sound); // owned copies only
//           bool show = showAds == JNI_TRUE;
//           return [closeSound, show] { CWebViewService::instance()->onWebViewClosed(closeSound, show); };
//       });
//   }
//
// - queue() runs its builder on the calling thread inside the export guard
//   (entry and exit logged at debug priority; nothing thrown crosses into
//   Java), then posts the task it returns to the GL thread. The builder copies
//   every Java argument into owned values; the task captures those copies and
//   never the JNIEnv, a jobject or a pointer into Java memory.
// - A task reads its target (a singleton's observer, the application
//   delegate) when it runs on the GL thread, not when it is built, and does
//   nothing when the target is missing.
// - answer() (onCallingThread() without a result) is for the entries that
//   must act or answer before they return: the body
//   runs on the calling thread and may touch only thread-safe state (the
//   variable store, atomics, a Java service call); the fallback is returned
//   when it throws.
// - WhenPaused::Run is for the few tasks that must run while the game is
//   paused (the close of an ad shown over it); every other task waits for
//   the resume.
//
// Writing a Java service wrapper: build an NQS::jni::ServiceMethod with the
// class path, the method, its JNI signature and the wrapper's own lines for
// a missing class, object and method; call it with the call kind of the
// result (callVoid, callBool, callFloat, callString...). A missing piece is
// logged with its line and the call gives the neutral value (0, false, empty,
// nothing). Wrappers that open a Java screen over the game hold a
// JavaScreenPause across the call.
#pragma once

#include "core/log/qvLog.h"
#include "nqs/jni/ExportGuard.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/threading/GlThreadQueue.h"

#include <jni.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qvServices {
namespace exports {

using Task = NQS::GlThreadQueue::Task;

enum class WhenPaused { Wait, Run };

// Posts the task built on the calling thread; delaySeconds as in
// NQS::GlThreadQueue::post (ignored with WhenPaused::Run, which runs at the
// next frame). An empty task posts nothing.
template <typename Build>
void queue(const char* exportName, Build&& build, float delaySeconds = 0.0f, WhenPaused whenPaused = WhenPaused::Wait) {
    NQS::jni::runExport(exportName, [&] {
        Task task = std::forward<Build>(build)();
        if (whenPaused == WhenPaused::Run)
            NQS::GlThreadQueue::instance().postEvenWhilePaused(std::move(task));
        else
            NQS::GlThreadQueue::instance().post(std::move(task), delaySeconds);
    });
}

// The common queued effect: post the notification (no payload) on
// NQS::NotificationCenter on the GL thread.
void queueNotification(const char* exportName, const char* notification, float delaySeconds = 0.0f);

// The calling-thread effect of an entry without a result.
template <typename Body> void onCallingThread(const char* exportName, Body&& body) {
    NQS::jni::runExport(exportName, std::forward<Body>(body));
}

// The calling-thread answer; fallback when the body throws.
template <typename Result, typename Body> Result answer(const char* exportName, Result fallback, Body&& body) {
    return NQS::jni::runExport(exportName, fallback, std::forward<Body>(body));
}

// Owned copies of Java arguments, left for the caller to release (they are
// the export's arguments). A null string gives nullopt; a null array gives
// an empty vector; a null element of a string array gives nullopt.
// NQS::jni::copyString gives the empty string for null.
std::optional<std::string> copyNullableString(JNIEnv* env, jstring text);
std::vector<std::optional<std::string>> copyStringArray(JNIEnv* env, jobjectArray array);
std::vector<jint> copyIntArray(JNIEnv* env, jintArray array);

} // namespace exports

// Held across a Java call that opens a screen over the game: the frame loop
// stops and the director pauses while it is open, and both go on again when
// the holder ends. GL thread.
class JavaScreenPause {
public:
    JavaScreenPause();
    ~JavaScreenPause();
    JavaScreenPause(const JavaScreenPause&) = delete;
    JavaScreenPause& operator=(const JavaScreenPause&) = delete;
};

} // namespace qvServices
