// Java strings, Java service objects and methods: what every Java service
// wrapper of the library is built from.
//
// The calling pattern of a wrapper: log an entry line; find the service class
// by path, get its object from the app's injector (anew on every call, never
// kept), find the method by name and JNI signature (class and method are
// kept once found, see cachedClass); call it; delete the local references;
// log the exit line. A missing class, object or method is logged
// with a line that names it, and the wrapper returns its neutral value (empty
// string, false, 0, null or nothing) with no Java exception left pending.
#pragma once

#include <jni.h>

#include <string>

// What getMethodInfo found: local references (deleteMethodInfo releases them).
struct QvJniMethodInfo_ {
    jclass classID = nullptr;
    jobject instance = nullptr;
    jmethodID methodID = nullptr;
};

// The text of a Java string (modified UTF-8); empty for null or without an
// environment. Deletes the string's local reference: do not use it afterwards.
std::string getStdStringFromJStringAndFreeMemory(jstring text);

// As above, but the text is kept in a process-wide ring of 100 slots: the
// pointer stays valid until 100 further conversions (empty ones included) have
// reused its slot. Null for an empty text. Callers never free it and copy the
// text when they need it longer; code that may run on a Java thread uses the
// std::string form instead.
const char* getStringFromJStringAndFreeMemory(jstring text);

// The app's root injector (local reference), or null (logged).
jobject getInjector();

// The service object of a class from the injector (local reference), or null
// (logged). The injector is fetched on every call.
jobject getSingleton(jclass serviceClass);

// Finds the class (slashes), its service object and its instance method. On
// failure logs what is missing, releases what it found, leaves no pending
// exception and returns false.
bool getMethodInfo(QvJniMethodInfo_& info, const char* className, const char* methodName, const char* signature);
void deleteMethodInfo(QvJniMethodInfo_& info);

namespace NQS {
namespace jni {

// FindClass through the test redirections below; a missing class gives null
// with the NoClassDefFoundError cleared.
jclass findClass(JNIEnv* env, const char* classPath);

// The class as findClass finds it, as a global reference kept for the life
// of the process: found once for each path (after the test redirections), so
// that a wrapper called for every picture or key does not look its class up
// again. Null when missing (nothing kept; the next call looks again). Never
// delete it. Any thread.
jclass cachedClass(JNIEnv* env, const char* classPath);

// An instance (or static) method of a class from cachedClass, found once for
// each class, name and signature. Null when missing, with GetMethodID's
// exception left pending for the caller to clear and report, as after a plain
// lookup; a missing method is not kept. Any thread.
jmethodID cachedMethod(JNIEnv* env, jclass cachedClass, const char* name, const char* signature);
jmethodID cachedStaticMethod(JNIEnv* env, jclass cachedClass, const char* name, const char* signature);

// Clears (and describes on stderr) a pending Java exception; true if there was one.
bool clearException(JNIEnv* env);

// The text of a Java string argument (empty for null); the reference is
// left alone (an export's arguments belong to the caller).
std::string copyString(JNIEnv* env, jstring text);

// A new Java string, or null for a null text.
jstring newString(JNIEnv* env, const char* text);

// Deletes a local reference when the scope ends.
template <typename T> class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    ~LocalRef() {
        if (m_env != nullptr && m_ref != nullptr) {
            m_env->DeleteLocalRef(m_ref);
        }
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }
    // Hands the reference over; this object no longer deletes it.
    T release() {
        T ref = m_ref;
        m_ref = nullptr;
        return ref;
    }

private:
    JNIEnv* m_env;
    T m_ref;
};

// For tests: every lookup of class path `from` looks up `to` instead (for
// example a path that does not exist, to see a wrapper handle a missing
// class, or "java/lang/Object" for a class without the wrapper's methods).
void redirectClassForTests(const std::string& from, const std::string& to);
// Drops every redirect and frees the string ring.
void resetForTests();

} // namespace jni
} // namespace NQS
