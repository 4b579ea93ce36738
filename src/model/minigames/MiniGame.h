// The mini-games' multipliers (a finished game's score x multiplier gives the
// pet's gain of "Fun" and of coins), each game's persistent high score, and
// the mood threshold above which the pet wants to play; from the "MiniGames"
// section. Called on the GL thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace NQS {
class ScoreInterface;
class ScoresInterface;
} // namespace NQS

namespace qvzorb {
class QVDictionary;
}

class MiniGame {
public:
    // highScore: the score identifier + "HighScore"; must outlive the game.
    MiniGame(const std::string& identifier, NQS::ScoreInterface& highScore);

    // Multipliers back to 0.
    void init();
    // "NeedMultiplier" and "CurrencyMultiplier", both required; alerted and
    // false when either fails. A null dictionary is a programming error.
    bool build(qvzorb::QVDictionary* miniGameDict);

    const std::string& getId() const { return m_identifier; }
    float getNeedMultiplier() const { return m_needMultiplier; }
    float getCurrencyMultiplier() const { return m_currencyMultiplier; }
    int getHighScore() const;
    // Stores score only when it beats the high score; otherwise writes nothing.
    void setHighScore(int score);

private:
    std::string m_identifier;
    float m_needMultiplier = 0.0f;
    float m_currencyMultiplier = 0.0f;
    NQS::ScoreInterface& m_highScore;
};

class MiniGameManager {
public:
    MiniGameManager() = default;

    // Threshold 0, no games; called before each build.
    void init();
    // One game per key but "MoodThreshold", in the section's order, stopping
    // at the first bad one (alerted; games before it stay); then the required
    // "MoodThreshold". An empty section is false; a null one a programming
    // error. scores must outlive the manager.
    bool build(qvzorb::QVDictionary* miniGamesDict, NQS::ScoresInterface& scores);

    // The game under identifier; one that the section lacks is a programming
    // error.
    std::shared_ptr<MiniGame> findMiniGame(const std::string& identifier) const;

    // Average need percentage (0..100) from which the pet is in the mood.
    float getMiniGamesMoodThreshold() const { return m_moodThreshold; }
    float getMiniGameNeedMultiplier(const std::string& identifier) const;
    float getMiniGameCurrencyMultiplier(const std::string& identifier) const;
    int getMiniGameHighScore(const std::string& identifier) const;
    void setMiniGameHighScore(const std::string& identifier, int score);

private:
    float m_moodThreshold = 0.0f;
    std::map<std::string, std::shared_ptr<MiniGame>> m_miniGames;
};
