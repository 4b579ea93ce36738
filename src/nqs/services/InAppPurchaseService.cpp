/*
 * Forwards purchases and price queries to the Java billing service. Each call builds its own
 * jni::ServiceMethod, and nothing is kept between calls.
 */
#include "nqs/services/InAppPurchaseService.h"

#include "core/log/qvLog.h"
#include "nqs/jni/ServiceMethod.h"

namespace NQS {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/InAppPurchaseService";

// Builds the parts of the log lines for a missing class, object or method; "purchase" gives the
// prefix "InAppPurchaseService::purchase " and the name "purchaseMethod".
jni::NamedMissingLines lines(const std::string& operation) {
    return {"InAppPurchaseService::" + operation + " ",
            "inAppPurchaseServiceClass",
            "inAppPurchaseService",
            operation + "Method",
            "\n",
            QvLogLevel::Error};
}

} // namespace

InAppPurchaseService* InAppPurchaseService::instance() {
    // Initialised once even when threads race here, and never deleted, so it stays usable during
    // process exit.
    static InAppPurchaseService* const shared = new InAppPurchaseService();
    return shared;
}

bool InAppPurchaseService::purchase(const std::string& location, const std::string& productId) {
    qvLog(QvLogLevel::Debug, "QV", "InAppPurchaseService::purchase %s at %s", productId.c_str(), location.c_str());
    jni::ServiceMethod call(kClassPath, "purchase", "(Ljava/lang/String;Ljava/lang/String;)V", lines("purchase"));
    // Both parameters are Java strings, so swapping location and productId would still match the
    // signature and go unnoticed.
    return call.callVoid(call.string(location), call.string(productId));
}

std::string InAppPurchaseService::getProductPriceAndCurrencyString(const std::string& productId) {
    jni::ServiceMethod call(kClassPath, "getProductPriceAndCurrencyString", "(Ljava/lang/String;)Ljava/lang/String;",
                            lines("getProductPriceAndCurrencyString"));
    return call.callString(call.string(productId));
}

} // namespace NQS
