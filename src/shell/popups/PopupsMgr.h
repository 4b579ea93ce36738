// The pop-up ads scheduler: decides whether a full-screen pop-up is shown
// when the game reaches a point where one may appear (the start of a
// session, a room change, an action, the return from the background, the
// close of a previous pop-up), and which one: the full-page campaign, an
// interstitial, an interstitial of the second network ("chartboost"), the
// more-apps shelf (never shown from here) or the app rater. Which kinds are
// tried, in which order, where, how often and from which session on comes
// from configuration, which the remote configuration may change while the
// app runs.
//
// Threads: all state belongs to the GL thread, and every delayed step is a
// one-shot timer on the scheduler's own timer node. The ad networks' and the
// remote-file service's callbacks reach it through NQS::GlThreadQueue, except
// onChartboostLoad, which the Java side needs answered at once: it runs on the
// calling thread, so the state it shares with the GL thread (the request, the
// walk's position, the waits, the re-cache set) is kept under a recursive
// mutex that is never held across a Java call, and whatever it starts is
// posted to the GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/INotification.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/rater/AppRaterWrapper.h"
#include "shell/rater/MuteAlertWrapper.h"

#include <engine/Node.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace qvServices {

enum ePopupPlacements : std::int32_t {
    ePlacementNone = 0,
    ePlacementSessionStart = 1,
    ePlacementSceneTransitions = 2,
    ePlacementXMLMarketingHook = 3,
    ePlacementReturnFromBackground = 4,
    ePlacementPopupClose = 5,
};

enum ePopupPriorities : std::int32_t {
    ePriorityCampaign = 0,
    ePriorityInterstitial = 1,
    ePriorityChartboost = 2,
    ePriorityAppShelf = 3,
    ePriorityAppRater = 4,
};

const char* placementName(std::int32_t placement);
const char* priorityName(std::int32_t priority);

// Where a pop-up is asked for: the placement and, for a marketing hook, its
// number 1 to 5 (else 0).
struct TPopupPlacementsData {
    std::int32_t placement = ePlacementNone;
    std::int32_t location = 0;
    bool operator==(const TPopupPlacementsData& other) const {
        return placement == other.placement && location == other.location;
    }
};

// One location of the second network: "sessionStart", "sceneTransitions",
// "XMLMarketingHook1".."XMLMarketingHook5" (index 0..6).
struct TCacheCharboost {
    bool valid = false;     // in the configured placements
    bool requested = false; // a caching request is out
    bool ready = false;     // the network reported an ad cached
};

// The target of the scheduler's one-shot timers; never on stage.
class CPopupsMgrTimer : public engine::Node {
public:
    static CPopupsMgrTimer* create();
};

class PopupsMgr : public NQS::INotification {
public:
    static constexpr std::int32_t BG_SCENE = -1;
    static constexpr std::int32_t PC_SCENE = -2;
    static constexpr std::int32_t ACTION_SCENE = -3;
    static constexpr std::int32_t CURRENT_SCENE = -4;
    static constexpr int kChartboostLocations = 7;

    // Built on the first call from the configuration known then.
    static PopupsMgr* instance();
    // The full configuration, registration with the remote-file service and
    // the timer node.
    PopupsMgr();
    ~PopupsMgr() override;
    PopupsMgr(const PopupsMgr&) = delete;
    PopupsMgr& operator=(const PopupsMgr&) = delete;

    // ---- Requests ----
    void init();
    // sceneIndex: a room index + 1, or one of the *_SCENE constants;
    // xmlLocation: the marketing hook 1..5 with ACTION_SCENE.
    void showPopup(int sceneIndex, int xmlLocation);
    void setSplashIsDone();
    void onBackFromBackground();
    void resetSession();
    void reload();
    void enableAppRaterPopup();
    void disableAppRaterPopup();
    void showAppRaterNow();
    void showMuteHelp();
    CampaignManagerService* getCampaign() { return &m_campaign; }
    void campaignWasDismissed();
    void onAppshelfPopUpConfigurationDone(bool succeeded);
    void onAppshelfPopUpClose(bool shown);
    void setDebugPopupAdsMode(bool on) { m_debugPopupAdsMode = on; }
    virtual bool getDebugPopupAdsMode() { return m_debugPopupAdsMode; }

    // ---- Remote files and ad networks ----
    void fileLoaded(const char* name) override;
    void fileDoesntExist(const char* name) override;
    void configurationUpdateDone() override;
    void muteTestResponse(bool muted) override;
    void onInterstitialAdReceived(bool received) override;
    void onInterstitialAdClose() override;
    // Any thread (the Java side's own): answers whether to show the ad.
    bool onChartboostLoad(const char* location, bool loaded) override;
    void onChartboostClose(const char* location) override;
    void onChartboostCached(const char* location) override;

    // ---- Timer entries (the bodies of its one-shot timers) ----
    void showSessionStartChartboost();
    void cacheChartboostAdsWithLocation();
    void showPopupOnSessionStart();
    void cacheChartboostAds();
    void cacheInterstitialAds();
    void reloadConfiguration();
    bool loadCampaignLayer();
    void viewWithoutAds();
    void showPopupWithCurrentScene() { showPopup(CURRENT_SCENE, 0); }

    // ---- State, for tests and the host ----
    struct PriorityEntry {
        ePopupPriorities kind;
        std::unique_ptr<std::vector<TPopupPlacementsData>> placements; // null: never shown
    };
    const std::vector<PriorityEntry>& getPriorities() const { return m_priorities; }
    const TCacheCharboost& getChartboostCache(int index) const { return m_chartboost[index]; }
    bool isRequestInProcess() const;
    TPopupPlacementsData getCurrentRequest() const;
    std::size_t getPosition() const;
    bool isWaitingForSessionStartChartboost() const;
    bool isWaitingForSessionStartInterstitial() const;
    bool isWaitingForCampaignConfiguration() const { return m_waitingCampaignConfiguration; }
    bool isSessionStartPending() const { return m_sessionStartPending; }
    bool isSplashDone() const { return m_splashDone; }
    bool isRemoteConfigurationLoaded() const { return m_remoteConfigurationLoaded; }
    bool isNewConfigurationLoaded() const;
    bool campaignShouldBeShown() const { return m_bCampaignShouldShown; }
    bool interstitialShouldBeShown() const { return m_bInterstitialAdShouldShown; }
    bool chartboostShouldBeShown() const { return m_bChartboostAdShouldShown; }
    bool showPopupOnSessionStartEnabled() const { return m_bShowPopupOnSessionStart; }
    std::int16_t getSceneTransitionsRemaining() const { return m_sceneTransitionsRemaining; }
    std::int16_t getSceneTransitionsCounted() const { return m_sceneTransitionsCounted; }
    std::int16_t getCurrentSceneIndex() const { return m_currentSceneIndex; }
    std::int32_t getIntervalSequenceIndex() const { return m_intervalSequenceIndex; }
    const std::vector<std::int32_t>& getIntervalSequence() const { return m_intervalSequence; }
    std::time_t getLastPopupTime() const { return m_lastPopupTime; }
    bool isInterstitialReady() const { return m_interstitialReady; }
    engine::Node* getTimerNode() const { return m_timer; }
    CAppRaterWrapper& getAppRater() { return m_appRater; }
    std::set<std::string> getRecacheLocations() const;

    // A scheduler built afresh from the configuration now (the old one
    // unregistered and deleted). Tests.
    static void resetForTests();

private:
    enum class Outcome { Pass, Wait, Shown };

    // ---- Configuration ----
    bool initializeIfShouldShown(bool sessionCounted);
    bool initializePriorities(bool reload);
    bool initializePopupPlacements(bool force);
    void initializeGeneralConfiguration();
    void initAds();
    bool shouldShowChartboostAd();
    bool checkIfToShowInterstitialAd();
    bool hasPriority(ePopupPriorities kind) const;

    // ---- The walk ----
    Outcome tryCampaign(const TPopupPlacementsData& request, std::size_t position);
    Outcome tryInterstitial(const TPopupPlacementsData& request, std::size_t position);
    Outcome tryChartboost(const TPopupPlacementsData& request, std::size_t position);
    Outcome tryAppShelf();
    Outcome tryAppRater();
    bool showCampaignLayer();
    bool showInterstitialAd();
    // False (nothing set) when no scene runs.
    bool showChartboost(const std::string& location, const TPopupPlacementsData& request, std::size_t position);
    std::string viewCount() const;

    // ---- Closing ----
    // requestPopupClose: a session-start pop-up asks for the pop-up-close one.
    void onPopUpClose(bool shown, bool requestPopupClose = true);
    void resumeEngineIfPausedHere();

    // ---- Shared with onChartboostLoad (under m_mutex) ----
    void resetPopupState();
    void storeRequest(const TPopupPlacementsData& request, std::size_t position);
    // The walk moves past the waiting entry: false (state reset) at the end
    // of the list, else true and the walk goes on after 0.001 s (posted).
    // viaQueue: from a Java thread, the continuation goes through NQS::GlThreadQueue.
    bool advanceAndContinue(const char* endLine, const char* nextLine, bool viaQueue = false);
    void loadCampaignLayerOrContinue();

    // ---- Timers ----
    void after(const std::string& key, float seconds, std::function<void()> step);
    // From a Java thread: the timer of that key armed on the GL thread.
    static void postTimer(const char* key, float seconds, void (PopupsMgr::*step)());

    // Interstitials
    bool m_showInterstitialAd = true;
    bool m_interstitialRequestPending = false;
    bool m_interstitialReady = false;
    bool m_interstitialLastRequestFailed = true;
    bool m_waitingSessionStartInterstitial = false; // shared
    bool m_interstitialShown = false;               // the scheduler showed one; its close is expected

    // Second network
    TCacheCharboost m_chartboost[kChartboostLocations];
    bool m_showChartboostAd = false;
    bool m_waitingSessionStartChartboost = false; // shared
    std::set<std::string> m_recacheLocations;     // shared

    bool m_bCampaignShouldShown = false;
    bool m_bChartboostAdShouldShown = false;
    bool m_bInterstitialAdShouldShown = false;

    bool m_waitingCampaignConfiguration = false;
    bool m_waitingAppShelfConfiguration = false;
    bool m_sessionStartPending = true;
    bool m_splashDone = false;
    bool m_newConfigurationLoaded = false; // shared
    bool m_bChartboostShown = false;
    bool m_adsHiddenByPopup = false;
    bool m_remoteConfigurationLoaded = false;
    bool m_debugPopupAdsMode = false;
    bool m_bShowPopupOnSessionStart = false;
    bool m_campaignShown = false;    // the scheduler put the campaign on screen
    bool m_enginePausedHere = false; // the scheduler paused the engine for an ad, and the app stayed in front since
    bool m_chartboostObserverSet = false;
    bool m_interstitialObserverSet = false;

    std::int16_t m_currentSceneIndex = -1;
    std::int16_t m_sceneTransitionsInterval = 1;
    std::int16_t m_sceneTransitionsStart = 1;
    std::int16_t m_sceneTransitionsCounted = 0;
    std::int16_t m_sceneTransitionsRemaining = 0; // never below 0
    std::int16_t m_appShelvesShown = 0;
    std::int16_t m_chartboostMaxPerSession = 0;
    std::int16_t m_interstitialMaxPerSession = 0;
    std::int16_t m_appShelfMaxPerSession = 0;
    std::int16_t m_interstitialsShown = 0;
    std::int16_t m_chartboostShown = 0;

    std::time_t m_lastPopupTime = 0; // seconds since the epoch
    std::int32_t m_intervalSequenceIndex = 0;
    std::vector<std::int32_t> m_intervalSequence; // seconds

    std::string m_prioritiesText;
    std::string m_placementsText[4];

    // The current request (shared).
    bool m_requestInProcess = false;
    TPopupPlacementsData m_request;
    std::size_t m_position = 0;      // index into m_priorities where the walk continues
    std::size_t m_priorityCount = 0; // m_priorities.size(), readable from any thread

    CAppRaterWrapper m_appRater;
    MuteAlertWrapper m_muteAlert;
    CampaignManagerService m_campaign;

    std::vector<PriorityEntry> m_priorities; // the app rater last; GL thread only

    CPopupsMgrTimer* m_timer = nullptr; // retained

    mutable std::recursive_mutex m_mutex;

    NQS::NotificationRegistration m_backgroundEntry; // last: gone before the state its callback touches
};

} // namespace qvServices
