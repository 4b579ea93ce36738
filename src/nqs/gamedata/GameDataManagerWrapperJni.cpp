// The Java side's door to the score table. getScore and scoreExists answer
// at once on the calling Java thread, reading the table under its lock, so
// they never wait for the GL thread (which may be paused). setScore changes
// the score, and so posts notifications that reach screens, on the GL thread.
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/jni/ExportGuard.h"
#include "nqs/threading/GlThreadQueue.h"

#include <jni.h>

#include <string>

namespace {

// The id's characters, copied and released at once; empty for a null string.
std::string copyId(JNIEnv* env, jstring scoreId) {
    if (env == nullptr || scoreId == nullptr) {
        return std::string();
    }
    const char* chars = env->GetStringUTFChars(scoreId, nullptr);
    if (chars == nullptr) {
        return std::string();
    }
    std::string id = chars;
    env->ReleaseStringUTFChars(scoreId, chars);
    return id;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_brevlin_mobile_services_GameDataManagerWrapperJni_getScore(JNIEnv* env, jobject,
                                                                                           jstring scoreId) {
    return NQS::jni::runExport("Java_com_brevlin_mobile_services_GameDataManagerWrapperJni_getScore", jint(-1), [&] {
        int value = -1;
        NQS::GameDataManager::sharedGameDataManager().scoresInternal().readValue(copyId(env, scoreId), value);
        return jint(value);
    });
}

JNIEXPORT void JNICALL Java_com_brevlin_mobile_services_GameDataManagerWrapperJni_setScore(JNIEnv* env, jobject,
                                                                                           jstring scoreId,
                                                                                           jint value) {
    NQS::jni::runExport("Java_com_brevlin_mobile_services_GameDataManagerWrapperJni_setScore", [&] {
        std::string id = copyId(env, scoreId);
        int newValue = value;
        NQS::GlThreadQueue::instance().post([id, newValue] {
            NQS::Scores& scores = NQS::GameDataManager::sharedGameDataManager().scores();
            if (scores.exists(id)) {
                scores.getScore(id).setValue(newValue);
            }
        });
    });
}

JNIEXPORT jboolean JNICALL Java_com_brevlin_mobile_services_GameDataManagerWrapperJni_scoreExists(JNIEnv* env, jobject,
                                                                                                  jstring scoreId) {
    return NQS::jni::runExport(
        "Java_com_brevlin_mobile_services_GameDataManagerWrapperJni_scoreExists", jboolean(JNI_FALSE), [&] {
            bool exists = NQS::GameDataManager::sharedGameDataManager().scores().exists(copyId(env, scoreId));
            return jboolean(exists ? JNI_TRUE : JNI_FALSE);
        });
}

} // extern "C"
