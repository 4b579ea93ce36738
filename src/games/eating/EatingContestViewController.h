// The eating contest ("eatingContest"): the player drags items from a stack
// onto a plate and taps them bite by bite while the opponent eats on its own
// schedule; whoever has eaten more when the level's time runs out wins (a
// tie is lost). One controller serves one level, behind the plug-in
// contract: the launcher makes it (a reference it releases), calls create,
// reads the one final report and ends it with destroy(). Reports:
//   won, not the last level: ("success", "notLastLevel"), ("score", the player's bar percentage)
//   won the last level:      ("success", "lastLevel"), ("score", percentage)
//   lost or tied:            ("failure", ""), ("score", "0")
// The analytics event ("EatingContestWin" / "EatingContestLose" with
// "Level") and every state change come before the report.
//
// The view (EatingContestView) holds a counted reference to the controller;
// the controller keeps the view's pointer until the view goes or destroy().
// Every timed step runs on the view. GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "games/eating/EatingContestTypes.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Object.h>
#include <engine/layout/LayoutOwner.h>

#include <string>

namespace EatingContestGame {

class EatingContestView;

class EatingContestViewController : public engine::Object,
                                    public CcbObject,
                                    public IExternalLayer,
                                    public engine::NQCCBLoaderInterface {
public:
    static constexpr const char* kLayoutFile = "miniGames/eating/eatingContest.ccbi";
    static constexpr float kGrabTime = 0.4f;
    static constexpr float kShowDelay = 0.5f; // before the tutorial or the help

    // The way a level starts.
    enum StartGameEnum { kTutorialWithPopup = 0, kTutorialHelpOnly = 1, kNoTutorial = 2 };

    EatingContestViewController();
    ~EatingContestViewController() override;

    // The plug-in contract ------------------------------------------------------
    // The level's view, or null (its reason logged) for a missing "initLevel",
    // a configuration the contest cannot play (EatingContestModel::unplayable)
    // or a layout that cannot be read or lacks an outlet. No callback ends
    // in NQS::qv_assert ("callback").
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override;
    // Unschedules every step, stops the bite sound and forgets the view.
    // Safe after the view went and safe twice.
    void destroy() override;
    void pause() override;
    void resume() override;

    std::string getDirectory() override;
    void registerAnimationManager(engine::NQCCBAnimationManager*, const std::string&) override {}
    bool unregisterAnimationManager(const std::string&) override { return false; }
    virtual EatingContestView* getView() const { return m_view; }
    virtual void setView(EatingContestView* view) { m_view = view; }
    virtual int getItemTypeIndexPlayer() const { return m_playerItemType; }
    virtual int getFinishedItemsPlayer() const { return m_playerItems; }
    virtual int getFinishedItemsOpponent() const { return m_opponentItems; }

    // Called by the view --------------------------------------------------------
    void notifyGameStart();
    // Play begins: the narration, the level's end, the timer, the opponent.
    // Once per level.
    void startLevel();
    void handleItemOnPlateTouched();
    std::string getNextItemImage(PlayerType who, int index) const;
    void viewExit();
    // The opponent cycle's steps.
    void setOpponentToNormalMode();
    void setOpponentToGrabbingMode();
    void setOpponentToEatingMode();
    void setOpponentToFinishedEatingMode();
    void levelFinished();

    // State, for the host and tests ----------------------------------------------
    int getLevelIndex() const { return m_levelIndex; }
    int getItemTypeIndexOpponent() const { return m_opponentItemType; }
    int getBiteCount() const { return m_biteCount; }
    float getOpponentStep() const { return m_opponentStep; }
    int getOpponentSoundId() const { return m_opponentSoundId; }
    bool isPaused() const { return m_paused; }
    bool hasReported() const { return m_reported; }
    // The score text of a bar percentage: up to six significant digits.
    static std::string scoreText(float percentage);

private:
    void prepareToStartLevel(int index, StartGameEnum start);
    void setItemType(PlayerType who);
    void stopOpponentSound();
    void unscheduleSteps();
    void playRandomSound(const std::string& stem, const char* trace);

    EatingContestView* m_view = nullptr;          // not counted here
    IExternalLayerCallback* m_callback = nullptr; // the launcher's, not owned
    int m_playerItemType = 0;
    int m_opponentItemType = 0;
    int m_playerItems = 0;
    int m_opponentItems = 0;
    int m_biteCount = 0;
    int m_levelIndex = 0;
    int m_opponentSoundId = 0;
    float m_opponentStep = 0;
    float m_grabDelay = 0;
    float m_grabTime = kGrabTime;
    float m_eatingTime = 0;
    bool m_playStarted = false;
    bool m_reported = false;
    bool m_paused = false;
    bool m_destroyed = false;
};

} // namespace EatingContestGame
