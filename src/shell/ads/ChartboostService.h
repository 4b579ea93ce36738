// The interstitial network's service: caches and shows interstitials and the
// network's more-apps page through the Java class
// "com/brevlin/mobile/services/ChartboostServiceImpl", once a session has
// started. A missing class, service object or method is logged and gives
// false or nothing.
//
// GL thread, except the response observer, which the Java callbacks read from
// their own threads (onChartboostLoad answers there).
#pragma once

#include "nqs/services/INotification.h"

#include <atomic>
#include <string>

namespace qvServices {

class ChartboostService {
public:
    // Created on the first call, never destroyed.
    static ChartboostService* instance();
    ChartboostService() = default;
    ChartboostService(const ChartboostService&) = delete;
    ChartboostService& operator=(const ChartboostService&) = delete;

    void startSession();
    bool isStarted() const { return m_started; }
    // True when the Java call was made; false before startSession or when a
    // piece is missing.
    bool cacheInterstitial(const std::string& location);
    bool showInterstitial(const std::string& location);
    void showMoreApps();

    // The receiver (not owned, may be null) of onChartboostLoad,
    // onChartboostClose and onChartboostCached. Any thread.
    void setOnChartboostResponseReceiveObserver(NQS::INotification* observer) { m_observer = observer; }
    NQS::INotification* getOnChartboostResponseReceiveObserver() const { return m_observer; }

    // Not started, no observer. Tests.
    void resetForTests();

private:
    bool callWithLocation(const char* method, const std::string& location);

    std::atomic<bool> m_started{false};
    std::atomic<NQS::INotification*> m_observer{nullptr};
};

} // namespace qvServices
