/*
 * Puts the Java rating prompt behind two gates. QvApplicationRaterInterface turns each of its
 * methods into one Java call, and CAppRaterWrapper decides whether to make that call, from the
 * "showAppRater" switch and its own display flag. Enabling the display reads the prompt's limits
 * from the configuration and hands them to Java. run() needs that enabling and uses it up, while
 * rateNow() needs only the switch.
 */
#include "shell/rater/AppRaterWrapper.h"

#include "nqs/jni/ServiceMethod.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"

#include <cstdlib>

namespace qvApplicationRaterInterface {
namespace {

const char* const kRater = "com/brevlin/mobile/services/AppRaterService";

NQS::jni::MissingLines lines(const char* methodMissing) {
    return {"ERROR AppRaterServiceClass is null\n", "ERROR AppRaterService is null\n", methodMissing};
}

} // namespace

void QvApplicationRaterInterface::setParams(const std::string& bundleId, const std::string&, double days, int uses, int,
                                            double reminding) {
    // The signature reads String, double, int, double; the casts below give each argument the JNI
    // type named there, so the two must change together.
    NQS::jni::ServiceMethod call(kRater, "setParams", "(Ljava/lang/String;DID)V",
                                 lines("ERROR AppRaterService setParams method is null\n"));
    call.callVoid(call.string(bundleId), static_cast<jdouble>(days), static_cast<jint>(uses),
                  static_cast<jdouble>(reminding));
}

void QvApplicationRaterInterface::setRateAlways(bool always) {
    NQS::jni::ServiceMethod call(kRater, "setRateAlways", "(Z)V",
                                 lines("ERROR AppRaterService setRateAlways method is null\n"));
    call.callVoid(static_cast<jboolean>(always ? JNI_TRUE : JNI_FALSE));
}

void QvApplicationRaterInterface::start() {
    NQS::jni::ServiceMethod call(kRater, "start", "()V", lines("ERROR AppRaterService start method is null\n"));
    call.callVoid();
}

bool QvApplicationRaterInterface::ratingConditionsHaveBeenMet() {
    NQS::jni::ServiceMethod call(kRater, "ratingConditionsHaveBeenMet", "()Z",
                                 lines("ERROR AppRaterService ratingConditionsHaveBeenMet method is null\n"));
    return call.callBool();
}

void QvApplicationRaterInterface::setTextParams(const std::string& title, const std::string& message,
                                                const std::string& rateButton, const std::string& laterButton) {
    NQS::jni::ServiceMethod call(kRater, "setTextParams",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                 lines(nullptr));
    call.callVoid(call.string(title), call.string(message), call.string(rateButton), call.string(laterButton));
}

} // namespace qvApplicationRaterInterface

namespace qvServices {
namespace {

using qvApplicationRaterInterface::QvApplicationRaterInterface;

// Asked of the configuration at each use and not kept here, with true as the default.
bool raterSwitchedOn() { return NQS::ConfigurationService::instance()->getBool("showAppRater", true); }

// A value that is empty or holds no number keeps the default.
double readDouble(const char* key, double fallback) {
    const std::string text = NQS::ConfigurationService::instance()->get(key);
    if (text.empty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the start of the text when it finds no number, which tells "abc"
    // (fallback) from "0" (a real 0). Text after the number is ignored: "2.5 days" gives 2.5.
    return end == text.c_str() ? fallback : value;
}

int readInt(const char* key, int fallback) {
    const std::string text = NQS::ConfigurationService::instance()->get(key);
    if (text.empty()) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Base 10 and whole numbers only: "2.7" gives 2, "12x" gives 12 and "x12" the fallback.
    return end == text.c_str() ? fallback : static_cast<int>(value);
}

} // namespace

void CAppRaterWrapper::enableDisplay(bool enable) {
    m_displayEnabled = enable;
    m_firstStart = enable;
    // Each enabling sends the limits again, so values changed in the configuration since the last
    // one reach Java before the next run().
    if (enable) setConfigOptions();
}

void CAppRaterWrapper::setConfigOptions() {
    if (!raterSwitchedOn()) return;
    const double days = readDouble("appiraterDaysUntilPrompt", -1);
    const int uses = readInt("appiraterUsesUntilPrompt", -1);
    const int sigEvents = readInt("appiraterSigEventsUntilPrompt", -1);
    const double reminding = readDouble("appiraterTimeBeforeReminding", -1);
    const std::string bundleId = NQS::CMService::getBundleID();
    // Without a bundle identifier no setParams call is made, so this call changes no limits on the
    // Java side.
    if (bundleId.empty()) return;
    const std::string appleId = NQS::ConfigurationService::instance()->get("appleId");
    QvApplicationRaterInterface::setParams(bundleId, appleId, days, uses, sigEvents, reminding);
}

void CAppRaterWrapper::run() {
    if (!raterSwitchedOn() || !m_displayEnabled) return;
    // Cleared before the prompt starts, so a second run() returns above until enableDisplay(true)
    // is called again.
    m_displayEnabled = false;
    // rateNow() leaves this setting true on the Java side; it has to be put back before start(),
    // or an earlier rateNow() would carry over into this prompt.
    QvApplicationRaterInterface::setRateAlways(false);
    QvApplicationRaterInterface::start();
}

void CAppRaterWrapper::rateNow() {
    if (!raterSwitchedOn()) return;
    // m_displayEnabled is neither checked nor cleared here, so a prompt on request does not use up
    // the one run() may still start.
    QvApplicationRaterInterface::setRateAlways(true);
    QvApplicationRaterInterface::start();
}

bool CAppRaterWrapper::ratingConditionsHaveBeenMet() {
    // With the switch off, Java is not asked at all. The display flag plays no part, so true does
    // not mean that run() will prompt.
    return raterSwitchedOn() && QvApplicationRaterInterface::ratingConditionsHaveBeenMet();
}

void CAppRaterWrapper::setTextParams(const std::string& title, const std::string& message,
                                     const std::string& rateButton, const std::string& laterButton) {
    QvApplicationRaterInterface::setTextParams(title, message, rateButton, laterButton);
}

} // namespace qvServices
