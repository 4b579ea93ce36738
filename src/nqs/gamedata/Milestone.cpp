/*
 * Tracks goals over scores and pays their rewards. A score change leads to evaluate() on a simple
 * milestone, which marks it achieved, pays automatic rewards and announces the result. The
 * announcement also reaches the compound milestones that contain it, which evaluate themselves in
 * turn, so one score change can climb through several levels. The table owns all milestones,
 * restores their stored state at creation and decides which start active; an inactive milestone
 * ignores evaluate(). Faces are thin wrappers that hand outside callers the same objects.
 */
#include "nqs/gamedata/Milestone.h"

#include "nqs/gamedata/GameDataPersistencyInterface.h"
#include "nqs/gamedata/GameDataSupport.h"
#include "core/log/qvLog.h"
#include "nqs/gamedata/Scores.h"

#include <iterator>
#include <utility>

namespace NQS {

// Face

std::string Milestone::getID() const { return m_internal.getID(); }
std::string Milestone::getName() const { return m_internal.getName(); }
std::string Milestone::getDescription() const { return m_internal.getDescription(); }
bool Milestone::isPermanentlyAchieved() const { return m_internal.isAchieved(); }
bool Milestone::wasRewarded() const { return m_internal.wasRewarded(); }
bool Milestone::isHidden() const { return m_internal.isHidden(); }
int Milestone::getRewardValue(const std::string& scoreId) const { return m_internal.getRewardValue(scoreId); }
void Milestone::applyRewards() { m_internal.applyNonAutomaticRewards(); }

void Milestone::getProgress(int& current, int& target, float& percent) const {
    m_internal.getProgress(current, target, percent);
}

ScoreInterface* Milestone::getBoundScore() const {
    ScoreInternal* score = m_internal.getBoundScore();
    return score != nullptr ? &score->face() : nullptr;
}

std::vector<Milestone*> Milestone::getChildMilestones() const {
    std::vector<Milestone*> faces;
    for (MilestoneInternal* child : m_internal.getChildMilestones()) {
        faces.push_back(&child->face());
    }
    return faces;
}

// Common behaviour

MilestoneInternal::MilestoneInternal(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward> rewards,
                                     bool achieved, bool rewarded, GameDataPersistencyInterface& persistency,
                                     MilestonesInternal& table)
    : m_persistency(persistency), m_id(params.id), m_name(params.name), m_description(params.description),
      m_isHidden(params.isHidden), m_revealOnCompletion(params.revealOnCompletion), m_isRepeatable(params.isRepeatable),
      m_useAchievements(params.useAchievements), m_expiration(params.expiration), m_rewards(std::move(rewards)),
      m_achieved(achieved), m_wasRewarded(rewarded), m_table(table) {}

// Clears memory and store together, so a restart does not bring the old flags back. Links to
// scores and compound milestones stay, but evaluate() does nothing until one of the activate()
// calls is made.
void MilestoneInternal::reset() {
    m_achieved = false;
    m_wasRewarded = false;
    m_active = false;
    m_activationTime = boost::posix_time::ptime();
    m_persistency.resetMilestone(m_id);
}

void MilestoneInternal::activate() {
    m_active = true;
    onActivated();
}

// The stored time is what lets insert() activate the milestone again with the same time after a
// restart.
void MilestoneInternal::activate(const boost::posix_time::ptime& time) {
    m_active = true;
    m_activationTime = time;
    m_persistency.saveMilestoneActivationTime(m_id, time);
    onActivated();
}

// A repeatable milestone is neither flagged nor saved, so each call pays its automatic rewards
// again. Any other milestone gets past the first test once until it is reset.
void MilestoneInternal::setAchieved() {
    if (m_achieved) {
        return;
    }
    if (!m_isRepeatable) {
        // Flagged and saved before the rewards are paid: a reward may raise the very score this
        // milestone watches, and an evaluate() caused by that must find it already achieved.
        m_achieved = true;
        m_persistency.saveMilestoneCompletion(m_id);
    }
    applyAutomaticRewards();
}

void MilestoneInternal::applyAutomaticRewards() {
    // m_wasRewarded is set by the non-automatic payment, which needs an achieved milestone.
    // Finding it set here means that the stored flags contradict each other.
    gamedata::check(!m_wasRewarded, __FILE__, __LINE__, "!m_wasRewarded");
    for (const MilestoneReward& reward : m_rewards) {
        if (reward.isAutomatic) {
            reward.score->increaseValue(reward.rewardValue);
        }
    }
}

void MilestoneInternal::applyNonAutomaticRewards() {
    // Achievement must come first, and the second test makes repeated calls harmless. The rewarded
    // flag is set below even when the milestone has no non-automatic reward.
    if (!m_achieved || m_wasRewarded) {
        return;
    }
    for (const MilestoneReward& reward : m_rewards) {
        if (!reward.isAutomatic) {
            reward.score->increaseValue(reward.rewardValue);
        }
    }
    m_wasRewarded = true;
    m_persistency.saveMilestoneRewarded(m_id);
}

int MilestoneInternal::getRewardValue(const std::string& scoreId) const {
    int candidate = 0;
    for (const MilestoneReward& reward : m_rewards) {
        // Zero also serves as "keep looking", so a matching reward of 0 does not end the search:
        // rewards of 0 and then 5 for the same score give 5.
        candidate = reward.score->getID() == scoreId ? reward.rewardValue : 0;
        if (candidate > 0) {
            break;
        }
    }
    return candidate;
}

// Tells everyone interested in a fixed order: achievements service, store, table observers,
// compound parents, then the notification center. Parents run before this milestone's own
// notifications, so a parent completed by this child posts "MilestoneAchieved" before the child
// does.
void MilestoneInternal::notifyProgressObservers(bool achieved) {
    int current = 0;
    int target = 0;
    float percent = 0.0f;
    getProgress(current, target, percent);
    if (m_useAchievements) {
        gamedata::submitAchievement(m_id, current, target);
    }
    m_persistency.saveMilestoneProgress(m_id, percent);
    m_table.handleMilestoneProgress(*this);

    // Works on a copy, so a dependent added while the calls run does not change this walk.
    std::vector<CompoundMilestone*> dependents(m_dependents.begin(), m_dependents.end());
    for (CompoundMilestone* dependent : dependents) {
        dependent->handleChildMilestoneProgress(*this);
    }

    gamedata::post("MilestoneProgress", &m_face);
    if (achieved) {
        gamedata::post("MilestoneAchieved", &m_face);
        if (m_useAchievements) {
            gamedata::unlockAchievement(m_id);
        }
    }
}

void MilestoneInternal::updateAchievement() {
    qvLog(QvLogLevel::Debug, "QV", "MilestoneInternal::updateAchievement useAchievements:%d -->",
          m_useAchievements ? 1 : 0);
    if (m_useAchievements) {
        int current = 0;
        int target = 0;
        float percent = 0.0f;
        getProgress(current, target, percent);
        // getProgress() caps current at target, so equality also covers a score that went past the
        // target. An unachieved compound milestone never gets here with equal values, since its
        // index stays below the number of children.
        if (current == target) {
            qvLog(QvLogLevel::Debug, "QV", "unlockAchievement");
            gamedata::unlockAchievement(m_id);
        } else {
            qvLog(QvLogLevel::Debug, "QV", "submitAchievement id:%s currentScore:%d targetScore:%d -->", m_id.c_str(),
                  current, target);
            gamedata::submitAchievement(m_id, current, target);
        }
    }
    qvLog(QvLogLevel::Debug, "QV", "MilestoneInternal::updateAchievement <--");
}

// The set keeps one entry per parent, so a child listed twice in the same compound milestone still
// informs it once.
void MilestoneInternal::addDependentMilestone(CompoundMilestone& dependent) { m_dependents.insert(&dependent); }

// Simple milestones

SimpleMilestone::SimpleMilestone(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward> rewards,
                                 bool achieved, bool rewarded, GameDataPersistencyInterface& persistency,
                                 MilestonesInternal& table, ScoreInternal& boundScore, int targetScore,
                                 bool willResetScore)
    : MilestoneInternal(params, std::move(rewards), achieved, rewarded, persistency, table), m_boundScore(boundScore),
      m_targetScore(targetScore), m_willResetScore(willResetScore) {
    if (!achieved) {
        m_boundScore.registerMilestone(*this);
    }
}

void SimpleMilestone::onActivated() {
    // A milestone achieved at start was never bound to its score; once reset
    // and activated again it must be watched, or it could never progress.
    if (!isAchieved()) {
        // A milestone registered by its constructor and then activated by insert() comes through
        // here too, so the score receives the same registration twice.
        m_boundScore.registerMilestone(*this);
    }
}

void SimpleMilestone::getProgress(int& current, int& target, float& percent) const {
    target = m_targetScore;
    if (isAchieved()) {
        current = target;
        percent = 100.0f;
        return;
    }
    current = m_boundScore.getValue();
    int initial = m_boundScore.getInitialValue();
    bool diminishing = m_boundScore.isDiminishing();
    // Past the target in the score's own direction counts as complete, which keeps percent from
    // exceeding 100 when the target is overshot: a rising score of 60 with target 50 reports 50 of
    // 50.
    if (diminishing ? current < target : current > target) {
        current = target;
        percent = 100.0f;
        return;
    }
    if (target == initial) {
        // No distance to cover: reached or not.
        percent = current == target ? 100.0f : 0.0f;
        return;
    }
    // A score with no minimum may hold the lowest int: the distances are
    // taken in 64 bits, where they always fit.
    const long long covered =
        diminishing ? static_cast<long long>(initial) - current : static_cast<long long>(current) - initial;
    // Not zero here, because target == initial has already returned. Rising from 0 to 50 with 20
    // reached gives 20 / 0.5 = 40 percent; diminishing from 100 to 20 with 80 left gives 20 / 0.8
    // = 25 percent.
    const long long distance =
        diminishing ? static_cast<long long>(initial) - target : static_cast<long long>(target) - initial;
    percent = static_cast<float>(covered) / (static_cast<float>(distance) / 100.0f);
}

// Three outcomes: the target is reached and the milestone completes, the score is still on its way
// and progress is announced, or it lies past the target without counting as reached and nothing is
// said.
void SimpleMilestone::evaluate() {
    if (!isActive() || isAchieved()) {
        return;
    }
    if (m_boundScore.didReachValue(m_targetScore)) {
        setAchieved();
        notifyProgressObservers(true);
        // Comes after the announcement because setAchieved() leaves a repeatable milestone
        // unflagged: getProgress() then reads the live score and would report the starting value
        // instead of the target.
        if (m_willResetScore) {
            m_boundScore.reset();
        }
        return;
    }
    int value = m_boundScore.getValue();
    // With target 50 on a rising score that didReachValue() does not accept, 60 stays silent while
    // 40 is announced as progress.
    bool beyond = m_boundScore.isDiminishing() ? value < m_targetScore : value > m_targetScore;
    if (!beyond) {
        notifyProgressObservers(false);
    }
}

// Compound milestones

CompoundMilestone::CompoundMilestone(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward> rewards,
                                     bool achieved, bool rewarded, GameDataPersistencyInterface& persistency,
                                     MilestonesInternal& table, std::vector<MilestoneInternal*> children)
    : MilestoneInternal(params, std::move(rewards), achieved, rewarded, persistency, table),
      m_milestones(std::move(children)) {
    // Parent and children hold plain pointers to each other. This works because the table owns
    // them all and never erases an entry.
    for (MilestoneInternal* child : m_milestones) {
        child->addDependentMilestone(*this);
    }
    // Restores the position from the children's stored flags. With three children and the first
    // two achieved, the index becomes 2; with all three achieved it also stops at 2, which keeps
    // it a valid index.
    while (m_currentMilestone + 1 < m_milestones.size() && m_milestones[m_currentMilestone]->isAchieved()) {
        ++m_currentMilestone;
    }
}

void CompoundMilestone::getProgress(int& current, int& target, float& percent) const {
    gamedata::check(m_currentMilestone < m_milestones.size(), __FILE__, __LINE__,
                    "m_currentMilestone < m_milestones.size()");
    target = static_cast<int>(m_milestones.size());
    if (isAchieved()) {
        current = target;
        percent = 100.0f;
        return;
    }
    current = static_cast<int>(m_currentMilestone);
    // Only finished children count, not the partial progress of the current one: index 1 of 4
    // children gives 1 / 0.04 = 25 percent.
    percent = static_cast<float>(m_currentMilestone) / (static_cast<float>(target) / 100.0f);
}

void CompoundMilestone::evaluate() {
    if (!isActive()) {
        return;
    }
    // The awaited child has merely moved, so the parent repeats its unchanged count to its own
    // observers and parents.
    if (!isAchieved() && !m_milestones[m_currentMilestone]->isAchieved()) {
        notifyProgressObservers(false);
        return;
    }
    // Children achieved out of turn are caught up here. If B was achieved while A was awaited,
    // achieving A moves the index over both in one call, with an announcement for each step, and
    // then waits for C.
    while (!isAchieved() && m_milestones[m_currentMilestone]->isAchieved()) {
        if (m_currentMilestone + 1 == m_milestones.size()) {
            // Also ends the walk for a repeatable compound milestone, which
            // stays not achieved.
            setAchieved();
            notifyProgressObservers(true);
            return;
        }
        ++m_currentMilestone;
        notifyProgressObservers(false);
    }
}

// The children keep their own state; resetting the whole table clears them separately.
void CompoundMilestone::reset() {
    MilestoneInternal::reset();
    m_currentMilestone = 0;
}

void CompoundMilestone::handleChildMilestoneProgress(MilestoneInternal& child) {
    // News from any other child is ignored for now. Its achieved flag stays set, and evaluate()
    // sees it once the walk arrives there.
    if (child.getID() == m_milestones[m_currentMilestone]->getID()) {
        evaluate();
    }
}

// Public face of the table

Milestone& Milestones::getMilestone(const std::string& id) { return m_internal.getMilestone(id).face(); }
bool Milestones::exists(const std::string& id) const { return m_internal.exists(id); }
unsigned Milestones::size() const { return m_internal.size(); }
void Milestones::reset() { m_internal.reset(); }
Milestone* Milestones::getFirstMilestone() { return m_internal.getFirstMilestone(); }
Milestone* Milestones::getNextMilestone(const Milestone* previous) { return m_internal.getNextMilestone(previous); }

void Milestones::addMilestonesProgressObserver(const void* owner, std::function<void(Milestone&)> callback) {
    m_internal.addMilestonesProgressObserver(owner, std::move(callback));
}

void Milestones::removeMilestonesProgressObserver(const void* owner) {
    m_internal.removeMilestonesProgressObserver(owner);
}

// The table

MilestonesInternal::MilestonesInternal(ScoresInternal& scores, GameDataPersistencyInterface& persistency,
                                       bool activateAll)
    : m_activateAll(activateAll), m_scores(scores), m_persistency(persistency) {}

bool MilestonesInternal::prepare(const MilestoneCommonConfigParams& params, std::vector<MilestoneReward>& rewards,
                                 bool& achieved, bool& rewarded, boost::posix_time::ptime& activationTime) const {
    // The loads leave their arguments untouched when nothing is stored, so these defaults describe
    // a milestone that has never been played.
    achieved = false;
    rewarded = false;
    activationTime = boost::posix_time::ptime();
    m_persistency.loadMilestoneCompletion(params.id, achieved);
    m_persistency.loadMilestoneRewardStatus(params.id, rewarded);
    m_persistency.loadMilestoneActivationTime(params.id, activationTime);

    for (const RewardConfig& config : params.rewards) {
        if (!m_scores.exists(config.scoreId)) {
            // The first unknown score ends the reward list: rewards before it are kept, later ones
            // are skipped, and the milestone is still created.
            gamedata::alertLine("A reward in milestone " + params.id + " specifes unknown score " + config.scoreId +
                                ".");
            break;
        }
        rewards.push_back({&m_scores.getScore(config.scoreId), config.rewardValue, config.isAutomaticlyRewarded});
    }

    // Must be settled before construction. A compound milestone enters itself in its children, so
    // building a duplicate that the map then refused would leave them pointing at a destroyed
    // object.
    if (m_milestones.count(params.id) != 0) {
        gamedata::alertLine("Cannot add again milestone " + params.id + ". Already exists.");
        return false;
    }
    return true;
}

void MilestonesInternal::insert(std::shared_ptr<MilestoneInternal> milestone,
                                const boost::posix_time::ptime& activationTime) {
    // Taken before the pointer is moved into the map; the object itself does not move, so the
    // reference remains good for the activation below.
    MilestoneInternal& inserted = *milestone;
    m_milestones.emplace(inserted.getID(), std::move(milestone));
    // A stored time wins over m_activateAll. Without one the value is still not_a_date_time, which
    // is special, and in a mission pool the milestone then stays inactive.
    if (!activationTime.is_special()) {
        inserted.activate(activationTime);
    } else if (m_activateAll) {
        inserted.activate();
    }
}

template <typename Kind, typename... KindArgs>
void MilestonesInternal::build(const MilestoneCommonConfigParams& params, KindArgs&&... kindArgs) {
    std::vector<MilestoneReward> rewards;
    bool achieved = false;
    bool rewarded = false;
    boost::posix_time::ptime activationTime;
    if (!prepare(params, rewards, achieved, rewarded, activationTime)) {
        return;
    }
    insert(std::make_shared<Kind>(params, std::move(rewards), achieved, rewarded, m_persistency, *this,
                                  std::forward<KindArgs>(kindArgs)...),
           activationTime);
}

void MilestonesInternal::createSimpleMilestone(const MilestoneCommonConfigParams& params, const std::string& scoreId,
                                               int targetScore, bool willResetScore) {
    if (!m_scores.exists(scoreId)) {
        gamedata::alertLine("Trying to create milestone " + params.id + " bound to score " + scoreId +
                            ", but the score doesn't exist.");
        return;
    }
    build<SimpleMilestone>(params, m_scores.getScore(scoreId), targetScore, willResetScore);
}

// Children are looked up among the milestones already created, so they have to come first. This
// also rules out cycles, since a milestone cannot name itself or a later one. One unknown child
// drops the whole compound milestone, before anything is registered.
void MilestonesInternal::createCompoundMilestone(const MilestoneCommonConfigParams& params,
                                                 const std::vector<std::string>& childIds) {
    if (childIds.empty()) {
        gamedata::alertLine("Cannot create the milestone " + params.id + " with empty sub-achievements list");
        return;
    }
    std::vector<MilestoneInternal*> children;
    for (const std::string& childId : childIds) {
        auto itr = m_milestones.find(childId);
        if (itr == m_milestones.end()) {
            gamedata::alertLine("Coumpound milestone " + params.id + " defines a sub-milestone " + childId + ", but " +
                                childId + " doesn't exist yet.");
            return;
        }
        children.push_back(itr->second.get());
    }
    build<CompoundMilestone>(params, std::move(children));
}

MilestoneInternal& MilestonesInternal::getMilestone(const std::string& id) const {
    auto itr = m_milestones.find(id);
    gamedata::check(itr != m_milestones.end(), __FILE__, __LINE__, "itr != m_milestones.end()");
    return *itr->second;
}

// Steps from the beginning on each call, so the cost grows with index. Positions shift when a
// milestone with a smaller id is added.
MilestoneInternal& MilestonesInternal::getMilestone(unsigned index) const {
    gamedata::check(index < m_milestones.size(), __FILE__, __LINE__, "index < m_milestones.size()");
    auto itr = m_milestones.begin();
    std::advance(itr, index);
    return *itr->second;
}

bool MilestonesInternal::exists(const std::string& id) const { return m_milestones.count(id) != 0; }

void MilestonesInternal::reset() {
    for (auto& entry : m_milestones) {
        entry.second->reset();
    }
}

Milestone* MilestonesInternal::getFirstMilestone() const {
    return firstVisibleMilestone(m_milestones, m_milestones.begin());
}

Milestone* MilestonesInternal::getNextMilestone(const Milestone* previous) const {
    gamedata::check(previous != nullptr, __FILE__, __LINE__, "previous");
    // The position is found again by id, so no iterator has to be kept between calls. After the
    // last entry the search starts at the end and gives null.
    auto itr = m_milestones.find(previous->getID());
    gamedata::check(itr != m_milestones.end(), __FILE__, __LINE__, "itr != m_milestones.end()");
    return firstVisibleMilestone(m_milestones, std::next(itr));
}

void MilestonesInternal::addMilestonesProgressObserver(const void* owner, std::function<void(Milestone&)> callback) {
    m_progressObservers.addObserver(owner, std::move(callback));
}

void MilestonesInternal::removeMilestonesProgressObserver(const void* owner) {
    m_progressObservers.removeObserver(owner);
}

// Runs for progress and achievement alike; observers that need to tell them apart have to ask the
// milestone.
void MilestonesInternal::handleMilestoneProgress(MilestoneInternal& milestone) {
    m_progressObservers.notify(milestone.face());
}

} // namespace NQS
