/*
 * Pays out coins in timed chunks and turns the model's award status into notifications for the
 * screen. createGiftCoins adds to one running total, m_coinsToFly, and starts a scheduler
 * callback; coinStep takes chunks off that total until it is empty, and the destructor credits
 * whatever is left. The award methods keep no state: they ask the model afresh, and the list row
 * and the dialog read an award as three grades whose ids are the award id followed by 1, 2 or 3.
 */
#include "screens/helpers/PrizeHelper.h"

#include "core/utils/HelperUtils.h"
#include "model/GameCharacterInterface.h"
#include "screens/base/MoplinViewControllerInterface.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <algorithm>

namespace {

constexpr const char* kCoinStep = "giftCoins";
constexpr int kGrades = 3;

struct AwardStatus {
    std::string name, description;
    bool achieved = false;
    int current = 0, target = 0;
    float fraction = 0;
    bool rewarded = false;
    int reward = 0;
};

AwardStatus statusOf(const GameCharacterInterface& model, const std::string& milestoneId) {
    AwardStatus s;
    model.getAwardStatus(milestoneId, s.name, s.description, s.achieved, s.current, s.target, s.fraction, s.rewarded,
                         s.reward);
    return s;
}

std::string coins(int amount) { return HelperUtils::intToStr(amount, "0"); }

engine::Dictionary* dictionaryWith(const std::string& key, const std::string& value) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create(value), key);
    return dictionary;
}

} // namespace

PrizeHelper::PrizeHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model)
    : m_screen(screen), m_model(model) {}

PrizeHelper::~PrizeHelper() {
    // The scheduled lambda holds a bare this, so it has to be removed before the object goes.
    engine::Director::instance().getScheduler()->forgetTarget(this);
    // The screen is going: its coins must not go with it.
    if (m_coinsToFly > 0) m_model.increaseCurrency(m_coinsToFly);
}

void PrizeHelper::createGiftCoins(int coins) {
    if (coins <= 0) return;
    // The chunk follows the newest gift while the total adds up. 100 coins give 11, so nine steps
    // of 11 and a last one of 1; 30 coins give 3, raised to 5, so six steps.
    m_chunk = coins / 9;
    if (m_chunk <= 4) m_chunk = 5;
    m_coinsToFly += coins;
    // The repeat count is an upper bound: a paying step takes at least one coin, so m_coinsToFly
    // repeats are enough, and coinStep unschedules itself once the total is zero.
    engine::Director::instance().getScheduler()->schedule(
        this, kCoinStep, [this](float) { coinStep(); }, kCoinInterval, static_cast<unsigned>(m_coinsToFly),
        kFirstCoinDelay);
}

void PrizeHelper::createDailyBonusGiftCoins() {
    createGiftCoins(m_model.getBonusForDay(static_cast<unsigned>(m_model.getDailyBonusDay())));
}

void PrizeHelper::coinStep() {
    if (m_coinsToFly <= 0) {
        engine::Director::instance().getScheduler()->unschedule(this, kCoinStep);
        return;
    }
    const int chunk = std::min(m_chunk, m_coinsToFly);
    m_coinsToFly -= chunk;
    m_model.createInfluence("currency", chunk);
}

void PrizeHelper::handleClaimReward(const std::string& awardId) {
    // Read before the rewards are applied, so the posted amount is the one that stood before the
    // claim. The id is used as passed, with no grade digit added.
    const AwardStatus status = statusOf(m_model, awardId);
    m_model.applyAwardRewards(awardId);
    m_screen.updateCurrency();
    m_screen.postNotification("Award.rewardClaimed", dictionaryWith("reward", coins(status.reward) + "$"));
}

engine::Dictionary* PrizeHelper::buildAwardItem(const std::string& awardId) {
    engine::Dictionary* notifications = engine::Dictionary::create();
    for (int grade = 1; grade <= kGrades; ++grade) {
        const AwardStatus status = statusOf(m_model, awardId + std::to_string(grade));
        if (grade == 1) notifications->setObject(dictionaryWith("caption", status.name), "Award.item");
        // A grade not yet achieved adds neither star nor reward, but the loop goes on, so a later
        // achieved grade still shows.
        if (!status.achieved) continue;
        notifications->setObject(engine::Dictionary::create(), "Award.star" + std::to_string(grade));
        if (!status.rewarded)
            notifications->setObject(dictionaryWith("reward", coins(status.reward)),
                                     "Award.reward" + std::to_string(grade));
    }
    engine::Dictionary* item = dictionaryWith("name", awardId);
    item->setObject(notifications, "notifications");
    return item;
}

// Describes the first grade not yet achieved: with grade 1 done and grade 2 at 30 of 50, the
// dialog gets grade 2's description and reward and 20 more to go. With all three achieved it shows
// grade 3's description, and both numbers are 0.
void PrizeHelper::handleAwardItemPressed(const std::string& awardId) {
    std::string description;
    int moreToGo = 0;
    int reward = 0;
    bool allAchieved = true;
    for (int grade = 1; grade <= kGrades; ++grade) {
        const AwardStatus status = statusOf(m_model, awardId + std::to_string(grade));
        description = status.description;
        if (!status.achieved) {
            moreToGo = status.target - status.current;
            reward = status.rewarded ? 0 : status.reward;
            allAchieved = false;
            break;
        }
    }
    if (allAchieved) moreToGo = reward = 0;

    m_screen.postNotification("AwardsDescription.dialog", nullptr);
    engine::Array* items = engine::Array::create();
    items->addObject(buildAwardItem(awardId));
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(items, "items");
    m_screen.postNotification("AwardsDescription.item", list);
    engine::Dictionary* text = dictionaryWith("description", HelperUtils::wordWrap(description, kDescriptionWidth));
    text->setObject(engine::String::create(coins(moreToGo)), "moreToGo");
    text->setObject(engine::String::create(coins(reward)), "reward");
    m_screen.postNotification("AwardDescription", text);
    if (moreToGo == 0) m_screen.postNotification("AwardDescription.noMoreToGo", nullptr);
    if (reward == 0) m_screen.postNotification("AwardDescription.noReward", nullptr);
}
