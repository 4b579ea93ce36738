/*
 * Decides which pop-up, if any, a moment in the game gets. showPopup turns a scene change,
 * marketing hook, return from background or pop-up close into a request and offers it to the kinds
 * in priority order until one shows or has to wait. The request and its position are then stored,
 * and the close or the late answer either ends it or moves it to the next kind through
 * advanceAndContinue. That shared state sits behind m_mutex, while timers on one private node
 * carry work to a later frame. Configuration reloads rebuild the lists and drop the running
 * request when they changed.
 */
#include "shell/popups/PopupsMgr.h"

#include "core/log/CVarsContainer.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "core/time/TimeSource.h"
#include "core/utils/cUtilities.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/QvAnalytics.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "nqs/services/UserDataService.h"
#include "nqs/threading/GlThreadQueue.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"
#include "shell/ads/IContentController.h"
#include "shell/popups/PopupSeams.h"

#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace qvServices {
namespace {

using Analytics = NQS::qvAnalytics::QvAnalytics;
using Lock = std::lock_guard<std::recursive_mutex>;

// Seconds. The short delay gets a step out of the current callback and onto the scheduler; the
// long one spaces out attempts after a failed ad request.
constexpr float kNextFrame = 0.001f;
constexpr float kRetry = 60.0f;

// The index is shared with m_chartboost and with both chartboostIndex functions, and the names are
// what the ad network is asked for, so order and spelling have to stay in step with them.
const char* const kChartboostLocationNames[PopupsMgr::kChartboostLocations] = {
    "sessionStart",      "sceneTransitions",  "XMLMarketingHook1", "XMLMarketingHook2",
    "XMLMarketingHook3", "XMLMarketingHook4", "XMLMarketingHook5"};

// Indexed by ePopupPriorities from campaign to app shelf, in that order; the app rater has no key
// because its placements are fixed in code.
const char* const kPlacementKeys[4] = {"campaignPopUpAdsPlacementsList", "interstitialPopUpAdsPlacementsList",
                                       "chartboostPopUpAdsPlacementsList", "appshelfPopUpAdsPlacementsList"};

PopupsMgr* g_instance = nullptr;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::PopupsMgr",
                                        [] { PopupsMgr::resetForTests(); });

// Saturates instead of wrapping: a configured 40000 becomes 32767. A wrapped value would be
// negative and turn a generous limit into one that is already reached.
std::int16_t clamp16(long long value) {
    return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                           std::numeric_limits<std::int16_t>::max()));
}

std::int16_t increment16(std::int16_t value) { return clamp16(static_cast<long long>(value) + 1); }

std::string lower(std::string text) {
    // tolower is undefined for negative char values other than EOF, hence the unsigned char
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

NQS::ConfigurationService* config() { return NQS::ConfigurationService::instance(); }

std::string readText(const char* key) {
    std::string value = config()->get(key);
    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr configuration %s: '%s'", key, value.c_str());
    return value;
}

int readInt(const char* key, int fallback) {
    int value = config()->getInt(key, fallback);
    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr configuration %s: %d", key, value);
    return value;
}

bool hasNetwork() { return NQS::S3ServiceWrapper::instance()->hasNetwork(); }
bool inTransition() { return CQVActionsInterfaces::ms_pContentController->getInTransition(); }

int chartboostIndex(const std::string& name) {
    for (int i = 0; i < PopupsMgr::kChartboostLocations; ++i)
        if (name == kChartboostLocationNames[i]) return i;
    return -1;
}

int chartboostIndex(const TPopupPlacementsData& placement) {
    switch (placement.placement) {
    case ePlacementSessionStart:
        return 0;
    case ePlacementSceneTransitions:
        return 1;
    case ePlacementXMLMarketingHook:
        // Slots 0 and 1 are taken by the session start and scene transitions, so hook 1 maps to 2
        // and hook 5 to 6. Hooks outside 1 to 5 give -1, which callers must test before indexing.
        return placement.location >= 1 && placement.location <= 5 ? placement.location + 1 : -1;
    default:
        return -1;
    }
}

bool accountConfigured() {
    return !config()->get("chartboostId").empty() && !config()->get("chartboostSignature").empty();
}

} // namespace

const char* placementName(std::int32_t placement) {
    switch (placement) {
    case ePlacementNone:
        return "none";
    case ePlacementSessionStart:
        return "sessionStart";
    case ePlacementSceneTransitions:
        return "sceneTransitions";
    case ePlacementXMLMarketingHook:
        return "XMLMarketingHook";
    case ePlacementReturnFromBackground:
        return "returnFromBackground";
    case ePlacementPopupClose:
        return "popupClose";
    default:
        return "unknown";
    }
}

const char* priorityName(std::int32_t priority) {
    switch (priority) {
    case ePriorityCampaign:
        return "campaign";
    case ePriorityInterstitial:
        return "interstitial";
    case ePriorityChartboost:
        return "chartboost";
    case ePriorityAppShelf:
        return "appShelf";
    case ePriorityAppRater:
        return "appRater";
    default:
        return "unknown";
    }
}

CPopupsMgrTimer* CPopupsMgrTimer::create() {
    return engine::createAutoreleased(new CPopupsMgrTimer, [](CPopupsMgrTimer& node) { return node.init(); });
}

// ---- Life ----

PopupsMgr* PopupsMgr::instance() {
    if (g_instance == nullptr) g_instance = new PopupsMgr; // never destroyed (but by tests)
    return g_instance;
}

void PopupsMgr::resetForTests() {
    delete g_instance;
    g_instance = nullptr;
}

// Placements hang on the priority entries, so the priorities come first. The stored session number
// is taken as not yet counting this session, hence false in the first call. g_instance is still
// null while this runs.
PopupsMgr::PopupsMgr() : m_lastPopupTime(qvzorb::TimeSource::now()) {
    initializeIfShouldShown(false);
    initializePriorities(false);
    initializePopupPlacements(true);
    initializeGeneralConfiguration();
    resetPopupState();
    NQS::S3ServiceWrapper::instance()->registerObserver(this);
    m_timer = CPopupsMgrTimer::create();
    // The autoreleased node is retained because it is given no parent here; the engine's scheduler
    // keeps the timers under it, independent of the running scene.
    if (m_timer) m_timer->retain();
    // The background entry pauses the engine itself and only the return to
    // the foreground resumes it: from then on the pause is the lifecycle's,
    // and an ad closing behind the home screen must not start the game.
    m_backgroundEntry = NQS::NotificationCenter::m_sharedInstance.observe(
        "applicationDidEnterBackground", this,
        [this](const std::string&, const NQS::NotificationData&) { m_enginePausedHere = false; });
}

PopupsMgr::~PopupsMgr() {
    NQS::S3ServiceWrapper::instance()->unRegisterObserver(this);
    // The observer slots are cleared only while they still point here, so an observer set later by
    // someone else is kept.
    if (AdGeneratorService::instance()->getOnInterstitialAdReceiveObserver() == this)
        AdGeneratorService::instance()->setOnInterstitialAdReceiveObserver(nullptr);
    if (ChartboostService::instance()->getOnChartboostResponseReceiveObserver() == this)
        ChartboostService::instance()->setOnChartboostResponseReceiveObserver(nullptr);
    if (m_timer) {
        // Pending steps capture this object, so they are removed before the node is released.
        engine::Director::instance().getScheduler()->unscheduleAllForTarget(m_timer);
        m_timer->release();
    }
}

void PopupsMgr::postTimer(const char* key, float seconds, void (PopupsMgr::*step)()) {
    // The timer is armed on the GL thread, by its key: answers that keep
    // coming re-arm the one timer instead of piling up new ones.
    NQS::GlThreadQueue::instance().post([key, seconds, step] {
        // Looked up when the queue runs rather than captured, so a scheduler deleted in the
        // meantime (resetForTests) is skipped.
        if (PopupsMgr* scheduler = g_instance)
            scheduler->after(key, seconds, [scheduler, step] { (scheduler->*step)(); });
    });
}

void PopupsMgr::after(const std::string& key, float seconds, std::function<void()> step) {
    if (m_timer == nullptr) return;
    engine::Director::instance().getScheduler()->scheduleOnce(
        m_timer, key, [step = std::move(step)](float) { step(); }, seconds);
}

// ---- Configuration ----

bool PopupsMgr::initializeIfShouldShown(bool sessionCounted) {
    const std::string stored = NQS::UserDataService::instance()->get("numOfSessions");
    // An empty store counts as session 1. A stored 1 means session 2 while the session is not yet
    // counted and session 1 once it is; with a first display session of 2 the ads would start in
    // the former case.
    const long long session = stored.empty() ? 1 : std::atoll(stored.c_str()) + (sessionCounted ? 0 : 1);
    auto reached = [session](const char* key) {
        const int first = readInt(key, 2);
        // A first session below 1 switches the kind off entirely, whereas
        // startSessionFirstDisplaySession below has no such rule and 0 there lets session 1 pass.
        return first >= 1 && session >= first;
    };
    const bool campaign = m_bCampaignShouldShown;
    const bool interstitial = m_bInterstitialAdShouldShown;
    const bool chartboost = m_bChartboostAdShouldShown;
    m_bCampaignShouldShown = reached("campaignFirstDisplaySession");
    m_bInterstitialAdShouldShown = reached("interstitialFirstDisplaySession");
    // Without both account values the flag keeps what it had, so it does not count as a change.
    if (accountConfigured()) m_bChartboostAdShouldShown = reached("chartboostFirstDisplaySession");
    m_bShowPopupOnSessionStart = session >= readInt("startSessionFirstDisplaySession", 2);
    qvLog(QvLogLevel::Debug, "QV",
          "PopupsMgr::initializeIfShouldShown session %lld: campaign %d, interstitial %d, chartboost %d, session "
          "start %d",
          session, m_bCampaignShouldShown, m_bInterstitialAdShouldShown, m_bChartboostAdShouldShown,
          m_bShowPopupOnSessionStart);
    return campaign != m_bCampaignShouldShown || interstitial != m_bInterstitialAdShouldShown ||
           chartboost != m_bChartboostAdShouldShown;
}

bool PopupsMgr::initializePriorities(bool reload) {
    const std::string text = readText("popUpAdsPriorities");
    // Returning before the list is rebuilt keeps the placements attached to the entries. Once it
    // is rebuilt they are null, and the caller has to run initializePopupPlacements(true).
    if (reload && text == m_prioritiesText) return false;
    m_prioritiesText = text;

    std::vector<PriorityEntry> list;
    auto useDefault = [&list] {
        list.clear();
        for (ePopupPriorities kind : {ePriorityCampaign, ePriorityInterstitial, ePriorityChartboost, ePriorityAppShelf})
            list.push_back({kind, nullptr});
    };
    if (text.empty()) {
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::initializePriorities 'popUpAdsPriorities' is empty, use default popup priority.");
        useDefault();
    } else {
        std::vector<std::string> items;
        qvUtils::cUtilities::splitCommaDelimitedText(text, items);
        if (items.empty()) {
            qvLog(QvLogLevel::Debug, "QV",
                  "PopupsMgr::initializePriorities failed to parse 'popUpAdsPriorities', use default popup priority.");
            useDefault();
        } else {
            for (const std::string& item : items) {
                const std::string word = lower(item);
                ePopupPriorities kind;
                if (word == "campaign")
                    kind = ePriorityCampaign;
                else if (word == "interstitial")
                    kind = ePriorityInterstitial;
                else if (word == "chartboost")
                    kind = ePriorityChartboost;
                else if (word == "appshelf")
                    kind = ePriorityAppShelf;
                else {
                    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::initializePriorities Invalid popup priority option: %s.",
                          item.c_str());
                    continue;
                }
                // A repeated kind would be offered the same request twice; the first mention keeps
                // its rank. For chartboost, campaign, chartboost the order is chartboost,
                // campaign.
                if (std::any_of(list.begin(), list.end(), [kind](const PriorityEntry& e) { return e.kind == kind; })) {
                    qvLog(QvLogLevel::Debug, "QV",
                          "PopupsMgr::initializePriorities Invalid popup priority configuration, option '%s' was "
                          "configure more than once.",
                          item.c_str());
                    continue;
                }
                list.push_back({kind, nullptr});
            }
            if (list.empty()) {
                qvLog(QvLogLevel::Debug, "QV",
                      "PopupsMgr::initializePriorities no priority was configure at 'popUpAdsPriorities': %s, use "
                      "default popup priority.",
                      text.c_str());
                useDefault();
            }
        }
    }
    // The rater is appended after whichever list was built, so it stays last, and tryAppRater
    // relies on that when it resets the request. Its two placements are set here;
    // returnFromBackground is not accepted from the configured lists, so a return from background
    // can reach this kind alone.
    auto rater = std::make_unique<std::vector<TPopupPlacementsData>>();
    rater->push_back({ePlacementSessionStart, 0});
    rater->push_back({ePlacementReturnFromBackground, 0});
    list.push_back({ePriorityAppRater, std::move(rater)});

    std::string order;
    for (const PriorityEntry& entry : list) order += std::string(priorityName(entry.kind)) + ", ";
    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::initializePriorities Popup Priorities: %s", order.c_str());

    m_priorities = std::move(list);
    // A copy of the size under the mutex, so that advanceAndContinue can test the end of the list
    // without reading m_priorities, which has no lock.
    Lock lock(m_mutex);
    m_priorityCount = m_priorities.size();
    return true;
}

bool PopupsMgr::initializePopupPlacements(bool force) {
    bool changed = false;
    for (int kind = ePriorityCampaign; kind <= ePriorityAppShelf; ++kind) {
        auto entry = std::find_if(m_priorities.begin(), m_priorities.end(),
                                  [kind](const PriorityEntry& e) { return e.kind == kind; });
        if (entry == m_priorities.end()) continue;
        const std::string text = readText(kPlacementKeys[kind]);
        // Unforced, an unchanged text keeps the list in place and does not report a change, which
        // spares a running request from being dropped by reloadConfiguration.
        if (!force && text == m_placementsText[kind]) continue;
        m_placementsText[kind] = text;

        auto list = std::make_unique<std::vector<TPopupPlacementsData>>();
        std::vector<std::string> items;
        qvUtils::cUtilities::splitCommaDelimitedText(text, items);
        for (const std::string& item : items) {
            const std::string word = lower(item);
            if (word == "sessionstart") {
                list->push_back({ePlacementSessionStart, 0});
            } else if (word == "scenetransitions") {
                list->push_back({ePlacementSceneTransitions, 0});
            } else if (word.size() == 17 && word.compare(0, 16, "xmlmarketinghook") == 0) {
                // The 16 letters of the word are followed by one character at index 16:
                // XMLMarketingHook3 gives location 3, while digit 0 or 6 to 9 is logged and
                // dropped.
                const char digit = word[16];
                if (digit >= '1' && digit <= '5')
                    list->push_back({ePlacementXMLMarketingHook, digit - '0'});
                else
                    qvLog(QvLogLevel::Debug, "QV",
                          "PopupsMgr::initializePopupPlacements Invalid popup placement option: %s, idx: %c",
                          item.c_str(), digit);
            } else {
                qvLog(QvLogLevel::Debug, "QV",
                      "PopupsMgr::initializePopupPlacements Invalid popup placement option: %s.", item.c_str());
            }
        }
        // A campaign with no usable placement falls back to the session start; another kind with
        // an empty list matches no request.
        if (kind == ePriorityCampaign && list->empty()) list->push_back({ePlacementSessionStart, 0});
        if (kind == ePriorityChartboost) {
            // Rebuilt from the new list each time, so a location taken out of the configuration
            // stops being requested and shown; ready and requested stay as they are.
            for (TCacheCharboost& record : m_chartboost) record.valid = false;
            for (const TPopupPlacementsData& placement : *list) {
                const int index = chartboostIndex(placement);
                if (index >= 0) m_chartboost[index].valid = true;
            }
        }
        entry->placements = std::move(list);
        changed = true;
    }
    return changed;
}

void PopupsMgr::initializeGeneralConfiguration() {
    std::string sequence = readText("popUpAdsTimeIntervalSequence");
    // An empty setting means 30 seconds, then 90. A non-empty one that yields no numbers leaves
    // the sequence empty, and showPopup then applies no time limit.
    if (sequence.empty()) sequence = "30,90";
    std::vector<int> seconds;
    qvUtils::cUtilities::splitCommaDelimitedIntegers(sequence, seconds);
    m_intervalSequence.assign(seconds.begin(), seconds.end());
    if (m_intervalSequence.empty())
        m_intervalSequenceIndex = 0;
    else
        m_intervalSequenceIndex =
            std::min<std::int32_t>(m_intervalSequenceIndex, static_cast<std::int32_t>(m_intervalSequence.size()) - 1);
    m_sceneTransitionsInterval = clamp16(readInt("popUpAdsSceneTransitionsInterval", 1));
    m_sceneTransitionsStart = clamp16(readInt("popUpAdsSceneTransitionsStart", 1));
    m_chartboostMaxPerSession = clamp16(readInt("chartboostAppearancesInSession", 0));
    m_interstitialMaxPerSession = clamp16(readInt("interstitialAppearancesInSession", 0));
    m_appShelfMaxPerSession = clamp16(readInt("appShelfAppearancesInSession", 0));
    // Loading starts the countdown from the start value; a shown pop-up and a new session start it
    // from the interval.
    m_sceneTransitionsRemaining = std::max<std::int16_t>(0, m_sceneTransitionsStart);
}

bool PopupsMgr::hasPriority(ePopupPriorities kind) const {
    return std::any_of(m_priorities.begin(), m_priorities.end(),
                       [kind](const PriorityEntry& e) { return e.kind == kind; });
}

// ---- Shared state ----

void PopupsMgr::resetPopupState() {
    Lock lock(m_mutex);
    m_requestInProcess = false;
    m_request = TPopupPlacementsData{};
    m_position = 0;
}

// The position is that of the kind now showing or waiting, not the next one; advanceAndContinue
// adds one before it goes on.
void PopupsMgr::storeRequest(const TPopupPlacementsData& request, std::size_t position) {
    Lock lock(m_mutex);
    m_requestInProcess = true;
    m_request = request;
    m_position = position;
}

// Gives up on the kind at the stored position. With four entries, position 2 becomes 3 and the
// next frame tries the last kind; from 3 it becomes 4, the request is cleared and false is
// returned. The continuation is delayed by a timer, so showPopup is not re-entered from inside the
// callback that reported the failure. viaQueue arms that timer through the GL thread queue, for
// callers that may be on another thread.
bool PopupsMgr::advanceAndContinue(const char* endLine, const char* nextLine, bool viaQueue) {
    {
        Lock lock(m_mutex);
        ++m_position;
        if (m_position >= m_priorityCount) {
            m_requestInProcess = false;
            m_request = TPopupPlacementsData{};
            m_position = 0;
            if (endLine) qvLog(QvLogLevel::Debug, "QV", "%s", endLine);
            return false;
        }
    }
    if (nextLine) qvLog(QvLogLevel::Debug, "QV", "%s", nextLine);
    if (viaQueue)
        postTimer("showPopupWithCurrentScene", kNextFrame, &PopupsMgr::showPopupWithCurrentScene);
    else
        after("showPopupWithCurrentScene", kNextFrame, [this] { showPopupWithCurrentScene(); });
    return true;
}

bool PopupsMgr::isRequestInProcess() const {
    Lock lock(m_mutex);
    return m_requestInProcess;
}

TPopupPlacementsData PopupsMgr::getCurrentRequest() const {
    Lock lock(m_mutex);
    return m_request;
}

std::size_t PopupsMgr::getPosition() const {
    Lock lock(m_mutex);
    return m_position;
}

bool PopupsMgr::isWaitingForSessionStartChartboost() const {
    Lock lock(m_mutex);
    return m_waitingSessionStartChartboost;
}

bool PopupsMgr::isWaitingForSessionStartInterstitial() const {
    Lock lock(m_mutex);
    return m_waitingSessionStartInterstitial;
}

bool PopupsMgr::isNewConfigurationLoaded() const {
    Lock lock(m_mutex);
    return m_newConfigurationLoaded;
}

std::set<std::string> PopupsMgr::getRecacheLocations() const {
    Lock lock(m_mutex);
    return m_recacheLocations;
}

// ---- Forwards ----

void PopupsMgr::init() {
    m_appRater.init();
    m_appRater.enableDisplay(true);
}

void PopupsMgr::enableAppRaterPopup() { m_appRater.enableDisplay(true); }
void PopupsMgr::disableAppRaterPopup() { m_appRater.enableDisplay(false); }
void PopupsMgr::showAppRaterNow() { m_appRater.rateNow(); }
void PopupsMgr::showMuteHelp() { PopupSeams::instance().showMuteHelp(); }

// ---- The request ----

void PopupsMgr::showPopup(int sceneIndex, int xmlLocation) {
    if (m_debugPopupAdsMode)
        qv_alert_user("Test popup ads",
                      sceneIndex == ACTION_SCENE
                          ? "Popup ad from xml location " + std::to_string(xmlLocation) + " was popped"
                          : std::string("Popup ad from scene transition was popped"));
    // Kept for the event name in campaignWasDismissed and as the sign, in reloadConfiguration,
    // that a scene was entered; a negative index leaves the previous value.
    if (sceneIndex >= 0) m_currentSceneIndex = clamp16(sceneIndex);

    if (!m_splashDone) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup splash still displayed");
        return;
    }
    // Offline, the configuration already held is used without waiting for the remote one.
    if (!m_remoteConfigurationLoaded && hasNetwork()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup remote config wasn't loaded yet");
        return;
    }
    // CURRENT_SCENE is the continuation of the stored request and so must get past this check; any
    // other call would overwrite a request that is showing or waiting.
    if (sceneIndex != CURRENT_SCENE && isRequestInProcess()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup previous request for popup is still in process.");
        return;
    }
    if (m_campaign.isShowing()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup ignore popups requests whilst campaign is running.");
        return;
    }

    TPopupPlacementsData request;
    std::size_t start = 0;
    if (sceneIndex == CURRENT_SCENE) {
        Lock lock(m_mutex);
        if (!m_requestInProcess) {
            qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup no request to continue.");
            return;
        }
        request = m_request;
        start = m_position;
    } else if (sceneIndex == ACTION_SCENE) {
        request = {ePlacementXMLMarketingHook, xmlLocation};
    } else if (sceneIndex == PC_SCENE) {
        request = {ePlacementPopupClose, 0};
    } else if (sceneIndex == BG_SCENE) {
        request = {ePlacementReturnFromBackground, 0};
    } else if (sceneIndex >= 0) {
        // The first scene reported while a session start is pending takes that request and is not
        // counted as a transition.
        if (m_sessionStartPending) {
            m_sessionStartPending = false;
            request = {ePlacementSessionStart, 0};
        } else {
            // Counting happens before the time check below, so a transition refused for time still
            // brings the next pop-up nearer. With a start of 3, transitions 1 and 2 leave 1
            // remaining and are refused, and the third leaves 0. Beyond the start the countdown
            // runs: after a pop-up with an interval of 3 it goes 2, 1, 0, and the third transition
            // passes.
            m_sceneTransitionsCounted = increment16(m_sceneTransitionsCounted);
            if (m_sceneTransitionsCounted < m_sceneTransitionsStart)
                m_sceneTransitionsRemaining = 1;
            else if (m_sceneTransitionsCounted == m_sceneTransitionsStart)
                m_sceneTransitionsRemaining = 0;
            else if (m_sceneTransitionsRemaining > 0)
                --m_sceneTransitionsRemaining;
            request = {ePlacementSceneTransitions, 0};
        }
    } else {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup unknown scene index %d.", sceneIndex);
        return;
    }
    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup place: %s, sceneIndex: %d (xmlLocation %d)",
          placementName(request.placement), sceneIndex, xmlLocation);

    if (request.placement == ePlacementSessionStart && !m_bShowPopupOnSessionStart) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup do not show popup on session start.");
        return;
    }
    // Session starts, pop-up closes and continued requests are exempt from the time gap. With
    // 30,90 the first pop-up needs 30 seconds since the last time mark and, once the index has
    // moved to 1, each further one needs 90.
    if (sceneIndex != CURRENT_SCENE && sceneIndex != PC_SCENE && request.placement != ePlacementSessionStart &&
        !m_intervalSequence.empty()) {
        const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, m_intervalSequenceIndex)),
                                                        m_intervalSequence.size() - 1);
        const std::int32_t minimum = m_intervalSequence[index];
        const long long passed = static_cast<long long>(qvzorb::TimeSource::now()) - m_lastPopupTime;
        if (passed < minimum) {
            qvLog(
                QvLogLevel::Debug, "QV",
                "PopupsMgr::showPopup %d seconds pass since popup was last shown, the minimum is %d seconds (interval "
                "sequence index: %d).",
                static_cast<int>(passed), minimum, m_intervalSequenceIndex);
            return;
        }
    }
    if (request.placement == ePlacementSceneTransitions && m_sceneTransitionsRemaining > 0) {
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::showPopup %d scene transitions were done since last popup was shown, the minimum is %d "
              "scenes.",
              m_sceneTransitionsInterval - m_sceneTransitionsRemaining, m_sceneTransitionsInterval);
        return;
    }

    {
        Lock lock(m_mutex);
        // An accepted request makes late answers count again; the flag had told them to stay quiet
        // after a reload dropped the request they were for.
        m_newConfigurationLoaded = false;
    }
    // start is the stored position for a continued request and 0 for a new one. Pass moves to the
    // next entry; Shown and Wait return with the request still stored, so a close or a late answer
    // can find it.
    for (std::size_t position = start; position < m_priorities.size(); ++position) {
        const PriorityEntry& entry = m_priorities[position];
        const char* kind = priorityName(entry.kind);
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup check if '%s' should be display at place: %s", kind,
              placementName(request.placement));
        if (!entry.placements) {
            qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup '%s' never shown", kind);
            continue;
        }
        if (std::find(entry.placements->begin(), entry.placements->end(), request) == entry.placements->end()) {
            qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup '%s' shouldn't be display at place: %s", kind,
                  placementName(request.placement));
            continue;
        }
        Outcome outcome = Outcome::Pass;
        switch (entry.kind) {
        case ePriorityCampaign:
            outcome = tryCampaign(request, position);
            break;
        case ePriorityInterstitial:
            outcome = tryInterstitial(request, position);
            break;
        case ePriorityChartboost:
            outcome = tryChartboost(request, position);
            break;
        case ePriorityAppShelf:
            outcome = tryAppShelf();
            break;
        case ePriorityAppRater:
            outcome = tryAppRater();
            break;
        }
        if (outcome != Outcome::Pass) return;
    }
    // No kind took the request, so anything stored along the way, for example by an interstitial
    // that failed to show, is cleared.
    resetPopupState();
    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup <---");
}

// ---- The kinds ----

PopupsMgr::Outcome PopupsMgr::tryCampaign(const TPopupPlacementsData& request, std::size_t position) {
    if (!hasNetwork()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup do NOT show campaign bGotNetwork == false");
        return Outcome::Pass;
    }
    if (!m_bCampaignShouldShown) return Outcome::Pass;
    if (!m_campaign.isConfigurationSettled()) {
        // Settled means the promotion file, picture and mask have all been answered. Until then
        // fileLoaded or fileDoesntExist picks this request up again through
        // m_waitingCampaignConfiguration.
        m_waitingCampaignConfiguration = true;
        storeRequest(request, position);
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::showPopup campaign need to be shown, wait for campaign configuration");
        return Outcome::Wait;
    }
    if (m_campaign.getPromotionState() == CampaignManagerService::kPromotionNotNeeded) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup do NOT show campaign");
        return Outcome::Pass;
    }
    const bool need = m_campaign.needToShowCampaign();
    if (m_bCampaignShouldShown && need && !m_campaign.isShowing() && m_campaign.isImageReady()) {
        // Stored first: a layer that closes at once finds its request.
        storeRequest(request, position);
        if (loadCampaignLayer()) return Outcome::Shown;
    }
    qvLog(QvLogLevel::Debug, "QV",
          "PopupsMgr::showPopup do NOT show campaign (shouldShown: %d, needToShow: %d, showing: %d, imageReady: %d)",
          m_bCampaignShouldShown, need, m_campaign.isShowing(), m_campaign.isImageReady());
    return Outcome::Pass;
}

PopupsMgr::Outcome PopupsMgr::tryInterstitial(const TPopupPlacementsData& request, std::size_t position) {
    if (!m_showInterstitialAd) return Outcome::Pass;
    if (m_interstitialReady) {
        // Stored first, so its close continues the chain.
        storeRequest(request, position);
        if (showInterstitialAd()) {
            qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup show interstitial ad");
            return Outcome::Shown;
        }
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup failed to show interstitial ad");
        return Outcome::Pass;
    }
    // Only a session start waits for an ad on its way; other moments pass on at once. After a
    // failed request there is nothing to wait for, and waiting would hold the chain until the
    // retry a minute later.
    if (request.placement == ePlacementSessionStart && !m_interstitialLastRequestFailed) {
        {
            Lock lock(m_mutex);
            m_waitingSessionStartInterstitial = true;
        }
        storeRequest(request, position);
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup wait for interstitial ad (on sessionStart only)");
        return Outcome::Wait;
    }
    qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup no interstitial ad is ready to be disaply");
    return Outcome::Pass;
}

PopupsMgr::Outcome PopupsMgr::tryChartboost(const TPopupPlacementsData& request, std::size_t position) {
    // The placement decides the slot, and a slot takes part while its location is configured
    // (valid) and its ad is cached (ready). A session start may wait for its ad; a scene
    // transition or a hook passes on at once.
    if (!m_showChartboostAd) return Outcome::Pass;
    switch (request.placement) {
    case ePlacementSceneTransitions: {
        const TCacheCharboost& record = m_chartboost[1];
        if (record.valid && record.ready && showChartboost("sceneTransitions", request, position))
            return Outcome::Shown;
        return Outcome::Pass;
    }
    case ePlacementXMLMarketingHook: {
        const int index = chartboostIndex(request);
        if (index < 0) return Outcome::Pass;
        const TCacheCharboost& record = m_chartboost[index];
        if (record.valid && record.ready && showChartboost(kChartboostLocationNames[index], request, position))
            return Outcome::Shown;
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup chartboost at %s not shown (ready: %d, valid: %d)",
              kChartboostLocationNames[index], record.ready, record.valid);
        return Outcome::Pass;
    }
    case ePlacementSessionStart: {
        const TCacheCharboost& record = m_chartboost[0];
        if (record.valid && record.ready)
            return showChartboost("sessionStart", request, position) ? Outcome::Shown : Outcome::Pass;
        // A requested ad can still arrive, so the session start waits for onChartboostCached or
        // onChartboostLoad; without a request there would be no answer to end the wait.
        if (record.requested) {
            {
                Lock lock(m_mutex);
                m_waitingSessionStartChartboost = true;
            }
            storeRequest(request, position);
            qvLog(QvLogLevel::Debug, "QV",
                  "PopupsMgr::showPopup chartboost not ready at location %s, wait for response", "sessionStart");
            return Outcome::Wait;
        }
        return Outcome::Pass;
    }
    default:
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup not a supported location: %s",
              placementName(request.placement));
        return Outcome::Pass;
    }
}

// Each branch logs its reason and the result is Pass in all of them, so the shelf takes a place in
// the order without stopping the chain.
PopupsMgr::Outcome PopupsMgr::tryAppShelf() {
    if (m_appShelvesShown >= m_appShelfMaxPerSession) {
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::showPopup do NOT show AppShelf, it was already shown %d time, the maximum appearances is %d",
              m_appShelvesShown, m_appShelfMaxPerSession);
    } else if (!hasNetwork()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup do NOT show appShelf bGotNetwork == false");
    } else {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup do NOT show appShelf");
    }
    return Outcome::Pass;
}

PopupsMgr::Outcome PopupsMgr::tryAppRater() {
    if (hasNetwork() && m_appRater.ratingConditionsHaveBeenMet()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showPopup appRater run");
        m_appRater.run();
    }
    // The rater ends the chain: it is the last entry, so clearing the request and returning Pass
    // lets the loop in showPopup run out.
    resetPopupState();
    return Outcome::Pass;
}

// ---- Showing ----

std::string PopupsMgr::viewCount() const {
    const long long views = static_cast<long long>(m_appShelvesShown) + m_chartboostShown + m_interstitialsShown +
                            m_campaign.getShownThisSession();
    // Keeps the analytics parameter to a small set of values: 9 views give 9, and 10 or 25 give
    // 10+.
    return views >= 10 ? std::string("10+") : std::to_string(std::max(0LL, views));
}

bool PopupsMgr::loadCampaignLayer() {
    if (inTransition()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::loadCampaignLayer scene is in transition, do not show campaign");
        return false;
    }
    // Checked before anything is marked: a campaign that cannot be added
    // must not count as showing.
    if (!m_campaign.canShowCampaign()) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::loadCampaignLayer no containing layer in the running scene");
        return false;
    }
    AdGeneratorService::instance()->viewWithoutAds(true);
    // Marked before the layer is added, so that isShowing is already true if the layer reacts at
    // once. A failed add clears the showing flag again through campaignWasDismissed, which also
    // brings the banner back.
    m_campaign.markCampaignAsShown();
    if (!m_campaign.showCampaign()) {
        m_campaign.campaignWasDismissed();
        return false;
    }
    m_campaignShown = true;
    Analytics::logEventWithParam(false, "Ad Pop Up View In Session", viewCount().c_str(), "Campaign");
    Analytics::logEvent(true, "Ad Campaign View Time In Session");
    PopupSeams::instance().notifyBackButtonEvent(2);
    return true;
}

bool PopupsMgr::showCampaignLayer() {
    if (!(m_bCampaignShouldShown && m_campaign.needToShowCampaign() && !m_campaign.isShowing() &&
          m_campaign.isImageReady()))
        return false;
    // True means the load is scheduled, not that the campaign is on screen;
    // loadCampaignLayerOrContinue checks again on the next frame and moves the request on if it
    // cannot be shown.
    after("loadCampaignLayer", kNextFrame, [this] { loadCampaignLayerOrContinue(); });
    return true;
}

void PopupsMgr::loadCampaignLayerOrContinue() {
    if (!isRequestInProcess()) return; // the request was given up meanwhile (a new configuration)
    if (!loadCampaignLayer())
        advanceAndContinue("PopupsMgr::loadCampaignLayer no campaign, since campaign was last in priority no popup "
                           "will be display",
                           "PopupsMgr::loadCampaignLayer no campaign, try to show next popup in priority");
}

bool PopupsMgr::showInterstitialAd() {
    if (!AdGeneratorService::instance()->showInterstitialAd()) return false;
    AdGeneratorService::instance()->viewWithoutAds(true);
    Analytics::logEvent(true, "Ad Interstitial View Time In Session");
    engine::Director& director = engine::Director::instance();
    // Pauses only an engine that is running and notes it, so resumeEngineIfPausedHere does not
    // undo a pause made by someone else.
    if (!director.isPaused()) {
        director.pause();
        director.stopAnimation();
        m_enginePausedHere = true;
    }
    m_interstitialShown = true;
    return true;
}

bool PopupsMgr::showChartboost(const std::string& location, const TPopupPlacementsData& request, std::size_t position) {
    if (engine::Director::instance().getRunningScene() == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showChartboost no running scene, chartboost not shown");
        return false;
    }
    // The request is stored before the delay, since the ad network is asked only after the time
    // viewWithoutAds returned. True therefore means that the show is under way; a refusal by the
    // network arrives in the timer step, which undoes the pause, the flags and the timed event and
    // then tries the next kind.
    storeRequest(request, position);
    m_adsHiddenByPopup = true;
    m_bChartboostShown = true;
    const float delay = AdGeneratorService::instance()->viewWithoutAds(true);
    Analytics::logEvent(true, "Ad Chartboost View Time In Session");
    // On the timer node, not the scene: a scene replaced meanwhile does not
    // cancel it and leave the request behind.
    after("showChartboostHandler", delay, [this, location] {
        engine::Director& director = engine::Director::instance();
        if (!director.isPaused()) {
            director.pause();
            m_enginePausedHere = true;
        }
        if (ChartboostService::instance()->showInterstitial(location)) return;
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::showChartboost the network did not show %s", location.c_str());
        resumeEngineIfPausedHere();
        m_bChartboostShown = false;
        m_adsHiddenByPopup = false;
        Analytics::endTimedEvent("Ad Chartboost View Time In Session");
        after("viewWithoutAds", kNextFrame, [this] { viewWithoutAds(); });
        advanceAndContinue("PopupsMgr::showChartboost since chartboost was last in priority no popup will be display",
                           "PopupsMgr::showChartboost try to show next popup in priority");
    });
    return true;
}

void PopupsMgr::showSessionStartChartboost() {
    TPopupPlacementsData request;
    std::size_t position = 0;
    {
        Lock lock(m_mutex);
        // The wait may have ended in between, for example through a new configuration, or another
        // request may now be stored; neither may be answered with a session-start ad.
        if (!m_requestInProcess || m_request.placement != ePlacementSessionStart) return;
        request = m_request;
        position = m_position;
    }
    if (!showChartboost("sessionStart", request, position))
        advanceAndContinue("PopupsMgr::showSessionStartChartboost since chartboost was last in priority no popup will "
                           "be display",
                           "PopupsMgr::showSessionStartChartboost try to show next popup in priority");
}

void PopupsMgr::viewWithoutAds() { AdGeneratorService::instance()->viewWithoutAds(false); }

void PopupsMgr::showPopupOnSessionStart() {
    m_splashDone = true;
    // Covers the case where the configuration came first; when the splash ends first,
    // reloadConfiguration can make the session-start request instead.
    if (m_remoteConfigurationLoaded && m_sessionStartPending) showPopup(0, 0);
}

void PopupsMgr::setSplashIsDone() {
    after("showPopupOnSessionStart", kNextFrame, [this] { showPopupOnSessionStart(); });
}

void PopupsMgr::onBackFromBackground() {
    // A request still held by an ad or a pending answer is left alone, so coming back to the app
    // while an ad is open does not start a second pop-up.
    if (!isRequestInProcess()) showPopup(BG_SCENE, 0);
}

// ---- Closing ----

void PopupsMgr::resumeEngineIfPausedHere() {
    if (!m_enginePausedHere) return;
    // Cleared first, so that a second close does not resume an engine paused by someone else.
    m_enginePausedHere = false;
    engine::Director::instance().startAnimation();
    engine::Director::instance().resume();
}

void PopupsMgr::onPopUpClose(bool shown, bool requestPopupClose) {
    // Read before the reset, which clears it; the steps below depend on where the pop-up was
    // shown.
    const std::int32_t placement = getCurrentRequest().placement;
    resetPopupState();
    if (shown) {
        m_lastPopupTime = qvzorb::TimeSource::now();
        // Session-start pop-ups do not use up a step of the sequence. With 30,90 the first other
        // pop-up moves the index from 0 to 1, where it stays.
        if (placement != ePlacementSessionStart && placement != ePlacementPopupClose && !m_intervalSequence.empty())
            m_intervalSequenceIndex = std::min<std::int32_t>(m_intervalSequenceIndex + 1,
                                                             static_cast<std::int32_t>(m_intervalSequence.size()) - 1);
        m_sceneTransitionsRemaining = std::max<std::int16_t>(0, m_sceneTransitionsInterval);
    }
    m_adsHiddenByPopup = false;
    after("viewWithoutAds", kNextFrame, [this] { viewWithoutAds(); });
    // Requested after the state is clear, since showPopup refuses a new request while one is in
    // process.
    if (requestPopupClose && placement == ePlacementSessionStart) showPopup(PC_SCENE, 0);
}

void PopupsMgr::onInterstitialAdClose() {
    // Guards against a close reported twice or for an ad shown elsewhere, which would raise the
    // counts and end another kind's request.
    if (!m_interstitialShown) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::onInterstitialAdClose no interstitial was shown, nothing to close");
        return;
    }
    m_interstitialShown = false;
    Analytics::logEvent(false, "Interstitial Views");
    m_interstitialsShown = increment16(m_interstitialsShown);
    Analytics::logEventWithParam(false, "Ad Pop Up View In Session", viewCount().c_str(), "Interstitial");
    // The engine runs again before the chain goes on, which may pause it anew.
    resumeEngineIfPausedHere();
    onPopUpClose(true);
    Analytics::endTimedEvent("Ad Interstitial View Time In Session");
    // Marks that no ad is on its way, so a session start before the next request passes on without
    // waiting; cacheInterstitialAds clears it when a request is accepted.
    m_interstitialLastRequestFailed = true;
    m_interstitialReady = false;
    after("cacheInterstitialAds", kNextFrame, [this] { cacheInterstitialAds(); });
}

void PopupsMgr::onChartboostClose(const char* location) {
    if (!m_bChartboostShown) return;
    Analytics::endTimedEvent("Ad Chartboost View Time In Session");
    resumeEngineIfPausedHere();
    m_chartboostShown = increment16(m_chartboostShown);
    Analytics::logEvent(false, "Chartboost Views");
    Analytics::logEventWithParam(false, "Ad Pop Up View In Session", viewCount().c_str(), "Chartboost");
    m_bChartboostShown = false;
    {
        Lock lock(m_mutex);
        // A null location is stored as an empty name, which chartboostIndex later maps to -1 and
        // the caching step skips.
        m_recacheLocations.insert(location ? location : "");
    }
    after("cacheChartboostAdsWithLocation", kNextFrame, [this] { cacheChartboostAdsWithLocation(); });
    onPopUpClose(true);
}

void PopupsMgr::campaignWasDismissed() {
    if (!m_campaignShown) {
        // Not the scheduler's: only make sure the manager stops showing.
        if (m_campaign.isShowing()) m_campaign.campaignWasDismissed();
        return;
    }
    m_campaignShown = false;
    Analytics::endTimedEvent("Ad Campaign View Time In Session");
    PopupSeams::instance().notifyBackButtonEvent(3);

    bool inProcess = false;
    TPopupPlacementsData request;
    {
        Lock lock(m_mutex);
        inProcess = m_requestInProcess;
        request = m_request;
    }
    if (inProcess) {
        std::string event;
        if (request.placement == ePlacementSessionStart)
            event = "Campaign Location Session Start";
        else if (request.placement == ePlacementSceneTransitions && m_currentSceneIndex >= 1 &&
                 m_currentSceneIndex <= 5)
            event = "Campaign Location Scene " + std::to_string(m_currentSceneIndex);
        else if (request.placement == ePlacementXMLMarketingHook && request.location >= 1 && request.location <= 5)
            event = "Campaign Location Marketing Hook " + std::to_string(request.location);
        if (!event.empty()) {
            const bool clicked = NQS::CVarsContainer::instance()->getFloatVar("FlurryGetItCampaign") == 1.0f;
            Analytics::logEventWithParam(false, event.c_str(), "Type", clicked ? "Clicks" : "Views");
        }
    }
    // Every way out ends the showing and brings the banner back, also when
    // a new configuration gave the request up meanwhile.
    if (!inProcess || m_sessionStartPending) {
        m_campaign.campaignWasDismissed();
        resetPopupState();
        return;
    }
    // The close request is held back with false because showPopup refuses while the campaign still
    // counts as showing; campaignWasDismissed clears that first and the request follows below.
    onPopUpClose(true, false);
    m_campaign.campaignWasDismissed();
    if (request.placement == ePlacementSessionStart) showPopup(PC_SCENE, 0);
}

void PopupsMgr::onAppshelfPopUpClose(bool shown) {
    onPopUpClose(shown);
    Analytics::endTimedEvent("Ad AppShelf View Time In Session");
}

void PopupsMgr::onAppshelfPopUpConfigurationDone(bool succeeded) {
    if (!m_waitingAppShelfConfiguration) return;
    m_waitingAppShelfConfiguration = false;
    if (isNewConfigurationLoaded()) return;
    if (!succeeded)
        advanceAndContinue("PopupsMgr::onAppshelfPopUpConfigurationDone since appShelf was last in priority no popup "
                           "will be display",
                           "PopupsMgr::onAppshelfPopUpConfigurationDone try to show next popup in priority");
    // Succeeded: the scheduler never shows the shelf itself.
}

// ---- Caching ----

bool PopupsMgr::shouldShowChartboostAd() {
    bool eligible = true;
    // A limit of 0, the default, is reached before the first ad, so chartboost stays off until the
    // configuration allows at least one. The answer is also kept in m_showChartboostAd, which
    // tryChartboost reads.
    if (m_chartboostShown >= m_chartboostMaxPerSession || !m_bChartboostAdShouldShown) {
        eligible = false;
    } else if (!accountConfigured()) {
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::shouldShowChartboostAd do NOT cache chartboost, keys not configured");
        eligible = false;
    } else if (!hasPriority(ePriorityChartboost)) {
        eligible = false;
    }
    m_showChartboostAd = eligible;
    return eligible;
}

void PopupsMgr::cacheChartboostAds() {
    if (!shouldShowChartboostAd()) return;
    if (!hasNetwork()) {
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::cacheChartboostAds no network, can't cache interstital ads, schedule another try in 60 "
              "seconds");
        after("cacheChartboostAds", kRetry, [this] { cacheChartboostAds(); });
        return;
    }
    for (int i = 0; i < kChartboostLocations; ++i) {
        TCacheCharboost& record = m_chartboost[i];
        // requested keeps one outstanding request per location and ready keeps a cached ad from
        // being fetched again, so repeated calls add no requests.
        if (!record.valid || record.requested || record.ready) continue;
        record.requested = true;
        ChartboostService::instance()->cacheInterstitial(kChartboostLocationNames[i]);
        Analytics::logEvent(false, "Chartboost Requests");
    }
}

void PopupsMgr::cacheChartboostAdsWithLocation() {
    std::set<std::string> names;
    {
        Lock lock(m_mutex);
        // Takes the whole set in one step under the lock; names added later wait for the next
        // call, and the network is not called with the mutex held.
        names.swap(m_recacheLocations);
    }
    if (!shouldShowChartboostAd()) return;
    for (const std::string& name : names) {
        const int index = chartboostIndex(name);
        if (index < 0) continue;
        TCacheCharboost& record = m_chartboost[index];
        // The ad at this location was shown or failed: it is no longer cached.
        record.ready = false;
        record.requested = false;
        if (!record.valid) continue;
        record.requested = true;
        ChartboostService::instance()->cacheInterstitial(name);
        Analytics::logEvent(false, "Chartboost Requests");
    }
}

bool PopupsMgr::checkIfToShowInterstitialAd() {
    return m_interstitialsShown < m_interstitialMaxPerSession && m_bInterstitialAdShouldShown &&
           hasPriority(ePriorityInterstitial) && AdGeneratorService::instance()->isInterstitialAdKeyConfigured();
}

void PopupsMgr::cacheInterstitialAds() {
    // Evaluated again on each call because the session's count may have reached its limit since.
    m_showInterstitialAd = checkIfToShowInterstitialAd();
    if (!m_showInterstitialAd || m_interstitialReady || m_interstitialRequestPending) return;
    // A refused request and no network are treated alike: one retry timer a minute later. The
    // pending flag stops a second request before onInterstitialAdReceived has answered the first.
    if (hasNetwork() && AdGeneratorService::instance()->requestInterstitialAd()) {
        m_interstitialRequestPending = true;
        m_interstitialLastRequestFailed = false;
        Analytics::logEvent(false, "Interstitial Requests");
        return;
    }
    m_interstitialLastRequestFailed = true;
    after("cacheInterstitialAds", kRetry, [this] { cacheInterstitialAds(); });
}

void PopupsMgr::initAds() {
    // Each observer is registered once; the flags let this run on each configuration reload, so a
    // network enabled by a later configuration is still started.
    if (!m_chartboostObserverSet && shouldShowChartboostAd()) {
        ChartboostService::instance()->startSession();
        ChartboostService::instance()->setOnChartboostResponseReceiveObserver(this);
        m_chartboostObserverSet = true;
    }
    if (!m_interstitialObserverSet && m_bInterstitialAdShouldShown &&
        AdGeneratorService::instance()->isInterstitialAdKeyConfigured()) {
        AdGeneratorService::instance()->setOnInterstitialAdReceiveObserver(this);
        m_interstitialObserverSet = true;
    }
}

// ---- Ad-network callbacks ----

void PopupsMgr::onInterstitialAdReceived(bool received) {
    m_interstitialRequestPending = false;
    m_interstitialReady = received;
    m_interstitialLastRequestFailed = !received;
    bool waiting = false;
    {
        Lock lock(m_mutex);
        // Read and cleared in one locked step, so that one answer ends the wait and a later one
        // does not show a second ad for the same request.
        waiting = m_waitingSessionStartInterstitial;
        m_waitingSessionStartInterstitial = false;
    }
    if (received) {
        if (waiting)
            after("showInterstitialAd", kNextFrame, [this] {
                if (!isRequestInProcess()) return;
                // A scene change in progress gives the request up altogether instead of trying the
                // next kind; the ad stays ready for a later request.
                if (inTransition()) {
                    resetPopupState();
                    return;
                }
                if (!showInterstitialAd())
                    advanceAndContinue("PopupsMgr::showInterstitialAd since interstitial was last in priority no "
                                       "popup will be display",
                                       "PopupsMgr::showInterstitialAd try to show next popup in priority");
            });
        return;
    }
    after("cacheInterstitialAds", kRetry, [this] { cacheInterstitialAds(); });
    if (waiting)
        advanceAndContinue("PopupsMgr::onInterstitialAdReceived no interstitial ad received, since interstitial was "
                           "last in priority no popup will be display",
                           "PopupsMgr::onInterstitialAdReceived no interstitial ad received, try to show next popup");
}

void PopupsMgr::onChartboostCached(const char* location) {
    const std::string name = location ? location : "";
    const int index = chartboostIndex(name);
    if (index < 0) return;
    m_chartboost[index].ready = true;
    m_chartboost[index].requested = false;
    bool show = false;
    {
        Lock lock(m_mutex);
        // Slot 0 is the session start. This callback and onChartboostLoad both clear the waiting
        // flag, so whichever comes first schedules the show.
        if (m_waitingSessionStartChartboost && index == 0) {
            m_waitingSessionStartChartboost = false;
            show = true;
        }
    }
    if (show) after("showSessionStartChartboost", kNextFrame, [this] { showSessionStartChartboost(); });
}

// Returns true for an ad that loaded outside a scene transition with no new configuration in
// between, whether or not a session start was waiting for it.
bool PopupsMgr::onChartboostLoad(const char* location, bool loaded) {
    const std::string name = location ? location : "";
    bool wasWaiting = false;
    bool newConfiguration = false;
    {
        Lock lock(m_mutex);
        if (m_waitingSessionStartChartboost && name == "sessionStart") {
            m_waitingSessionStartChartboost = false;
            wasWaiting = true;
        }
        // A failed location is asked for again in a minute. The name is just collected here and
        // the timer is armed through postTimer, so the request itself runs on the GL thread
        // whichever thread reports the load.
        if (!loaded) m_recacheLocations.insert(name);
        newConfiguration = m_newConfigurationLoaded;
    }
    if (!loaded) postTimer("cacheChartboostAdsWithLocation", kRetry, &PopupsMgr::cacheChartboostAdsWithLocation);
    if (newConfiguration) {
        qvLog(QvLogLevel::Debug, "QV",
              "PopupsMgr::onChartboostLoad new configuration was loaded, do not show chartboost.");
        return false;
    }
    const bool transition = inTransition();
    if (transition)
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::onChartboostLoad scene is in transition, do not show chartboost");
    if (loaded && !transition) {
        if (wasWaiting) postTimer("showSessionStartChartboost", kNextFrame, &PopupsMgr::showSessionStartChartboost);
        return true;
    }
    // A wait that ends without a show moves on: no request stays behind.
    if (wasWaiting)
        advanceAndContinue("PopupsMgr::onChartboostLoad since chartboost was last in priority no popup will be display",
                           "PopupsMgr::onChartboostLoad try to show next popup in priority", true);
    return false;
}

// ---- Remote files and configuration ----

void PopupsMgr::configurationUpdateDone() {
    // Deferred to the next frame under one key, so several notices in quick succession cause one
    // reload.
    after("reloadConfiguration", kNextFrame, [this] { reloadConfiguration(); });
}

void PopupsMgr::reloadConfiguration() {
    initializeIfShouldShown(true);
    bool changed = initializePriorities(true);
    // New priorities come with null placements and force a full rebuild; unchanged ones need just
    // the lists whose text differs.
    if (changed)
        initializePopupPlacements(true);
    else
        changed = initializePopupPlacements(false);
    initializeGeneralConfiguration();
    if (changed) {
        // The stored position refers to the old order, so the request is dropped together with its
        // waits. The flag makes answers still under way return early until showPopup accepts the
        // next request.
        resetPopupState();
        Lock lock(m_mutex);
        m_newConfigurationLoaded = true;
        m_waitingSessionStartChartboost = false;
        m_waitingSessionStartInterstitial = false;
    }
    initAds();
    // Cleared first, because cacheInterstitialAds returns early while an ad counts as ready.
    m_interstitialReady = false;
    cacheInterstitialAds();
    cacheChartboostAds();
    if (!m_remoteConfigurationLoaded) {
        m_remoteConfigurationLoaded = true;
        // If the splash is still up or no scene has been reported, the session-start request is
        // left to showPopupOnSessionStart or the next scene.
        if (m_splashDone && m_currentSceneIndex != -1) {
            m_sessionStartPending = true;
            showPopup(0, 0);
        }
    }
}

// Puts the per-session counts and the time sequence back to their start, with the current time as
// the mark for the first gap. The session number is taken as already counted, so a stored 2 reads
// as session 2 here, where the constructor would read 3.
void PopupsMgr::resetSession() {
    m_sessionStartPending = true;
    m_lastPopupTime = qvzorb::TimeSource::now();
    m_intervalSequenceIndex = 0;
    m_appShelvesShown = 0;
    m_chartboostShown = 0;
    m_interstitialsShown = 0;
    m_campaign.resetSessionCount();
    m_sceneTransitionsRemaining = std::max<std::int16_t>(0, m_sceneTransitionsInterval);
    m_muteAlert.resetSession();
    resetPopupState();
    initializeIfShouldShown(true);
}

void PopupsMgr::reload() {
    m_campaign.reload();
    // Until reloadConfiguration sets this again, showPopup turns requests away while there is a
    // network.
    m_remoteConfigurationLoaded = false;
}

void PopupsMgr::fileLoaded(const char* name) {
    m_campaign.fileLoaded(name);
    if (!m_bCampaignShouldShown) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::fileLoaded no campaign will be shown on this session.");
        return;
    }
    // The campaign has taken in the file above, so its settled flags are current: the file that
    // completes the set ends the wait.
    if (!m_campaign.isConfigurationSettled() || !m_waitingCampaignConfiguration) return;
    m_waitingCampaignConfiguration = false;
    if (isNewConfigurationLoaded()) return;
    if (showCampaignLayer()) return;
    advanceAndContinue(
        "PopupsMgr::fileLoaded no campaign, since campaign was last in priority no popup will be display",
        "PopupsMgr::fileLoaded no campaign, try to show next popup in priority");
}

void PopupsMgr::fileDoesntExist(const char* name) {
    const bool campaignFile = m_campaign.fileDoesntExist(name);
    if (!m_bCampaignShouldShown) {
        qvLog(QvLogLevel::Debug, "QV", "PopupsMgr::fileDoesntExist no campaign will be shown on this session.");
        return;
    }
    // One of the campaign's files being absent ends the wait at once, even if others are
    // unanswered, and the request goes to the next kind.
    if (!campaignFile || !m_waitingCampaignConfiguration) return;
    m_waitingCampaignConfiguration = false;
    if (isNewConfigurationLoaded()) return;
    advanceAndContinue(
        "PopupsMgr::fileDoesntExist no campaign, since campaign was last in priority no popup will be display",
        "PopupsMgr::fileDoesntExist no campaign, try to show next popup in priority");
}

void PopupsMgr::muteTestResponse(bool muted) {
    if (isNewConfigurationLoaded()) return;
    m_muteAlert.muteTestResponse(muted);
    if (muted) {
        m_muteAlert.displayMuteAlert();
        // The mute alert takes the place of a pop-up, so the request ends here; an unmuted device
        // lets the chain go on.
        resetPopupState();
    } else if (isRequestInProcess()) {
        advanceAndContinue("PopupsMgr::muteTestResponse no popup will be display",
                           "PopupsMgr::muteTestResponse try to show next popup in priority");
    }
}

} // namespace qvServices
