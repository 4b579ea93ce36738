#include "model/GameCharacter.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "model/NotificationPayload.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "nqs/log/qvAssert.h"
#include "nqs/log/qvLog.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/GameLevelData.h"
#include "nqs/services/UserDataService.h"

#include <algorithm>
#include <climits>

namespace {

const char* const kModelTitle = "Game Model Configuration Error";

void logDebug(const char* text) { qvLog(3, "QV", "%s", text); }

} // namespace

// ---- Lifecycle -------------------------------------------------------------

GameCharacter* GameCharacter::instance()
{
    static GameCharacter* character = new GameCharacter();
    return character;
}

GameCharacter::GameCharacter()
    : GameCharacter(NQS::GameDataManager::sharedGameDataManager().scores(),
                    NQS::GameDataManager::sharedGameDataManager().milestones())
{
}

GameCharacter::GameCharacter(NQS::ScoresInterface& scores, NQS::Milestones& milestones)
    : m_scores(&scores),
      m_influenceManager(*this, m_clock),
      m_levelManager(*this),
      m_toolManager(*this),
      m_needManager(*this, m_clock),
      m_awardManager(scores, milestones)
{
    // A level move settles what the needs owe at the old level's rates first,
    // so the new level's capacities and required levels apply from now on.
    m_levelManager.setBeforeLevelMove([this] { m_needManager.commitNeeds(); });
    m_sleeping = getData("sleepingMode") == "1";
}

GameCharacter::~GameCharacter() = default;

bool GameCharacter::build()
{
    logDebug("GameCharacter::build() -->");
    init();
    m_built = build(GameLevelData::getData("GameModelConfiguration"));
    logDebug("GameCharacter::build() <--");
    return m_built;
}

void GameCharacter::init()
{
    logDebug("GameCharacter::init -->");
    m_levelManager.init();
    m_toolManager.init();
    m_needManager.init();
    // (notification manager, spot map, idle animation manager, baby wants)
    m_influenceManager.init();
    // (daily bonus, holiday, mini-game manager, in-app currency)
    m_totalPlayTime = nullptr;
    m_built = false;
    logDebug("GameCharacter::init <--");
}

bool GameCharacter::checkSections(qvzorb::QVDictionary* configuration)
{
    // Each section with its name in the message, in the message's order.
    struct Section {
        const char* key;
        const char* messageName;
        bool required;
        bool isArray;
    };
    static const Section kSections[] = {
        {"Levels", " levels", true, true},
        {"Needs", " needs", true, false},
        {"Tools", " tools", true, false},
        {"Notifications", " notifications", true, false},
        {"Spots", " spots", true, false},
        {"IdleAnimations", " idleAnimations", true, false},
        {"BabyWants", " babyWants", true, false},
        {"Influence", " influence", true, false},
        {"DailyBonus", " dailyBonus", true, false},
        // Named whenever it is absent, although it alone never fails.
        {"Holiday", " holiday", false, false},
        {"InAppCurrency", " inAppCurrency", true, false},
        {"MiniGames", " miniGames", true, false},
    };
    std::string message = "Missing attributes for";
    bool requiredMissing = false;
    for (const Section& section : kSections) {
        const bool present = section.isArray
                                 ? configuration->objectForKey<qvzorb::QVArray*>(section.key) != nullptr
                                 : configuration->objectForKey<qvzorb::QVDictionary*>(section.key) != nullptr;
        if (!present) {
            message += section.messageName;
            requiredMissing = requiredMissing || section.required;
        }
    }
    if (requiredMissing)
        qv_alert_user(kModelTitle, message + "\n");
    return !requiredMissing;
}

NQS::ScoreInterface* GameCharacter::lookUpScore(const std::string& id) const
{
    if (!m_scores->exists(id)) {
        qv_alert_user(kModelTitle, "The game data defines no score " + id + "\n");
        return nullptr;
    }
    return &m_scores->getScore(id);
}

bool GameCharacter::build(qvzorb::QVDictionary* configuration)
{
    logDebug("GameCharacter::build -->");
    m_built = false;
    if (!configuration || configuration->count() == 0) {
        qv_alert_user(kModelTitle, "GameCharacter::build(): can't find configuration file GameModelConfiguration\n");
        return false;
    }
    if (!checkSections(configuration))
        return false;

    auto section = [configuration](const char* key) {
        return configuration->objectForKey<qvzorb::QVDictionary*>(key);
    };

    bool ok = QVDictUtils::readStringFromDictionary(configuration, "gameDataDict", "CharacterName", true,
                                                    m_defaultCharacterName);

    const bool levelsBuilt = m_levelManager.build(configuration->objectForKey<qvzorb::QVArray*>("Levels"), *m_scores);
    ok = levelsBuilt && ok;
    ok = m_toolManager.build(section("Tools"), *m_scores) && ok;
    // The needs take their capacities from the levels: without a level table
    // that names every need there is nothing to build them with.
    qvzorb::QVDictionary* needs = section("Needs");
    if (levelsBuilt && m_levelManager.checkNeedCapacities(NeedManager::collectSimpleNeedIds(needs)))
        ok = m_needManager.build(needs, *m_scores) && ok;
    else
        ok = false;
    // (notification manager: "Notifications"; spot map: "Spots"; idle
    //  animation manager: "IdleAnimations"; baby wants: "BabyWants")
    ok = m_influenceManager.build(section("Influence")) && ok;
    // (daily bonus: "DailyBonus" with its score; holiday: "Holiday" when
    //  present; mini-game manager: "MiniGames"; in-app currency:
    //  "InAppCurrency"; auto-help: "AutoHelp" when present, result ignored)

    // (gift, over the score "Gift")
    NQS::ScoreInterface* currency = lookUpScore("Currency");
    m_currency = currency ? std::make_shared<Currency>(*currency) : nullptr;
    m_totalPlayTime = lookUpScore("TotalPlayTime");
    ok = ok && currency && m_totalPlayTime;

    logDebug("GameCharacter::build <--");
    m_built = ok;
    return ok;
}

void GameCharacter::becomeActive(const char* logPrefix)
{
    auto stepDone = [logPrefix](int step) {
        if (logPrefix)
            qvLog(3, "QV", "%s %d", logPrefix, step);
    };
    stepDone(1);
    m_sessionStart = m_clock.getLocalTime();
    stepDone(2);
    // (notification manager: unscheduleAutoNotifications)
    stepDone(3);
    m_needManager.applicationDidBecomeActive();
    stepDone(4);
    // (gift: applicationDidBecomeActive)
    stepDone(5);
    m_inBackground = false;
    // The absence the flag was set for, if any, is over.
    m_ignoreNextBackground = false;
}

void GameCharacter::applicationDidFinishLaunching()
{
    logDebug("GameCharacter::applicationDidFinishLaunching -->");
    if (!m_built)
        return;
    logDebug("GameCharacter::applicationDidFinishLaunching");
    becomeActive(nullptr);
    logDebug("GameCharacter::applicationDidFinishLaunching <--");
}

void GameCharacter::applicationWillEnterForeground()
{
    if (!m_built)
        return;
    becomeActive("GameCharacter::applicationWillEnterForeground");
    postNotification("applicationWillEnterForeground", nullptr);
}

void GameCharacter::applicationDidEnterBackground()
{
    postNotification("applicationDidEnterBackground", nullptr);
    const bool ignore = m_ignoreNextBackground &&
                        (m_clock.getLocalTime() - m_ignoreNextBackgroundSince).total_seconds() <=
                            kIgnoreBackgroundWindowSeconds;
    m_ignoreNextBackground = false;
    if (!m_built)
        return;
    if (ignore)
        return;
    // A termination reported after a background step with no return in
    // between: play time, needs and reminders are already stored.
    if (m_inBackground)
        return;
    increaseTotalPlayTime();
    m_needManager.applicationDidEnterBackground();
    // (gift: applicationDidEnterBackground; notification manager:
    //  scheduleAutoNotifications({"#babyName": getCharacterName()}), in
    //  this order after the needs, as only one reminder is kept outstanding)
    m_inBackground = true;
}

void GameCharacter::increaseTotalPlayTime()
{
    QV_ASSERT(m_totalPlayTime);
    m_totalPlayTime->increaseValue(calcElapsedPlayTime());
}

int GameCharacter::calcElapsedPlayTime() const
{
    if (m_sessionStart.is_special())
        return 0;
    const boost::posix_time::time_duration elapsed = m_clock.getLocalTime() - m_sessionStart;
    const long long seconds = elapsed.total_microseconds() / 1000000;
    return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

// ---- Needs, XP and level ---------------------------------------------------

int GameCharacter::getNeedValue(const std::string& needId) const { return m_needManager.getNeedValue(needId); }

int GameCharacter::getNeedValueInPercents(const std::string& needId) const
{
    return m_needManager.getNeedValueInPercents(needId);
}

int GameCharacter::getNeedCapacity(const std::string& needId) const
{
    // The level table lists simple needs and sub-needs; a compound need's
    // capacity is the sum of its sub-needs'.
    std::shared_ptr<NeedInterface> need = m_needManager.lookUpNeed(needId);
    if (need && need->isCompound())
        return need->getCapacity();
    return m_levelManager.getNeedCapacity(needId);
}

int GameCharacter::getNeedCriticalRatio(const std::string& needId) const
{
    return m_needManager.getNeedCriticalRatio(needId);
}

float GameCharacter::getAverageNeedValueInPercents() const { return m_needManager.getAverageNeedValueInPercents(); }

std::string GameCharacter::getNeedWithLowestValue(const std::set<std::string>& excluded) const
{
    return m_needManager.getNeedWithLowestValue(excluded);
}

bool GameCharacter::refillNeed(const std::string& needId, ConsumeMode mode)
{
    const int deficit = m_needManager.getNeedCapacity(needId) - m_needManager.getNeedValue(needId);
    switch (mode) {
    case kConsumeAllImmediate: {
        const bool refilled = m_needManager.refillNeed(needId);
        if (deficit > 0)
            m_levelManager.increaseXp(deficit);
        return refilled;
    }
    case kConsumeAllDeferred:
        if (deficit <= 0)
            return false;
        createInfluence(needId, deficit);
        createInfluence("xp", deficit);
        return true;
    default: {
        const bool refilled = m_needManager.refillNeed(needId);
        if (deficit > 0)
            createInfluence("xp", deficit);
        return refilled;
    }
    }
}

int GameCharacter::getXp() const { return m_levelManager.getXp(); }

int GameCharacter::getXpInPercents() const { return m_levelManager.getXpInPercents(); }

int GameCharacter::getCurrentLevel() const { return m_levelManager.getCurrentLevel(); }

int GameCharacter::getVisualState() const { return m_levelManager.getVisualState(); }

std::string GameCharacter::getAgeString() const { return m_levelManager.getAgeString(); }

int GameCharacter::getLevelUpPoints() const { return m_levelManager.getLevelUpPoints(); }

// ---- Tools -------------------------------------------------------------------

int GameCharacter::getToolPrice(const std::string& toolId) const { return m_toolManager.getToolPrice(toolId); }

int GameCharacter::getToolRequiredLevel(const std::string& toolId) const
{
    return m_toolManager.getToolRequiredLevel(toolId);
}

int GameCharacter::getToolRefillTime(const std::string& toolId) const
{
    return m_toolManager.getToolRefillTime(toolId);
}

int GameCharacter::getToolCount(const std::string& toolId) const { return m_toolManager.getToolCount(toolId); }

void GameCharacter::increaseToolCount(const std::string& toolId) { m_toolManager.increaseToolCount(toolId); }

bool GameCharacter::boostToolCount(const std::string& location) { return m_toolManager.boostToolCount(location); }

int GameCharacter::getToolIncreaseUnits(const std::string& toolId) const
{
    return m_toolManager.getToolIncreaseUnits(toolId);
}

std::string GameCharacter::getToolCategory(const std::string& toolId) const
{
    return m_toolManager.getToolCategory(toolId);
}

std::string GameCharacter::getToolLocation(const std::string& toolId) const
{
    return m_toolManager.getToolLocation(toolId);
}

bool GameCharacter::consumeTool(const std::string& toolId, ConsumeMode mode, int count)
{
    if (!m_toolManager.consumeTool(toolId))
        return false;
    const long long xpTotal = static_cast<long long>(count) * m_toolManager.getToolInfluenceOnXp(toolId);
    const int xp = static_cast<int>(std::clamp<long long>(xpTotal, INT_MIN, INT_MAX));
    qvLog(3, "QV", "Applying tool %s influence on XP: %d", toolId.c_str(), xp);
    switch (mode) {
    case kConsumeAllImmediate:
        m_needManager.applyToolInfluence(toolId, count);
        m_levelManager.increaseXp(xp);
        break;
    case kConsumeAllDeferred:
        m_needManager.createToolInfluence(toolId, count);
        createInfluence("xp", xp);
        break;
    default:
        m_needManager.applyToolInfluence(toolId, count);
        createInfluence("xp", xp);
        break;
    }
    const std::string award = m_toolManager.getToolIncrementsScore(toolId);
    if (!award.empty())
        incrementAwardScore(award);
    NotificationPayload payload({{"toolId", toolId}});
    postNotification("ConsumeTool", payload.get());
    return true;
}

bool GameCharacter::generateCurrency(const std::string&, int amount, ConsumeMode mode)
{
    if (mode == kConsumeAllImmediate)
        increaseCurrency(amount);
    else
        createInfluence("currency", amount);
    return true;
}

bool GameCharacter::buyTool(const std::string& toolId)
{
    const int price = getToolPrice(toolId);
    if (getCurrencyAmount() < price)
        return false;
    increaseCurrency(-price);
    increaseToolCount(toolId);
    return true;
}

bool GameCharacter::setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value)
{
    return m_toolManager.setToolInfluenceOnNeed(toolId, needId, value);
}

std::string GameCharacter::getToolReaction(const std::string& toolId) const
{
    return m_toolManager.getToolReaction(toolId);
}

int GameCharacter::getCategoryRequiredLevel(const std::string& category) const
{
    return m_toolManager.getCategoryRequiredLevel(category);
}

std::string GameCharacter::getCategoryLocation(const std::string& category) const
{
    return m_toolManager.getCategoryLocation(category);
}

std::list<std::string> GameCharacter::getUnlockedTools(int level) const { return m_toolManager.getUnlockedTools(level); }

std::list<std::string> GameCharacter::getAvailableUnlockedTools(std::string location) const
{
    return m_toolManager.getAvailableUnlockedTools(getCurrentLevel(), location);
}

bool GameCharacter::isToolObtainable(const std::string& toolId) const
{
    return m_toolManager.isToolObtainable(toolId, getCurrentLevel());
}

bool GameCharacter::isToolNew(const std::string& toolId) const
{
    return m_toolManager.isToolNew(toolId, getCurrentLevel());
}

// ---- Spots, idle animation and toys --------------------------------------
// Answered by the spot map, the idle animation manager and the toy box once
// they are parts of the model; until then the neutral answers below.

void GameCharacter::activateSpots() {}

bool GameCharacter::activateSpot(const std::string&) { return false; }

void GameCharacter::reloadSpots() const {}

void GameCharacter::increaseSpotLevel(const std::string&) {}

void GameCharacter::decreaseSpotLevel(const std::string&) {}

bool GameCharacter::isSpotActive(const std::string&) const { return false; }

bool GameCharacter::isSpotGroupActive(const std::string&) const { return false; }

int GameCharacter::getSpotSensitivity(const std::string&) const { return 0; }

int GameCharacter::getSpotLevel(const std::string&) const { return 0; }

bool GameCharacter::spotExists(const std::string&) const { return false; }

std::string GameCharacter::getIdleAnimation(std::string&) const { return ""; }

bool GameCharacter::isToyWon(const std::string&) const { return false; }

void GameCharacter::winToy(const std::string&) {}

float GameCharacter::getToyRotateAccordingToX(const std::string&) const { return 0.0f; }

bool GameCharacter::isToyCatchable(const std::string&) const { return false; }

std::string GameCharacter::getToyPhysicsFile(const std::string&) const { return ""; }

std::string GameCharacter::getToyParticles(const std::string&) const { return ""; }

std::string GameCharacter::getToySound(const std::string&, const std::string&) const { return ""; }

std::string GameCharacter::getToyIdWonAtThisLevel(int) { return ""; }

bool GameCharacter::playToy(const std::string&, const std::string&, int) { return false; }

// ---- Awards, sleep, baby wants, gift, daily bonus, holiday -----------------

void GameCharacter::incrementAwardScore(const std::string& scoreId) const
{
    m_awardManager.incrementAwardScore(scoreId);
}

void GameCharacter::getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description,
                                   bool& achieved, int& current, int& target, float& fraction, bool& rewarded,
                                   int& reward) const
{
    m_awardManager.getAwardStatus(milestoneId, name, description, achieved, current, target, fraction, rewarded,
                                  reward);
}

void GameCharacter::applyAwardRewards(const std::string& milestoneId) { m_awardManager.applyRewards(milestoneId); }

void GameCharacter::toggleSleepingMode() { setSleepingMode(!isInSleepingMode()); }

void GameCharacter::setSleepingMode(bool sleeping)
{
    // The needs settle what they owe at the old rates first, so that the
    // sleep rates apply from now on and not to the time before.
    if (sleeping != m_sleeping && m_levelManager.isBuilt())
        m_needManager.commitNeeds();
    m_sleeping = sleeping;
    saveData("sleepingMode", sleeping ? "1" : "0");
}

bool GameCharacter::isInSleepingMode() const { return m_sleeping; }

// Answered by the baby wants, gift, daily bonus and holiday parts once they
// are parts of the model; until then the neutral answers below.

float GameCharacter::getBabyWantsPeriod(const std::string&) const { return 0.0f; }

bool GameCharacter::isBabyWantsExpired(const std::string&, int) const { return false; }

int GameCharacter::getBabyWantsLowerNeedLimit() const { return 0; }

int GameCharacter::getBabyWantsUpperNeedLimit() const { return 0; }

bool GameCharacter::isInTheMoodToPlay() const
{
    return getAverageNeedValueInPercents() >= getMiniGamesMoodThreshold();
}

bool GameCharacter::scheduleGift() { return false; }

int GameCharacter::getGiftRandomPrize() const { return 0; }

int GameCharacter::getGiftRemainingTimeInSeconds() const { return 0; }

float GameCharacter::getGiftRemainingTimeInPercents() const { return 0.0f; }

int GameCharacter::getDailyBonusDay() const { return 0; }

int GameCharacter::getBonusForDay(unsigned int) const { return 0; }

int GameCharacter::calculateDailyBonusDay() { return 0; }

int GameCharacter::getDaysTillHoliday() { return 0; }

// ---- Influences, currency, mini-games and auto-help ------------------------

bool GameCharacter::applyInfluence(const std::string& influenceeId, int value)
{
    if (influenceeId == "xp") {
        m_levelManager.increaseXp(value);
    } else if (influenceeId == "currency") {
        increaseCurrency(value);
    } else if (!m_needManager.applyInfluenceOnNeed(influenceeId, value)) {
        return false;
    }
    NotificationPayload payload({{"influenceeId", influenceeId}, {"influenceValue", std::to_string(value)}});
    postNotification("ApplyInfluence", payload.get());
    return true;
}

bool GameCharacter::applyInfluence(int influenceId) { return m_influenceManager.applyInfluence(influenceId); }

bool GameCharacter::applyAllInfluences() { return m_influenceManager.applyAllInfluences(); }

void GameCharacter::createInfluence(const std::string& influenceeId, int value)
{
    createInfluence(InfluenceList{{influenceeId, value}});
}

int GameCharacter::getClickForCoinValue() { return m_influenceManager.getClickForCoinValue(); }

void GameCharacter::increaseCurrency(int amount)
{
    QV_ASSERT(m_currency);
    const long long before = m_currency->getValue();
    m_currency->increaseValue(amount);
    // What the balance really changed by: the score's bounds may have taken
    // part of the amount, or all of it.
    const long long credited = m_currency->getValue() - before;
    NotificationPayload payload({{"amount", std::to_string(credited)}});
    postNotification("CurrencyChanged", payload.get());
}

int GameCharacter::getCurrencyAmount() const
{
    QV_ASSERT(m_currency);
    return m_currency->getValue();
}

// Answered by the in-app currency, mini-game and auto-help parts once they
// are parts of the model; until then the neutral answers below.

int GameCharacter::getInAppCurrencyValue(const std::string&) const { return 0; }

bool GameCharacter::isInAppCurrencyProductExist(const std::string&) const { return false; }

int GameCharacter::getAdReward() const { return 0; }

float GameCharacter::getMiniGamesMoodThreshold() const { return 0.0f; }

float GameCharacter::getMiniGameNeedMultiplier(const std::string&) const { return 0.0f; }

float GameCharacter::getMiniGameCurrencyMultiplier(const std::string&) const { return 0.0f; }

int GameCharacter::getMiniGameHighScore(const std::string&) const { return 0; }

void GameCharacter::setMiniGameHighScore(const std::string&, int) {}

int GameCharacter::getAutoHelpInitialDelay() const { return -1; }

int GameCharacter::getAutoHelpPeriodicDelay() const { return -1; }

// ---- Character, scores and lifecycle ---------------------------------------

std::string GameCharacter::getCharacterName() const
{
    const std::string stored = getData("characterName");
    return stored.empty() ? m_defaultCharacterName : stored;
}

void GameCharacter::setCharacterName(const std::string& name)
{
    if (!name.empty())
        saveData("characterName", name);
}

std::list<std::string> GameCharacter::getToolsForLocation(const std::string& location)
{
    return m_toolManager.getToolsForLocation(location);
}

int GameCharacter::getLocationRequiredLevel(const std::string& location)
{
    const std::list<std::string> tools = getToolsForLocation(location);
    if (tools.empty())
        return 1;
    int level = 100000;
    for (const std::string& toolId : tools)
        level = std::min(level, getToolRequiredLevel(toolId));
    return level;
}

int GameCharacter::getTotalPlayTime()
{
    QV_ASSERT(m_totalPlayTime);
    const long long total = static_cast<long long>(m_totalPlayTime->getValue()) + calcElapsedPlayTime();
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void GameCharacter::resetAll(bool resetAwards)
{
    logDebug("GameCharacter::resetAll -->");
    m_scores->reset();
    if (resetAwards)
        m_awardManager.reset();
    if (m_levelManager.isBuilt()) {
        m_levelManager.reset();
        m_needManager.updateNeedsCapacities();
    }
    // (gift: schedule)
    logDebug("GameCharacter::resetAll <--");
}

void GameCharacter::setScoreValue(const std::string& scoreId, int value) { m_scores->getScore(scoreId).setValue(value); }

int GameCharacter::getScoreValue(const std::string& scoreId) { return m_scores->getScore(scoreId).getValue(); }

void GameCharacter::setIgnoreEnteringBackground()
{
    m_ignoreNextBackground = true;
    m_ignoreNextBackgroundSince = m_clock.getLocalTime();
}

// ---- GameCharacterCallbacks --------------------------------------------------

int GameCharacter::getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int count) const
{
    const long long influence = static_cast<long long>(count) * m_toolManager.getToolInfluenceOnNeed(toolId, needId);
    return static_cast<int>(std::clamp<long long>(influence, INT_MIN, INT_MAX));
}

int GameCharacter::getToyInfluenceOnNeed(const std::string&, const std::string&, const std::string&, int) const
{
    // (toy box)
    return 0;
}

void GameCharacter::createInfluence(const InfluenceList& influences) { m_influenceManager.createInfluence(influences); }

float GameCharacter::getInfluenceReductionRate(int useCount) const
{
    // Percent left of a tool's or toy's influence at its n-th use in a row.
    static const int kHead = 100;
    static const int kSteps[] = {75, 50, 25}; // 2nd, 3rd and 4th use
    static const int kTail = 5;
    int percent;
    if (useCount <= 1)
        percent = kHead;
    else if (useCount <= 4)
        percent = kSteps[useCount - 2];
    else
        percent = kTail;
    return static_cast<float>(percent) / 100.0f;
}

void GameCharacter::onLevelCompletion()
{
    postNotification("LevelUp", nullptr);
    m_needManager.updateNeedsCapacities();
}

int GameCharacter::getGiftMinPrize() const { return m_levelManager.getGiftMinPrize(); }

int GameCharacter::getGiftMaxPrize() const { return m_levelManager.getGiftMaxPrize(); }

int GameCharacter::getGiftPeriod() const { return m_levelManager.getGiftPeriod(); }

void GameCharacter::postNotification(const std::string& name, engine::Dictionary* payload) const
{
    NQS::NotificationData data;
    data.dictionary = payload;
    data.object = nullptr;
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, data, nullptr);
}

bool GameCharacter::scheduleNotification(const std::string&, int) const
{
    // (notification manager: scheduleNotification(id, delaySeconds,
    //  {"#babyName": getCharacterName()}))
    return false;
}

void GameCharacter::unscheduleNotification(const std::string&) const
{
    // (notification manager: unscheduleNotification(id))
}

std::string GameCharacter::getData(const std::string& key) const
{
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    return userData ? userData->get(key) : std::string();
}

bool GameCharacter::saveData(const std::string& key, const std::string& value) const
{
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    if (!userData)
        return false;
    userData->put(key, value);
    userData->save();
    return true;
}
