/*
 * Fetches document text and hands over language settings through JNI. getData, init and
 * setLanguage all go through callService, which gets an env for the calling thread, walks from
 * ServiceManager.instance to the service object, looks up the method and runs the caller's lambda
 * with them. Nothing found on the way is cached, so each call repeats the lookups. The shared
 * state is the VM pointer, which setVM must fill first, and the last language handed over, which
 * is guarded by a mutex and used only for log text.
 */
#include "nqs/services/GameLevelData.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/testing/ResetForTests.h"
#include "nqs/jni/JniHelper.h"

#include <android/log.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// Has no lock, so set it before other threads call in. The VM pointer is valid on every thread,
// unlike a JNIEnv, which is why only this one is kept.
JavaVM* g_vm = nullptr;

// The language last handed to the Java side, for the log lines.
std::mutex g_languageMutex;
// Changes only after a Java call that threw nothing, so it can lag behind the language last asked
// for.
std::string g_language = "(none)";

constexpr const char* kTag = "GameLevelData";

// No VM until setVM, as at load.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::nqs, "GameLevelData", [] {
    g_vm = nullptr;
    std::lock_guard<std::mutex> lock(g_languageMutex);
    g_language = "(none)";
});

#define LEVEL_LOG(...) __android_log_print(ANDROID_LOG_ERROR, kTag, __VA_ARGS__)

// Passing null to a %s conversion is undefined behaviour, so null is logged as empty text.
const char* text(const char* s) { return s != nullptr ? s : ""; }

void rememberLanguage(const char* language) {
    std::lock_guard<std::mutex> lock(g_languageMutex);
    g_language = text(language);
}

// Returns a copy made under the lock, so the caller can use the text while another thread changes
// the original.
std::string language() {
    std::lock_guard<std::mutex> lock(g_languageMutex);
    return g_language;
}

// A lookup or call that failed leaves a Java exception; clear it before going on.
bool failed(JNIEnv* env) {
    // Clearing makes this a one-time test: a second call right after a true answer gives false, so
    // callers act on the first. Describing comes before clearing because it needs the pending
    // exception.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return true;
    }
    return false;
}

} // namespace

void GameLevelData::setVM(JavaVM* vm) { g_vm = vm; }

// Gives the env of the calling thread, or null with a log line when no VM is set or the thread
// cannot be attached. The result must not be passed to another thread.
JNIEnv* GameLevelData::getJNIEnv() {
    if (g_vm == nullptr) {
        LEVEL_LOG("failed to get JNIEnv");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // The result of GetEnv is not examined; the attach below decides. On a thread already attached
    // it merely yields the existing env, on a native thread it attaches it.
    g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0 || env == nullptr) {
        LEVEL_LOG("failed to get JNIEnv");
        return nullptr;
    }
    return env;
}

// Holds every reference in a LocalRef until the last step has succeeded, so each early return
// frees what was found so far and leaves both outputs null.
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
    // When the lookup gives null, the || skips failed(env), so the call in the body clears the
    // pending NoSuchMethodError. Left pending, it would make the next JNI call illegal.
    if (instance == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("failed to get the method 'instance' from class ServiceManager");
        return false;
    }
    NQS::jni::LocalRef<jobject> root(env, env->CallStaticObjectMethod(managerClass, instance));
    // Here failed(env) stands first, so a thrown exception is cleared before the result is looked
    // at. A null result without an exception also counts as failure.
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
    // Ownership of both local references passes to the caller only now, with nothing left that can
    // fail.
    gameLevelDataClass = levelClass.release();
    serviceObject = service.release();
    return true;
}

namespace {

// Declared separately to carry the attribute, which lets the compiler check the arguments against
// the pattern; GCC does not accept it on a definition.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

std::string format(const char* pattern, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, pattern);
    // Writes at most 1023 characters and a terminator; a longer line is cut, which shortens the
    // log text only.
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

} // namespace

// Callers format both log lines before the call, so that work is done even when neither is needed.
// The template can live here because all its users are in this file.
template <typename Call>
bool GameLevelData::callService(const char* methodName, const char* signature, const std::string& failedLine,
                                const std::string& missingLine, Call call) {
    JNIEnv* env = getJNIEnv();
    jclass levelClass = nullptr;
    jobject service = nullptr;
    if (env == nullptr || !getGameLevelDataObject(env, levelClass, service)) {
        LEVEL_LOG("%s", failedLine.c_str());
        return false;
    }
    // Takes over the two references from getGameLevelDataObject; they are freed on return, so the
    // lambda must not keep the service object.
    NQS::jni::LocalRef<jclass> classRef(env, levelClass);
    NQS::jni::LocalRef<jobject> serviceRef(env, service);
    jmethodID method = env->GetMethodID(levelClass, methodName, signature);
    if (method == nullptr || failed(env)) {
        failed(env);
        LEVEL_LOG("%s", missingLine.c_str());
        return false;
    }
    return call(env, service, method);
}

qvzorb::QVDictionary* GameLevelData::getData(const char* name) {
    LEVEL_LOG("getData: %s ----------->", text(name));
    // Must come before the format calls below, which pass name straight to %s.
    if (name == nullptr) {
        LEVEL_LOG("getData(%s) failed", text(name));
        return nullptr;
    }
    // Filled by the lambda. It stays null when the text arrived but held no dictionary:
    // callService then still gives true and null is returned at the end.
    qvzorb::QVDictionary* data = nullptr;
    bool read = callService(
        "getDataFileContent", "(Ljava/lang/String;)Ljava/lang/String;", format("getData(%s) failed", name),
        format("failed to get the method 'getDataFileContent(%s)' from class GameLevelData, language: %s", name,
               language().c_str()),
        [&](JNIEnv* env, jobject service, jmethodID method) {
            NQS::jni::LocalRef<jstring> javaName(env, NQS::jni::newString(env, name));
            NQS::jni::LocalRef<jstring> content(
                env, static_cast<jstring>(env->CallObjectMethod(service, method, javaName.get())));
            // The order matters: failed(env) clears an exception thrown by the Java method before
            // the next JNI call, and a null content never reaches GetStringUTFChars.
            const char* chars = failed(env) || !content ? nullptr : env->GetStringUTFChars(content.get(), nullptr);
            if (chars == nullptr) {
                // Clears what GetStringUTFChars may have thrown; does nothing when the exception
                // was already cleared above.
                failed(env);
                LEVEL_LOG("getData(%s) failed on call to GameLevelData::getDataFileContent", name);
                return false;
            }
            // Receives the text itself with its length, not a path. JNI's modified UTF-8 writes a
            // zero character as two non-zero bytes, so strlen covers the whole text. Parsing has
            // to finish before the characters are released on the next line.
            data = qvzorb::QVDictionary::createWithContentsOfFile(chars, static_cast<unsigned int>(std::strlen(chars)));
            env->ReleaseStringUTFChars(content.get(), chars);
            return true;
        });
    if (!read) {
        return nullptr;
    }
    LEVEL_LOG("getData <----------->");
    return data;
}

void GameLevelData::init(const char* language, const char* baseDir) {
    LEVEL_LOG("init: %s, %s ----------->", text(language), text(baseDir));
    bool done = callService(
        "init", "(Ljava/lang/String;Ljava/lang/String;)V", format("init(%s, %s) failed", text(language), text(baseDir)),
        format("failed to get the method 'init(%s, %s)' from class GameLevelData, language: %s, baseDir: %s",
               text(language), text(baseDir), text(language), text(baseDir)),
        [&](JNIEnv* env, jobject service, jmethodID method) {
            NQS::jni::LocalRef<jstring> javaLanguage(env, NQS::jni::newString(env, language));
            NQS::jni::LocalRef<jstring> javaBaseDir(env, NQS::jni::newString(env, baseDir));
            env->CallVoidMethod(service, method, javaLanguage.get(), javaBaseDir.get());
            // A throwing Java side leaves the remembered language as it was. The lambda gives true
            // either way, so the closing log line says only that the call was made.
            if (!failed(env)) {
                rememberLanguage(language);
            }
            return true;
        });
    if (done) {
        LEVEL_LOG("init <-----------");
    }
}

void GameLevelData::setLanguage(const char* language) {
    LEVEL_LOG("setLanguage: %s ----------->", text(language));
    bool done = callService("setLanguage", "(Ljava/lang/String;)V", format("setLanguage(%s) failed", text(language)),
                            format("failed to get the method 'setLanguage(%s)' from class GameLevelData, language: %s",
                                   text(language), text(language)),
                            [&](JNIEnv* env, jobject service, jmethodID method) {
                                NQS::jni::LocalRef<jstring> javaLanguage(env, NQS::jni::newString(env, language));
                                env->CallVoidMethod(service, method, javaLanguage.get());
                                // As in init, the language is remembered only when the Java call
                                // threw nothing.
                                if (!failed(env)) {
                                    rememberLanguage(language);
                                }
                                return true;
                            });
    if (done) {
        LEVEL_LOG("setLanguage <-----------");
    }
}
