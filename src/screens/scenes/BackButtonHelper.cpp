/*
 * Reduces screen, pop-up and mini-game events to one state, and answers a back press with the
 * operation that state calls for. Events come in by direct calls to notifyBackButtonEvent or as
 * notification-centre messages; both routes update the stored facts and then call recompute, which
 * derives m_state afresh. A press only starts a timer, and the state is looked up when that timer
 * fires. The operation leaves as a notification, so closing dialogs or changing scenes is left to
 * whoever listens.
 */
#include "screens/scenes/BackButtonHelper.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "framework/view/NQLayer.h"
#include "nqs/services/CMService.h"
#include "shell/popups/PopupSeams.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

namespace {

constexpr float kReactionDelay = 0.1f;
const char* const kReactionKey = "onBackPressedOperations";

// Hands out the slot by reference so that getInstance can fill it. The pointer is null before any
// load-time initialiser runs, so such code may call getInstance in any order.
BackButtonHelper*& current() {
    static BackButtonHelper* helper = nullptr;
    return helper;
}

// Points both seams at the tracker; the campaign's 2 and 3 are its events.
void plugIn(BackButtonHelper* helper) {
    ScreenSeams::instance().setBackKeyTracker(helper);
    // The hook carries a plain int and captures nothing: it fetches the tracker on each call,
    // which also renews the subscriptions if a reset dropped them.
    qvServices::PopupSeams::instance().notifyBackButtonEvent = [](int event) {
        BackButtonHelper::getInstance()->notifyBackButtonEvent(static_cast<BackButtonEvent>(event));
    };
}

// The campaign's and the dialogs' events share their log names, so "popUpOn" in the log can mean
// either.
const char* eventName(int event) {
    switch (event) {
    case kBackButtonCoverEntered:
        return "coverPageEnter";
    case kBackButtonPetSceneEntered:
        return "sceneEnter";
    case kBackButtonPopupOpened:
    case popUpOn:
        return "popUpOn";
    case kBackButtonPopupClosed:
    case popUpOff:
        return "popUpOff";
    default:
        return "ERROR";
    }
}

// Runs at library load: the tracker exists and observes from then on.
const bool kPlugged = [] {
    plugIn(BackButtonHelper::getInstance());
    return true;
}();

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "BackButtonHelper",
                                        [] { BackButtonHelper::resetForTests(); });

} // namespace

BackButtonHelper* BackButtonHelper::getInstance() {
    BackButtonHelper*& helper = current();
    if (helper == nullptr) helper = new BackButtonHelper; // never destroyed
    helper->observe();
    return helper;
}

void BackButtonHelper::resetForTests() {
    // The same object, started afresh: the seams' saved state points at it.
    BackButtonHelper* helper = getInstance();
    // Drops a reaction still waiting out its delay, so a press made in one test is not answered in
    // the next.
    if (engine::Scheduler* scheduler = engine::Director::instance().getScheduler()) {
        scheduler->unscheduleAllForTarget(helper);
    }
    // Written directly rather than through setBackButtonState, so CMService is not told of the
    // reset.
    helper->m_state = scene;
    helper->m_popUpsCount = 0;
    helper->m_campaignOpen = false;
    helper->m_onCover = false;
    helper->m_gamePhase = 0;
    // The centre starts empty after a reset: the next getInstance (the first
    // screen's, or the first event's) observes again.
    helper->m_observers.clear();
    plugIn(helper);
}

BackButtonHelper::BackButtonHelper() = default;

void BackButtonHelper::observe() {
    // A non-empty list means all seven subscriptions are in place. Without this check, each fetch
    // would add another set and one message would be handled several times.
    if (!m_observers.empty()) return;
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    m_observers.push_back(centre.observe(
        "backButtonPressed", this, [this](const std::string&, const NQS::NotificationData&) { onBackPressed(); }));
    // The phase numbers are BackButtonState values, except 0, which means no game. Start and
    // resume both lead to miniGameRunning.
    const std::pair<const char*, int> phases[] = {
        {"miniGame.enter", miniGameStarting}, {"miniGame.exit", 0},
        {"miniGame.start", miniGameRunning},  {"miniGame.resume", miniGameRunning},
        {"miniGame.paused", miniGamePaused},  {"miniGame.over", miniGameOver}};
    for (const auto& [name, phase] : phases) {
        // Copied because a structured binding could not be captured by a lambda before C++20.
        const int next = phase;
        m_observers.push_back(centre.observe(
            name, this, [this, next](const std::string&, const NQS::NotificationData&) { setGamePhase(next); }));
    }
}

// The timer's lambda holds this, so it must not outlive the object. That matters for a tracker
// constructed directly, since the one from getInstance is never deleted.
BackButtonHelper::~BackButtonHelper() {
    if (engine::Scheduler* scheduler = engine::Director::instance().getScheduler()) {
        scheduler->unscheduleAllForTarget(this);
    }
}

const char* BackButtonHelper::stateName(int state) {
    // Indexed by the BackButtonState value, as is the table in operationOf, so a new or moved
    // state needs both tables and both bounds changed together.
    static const char* const kNames[] = {"coverPage",        "coverPageWithPopUp", "scene",          "sceneWithPopUp",
                                         "miniGameStarting", "miniGameRunning",    "miniGamePaused", "miniGameOver"};
    return state >= 0 && state < 8 ? kNames[state] : "ERROR";
}

const char* BackButtonHelper::operationOf(int state) {
    static const char* const kOperations[] = {nullptr,        "closePopUps",   "moveToCoverPage", "closePopUps",
                                              "exitMiniGame", "pauseMiniGame", "resumeMiniGame",  "exitMiniGame"};
    return state >= 0 && state < 8 ? kOperations[state] : nullptr;
}

void BackButtonHelper::setBackButtonState(BackButtonState state) {
    m_state = state;
    // Only the bare cover counts as the root: with a pop-up over it, the value sent is 0.
    NQS::CMService::setState(state == coverPage ? 1 : 0);
    qvLog(QvLogLevel::Debug, "QV", "%s state=%s", "BackButtonHelper::setBackButtonState", stateName(state));
}

// Pop-ups outrank the game phase, which outranks the screen. For example, with phase 5 in a scene,
// one open dialog gives sceneWithPopUp (3); when it closes, the untouched phase gives
// miniGameRunning (5) again.
void BackButtonHelper::recompute() {
    const bool popUpOpen = m_popUpsCount > 0 || m_campaignOpen;
    if (popUpOpen) {
        setBackButtonState(m_onCover ? coverPageWithPopUp : sceneWithPopUp);
    } else if (m_gamePhase != 0) {
        // The cast holds because setGamePhase receives only 0 or 4 to 7 from the table in observe,
        // and 0 has been ruled out above.
        setBackButtonState(static_cast<BackButtonState>(m_gamePhase));
    } else {
        setBackButtonState(m_onCover ? coverPage : scene);
    }
}

void BackButtonHelper::setGamePhase(int phase) {
    m_gamePhase = phase;
    recompute();
}

void BackButtonHelper::notifyBackButtonEvent(BackButtonEvent event) {
    // The seam calls this method on the object itself, without passing through getInstance, so the
    // subscriptions are renewed here too.
    observe();
    qvLog(QvLogLevel::Debug, "QV", "BackButtonHelper::notifyBackButtonEvent state=%s popUpsCount= %d", eventName(event),
          m_popUpsCount);
    switch (event) {
    case kBackButtonCoverEntered:
    case kBackButtonPetSceneEntered:
        // A new screen: the old scene's campaign layer and mini-game went with it.
        m_onCover = event == kBackButtonCoverEntered;
        // The dialog count is kept on a screen change; each dialog is expected to report its own
        // closing with popUpOff.
        m_campaignOpen = false;
        m_gamePhase = 0;
        break;
    case kBackButtonPopupOpened:
        m_campaignOpen = true;
        break;
    case kBackButtonPopupClosed:
        m_campaignOpen = false;
        break;
    // Dialogs can stack, so they are counted: two popUpOn and one popUpOff leave 1, still a pop-up
    // state. The campaign is a flag, so one closing event ends it however often it was opened.
    case popUpOn:
        ++m_popUpsCount;
        break;
    case popUpOff:
        // A count of -1 would swallow the next popUpOn, giving 0 while a dialog is open.
        if (m_popUpsCount > 0) {
            --m_popUpsCount;
        } else {
            qvLog(QvLogLevel::Error, "QV",
                  "BackButtonHelper::notifyBackButtonEvent - ERROR m_popUpsCount is smaller than 0");
        }
        break;
    default:
        qvLog(QvLogLevel::Error, "QV", "BackButtonHelper::notifyBackButtonEvent - ERROR unknown event %d", event);
    }
    recompute();
}

void BackButtonHelper::onBackPressed() {
    engine::Scheduler* scheduler = engine::Director::instance().getScheduler();
    if (scheduler == nullptr || scheduler->isScheduled(this, kReactionKey)) return;
    scheduler->scheduleOnce(
        this, kReactionKey, [this](float) { onBackPressedOperations(); }, kReactionDelay);
}

void BackButtonHelper::onBackPressedOperations() {
    qvLog(QvLogLevel::Debug, "QV", "%s state=%s", "BackButtonHelper::onBackPressed", stateName(m_state));
    // Uses the state at the end of the delay, not at the press: a dialog that closes in between
    // changes the operation.
    const char* operation = operationOf(m_state);
    if (operation == nullptr) return;
    qvLog(QvLogLevel::Debug, "QV", "BackButtonHelper::onBackPressed operation=%s", operation);
    engine::Dictionary* reaction = engine::Dictionary::create();
    reaction->setObject(engine::String::create(operation), "backButtonOperation");
    NQLayer::notify("backButtonReaction", reaction);
    // The operation text comes from a static table, so analytics records what was posted even if a
    // listener has changed m_state meanwhile.
    engine::Dictionary* analytics = engine::Dictionary::create();
    analytics->setObject(engine::String::create("Back_Pressed"), "eventName");
    analytics->setObject(engine::String::create(operation), "Operation_Type");
    NQLayer::notify("logAnalyticsEvent", analytics);
}
