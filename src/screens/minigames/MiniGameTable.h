// The launcher's games by name: one row per game, telling how to start a
// level of it (its configuration name, its level-1 music, its parameters,
// its result reader) and how to end its run (its model's configuration).
//
// The table starts with the six games of the playground, in this order:
// "balloons", "eatingContest", "tossBallTarget", "servingGame",
// "catchingGame", "slicingGame". The games sit above the screens, so a row
// cannot name its game's class: each game's own source plugs its game in
// when the library loads, with a static registrar:
//
//   [[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(
//       MiniGameNames::kCatching, [] { return makeExternalLayer<CatchingGameV2::CatchingGameLoader>(); },
//       [] { CatchingGameV2::CatchingGameModel::sharedModel()->setConfiguration(nullptr); });
//
// A row whose game is not plugged in starts nothing. A host or a test may
// add a row of its own (addGame) or plug a game of its own into a row.
//
// Tests: the library's test reset (resetForTests, a ResetForTestsHook) puts
// back the table as the library's load left it. GL thread.
#pragma once

#include "screens/minigames/GenericGameCallback.h"
#include "screens/minigames/IExternalLayer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MiniGameNames {
constexpr const char* kBalloons = "balloons"; // the conveyor-belt tap game
constexpr const char* kEatingContest = "eatingContest";
constexpr const char* kTossBall = "tossBallTarget";
constexpr const char* kServing = "servingGame";
constexpr const char* kCatching = "catchingGame";
constexpr const char* kSlicing = "slicingGame";
} // namespace MiniGameNames

// A new game object for one level.
using MiniGameMaker = std::function<ExternalLayerOwner()>;
// A new result reader for one level, reporting to the launcher.
using MiniGameReaderMaker = std::function<std::unique_ptr<GenericGameCallback>(GamesManager* gamesManager)>;

struct MiniGameEntry {
    std::string name;              // the name a screen starts the game by; unique in the table
    std::string configurationName; // asked of GameLevelData at the run's first level
    std::string levelOneMusic;     // background music started on level 1; empty: none
    // The parameter that carries the level being started ("level" or
    // "initLevel"); "showTutorial" is always added.
    std::string levelKey;
    std::map<std::string, std::string> fixedParameters; // the same for every level
    // The launcher itself posts "miniGame.start" before the game's create
    // (the others announce their start through notifyGameStart).
    bool launcherAnnouncesStart = false;
    // Logged at debug level before the level is created, followed by the
    // level and "-->"; empty: nothing.
    std::string startTrace;
    MiniGameReaderMaker makeReader; // never empty
    MiniGameMaker makeGame;         // empty until the game is plugged in
    // Releases the configuration the game's model keeps beyond a run, when
    // the run ends through the reader; empty: nothing to release.
    std::function<void()> releaseModelConfiguration;
};

class MiniGameTable {
public:
    static MiniGameTable& instance();

    // The row of name; null when there is none. The pointer stays valid
    // until the next addGame or reset.
    MiniGameEntry* find(const std::string& name);
    const std::vector<MiniGameEntry>& entries() const { return m_entries; }

    // Plugs a game into the row of name (its maker, and how to release its
    // model's configuration, replacing any earlier ones). False, with an
    // error line and nothing changed, for a name without a row or an empty
    // maker.
    bool registerGame(const std::string& name, MiniGameMaker makeGame,
                      std::function<void()> releaseModelConfiguration = {});
    // Appends a row. False, with an error line and nothing changed, for an
    // empty name, a name already in the table or a row without a reader maker.
    bool addGame(MiniGameEntry entry);

    // The table as the library's load left it. Tests.
    static void resetForTests();

private:
    MiniGameTable();

    std::vector<MiniGameEntry> m_entries; // the six games first, in their order; then added rows
};
