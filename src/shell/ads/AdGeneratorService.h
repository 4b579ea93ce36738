// The banner-ad service: makes room for the banner the Java side shows at the
// bottom (or top) of the screen by squeezing the running scene vertically and
// shifting it away from the banner, restores the full screen when the banner
// goes, and wraps the Java banner and interstitial services.
//
// Java services: "com/brevlin/mobile/services/AdGeneratorService" (banner
// metrics) and "com/brevlin/mobile/services/InterstitialAdGeneratorService".
// A missing class, service object or method is logged with the operation's
// line and gives 0, false or nothing.
//
// GL thread, except the interstitial observer, which the Java callbacks read
// from their own threads.
#pragma once

#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/INotification.h"

#include <engine/Object.h>

#include <atomic>

class IContentController;

namespace engine {
class Scene;
}

namespace qvServices {

class AdGeneratorService {
public:
    // Created on the first call, never destroyed.
    static AdGeneratorService* instance();

    // Observes "showAdsDebug" and "hideAdsDebug" on NQS::NotificationCenter.
    AdGeneratorService();
    AdGeneratorService(const AdGeneratorService&) = delete;
    AdGeneratorService& operator=(const AdGeneratorService&) = delete;

    // Start and its undo: the content controller (not owned) that lets the
    // scaling run at all.
    void run(IContentController* controller);
    void reset();

    // Not hidden and configuration "showBannerAds" is "yes".
    bool isActive();
    // True without a content controller; else the variable
    // "SHOW_ADS_IN_SCENE" is below 2.
    bool shouldShowAds();

    // hide false shows the banner's room (squeezes the running scene), true
    // gives it back; tells the engine activity ("bookshelfInView"). Answers
    // how long the change takes on screen (seconds; 0 when refused or none).
    float viewWithoutAds(bool hide);

    // Squeezes (showAds) or restores a scene. Needs a content controller and
    // configuration "scaleScene" = "yes". A given scene changes at once;
    // without one the running scene is animated over 0.5 s, and only when
    // the banner state of that scene changes. The state is kept per scene and
    // only when a scaling ran (no ad metrics: nothing ran, nothing kept).
    // Answers the duration it animated: 0.5 or 0.
    float scaleScene(bool showAds, engine::Scene* scene);

    // Restores the main layer to full scale at (0, 0) over 0.5 s.
    void scaleSceneToFullScreen();

    // Banner metrics from Java: pixels (height, width) and pixels per point.
    float getAdHeight();
    float getAdWidth();
    float getDensity();

    // Interstitials.
    bool requestInterstitialAd();
    // True when the Java call was made.
    bool showInterstitialAd();
    // Configuration "interstitialAdKey" is not empty.
    bool isInterstitialAdKeyConfigured();
    bool isInterstitialDisplayed() { return false; }
    // The receiver (not owned, may be null) of the Java callbacks
    // onInterstitialAdReceived and onInterstitialAdClose. Any thread.
    void setOnInterstitialAdReceiveObserver(NQS::INotification* observer) { m_interstitialObserver = observer; }
    NQS::INotification* getOnInterstitialAdReceiveObserver() const { return m_interstitialObserver; }

    // Kept for callers; each logs one line and does nothing else.
    void setActive(bool active);
    void reload();
    void checkConfiguration();
    void copyRootViewController();
    void configurationUpdate();
    void inAppPurchaseCompleted();
    void inAppPurchaseCancelled();
    void closeModalView() {}
    void startRequestingAds() {}
    void stopRequestingAdsTimer() {}

    // State, for tests and the host.
    bool isHidden() const { return m_hidden; }
    bool isBannerShown() const { return m_bannerShown; }
    float getScaleY() const { return m_scaleY; }
    float getScaleX() const { return m_scaleX; }

    // Back to the state at creation (the observer slot emptied). Tests.
    void resetForTests();

private:
    void onDebugAds(bool show);

    bool m_hidden = false;
    float m_scaleY = 1.0f;
    float m_scaleX = 1.0f;
    bool m_bannerShown = false;
    engine::Object::Id m_bannerScene = 0; // the scene m_bannerShown was applied to; 0 = none
    IContentController* m_controller = nullptr;
    std::atomic<NQS::INotification*> m_interstitialObserver{nullptr};
    // Last: removed before the state their callbacks touch goes.
    NQS::NotificationRegistration m_showDebugEntry;
    NQS::NotificationRegistration m_hideDebugEntry;
};

} // namespace qvServices
