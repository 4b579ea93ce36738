#include "framework/common2d/GameClock.h"

#include "core/log/qvLog.h"
#include "framework/helpers/NodeHelpers.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Qv2dCommon {

namespace {

const char* const kTickTimer = "gameClock.tick";
const char* const kEventTimer = "gameClock.event";
const char* const kSpeedTimer = "gameClock.speedReset";
// Seconds. Far below a frame, far above the rounding of a level's sums.
constexpr float kEndQuietRounding = 1e-3f;

engine::Scheduler* scheduler() { return engine::Director::instance().getScheduler(); }

} // namespace

const char* const GameClock::kEndTimeEvent = "gameClockEndTimeEvent";

GameClock* GameClock::create(GameClockModel* model) {
    auto* clock = new GameClock();
    if (!clock->init(model)) {
        clock->release();
        return nullptr;
    }
    clock->autorelease();
    return clock;
}

GameClock::GameClock() { qvLog(QvLogLevel::Debug, "QV", "GameClock constructor"); }

GameClock::~GameClock() {
    scheduler()->forgetTarget(this);
    engine::safeRelease(m_model);
    qvLog(QvLogLevel::Debug, "QV", "GameClock destructor");
}

bool GameClock::init(GameClockModel* model) {
    if (model == nullptr) return false;
    setModel(model);
    m_secondsRemaining = model->getGameTime();
    m_timeCovered = static_cast<float>(model->getGameTime()) - model->getEndQuietTime();
    addEvents(m_timeCovered, 1.0f, false);
    return true;
}

void GameClock::setModel(GameClockModel* model) { engine::assignRetained(m_model, model); }

double GameClock::now() const { return engine::Director::instance().getTotalTime(); }

double GameClock::countingFrom() const { return engine::Director::instance().getFrameEndTime(); }

// Planning ---------------------------------------------------------------------------------

void GameClock::addEvents(float window, float ratio, bool onlyExtra) {
    if (m_model == nullptr) return;
    const auto& gameEvents = m_model->getGameEvents();

    // Which events, how often, in random order.
    std::vector<std::string> order;
    for (const auto& [name, info] : gameEvents) {
        if (onlyExtra && !info.addInExtraTime) continue;
        const int count = info.minNumberOfTimes == -1 ? info.maxNumberOfTimes
                                                      : getRandomInt(info.minNumberOfTimes, info.maxNumberOfTimes);
        const int repeats = static_cast<int>(std::ceil(static_cast<float>(count) * ratio));
        for (int i = 0; i < repeats; ++i) order.push_back(name);
    }
    for (std::size_t k = 1; k < order.size(); ++k) {
        std::swap(order[k], order[static_cast<std::size_t>(lrand48() % static_cast<long>(k + 1))]);
    }

    // One weight per event.
    std::vector<double> weights;
    double weightTotal = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const double weight = getRandomInt(1000, 1000 + 10 * m_model->getEventsVariance());
        weights.push_back(weight);
        weightTotal += weight;
    }

    // Activity and quiet periods filling the window.
    std::vector<ActivityTime> periods;
    float used = 0;
    if (m_hasCarriedOver) {
        periods.push_back(m_carriedOver);
        used += m_carriedOver.activityLength + m_carriedOver.quietLength;
        m_hasCarriedOver = false;
    }
    if (!gameEvents.empty()) {
        while (window > used) {
            const float activity =
                std::max(0.0f, getRandomFloat(m_model->getMinActivityLength(), m_model->getMaxActivityLength()));
            const float quiet =
                std::max(0.0f, getRandomFloat(m_model->getMinQuietLength(), m_model->getMaxQuietLength()));
            if (activity + quiet <= 0) {
                // Periods of no length would never fill the window: the rest
                // of it is one activity period.
                periods.push_back({window - used, 0});
                used = window;
                break;
            }
            periods.push_back({activity, quiet});
            used += activity + quiet;
        }
    }
    if (!periods.empty() && used > window) {
        ActivityTime& last = periods.back();
        const float excess = used - window;
        const float quietCut = std::min(last.quietLength, excess);
        const float activityCut = std::min(last.activityLength, excess - quietCut);
        last.quietLength -= quietCut;
        last.activityLength -= activityCut;
        m_carriedOver = {activityCut, quietCut};
        m_hasCarriedOver = true;
    }
    double activityTotal = 0;
    for (const ActivityTime& period : periods) activityTotal += period.activityLength;

    // The gaps share the activity time and step over the quiet periods. The
    // last event closes the activity time exactly, and an event that ends on
    // a period's end (within rounding) stays in that period: rounded a hair
    // past it, the last event would take the last quiet as well and come at
    // the window's end instead of at the end of its activity.
    const double endRounding = 1e-9 * std::max(1.0, activityTotal);
    std::vector<float> gaps;
    std::size_t period = 0;
    double sum = 0;
    double shared = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        double gap = i + 1 == weights.size() ? activityTotal - shared : weights[i] / weightTotal * activityTotal;
        shared += gap;
        sum += gap;
        while (period < periods.size() && sum > periods[period].activityLength + endRounding) {
            gap += periods[period].quietLength;
            sum -= periods[period].activityLength;
            ++period;
        }
        gaps.push_back(static_cast<float>(gap));
    }

    float planned = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        m_events.push_back({order[i], gaps[i]});
        planned += gaps[i];
    }
    m_totalPlanned += window;
    m_events.push_back({kEndTimeEvent, std::max(0.0f, window - planned)});
}

void GameClock::addEventsTime(float seconds) {
    if (seconds <= 0) return;
    m_timeCovered += seconds;
    if (m_timeCovered <= m_totalPlanned) return;
    const bool wasEmpty = m_events.empty();
    if (wasEmpty) m_hasCarriedOver = false;
    const int gameTime = m_model != nullptr ? m_model->getGameTime() : 0;
    addEvents(seconds, gameTime > 0 ? seconds / static_cast<float>(gameTime) : 1.0f, true);
    if (wasEmpty) scheduleNextEvent();
}

// Events -------------------------------------------------------------------------------------

void GameClock::scheduleNextEvent() {
    // Armed inside a frame, the timer counts from the frame's end.
    m_eventArmedAt = countingFrom();
    if (m_state != running || m_stopped || m_events.empty()) return;
    // A gap counts from when the previous event was due, not from the frame
    // that told it: otherwise every event's frame lateness adds up over the
    // window and pushes its last events into the end quiet.
    float& delay = m_events.front().delay;
    const float caughtUp = std::min(delay, m_eventLag);
    delay -= caughtUp;
    m_eventLag -= caughtUp;
    m_eventArmed = true;
    scheduler()->scheduleOnce(
        this, kEventTimer, [this](float passed) { createEvent(passed); }, delay / m_speed);
}

void GameClock::createEvent(float passed) {
    m_eventArmed = false;
    if (m_events.empty()) {
        qvLog(QvLogLevel::Error, "QV", "Trying to create event but the events queue is empty");
        return;
    }
    m_eventLag += std::max(0.0f, passed * m_speed - m_events.front().delay);
    tellFrontEvent();
    // Events already due (a gap of 0, or one this frame overran) come in this
    // frame, in order: the next frame may be in the end quiet. An observer
    // may have paused or stopped the clock or armed the next event itself.
    while (m_state == running && !m_stopped && !m_eventArmed && !m_events.empty() &&
           m_events.front().delay <= m_eventLag) {
        m_eventLag -= m_events.front().delay;
        tellFrontEvent();
    }
    if (!m_eventArmed) scheduleNextEvent();
}

void GameClock::tellFrontEvent() {
    const EventDetails event = m_events.front();
    m_events.pop_front();
    // The event was due m_eventLag of event time before the end of this
    // frame, up to which its timer counted.
    const float late = m_eventLag / m_speed;
    if (m_events.empty()) m_eventLag = 0;
    if (m_model == nullptr) {
        qvLog(QvLogLevel::Warning, "QV", "GameClock: event %s dropped: the clock has no model", event.name.c_str());
        return;
    }
    const float remaining = getSecondsRemaining() - static_cast<float>(countingFrom() - now()) + late;
    const float endQuiet = m_model->getEndQuietTime();
    // A game event due right as the end quiet begins (the last one, when the
    // last activity period ends with the window) is still on time; the margin
    // only absorbs rounding. The end-time event closes a window: it is told
    // only when the level runs on past it (time was added), never when the
    // window's end is where the end quiet begins.
    const bool endTime = event.name == kEndTimeEvent;
    if (!(remaining > endQuiet + (endTime ? kEndQuietRounding : -kEndQuietRounding))) {
        if (endTime) return; // the level's last window: its end is the end quiet's start
        qvLog(QvLogLevel::Warning, "QV",
              "GameClock: event %s dropped: it came with %.3f s left, within the end quiet time of %.3f s",
              event.name.c_str(), static_cast<double>(std::max(0.0f, remaining)), static_cast<double>(endQuiet));
        return;
    }
    m_eventTimes[event.name] = getSecondsElapsedFromStart();
    tellObservers([&](GameClockObserver* observer) { observer->notifyEvent(event.name); });
}

void GameClock::pauseEvents() {
    if (!m_eventArmed) return;
    m_eventArmed = false;
    if (!m_events.empty()) {
        const float counted = std::max(0.0f, static_cast<float>(countingFrom() - m_eventArmedAt));
        float& delay = m_events.front().delay;
        delay = std::max(0.0f, delay - counted * m_speed);
    }
    scheduler()->unschedule(this, kEventTimer);
}

// Seconds --------------------------------------------------------------------------------------

void GameClock::start() {
    if (m_state != idle || m_over || m_stopped) return;
    m_state = running;
    m_lastMark = now();
    if (m_secondsRemaining > 0) scheduleTick(0);
    scheduleNextEvent();
}

void GameClock::scheduleTick(float delay) {
    m_nextTickAt = m_lastMark + static_cast<double>(delay);
    scheduler()->scheduleOnce(
        this, kTickTimer, [this](float) { tick(); }, delay);
}

void GameClock::tick() {
    m_secondsRemaining -= 1;
    m_wholeSecondsElapsed = std::floor(m_wholeSecondsElapsed + 1);
    // The second is counted from when it was due, not from the frame that
    // told it: what a frame runs past the second (sixty 1/60 s frames sum to
    // a hair under a second) is carried into the next one instead of lost.
    m_lastMark = m_nextTickAt;
    if (m_secondsRemaining < 0) {
        m_restOfSecond = 0;
        m_over = true;
        removeTimers();
        tellObservers([](GameClockObserver* observer) { observer->notiftyTimeIsOver(); });
        return;
    }
    m_restOfSecond = 1;
    tellObservers([this](GameClockObserver* observer) { observer->notifyTimeIsChanged(m_secondsRemaining); });
    if (m_stopped || m_state != running) return; // an observer stopped or paused the clock
    const double nextAt = m_lastMark + 1.0;
    scheduler()->scheduleOnce(
        this, kTickTimer, [this](float) { tick(); }, static_cast<float>(std::max(0.0, nextAt - now())));
    m_nextTickAt = nextAt;
}

void GameClock::tellObservers(const std::function<void(GameClockObserver*)>& tell) {
    const std::vector<GameClockObserver*> observers = m_observers;
    for (GameClockObserver* observer : observers) {
        if (m_stopped) return; // an observer stopped the clock: nothing more is told
        tell(observer);
    }
}

void GameClock::pause() {
    if (m_state != running || m_over || m_stopped) return;
    scheduler()->pauseTarget(this);
    pauseEvents();
    holdTheSecond();
    m_state = paused;
    scheduler()->unschedule(this, kTickTimer);
}

void GameClock::holdTheSecond() {
    const float part = std::clamp(sinceLastMark(), 0.0f, m_restOfSecond);
    m_wholeSecondsElapsed += part;
    m_restOfSecond = std::clamp(m_restOfSecond - part, 0.0f, 1.0f);
    m_lastMark = now();
}

void GameClock::resume() {
    if (m_state != paused || m_over || m_stopped) return;
    m_state = running;
    scheduler()->resumeTarget(this);
    m_lastMark = now();
    scheduleNextEvent();
    if (m_secondsRemaining >= 0) scheduleTick(m_restOfSecond);
}

void GameClock::stop() {
    if (m_stopped) return;
    removeTimers();
    holdTheSecond();
    m_stopped = true;
}

void GameClock::removeTimers() {
    scheduler()->unscheduleAllForTarget(this);
    m_eventArmed = false;
}

float GameClock::sinceLastMark() const {
    // A tick told a little before its second was due counts from that second.
    return m_state == running && !m_over && !m_stopped ? std::max(0.0f, static_cast<float>(now() - m_lastMark)) : 0.0f;
}

float GameClock::getSecondsRemaining() const {
    return static_cast<float>(m_secondsRemaining) + m_restOfSecond - sinceLastMark();
}

float GameClock::getSecondsElapsedFromStart() const { return m_wholeSecondsElapsed + sinceLastMark(); }

float GameClock::getElapsedTimeFromEvent(const std::string& name) const {
    auto found = m_eventTimes.find(name);
    return found == m_eventTimes.end() ? -1.0f : found->second;
}

// Observers and changes ------------------------------------------------------------------------

void GameClock::registerObserver(GameClockObserver* observer) {
    if (observer != nullptr) m_observers.push_back(observer);
}

void GameClock::unregisterObserver(GameClockObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void GameClock::addTime(int seconds) {
    m_secondsRemaining += seconds;
    addEventsTime(static_cast<float>(seconds));
}

void GameClock::setSpeed(float factor, float duration) {
    if (!(factor > 0)) {
        qvLog(QvLogLevel::Error, "QV", "GameClock::setSpeed: factor %f is not above 0", static_cast<double>(factor));
        return;
    }
    if (m_stopped) return;
    scheduler()->unschedule(this, kSpeedTimer);
    pauseEvents();
    m_speed = factor;
    scheduleNextEvent();
    // Faster events use up the plan sooner; slower ones need nothing more.
    if (factor > 1 && duration > 0) addEventsTime(duration * (factor - 1));
    scheduler()->scheduleOnce(
        this, kSpeedTimer,
        [this](float) {
            pauseEvents();
            m_speed = 1.0f;
            scheduleNextEvent();
        },
        std::max(0.0f, duration));
}

} // namespace Qv2dCommon
