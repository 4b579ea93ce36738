// The device's reminder callbacks (class
// com.brevlin.mobile.services.LocalNotificationCallback), queued for the GL
// thread.
#include "nqs/services/CMService.h"
#include "shell/jni/ShellExport.h"
#include "shell/notifications/LocalNotificationHandler.h"

#include <jni.h>

#include <string>

#define REMINDER_EXPORT(m) Java_com_brevlin_mobile_services_LocalNotificationCallback_##m
#define REMINDER_NAME(m) "Java_com_brevlin_mobile_services_LocalNotificationCallback_" #m

using qvServices::exports::queue;
using qvServices::exports::Task;

extern "C" {

JNIEXPORT void JNICALL REMINDER_EXPORT(notificationTapped)(JNIEnv* env, jclass, jstring id, jstring text, jstring scene,
                                                           jint state) {
    queue(REMINDER_NAME(notificationTapped), [&]() -> Task {
        std::string uid = NQS::jni::copyString(env, id);
        std::string message = NQS::jni::copyString(env, text);
        std::string sceneName = NQS::jni::copyString(env, scene);
        const int appState = state;
        return [uid, message, sceneName, appState] {
            LocalNotificationHandler::sharedHandler()->handle(uid, message, sceneName, appState);
        };
    });
}

JNIEXPORT void JNICALL REMINDER_EXPORT(beforeAppExit)(JNIEnv*, jclass) {
    // The delay brings the go-ahead to the next frame, after the work already queued.
    queue(
        REMINDER_NAME(beforeAppExit), []() -> Task { return [] { NQS::CMService::exitAppAfterCallback(); }; }, 0.001f);
}

} // extern "C"
