/*
 * Passes appshelf requests to a Java bridge class, building a new ServiceMethod for each call and
 * holding no state of its own between calls.
 */
#include "shell/appshelf/AppshelfService.h"

#include "core/log/qvLog.h"
#include "nqs/jni/ServiceMethod.h"

namespace qvServices {

namespace {

// The class path, method names and signatures must match the Java side exactly, since JNI looks
// them up by text at run time.
constexpr const char* kServiceClass = "com/brevlin/mobile/services/AppshelfServiceBridge";
constexpr const char* kClassMissing = "AppshelfService::showAppshelf ERROR appshelfServiceImplClass is null\n";
constexpr const char* kObjectMissing = "AppshelfService::showAppshelf ERROR appshelfServiceImpl is null\n";

} // namespace

AppshelfService* AppshelfService::instance() {
    // Never deleted, so it stays usable during static destruction.
    static AppshelfService* const shared = new AppshelfService();
    return shared;
}

void AppshelfService::showAppshelf(const std::string& location) {
    qvLog(QvLogLevel::Debug, "QV", "AppshelfService::showAppshelf location=%s -->", location.c_str());
    // The three messages stand for a missing class, object and method, in that order.
    NQS::jni::ServiceMethod call(
        kServiceClass, "showAppshelf", "(Ljava/lang/String;)V",
        {kClassMissing, kObjectMissing, "AppshelfService::showAppshelf ERROR showAppshelfMethod is null\n"});
    call.callVoid(call.string(location));
    qvLog(QvLogLevel::Debug, "QV", "AppshelfService::showAppshelf <--");
}

std::string AppshelfService::getHouseAdsConfiguration() {
    qvLog(QvLogLevel::Debug, "QV", "AppshelfService::getHouseAdsConfiguration -->");
    NQS::jni::ServiceMethod call(kServiceClass, "getHouseAdsConfiguration", "()Ljava/lang/String;",
                                 {kClassMissing, kObjectMissing,
                                  "failed to get the method 'getHouseAdsConfiguration' from class appShelfService"});
    // Kept in a local so that the closing log line follows the Java call.
    std::string configuration = call.callString();
    qvLog(QvLogLevel::Debug, "QV", "AppshelfService::getHouseAdsConfiguration <--");
    return configuration;
}

} // namespace qvServices
