// The observer of remote-file events (NQS::S3ServiceWrapper) and of the
// shell's ad-network callbacks. Paths and locations are transient C strings:
// copy what must outlive the call.
#pragma once

namespace NQS {

class INotification {
public:
    virtual ~INotification() = default;
    virtual void fileLoaded(const char* path) = 0;
    virtual void fileDoesntExist(const char* path) = 0;
    virtual void fileNotReachable(const char* path) {}
    virtual void configurationUpdateDone() {}
    // percent: 0 to 100.
    virtual void fileInProgress(int percent) {}
    virtual void muteTestResponse(bool muted) {}
    virtual void onInterstitialAdReceived(bool received) {}
    virtual void onInterstitialAdClose() {}
    // True when the loaded ad should be shown.
    virtual bool onChartboostLoad(const char* location, bool loaded) { return false; }
    virtual void onChartboostClose(const char* location) {}
    virtual void onChartboostCached(const char* location) {}
};

} // namespace NQS
