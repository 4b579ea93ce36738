#include "nqs/services/GameLevelData.h"

#include "core/qvzorb/QVDictionary.h"
#include "nqs/jni/JniHelper.h"

#include <android/log.h>

#include <cstring>
#include <mutex>
#include <string>

namespace {

JavaVM* g_vm = nullptr;

// The language last handed to the Java side, for the log lines.
std::mutex g_languageMutex;
std::string g_language = "(none)";

constexpr const char* kTag = "GameLevelData";

#define LEVEL_LOG(...) __android_log_print(ANDROID_LOG_ERROR, kTag, __VA_ARGS__)

const char* text(const char* s) { return s != nullptr ? s : ""; }

void rememberLanguage(const char* language) {
    std::lock_guard<std::mutex> lock(g_languageMutex);
    g_language = text(language);
}

std::string language() {
    std::lock_guard<std::mutex> lock(g_languageMutex);
    return g_language;
}

// A lookup or call that failed leaves a Java exception; clear it before going on.
bool failed(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return true;
    }
    return false;
}

} // namespace

void GameLevelData::setVM(JavaVM* vm) { g_vm = vm; }

JNIEnv* GameLevelData::getJNIEnv() {
    if (g_vm == nullptr) {
        LEVEL_LOG("failed to get JNIEnv");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0 || env == nullptr) {
        LEVEL_LOG("failed to get JNIEnv");
        return nullptr;
    }
    return env;
}

bool GameLevelData::getGameLevelDataObject(JNIEnv* env, jclass& gameLevelDataClass, jobject& serviceObject) {
    gameLevelDataClass = nullptr;
    serviceObject = nullptr;
    jclass managerClass = NQS::jni::findClass(env, "com/brevlin/zorbkit/core/ServiceManager");
    if (managerClass == nullptr) {
        LEVEL_LOG("failed to find class ServiceManager");
        return false;
    }
    NQS::jni::LocalRef<jclass> manager(env, managerClass);
    NQS::jni::LocalRef<jclass> levelClass(env, NQS::jni::findClass(env, "com/brevlin/zorbkit/services/GameLevelData"));
    if (!levelClass) {
        LEVEL_LOG("failed to find class GameLevelData");
        return false;
    }
    jmethodID instance =
        env->GetStaticMethodID(managerClass, "instance", "()Lcom/brevlin/zorbkit/core/ServiceManager;");
    if (instance == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("failed to get the method 'instance' from class ServiceManager");
        return false;
    }
    NQS::jni::LocalRef<jobject> root(env, env->CallStaticObjectMethod(managerClass, instance));
    if (failed(env) || !root) {
        LEVEL_LOG("Call to ServiceManager.instance failed");
        return false;
    }
    jmethodID getGameLevelData =
        env->GetMethodID(managerClass, "getGameLevelData", "()Lcom/brevlin/zorbkit/services/GameLevelData;");
    if (getGameLevelData == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("failed to get the method 'getGameLevelData' from class ServiceManager");
        return false;
    }
    NQS::jni::LocalRef<jobject> service(env, env->CallObjectMethod(root.get(), getGameLevelData));
    if (failed(env) || !service) {
        LEVEL_LOG("Call to ServiceManager.getGameLevelData failed");
        return false;
    }
    gameLevelDataClass = levelClass.release();
    serviceObject = service.release();
    return true;
}

qvzorb::QVDictionary* GameLevelData::getData(const char* name) {
    LEVEL_LOG("getData: %s ----------->", text(name));
    JNIEnv* env = getJNIEnv();
    jclass levelClass = nullptr;
    jobject service = nullptr;
    if (env == nullptr || name == nullptr || !getGameLevelDataObject(env, levelClass, service)) {
        LEVEL_LOG("getData(%s) failed", text(name));
        return nullptr;
    }
    NQS::jni::LocalRef<jclass> classRef(env, levelClass);
    NQS::jni::LocalRef<jobject> serviceRef(env, service);
    jmethodID read = env->GetMethodID(levelClass, "getDataFileContent", "(Ljava/lang/String;)Ljava/lang/String;");
    if (read == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("failed to get the method 'getDataFileContent(%s)' from class GameLevelData, language: %s", name,
                  language().c_str());
        return nullptr;
    }
    NQS::jni::LocalRef<jstring> javaName(env, NQS::jni::newString(env, name));
    NQS::jni::LocalRef<jstring> content(env, static_cast<jstring>(env->CallObjectMethod(service, read, javaName.get())));
    if (failed(env) || !content) {
        LEVEL_LOG("getData(%s) failed on call to GameLevelData::getDataFileContent", name);
        return nullptr;
    }
    const char* chars = env->GetStringUTFChars(content.get(), nullptr);
    if (chars == nullptr) {
        failed(env);
        LEVEL_LOG("getData(%s) failed on call to GameLevelData::getDataFileContent", name);
        return nullptr;
    }
    qvzorb::QVDictionary* data =
        qvzorb::QVDictionary::createWithContentsOfFile(chars, static_cast<unsigned int>(std::strlen(chars)));
    env->ReleaseStringUTFChars(content.get(), chars);
    LEVEL_LOG("getData <----------->");
    return data;
}

void GameLevelData::init(const char* language, const char* baseDir) {
    LEVEL_LOG("init: %s, %s ----------->", text(language), text(baseDir));
    JNIEnv* env = getJNIEnv();
    jclass levelClass = nullptr;
    jobject service = nullptr;
    if (env == nullptr || !getGameLevelDataObject(env, levelClass, service)) {
        LEVEL_LOG("init(%s, %s) failed", text(language), text(baseDir));
        return;
    }
    NQS::jni::LocalRef<jclass> classRef(env, levelClass);
    NQS::jni::LocalRef<jobject> serviceRef(env, service);
    jmethodID method = env->GetMethodID(levelClass, "init", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (method == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("failed to get the method 'init(%s, %s)' from class GameLevelData, language: %s, baseDir: %s",
                  text(language), text(baseDir), text(language), text(baseDir));
        return;
    }
    NQS::jni::LocalRef<jstring> javaLanguage(env, NQS::jni::newString(env, language));
    NQS::jni::LocalRef<jstring> javaBaseDir(env, NQS::jni::newString(env, baseDir));
    env->CallVoidMethod(service, method, javaLanguage.get(), javaBaseDir.get());
    if (!failed(env)) {
        rememberLanguage(language);
    }
    LEVEL_LOG("init <-----------");
}

void GameLevelData::setLanguage(const char* language) {
    LEVEL_LOG("setLanguage: %s ----------->", text(language));
    JNIEnv* env = getJNIEnv();
    jclass levelClass = nullptr;
    jobject service = nullptr;
    if (env == nullptr || !getGameLevelDataObject(env, levelClass, service)) {
        LEVEL_LOG("setLanguage(%s) failed", text(language));
        return;
    }
    NQS::jni::LocalRef<jclass> classRef(env, levelClass);
    NQS::jni::LocalRef<jobject> serviceRef(env, service);
    jmethodID method = env->GetMethodID(levelClass, "setLanguage", "(Ljava/lang/String;)V");
    if (method == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("failed to get the method 'setLanguage(%s)' from class GameLevelData, language: %s", text(language),
                  text(language));
        return;
    }
    NQS::jni::LocalRef<jstring> javaLanguage(env, NQS::jni::newString(env, language));
    env->CallVoidMethod(service, method, javaLanguage.get());
    if (!failed(env)) {
        rememberLanguage(language);
    }
    LEVEL_LOG("setLanguage <-----------");
}
