/*
 * Forwards interstitial and more-apps requests to a Java object, each gated by a started flag that
 * startSession sets. The two calls that take a location share callWithLocation, which checks the
 * flag, looks the method up and reports whether the call was issued. Nothing is queued: a request
 * made before startSession is dropped.
 */
#include "shell/ads/ChartboostService.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/jni/ServiceMethod.h"

namespace qvServices {

namespace {

constexpr const char* kServiceClass = "com/brevlin/mobile/services/ChartboostServiceImpl";

NQS::jni::NamedMissingLines linesFor(const char* method) {
    const std::string prefix = std::string("ChartboostService::") + method + " ";
    return NQS::jni::NamedMissingLines(prefix, "chartboostServiceImplClass", "chartboostServiceImpl",
                                       std::string(method) + " method", "\n");
}

// The instance is a function-local static that cannot be replaced, so the hook clears its fields;
// it creates the object if no one has used it yet.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::ChartboostService",
                                        [] { ChartboostService::instance()->resetForTests(); });

} // namespace

ChartboostService* ChartboostService::instance() {
    static ChartboostService* const shared = new ChartboostService();
    return shared;
}

void ChartboostService::startSession() {
    // Only the flag changes here; no Java call is made.
    m_started = true;
    qvLog(QvLogLevel::Debug, "QV", "ChartboostService::startSession m_initalized:%d <--", m_started ? 1 : 0);
}

bool ChartboostService::callWithLocation(const char* method, const std::string& location) {
    if (!m_started) return false;
    NQS::jni::ServiceMethod call(kServiceClass, method, "(Ljava/lang/String;)V", linesFor(method));
    // Checked before the Java string is made, and it gives the false result, since the Java method
    // itself returns nothing.
    if (!call.ok()) return false;
    call.callVoid(call.string(location));
    return true;
}

bool ChartboostService::cacheInterstitial(const std::string& location) {
    return callWithLocation("cacheInterstitial", location);
}

bool ChartboostService::showInterstitial(const std::string& location) {
    return callWithLocation("showInterstitial", location);
}

void ChartboostService::showMoreApps() {
    if (!m_started) return;
    NQS::jni::ServiceMethod call(kServiceClass, "showMoreApps", "()V", linesFor("showMoreApps"));
    call.callVoid();
}

void ChartboostService::resetForTests() {
    m_started = false;
    m_observer = nullptr;
}

} // namespace qvServices
