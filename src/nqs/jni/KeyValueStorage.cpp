/*
 * Reads, writes and deletes text values by calling a Java service, with each key extended by a
 * prefix that all instances share. An operation finds the service object and the method, makes
 * sure the prefix is known, builds the full key and only then calls Java. The prefix itself comes
 * from the same Java service, so fixing it makes a lookup and a call of its own. A missing piece,
 * an unknown name or a Java exception ends the operation with false.
 */
#include "nqs/jni/KeyValueStorage.h"

#include "nqs/jni/JniHelper.h"
#include "nqs/jni/VMService.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

#include <cstring>

namespace NQS {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/KeyValueStorage";

// The prefix and the key joined in a buffer on the stack when they fit, as
// every key of the game data does: the screen reads keys every second.
jstring fullKey(JNIEnv* env, const std::string& key) {
    // Call only after ensureKeyPrefix has returned true; an empty prefix would give the bare key.
    const std::string& prefix = KeyValueStorage::m_keyPrefix;
    char joined[256];
    // One byte is needed for the terminator: prefix and key of 255 bytes together still fit, 256
    // take the path through the heap.
    if (prefix.size() + key.size() >= sizeof joined) {
        return jni::newString(env, (prefix + key).c_str());
    }
    std::memcpy(joined, prefix.data(), prefix.size());
    std::memcpy(joined + prefix.size(), key.data(), key.size());
    joined[prefix.size() + key.size()] = '\0';
    return jni::newString(env, joined);
}

} // namespace

std::string KeyValueStorage::m_keyPrefix;

namespace {
// The next store asks Java for the application name again.
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::KeyValueStorage key prefix",
                                   [] { KeyValueStorage::m_keyPrefix.clear(); });
} // namespace

// Pass a null instance to look up a further method for an object already held. On failure
// *instance is either null or untouched, so a caller that set it to null has nothing to delete.
bool getInstanceAndMethod(jobject* instance, jmethodID* method, const char* methodName, const char* signature) {
    JNIEnv* env = ::getEnv();
    // cachedClass answers null for a null environment, so this one test covers both cases and env
    // is valid below it.
    jclass storageClass = jni::cachedClass(env, kClassPath);
    if (storageClass == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "KeyValueStorage::getInstanceAndMethod %s class is null\n", kClassPath);
        return false;
    }
    if (instance != nullptr) {
        *instance = getSingleton(storageClass);
        if (*instance == nullptr) {
            qvLog(QvLogLevel::Debug, "QV", "KeyValueStorage::getInstanceAndMethod instance of %s is null\n",
                  kClassPath);
            return false;
        }
    }
    *method = jni::cachedMethod(env, storageClass, methodName, signature);
    // A failed lookup leaves Java's exception pending; it is cleared before anything else is asked
    // of Java.
    if (*method == nullptr) {
        jni::clearException(env);
        qvLog(QvLogLevel::Debug, "QV", "KeyValueStorage::getInstanceAndMethod method %s:%s with params '%s' is null\n",
              kClassPath, methodName, signature);
        if (instance != nullptr) {
            env->DeleteLocalRef(*instance);
            *instance = nullptr;
        }
        return false;
    }
    return true;
}

// The result is ignored: if the name is not known yet, the first read, write or delete tries
// again.
KeyValueStorage::KeyValueStorage() { ensureKeyPrefix(); }

KeyValueStorage::~KeyValueStorage() = default;

// An empty m_keyPrefix means "not known yet"; once filled it is not asked for again until
// something clears it.
bool KeyValueStorage::ensureKeyPrefix() {
    if (!m_keyPrefix.empty()) {
        return true;
    }
    std::string name = getApplicationName();
    if (name.empty()) {
        // Fixing ".1.DefaultUser." now would file every score under the wrong
        // key for the rest of the process; ask again next time instead.
        qvLog(QvLogLevel::Debug, "QV", "KeyValueStorage: the application name is not known yet\n");
        return false;
    }
    // With the name "Game" the prefix is "Game.1.DefaultUser." and the key "score" is stored as
    // "Game.1.DefaultUser.score".
    m_keyPrefix = name + ".1." + "DefaultUser" + ".";
    return true;
}

std::string KeyValueStorage::getApplicationName() {
    jobject instance = nullptr;
    jmethodID method = nullptr;
    if (!getInstanceAndMethod(&instance, &method, "getApplicationName", "()Ljava/lang/String;")) {
        return {};
    }
    JNIEnv* env = ::getEnv();
    // Takes over the service object, so both returns below delete it.
    jni::LocalRef<jobject> service(env, instance);
    auto answer = static_cast<jstring>(env->CallObjectMethod(instance, method));
    // After an exception the answer means nothing, so this check comes before the answer is
    // touched.
    if (jni::clearException(env)) {
        return {};
    }
    return getStdStringFromJStringAndFreeMemory(answer);
}

bool KeyValueStorage::readKeyValue(const std::string& key, std::string& value) {
    value.clear();
    jobject instance = nullptr;
    jmethodID hasKey = nullptr;
    if (!getInstanceAndMethod(&instance, &hasKey, "hasKey", "(Ljava/lang/String;)Z")) {
        return false;
    }
    JNIEnv* env = ::getEnv();
    jni::LocalRef<jobject> service(env, instance);
    jmethodID read = nullptr;
    // The object from the first lookup serves both methods, hence the null instance.
    if (!getInstanceAndMethod(nullptr, &read, "readKeyValue", "(Ljava/lang/String;)Ljava/lang/String;")) {
        return false;
    }
    if (!ensureKeyPrefix()) {
        return false;
    }
    jni::LocalRef<jstring> javaKey(env, fullKey(env, key));
    // hasKey is asked separately because the text alone cannot tell a missing key from one with an
    // empty value.
    bool exists = env->CallBooleanMethod(instance, hasKey, javaKey.get()) == JNI_TRUE;
    if (jni::clearException(env)) {
        return false;
    }
    if (exists) {
        auto answer = static_cast<jstring>(env->CallObjectMethod(instance, read, javaKey.get()));
        if (jni::clearException(env)) {
            return false;
        }
        // A null answer becomes an empty value, and the result is still true because the key
        // exists.
        value = getStdStringFromJStringAndFreeMemory(answer);
    }
    return exists;
}

bool KeyValueStorage::writeKeyValue(const std::string& key, const std::string& value) {
    return askWithFullKey("writeKeyValue", "(Ljava/lang/String;Ljava/lang/String;)Z", key, &value);
}

bool KeyValueStorage::deleteKeyValue(const std::string& key) {
    return askWithFullKey("deleteKeyValue", "(Ljava/lang/String;)Z", key, nullptr);
}

// Shared by write and delete. Whether value is null decides the number of arguments passed, so it
// must agree with the signature: two strings for a write, one for a delete.
bool KeyValueStorage::askWithFullKey(const char* methodName, const char* signature, const std::string& key,
                                     const std::string* value) {
    jobject instance = nullptr;
    jmethodID method = nullptr;
    if (!getInstanceAndMethod(&instance, &method, methodName, signature)) {
        return false;
    }
    JNIEnv* env = ::getEnv();
    jni::LocalRef<jobject> service(env, instance);
    if (!ensureKeyPrefix()) {
        return false;
    }
    jni::LocalRef<jstring> javaKey(env, fullKey(env, key));
    jni::LocalRef<jstring> javaValue(env, value != nullptr ? jni::newString(env, value->c_str()) : nullptr);
    jboolean answer = value != nullptr ? env->CallBooleanMethod(instance, method, javaKey.get(), javaValue.get())
                                       : env->CallBooleanMethod(instance, method, javaKey.get());
    // The exception is cleared first, whatever the answer was; a false from Java and a throw look
    // the same to the caller.
    return !jni::clearException(env) && answer == JNI_TRUE;
}

} // namespace NQS
