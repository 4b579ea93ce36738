// The present-catching game ("catchingGame"): cannons stand on the screen
// and fire balls (the presents) and bombs at the player, each in a jump arc
// from its cannon's muzzle to below the bottom edge, growing on the way. A
// tapped ball counts towards the level goal, a tapped bomb takes one caught
// ball back. The level is won the moment the goal is reached and lost when
// its time runs out first.
//
// One controller serves one level. CatchingGameLoader is the launcher's
// object; it makes the controller, whose view (the root node) holds a
// counted reference to it, so the controller lives as long as its view.
// Reports, one per level, after the analytics event and every state change:
//   goal reached, not the last level: ("success", "notLastLevel")
//   goal reached on the last level:   ("success", "lastLevel")
//   time out below the goal:          ("failure", "")
//
// Every delay is a one-shot step scheduled on the view, so pausing the
// view's actions freezes the game. GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "games/catching/CatchingGameModel.h"

#include <engine/Object.h>
#include <engine/Point.h>
#include <engine/layout/LayoutOwner.h>

#include <string>
#include <utility>
#include <vector>

struct ExternalLayerConfig;
class IExternalLayerCallback;

namespace CatchingGameV2 {

class CatchingGameView;
class CatchingGameOpponentView;

class CatchingGameViewController : public engine::Object, public CcbObject, public engine::NQCCBLoaderInterface {
public:
    static constexpr float kWelcomeDelay = 0.5f; // from entering to the welcome pop-up

    // The set-up level, autoreleased (its view holds it); null, with the
    // reason logged, for a configuration the game cannot play or a layout
    // that cannot be read or breaks the game's invariants.
    static CatchingGameViewController* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback);
    ~CatchingGameViewController() override;

    virtual CatchingGameView* getView() const { return m_view; }
    virtual void setView(CatchingGameView* view) { m_view = view; }
    virtual void setPaused(bool paused) { m_paused = paused; }
    virtual bool getPaused() const { return m_paused; }
    virtual int getBallsHit() const { return m_ballsHit; }
    std::string getDirectory() override { return "miniGames/catching/"; }

    // The view entered the scene: the welcome, the tutorial or the level.
    void onGameEnter();
    // The tutorial's shot (with no tutorial asked for, the level itself).
    void startTutorial();
    void startLevel();
    void notifyGameStart();

    // The shot cycle.
    float getTimeForNextShot();
    void preScheduleNextShot();
    void scheduleNextShot();
    void createShot();
    bool isNextShotABomb();
    void onPreShotAnimationEnded(bool isBomb, CatchingGameOpponentView* cannon);

    // Taps, from the view.
    void onBallHit();
    void onBombHit();

    void onLevelEnded();
    void pauseGame();
    // Cancels the pending steps (the view is leaving).
    void prepareForCleanup();
    // The launcher's reader is gone: nothing more is reported to it.
    void forgetCallback() { m_callback = nullptr; }

    void playRandomStartSound();
    void playRandomSuccessSound();

    CatchingGameOpponentView* createOpponentView(const OpponentLevelData& entry);
    void addOpponentView(const OpponentLevelData& entry, int index);

    // The shot timetable.
    void initShootingTimes();
    int initializeRandomShootingTimes();
    void createActivityQuietTimes(float& activityTotal, std::vector<std::pair<float, float>>& periods);
    void normalizeShootingTimes(int sum, float activityTotal);
    void spaceShootingTimesToLevelTime(std::vector<std::pair<float, float>>& periods);

    // State, for the host and tests.
    const std::vector<CatchingGameOpponentView*>& getOpponents() const { return m_opponents; }
    const std::vector<float>& getShootingTimes() const { return m_shootingTimes; }
    int getBallsToShoot() const { return m_ballsToShoot; }
    int getBombsToShoot() const { return m_bombsToShoot; }
    int getBallsLeft() const { return m_ballsLeft; }
    int getBombsLeft() const { return m_bombsLeft; }
    bool isTutorialRequested() const { return m_tutorialRequested; }
    bool isWelcomeRequested() const { return m_welcomeRequested; }
    bool hasReported() const { return m_reported; }
    // For tests: a timetable for these numbers of shots, from the model's
    // level values.
    void setShotsForTests(int balls, int bombs) {
        m_ballsToShoot = m_ballsLeft = balls;
        m_bombsToShoot = m_bombsLeft = bombs;
    }

private:
    CatchingGameViewController() = default;
    bool init(const ExternalLayerConfig& config, IExternalLayerCallback* callback);
    void cancelSteps();

    std::vector<CatchingGameOpponentView*> m_opponents; // retained
    bool m_paused = false;
    bool m_tutorialRequested = false;
    bool m_welcomeRequested = false;
    IExternalLayerCallback* m_callback = nullptr; // the launcher's, which frees it
    CatchingGameView* m_view = nullptr;           // not retained
    std::vector<float> m_shootingTimes;
    int m_ballsToShoot = 0;
    int m_bombsToShoot = 0;
    int m_ballsLeft = 0;
    int m_bombsLeft = 0;
    int m_ballsHit = 0;
    unsigned m_nextShootingTime = 0;
    bool m_entered = false;
    bool m_reported = false;
};

} // namespace CatchingGameV2
