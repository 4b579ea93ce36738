// Milestones: goals over scores that pay rewards. A simple milestone is
// reached when its bound score arrives at a target; a compound one when its
// children have been reached one after the other in their configured order.
// Progress and achievement are announced on NQS::NotificationCenter as
// "MilestoneProgress" and "MilestoneAchieved" with the milestone's face (as
// NQS::Milestone*) as the payload's object.
#pragma once

#include "nqs/gamedata/MilestoneConfiguration.h"
#include "nqs/gamedata/Observable.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace NQS {

class CompoundMilestone;
class GameDataPersistencyInterface;
class MilestoneInternal;
class MilestonesInternal;
class ScoreInterface;
class ScoreInternal;
class ScoresInternal;

// Public face of one milestone; holds only a reference to it.
class Milestone {
public:
    explicit Milestone(MilestoneInternal& internal) : m_internal(internal) {}
    Milestone(const Milestone&) = delete;
    Milestone& operator=(const Milestone&) = delete;

    std::string getID() const;
    std::string getName() const;
    std::string getDescription() const;
    bool isPermanentlyAchieved() const;
    bool wasRewarded() const;
    bool isHidden() const;
    // The first positive reward for the score, else 0 (see MilestoneInternal).
    int getRewardValue(const std::string& scoreId) const;
    // Pays the non-automatic rewards once, after achievement.
    void applyRewards();
    // current and target in the milestone's own units (score value or number
    // of children); percent from 0 to 100, negative when the score lies on
    // the far side of its initial value.
    void getProgress(int& current, int& target, float& percent) const;
    // The bound score's face; null for a compound milestone.
    ScoreInterface* getBoundScore() const;
    // The children's faces in order; empty for a simple milestone.
    std::vector<Milestone*> getChildMilestones() const;

    MilestoneInternal& internal() const { return m_internal; }

private:
    MilestoneInternal& m_internal;
};

struct MilestoneReward {
    ScoreInternal* score; // never null
    int rewardValue;
    bool isAutomatic;
};

class MilestoneInternal {
public:
    MilestoneInternal(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward> rewards, bool achieved,
                      bool rewarded, GameDataPersistencyInterface& persistency, MilestonesInternal& table);
    MilestoneInternal(const MilestoneInternal&) = delete;
    MilestoneInternal& operator=(const MilestoneInternal&) = delete;
    virtual ~MilestoneInternal() = default;

    virtual void getProgress(int& current, int& target, float& percent) const = 0;
    virtual ScoreInternal* getBoundScore() const = 0;
    virtual std::vector<MilestoneInternal*> getChildMilestones() const = 0;
    // Called after a change of the bound score (or a child's progress).
    virtual void evaluate() = 0;
    // Flags, activation and stored keys cleared; stays inactive.
    virtual void reset();

    // Identity and configuration
    const std::string& getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    bool isHidden() const { return m_isHidden; }
    bool isRepeatable() const { return m_isRepeatable; }
    bool usesAchievements() const { return m_useAchievements; }
    // Kept from the configuration; nothing acts on them.
    bool revealsOnCompletion() const { return m_revealOnCompletion; }
    float getExpiration() const { return m_expiration; }

    // State
    bool isAchieved() const { return m_achieved; }
    bool wasRewarded() const { return m_wasRewarded; }
    bool isActive() const { return m_active; }
    // not_a_date_time while none is set.
    const boost::posix_time::ptime& getActivationTime() const { return m_activationTime; }

    void activate();
    // Activates and stores the activation time (timed missions).
    void activate(const boost::posix_time::ptime& time);
    void setAchieved();
    void applyAutomaticRewards();
    void applyNonAutomaticRewards();
    int getRewardValue(const std::string& scoreId) const;
    void notifyProgressObservers(bool achieved);
    // Re-sends progress or the unlock to the achievements service.
    void updateAchievement();
    // A compound milestone is added once per child.
    void addDependentMilestone(CompoundMilestone& dependent);

    Milestone& face() { return m_face; }

protected:
    // What activation adds for a kind of milestone (a simple one watches its
    // score again after a reset).
    virtual void onActivated() {}

    GameDataPersistencyInterface& m_persistency;

private:
    const std::string m_id;
    const std::string m_name;
    const std::string m_description;
    const bool m_isHidden;
    const bool m_revealOnCompletion;
    const bool m_isRepeatable;
    const bool m_useAchievements;
    const float m_expiration;
    const std::vector<MilestoneReward> m_rewards; // ascending by score id
    bool m_achieved;
    bool m_wasRewarded;
    bool m_active = false;
    boost::posix_time::ptime m_activationTime; // not_a_date_time by default
    // Ordered by address.
    std::set<CompoundMilestone*> m_dependents;
    MilestonesInternal& m_table;
    Milestone m_face{*this};
};

class SimpleMilestone final : public MilestoneInternal {
public:
    // Registers with the score unless already achieved.
    SimpleMilestone(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward> rewards, bool achieved,
                    bool rewarded, GameDataPersistencyInterface& persistency, MilestonesInternal& table,
                    ScoreInternal& boundScore, int targetScore, bool willResetScore);

    void getProgress(int& current, int& target, float& percent) const override;
    ScoreInternal* getBoundScore() const override { return &m_boundScore; }
    std::vector<MilestoneInternal*> getChildMilestones() const override { return {}; }
    void evaluate() override;

    int getTargetScore() const { return m_targetScore; }

protected:
    void onActivated() override;

private:
    ScoreInternal& m_boundScore;
    const int m_targetScore;
    const bool m_willResetScore;
};

class CompoundMilestone final : public MilestoneInternal {
public:
    // children: at least one, in order (a child listed twice is tolerated).
    // Registers as a dependent of each and starts at the first child not yet
    // achieved.
    CompoundMilestone(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward> rewards, bool achieved,
                      bool rewarded, GameDataPersistencyInterface& persistency, MilestonesInternal& table,
                      std::vector<MilestoneInternal*> children);

    void getProgress(int& current, int& target, float& percent) const override;
    ScoreInternal* getBoundScore() const override { return nullptr; }
    std::vector<MilestoneInternal*> getChildMilestones() const override { return m_milestones; }
    void evaluate() override;
    void reset() override;

    // Evaluates when child is the one being waited for.
    void handleChildMilestoneProgress(MilestoneInternal& child);
    size_t getCurrentMilestoneIndex() const { return m_currentMilestone; }

private:
    std::vector<MilestoneInternal*> m_milestones; // never empty
    size_t m_currentMilestone = 0;                // always < m_milestones.size()
};

// Public face of a milestone table.
class Milestones {
public:
    explicit Milestones(MilestonesInternal& internal) : m_internal(internal) {}
    Milestones(const Milestones&) = delete;
    Milestones& operator=(const Milestones&) = delete;

    // An id not in the table is a programming error (NQS::qv_assert).
    Milestone& getMilestone(const std::string& id);
    bool exists(const std::string& id) const;
    unsigned size() const;
    void reset();
    // Walking in ascending id order, skipping hidden milestones; null at the end.
    Milestone* getFirstMilestone();
    Milestone* getNextMilestone(const Milestone* previous);
    // A second callback for the same owner is dropped.
    void addMilestonesProgressObserver(const void* owner, std::function<void(Milestone&)> callback);
    void removeMilestonesProgressObserver(const void* owner);

    MilestonesInternal& internal() const { return m_internal; }

private:
    MilestonesInternal& m_internal;
};

// The first milestone that is not hidden, from itr on in the map's (id)
// order; null when there is none. Serves the milestone table and the active
// missions of a timed set alike (values are pointers to MilestoneInternal).
template <typename Map> Milestone* firstVisibleMilestone(const Map& milestones, typename Map::const_iterator itr) {
    for (; itr != milestones.end(); ++itr) {
        if (!itr->second->isHidden()) {
            return &itr->second->face();
        }
    }
    return nullptr;
}

class MilestonesInternal final : public MilestoneConfigurationInterface {
public:
    // activateAll: every milestone without a stored activation time is
    // active from its creation (the main table); false for mission pools.
    MilestonesInternal(ScoresInternal& scores, GameDataPersistencyInterface& persistency, bool activateAll);
    MilestonesInternal(const MilestonesInternal&) = delete;
    MilestonesInternal& operator=(const MilestonesInternal&) = delete;

    void createSimpleMilestone(const MilestoneCommonConfigParams& params, const std::string& scoreId, int targetScore,
                               bool willResetScore) override;
    void createCompoundMilestone(const MilestoneCommonConfigParams& params,
                                 const std::vector<std::string>& childIds) override;

    // Unknown ids and indices past the end are programming errors (NQS::qv_assert).
    MilestoneInternal& getMilestone(const std::string& id) const;
    // Position in ascending id order, hidden milestones included.
    MilestoneInternal& getMilestone(unsigned index) const;
    bool exists(const std::string& id) const;
    unsigned size() const { return static_cast<unsigned>(m_milestones.size()); }
    void reset();
    Milestone* getFirstMilestone() const;
    Milestone* getNextMilestone(const Milestone* previous) const;
    void addMilestonesProgressObserver(const void* owner, std::function<void(Milestone&)> callback);
    void removeMilestonesProgressObserver(const void* owner);
    void handleMilestoneProgress(MilestoneInternal& milestone);

    Milestones& face() { return m_face; }

private:
    // Loads the stored flags, builds the rewards (alerting an unknown score)
    // and returns false when the id is taken.
    bool prepare(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward>& rewards, bool& achieved,
                 bool& rewarded, boost::posix_time::ptime& activationTime) const;
    void insert(std::shared_ptr<MilestoneInternal> milestone, const boost::posix_time::ptime& activationTime);
    // prepare(), then a milestone of Kind built from the stored state and
    // kindArgs (what Kind adds to the common constructor arguments), inserted.
    template <typename Kind, typename... KindArgs>
    void build(const MilestoneCommonConfigParams& params, KindArgs&&... kindArgs);

    const bool m_activateAll;
    std::map<std::string, std::shared_ptr<MilestoneInternal>> m_milestones;
    ScoresInternal& m_scores;
    GameDataPersistencyInterface& m_persistency;
    Observable<Milestone> m_progressObservers;
    Milestones m_face{*this};
};

} // namespace NQS
