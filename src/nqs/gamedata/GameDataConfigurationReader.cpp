/*
 * Walks the parsed game-data dictionary and turns its sections into mission counts, scores and
 * milestones. Each public function finds its section under the root, checks that it is a
 * dictionary, and hands the entries to a private reader or to readCount. Scores and milestones are
 * created through the interfaces one by one, as soon as an entry has been read completely. A bad
 * entry ends its section with false, and the entries after it are not looked at.
 */
#include "nqs/gamedata/GameDataConfigurationReader.h"

#include "nqs/gamedata/DictionaryReaders.h"
#include "nqs/gamedata/GameDataSupport.h"
#include "core/log/qvLog.h"
#include "nqs/gamedata/MilestoneConfiguration.h"
#include "nqs/gamedata/Scores.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

namespace NQS {

namespace {

const engine::Dictionary* asDictionary(const engine::Object* object) {
    return dynamic_cast<const engine::Dictionary*>(object);
}

// Null stands for both a missing dictionary and a missing key, so a null root behaves like an
// empty file in the functions below.
const engine::Object* lookUp(const engine::Dictionary* dict, const std::string& key) {
    return dict != nullptr ? dict->objectForKey(key) : nullptr;
}

// A count of missions; a negative one asks for nothing.
bool readCount(const engine::Dictionary* dict, const std::string& key, unsigned& count) {
    // The key is read as optional, so an absent one stores 0 in count, replacing whatever the
    // caller had there.
    int value = 0;
    if (!readIntFromDictionary(dict, "GlobalParameters", key, true, value)) {
        return false;
    }
    if (value < 0) {
        qvLog(QvLogLevel::Debug, "QV", "GameDataConfigurationReader: %s is negative (%d), taken as 0", key.c_str(),
              value);
        // Needed before the cast below, which would turn -1 into the largest unsigned value and so
        // ask for a huge number of missions.
        value = 0;
    }
    count = static_cast<unsigned>(value);
    return true;
}

} // namespace

bool GameDataConfigurationReader::configureGlobalParamsFromPlist(GameDataGlobalParams& params,
                                                                 const engine::Dictionary* root) {
    const engine::Object* node = lookUp(root, "GlobalParameters");
    if (node == nullptr) {
        // Without the section params is not touched at all, unlike a section that merely lacks
        // some of the keys.
        return true;
    }
    const engine::Dictionary* dict = asDictionary(node);
    if (dict == nullptr) {
        gamedata::alertLine("GlobalParameters node on the top level of the scoring configuration file must be a "
                            "dictionary.");
        return false;
    }
    bool ok = readCount(dict, "ActiveDailyMissions", params.activeDailyMissions);
    // The call stands left of && so that it runs even after an earlier failure; with ok first, a
    // bad daily count would leave the other two unread and their alerts unseen.
    ok = readCount(dict, "ActiveWeeklyMissions", params.activeWeeklyMissions) && ok;
    ok = readCount(dict, "ActiveMonthlyMissions", params.activeMonthlyMissions) && ok;
    return ok;
}

bool GameDataConfigurationReader::configureScoresFromPlist(ScoreConfigurationInterface& scores,
                                                           const engine::Dictionary* root) {
    const engine::Object* node = lookUp(root, "Scores");
    // A null root ends here too. An empty dictionary passes, and readScores then returns true
    // without creating anything.
    if (node == nullptr) {
        gamedata::alertLine("Scores node must be present on the top level of the scoring configuration file.");
        return false;
    }
    const engine::Dictionary* dict = asDictionary(node);
    if (dict == nullptr) {
        gamedata::alertLine("Scores node on the top level of the scoring configuration file must be a dictionary.");
        return false;
    }
    return readScores(scores, dict);
}

bool GameDataConfigurationReader::configureMilestonesFromPlist(MilestoneConfigurationInterface& milestones,
                                                               const engine::Dictionary* root,
                                                               const std::string& sectionKey) {
    // The caller chooses the key, so the same reading code can serve several sections of milestone
    // entries.
    const engine::Object* node = lookUp(root, sectionKey);
    if (node == nullptr) {
        return true;
    }
    const engine::Dictionary* dict = asDictionary(node);
    if (dict == nullptr) {
        gamedata::alertLine("Milestones node on the top level of the scoring configuration file must be a "
                            "dictionary.");
        return false;
    }
    return readMilestones(milestones, dict);
}

bool GameDataConfigurationReader::readScores(ScoreConfigurationInterface& scores,
                                             const engine::Dictionary* scoresDict) {
    // Copied: creating a score may post notifications whose observers could
    // touch the configuration.
    const std::vector<engine::Dictionary::Entry> entries = scoresDict->entries();
    for (const auto& entry : entries) {
        const std::string& id = entry.first;
        const engine::Dictionary* scoreDict = asDictionary(entry.second);
        if (scoreDict == nullptr) {
            gamedata::alertLine("All score nodes must be dictionaries, but " + id + " isn't");
            return false;
        }
        bool isDiminishing = false;
        bool useLeaderboard = false;
        int initialValue = 0;
        // The optional reads below leave these defaults in place, so a score without MaxValue or
        // MinValue is created with the unbounded constants.
        int maxValue = ScoreInternal::kUnboundedMax;
        int minValue = ScoreInternal::kUnboundedMin;
        // Every key is read, so one load shows every problem of the entry.
        bool ok = readBoolFromDictionary(scoreDict, id, "IsDiminishing", true, isDiminishing);
        ok = readBoolFromDictionary(scoreDict, id, "useLeaderboard", true, useLeaderboard) && ok;
        ok = readIntFromDictionary(scoreDict, id, "InitialValue", true, initialValue) && ok;
        ok = readIntFromDictionary(scoreDict, id, "MaxValue", true, maxValue) && ok;
        ok = readIntFromDictionary(scoreDict, id, "MinValue", true, minValue) && ok;
        // Checked only after all five reads and before createScore, so a faulty entry creates
        // nothing, while scores from earlier entries remain.
        if (!ok) {
            return false;
        }
        scores.createScore(id, initialValue, isDiminishing, maxValue, minValue, useLeaderboard);
    }
    return true;
}

bool GameDataConfigurationReader::readMilestones(MilestoneConfigurationInterface& milestones,
                                                 const engine::Dictionary* sectionDict) {
    // Copied so that the loop does not depend on sectionDict's own list staying unchanged while
    // the create calls run.
    const std::vector<engine::Dictionary::Entry> entries = sectionDict->entries();
    for (const auto& entry : entries) {
        const std::string& id = entry.first;
        const engine::Dictionary* milestoneDict = asDictionary(entry.second);
        if (milestoneDict == nullptr) {
            gamedata::alertLine("All milestone nodes must be dictionaries, but " + id + " isn't");
            return false;
        }
        // Fresh for each entry, so an optional key missing here falls back to the struct's
        // defaults and not to the previous milestone's values.
        MilestoneCommonConfigParams params;
        params.id = id;
        bool ok = readStringFromDictionary(milestoneDict, id, "Name", false, params.name);
        ok = readStringFromDictionary(milestoneDict, id, "Description", true, params.description) && ok;
        ok = readBoolFromDictionary(milestoneDict, id, "IsHidden", true, params.isHidden) && ok;
        ok = readBoolFromDictionary(milestoneDict, id, "RevealOnCompletion", true, params.revealOnCompletion) && ok;
        ok = readBoolFromDictionary(milestoneDict, id, "IsRepeatable", true, params.isRepeatable) && ok;
        ok = readFloatFromDictionary(milestoneDict, id, "Expiration", true, params.expiration) && ok;
        // Rewards are read within the same chain, so their first problem is alerted along with
        // those of the plain keys.
        ok = readMilestoneRewards(milestoneDict, id, params.rewards) && ok;
        ok = readBoolFromDictionary(milestoneDict, id, "useAchievements", true, params.useAchievements) && ok;
        if (!ok) {
            return false;
        }
        // The required read above rejects a missing Name but accepts an empty string, which is
        // caught here.
        if (params.name.empty()) {
            gamedata::alertLine("Milestone " + id + " has an empty name.");
            return false;
        }
        std::string scoreId;
        if (!readStringFromDictionary(milestoneDict, id, "ScoreID", true, scoreId)) {
            return false;
        }
        // A non-empty ScoreID makes a simple milestone, and a Milestones list beside it is not
        // read. An absent or empty ScoreID makes a compound one, which needs that list.
        if (!scoreId.empty()) {
            int targetScore = 0;
            bool willResetScore = false;
            // TargetScore is required only in this branch; a compound milestone may omit it
            // without an alert.
            ok = readIntFromDictionary(milestoneDict, id, "TargetScore", false, targetScore);
            ok = readBoolFromDictionary(milestoneDict, id, "WillResetScore", true, willResetScore) && ok;
            if (!ok) {
                return false;
            }
            milestones.createSimpleMilestone(params, scoreId, targetScore, willResetScore);
            continue;
        }
        std::vector<std::string> children;
        if (!readChildMilestones(id, milestoneDict, children)) {
            return false;
        }
        // Reached only with at least one child id, since readChildMilestones refuses a missing or
        // empty list.
        milestones.createCompoundMilestone(params, children);
    }
    return true;
}

bool GameDataConfigurationReader::readMilestoneRewards(const engine::Dictionary* milestoneDict,
                                                       const std::string& milestoneId,
                                                       std::set<RewardConfig>& rewards) {
    const engine::Object* node = lookUp(milestoneDict, "Rewards");
    if (node == nullptr) {
        // No Rewards node is valid and leaves the set as it was passed in. An empty dictionary has
        // the same effect.
        return true;
    }
    const engine::Dictionary* rewardsDict = asDictionary(node);
    if (rewardsDict == nullptr) {
        gamedata::alertLine("Milestone " + milestoneId + " has a rewards node that is not a dictionary.");
        return false;
    }
    // Each key is the id of the score to be rewarded, and its value holds the settings. The first
    // bad reward ends the read; those already inserted stay in the set, but readMilestones then
    // drops the whole milestone.
    for (const auto& entry : rewardsDict->entries()) {
        const std::string& scoreId = entry.first;
        const engine::Dictionary* rewardDict = asDictionary(entry.second);
        if (rewardDict == nullptr) {
            gamedata::alertLine("Each single reward nodes must be a dictionary, but a reward to " + scoreId +
                                " in milestone " + milestoneId + " isn't");
            return false;
        }
        RewardConfig reward;
        reward.scoreId = scoreId;
        bool ok = readIntFromDictionary(rewardDict, scoreId, "RewardValue", false, reward.rewardValue);
        ok = readBoolFromDictionary(rewardDict, scoreId, "IsAutomaticlyRewarded", true, reward.isAutomaticlyRewarded) &&
             ok;
        if (!ok) {
            return false;
        }
        // insert reports false when the set already holds an equivalent reward, so a repeat
        // becomes an error and is not silently dropped.
        if (!rewards.insert(reward).second) {
            gamedata::alertLine("A reward to " + scoreId + " is configured twice in milestone " + milestoneId);
            return false;
        }
    }
    return true;
}

bool GameDataConfigurationReader::readChildMilestones(const std::string& milestoneId,
                                                      const engine::Dictionary* milestoneDict,
                                                      std::vector<std::string>& children) {
    // Called only when ScoreID gave nothing, so a missing list means the milestone has neither
    // form, as the alert says.
    const engine::Object* node = lookUp(milestoneDict, "Milestones");
    if (node == nullptr) {
        gamedata::alertLine(milestoneId + " must have either ScoreID or Milestones defined.");
        return false;
    }
    const auto* list = dynamic_cast<const engine::Array*>(node);
    if (list == nullptr) {
        gamedata::alertLine("Milestones node inside " + milestoneId + " is not an array.");
        return false;
    }
    if (list->count() == 0) {
        gamedata::alertLine("Milestone " + milestoneId + " has an empty milestones list.");
        return false;
    }
    // Ids are appended in list order. Only their class and non-emptiness are checked here, not
    // whether such milestones exist. On failure children may hold the ids before the bad one, and
    // the caller discards them.
    for (const engine::Object* element : *list) {
        const auto* childId = dynamic_cast<const engine::String*>(element);
        if (childId == nullptr) {
            gamedata::alertLine("Milestones inside " + milestoneId + " is of a wrong data type.");
            return false;
        }
        if (childId->text().empty()) {
            gamedata::alertLine("Milestone " + milestoneId + " contains empty milestones.");
            return false;
        }
        children.push_back(childId->text());
    }
    return true;
}

} // namespace NQS
