/*
 * Carries reminder requests and cancellations to the Java notification service and keeps no state.
 * Each method builds a jni::ServiceMethod with its signature and error lines, stops if that is not
 * ok, and otherwise makes one void call. The call's result is not looked at, so the closing trace
 * line does not prove that the platform accepted the request.
 */
#include "nqs/services/LocalNotificationService.h"

#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"

namespace qvServices {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/LocalNotificationService";

} // namespace

void LocalNotificationService::scheduleNotification(const std::string& id, std::int32_t fireTime,
                                                    const std::string& text, const std::string& soundFile,
                                                    const std::map<std::string, std::string>& userInfo) {
    qvLog(QvLogLevel::Debug, "QV", "LocalNotificationService::scheduleNotification(%s, %d) -->", id.c_str(), fireTime);
    NQS::jni::ServiceMethod call(
        kClassPath, "scheduleNotification",
        "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {"LocalNotificationService::scheduleNotification: ERROR LocalNotificationService is null\n",
         "LocalNotificationService::scheduleNotification: ERROR localNotificationService is null\n",
         "LocalNotificationService::scheduleNotification: ERROR scheduleNotificationMethod is null\n"});
    // Returns before any Java string is made; the caller is not told that the request went
    // nowhere.
    if (!call.ok()) {
        return;
    }
    // Only the "scene" entry travels to Java; other entries of userInfo are dropped. Without it an
    // empty text is sent, because the signature always expects a fifth argument.
    auto scene = userInfo.find("scene");
    const std::string sceneText = scene != userInfo.end() ? scene->second : std::string();
    // The order must follow the signature: id, fire time as the int, text, sound file, scene. The
    // last three are all strings, so a mix-up among them would not be caught. jint is 32 bits
    // wide, so the time is passed unchanged.
    call.callVoid(call.string(id), static_cast<jint>(fireTime), call.string(text), call.string(soundFile),
                  call.string(sceneText));
    qvLog(QvLogLevel::Debug, "QV", "LocalNotificationService::scheduleNotification <--");
}

void LocalNotificationService::removeNotification(const std::string& id) {
    qvLog(QvLogLevel::Debug, "QV", "LocalNotificationService::removeNotification(%s) -->", id.c_str());
    NQS::jni::ServiceMethod call(
        kClassPath, "removeNotification", "(Ljava/lang/String;)V",
        {"LocalNotificationService::removeNotificationMethod: ERROR LocalNotificationService is null\n",
         "LocalNotificationService::removeNotificationMethod: ERROR localNotificationService is null\n",
         "LocalNotificationService::removeNotification: ERROR removeNotificationMethod is null\n"});
    // As above, a failed lookup ends the method without a cancellation.
    if (!call.ok()) {
        return;
    }
    // Cancels by the same id that scheduleNotification sent, so the two must agree exactly.
    call.callVoid(call.string(id));
    qvLog(QvLogLevel::Debug, "QV", "LocalNotificationService::removeNotification <--");
}

// Acts on the platform side only. Requests remembered by LocalNotificationManager stay in its map,
// and turning on its debug mode afterwards would schedule them again.
void LocalNotificationService::removeAllNotification() {
    qvLog(QvLogLevel::Debug, "QV", "LocalNotificationService::removeAllNotification -->");
    NQS::jni::ServiceMethod call(
        kClassPath, "removeAllNotification", "()V",
        {"LocalNotificationService::removeAllNotification: ERROR LocalNotificationService is null\n",
         "LocalNotificationService::removeAllNotification: ERROR localNotificationService is null\n",
         "LocalNotificationService::removeAllNotification: ERROR removeAllNotificationMethod is null\n"});
    if (!call.ok()) {
        return;
    }
    // Matches the "()V" signature, so no argument may be added here without changing it too.
    call.callVoid();
    qvLog(QvLogLevel::Debug, "QV", "LocalNotificationService::removeAllNotification <--");
}

} // namespace qvServices
