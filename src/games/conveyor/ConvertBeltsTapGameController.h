// The conveyor-belt tap game (launched as "balloons"): objects ride along one
// or two belts across the screen; each needs a number of taps, and an object
// tapped out counts towards the level's goal. An object that leaves the
// screen untapped costs a life; a touched bomb costs three (all of the last
// three). The level is won when the goal is reached before the clock runs
// out and before the lives are gone.
//
// One controller serves one level behind the plug-in contract: create
// builds the configuration and the view (ConvertBeltsTapGameView, the
// level's root node, which drives the controller with a 0.1 s and a 1 s
// tick); the launcher ends it with destroy() and frees it with delete. One
// report per level, 0.4 s after its end, every change made before it:
//   goal reached:               ("success", number of levels)
//   clock ran out:              ("fail", "time")
//   a bomb took the last lives: ("fail", "bomb")
//   a miss took the last life:  ("failed", "noLives")
//   debug buttons:              ("success", ""), ("failed", "time"), ("failed", "bomb")
//
// The lives and the spawn timer are process-wide: lives carry from level to
// level of a run (a level-1 controller refills them), and only one game runs
// at a time. GL thread.
#pragma once

#include "games/conveyor/ConvertBeltsTapGameConfiguration.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Object.h>

#include <map>
#include <string>

class ConvertBeltsTapGameView;

struct TapObjectInfo {
    TapImagesStruct images;
    int taps = 0;
    bool finished = false;
};

class ConvertBeltsTapGameController : public IExternalLayer {
public:
    // Tags of the view's children.
    static constexpr int kFirstTapTag = 5600;
    static constexpr int kTapTags = 90;
    static constexpr int kLastLiveTapTag = 5690;
    static constexpr int kBombTag = 5700;
    static constexpr int kSecondBombTag = 5701;
    static constexpr int kTopCoverTag = 5702;
    static constexpr int kBottomCoverTag = 5703;
    static constexpr int kWelcomeImageTag = 5533;
    static constexpr int kWelcomeButtonTag = 5534;
    static constexpr int kTutorialTag = 5536;
    static constexpr int kDebugSuccessTag = 5538;
    static constexpr int kDebugTimeOutTag = 5539;
    static constexpr int kDebugBombTag = 5540;
    static constexpr int kCountDownTag = 5541;
    static constexpr int kImageTag = 123;
    static constexpr int kLivesGameClock = 1000000;
    static constexpr int kReportTicks = 4; // 0.1 s ticks from the end to the report

    enum State { created = 0, welcomeShown = 1, tutorialShown = 2, introOver = 3, playing = 4, finished = 5 };

    // The player's lives, shared by every level of the process (5 at start).
    static int mNumberOfLives;

    ConvertBeltsTapGameController();
    virtual ~ConvertBeltsTapGameController();

    // The plug-in contract ----------------------------------------------------
    // Null, with a logged reason, for no callback, a configuration without
    // the level's entry or "tapObjects", or settings that cannot be played
    // (ConvertBeltsTapGameConfiguration::unplayable).
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override;
    // Unloads the sounds (but "successSound"), stops the ticks and unlinks
    // the view. Deletes nothing; safe twice and after the view went.
    void destroy() override;
    // Freezes the view's ticks and actions; touches are refused until resume.
    void pause() override;
    void resume() override;

    // Called by the view ------------------------------------------------------
    void updateState();
    bool touchBegan(int tag);
    void gameTick();
    void secondTick();
    void tapMissed(int tag);
    void tapFinishAnimationDone(int tag);
    void bombAnimationDone();
    void bombOnFire();
    void popUpAnimationStarted();
    void instructionAnimationFinishMoving() {}
    // A random tap object of two images (one tap); no images when none.
    TapImagesStruct getTutorialImages() const;

    // State, for the host and tests -------------------------------------------
    int getLevel() const { return m_level; }
    int getState() const { return m_state; }
    int getClock() const { return m_clock; }
    int getProgress() const { return m_progress; }
    bool isPaused() const { return m_paused; }
    const std::map<int, TapObjectInfo>& getObjects() const { return m_objects; }
    const ConvertBeltsTapGameConfiguration& configuration() const { return m_configuration; }
    ConvertBeltsTapGameView* getView() const;

    // Puts the lives and the spawn timer back as the process starts. Tests.
    static void resetForTests();

private:
    void spawn();
    void spawnTapObject(int kind);
    void spawnBomb();
    // The kind drawn from the weights: 1 to 5 taps, 0 a bomb.
    int drawKind();
    bool tapObject(int tag);
    void touchBomb(int tag);
    void loseLife();
    void endLevel(const std::string& result, const std::string& reason);
    void updateDebug();
    int playSound(const std::string& key, float gain = 1);
    void playTapSound(int index);
    bool isLiveTapObject(int tag) const;
    bool viewAlive() const;

    ConvertBeltsTapGameView* m_view = nullptr; // the level's root node, while alive (m_viewId)
    engine::Object::Id m_viewId = 0;
    ConvertBeltsTapGameConfiguration m_configuration;
    IExternalLayerCallback* m_callback = nullptr; // the launcher's, not owned
    int m_level = 1;
    int m_lastTapTag = kFirstTapTag;
    int m_state = created;
    int m_clock = 0;
    int m_progress = 0;
    int m_warningSoundId = -1;
    int m_musicCountdown = 1;
    bool m_tutorialTouched = false;
    bool m_musicStarted = false;
    bool m_showTutorial = true;
    bool m_showWelcome = true;
    int m_reportCountdown = -1;
    std::string m_result, m_reason;
    int m_lastFinishedTag = -1;
    std::map<int, TapObjectInfo> m_objects;
    bool m_bombLock = false;
    int m_explodingBomb = -1;
    bool m_ended = false;
    bool m_reported = false;
    bool m_paused = false;
    bool m_destroyed = false;
};
