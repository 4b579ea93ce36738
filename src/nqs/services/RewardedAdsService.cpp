/*
 * Asks the Java bridge about the rewarded ad and starts it. Each call builds its own
 * ServiceMethod, and the object from instance() keeps no state. The log shows "-->" before a call
 * and "<--" after it, so an arrow without its partner marks a call that stopped at ok().
 */
#include "nqs/services/RewardedAdsService.h"

#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "nqs/services/ConfigurationService.h"

#include <string>

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/RewardedAdsServiceBridge";

// The error lines of an operation, such as
// "RewardedAdsService::isAdReady ERROR isAdReadyMethod is null\n".
NQS::jni::NamedMissingLines lines(const std::string& operation) {
    return {"RewardedAdsService::" + operation + " ", "rewardedAdsServiceImplClass", "rewardedAdsServiceImpl",
            operation + "Method", "\n"};
}

// The one text serves as Java method name and as label in the log lines, so it must match the Java
// name exactly.
bool askBool(const char* operation) {
    qvLog(QvLogLevel::Debug, "QV", "RewardedAdsService::%s -->", operation);
    NQS::jni::ServiceMethod call(kClassPath, operation, "()Z", lines(operation));
    if (!call.ok()) {
        return false;
    }
    bool answer = call.callBool();
    qvLog(QvLogLevel::Debug, "QV", "RewardedAdsService::%s <--", operation);
    return answer;
}

} // namespace

RewardedAdsService* RewardedAdsService::m_pThis = nullptr;

RewardedAdsService* RewardedAdsService::instance() {
    // m_pThis is public: an object placed there before the first call is the one returned.
    if (m_pThis == nullptr) {
        m_pThis = new RewardedAdsService();
    }
    return m_pThis;
}

bool RewardedAdsService::isAdReady() { return askBool("isAdReady"); }

bool RewardedAdsService::isAdPlaying() { return askBool("isAdPlaying"); }

bool RewardedAdsService::showAd() {
    qvLog(QvLogLevel::Debug, "QV", "RewardedAdsService::showAd -->");
    NQS::jni::ServiceMethod call(kClassPath, "showAd", "()V", lines("showAd"));
    if (!call.ok()) {
        return false;
    }
    const bool shown = call.callVoid();
    qvLog(QvLogLevel::Debug, "QV", "RewardedAdsService::showAd <--");
    return shown;
}

bool RewardedAdsService::changeAdsAvailability() {
    qvLog(QvLogLevel::Error, "QV", "This method is for debug only");
    NQS::ConfigurationService* config = NQS::ConfigurationService::instance();
    // Both settings must be exactly "yes"; "yes" with "no" raises the alert.
    bool debugPlayer = config->get("debugPlayer") == "yes" && config->get("debugRewardedAds") == "yes";
    if (!debugPlayer) {
        qv_alert_user("Method not supported", "This method is for debug only");
    }
    return true;
}
