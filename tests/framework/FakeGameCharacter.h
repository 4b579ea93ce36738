// A pet model that answers every question with its type's zero, except the
// named scores, which it keeps. For screens that only need the scores.
#pragma once

#include "model/GameCharacterInterface.h"

#include <list>
#include <map>
#include <string>

// Overrides the pet interface with bodies that do nothing or return a constant, so it works
// without data or set-up. Its state is one map: setScoreValue writes it and getScoreValue reads
// it, in any order. The other setters drop their arguments, so a getter that belongs to one of
// them gives the same answer before and after the call.
class FakeGameCharacter : public GameCharacterInterface {
public:
    virtual ~FakeGameCharacter() = default;
    // The empty braces value-initialise the return type, which makes zero for numbers, false for
    // bool and an empty string or list, whatever the arguments.
    int getNeedValue(const std::string& needId) const override { return {}; }
    int getNeedValueInPercents(const std::string& needId) const override { return {}; }
    int getNeedCapacity(const std::string& needId) const override { return {}; }
    int getNeedCriticalRatio(const std::string& needId) const override { return {}; }
    float getAverageNeedValueInPercents() const override { return {}; }
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const override { return {}; }
    bool refillNeed(const std::string& needId, ConsumeMode mode) override { return {}; }
    int getXp() const override { return {}; }
    int getXpInPercents() const override { return {}; }
    int getCurrentLevel() const override { return {}; }
    int getVisualState() const override { return {}; }
    std::string getAgeString() const override { return {}; }
    int getLevelUpPoints() const override { return {}; }
    int getToolPrice(const std::string& toolId) const override { return {}; }
    int getToolRequiredLevel(const std::string& toolId) const override { return {}; }
    int getToolRefillTime(const std::string& toolId) const override { return {}; }
    int getToolCount(const std::string& toolId) const override { return {}; }
    void increaseToolCount(const std::string& toolId) override {}
    bool boostToolCount(const std::string& location) override { return {}; }
    int getToolIncreaseUnits(const std::string& toolId) const override { return {}; }
    std::string getToolCategory(const std::string& toolId) const override { return {}; }
    std::string getToolLocation(const std::string& toolId) const override { return {}; }
    // Reports false and takes nothing away, whatever the count, so code that acts on success is
    // not reached through this model.
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) override { return {}; }
    bool generateCurrency(const std::string& sourceId, int amount, ConsumeMode mode) override { return {}; }
    bool buyTool(const std::string& toolId) override { return {}; }
    bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) override { return {}; }
    std::string getToolReaction(const std::string& toolId) const override { return {}; }
    int getCategoryRequiredLevel(const std::string& category) const override { return {}; }
    std::string getCategoryLocation(const std::string& category) const override { return {}; }
    // A new empty list each time, at any level, so a screen that fills itself from it gets no
    // tools.
    std::list<std::string> getUnlockedTools(int level) const override { return {}; }
    std::list<std::string> getAvailableUnlockedTools(std::string location) const override { return {}; }
    bool isToolObtainable(const std::string& toolId) const override { return {}; }
    bool isToolNew(const std::string& toolId) const override { return {}; }
    void activateSpots() override {}
    bool activateSpot(const std::string& spotId) override { return {}; }
    void reloadSpots() const override {}
    void increaseSpotLevel(const std::string& spotId) override {}
    void decreaseSpotLevel(const std::string& spotId) override {}
    bool isSpotActive(const std::string& spotId) const override { return {}; }
    bool isSpotGroupActive(const std::string& group) const override { return {}; }
    int getSpotSensitivity(const std::string& spotId) const override { return {}; }
    int getSpotLevel(const std::string& spotId) const override { return {}; }
    bool spotExists(const std::string& spotId) const override { return {}; }
    // text is a writable reference but is left as it was, so the caller keeps its old contents.
    std::string getIdleAnimation(std::string& text) const override { return {}; }
    bool isToyWon(const std::string& toyId) const override { return {}; }
    void winToy(const std::string& toyId) override {}
    float getToyRotateAccordingToX(const std::string& toyId) const override { return {}; }
    bool isToyCatchable(const std::string& toyId) const override { return {}; }
    std::string getToyPhysicsFile(const std::string& toyId) const override { return {}; }
    std::string getToyParticles(const std::string& toyId) const override { return {}; }
    std::string getToySound(const std::string& toyId, const std::string& text) const override { return {}; }
    std::string getToyIdWonAtThisLevel(int level) override { return {}; }
    bool playToy(const std::string& toyId, const std::string& text, int count) override { return {}; }
    // Not linked to the scores map: an increment here never shows in getScoreValue.
    void incrementAwardScore(const std::string& scoreId) const override {}
    // Writes none of its reference parameters, and the caller gets no sign of that. Variables such
    // as achieved, current and fraction must be set before the call, or reading them afterwards
    // reads uninitialised values.
    void getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description, bool& achieved,
                        int& current, int& target, float& fraction, bool& rewarded, int& reward) const override {}
    void applyAwardRewards(const std::string& milestoneId) override {}
    void toggleSleepingMode() override {}
    // The argument is dropped: after setSleepingMode(true), isInSleepingMode still answers false.
    void setSleepingMode(bool sleeping) override {}
    bool isInSleepingMode() const override { return {}; }
    float getBabyWantsPeriod(const std::string& periodId) const override { return {}; }
    bool isBabyWantsExpired(const std::string& periodId, int value) const override { return {}; }
    int getBabyWantsLowerNeedLimit() const override { return {}; }
    int getBabyWantsUpperNeedLimit() const override { return {}; }
    bool isInTheMoodToPlay() const override { return {}; }
    bool scheduleGift() override { return {}; }
    int getGiftRandomPrize() const override { return {}; }
    int getGiftRemainingTimeInSeconds() const override { return {}; }
    float getGiftRemainingTimeInPercents() const override { return {}; }
    int getDailyBonusDay() const override { return {}; }
    int getBonusForDay(unsigned int day) const override { return {}; }
    int calculateDailyBonusDay() override { return {}; }
    int getDaysTillHoliday() override { return {}; }
    // Both overloads of applyInfluence are overridden; overriding just one would hide the other
    // for calls made on this class.
    bool applyInfluence(const std::string& influenceeId, int value) override { return {}; }
    bool applyInfluence(int influenceId) override { return {}; }
    bool applyAllInfluences() override { return {}; }
    void createInfluence(const std::string& influenceeId, int value) override {}
    int getClickForCoinValue() override { return {}; }
    // No currency is kept, so getCurrencyAmount stays at 0 and a price above zero is never
    // covered.
    void increaseCurrency(int amount) override {}
    int getCurrencyAmount() const override { return {}; }
    int getInAppCurrencyValue(const std::string& productId) const override { return {}; }
    bool isInAppCurrencyProductExist(const std::string& productId) const override { return {}; }
    int getAdReward() const override { return {}; }
    float getMiniGamesMoodThreshold() const override { return {}; }
    // A zero multiplier wipes out whatever it is multiplied with, so a result computed from it
    // comes out as 0.
    float getMiniGameNeedMultiplier(const std::string& gameId) const override { return {}; }
    float getMiniGameCurrencyMultiplier(const std::string& gameId) const override { return {}; }
    int getMiniGameHighScore(const std::string& gameId) const override { return {}; }
    // High scores are separate from the named scores: this value is dropped and
    // getMiniGameHighScore keeps answering 0. A test that needs a score to persist has to use
    // setScoreValue.
    void setMiniGameHighScore(const std::string& gameId, int score) override {}
    int getAutoHelpInitialDelay() const override { return {}; }
    int getAutoHelpPeriodicDelay() const override { return {}; }
    std::string getCharacterName() const override { return {}; }
    void setCharacterName(const std::string& name) override {}
    std::list<std::string> getToolsForLocation(const std::string& location) override { return {}; }
    int getLocationRequiredLevel(const std::string& location) override { return {}; }
    int getTotalPlayTime() override { return {}; }
    // Does not clear the scores map; a test that wants to start afresh needs a new object or has
    // to clear scores itself.
    void resetAll(bool resetAwards) override {}
    void setIgnoreEnteringBackground() override {}
    // Replaces the former value without comparing or limiting: 5 followed by 3 leaves 3, and
    // negative values are kept as given.
    void setScoreValue(const std::string& scoreId, int value) override { scores[scoreId] = value; }
    // For an id that was never set, operator[] adds an entry of 0 and returns it. The map grows by
    // that, so its size also counts ids that were merely read.
    int getScoreValue(const std::string& scoreId) override { return scores[scoreId]; }

    // Public, so a test can preset scores or look at them without going through the interface.
    std::map<std::string, int> scores;
};
