/*
 * Keeps the rows from which the launcher starts mini-games, looked up by exact name. The built-in
 * rows carry a result reader but no game maker; registerGame plugs a maker into an existing row,
 * while addGame appends a complete new one. Both check their input first, so a refusal is logged
 * and leaves the table unchanged. Tests return to the copy that tableAtLoad took.
 */
#include "screens/minigames/MiniGameTable.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "screens/minigames/GameResultReaders.h"

#include <algorithm>
#include <utility>

namespace {

// Fixes the reader's concrete type and returns it as its base. Each call of the maker builds a new
// reader, because a level owns and frees its own.
template <class Reader> MiniGameReaderMaker readerOf() {
    return [](GamesManager* gamesManager) -> std::unique_ptr<GenericGameCallback> {
        return std::make_unique<Reader>(gamesManager);
    };
}

// Leaves makeGame unset, so createMiniGame starts nothing for this row until registerGame supplies
// one.
MiniGameEntry row(const char* name, const char* configurationName, const char* levelKey,
                  std::map<std::string, std::string> fixedParameters, MiniGameReaderMaker makeReader) {
    MiniGameEntry entry;
    entry.name = name;
    entry.configurationName = configurationName;
    entry.levelKey = levelKey;
    entry.fixedParameters = std::move(fixedParameters);
    entry.makeReader = std::move(makeReader);
    return entry;
}

const char* const kSharedMusic = "miniGames/eating/sounds/eating_contest_music.mp3";

// The level key differs by game: level 3 reaches the balloons game as "level" = "3" but the
// serving game as "initLevel" = "3".
std::vector<MiniGameEntry> playgroundGames() {
    using namespace MiniGameNames;
    std::vector<MiniGameEntry> games;
    games.push_back(
        row(kBalloons, "balloonsConfiguration", "level", {{"showWelcome", "0"}}, readerOf<BalloonsTapGameCallback>()));
    games.push_back(row(kEatingContest, "eatingContestConfiguration", "initLevel", {{"showWelcome", "0"}},
                        readerOf<EatingContestGameCallback>()));
    games.push_back(row(kTossBall, "tossingConfiguration", "initLevel",
                        {{"showWelcome", "0"},
                         {"miniGameKey", "tossBallTarget"},
                         {"ccbiFile", "ccb/CCBs/Scenes/Playground/targetBallLayout.ccbi"}},
                        readerOf<TossingBallGameCallback>()));
    games.push_back(
        row(kServing, "servingConfiguration", "initLevel", {{"showWelcome", "0"}}, readerOf<ServingGameCallback>()));
    // back() is the row just pushed, so these assignments must stay directly behind their own
    // push_back.
    games.back().levelOneMusic = kSharedMusic;
    games.push_back(row(kCatching, "presentCatchingGameConfiguration", "initLevel",
                        {{"showWelcome", "0"}, {"mainCCBFile", "miniGames/catching/presentCatchingGame.ccbi"}},
                        readerOf<CatchingGameCallback>()));
    // The slicing game reads neither of its fixed parameters; they are
    // passed all the same.
    games.push_back(row(kSlicing, "slicingConfiguration", "level", {{"startPaused", "0"}, {"resetLives", "0"}},
                        readerOf<SlicingGameCallback>()));
    games.back().levelOneMusic = kSharedMusic; // the slicing and serving games share the eating contest's music
    // Makes createLevel post "miniGame.start" for this row, just before the game's create().
    games.back().launcherAnnouncesStart = true;
    games.back().startTrace = "GamesManager::createSlicingGame";
    return games;
}

// The table as the library's load left it. Taken at the first reset: the
// test harness resets before any test, after every static registrar ran.
const std::vector<MiniGameEntry>& tableAtLoad() {
    // Copied once, on the first call, and never freed; later changes to the table do not reach it.
    static const auto* atLoad = new std::vector<MiniGameEntry>(MiniGameTable::instance().entries());
    return *atLoad;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "MiniGameTable",
                                        [] { MiniGameTable::resetForTests(); });

} // namespace

MiniGameTable::MiniGameTable() : m_entries(playgroundGames()) {}

MiniGameTable& MiniGameTable::instance() {
    // Built on first use, so registrars that run during static initialization find a finished
    // table whatever their order.
    static MiniGameTable* table = new MiniGameTable; // never destroyed: screens may outlive static destruction
    return *table;
}

// Returns a pointer into the vector, or null for an unknown name. Adding a row can move the
// storage and a test reset replaces the contents, so do not keep it across either.
MiniGameEntry* MiniGameTable::find(const std::string& name) {
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const MiniGameEntry& entry) { return entry.name == name; });
    return found != m_entries.end() ? &*found : nullptr;
}

bool MiniGameTable::registerGame(const std::string& name, MiniGameMaker makeGame,
                                 std::function<void()> releaseModelConfiguration) {
    MiniGameEntry* entry = find(name);
    if (entry == nullptr) {
        qvPrint(QvLogLevel::Error, "QV", "MiniGameTable::registerGame: no game named \"%s\"; nothing plugged in",
                name.c_str());
        return false;
    }
    if (!makeGame) {
        qvPrint(QvLogLevel::Error, "QV", "MiniGameTable::registerGame: no maker for \"%s\"; nothing plugged in",
                name.c_str());
        return false;
    }
    // Registering the same name again replaces both functions, including the release function when
    // the new one is empty.
    entry->makeGame = std::move(makeGame);
    entry->releaseModelConfiguration = std::move(releaseModelConfiguration);
    return true;
}

bool MiniGameTable::addGame(MiniGameEntry entry) {
    const char* refusal = nullptr;
    if (entry.name.empty()) {
        refusal = "an empty name";
    } else if (find(entry.name) != nullptr) {
        refusal = "a name already in the table";
    } else if (!entry.makeReader) {
        refusal = "no result reader";
    }
    if (refusal != nullptr) {
        qvPrint(QvLogLevel::Error, "QV", "MiniGameTable::addGame: \"%s\" has %s; nothing added", entry.name.c_str(),
                refusal);
        return false;
    }
    m_entries.push_back(std::move(entry));
    return true;
}

// The right side is evaluated first, so the first reset takes its copy before assigning and
// changes nothing. Later resets drop the rows and makers added since.
void MiniGameTable::resetForTests() { instance().m_entries = tableAtLoad(); }
