/*
 * Turns Java strings into C++ text, finds Java classes and methods and keeps them for reuse, and
 * fetches service objects from the app's injector. A service lookup goes from the thread's
 * environment to the class, then through the root injector to the object, and last to the method
 * id; a step that fails is logged and ends the lookup with null or false. Three mutexes guard
 * separate state (string ring, redirect table, class and method caches), and no function here
 * holds two of them at once.
 */
#include "nqs/jni/JniHelper.h"

#include "nqs/jni/VMService.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <tuple>
#include <utility>

// The string ring. Process-wide; the mutex only keeps two threads from
// corrupting a slot, it does not extend the life of a returned pointer.
char* gArray[100] = {};
// The next slot to fill. It runs from 0 to 100; a value of 100 wraps to slot 0 at the next
// conversion.
int gArrayIndex = 0;

namespace {

std::mutex g_ringMutex;

std::mutex g_redirectMutex;
// Lets a lookup skip the redirect mutex and table altogether while no redirect is set.
std::atomic<bool> g_hasRedirects{false};
// Hold g_redirectMutex while using the table. It is never deleted, so it stays usable while static
// objects are destroyed at exit.
std::map<std::string, std::string>& redirects() {
    static auto* table = new std::map<std::string, std::string>();
    return *table;
}

// Follows one step only: with a to b and b to c both set, a gives b. The path must not be null.
std::string redirected(const char* classPath) {
    std::string path = classPath;
    if (g_hasRedirects.load()) {
        std::lock_guard<std::mutex> lock(g_redirectMutex);
        auto it = redirects().find(path);
        if (it != redirects().end()) {
            path = it->second;
        }
    }
    return path;
}

jclass findRedirected(JNIEnv* env, const std::string& path) {
    jclass found = env->FindClass(path.c_str());
    if (found == nullptr) {
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared. It is cleared without being described, so the caller's log line is the
        // only report.
        env->ExceptionClear();
    }
    return found;
}

// The kept classes by path (redirections applied) and their methods. A class
// that stays referenced is never unloaded, so neither entry goes stale; both
// live as long as the process (the test reset leaves them: the JVM and its
// classes stay the same).
// Both are looked up by views of the caller's texts, so a hit allocates
// nothing: every call into a Java service passes here.
std::mutex g_cacheMutex;
std::map<std::string, jclass, std::less<>>& cachedClasses() {
    static auto* table = new std::map<std::string, jclass, std::less<>>();
    return *table;
}
struct MethodKey {
    // Compared as a handle, not as a class: two local references to one class could count as
    // different owners. The single global reference from cachedClass makes the entries match.
    jclass owner;
    bool isStatic;
    std::string name;
    std::string signature;
};
// Must carry the same fields as MethodKey, since MethodKeyLess compares the two with each other.
struct MethodKeyView {
    jclass owner;
    bool isStatic;
    std::string_view name;
    std::string_view signature;
};
// The is_transparent name is what lets find() take a MethodKeyView without building a MethodKey;
// std::less<> does the same for the class map. Strings and views compare by content, so both key
// forms sort alike.
struct MethodKeyLess {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        return std::tie(a.owner, a.isStatic, a.name, a.signature) < std::tie(b.owner, b.isStatic, b.name, b.signature);
    }
};
std::map<MethodKey, jmethodID, MethodKeyLess>& cachedMethods() {
    static auto* table = new std::map<MethodKey, jmethodID, MethodKeyLess>();
    return *table;
}

// A null argument gives null with no exception pending, unlike a method that Java does not have.
jmethodID cachedMethodOf(JNIEnv* env, jclass owner, const char* name, const char* signature, bool isStatic) {
    if (env == nullptr || owner == nullptr || name == nullptr || signature == nullptr) {
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = cachedMethods().find(MethodKeyView{owner, isStatic, name, signature});
        if (it != cachedMethods().end()) {
            return it->second;
        }
    }
    // Looked up without the lock: finding a method can initialise the class and so run Java code,
    // and if that code came back into this cache on the same thread it would wait for itself.
    jmethodID id = isStatic ? env->GetStaticMethodID(owner, name, signature) : env->GetMethodID(owner, name, signature);
    if (id != nullptr) {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        // If another thread stored the same key in the meantime, emplace leaves that entry alone.
        // Both threads hold the id of the same method, so either one will do.
        cachedMethods().emplace(MethodKey{owner, isStatic, name, signature}, id);
    }
    return id;
}

} // namespace

namespace NQS {
namespace jni {

jclass findClass(JNIEnv* env, const char* classPath) {
    if (env == nullptr || classPath == nullptr) {
        return nullptr;
    }
    return findRedirected(env, redirected(classPath));
}

// Looks in the cache first, and only on a miss asks Java and trades the local reference for a
// global one.
jclass cachedClass(JNIEnv* env, const char* classPath) {
    if (env == nullptr || classPath == nullptr) {
        return nullptr;
    }
    // Without redirects the caller's path is itself the key, so a hit needs no std::string.
    if (!g_hasRedirects.load()) {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = cachedClasses().find(std::string_view(classPath));
        if (it != cachedClasses().end()) {
            return it->second;
        }
    }
    // The key is the redirected path. With A redirected to B, a lookup of A uses the entry for B;
    // an older entry for A stays in the table and serves again once the redirects are dropped.
    std::string path = redirected(classPath);
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = cachedClasses().find(path);
        if (it != cachedClasses().end()) {
            return it->second;
        }
    }
    jclass local = findRedirected(env, path);
    if (local == nullptr) {
        return nullptr;
    }
    // A local reference is valid only on this thread and until the native call returns, so only a
    // global one can be kept in the table.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global == nullptr) {
        clearException(env);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto [it, added] = cachedClasses().emplace(path, global);
    if (!added) {
        // Another thread kept the class first.
        env->DeleteGlobalRef(global);
    }
    // Callers of one path all get the same reference, also after a race, which the method cache
    // relies on for its keys.
    return it->second;
}

jmethodID cachedMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    return cachedMethodOf(env, owner, name, signature, false);
}

jmethodID cachedStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    return cachedMethodOf(env, owner, name, signature, true);
}

// The result tells the caller whether the value of the preceding Java call may be used at all.
bool clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

std::string copyString(JNIEnv* env, jstring text) {
    std::string result;
    if (env == nullptr || text == nullptr) {
        return result;
    }
    // Null here means the characters could not be provided, with an exception pending; the caller
    // then gets an empty string.
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars != nullptr) {
        result = chars;
        env->ReleaseStringUTFChars(text, chars);
    } else {
        clearException(env);
    }
    return result;
}

jstring newString(JNIEnv* env, const char* text) {
    if (env == nullptr || text == nullptr) {
        return nullptr;
    }
    jstring result = env->NewStringUTF(text);
    clearException(env);
    return result;
}

void redirectClassForTests(const std::string& from, const std::string& to) {
    std::lock_guard<std::mutex> lock(g_redirectMutex);
    redirects()[from] = to;
    // Set after the entry and under the same lock, so a reader that sees the flag waits for the
    // lock and then finds the entry.
    g_hasRedirects = true;
}

// Pointers handed out earlier by getStringFromJStringAndFreeMemory are dead after this call.
void resetForTests() {
    {
        std::lock_guard<std::mutex> lock(g_redirectMutex);
        redirects().clear();
        g_hasRedirects = false;
    }
    std::lock_guard<std::mutex> lock(g_ringMutex);
    for (char*& slot : gArray) {
        std::free(slot);
        slot = nullptr;
    }
    gArrayIndex = 0;
}

namespace {
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::jni", [] { resetForTests(); });
}

} // namespace jni
} // namespace NQS

std::string getStdStringFromJStringAndFreeMemory(jstring text) {
    if (text == nullptr) {
        return {};
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return {};
    }
    std::string result;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars != nullptr) {
        result = chars;
        env->ReleaseStringUTFChars(text, chars);
    } else {
        NQS::jni::clearException(env);
    }
    // Reached whether or not the conversion worked, so a loop over many strings does not pile up
    // local references.
    env->DeleteLocalRef(text);
    return result;
}

const char* getStringFromJStringAndFreeMemory(jstring text) {
    // Converted before the ring is locked, so no Java call is made under that mutex.
    std::string converted = getStdStringFromJStringAndFreeMemory(text);
    // Stays null for an empty text, yet still takes up a slot below.
    char* copy = nullptr;
    if (!converted.empty()) {
        copy = static_cast<char*>(std::malloc(converted.size() + 1));
        std::memcpy(copy, converted.c_str(), converted.size() + 1);
    }
    std::lock_guard<std::mutex> lock(g_ringMutex);
    // The first conversion fills slot 0 and the 100th slot 99, leaving the index at 100. The 101st
    // computes 100 % 100 = 0, frees the first text and sets the index to 1.
    int slot = gArrayIndex % 100;
    std::free(gArray[slot]);
    gArray[slot] = copy;
    gArrayIndex = slot + 1;
    return copy;
}

jobject getInjector() {
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return nullptr;
    }
    // A kept global reference, so no return path deletes it.
    jclass diClass = NQS::jni::cachedClass(env, "com/brevlin/mobile/services/di/DI");
    if (diClass == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR diClass is null\n");
        return nullptr;
    }
    jmethodID getRootInjectorMethod =
        NQS::jni::cachedStaticMethod(env, diClass, "getRootInjector", "()Lcom/google/inject/Injector;");
    if (getRootInjectorMethod == nullptr) {
        NQS::jni::clearException(env);
        qvLog(QvLogLevel::Debug, "QV", "ERROR getRootInjectorMethod is null\n");
        return nullptr;
    }
    jobject injector = env->CallStaticObjectMethod(diClass, getRootInjectorMethod);
    // clearException must come first in the condition: it has to run even when the result is null,
    // or the exception would stay pending.
    if (NQS::jni::clearException(env) || injector == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR injector is null\n");
        return nullptr;
    }
    return injector;
}

jobject getSingleton(jclass serviceClass) {
    if (serviceClass == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR instanceClass is null\n");
        return nullptr;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return nullptr;
    }
    // Deletes the injector's local reference on every return below.
    NQS::jni::LocalRef<jobject> injector(env, getInjector());
    if (!injector) {
        return nullptr;
    }
    jclass injectorClass = NQS::jni::cachedClass(env, "com/google/inject/Injector");
    if (injectorClass == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR injectorClass is null\n");
        return nullptr;
    }
    // Looked up on the Injector interface, so it fits whatever class the root injector really has.
    jmethodID getInstanceMethod =
        NQS::jni::cachedMethod(env, injectorClass, "getInstance", "(Ljava/lang/Class;)Ljava/lang/Object;");
    if (getInstanceMethod == nullptr) {
        NQS::jni::clearException(env);
        qvLog(QvLogLevel::Debug, "QV", "ERROR getInstanceMethod is null\n");
        return nullptr;
    }
    jobject instance = env->CallObjectMethod(injector.get(), getInstanceMethod, serviceClass);
    if (NQS::jni::clearException(env) || instance == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR instance is null\n");
        return nullptr;
    }
    return instance;
}

bool getMethodInfo(QvJniMethodInfo_& info, const char* className, const char* methodName, const char* signature) {
    // Reset first, so that after a failure the caller holds only nulls and deleteMethodInfo has
    // nothing to delete.
    info = QvJniMethodInfo_{};
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    // Uses findClass, not cachedClass, because deleteMethodInfo deletes classID as a local
    // reference; a kept global one must never get there.
    jclass classID = NQS::jni::findClass(env, className);
    if (classID == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR getting classID '%s'", className ? className : "");
        return false;
    }
    jobject instance = getSingleton(classID);
    if (instance == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR getting classInstance '%s'", className);
        env->DeleteLocalRef(classID);
        return false;
    }
    // Bypasses the method cache, whose keys need the lasting class reference. A null name or
    // signature skips the lookup and takes the failure path.
    jmethodID methodID = methodName && signature ? env->GetMethodID(classID, methodName, signature) : nullptr;
    if (methodID == nullptr) {
        NQS::jni::clearException(env);
        qvLog(QvLogLevel::Debug, "QV", "ERROR getting methodID '%s' from class '%s' with params: '%s'",
              methodName ? methodName : "", className, signature ? signature : "");
        env->DeleteLocalRef(instance);
        env->DeleteLocalRef(classID);
        return false;
    }
    // From here on the caller owns both local references and must release them on this same
    // thread.
    info.classID = classID;
    info.instance = instance;
    info.methodID = methodID;
    return true;
}

// May be called again on the same info, since the fields are null after the first call. The method
// id is not a reference and needs no release.
void deleteMethodInfo(QvJniMethodInfo_& info) {
    JNIEnv* env = getEnv();
    if (env != nullptr) {
        if (info.instance != nullptr) {
            env->DeleteLocalRef(info.instance);
        }
        if (info.classID != nullptr) {
            env->DeleteLocalRef(info.classID);
        }
    }
    info = QvJniMethodInfo_{};
}
