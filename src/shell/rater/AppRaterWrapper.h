// The app rater: the Java prompt that asks the player to rate the app, set up
// from the remote configuration. The pop-up scheduler owns one and decides
// when it may prompt. GL thread.
//
// Java: "com/brevlin/mobile/services/AppRaterService" through the injector; a
// missing class, service or method is logged and the call is not made.
#pragma once

#include <string>

namespace qvApplicationRaterInterface {

// The Java calls, one a function.
class QvApplicationRaterInterface {
public:
    // days and reminding in days; uses and significant events in counts; -1:
    // the Java side's own default. appleId and sigEvents are not passed on.
    static void setParams(const std::string& bundleId, const std::string& appleId, double days, int uses, int sigEvents,
                          double reminding);
    static void setRateAlways(bool always);
    static void start();
    static bool ratingConditionsHaveBeenMet();
    static void setTextParams(const std::string& title, const std::string& message, const std::string& rateButton,
                              const std::string& laterButton);
};

} // namespace qvApplicationRaterInterface

namespace qvServices {

class CAppRaterWrapper {
public:
    // display = first start = enable; enabling reads the configuration.
    void enableDisplay(bool enable);
    // With "showAppRater" on and a bundle identifier, hands the prompt's
    // limits to the Java side.
    void setConfigOptions();
    void init() { m_thirdFlag = false; }
    // One prompt while display is enabled (and "showAppRater" on).
    void run();
    // A prompt now, whatever the limits say ("showAppRater" on).
    void rateNow();
    // False with "showAppRater" off.
    bool ratingConditionsHaveBeenMet();
    void setTextParams(const std::string& title, const std::string& message, const std::string& rateButton,
                       const std::string& laterButton);

    bool isDisplayEnabled() const { return m_displayEnabled; }
    bool isFirstStart() const { return m_firstStart; }

private:
    bool m_displayEnabled = false;
    bool m_firstStart = true;
    bool m_thirdFlag = false; // cleared by init(); nothing reads it
};

} // namespace qvServices
