// The pet model as every screen sees it. The pet screens, the tutorials, the
// cover screen and the tool nodes hold only a GameCharacterInterface&; a
// scripted tutorial model implements the same interface to steer the pet
// during a guided tutorial. The declaration order is part of the contract with
// the screens: add nothing in between. Called on the GL thread only.
//
// Units: times in seconds, need values in points (0..capacity), percentages
// truncated to whole numbers, coins in currency units.
#pragma once

#include "model/ConsumeMode.h"

#include <list>
#include <set>
#include <string>

class GameCharacterInterface {
public:
    // ---- Needs, XP and level ----
    virtual int getNeedValue(const std::string& needId) const = 0;
    virtual int getNeedValueInPercents(const std::string& needId) const = 0;
    virtual int getNeedCapacity(const std::string& needId) const = 0;
    virtual int getNeedCriticalRatio(const std::string& needId) const = 0;
    // Sum of all need values x 100 / sum of all capacities.
    virtual float getAverageNeedValueInPercents() const = 0;
    // A need with the lowest percentage (ties at random); "" when every need
    // is excluded or not yet active.
    virtual std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const = 0;
    // Fills the need and earns one XP per point filled.
    virtual bool refillNeed(const std::string& needId, ConsumeMode mode) = 0;
    // XP within the current level.
    virtual int getXp() const = 0;
    virtual int getXpInPercents() const = 0;
    virtual int getCurrentLevel() const = 0;
    virtual int getVisualState() const = 0;
    virtual std::string getAgeString() const = 0;
    // XP needed to finish the current level.
    virtual int getLevelUpPoints() const = 0;

    // ---- Tools ----
    virtual int getToolPrice(const std::string& toolId) const = 0;
    virtual int getToolRequiredLevel(const std::string& toolId) const = 0;
    virtual int getToolRefillTime(const std::string& toolId) const = 0;
    // Units left; -1 = available without limit.
    virtual int getToolCount(const std::string& toolId) const = 0;
    virtual void increaseToolCount(const std::string& toolId) = 0;
    // Raises every tool of the location ("all": every location) to its boost
    // units; true when any tool changed.
    virtual bool boostToolCount(const std::string& location) = 0;
    virtual int getToolIncreaseUnits(const std::string& toolId) const = 0;
    virtual std::string getToolCategory(const std::string& toolId) const = 0;
    virtual std::string getToolLocation(const std::string& toolId) const = 0;
    // One use of the tool (count scales its influences); false when it is not
    // available, and then nothing changes.
    virtual bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) = 0;
    // sourceId is accepted and not used.
    virtual bool generateCurrency(const std::string& sourceId, int amount, ConsumeMode mode) = 0;
    // Pays the price and adds the tool's units; false (nothing changes) when
    // the coins do not suffice.
    virtual bool buyTool(const std::string& toolId) = 0;
    virtual bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) = 0;
    // A reaction drawn at random by the configured weights; "" when none.
    virtual std::string getToolReaction(const std::string& toolId) const = 0;
    virtual int getCategoryRequiredLevel(const std::string& category) const = 0;
    virtual std::string getCategoryLocation(const std::string& category) const = 0;
    virtual std::list<std::string> getUnlockedTools(int level) const = 0;
    virtual std::list<std::string> getAvailableUnlockedTools(std::string location) const = 0;
    virtual bool isToolObtainable(const std::string& toolId) const = 0;
    virtual bool isToolNew(const std::string& toolId) const = 0;

    // ---- Spots, idle animation and toys ----
    virtual void activateSpots() = 0;
    virtual bool activateSpot(const std::string& spotId) = 0;
    virtual void reloadSpots() const = 0;
    virtual void increaseSpotLevel(const std::string& spotId) = 0;
    virtual void decreaseSpotLevel(const std::string& spotId) = 0;
    virtual bool isSpotActive(const std::string& spotId) const = 0;
    virtual bool isSpotGroupActive(const std::string& group) const = 0;
    virtual int getSpotSensitivity(const std::string& spotId) const = 0;
    virtual int getSpotLevel(const std::string& spotId) const = 0;
    virtual bool spotExists(const std::string& spotId) const = 0;
    virtual std::string getIdleAnimation(std::string& text) const = 0;
    virtual bool isToyWon(const std::string& toyId) const = 0;
    virtual void winToy(const std::string& toyId) = 0;
    virtual float getToyRotateAccordingToX(const std::string& toyId) const = 0;
    virtual bool isToyCatchable(const std::string& toyId) const = 0;
    virtual std::string getToyPhysicsFile(const std::string& toyId) const = 0;
    virtual std::string getToyParticles(const std::string& toyId) const = 0;
    virtual std::string getToySound(const std::string& toyId, const std::string& text) const = 0;
    virtual std::string getToyIdWonAtThisLevel(int level) = 0;
    virtual bool playToy(const std::string& toyId, const std::string& text, int count) = 0;

    // ---- Awards, sleep, baby wants, gift, daily bonus, holiday ----
    virtual void incrementAwardScore(const std::string& scoreId) const = 0;
    virtual void getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description,
                                bool& achieved, int& current, int& target, float& fraction, bool& rewarded,
                                int& reward) const = 0;
    virtual void applyAwardRewards(const std::string& milestoneId) = 0;
    virtual void toggleSleepingMode() = 0;
    virtual void setSleepingMode(bool sleeping) = 0;
    virtual bool isInSleepingMode() const = 0;
    // Seconds, drawn around the configured period.
    virtual float getBabyWantsPeriod(const std::string& periodId) const = 0;
    virtual bool isBabyWantsExpired(const std::string& periodId, int value) const = 0;
    virtual int getBabyWantsLowerNeedLimit() const = 0;
    virtual int getBabyWantsUpperNeedLimit() const = 0;
    virtual bool isInTheMoodToPlay() const = 0;
    virtual bool scheduleGift() = 0;
    virtual int getGiftRandomPrize() const = 0;
    virtual int getGiftRemainingTimeInSeconds() const = 0;
    virtual float getGiftRemainingTimeInPercents() const = 0;
    virtual int getDailyBonusDay() const = 0;
    virtual int getBonusForDay(unsigned int day) const = 0;
    virtual int calculateDailyBonusDay() = 0;
    virtual int getDaysTillHoliday() = 0;

    // ---- Influences, currency, mini-games and auto-help ----
    // influenceeId: "xp", "currency" or a need id. Posts "ApplyInfluence".
    virtual bool applyInfluence(const std::string& influenceeId, int value) = 0;
    // Applies and forgets one pending influence; false when it is not pending.
    virtual bool applyInfluence(int influenceId) = 0;
    virtual bool applyAllInfluences() = 0;
    // A pending influence with that single effect ("CreateInfluence").
    virtual void createInfluence(const std::string& influenceeId, int value) = 0;
    // Coins this click on the pet yields; 0 for none.
    virtual int getClickForCoinValue() = 0;
    // Negative to spend. Posts "CurrencyChanged".
    virtual void increaseCurrency(int amount) = 0;
    virtual int getCurrencyAmount() const = 0;
    virtual int getInAppCurrencyValue(const std::string& productId) const = 0;
    virtual bool isInAppCurrencyProductExist(const std::string& productId) const = 0;
    virtual int getAdReward() const = 0;
    virtual float getMiniGamesMoodThreshold() const = 0;
    virtual float getMiniGameNeedMultiplier(const std::string& gameId) const = 0;
    virtual float getMiniGameCurrencyMultiplier(const std::string& gameId) const = 0;
    virtual int getMiniGameHighScore(const std::string& gameId) const = 0;
    virtual void setMiniGameHighScore(const std::string& gameId, int score) = 0;
    virtual int getAutoHelpInitialDelay() const = 0;
    virtual int getAutoHelpPeriodicDelay() const = 0;

    // ---- Character, scores and lifecycle ----
    virtual std::string getCharacterName() const = 0;
    // An empty name is ignored.
    virtual void setCharacterName(const std::string& name) = 0;
    virtual std::list<std::string> getToolsForLocation(const std::string& location) = 0;
    // Lowest required level of the location's tools; 1 when it has none.
    virtual int getLocationRequiredLevel(const std::string& location) = 0;
    // Seconds, the running session included.
    virtual int getTotalPlayTime() = 0;
    virtual void resetAll(bool resetAwards) = 0;
    virtual void setScoreValue(const std::string& scoreId, int value) = 0;
    virtual int getScoreValue(const std::string& scoreId) = 0;
    // The background step that follows at once (a full-screen external page
    // taking the device) is not counted as leaving the game.
    virtual void setIgnoreEnteringBackground() = 0;

protected:
    // Never deleted through this interface.
    ~GameCharacterInterface() = default;
};
