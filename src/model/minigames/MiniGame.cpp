/*
 * Builds one object per mini-game from the configuration and ties it to a persistent score of its
 * own. The manager finds that score, creates the game, lets it read its multipliers and files it
 * in the map only when that succeeded. Multipliers and threshold live in memory, while high scores
 * go straight to the score object, so clearing the games does not touch them. The per-game calls
 * go through findMiniGame, so build must have stored the game first.
 */
#include "model/minigames/MiniGame.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

// ---- MiniGame ----------------------------------------------------------------

MiniGame::MiniGame(const std::string& identifier, NQS::ScoreInterface& highScore)
    : m_identifier(identifier), m_highScore(highScore) {}

void MiniGame::init() {
    m_needMultiplier = 0.0f;
    m_currencyMultiplier = 0.0f;
}

bool MiniGame::build(qvzorb::QVDictionary* miniGameDict) {
    QV_ASSERT(miniGameDict);
    bool ok =
        QVDictUtils::readFloatFromDictionary(miniGameDict, m_identifier, "NeedMultiplier", false, m_needMultiplier);
    ok = QVDictUtils::readFloatFromDictionary(miniGameDict, m_identifier, "CurrencyMultiplier", false,
                                              m_currencyMultiplier) &&
         ok;
    if (!ok) {
        qv_alert_user("Mini Game Configuration Error", "Missing attributes\n");
    }
    return ok;
}

int MiniGame::getHighScore() const { return m_highScore.getValue(); }

void MiniGame::setHighScore(int score) {
    if (score > getHighScore()) {
        m_highScore.setValue(score);
    }
}

// ---- MiniGameManager ---------------------------------------------------------

namespace {

constexpr const char* kAlertTitle = "Mini Games Configuration Error";

} // namespace

void MiniGameManager::init() {
    m_moodThreshold = 0.0f;
    m_miniGames.clear();
}

bool MiniGameManager::build(qvzorb::QVDictionary* miniGamesDict, NQS::ScoresInterface& scores) {
    QV_ASSERT(miniGamesDict);
    if (miniGamesDict->count() == 0) {
        return false;
    }
    for (const qvzorb::QVDictElement& element : miniGamesDict->elements()) {
        const std::string& key = element.getStrKey();
        // The threshold shares the section with the games but is a number, so the dictionary check
        // below would reject it.
        if (key == "MoodThreshold") {
            continue;
        }
        // The cast gives null for an object of another type as well as for a null one, so both end
        // in the alert.
        auto* gameDict = dynamic_cast<qvzorb::QVDictionary*>(element.getObject());
        if (gameDict == nullptr) {
            qv_alert_user(kAlertTitle, "All Mini Game nodes must be dictionaries, but " + key + " isn't\n");
            return false;
        }
        const std::string scoreId = key + "HighScore";
        // Checked first so that getScore is asked only for a declared id: a key "Puzzle" needs the
        // score "PuzzleHighScore".
        if (!scores.exists(scoreId)) {
            qv_alert_user(kAlertTitle, "The game data declares no score " + scoreId + " for " + key + "\n");
            return false;
        }
        auto game = std::make_shared<MiniGame>(key, scores.getScore(scoreId));
        if (!game->build(gameDict)) {
            return false;
        }
        m_miniGames[key] = game;
    }
    // Read last, so a return above leaves the threshold at the 0 set by init().
    return QVDictUtils::readFloatFromDictionary(miniGamesDict, "MiniGameManager", "MoodThreshold", false,
                                                m_moodThreshold);
}

// The returned pointer shares ownership, so a game still held by a caller survives init() clearing
// the map.
std::shared_ptr<MiniGame> MiniGameManager::findMiniGame(const std::string& identifier) const {
    auto itr = m_miniGames.find(identifier);
    QV_ASSERT(itr != m_miniGames.end());
    return itr->second;
}

float MiniGameManager::getMiniGameNeedMultiplier(const std::string& identifier) const {
    return findMiniGame(identifier)->getNeedMultiplier();
}

float MiniGameManager::getMiniGameCurrencyMultiplier(const std::string& identifier) const {
    return findMiniGame(identifier)->getCurrencyMultiplier();
}

int MiniGameManager::getMiniGameHighScore(const std::string& identifier) const {
    return findMiniGame(identifier)->getHighScore();
}

void MiniGameManager::setMiniGameHighScore(const std::string& identifier, int score) {
    findMiniGame(identifier)->setHighScore(score);
}
