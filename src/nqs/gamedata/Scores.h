// The score table: NQS::ScoresInternal owns every score, NQS::Scores is its
// public face. Scores are never removed, so references stay valid for the
// table's whole life.
#pragma once

#include "nqs/gamedata/Score.h"
#include "nqs/gamedata/ScoreInterface.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace NQS {

class Clock;
class GameDataPersistencyInterface;
class ScoresInternal;

// Called with the score after each change of a score's value, once every
// observer of "ScoreChanged" has run.
using ScoreChangeCallback = std::function<void(ScoreInterface&)>;

// The door through which the game-data file reader creates scores.
class ScoreConfigurationInterface {
public:
    virtual void createScore(const std::string& id, int initialValue, bool isDiminishing, int maxValue, int minValue,
                             bool useLeaderboard) = 0;
    virtual ~ScoreConfigurationInterface() = default;
};

class Scores : public ScoresInterface {
public:
    explicit Scores(ScoresInternal& internal) : m_internal(internal) {}
    Scores(const Scores&) = delete;
    Scores& operator=(const Scores&) = delete;

    ScoreInterface& getScore(const std::string& id) override;
    bool exists(const std::string& id) const override;
    unsigned size() const override;
    void reset() override;
    void createScore(const std::string& id, int initialValue, bool isDiminishing, int maxValue, int minValue) override;
    // Submits every leaderboard score's value and every bound milestone's
    // progress again, for values reached while offline.
    virtual void updateLeaderBoards();
    // One callback per owner; see ScoresInternal.
    bool addScoresChangeObserver(const void* owner, ScoreChangeCallback callback);
    void removeScoresChangeObserver(const void* owner);

    ScoresInternal& internal() const { return m_internal; }

private:
    ScoresInternal& m_internal;
};

class ScoresInternal final : public ScoreConfigurationInterface {
public:
    ScoresInternal(GameDataPersistencyInterface& persistency, Clock& clock);
    ScoresInternal(const ScoresInternal&) = delete;
    ScoresInternal& operator=(const ScoresInternal&) = delete;

    // A stored value wins over initialValue; a duplicate id is alerted and
    // the existing score stays as it was.
    void createScore(const std::string& id, int initialValue, bool isDiminishing, int maxValue, int minValue,
                     bool useLeaderboard) override;
    // An id not in the table is a programming error (NQS::qv_assert).
    ScoreInternal& getScore(const std::string& id) const;
    bool exists(const std::string& id) const;
    unsigned size() const;
    void reset();
    void updateLeaderBoards();

    // A null owner, an empty callback or an owner already registered:
    // false, nothing stored. Removing an unknown owner does nothing.
    bool addScoresChangeObserver(const void* owner, ScoreChangeCallback callback);
    void removeScoresChangeObserver(const void* owner);
    // Runs every registered callback, in ascending order of the owner's
    // address; a callback may add or remove observers meanwhile.
    void notifyScoresChanged(ScoreInterface& score);

    // For callers on other threads (the Java side's score queries): the
    // current value of the score, false when there is none. Never waits for
    // the GL thread.
    bool readValue(const std::string& id, int& value) const;

    Scores& face() { return m_face; }

private:
    // Guards the map against the Java side's queries while scores are added;
    // never held while a score runs its rules.
    mutable std::mutex m_tableMutex;
    std::map<std::string, std::shared_ptr<ScoreInternal>> m_scores;
    std::map<const void*, ScoreChangeCallback> m_changeObservers;
    GameDataPersistencyInterface& m_persistency;
    Scores m_face{*this};
    Clock& m_clock;
};

} // namespace NQS
