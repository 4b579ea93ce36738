// The pet model: one object that owns every part of the simulation, builds
// them from the "GameModelConfiguration" dictionary, persists what it owns
// itself (the pet's name, its sleeping mode, the total play time) and carries
// the model through the application's launch, background, return and
// termination. The screens see it only as GameCharacterInterface; its parts
// see it only as GameCharacterCallbacks. GL thread only.
#pragma once

#include "model/GameCharacterCallbacks.h"
#include "model/GameCharacterInterface.h"
#include "model/awards/AwardManager.h"
#include "model/awards/Currency.h"
#include "model/dailybonus/DailyBonus.h"
#include "model/gift/Gift.h"
#include "model/holiday/Holiday.h"
#include "model/idle/IdleAnimationManager.h"
#include "model/influences/InfluenceManager.h"
#include "model/levels/LevelManager.h"
#include "model/minigames/AutoHelp.h"
#include "model/minigames/InAppCurrency.h"
#include "model/minigames/MiniGame.h"
#include "model/needs/NeedManager.h"
#include "model/reminders/NotificationManager.h"
#include "model/spots/SpotMap.h"
#include "model/tools/ToolManager.h"
#include "model/toys/ToyBox.h"
#include "model/wants/BabyWants.h"
#include "nqs/services/Clock.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <memory>

namespace NQS {
class Milestones;
class ScoreInterface;
class ScoresInterface;
} // namespace NQS
namespace qvzorb {
class QVDictionary;
}

class GameCharacter : public GameCharacterInterface, public GameCharacterCallbacks {
public:
    // ---- Lifecycle (the application shell) ----
    // The process-wide model, over the shared game data; created on the
    // first call and never destroyed outside tests.
    static GameCharacter* instance();
    // Destroys the process-wide model; the next instance() builds a new one
    // (tests only: pointers taken before dangle).
    static void resetForTests();

    // Over the shared game data's scores and milestones.
    GameCharacter();
    // Over the given score table and milestones (tests, tools); both must
    // outlive the model.
    GameCharacter(NQS::ScoresInterface& scores, NQS::Milestones& milestones);
    virtual ~GameCharacter();
    GameCharacter(const GameCharacter&) = delete;
    GameCharacter& operator=(const GameCharacter&) = delete;

    // init(), then build() from GameLevelData's "GameModelConfiguration".
    bool build();
    // Back to unbuilt parts (before every build).
    void init();
    // Builds every part from the configuration; false, after alerts, when
    // the configuration is missing or any section is wrong. The parts that
    // can be built are built even then.
    bool build(qvzorb::QVDictionary* configuration);
    bool isBuilt() const { return m_built; }

    void applicationDidFinishLaunching();
    void applicationWillEnterForeground();
    // Also called when the Java side reports termination.
    void applicationDidEnterBackground();

    void increaseTotalPlayTime();
    // Whole seconds since the session started (0 before the first launch).
    int calcElapsedPlayTime() const;

    // ---- GameCharacterInterface ----
    int getNeedValue(const std::string& needId) const override;
    int getNeedValueInPercents(const std::string& needId) const override;
    int getNeedCapacity(const std::string& needId) const override;
    int getNeedCriticalRatio(const std::string& needId) const override;
    float getAverageNeedValueInPercents() const override;
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const override;
    bool refillNeed(const std::string& needId, ConsumeMode mode) override;
    int getXp() const override;
    int getXpInPercents() const override;
    int getCurrentLevel() const override;
    int getVisualState() const override;
    std::string getAgeString() const override;
    int getLevelUpPoints() const override;

    int getToolPrice(const std::string& toolId) const override;
    int getToolRequiredLevel(const std::string& toolId) const override;
    int getToolRefillTime(const std::string& toolId) const override;
    int getToolCount(const std::string& toolId) const override;
    void increaseToolCount(const std::string& toolId) override;
    bool boostToolCount(const std::string& location) override;
    int getToolIncreaseUnits(const std::string& toolId) const override;
    std::string getToolCategory(const std::string& toolId) const override;
    std::string getToolLocation(const std::string& toolId) const override;
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) override;
    bool generateCurrency(const std::string& sourceId, int amount, ConsumeMode mode) override;
    bool buyTool(const std::string& toolId) override;
    bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) override;
    std::string getToolReaction(const std::string& toolId) const override;
    int getCategoryRequiredLevel(const std::string& category) const override;
    std::string getCategoryLocation(const std::string& category) const override;
    std::list<std::string> getUnlockedTools(int level) const override;
    std::list<std::string> getAvailableUnlockedTools(std::string location) const override;
    bool isToolObtainable(const std::string& toolId) const override;
    bool isToolNew(const std::string& toolId) const override;

    void activateSpots() override;
    bool activateSpot(const std::string& spotId) override;
    void reloadSpots() const override;
    void increaseSpotLevel(const std::string& spotId) override;
    void decreaseSpotLevel(const std::string& spotId) override;
    bool isSpotActive(const std::string& spotId) const override;
    bool isSpotGroupActive(const std::string& group) const override;
    int getSpotSensitivity(const std::string& spotId) const override;
    int getSpotLevel(const std::string& spotId) const override;
    bool spotExists(const std::string& spotId) const override;
    std::string getIdleAnimation(std::string& text) const override;
    bool isToyWon(const std::string& toyId) const override;
    void winToy(const std::string& toyId) override;
    float getToyRotateAccordingToX(const std::string& toyId) const override;
    bool isToyCatchable(const std::string& toyId) const override;
    std::string getToyPhysicsFile(const std::string& toyId) const override;
    std::string getToyParticles(const std::string& toyId) const override;
    std::string getToySound(const std::string& toyId, const std::string& text) const override;
    std::string getToyIdWonAtThisLevel(int level) override;
    bool playToy(const std::string& toyId, const std::string& text, int count) override;

    void incrementAwardScore(const std::string& scoreId) const override;
    void getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description, bool& achieved,
                        int& current, int& target, float& fraction, bool& rewarded, int& reward) const override;
    void applyAwardRewards(const std::string& milestoneId) override;
    void toggleSleepingMode() override;
    void setSleepingMode(bool sleeping) override;
    bool isInSleepingMode() const override;
    float getBabyWantsPeriod(const std::string& periodId) const override;
    bool isBabyWantsExpired(const std::string& periodId, int value) const override;
    int getBabyWantsLowerNeedLimit() const override;
    int getBabyWantsUpperNeedLimit() const override;
    bool isInTheMoodToPlay() const override;
    bool scheduleGift() override;
    int getGiftRandomPrize() const override;
    int getGiftRemainingTimeInSeconds() const override;
    float getGiftRemainingTimeInPercents() const override;
    int getDailyBonusDay() const override;
    int getBonusForDay(unsigned int day) const override;
    int calculateDailyBonusDay() override;
    int getDaysTillHoliday() override;

    bool applyInfluence(const std::string& influenceeId, int value) override;
    bool applyInfluence(int influenceId) override;
    bool applyAllInfluences() override;
    void createInfluence(const std::string& influenceeId, int value) override;
    int getClickForCoinValue() override;
    void increaseCurrency(int amount) override;
    int getCurrencyAmount() const override;
    int getInAppCurrencyValue(const std::string& productId) const override;
    bool isInAppCurrencyProductExist(const std::string& productId) const override;
    int getAdReward() const override;
    float getMiniGamesMoodThreshold() const override;
    float getMiniGameNeedMultiplier(const std::string& gameId) const override;
    float getMiniGameCurrencyMultiplier(const std::string& gameId) const override;
    int getMiniGameHighScore(const std::string& gameId) const override;
    void setMiniGameHighScore(const std::string& gameId, int score) override;
    int getAutoHelpInitialDelay() const override;
    int getAutoHelpPeriodicDelay() const override;

    std::string getCharacterName() const override;
    void setCharacterName(const std::string& name) override;
    std::list<std::string> getToolsForLocation(const std::string& location) override;
    int getLocationRequiredLevel(const std::string& location) override;
    int getTotalPlayTime() override;
    void resetAll(bool resetAwards) override;
    void setScoreValue(const std::string& scoreId, int value) override;
    int getScoreValue(const std::string& scoreId) override;
    void setIgnoreEnteringBackground() override;

    // ---- GameCharacterCallbacks (those not shared with the interface) ----
    int getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int count) const override;
    int getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId, const std::string& text,
                              int count) const override;
    void createInfluence(const InfluenceList& influences) override;
    float getInfluenceReductionRate(int useCount) const override;
    void onLevelCompletion() override;
    int getGiftMinPrize() const override;
    int getGiftMaxPrize() const override;
    int getGiftPeriod() const override;
    void postNotification(const std::string& name, engine::Dictionary* payload) const override;
    bool scheduleNotification(const std::string& id, int delaySeconds) const override;
    void unscheduleNotification(const std::string& id) const override;
    std::string getData(const std::string& key) const override;
    bool saveData(const std::string& key, const std::string& value) const override;

    // ---- The parts, for the shell's and the tests' inspection ----
    NeedManager& needManager() { return m_needManager; }
    LevelManager& levelManager() { return m_levelManager; }
    ToolManager& toolManager() { return m_toolManager; }
    InfluenceManager& influenceManager() { return m_influenceManager; }

    // An external page that has not taken the device within this many
    // seconds of setIgnoreEnteringBackground() is not coming; the next
    // background step counts again.
    static constexpr int kIgnoreBackgroundWindowSeconds = 60;

private:
    // Runs the launch and return steps shared by both hooks; logPrefix names
    // the hook in the debug log (null: no per-step lines).
    void becomeActive(const char* logPrefix);
    NQS::ScoreInterface* lookUpScore(const std::string& id) const;
    // True when every named section is present; alerts the missing ones.
    bool checkSections(qvzorb::QVDictionary* configuration);
    // The reminders the model asks for by name: the gift's and one per
    // top-level need; alerts each one the "Notifications" section lacks.
    bool checkReminderIds() const;
    // The tools, the spot groups and the need-driven idle rules name needs by
    // id; alerts each id the needs lack.
    bool checkNeedReferences() const;

    // Field order is construction order: the parts receive the clock and the
    // callbacks (this object) at construction.
    mutable NQS::SecondResolutionClock m_clock;
    NQS::ScoresInterface* m_scores; // never null
    InfluenceManager m_influenceManager;
    LevelManager m_levelManager;
    ToolManager m_toolManager;
    NeedManager m_needManager;
    ToyBox m_toyBox; // no configuration section feeds it: never initialised or built
    NotificationManager m_notificationManager;
    AwardManager m_awardManager;
    SpotMap m_spotMap;
    IdleAnimationManager m_idleAnimationManager;
    BabyWants m_babyWants;
    DailyBonus m_dailyBonus;
    Holiday m_holiday;
    MiniGameManager m_miniGameManager;
    InAppCurrency m_inAppCurrency;
    AutoHelp m_autoHelp;
    std::shared_ptr<Gift> m_gift;                   // null until built; replaced by each build
    std::shared_ptr<Currency> m_currency;           // null until built
    NQS::ScoreInterface* m_totalPlayTime = nullptr; // "TotalPlayTime"; null until built and after init()
    boost::posix_time::ptime m_sessionStart;        // local time; not-a-date-time until the first launch
    bool m_built = false;
    bool m_sleeping = false;
    bool m_ignoreNextBackground = false;
    boost::posix_time::ptime m_ignoreNextBackgroundSince; // local time of setIgnoreEnteringBackground()
    // The background steps ran and no return has followed yet: a termination
    // reported now must not run them a second time.
    bool m_inBackground = false;
    std::string m_defaultCharacterName = "Mibbi";
};
