/*
 * Gives the game one character and passes requests on to the managers it owns for levels, needs,
 * tools, spots, toys and the rest. build() reads the configuration and ties the parts to the score
 * store; its result, m_built, then lets the launch, foreground and background handlers do their
 * work. The managers receive *this when they are made and reach each other through it. Effects
 * take one of two ways: applied at once, or left with the influence manager until they are
 * applied, and notifications tell observers of the changes.
 */
#include "model/GameCharacter.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "model/NotificationPayload.h"
#include "model/tools/Tool.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/GameLevelData.h"
#include "nqs/services/UserDataService.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

const char* const kModelTitle = "Game Model Configuration Error";

void logDebug(const char* text) { qvLog(QvLogLevel::Debug, "QV", "%s", text); }

GameCharacter* g_instance = nullptr;

// Registered during static initialization, so a test run can drop the instance through the model
// layer's reset without naming this class.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::model, "GameCharacter",
                                        [] { GameCharacter::resetForTests(); });

} // namespace

// ---- Lifecycle -------------------------------------------------------------

GameCharacter* GameCharacter::instance() {
    // Made at the first call and then kept. The instance is constructed but not built: build() has
    // to succeed before the lifecycle handlers do more than log or post.
    if (g_instance == nullptr) g_instance = new GameCharacter();
    return g_instance;
}

// Pointers handed out by instance() earlier dangle after this; the next call makes a fresh,
// unbuilt character. With no instance yet, deleting null does nothing.
void GameCharacter::resetForTests() {
    delete g_instance;
    g_instance = nullptr;
}

GameCharacter::GameCharacter()
    : GameCharacter(NQS::GameDataManager::sharedGameDataManager().scores(),
                    NQS::GameDataManager::sharedGameDataManager().milestones()) {}

// The score store is kept by pointer, not copied, so it has to outlive the character.
GameCharacter::GameCharacter(NQS::ScoresInterface& scores, NQS::Milestones& milestones)
    : m_scores(&scores), m_influenceManager(*this, m_clock), m_levelManager(*this), m_toolManager(*this),
      m_needManager(*this, m_clock), m_toyBox(*this), m_awardManager(scores, milestones), m_spotMap(*this),
      m_idleAnimationManager(*this), m_dailyBonus(m_clock), m_holiday(m_clock), m_autoHelp(*this) {
    // A level move settles what the needs owe at the old level's rates first,
    // so the new level's capacities and required levels apply from now on.
    m_levelManager.setBeforeLevelMove([this] { m_needManager.commitNeeds(); });
    // Exactly "1" means asleep. Without a user data service getData() returns an empty string, so
    // the character starts awake.
    m_sleeping = getData("sleepingMode") == "1";
}

GameCharacter::~GameCharacter() = default;

// init() comes first so that the managers are initialized before the configuration is read into
// them. A configuration that is null or empty is refused, with an alert, by the overload called
// here.
bool GameCharacter::build() {
    logDebug("GameCharacter::build() -->");
    init();
    m_built = build(GameLevelData::getData("GameModelConfiguration"));
    logDebug("GameCharacter::build() <--");
    return m_built;
}

void GameCharacter::init() {
    logDebug("GameCharacter::init -->");
    m_levelManager.init();
    m_toolManager.init();
    m_needManager.init();
    m_notificationManager.init();
    m_spotMap.init();
    m_idleAnimationManager.init();
    m_babyWants.init();
    m_influenceManager.init();
    m_dailyBonus.init();
    m_holiday.init();
    m_miniGameManager.init();
    m_inAppCurrency.init();
    // The play time score and m_built are dropped together, so between init() and a successful
    // build the lifecycle handlers return before they touch a score. m_gift and m_currency stay as
    // they were until build(configuration) replaces them.
    m_totalPlayTime = nullptr;
    m_built = false;
    logDebug("GameCharacter::init <--");
}

// Collects every missing section before it reports, so one alert names them all. Without "Spots"
// and "Holiday" the text is "Missing attributes for spots holiday" and the result is false;
// without "Holiday" alone there is no alert and the result is true.
bool GameCharacter::checkSections(qvzorb::QVDictionary* configuration) {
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
        // "Levels" is the one section looked up as an array. A lookup that yields null for the
        // expected type counts as a missing section.
        const bool present = section.isArray
                                 ? configuration->objectForKey<qvzorb::QVArray*>(section.key) != nullptr
                                 : configuration->objectForKey<qvzorb::QVDictionary*>(section.key) != nullptr;
        if (!present) {
            message += section.messageName;
            requiredMissing = requiredMissing || section.required;
        }
    }
    if (requiredMissing) qv_alert_user(kModelTitle, message + "\n");
    return !requiredMissing;
}

// Needs the need manager to be built already, since the names come from its table: a need "food"
// asks for a reminder "foodNeeded". "GiftReady" is asked for whatever the needs are.
bool GameCharacter::checkReminderIds() const {
    std::vector<std::string> ids{"GiftReady"};
    for (const auto& entry : m_needManager.needs()) ids.push_back(entry.first + "Needed");
    return m_notificationManager.checkRequiredNotifications(ids);
}

// Goes on after a bad reference, so each one gets its own alert with the tool, spot group or idle
// animation that holds it. The tools, spots, idle animations and needs have to be built before
// this runs.
bool GameCharacter::checkNeedReferences() const {
    bool ok = true;
    auto check = [this, &ok](const std::string& who, const std::string& needId) {
        if (m_needManager.lookUpNeed(needId)) return;
        qv_alert_user(kModelTitle, who + " names the need " + needId + ", which the needs do not define\n");
        ok = false;
    };
    for (const auto& [toolId, tool] : m_toolManager.tools()) {
        for (const auto& influence : tool->getNeedInfluences()) check("The tool " + toolId, influence.first);
    }
    for (const auto& [group, needId] : m_spotMap.getInfluencingNeeds()) check("The spot group " + group, needId);
    for (const auto& [rule, needId] : m_idleAnimationManager.getInfluencingNeeds())
        check("The idle animation " + rule, needId);
    return ok;
}

// Asks exists() first, so a missing score ends in an alert and null instead of reaching
// getScore(). The pointer returned belongs to the score store and is not to be deleted.
NQS::ScoreInterface* GameCharacter::lookUpScore(const std::string& id) const {
    if (!m_scores->exists(id)) {
        qv_alert_user(kModelTitle, "The game data defines no score " + id + "\n");
        return nullptr;
    }
    return &m_scores->getScore(id);
}

// Builds the parts in the order of their dependencies and goes on after a failure, so that one run
// reports as many errors as it can. The calls therefore stand to the left of "&& ok": written the
// other way round, the first failure would skip the builds after it. Sections that are missing
// altogether end the build before any part is touched.
bool GameCharacter::build(qvzorb::QVDictionary* configuration) {
    logDebug("GameCharacter::build -->");
    m_built = false;
    if (!configuration || configuration->count() == 0) {
        qv_alert_user(kModelTitle, "GameCharacter::build(): can't find configuration file GameModelConfiguration\n");
        return false;
    }
    if (!checkSections(configuration)) return false;

    auto section = [configuration](const char* key) { return configuration->objectForKey<qvzorb::QVDictionary*>(key); };
    // A part fails on an empty section by its own rules, mostly without a
    // word of its own: name the section, so that the game never refuses to
    // start in silence.
    auto checked = [configuration](const char* key, bool built) {
        // Looked up without a type, so the same check serves the "Levels" array and the dictionary
        // sections. A section that fails although it has entries adds no alert here.
        qvzorb::QVObject* value = configuration->objectForKey(key);
        auto* dictionary = dynamic_cast<qvzorb::QVDictionary*>(value);
        auto* array = dynamic_cast<qvzorb::QVArray*>(value);
        const bool empty = (dictionary && dictionary->count() == 0) || (array && array->count() == 0);
        if (!built && empty) qv_alert_user(kModelTitle, std::string("The section ") + key + " is empty\n");
        return built;
    };

    bool ok = QVDictUtils::readStringFromDictionary(configuration, "gameDataDict", "CharacterName", true,
                                                    m_defaultCharacterName);

    // The levels go first because the need capacities are checked against them; the result is kept
    // apart from ok, since later steps depend on the levels alone and not on, say, the character
    // name.
    const bool levelsBuilt =
        checked("Levels", m_levelManager.build(configuration->objectForKey<qvzorb::QVArray*>("Levels"), *m_scores));
    ok = levelsBuilt && ok;
    // The ids are read straight from the "Needs" section, as the need manager is not built at this
    // point.
    if (levelsBuilt)
        ok = m_levelManager.checkScoreMaximums(NeedManager::collectSimpleNeedIds(section("Needs")), *m_scores) && ok;
    ok = checked("Tools", m_toolManager.build(section("Tools"), *m_scores)) && ok;
    // The needs take their capacities from the levels: without a level table
    // that names every need there is nothing to build them with.
    qvzorb::QVDictionary* needs = section("Needs");
    // The chain stops at its first false: without levels neither the capacity check nor the need
    // build runs, and a need without a capacity keeps the need manager from being built.
    const bool needsBuilt =
        checked("Needs", levelsBuilt && m_levelManager.checkNeedCapacities(NeedManager::collectSimpleNeedIds(needs)) &&
                             m_needManager.build(needs, *m_scores));
    ok = needsBuilt && ok;
    // The gift and the needs schedule their reminders by name: a section
    // without them is found out here rather than on the first trip to the
    // background. A section that failed on an earlier entry has said so.
    if (checked("Notifications", m_notificationManager.build(section("Notifications"))))
        ok = checkReminderIds() && ok;
    else
        ok = false;
    ok = checked("Spots", m_spotMap.build(section("Spots"), *m_scores)) && ok;
    ok = checked("IdleAnimations", m_idleAnimationManager.build(section("IdleAnimations"))) && ok;
    ok = checked("BabyWants", m_babyWants.build(section("BabyWants"))) && ok;
    ok = checked("Influence", m_influenceManager.build(section("Influence"))) && ok;
    NQS::ScoreInterface* dailyBonus = lookUpScore("DailyBonus");
    // A missing score makes this false without building the section; lookUpScore() has already
    // shown the alert.
    ok = dailyBonus && checked("DailyBonus", m_dailyBonus.build(section("DailyBonus"), *dailyBonus)) && ok;
    // An absent section leaves ok alone, but one that is present and fails to build fails the
    // whole build.
    if (qvzorb::QVDictionary* holiday = section("Holiday")) ok = checked("Holiday", m_holiday.build(holiday)) && ok;
    ok = checked("MiniGames", m_miniGameManager.build(section("MiniGames"), *m_scores)) && ok;
    ok = checked("InAppCurrency", m_inAppCurrency.build(section("InAppCurrency"))) && ok;
    // Optional, with defaults for what it does not set; its errors are
    // reported but do not stop the game.
    if (qvzorb::QVDictionary* autoHelp = section("AutoHelp")) m_autoHelp.build(autoHelp);
    // A need named elsewhere that the needs lack would be asked for at its
    // first use (a broken invariant) or have no effect at all. Without needs
    // the needs' own alerts have said what is wrong.
    if (needsBuilt) ok = checkNeedReferences() && ok;

    NQS::ScoreInterface* gift = lookUpScore("Gift");
    // Made anew at each build that gets this far. When the score is missing the pointer is null,
    // and the gift methods that assert on m_gift must not be called.
    m_gift = gift ? std::make_shared<Gift>(*this, m_clock, *gift) : nullptr;
    NQS::ScoreInterface* currency = lookUpScore("Currency");
    m_currency = currency ? std::make_shared<Currency>(*currency) : nullptr;
    m_totalPlayTime = lookUpScore("TotalPlayTime");
    // These three lookups are tested together at the end, so all of them have run and reported. A
    // true result thus guarantees that m_gift, m_currency and m_totalPlayTime are set, which is
    // what the handlers that test m_built rely on.
    ok = ok && gift && currency && m_totalPlayTime;

    logDebug("GameCharacter::build <--");
    m_built = ok;
    return ok;
}

// The common part of launch and return to the foreground. It uses m_gift without a test, so
// callers check m_built first. With a prefix each finished step logs a number, and the last number
// in the log shows how far it came; null keeps it quiet.
void GameCharacter::becomeActive(const char* logPrefix) {
    auto stepDone = [logPrefix](int step) {
        if (logPrefix) qvLog(QvLogLevel::Debug, "QV", "%s %d", logPrefix, step);
    };
    stepDone(1);
    // Starts a new play session: calcElapsedPlayTime() counts from here, so time spent in the
    // background is not added to the play time.
    m_sessionStart = m_clock.getLocalTime();
    stepDone(2);
    m_notificationManager.unscheduleAutoNotifications();
    stepDone(3);
    m_needManager.applicationDidBecomeActive();
    stepDone(4);
    m_gift->applicationDidBecomeActive();
    stepDone(5);
    m_inBackground = false;
    // The absence the flag was set for, if any, is over.
    m_ignoreNextBackground = false;
}

void GameCharacter::applicationDidFinishLaunching() {
    logDebug("GameCharacter::applicationDidFinishLaunching -->");
    if (!m_built) return;
    logDebug("GameCharacter::applicationDidFinishLaunching");
    becomeActive(nullptr);
    logDebug("GameCharacter::applicationDidFinishLaunching <--");
}

void GameCharacter::applicationWillEnterForeground() {
    if (!m_built) return;
    becomeActive("GameCharacter::applicationWillEnterForeground");
    // Posted after becomeActive(), so observers run with the new session started. The launch
    // handler posts nothing of the kind.
    postNotification("applicationWillEnterForeground", nullptr);
}

void GameCharacter::applicationDidEnterBackground() {
    // Posted before any of the tests, so observers hear of it also when the character is not built
    // or the step is to be ignored.
    postNotification("applicationDidEnterBackground", nullptr);
    const bool ignore =
        m_ignoreNextBackground &&
        (m_clock.getLocalTime() - m_ignoreNextBackgroundSince).total_seconds() <= kIgnoreBackgroundWindowSeconds;
    // One request covers one background step: the flag is spent here whether it was still fresh or
    // had outlived its window.
    m_ignoreNextBackground = false;
    if (!m_built) return;
    if (ignore) return;
    // A termination reported after a background step with no return in
    // between: play time, needs and reminders are already stored.
    if (m_inBackground) return;
    // Adding the play time does not move m_sessionStart, so a second pass would add the same
    // seconds again. m_inBackground, set at the end and cleared by becomeActive(), keeps this to
    // once per session.
    increaseTotalPlayTime();
    // Only one reminder is kept outstanding: the need's wins over the gift's,
    // and both over the automatic ones.
    m_needManager.applicationDidEnterBackground();
    m_gift->applicationDidEnterBackground();
    m_notificationManager.scheduleAutoNotifications({{"#babyName", getCharacterName()}});
    m_inBackground = true;
}

void GameCharacter::increaseTotalPlayTime() {
    QV_ASSERT(m_totalPlayTime);
    m_totalPlayTime->increaseValue(calcElapsedPlayTime());
}

int GameCharacter::calcElapsedPlayTime() const {
    // The start is special until the first becomeActive(), which means no session and no play
    // time.
    if (m_sessionStart.is_special()) return 0;
    const boost::posix_time::time_duration elapsed = m_clock.getLocalTime() - m_sessionStart;
    // The division drops fractions toward zero: 59.9 s count as 59. If the local clock was set
    // back during the session, the result can be negative and is passed on as such.
    const long long seconds = elapsed.total_microseconds() / 1000000;
    return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

// ---- Needs, XP and level ---------------------------------------------------

int GameCharacter::getNeedValue(const std::string& needId) const { return m_needManager.getNeedValue(needId); }

int GameCharacter::getNeedValueInPercents(const std::string& needId) const {
    return m_needManager.getNeedValueInPercents(needId);
}

int GameCharacter::getNeedCapacity(const std::string& needId) const {
    // The level table lists simple needs and sub-needs; a compound need's
    // capacity is the sum of its sub-needs'.
    std::shared_ptr<NeedInterface> need = m_needManager.lookUpNeed(needId);
    if (need && need->isCompound()) return need->getCapacity();
    return m_levelManager.getNeedCapacity(needId);
}

int GameCharacter::getNeedCriticalRatio(const std::string& needId) const {
    return m_needManager.getNeedCriticalRatio(needId);
}

float GameCharacter::getAverageNeedValueInPercents() const { return m_needManager.getAverageNeedValueInPercents(); }

std::string GameCharacter::getNeedWithLowestValue(const std::set<std::string>& excluded) const {
    return m_needManager.getNeedWithLowestValue(excluded);
}

bool GameCharacter::refillNeed(const std::string& needId, ConsumeMode mode) {
    // Read before the refill, which would leave nothing to measure. The XP earned equals what was
    // missing: a need at 30 of 100 gives 70.
    const int deficit = m_needManager.getNeedCapacity(needId) - m_needManager.getNeedValue(needId);
    switch (mode) {
    case kConsumeAllImmediate: {
        const bool refilled = m_needManager.refillNeed(needId);
        if (deficit > 0) m_levelManager.increaseXp(deficit);
        return refilled;
    }
    case kConsumeAllDeferred:
        // A full need makes no influence and reports false. Otherwise the need and the XP become
        // two separate influences, and the need itself is unchanged for now.
        if (deficit <= 0) return false;
        createInfluence(needId, deficit);
        createInfluence("xp", deficit);
        return true;
    // Takes kConsumeXpDeferred and any int outside the enum. The return value comes from the need
    // manager, while the XP influence depends on the deficit alone.
    default: {
        const bool refilled = m_needManager.refillNeed(needId);
        if (deficit > 0) createInfluence("xp", deficit);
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

int GameCharacter::getToolRequiredLevel(const std::string& toolId) const {
    return m_toolManager.getToolRequiredLevel(toolId);
}

int GameCharacter::getToolRefillTime(const std::string& toolId) const {
    return m_toolManager.getToolRefillTime(toolId);
}

int GameCharacter::getToolCount(const std::string& toolId) const { return m_toolManager.getToolCount(toolId); }

void GameCharacter::increaseToolCount(const std::string& toolId) { m_toolManager.increaseToolCount(toolId); }

bool GameCharacter::boostToolCount(const std::string& location) { return m_toolManager.boostToolCount(location); }

int GameCharacter::getToolIncreaseUnits(const std::string& toolId) const {
    return m_toolManager.getToolIncreaseUnits(toolId);
}

std::string GameCharacter::getToolCategory(const std::string& toolId) const {
    return m_toolManager.getToolCategory(toolId);
}

std::string GameCharacter::getToolLocation(const std::string& toolId) const {
    return m_toolManager.getToolLocation(toolId);
}

// The tool manager is asked once, whatever count is; count multiplies the effects on needs and XP.
// When it refuses, nothing else happens: no influence, no award score, no notification.
bool GameCharacter::consumeTool(const std::string& toolId, ConsumeMode mode, int count) {
    if (!m_toolManager.consumeTool(toolId)) return false;
    // Multiplied in 64 bits and then clamped, as the product may not fit an int: 50000 * 50000 =
    // 2500000000 becomes 2147483647 instead of overflowing.
    const long long xpTotal = static_cast<long long>(count) * m_toolManager.getToolInfluenceOnXp(toolId);
    const int xp = static_cast<int>(std::clamp<long long>(xpTotal, INT_MIN, INT_MAX));
    qvLog(QvLogLevel::Debug, "QV", "Applying tool %s influence on XP: %d", toolId.c_str(), xp);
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
    // A tool may name an award score to count its uses; an empty name means none. It goes up by
    // one call per use, not by count.
    const std::string award = m_toolManager.getToolIncrementsScore(toolId);
    if (!award.empty()) incrementAwardScore(award);
    // A local object, so that the dictionary stays alive while the observers run inside the post.
    NotificationPayload payload({{"toolId", toolId}});
    postNotification("ConsumeTool", payload.get());
    return true;
}

// The first argument is ignored. Any mode other than kConsumeAllImmediate leaves a "currency"
// influence, which applyInfluence() turns into a currency change later; the result is true either
// way.
bool GameCharacter::generateCurrency(const std::string&, int amount, ConsumeMode mode) {
    if (mode == kConsumeAllImmediate)
        increaseCurrency(amount);
    else
        createInfluence("currency", amount);
    return true;
}

bool GameCharacter::buyTool(const std::string& toolId) {
    const int price = getToolPrice(toolId);
    // Tested before anything changes, so a refused purchase costs nothing. A balance equal to the
    // price is enough: 50 coins buy a tool for 50 and leave 0.
    if (getCurrencyAmount() < price) return false;
    // This posts "CurrencyChanged" with a negative amount before the tool is added, so its
    // observers still see the old tool count.
    increaseCurrency(-price);
    increaseToolCount(toolId);
    return true;
}

bool GameCharacter::setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) {
    return m_toolManager.setToolInfluenceOnNeed(toolId, needId, value);
}

std::string GameCharacter::getToolReaction(const std::string& toolId) const {
    return m_toolManager.getToolReaction(toolId);
}

int GameCharacter::getCategoryRequiredLevel(const std::string& category) const {
    return m_toolManager.getCategoryRequiredLevel(category);
}

std::string GameCharacter::getCategoryLocation(const std::string& category) const {
    return m_toolManager.getCategoryLocation(category);
}

std::list<std::string> GameCharacter::getUnlockedTools(int level) const {
    return m_toolManager.getUnlockedTools(level);
}

std::list<std::string> GameCharacter::getAvailableUnlockedTools(std::string location) const {
    return m_toolManager.getAvailableUnlockedTools(getCurrentLevel(), location);
}

bool GameCharacter::isToolObtainable(const std::string& toolId) const {
    return m_toolManager.isToolObtainable(toolId, getCurrentLevel());
}

bool GameCharacter::isToolNew(const std::string& toolId) const {
    return m_toolManager.isToolNew(toolId, getCurrentLevel());
}

// ---- Spots, idle animation and toys --------------------------------------

void GameCharacter::activateSpots() { m_spotMap.activateSpots(getCurrentLevel()); }

bool GameCharacter::activateSpot(const std::string& spotId) { return m_spotMap.activateSpot(spotId); }

void GameCharacter::reloadSpots() const { m_spotMap.reloadSpots(); }

void GameCharacter::increaseSpotLevel(const std::string& spotId) { m_spotMap.increaseSpotLevel(spotId); }

void GameCharacter::decreaseSpotLevel(const std::string& spotId) { m_spotMap.decreaseSpotLevel(spotId); }

bool GameCharacter::isSpotActive(const std::string& spotId) const { return m_spotMap.isSpotActive(spotId); }

bool GameCharacter::isSpotGroupActive(const std::string& group) const { return m_spotMap.isSpotGroupActive(group); }

int GameCharacter::getSpotSensitivity(const std::string& spotId) const { return m_spotMap.getSpotSensitivity(spotId); }

int GameCharacter::getSpotLevel(const std::string& spotId) const { return m_spotMap.getSpotLevel(spotId); }

bool GameCharacter::spotExists(const std::string& spotId) const { return m_spotMap.spotExists(spotId); }

std::string GameCharacter::getIdleAnimation(std::string& text) const {
    // The average loses its fraction on the way to an int: 49.9 percent is looked up as 49.
    return m_idleAnimationManager.getAnimation(static_cast<int>(getAverageNeedValueInPercents()), text);
}

bool GameCharacter::isToyWon(const std::string& toyId) const { return m_toyBox.isToyWon(toyId); }

void GameCharacter::winToy(const std::string& toyId) { m_toyBox.winToy(toyId); }

float GameCharacter::getToyRotateAccordingToX(const std::string& toyId) const {
    return m_toyBox.getToyRotateAccordingToX(toyId);
}

bool GameCharacter::isToyCatchable(const std::string& toyId) const { return m_toyBox.isToyCatchable(toyId); }

std::string GameCharacter::getToyPhysicsFile(const std::string& toyId) const {
    return m_toyBox.getToyPhysicsFile(toyId);
}

std::string GameCharacter::getToyParticles(const std::string& toyId) const { return m_toyBox.getToyParticles(toyId); }

std::string GameCharacter::getToySound(const std::string& toyId, const std::string& text) const {
    return m_toyBox.getToySound(toyId, text);
}

std::string GameCharacter::getToyIdWonAtThisLevel(int level) { return m_toyBox.getToyIdWonAtThisLevel(level); }

bool GameCharacter::playToy(const std::string& toyId, const std::string& text, int count) {
    const bool played = m_toyBox.playToy(toyId);
    // The needs react after the toy box has accepted the play; a refused toy changes no need and
    // returns false.
    if (played) m_needManager.applyToyInfluence(toyId, text, count);
    return played;
}

// ---- Awards, sleep, baby wants, gift, daily bonus, holiday -----------------

void GameCharacter::incrementAwardScore(const std::string& scoreId) const {
    m_awardManager.incrementAwardScore(scoreId);
}

void GameCharacter::getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description,
                                   bool& achieved, int& current, int& target, float& fraction, bool& rewarded,
                                   int& reward) const {
    m_awardManager.getAwardStatus(milestoneId, name, description, achieved, current, target, fraction, rewarded,
                                  reward);
}

void GameCharacter::applyAwardRewards(const std::string& milestoneId) { m_awardManager.applyRewards(milestoneId); }

void GameCharacter::toggleSleepingMode() { setSleepingMode(!isInSleepingMode()); }

// Setting the mode it already has settles nothing but still saves. Before the levels are built
// there are no rates to settle with, so the needs are left alone. m_sleeping changes after the
// settling, because isInSleepingMode() answers from it.
void GameCharacter::setSleepingMode(bool sleeping) {
    // The needs settle what they owe at the old rates first, so that the
    // sleep rates apply from now on and not to the time before.
    if (sleeping != m_sleeping && m_levelManager.isBuilt()) m_needManager.commitNeeds();
    m_sleeping = sleeping;
    saveData("sleepingMode", sleeping ? "1" : "0");
}

bool GameCharacter::isInSleepingMode() const { return m_sleeping; }

float GameCharacter::getBabyWantsPeriod(const std::string& periodId) const { return m_babyWants.getPeriod(periodId); }

bool GameCharacter::isBabyWantsExpired(const std::string& periodId, int value) const {
    return m_babyWants.isExpired(periodId, value);
}

int GameCharacter::getBabyWantsLowerNeedLimit() const { return m_babyWants.getLowerNeedLimit(); }

int GameCharacter::getBabyWantsUpperNeedLimit() const { return m_babyWants.getUpperNeedLimit(); }

// Reaching the threshold is enough: an average of exactly the threshold counts as being in the
// mood.
bool GameCharacter::isInTheMoodToPlay() const { return getAverageNeedValueInPercents() >= getMiniGamesMoodThreshold(); }

// The gift exists once build(configuration) has found the "Gift" score. This and the next three
// methods assert that instead of returning a default, so they belong after a successful build.
bool GameCharacter::scheduleGift() {
    QV_ASSERT(m_gift);
    return m_gift->schedule();
}

int GameCharacter::getGiftRandomPrize() const {
    QV_ASSERT(m_gift);
    return m_gift->getRandomPrize();
}

int GameCharacter::getGiftRemainingTimeInSeconds() const {
    QV_ASSERT(m_gift);
    return m_gift->getRemainingTimeInSeconds();
}

float GameCharacter::getGiftRemainingTimeInPercents() const {
    QV_ASSERT(m_gift);
    return m_gift->getRemainingTimeInPercents();
}

int GameCharacter::getDailyBonusDay() const { return m_dailyBonus.getDay(); }

int GameCharacter::getBonusForDay(unsigned int day) const { return m_dailyBonus.getBonusForDay(day); }

int GameCharacter::calculateDailyBonusDay() { return m_dailyBonus.calculateDay(); }

int GameCharacter::getDaysTillHoliday() { return m_holiday.getDaysTillHoliday(); }

// ---- Influences, currency, mini-games and auto-help ------------------------

bool GameCharacter::applyInfluence(const std::string& influenceeId, int value) {
    // "xp" and "currency" are reserved: they are tested before the needs, so a need with one of
    // these ids could not be influenced through here.
    if (influenceeId == "xp") {
        m_levelManager.increaseXp(value);
    } else if (influenceeId == "currency") {
        increaseCurrency(value);
    } else if (!m_needManager.applyInfluenceOnNeed(influenceeId, value)) {
        // An id the need manager does not accept ends here, without a notification.
        return false;
    }
    // The value travels as text. For "currency" observers get two posts, "CurrencyChanged" from
    // increaseCurrency() and then this one.
    NotificationPayload payload({{"influenceeId", influenceeId}, {"influenceValue", std::to_string(value)}});
    postNotification("ApplyInfluence", payload.get());
    return true;
}

bool GameCharacter::applyInfluence(int influenceId) { return m_influenceManager.applyInfluence(influenceId); }

bool GameCharacter::applyAllInfluences() { return m_influenceManager.applyAllInfluences(); }

void GameCharacter::createInfluence(const std::string& influenceeId, int value) {
    // Wraps the pair in a list of one, so two calls in a row, as in refillNeed(), make two
    // influences that can be applied separately.
    createInfluence(InfluenceList{{influenceeId, value}});
}

int GameCharacter::getClickForCoinValue() { return m_influenceManager.getClickForCoinValue(); }

// Also the way to spend: buyTool() passes a negative amount. It asserts m_currency, so it has to
// wait for a build that found the "Currency" score.
void GameCharacter::increaseCurrency(int amount) {
    QV_ASSERT(m_currency);
    m_currency->increaseValue(amount);
    // The change asked for, also when the score's bounds let less or none
    // of it through: observers read the balance itself for the result.
    NotificationPayload payload({{"amount", std::to_string(amount)}});
    postNotification("CurrencyChanged", payload.get());
}

int GameCharacter::getCurrencyAmount() const {
    QV_ASSERT(m_currency);
    return m_currency->getValue();
}

int GameCharacter::getInAppCurrencyValue(const std::string& productId) const {
    return m_inAppCurrency.getCurrencyValue(productId);
}

bool GameCharacter::isInAppCurrencyProductExist(const std::string& productId) const {
    return m_inAppCurrency.isInAppCurrencyProductExist(productId);
}

int GameCharacter::getAdReward() const { return m_inAppCurrency.getAdReward(); }

float GameCharacter::getMiniGamesMoodThreshold() const { return m_miniGameManager.getMiniGamesMoodThreshold(); }

float GameCharacter::getMiniGameNeedMultiplier(const std::string& gameId) const {
    return m_miniGameManager.getMiniGameNeedMultiplier(gameId);
}

float GameCharacter::getMiniGameCurrencyMultiplier(const std::string& gameId) const {
    return m_miniGameManager.getMiniGameCurrencyMultiplier(gameId);
}

int GameCharacter::getMiniGameHighScore(const std::string& gameId) const {
    return m_miniGameManager.getMiniGameHighScore(gameId);
}

void GameCharacter::setMiniGameHighScore(const std::string& gameId, int score) {
    m_miniGameManager.setMiniGameHighScore(gameId, score);
}

int GameCharacter::getAutoHelpInitialDelay() const { return m_autoHelp.getInitialDelay(); }

int GameCharacter::getAutoHelpPeriodicDelay() const { return m_autoHelp.getPeriodicDelay(); }

// ---- Character, scores and lifecycle ---------------------------------------

std::string GameCharacter::getCharacterName() const {
    const std::string stored = getData("characterName");
    // A stored name wins over the configured default, and an empty one counts as not stored.
    return stored.empty() ? m_defaultCharacterName : stored;
}

void GameCharacter::setCharacterName(const std::string& name) {
    // An empty name is dropped without a word, so the name in use stays and cannot be blanked from
    // here.
    if (!name.empty()) saveData("characterName", name);
}

std::list<std::string> GameCharacter::getToolsForLocation(const std::string& location) {
    return m_toolManager.getToolsForLocation(location);
}

int GameCharacter::getLocationRequiredLevel(const std::string& location) {
    const std::list<std::string> tools = getToolsForLocation(location);
    // A location without tools is open from level 1. Otherwise the lowest requirement decides:
    // tools for levels 4, 2 and 7 open it at 2.
    if (tools.empty()) return 1;
    // A starting value above the levels in use, so that the first tool replaces it; it also caps
    // the result.
    int level = 100000;
    for (const std::string& toolId : tools) level = std::min(level, getToolRequiredLevel(toolId));
    return level;
}

int GameCharacter::getTotalPlayTime() {
    QV_ASSERT(m_totalPlayTime);
    // Adds the running session to the stored total without storing it: 3600 s stored and 45 s
    // played give 3645. The sum is made in 64 bits so that it can be clamped before it becomes an
    // int.
    const long long total = static_cast<long long>(m_totalPlayTime->getValue()) + calcElapsedPlayTime();
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

// The scores go first. The needs take their capacities from the levels, so they are updated after
// the level manager has been reset, and the gift is scheduled last. On a character that is not
// built, the level and gift steps are skipped.
void GameCharacter::resetAll(bool resetAwards) {
    logDebug("GameCharacter::resetAll -->");
    m_scores->reset();
    if (resetAwards) m_awardManager.reset();
    if (m_levelManager.isBuilt()) {
        m_levelManager.reset();
        m_needManager.updateNeedsCapacities();
    }
    if (m_gift) m_gift->schedule();
    logDebug("GameCharacter::resetAll <--");
}

void GameCharacter::setScoreValue(const std::string& scoreId, int value) {
    // Goes straight to the score: unlike lookUpScore() it does not ask whether the id exists, and
    // unlike increaseCurrency() it posts no "CurrencyChanged" when the id is "Currency".
    m_scores->getScore(scoreId).setValue(value);
}

int GameCharacter::getScoreValue(const std::string& scoreId) { return m_scores->getScore(scoreId).getValue(); }

void GameCharacter::setIgnoreEnteringBackground() {
    m_ignoreNextBackground = true;
    // The moment is kept with the flag so that a request which no background step follows soon
    // goes stale. Another call starts the window again, and becoming active cancels it.
    m_ignoreNextBackgroundSince = m_clock.getLocalTime();
}

// ---- GameCharacterCallbacks --------------------------------------------------

int GameCharacter::getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int count) const {
    // Widened and clamped like the XP in consumeTool(), so a large count ends at the int limits
    // instead of wrapping round.
    const long long influence = static_cast<long long>(count) * m_toolManager.getToolInfluenceOnNeed(toolId, needId);
    return static_cast<int>(std::clamp<long long>(influence, INT_MIN, INT_MAX));
}

int GameCharacter::getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId, const std::string& text,
                                         int count) const {
    // Here count is handed to the toy box, together with the text, and is not multiplied in as it
    // is for tools.
    return m_toyBox.getToyInfluenceOnNeed(toyId, needId, text, count);
}

void GameCharacter::createInfluence(const InfluenceList& influences) { m_influenceManager.createInfluence(influences); }

float GameCharacter::getInfluenceReductionRate(int useCount) const {
    // Percent left of a tool's or toy's influence at its n-th use in a row.
    static const int kHead = 100;
    static const int kSteps[] = {75, 50, 25}; // 2nd, 3rd and 4th use
    static const int kTail = 5;
    int percent;
    // The third use takes kSteps[1] = 50 and returns 0.5; from the fifth on it is 0.05. Counts of
    // 1 and below, 0 included, keep the full effect. The bounds 1 and 4 hold the index within
    // 0..2, so they have to change along with the table's length.
    if (useCount <= 1)
        percent = kHead;
    else if (useCount <= 4)
        percent = kSteps[useCount - 2];
    else
        percent = kTail;
    return static_cast<float>(percent) / 100.0f;
}

void GameCharacter::onLevelCompletion() {
    // Observers of "LevelUp" run before the need manager takes over the new level's capacities.
    // What the needs owed at the old rates was settled earlier, by the hook set in the
    // constructor.
    postNotification("LevelUp", nullptr);
    m_needManager.updateNeedsCapacities();
}

int GameCharacter::getGiftMinPrize() const { return m_levelManager.getGiftMinPrize(); }

int GameCharacter::getGiftMaxPrize() const { return m_levelManager.getGiftMaxPrize(); }

int GameCharacter::getGiftPeriod() const { return m_levelManager.getGiftPeriod(); }

void GameCharacter::postNotification(const std::string& name, engine::Dictionary* payload) const {
    NQS::NotificationData data;
    // The payload is borrowed for the length of the post, and null stands for a notification
    // without data.
    data.dictionary = payload;
    data.object = nullptr;
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, data, nullptr);
}

bool GameCharacter::scheduleNotification(const std::string& id, int delaySeconds) const {
    // The name is read at the moment of scheduling and takes the place of "#babyName".
    return m_notificationManager.scheduleNotification(id, delaySeconds, {{"#babyName", getCharacterName()}});
}

void GameCharacter::unscheduleNotification(const std::string& id) const {
    m_notificationManager.unscheduleNotification(id);
}

std::string GameCharacter::getData(const std::string& key) const {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    // Having no service looks the same to callers as an empty value, so they fall back to their
    // defaults: awake, and the configured name.
    return userData ? userData->get(key) : std::string();
}

bool GameCharacter::saveData(const std::string& key, const std::string& value) const {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    // False means nothing was stored. setSleepingMode() and setCharacterName() do not look at the
    // result; the sleeping mode then holds in memory for as long as this object lives.
    if (!userData) return false;
    userData->put(key, value);
    // Saved after each put, so a value does not wait for a later step to be written.
    userData->save();
    return true;
}
