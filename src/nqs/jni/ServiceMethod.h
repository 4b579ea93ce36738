// One call of a Java service method, following the wrappers' pattern: the
// service class by path, its object from the injector, the method by name and
// signature (class and method kept once found), each missing piece logged
// with the wrapper's own line. Every local reference taken (object, argument
// strings, string results) is released when the object goes out of scope. A Java exception thrown by the
// call is described and cleared, and the call gives the neutral value.
#pragma once

#include "core/log/qvLog.h"
#include "nqs/jni/JniHelper.h"

#include <jni.h>

#include <string>
#include <vector>

namespace NQS {
namespace jni {

// The error lines of one wrapper; a null line is not logged.
struct MissingLines {
    const char* classMissing = nullptr;
    const char* objectMissing = nullptr;
    const char* methodMissing = nullptr;
    QvLogLevel level = QvLogLevel::Debug;
};

// Error lines of the common form prefix + "ERROR " + name + " is null" + end,
// for wrapper families whose lines differ only by those names. An empty name
// is not logged. Owns its texts: pass it straight to a ServiceMethod, whose
// constructor is the only reader.
class NamedMissingLines {
public:
    NamedMissingLines(const std::string& prefix, const std::string& className, const std::string& objectName,
                      const std::string& methodName, const std::string& end = "", QvLogLevel level = QvLogLevel::Debug);
    operator MissingLines() const;

private:
    std::string m_class, m_object, m_method;
    QvLogLevel m_level;
};

class ServiceMethod {
public:
    enum Kind { Instance, Static };

    // Instance: the object comes from the injector. Static: no object.
    ServiceMethod(const char* classPath, const char* methodName, const char* signature, const MissingLines& lines,
                  Kind kind = Instance);
    ~ServiceMethod();
    ServiceMethod(const ServiceMethod&) = delete;
    ServiceMethod& operator=(const ServiceMethod&) = delete;

    // True when class, object (for Instance) and method were all found.
    bool ok() const { return m_ok; }
    JNIEnv* env() const { return m_env; }
    jobject object() const { return m_object; }

    // A Java string argument owned by this call (null for a null text).
    jstring string(const char* text);
    jstring string(const std::string& text) { return string(text.c_str()); }

    // The calls; neutral value (empty, false, 0, null) when not ok() or when
    // Java threw. callVoid answers whether the method ran without throwing.
    template <typename... Args> bool callVoid(Args... args) {
        if (!m_ok) return false;
        if (m_kind == Static)
            m_env->CallStaticVoidMethod(m_class, m_method, args...);
        else
            m_env->CallVoidMethod(m_object, m_method, args...);
        return !threw();
    }
    template <typename... Args> bool callBool(Args... args) {
        if (!m_ok) return false;
        jboolean r = m_kind == Static ? m_env->CallStaticBooleanMethod(m_class, m_method, args...)
                                      : m_env->CallBooleanMethod(m_object, m_method, args...);
        return !threw() && r == JNI_TRUE;
    }
    template <typename... Args> int callInt(Args... args) {
        if (!m_ok) return 0;
        jint r = m_kind == Static ? m_env->CallStaticIntMethod(m_class, m_method, args...)
                                  : m_env->CallIntMethod(m_object, m_method, args...);
        return threw() ? 0 : r;
    }
    template <typename... Args> float callFloat(Args... args) {
        if (!m_ok) return 0.0f;
        jfloat r = m_kind == Static ? m_env->CallStaticFloatMethod(m_class, m_method, args...)
                                    : m_env->CallFloatMethod(m_object, m_method, args...);
        return threw() ? 0.0f : r;
    }
    // A string result as owned text: empty for null.
    template <typename... Args> std::string callString(Args... args) {
        return getStdStringFromJStringAndFreeMemory(static_cast<jstring>(callObjectOwned(args...)));
    }
    // An object result, released with this call.
    template <typename... Args> jobject callObject(Args... args) {
        jobject r = callObjectOwned(args...);
        keep(r);
        return r;
    }
    // An object result that the caller deletes.
    template <typename... Args> jobject callObjectOwned(Args... args) {
        if (!m_ok) return nullptr;
        jobject r = m_kind == Static ? m_env->CallStaticObjectMethod(m_class, m_method, args...)
                                     : m_env->CallObjectMethod(m_object, m_method, args...);
        if (threw()) {
            if (r != nullptr) m_env->DeleteLocalRef(r);
            return nullptr;
        }
        return r;
    }

private:
    bool threw();
    void keep(jobject ref);

    JNIEnv* m_env = nullptr;
    Kind m_kind;
    jclass m_class = nullptr;
    jobject m_object = nullptr;
    jmethodID m_method = nullptr;
    bool m_ok = false;
    std::vector<jobject> m_refs;
};

} // namespace jni
} // namespace NQS
