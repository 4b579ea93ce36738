// One of the pet's needs (hunger, hygiene, love, fun, energy, health...): a
// value between 0 and its capacity that changes with real time. A simple need
// keeps its value in the score named by its id; a compound need shows the sum
// of its sub-needs. Times are local wall-clock times; rates are per second.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <map>
#include <memory>
#include <string>

namespace qvzorb {
class QVDictionary;
}

class NeedInterface {
public:
    virtual ~NeedInterface() = default;

    // Back to the configuration defaults (the capacity stays).
    virtual void init() = 0;
    virtual bool build(qvzorb::QVDictionary* need) = 0;
    virtual std::string getId() const = 0;
    // Current value with the time rules applied; reading changes nothing.
    virtual int getValue() const = 0;
    // getValue() x 100 / getCapacity(), truncated; 0 without a capacity.
    virtual int getValueInPercents() const;
    // The local time from which the value's time rules run; false when the
    // value has never been stamped.
    virtual bool getSavedTime(boost::posix_time::ptime& time) const = 0;
    // Re-reads the capacity for the current level.
    virtual void updateCapacity() = 0;
    virtual int getCapacity() const = 0;
    virtual bool refillNeed() = 0;
    // Adds value (points) now and restarts the time rule; false, and nothing
    // changes, while the need is not active at the current level.
    virtual bool applyInfluence(int value) = 0;
    // The same, only when needId names this need (or, for a compound, one of
    // its sub-needs).
    virtual bool applyInfluence(const std::string& needId, int value) = 0;
    virtual void createToolInfluence(const std::string& toolId, int count) = 0;
    virtual void applyToolInfluence(const std::string& toolId, int count) = 0;
    virtual void applyToyInfluence(const std::string& toyId, const std::string& text, int count) = 0;
    // Applies the off-game change from time until now (factor 1 for the need
    // drawn at the background step, 0.5 for the others).
    virtual void setDroppedValue(const boost::posix_time::ptime& time, float factor) = 0;
    virtual float getOffGameValueChangePerSec(float factor) const = 0;
    // Seconds until the off-game change brings the value down to the critical
    // level; the largest int for a need that is not falling (it never gets
    // there), negative when it is already below.
    virtual int calculateOffGameTimeToCriticalValue(float factor) const;
    // Percent of the capacity below which the need is critical.
    virtual int getCriticalRatio() const = 0;
    // Level from which the need is active.
    virtual int getRequiredLevel() const = 0;

    // Makes the change so far permanent at the rate in force now and stamps
    // now as the start of the time rule, also for a need that is not active
    // (whose value stays): called before the rate changes (sleep, level) so
    // that the new rate applies only from now on.
    virtual void commitValue() = 0;
    // This need or, for a compound, a sub-need with that id at any depth;
    // null when there is none.
    virtual std::shared_ptr<NeedInterface> findNeed(const std::string& needId) = 0;
    virtual bool isCompound() const { return false; }
};

// Needs by id, in ascending id order: the top level and each compound's
// sub-needs.
using NeedMap = std::map<std::string, std::shared_ptr<NeedInterface>>;

// The need with that id in needs or, at any depth, among their sub-needs
// (this level first); null when there is none.
std::shared_ptr<NeedInterface> findNeedIn(const NeedMap& needs, const std::string& needId);
// applyInfluence(needId, value) of each need in id order until one accepts;
// false when none does.
bool applyInfluenceToFirst(const NeedMap& needs, const std::string& needId, int value);
