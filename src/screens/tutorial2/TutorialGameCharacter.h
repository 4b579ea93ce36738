// The pet model the second edition's tutorial hands to the framework: fixed,
// scripted answers (a young pet at level 1, a few vegetables in stock, some
// outfits owned) so that nothing done in the tutorial changes the real pet.
// It holds only a level and an XP value, which the tutorial's script writes
// directly; a consumed tool becomes the notification "ConsumeTool". Every
// operation not listed in the tables of the .cpp answers its neutral value
// (0, false, empty) or does nothing. GL thread.
#pragma once

#include "model/GameCharacterInterface.h"

#include <list>
#include <set>
#include <string>

namespace engine {
// A forward declaration is enough, as the class only passes a pointer to it.
class Dictionary;
}

// The answers are independent constants, not a consistent simulation: a call that reports success
// does not change what a later getter returns. Code that checks its result by reading a value back
// will see the old value.
class TutorialGameCharacter : public GameCharacterInterface {
public:
    TutorialGameCharacter() = default;
    virtual ~TutorialGameCharacter() = default;
    // A copy is independent of its source, since level and xp are plain numbers.
    TutorialGameCharacter(const TutorialGameCharacter&) = default;
    TutorialGameCharacter& operator=(const TutorialGameCharacter&) = default;

    // Written from outside without a range check. Only getCurrentLevel follows it: with level 5,
    // getVisualState still answers 1 and the age stays "One month old".
    int level = 1;
    // Raising it never raises level, and getXpInPercents ignores it: with xp 40 the percentage is
    // still 0.
    int xp = 0;

    // ---- Needs, XP and level ----
    int getNeedValue(const std::string&) const override { return 0; }
    // A constant, not worked out from value and capacity, so the zero capacity is not divided by
    // here. A caller doing that sum itself would divide by zero.
    int getNeedValueInPercents(const std::string&) const override { return 0; }
    int getNeedCapacity(const std::string&) const override { return 0; }
    int getNeedCriticalRatio(const std::string&) const override { return 0; }
    float getAverageNeedValueInPercents() const override { return 0; }
    // Ignores the given set and returns an empty string, so the result names no need.
    std::string getNeedWithLowestValue(const std::set<std::string>&) const override { return {}; }
    // Reports success although getNeedValue answers 0 before and after.
    bool refillNeed(const std::string&, ConsumeMode) override { return true; }
    int getXp() const override { return xp; }
    int getXpInPercents() const override { return 0; }
    int getCurrentLevel() const override { return level; }
    int getVisualState() const override { return 1; }
    std::string getAgeString() const override { return "One month old"; }
    int getLevelUpPoints() const override { return 0; }

    // ---- Tools ----
    int getToolPrice(const std::string&) const override { return 100; }
    // Equal to the starting level, so a check of getCurrentLevel against it passes for any tool id
    // while level is at least 1.
    int getToolRequiredLevel(const std::string&) const override { return 1; }
    int getToolRefillTime(const std::string&) const override { return 1; }
    // Not a running stock: "veg1" answers 100 before and after consumeTool.
    int getToolCount(const std::string& toolId) const override;
    void increaseToolCount(const std::string&) override {}
    // Reports failure, unlike buyTool and refillNeed, which report success without changing
    // anything.
    bool boostToolCount(const std::string&) override { return false; }
    int getToolIncreaseUnits(const std::string&) const override { return 0; }
    std::string getToolCategory(const std::string& toolId) const override;
    std::string getToolLocation(const std::string& toolId) const override;
    // Posts "ConsumeTool" with "toolId"; changes nothing.
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) override;
    // Answers true while getCurrencyAmount stays 0.
    bool generateCurrency(const std::string&, int, ConsumeMode) override { return true; }
    // Does not compare price and balance: a tool costs 100, the balance is 0, and the purchase
    // still succeeds. The tool's count does not rise.
    bool buyTool(const std::string&) override { return true; }
    bool setToolInfluenceOnNeed(const std::string&, const std::string&, int) override { return false; }
    std::string getToolReaction(const std::string& toolId) const override;
    int getCategoryRequiredLevel(const std::string&) const override { return 1; }
    // The same for any category, so it cannot stand in for getToolLocation: "veg1" is in the
    // "kitchen", yet its category "veg" answers "dressup" here.
    std::string getCategoryLocation(const std::string&) const override { return "dressup"; }
    // Empty even though the vegetables are obtainable. Stock can be found only by asking
    // getToolCount or isToolObtainable for a known id.
    std::list<std::string> getUnlockedTools(int) const override { return {}; }
    std::list<std::string> getAvailableUnlockedTools(std::string) const override { return {}; }
    // True for exactly "veg1", "veg2" and "veg3"; an id such as "veg4" has the category "veg" but
    // is not obtainable.
    bool isToolObtainable(const std::string& toolId) const override;
    bool isToolNew(const std::string&) const override { return false; }

    // ---- Spots, idle animation and toys ----
    void activateSpots() override {}
    // Refuses activation, which agrees with isSpotActive answering false for any spot.
    bool activateSpot(const std::string&) override { return false; }
    void reloadSpots() const override {}
    void increaseSpotLevel(const std::string&) override {}
    void decreaseSpotLevel(const std::string&) override {}
    bool isSpotActive(const std::string&) const override { return false; }
    bool isSpotGroupActive(const std::string&) const override { return false; }
    int getSpotSensitivity(const std::string&) const override { return 0; }
    int getSpotLevel(const std::string&) const override { return 0; }
    bool spotExists(const std::string&) const override { return false; }
    // The string passed by reference is not written, so the caller's value stays as it was.
    std::string getIdleAnimation(std::string&) const override { return {}; }
    bool isToyWon(const std::string&) const override { return false; }
    // Nothing is recorded: isToyWon answers false for the same toy afterwards.
    void winToy(const std::string&) override {}
    float getToyRotateAccordingToX(const std::string&) const override { return 0; }
    bool isToyCatchable(const std::string&) const override { return false; }
    std::string getToyPhysicsFile(const std::string&) const override { return {}; }
    std::string getToyParticles(const std::string&) const override { return {}; }
    std::string getToySound(const std::string&, const std::string&) const override { return {}; }
    std::string getToyIdWonAtThisLevel(int) override { return {}; }
    bool playToy(const std::string&, const std::string&, int) override { return false; }

    // ---- Awards, sleep, baby wants, gift, daily bonus, holiday ----
    void incrementAwardScore(const std::string&) const override {}
    // None of the reference parameters is written. A caller must give its variables values before
    // the call, or it reads uninitialized ones after it.
    void getAwardStatus(const std::string&, std::string&, std::string&, bool&, int&, int&, float&, bool&,
                        int&) const override {}
    void applyAwardRewards(const std::string&) override {}
    void toggleSleepingMode() override {}
    // The mode is not stored, so isInSleepingMode is false even after setSleepingMode(true).
    void setSleepingMode(bool) override {}
    bool isInSleepingMode() const override { return false; }
    float getBabyWantsPeriod(const std::string&) const override { return 0; }
    bool isBabyWantsExpired(const std::string&, int) const override { return false; }
    int getBabyWantsLowerNeedLimit() const override { return 0; }
    int getBabyWantsUpperNeedLimit() const override { return 0; }
    // True regardless of the needs, although the average need is reported as 0.
    bool isInTheMoodToPlay() const override { return true; }
    bool scheduleGift() override { return false; }
    int getGiftRandomPrize() const override { return 0; }
    int getGiftRemainingTimeInSeconds() const override { return 0; }
    float getGiftRemainingTimeInPercents() const override { return 0; }
    int getDailyBonusDay() const override { return 0; }
    int getBonusForDay(unsigned int) const override { return 0; }
    int calculateDailyBonusDay() override { return 0; }
    int getDaysTillHoliday() override { return 0; }

    // ---- Influences, currency, mini-games and auto-help ----
    bool applyInfluence(const std::string&, int) override { return false; }
    bool applyInfluence(int) override { return false; }
    bool applyAllInfluences() override { return false; }
    void createInfluence(const std::string&, int) override {}
    int getClickForCoinValue() override { return 0; }
    // Drops the amount, so getCurrencyAmount remains 0.
    void increaseCurrency(int) override {}
    int getCurrencyAmount() const override { return 0; }
    int getInAppCurrencyValue(const std::string&) const override { return 0; }
    bool isInAppCurrencyProductExist(const std::string&) const override { return false; }
    int getAdReward() const override { return 0; }
    float getMiniGamesMoodThreshold() const override { return 0; }
    float getMiniGameNeedMultiplier(const std::string&) const override { return 0; }
    // A reward multiplied by this comes to nothing: 50 times 0 is 0.
    float getMiniGameCurrencyMultiplier(const std::string&) const override { return 0; }
    int getMiniGameHighScore(const std::string&) const override { return 0; }
    // The score is not kept, and getMiniGameHighScore goes on answering 0.
    void setMiniGameHighScore(const std::string&, int) override {}
    int getAutoHelpInitialDelay() const override { return 0; }
    int getAutoHelpPeriodicDelay() const override { return 0; }

    // ---- Character, scores and lifecycle ----
    std::string getCharacterName() const override { return "Tovik"; }
    // Ignored; the name stays "Tovik".
    void setCharacterName(const std::string&) override {}
    std::list<std::string> getToolsForLocation(const std::string&) override { return {}; }
    int getLocationRequiredLevel(const std::string&) override { return 1; }
    int getTotalPlayTime() override { return 0; }
    // Leaves level and xp alone, the two values this class does hold. A fresh start needs them set
    // back to 1 and 0 by whoever wrote them.
    void resetAll(bool) override {}
    // Not stored, so getScoreValue answers 0 for the same name.
    void setScoreValue(const std::string&, int) override {}
    int getScoreValue(const std::string&) override { return 0; }
    void setIgnoreEnteringBackground() override {}

    // Posts name to every observer with the dictionary (may be null) as payload.
    void postNotification(const std::string& name, engine::Dictionary* dictionary);
};
