/*
 * Judges the reports of six mini games and drives the games manager with the outcome. Four readers
 * share judgeSuccess and differ in the test for going on after a win and in whether a model
 * configuration is released; slicing and toss-ball have their own logic. The readers hold no run
 * state here, as level and score live in the manager.
 */
#include "screens/minigames/GameResultReaders.h"

#include "core/utils/cUtilities.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/MiniGameTable.h"

namespace {

// The pair a report is judged by; empty strings for an empty report.
std::pair<std::string, std::string> firstPair(const ExternalLayerResults& results) {
    return results.empty() ? std::pair<std::string, std::string>() : results.front();
}

// The readers whose first key "success" wins level + 9. goesOn(value, level)
// tells whether the next level starts after a won level; otherwise the run
// ends, after the game's model configuration is released when the game has
// one to release.
template <class GoesOn>
void judgeSuccess(GamesManager* manager, const char* game, const ExternalLayerResults& results, GoesOn goesOn,
                  bool releasesModel) {
    // Read once, before the score changes, so the points and the next level rest on the same
    // number: level 3 earns 12 and starts level 4.
    const int level = manager->getLevel(GamesManager::kLevelScoreId);
    const auto [key, value] = firstPair(results);
    if (key == "success") {
        manager->increaseScore(qvUtils::addSaturated(level, 9));
        if (goesOn(value, level)) {
            manager->createMiniGame(nullptr, game, level + 1);
            return;
        }
    }
    // Reached by a lost level and by a won last level alike; a run that goes on has returned above
    // and keeps its configuration.
    if (releasesModel) manager->releaseGameModelConfiguration(game);
    manager->showGameOverDialog(game);
}

} // namespace

void SlicingGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    GamesManager* manager = m_gamesManager;
    const int level = manager->getLevel(GamesManager::kLevelScoreId);
    // Key and value must both match, so a "result" with another value loses.
    if (firstPair(results) == std::make_pair(std::string("result"), std::string("win"))) {
        manager->increaseScore(qvUtils::addSaturated(level, 9));
        manager->createMiniGame(nullptr, MiniGameNames::kSlicing, level + 1);
    } else {
        manager->showGameOverDialog(MiniGameNames::kSlicing);
    }
}

void CatchingGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    judgeSuccess(
        m_gamesManager, MiniGameNames::kCatching, results,
        [](const std::string& value, int) { return value != "lastLevel"; }, true);
}

void ServingGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    judgeSuccess(
        m_gamesManager, MiniGameNames::kServing, results,
        [](const std::string& value, int) { return value != "lastLevel"; }, true);
}

// The default is the opposite of catching and serving: after a win an unknown or empty value ends
// the run here, while there it goes on.
void EatingContestGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    judgeSuccess(
        m_gamesManager, MiniGameNames::kEatingContest, results,
        [](const std::string& value, int) { return value == "notLastLevel"; }, true);
}

// A reported 5 at level 4 gives 5 >= 5 and goes on; at level 5 it gives 5 >= 6 and ends the run.
void BalloonsTapGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    judgeSuccess(
        m_gamesManager, MiniGameNames::kBalloons, results,
        [](const std::string& value, int level) { return qvUtils::stoi(value) >= level + 1; }, false);
}

void TossingBallGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    std::string success, score, levelUp, hit;
    for (const auto& [key, value] : results) {
        if (key == "success") success = value;
        if (key == "score") score = value;
        if (key == "levelUp") levelUp = value;
        if (key == "hit") hit = value;
    }
    GamesManager* manager = m_gamesManager;
    // The score is parsed only for a hit, and its points are added before the next level or the
    // game-over dialog starts.
    if (hit == "yes") manager->increaseScore(qvUtils::stoi(score));
    // Tested before "success", so a report with both starts the next level instead of ending the
    // run.
    if (levelUp == "yes") {
        manager->createMiniGame(nullptr, MiniGameNames::kTossBall, manager->getLevel(GamesManager::kLevelScoreId) + 1);
    } else if (!success.empty()) {
        manager->showGameOverDialog(MiniGameNames::kTossBall);
    }
}
