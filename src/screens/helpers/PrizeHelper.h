// Pays the pet screen's prizes: gift and daily-bonus coins as a stream of
// flying coin rewards (one chunk every 0.05 s, the first after 0.25 s),
// award rewards, and the rows and description dialog of the awards list.
// Coins still to fly when the helper goes (its screen replaced) are credited
// to the model at once. GL thread.
#pragma once

#include <engine/Object.h>

#include <string>

class GameCharacterInterface;
class MoplinViewControllerInterface;

namespace engine {
class Dictionary;
}

class PrizeHelper : public engine::Object {
public:
    static constexpr float kFirstCoinDelay = 0.25f; // seconds
    static constexpr float kCoinInterval = 0.05f;   // seconds
    // Award descriptions are wrapped at this many characters.
    static constexpr int kDescriptionWidth = 25;

    // Created with one reference, which the screen owns.
    PrizeHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model);
    ~PrizeHelper() override;

    // coins fly in chunks of a ninth (5 at least).
    void createGiftCoins(int coins);
    // The model's bonus for its current daily-bonus day.
    void createDailyBonusGiftCoins();
    int getCoinsToFly() const { return m_coinsToFly; }

    // Applies the award's rewards and posts "Award.rewardClaimed".
    void handleClaimReward(const std::string& awardId);
    // {"name": awardId, "notifications": {...}}: the row of the awards list
    // (autoreleased).
    engine::Dictionary* buildAwardItem(const std::string& awardId);
    // Fills the award description dialog through the screen's notifications.
    void handleAwardItemPressed(const std::string& awardId);

private:
    void coinStep();

    int m_chunk = 0;
    int m_coinsToFly = 0;
    MoplinViewControllerInterface& m_screen;
    GameCharacterInterface& m_model;
};
