// What the rest of the system sees of one score and of the score table.
// A score is a named, persistent, bounded integer counter; every change is
// written through at once and announced as "ScoreChanged" on
// NQS::NotificationCenter with the score (as NQS::ScoreInterface*) as the
// payload's object.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace NQS {

class ScoreInterface {
public:
    virtual ~ScoreInterface() = default;

    virtual std::string getID() const = 0;
    // Clamps value into [min, max], stores it and announces the change. The
    // save time is written on every call, also when the value stays.
    virtual void setValue(int value) = 0;
    // setValue(getValue() + delta); a negative delta decreases.
    virtual void increaseValue(int delta) = 0;
    virtual int getValue() const = 0;
    // The configured initial value clamped into [min, max].
    virtual int getInitialValue() const = 0;
    // Local wall-clock time of the last setValue, whole seconds; false (and
    // time untouched) when none is stored.
    virtual bool getSaveTime(boost::posix_time::ptime& time) const = 0;
    // (value - min) * 100 / (max - min), truncated to a whole number; 0 with
    // an alert for an unbounded score.
    virtual float getPercentValue() const = 0;
    // Back to the initial value (through setValue).
    virtual void reset() = 0;
    virtual int getMaxValue() const = 0;
    // Moves the bound and pulls the value inside it in memory only: nothing
    // is stored, evaluated or announced.
    virtual void setMaxValue(int max) = 0;
    virtual int getMinValue() const = 0;
    virtual void setMinValue(int min) = 0;
};

class ScoresInterface {
public:
    virtual ~ScoresInterface() = default;

    // The score with that id; an id not in the table is a programming error
    // (NQS::qv_assert). The reference stays valid for the life of the table.
    virtual ScoreInterface& getScore(const std::string& id) = 0;
    virtual bool exists(const std::string& id) const = 0;
    virtual unsigned size() const = 0;
    // Resets every score, in ascending id order.
    virtual void reset() = 0;
    // Creates a score that does not use a leaderboard; a stored value wins
    // over initialValue.
    virtual void createScore(const std::string& id, int initialValue, bool isDiminishing, int maxValue,
                             int minValue) = 0;
};

} // namespace NQS
