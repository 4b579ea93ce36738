// The boundary of every exported function the Java side calls: no C++
// exception may cross into Java. runExport logs "<name> -->" and "<name> <--",
// runs the body, and logs (at error priority, whatever the log switch says)
// and swallows anything it throws; the valued form then returns the fallback.
#pragma once

#include "core/log/qvLog.h"

#include <exception>
#include <utility>

namespace NQS {
namespace jni {

namespace detail {
inline void reportFailure(const char* name, const char* what) {
    qvPrint(QvLogLevel::Error, "QV", "%s failed: %s", name, what);
}
} // namespace detail

template <typename Body> void runExport(const char* name, Body&& body) {
    qvLog(QvLogLevel::Debug, "QV", "%s -->", name);
    try {
        std::forward<Body>(body)();
        qvLog(QvLogLevel::Debug, "QV", "%s <--", name);
    } catch (const std::exception& e) {
        detail::reportFailure(name, e.what());
    } catch (...) {
        detail::reportFailure(name, "unknown exception");
    }
}

template <typename Result, typename Body> Result runExport(const char* name, Result fallback, Body&& body) {
    qvLog(QvLogLevel::Debug, "QV", "%s -->", name);
    try {
        Result result = std::forward<Body>(body)();
        qvLog(QvLogLevel::Debug, "QV", "%s <--", name);
        return result;
    } catch (const std::exception& e) {
        detail::reportFailure(name, e.what());
    } catch (...) {
        detail::reportFailure(name, "unknown exception");
    }
    return fallback;
}

} // namespace jni
} // namespace NQS
