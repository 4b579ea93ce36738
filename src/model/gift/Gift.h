// The pet's periodic gift of coins. The timer is the "Gift" score: its value
// is the period (seconds) in force when the gift was scheduled and its save
// time, stamped on every write, is the moment of scheduling, so the countdown
// runs on while the app is closed. The prize range and the period are the
// current level's. Called on the GL thread only.
#pragma once

#include <string>

class GameCharacterCallbacks;

namespace NQS {
class Clock;
class ScoreInterface;
} // namespace NQS

class Gift {
public:
    // All three must outlive the gift; clock: the character's local clock.
    Gift(GameCharacterCallbacks& callbacks, NQS::Clock& clock, NQS::ScoreInterface& score);

    // Starts the next gift's countdown with the current level's period.
    // Always true.
    bool schedule();
    // Coins of a gift collected now: MinPrize .. MaxPrize - 1, drawn with
    // lrand48; MinPrize when MaxPrize is not above it.
    int getRandomPrize() const;
    // Seconds until ready; 0 when ready; -1 when never scheduled.
    int getRemainingTimeInSeconds() const;
    // Remaining seconds x 100 / the period at scheduling (the current level's
    // when that is not positive); 0 when neither is positive.
    float getRemainingTimeInPercents() const;

    // Background: asks for the "GiftReady" reminder when the gift is pending.
    void applicationDidEnterBackground();
    // Launch and return: cancels "GiftReady".
    void applicationDidBecomeActive();

private:
    std::string m_name = "Gift";
    std::string m_notificationId = "GiftReady";
    GameCharacterCallbacks& m_callbacks;
    NQS::Clock& m_clock;
    NQS::ScoreInterface& m_score;
};
