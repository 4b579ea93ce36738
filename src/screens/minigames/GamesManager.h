// The mini-game launcher of a pet screen (each pet screen and each tutorial
// screen owns one). The screen starts a game by name in its mini-game node
// (the host); from then on the launcher starts each level with the game's
// configuration and parameters (MiniGameTable), reads the game's reports
// through the level's result reader, adds the points of won levels to a
// pending score, starts the next level over a fading snapshot of the last
// one, or ends the run with the game-over dialog; it pauses and resumes the
// game for the back key and the pause dialog, and drains the object core's
// autorelease pool once per frame while a game runs. The screen turns the
// score into coins, Fun and a high score.
//
// Ownership: the launcher owns each level's game object, result reader and
// root node (retained). A level ends on the frame after its node left the
// host: the game's destroy() once, then the game object and its reader are
// freed and the node released. A game under the game-over dialog stays
// until the final removal; destroying the launcher ends every level at
// once, removing a running game's node from the host.
//
// The host node is not retained; it is held by its engine id, so a host that
// died counts as none. GL thread.
#pragma once

#include "core/utils/cUtilities.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/minigames/GenericGameCallback.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Node.h>
#include <engine/Object.h>
#include <engine/RenderTexture.h>

#include <memory>
#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

struct MiniGameEntry;

class GamesManager : public engine::Object {
public:
    enum removeGameNodeType {
        kRemoveGameNodeFinal = 0,        // the run ends: no snapshot, the configuration is released
        kRemoveGameNodeBetweenLevels = 2 // the next level follows over a fading snapshot
    };

    // The score that holds the level being played, for all the games.
    static constexpr const char* kLevelScoreId = "BalloonsGameLevel";
    // The snapshot of a passed level fades out over this long, in seconds.
    static constexpr float kSnapshotFadeSeconds = 0.4f;

    // Listens to "backFromMiniGame.pressed".
    GamesManager();
    ~GamesManager() override;

    // Levels ------------------------------------------------------------------
    // Starts level of the game called name in host (null: the host given
    // before, as the result readers pass). A level-1 start ends the previous
    // run (final removal), a later level replaces the previous level's node.
    // Without a known host nothing starts (logged). A name without a row, or
    // whose game is not plugged in, starts nothing but is still logged as
    // "Start_Mini_Game_Level".
    void createMiniGame(engine::Node* host, const std::string& name, int level);
    // The final removal (the run ends) or the removal between levels. Clears
    // the dialog and paused flags either way.
    void removeGameNode(removeGameNodeType type);
    // A game node is shown.
    bool isMiniGameRunning() const { return m_current.node != nullptr; }
    bool isPaused() const { return m_paused; }
    void notifyWillStartMiniGame() { m_willStart = true; }
    bool willStartMiniGame() const { return m_willStart; }

    // Pause and resume ----------------------------------------------------------
    // With a game node: pauses the game once and posts "miniGame.paused" on
    // every call. Without one: nothing.
    void pauseMiniGame();
    // Clears the dialog flag; when paused, resumes the game and posts
    // "miniGame.resume".
    void resumeMiniGame();
    // The back key during a game: pauses and asks for the pause dialog.
    // Ignored while a level is being created and without a game node.
    void backFromMiniGamePressed();

    // Dialogs -------------------------------------------------------------------
    // Once until the flag is cleared: posts "loadMiniGameDialog" with
    // "score" (the pending score, an engine::Integer) and "miniGameId".
    void showGameDialog(const std::string& name);
    void showPauseGameDialog(const std::string& name) { showGameDialog(name); }
    // showGameDialog, then name + ".gameOver" and "miniGame.over".
    void showGameOverDialog(const std::string& name);

    // Scores --------------------------------------------------------------------
    // Adds to the pending score of the current play.
    // Sums hold at the int range: points come from reports of any game.
    void increaseScore(int points) { m_pendingScore = qvUtils::addSaturated(m_pendingScore, points); }
    int getPendingScore() const { return m_pendingScore; }
    bool isScorePending() const { return m_pendingScore > 0; }
    // Moves the pending score into the total.
    void increaseTotalScore();
    // increaseTotalScore, then the total: every play since setTotalScore(0).
    int getTotalScore();
    void setTotalScore(int score) { m_totalScore = score; }
    // Sets the flag that suppresses the tutorial; true also moves the
    // pending score into the total (a retry keeps its points).
    void setPlayAgain(bool playAgain);
    bool isPlayAgain() const { return m_playAgain; }
    // The score's value; a score the game data does not hold is a broken
    // invariant.
    int getLevel(const std::string& scoreId) const;
    // Stores level in the score; a level above 1 sets the play-again flag
    // (never cleared here).
    void setLevel(const std::string& scoreId, int level);

    // Resources -----------------------------------------------------------------
    // The configuration of the current run: fetched from GameLevelData at the
    // first call of a run and kept (retained) until the final removal, then
    // answered whatever name is asked. A null fetch is not kept.
    qvzorb::QVDictionary* getGameLevelData(const char* configurationName);
    // Resolves file through the content manager and starts it as looping
    // background music; an unresolved file plays nothing.
    void playBackgroundMusic(const std::string& file);
    // Releases the configuration the named game's model keeps, when its row
    // says how (the readers call it when a run ends).
    void releaseGameModelConfiguration(const std::string& name);

    // Frame steps ---------------------------------------------------------------
    // Hands the engine's pool an object whose end drains the object core's
    // current pool: the core's pool is drained with the engine's, once per
    // frame, while a level runs.
    void hookForPoolManager();
    // Removes node (a snapshot) from its parent; forgets it when it is the
    // snapshot shown.
    void fadingOutGameSnapshotDidComplete(engine::Node* node);

    // Inspection ------------------------------------------------------------------
    // The running level's game and root node; null when none.
    IExternalLayer* getCurrentGame() const { return m_current.game.get(); }
    engine::Node* getGameNode() const { return m_current.node; }
    // The fading snapshot of the last level; null when none is shown.
    engine::RenderTexture* getSnapshot() const { return m_snapshot; }
    int getCurrentLevel() const { return m_level; }
    const std::string& getGameName() const { return m_gameName; }

private:
    // One level's plug-in: owned until the frame after its node left.
    struct Level {
        Level() = default;
        Level(Level&& other) noexcept;
        Level& operator=(Level&&) = delete;
        ~Level();
        // The game's destroy() (once), then the game and the reader are
        // freed and the node released. Leaves the level empty.
        void end();

        ExternalLayerOwner game{nullptr, nullptr};
        std::unique_ptr<GenericGameCallback> reader;
        engine::Node* node = nullptr; // retained; null when the game shows none
    };

    // The host given to createMiniGame while it lives; null otherwise.
    engine::Node* host() const;
    // Creates the level of entry (its game is plugged in) and returns its
    // root node (null when the game shows none).
    engine::Node* createLevel(const MiniGameEntry& entry, int level);
    void scheduleHook(engine::Node* host);
    void unscheduleHook();
    // Puts a snapshot of the game node over the host, when the screen has a
    // node named "fadingGameSnapshot".
    void showSnapshotOf(engine::Node* gameNode, engine::Node* host);
    void fadeOutSnapshot();
    // The current level (with the game node) joins the levels to end on the
    // next frame.
    void retireCurrentLevel();
    void endRetiredLevels();
    void releaseLevelData();

    engine::Node* m_host = nullptr; // not retained; valid while m_hostId is alive
    engine::Object::Id m_hostId = 0;
    engine::Node* m_hookHost = nullptr; // where the pool drain is scheduled; valid while m_hookHostId is alive
    engine::Object::Id m_hookHostId = 0;
    engine::RenderTexture* m_snapshot = nullptr; // retained while it fades
    int m_totalScore = 0;
    int m_pendingScore = 0;
    int m_level = -1;
    std::string m_gameName;
    Level m_current; // the running level; its node is the game node, a child of the host
    bool m_dialogShown = false;
    bool m_playAgain = false;
    bool m_paused = false;
    bool m_creating = false;
    bool m_willStart = false;
    qvzorb::QVDictionary* m_levelData = nullptr; // retained
    std::vector<Level> m_retired;                // ended levels waiting for the next frame
    NQS::NotificationRegistration m_backPressed;
};
