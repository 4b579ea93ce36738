// An in-memory game-data persistence for the score and milestone logic: what
// was saved, by key, in the stored text forms, plus a log of every write so a
// test can say "this call wrote exactly this".
#pragma once

#include "nqs/gamedata/GameDataPersistencyInterface.h"
#include "nqs/gamedata/ScoringPersistencyController.h"

#include <map>
#include <string>
#include <vector>

namespace gamedatatest {

// Saves go through put and resets or deletes through erase, so the map and the write log change
// together; loads only read. A test may fill values directly to stage earlier data, and that
// leaves writes untouched.
class MemoryPersistency : public NQS::GameDataPersistencyInterface {
public:
    using ptime = boost::posix_time::ptime;

    // Stored texts by key, "Score.<id>.Value" and so on.
    std::map<std::string, std::string> values;
    // "save <key>" / "delete <key>", oldest first.
    std::vector<std::string> writes;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    // The marker lets a test tell a missing key from one stored with an empty text.
    std::string at(const std::string& key) const {
        auto itr = values.find(key);
        return itr != values.end() ? itr->second : "<absent>";
    }

    void saveScore(const std::string& id, int value) override { put("Score." + id + ".Value", std::to_string(value)); }
    // With no stored value this returns false and leaves value as the caller set it. A stored text
    // that does not start with a number makes std::stoi throw.
    bool loadScore(const std::string& id, int& value) override {
        auto itr = values.find("Score." + id + ".Value");
        if (itr == values.end()) {
            return false;
        }
        value = std::stoi(itr->second);
        return true;
    }
    // Removes the value alone; the score's save time and restock time stay stored.
    void resetScore(const std::string& id) override { erase("Score." + id + ".Value"); }
    void saveScoreSaveTime(const std::string& id, const ptime& time) override {
        put("Score." + id + ".SaveTime", stamp(time));
    }
    bool loadScoreSaveTime(const std::string& id, ptime& time) override {
        return load("Score." + id + ".SaveTime", time);
    }
    void saveRestockTime(const std::string& id, const ptime& time) override {
        put("Score." + id + ".RestockTime", stamp(time));
    }
    bool loadRestockTime(const std::string& id, ptime& time) override {
        return load("Score." + id + ".RestockTime", time);
    }
    void deleteRestockTime(const std::string& id) override { erase("Score." + id + ".RestockTime"); }
    void saveMilestoneCompletion(const std::string& id) override { put("Milestone." + id + ".Achieved", "YES"); }
    void saveMilestoneRewarded(const std::string& id) override { put("Milestone." + id + ".Rewarded", "YES"); }
    // Progress is neither stored nor logged, so a test that compares writes exactly sees no entry
    // for it.
    void saveMilestoneProgress(const std::string&, float) override {}
    void saveMilestoneActivationTime(const std::string& id, const ptime& time) override {
        put("Milestone." + id + ".Activation", stamp(time));
    }
    // There is no result to report a missing key; achieved then keeps the caller's value.
    void loadMilestoneCompletion(const std::string& id, bool& achieved) override {
        flag("Milestone." + id + ".Achieved", achieved);
    }
    void loadMilestoneRewardStatus(const std::string& id, bool& rewarded) override {
        flag("Milestone." + id + ".Rewarded", rewarded);
    }
    void loadMilestoneActivationTime(const std::string& id, ptime& time) override {
        load("Milestone." + id + ".Activation", time);
    }
    // Logs three deletes in this order, even for a milestone that was never saved.
    void resetMilestone(const std::string& id) override {
        erase("Milestone." + id + ".Rewarded");
        erase("Milestone." + id + ".Achieved");
        erase("Milestone." + id + ".Activation");
    }

private:
    // Uses the library's own formatter, the counterpart of the parser in load, so times are kept
    // in the real stored text form.
    static std::string stamp(const ptime& time) { return NQS::ScoringPersistencyController::formatTimeStamp(time); }
    void put(const std::string& key, const std::string& text) {
        values[key] = text;
        writes.push_back("save " + key);
    }
    // The delete is logged whether or not the key existed, so writes shows the request and not its
    // effect.
    void erase(const std::string& key) {
        values.erase(key);
        writes.push_back("delete " + key);
    }
    // False for a missing key as well as for a text the parser rejects; a missing key never
    // reaches the parser, so time stays untouched.
    bool load(const std::string& key, ptime& time) const {
        auto itr = values.find(key);
        return itr != values.end() && NQS::ScoringPersistencyController::parseTimeStamp(itr->second, time);
    }
    // Only the exact text "YES" reads as true; another stored text sets false, and a missing key
    // leaves value alone.
    void flag(const std::string& key, bool& value) const {
        auto itr = values.find(key);
        if (itr != values.end()) {
            value = itr->second == "YES";
        }
    }
};

} // namespace gamedatatest
