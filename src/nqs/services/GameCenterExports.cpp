// The game services' events from the Java side (class
// com.brevlin.mobile.services.GoogleServiceDelegateWrapperJni). Each runs on
// a Java thread: it copies its arguments and hands the rest to the GL thread,
// where observers of the notifications change screens and the game data.
#include "nqs/jni/ExportGuard.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/GameCenter.h"
#include "nqs/services/GameCenterSupport.h"
#include "nqs/threading/GlThreadQueue.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <jni.h>

#include <string>

namespace {

// Queues the post instead of making it here, since this runs on a Java thread while the observers
// change screens and game data that belong to the GL thread.
void postLater(const char* name) {
    // The queued task outlives this call, so the lambda captures its own copy of the text and not
    // the pointer it was given.
    std::string notification = name;
    NQS::GlThreadQueue::instance().post(
        [notification] { NQS::NotificationCenter::m_sharedInstance.postNotification(notification); });
}

} // namespace

// Pastes the method onto the JNI form of the class name. The VM finds native methods by this
// symbol, so the Java package, class and method names must stay in step with it.
#define GAME_SERVICES_EXPORT(method) Java_com_brevlin_mobile_services_GoogleServiceDelegateWrapperJni_##method
// The same name as text for runExport; keep its prefix equal to the one above, or log lines would
// name another function.
#define GAME_SERVICES_NAME(method) "Java_com_brevlin_mobile_services_GoogleServiceDelegateWrapperJni_" #method

extern "C" {

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(leaderboardWillShow)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(leaderboardWillShow), [] { postLater("LeaderboardWillShow"); });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(leaderboardDidClose)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(leaderboardDidClose), [] { postLater("LeaderboardDidClose"); });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(achievementsWillShow)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(achievementsWillShow), [] { postLater("AchievementsWillShow"); });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(achievementsDidClose)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(achievementsDidClose), [] { postLater("AchievementsDidClose"); });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(socialServiceConnected)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(socialServiceConnected), [] {
        // One task holds all three steps, so they run in this order within a single drain. An
        // exception from the submission would skip both the flag and the notification.
        NQS::GlThreadQueue::instance().post([] {
            // Values and progress reached while offline go out first.
            NQS::gamecenter::submitOfflineProgress();
            // Set before the post, so an observer that reads the flag while handling the
            // notification already finds it true.
            NQS::GameCenter::m_isConnected = true;
            NQS::NotificationCenter::m_sharedInstance.postNotification("SocialGameServiceConnected");
        });
    });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(connectDialogWillShow)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(connectDialogWillShow), [] { postLater("ConnectDialogWillShow"); });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(connectDialogDidClose)(JNIEnv*, jobject) {
    NQS::jni::runExport(GAME_SERVICES_NAME(connectDialogDidClose), [] { postLater("ConnectDialogDidClose"); });
}

JNIEXPORT void JNICALL GAME_SERVICES_EXPORT(connectionFailed)(JNIEnv* env, jobject, jstring errorCode) {
    NQS::jni::runExport(GAME_SERVICES_NAME(connectionFailed), [env, errorCode] {
        // The jstring and env are valid only on this thread and during this call, so the text must
        // be copied before anything is queued.
        std::string code = NQS::jni::copyString(env, errorCode);
        qvLog(QvLogLevel::Debug, "QV", "GoogleService connection error: %s", code.c_str());
        // Only the copied text is captured; the payload objects are created, used and released
        // inside the task, on the GL thread.
        NQS::GlThreadQueue::instance().post([code] {
            auto* payload = new engine::Dictionary();
            auto* text = new engine::String(code);
            payload->setObject(text, "errorCode");
            // Gives up the creation reference; from here the dictionary's entry keeps the text
            // alive.
            text->release();
            // The payload is a raw counted pointer, so both the throwing and the normal path must
            // release it, each exactly once.
            try {
                NQS::NotificationCenter::m_sharedInstance.postNotification("SocialGameServiceFailedToConnect",
                                                                           NQS::NotificationData(payload));
            } catch (...) {
                payload->release();
                throw;
            }
            payload->release();
        });
    });
}

} // extern "C"
