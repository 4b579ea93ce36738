/*
 * Prepares one call of a Java service method and cleans up after it. The constructor finds class,
 * object and method in that order and stops at the first missing piece with its log line, so the
 * call templates run only when all were found. References gathered along the way are deleted by
 * the destructor, which must run on the same thread.
 */
#include "nqs/jni/ServiceMethod.h"

#include "nqs/jni/VMService.h"
#include "core/log/qvLog.h"

namespace NQS {
namespace jni {

namespace {

void logLine(QvLogLevel level, const char* line) {
    if (line != nullptr) {
        // Passed as an argument, not as the format, so a percent sign in a line is printed as it
        // is.
        qvLog(level, "QV", "%s", line);
    }
}

} // namespace

NamedMissingLines::NamedMissingLines(const std::string& prefix, const std::string& className,
                                     const std::string& objectName, const std::string& methodName,
                                     const std::string& end, QvLogLevel level)
    : m_level(level) {
    auto line = [&](const std::string& name) {
        // Prefix "Shop: ", name "method" and end "!" give "Shop: ERROR method is null!".
        return name.empty() ? name : prefix + "ERROR " + name + " is null" + end;
    };
    m_class = line(className);
    m_object = line(objectName);
    m_method = line(methodName);
}

// The pointers lead into this object's strings and are valid only while it lives.
NamedMissingLines::operator MissingLines() const {
    auto text = [](const std::string& line) { return line.empty() ? nullptr : line.c_str(); };
    return {text(m_class), text(m_object), text(m_method), m_level};
}

ServiceMethod::ServiceMethod(const char* classPath, const char* methodName, const char* signature,
                             const MissingLines& lines, Kind kind)
    : m_env(::getEnv()), m_kind(kind) {
    m_class = cachedClass(m_env, classPath);
    if (m_class == nullptr) {
        logLine(lines.level, lines.classMissing);
        return;
    }
    if (kind == Instance) {
        m_object = getSingleton(m_class);
        if (m_object == nullptr) {
            logLine(lines.level, lines.objectMissing);
            return;
        }
        m_method = cachedMethod(m_env, m_class, methodName, signature);
    } else {
        m_method = cachedStaticMethod(m_env, m_class, methodName, signature);
    }
    if (m_method == nullptr) {
        clearException(m_env);
        logLine(lines.level, lines.methodMissing);
        return;
    }
    m_ok = true;
}

// m_class is left alone: it is the shared reference kept by cachedClass.
ServiceMethod::~ServiceMethod() {
    if (m_env == nullptr) {
        return;
    }
    for (jobject ref : m_refs) {
        m_env->DeleteLocalRef(ref);
    }
    if (m_object != nullptr) {
        m_env->DeleteLocalRef(m_object);
    }
}

jstring ServiceMethod::string(const char* text) {
    jstring s = newString(m_env, text);
    keep(s);
    return s;
}

// Must follow each Java call directly, before its result is used.
bool ServiceMethod::threw() {
    if (!clearException(m_env)) {
        return false;
    }
    qvLog(QvLogLevel::Error, "QV", "ERROR a Java service method threw; its answer is ignored\n");
    return true;
}

void ServiceMethod::keep(jobject ref) {
    if (ref != nullptr) {
        m_refs.push_back(ref);
    }
}

} // namespace jni
} // namespace NQS
