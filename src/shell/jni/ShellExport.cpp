/*
 * Copies Java strings and arrays into owned C++ values, so that queued tasks need no Java
 * reference, and halts the director while a Java screen is open. The copy helpers clear a pending
 * Java exception themselves, since most JNI calls are not allowed while one is pending.
 */
#include "shell/jni/ShellExport.h"

#include "nqs/jni/JniHelper.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Director.h>

namespace qvServices {
namespace exports {

void queueNotification(const char* exportName, const char* notification, float delaySeconds) {
    // The name becomes a std::string before anything is queued, so the caller's pointer need not
    // outlive the call.
    queue(
        exportName,
        [notification = std::string(notification)]() -> Task {
            return [notification] { NQS::NotificationCenter::m_sharedInstance.postNotification(notification); };
        },
        delaySeconds);
}

std::optional<std::string> copyNullableString(JNIEnv* env, jstring text) {
    if (text == nullptr) return std::nullopt;
    return NQS::jni::copyString(env, text);
}

std::vector<std::optional<std::string>> copyStringArray(JNIEnv* env, jobjectArray array) {
    std::vector<std::optional<std::string>> copies;
    if (env == nullptr || array == nullptr) return copies;
    const jsize length = env->GetArrayLength(array);
    copies.reserve(static_cast<std::size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        // LocalRef frees each element within its turn, so a long array does not fill the local
        // reference table.
        NQS::jni::LocalRef<jstring> element(env, static_cast<jstring>(env->GetObjectArrayElement(array, i)));
        // A failed read ends the copy; the elements before it are still returned.
        if (NQS::jni::clearException(env)) break;
        copies.push_back(copyNullableString(env, element.get()));
    }
    return copies;
}

std::vector<jint> copyIntArray(JNIEnv* env, jintArray array) {
    std::vector<jint> copies;
    if (env == nullptr || array == nullptr) return copies;
    const jsize length = env->GetArrayLength(array);
    copies.resize(static_cast<std::size_t>(length));
    if (length > 0) env->GetIntArrayRegion(array, 0, length, copies.data());
    // Unlike the string array, a failed read gives an empty result, not zeros.
    if (NQS::jni::clearException(env)) copies.clear();
    return copies;
}

} // namespace exports

JavaScreenPause::JavaScreenPause() {
    engine::Director& director = engine::Director::instance();
    director.stopAnimation();
    director.pause();
}

JavaScreenPause::~JavaScreenPause() {
    engine::Director& director = engine::Director::instance();
    director.startAnimation();
    director.resume();
}

} // namespace qvServices
