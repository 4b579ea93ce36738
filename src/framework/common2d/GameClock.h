// The level clock of a timed mini-game: counts the level's seconds down,
// tells its observers every second and when the time is over, and spreads
// the level's game events at random times over alternating activity and
// quiet periods, keeping a quiet stretch at the end. Extra time and a
// temporary speed-up can be added while it runs.
//
// Time is the engine's frame clock (the director's running time), so the
// clock stops with the engine; every callback comes on the GL thread.
#pragma once

#include "framework/common2d/GameClockModel.h"

#include <engine/Object.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Qv2dCommon {

class GameClockObserver {
public:
    virtual ~GameClockObserver() = default;
    virtual void notifyTimeIsChanged(int secondsRemaining) = 0;
    virtual void notiftyTimeIsOver() = 0;
    virtual void notifyEvent(const std::string& name) = 0;
};

class GameClock : public engine::Object {
public:
    enum State { idle = 0, paused = 1, running = 2 };

    struct EventDetails {
        std::string name;
        float delay; // seconds after the previous event was due
    };
    struct ActivityTime {
        float activityLength; // seconds
        float quietLength;    // seconds
    };

    // The name of the event planned at the end of every window.
    static const char* const kEndTimeEvent;

    // Autoreleased; null without a model.
    static GameClock* create(GameClockModel* model);
    GameClock();
    ~GameClock() override;

    // Keeps the model and plans the level's events.
    bool init(GameClockModel* model);
    virtual void setModel(GameClockModel* model);
    GameClockModel* getModel() const { return m_model; }

    void start();  // idle only
    void pause();  // running only
    void resume(); // paused only
    // Removes every timer of the clock: nothing more is told, even from an
    // observer's callback, and start, pause and resume are ignored after it.
    void stop();
    State getState() const { return m_state; }
    // The time ran out: the clock holds still and ignores start, pause and
    // resume.
    bool isOver() const { return m_over; }

    // Observers are not owned; they unregister before they go.
    void registerObserver(GameClockObserver* observer);
    // Removes every registration of observer.
    void unregisterObserver(GameClockObserver* observer);

    // More seconds for the level, with events planned for them.
    void addTime(int seconds);
    // Events come factor times faster for duration seconds (factor above 0).
    void setSpeed(float factor, float duration);

    float getSecondsRemaining() const;
    float getSecondsElapsedFromStart() const;
    // Seconds from the start at the event's last occurrence; -1 when it
    // never happened.
    float getElapsedTimeFromEvent(const std::string& name) const;
    // The events still to come, in order.
    const std::deque<EventDetails>& getEventQueue() const { return m_events; }

private:
    void addEvents(float window, float ratio, bool onlyExtra);
    void addEventsTime(float seconds);
    void scheduleNextEvent();
    // passed: seconds since the event was armed.
    void createEvent(float passed);
    // Takes the front event and tells it, or drops it in the end quiet.
    void tellFrontEvent();
    void pauseEvents();
    void scheduleTick(float delay);
    void tick();
    // Folds the part of the current second gone by into the seconds elapsed.
    void holdTheSecond();
    void removeTimers();
    // Tells every observer in turn until one stops the clock.
    void tellObservers(const std::function<void(GameClockObserver*)>& tell);
    float sinceLastMark() const;
    double now() const;
    // Where a timer armed now starts counting: the end of the frame being
    // run, or now between frames.
    double countingFrom() const;

    GameClockModel* m_model = nullptr; // retained
    int m_secondsRemaining = 0;
    float m_wholeSecondsElapsed = -1;
    std::vector<GameClockObserver*> m_observers;
    std::deque<EventDetails> m_events;
    std::map<std::string, float> m_eventTimes;
    State m_state = idle;
    bool m_over = false;
    bool m_hasCarriedOver = false;
    ActivityTime m_carriedOver{0, 0};
    float m_timeCovered = 0;
    float m_totalPlanned = 0;
    float m_speed = 1.0f;
    bool m_stopped = false;
    double m_lastMark = 0;     // frame-clock seconds: when the current second began
    double m_nextTickAt = 0;   // frame-clock seconds: when the next tick is due
    double m_eventArmedAt = 0; // frame-clock seconds
    bool m_eventArmed = false;
    float m_eventLag = 0;     // seconds of event time the events are behind their plan; 0 with an empty queue
    float m_restOfSecond = 0; // 0 to 1
};

} // namespace Qv2dCommon
