// The toss-ball mini-game ("tossBallTarget"): a ball lies at the bottom of
// the screen; the player swipes it up, it flies into the scene drifting
// with a wind that changes for every ball (TossingEngine), and lands on one
// of the targets or misses. Each target is worth its own points; the level
// is won when its points reach the level's goal before the balls run out.
//
// One controller serves one level, behind the plug-in contract: the
// launcher makes it (a reference it releases), calls create, reads the
// reports and ends it with destroy(). Reports, in this pair order:
//   every landing:         ("hit", "yes"/"no"), ("score", the target's points or "0")
//   goal reached, 0.7 s on: ("levelUp", "yes"), ("score", level score), unless
//                          this is the last level, then
//   game over, 0.7 s on:   ("success", "yes"), ("score", level score) (also
//                          when every ball was used)
//   "_back" touched:       ("success", "no"), ("score", "0")
// Exactly one final report (levelUp, success) per level; nothing after it.
//
// Time is the engine's frame clock: one-shot steps run on the root view,
// flights on the balls, and pause() freezes both. GL thread.
#pragma once

#include "framework/view/NQViewController.h"
#include "games/toss/TossBallConfiguration.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Object.h>
#include <engine/Point.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
} // namespace engine

class TargetSprite;
class TossableSprite;

class TossBallToTargetViewController : public NQViewController, public IExternalLayer {
public:
    static constexpr int kMaxTargets = 10;
    static constexpr int kMaxInventory = 20;
    static constexpr float kGravityY = -10;
    static constexpr float kGravityZ = 0;
    static constexpr float kMaxSwipeTime = 0.5f; // seconds
    static constexpr float kReportDelay = 0.7f;  // seconds from the landing to the final report
    static constexpr float kFirstBallDelay = 1.0f;

    TossBallToTargetViewController();
    ~TossBallToTargetViewController() override;

    // The plug-in contract ----------------------------------------------------
    // Null (nothing shown) for a missing "initLevel" or "miniGameKey", a
    // configuration that fails to read or cannot be played, or a layout
    // that breaks the game's invariants (no "_ball", no target, targets
    // other than the points list, balls other than inventory + 1). No
    // callback ends in NQS::qv_assert ("callBack").
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override;
    // Stops the ball, the bar, the wind and every step and observer. Safe
    // after the view went and safe twice.
    void destroy() override;
    void pause() override;
    void resume() override;

    // Reads the configuration for the level set by create (see
    // TossBallConfiguration::build).
    bool build(qvzorb::QVDictionary* dictionary, const std::string& key);
    const TossBallConfiguration& configuration() const { return m_config; }

    // Screen hooks ------------------------------------------------------------
    std::string getDirectory() override { return "ccb/"; }
    std::string getLocationName() const override { return "tossBallTarget"; }
    bool isBackgroundMusicOff() const override { return false; }
    void playBackgroundMusic() override;
    void applyAfterTransActions() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // State, for the host and tests -------------------------------------------
    int getLevel() const { return m_level; }
    int getLevelScore() const { return m_levelScore; }
    float getWind() const { return m_wind; }
    int getBallsTossed() const { return m_ballsTossed; }
    // The ball the player swipes; null before the first and after the last.
    TossableSprite* getCurrentBall() const;
    const std::vector<TargetSprite*>& getTargets() const { return m_targets; }
    // Inventory balls still shown (leading ones first).
    const std::vector<engine::Sprite*>& getInventory() const { return m_inventory; }
    bool isPaused() const { return m_paused; }
    // What the wind label shows for wind: its strength with two decimals
    // and a decimal comma ("2,50" for -2.5).
    static std::string windLabelText(float wind);

private:
    engine::Node* loadLayout(const std::map<std::string, std::string>& parameters);
    // Gives back the reference the framework holds for a view that never
    // entered the stage.
    void giveBackUnenteredReference();

    void gameStart();
    void showTutorialHand();
    void newBall();
    void changeWind();
    void stopWind();
    void onLaunch();
    void onRefused();
    void onLanding(const NQS::NotificationData& data);
    void animateScore();
    void flySuccessParticles();
    void scheduleFinalReport();
    void reportBack();
    void welcomeButton();
    int playSound(const std::string& name, float pitch = 1, float pan = 0, float gain = 1, int loop = 1);
    bool viewAlive() const;

    TossBallConfiguration m_config;

    // Layout outlets (owned by the layout tree) -------------------------------
    engine::Sprite* m_ballTemplate = nullptr;
    TargetSprite* m_targetOutlets[kMaxTargets] = {};
    engine::Sprite* m_inventoryOutlets[kMaxInventory] = {};
    engine::Sprite* m_fan = nullptr;
    engine::Sprite* m_fanAnimate = nullptr;
    engine::Node* m_windPlaceholder = nullptr;
    engine::Sprite* m_windSpeedArrow = nullptr;
    engine::LabelBMFont* m_windSpeedLabel = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::Sprite* m_score = nullptr;
    engine::Sprite* m_back = nullptr;
    engine::Sprite* m_welcomeButton = nullptr;
    engine::Sprite* m_tutorialHand = nullptr;
    std::vector<TargetSprite*> m_targets;     // the leading bound targets, one per points entry
    std::vector<engine::Sprite*> m_inventory; // the leading bound inventory balls
    engine::Point m_fanPosition;
    bool m_fanOnLeft = false;

    // Run state ---------------------------------------------------------------
    IExternalLayerCallback* m_callback = nullptr;      // not owned
    engine::Object::Id m_viewId = 0;                   // the root view, once loaded
    engine::Object::Id m_ballId = 0;                   // the current ball (kept by the template's parent)
    engine::ParticleSystem* m_windParticles = nullptr; // kept by the placeholder's parent
    engine::ProgressTimer* m_scoreBar = nullptr;       // kept by "_score"
    engine::Point m_swipeStart;                        // in the ball's parent's space
    float m_swipeStartTime = 0;                        // the ball's game clock
    bool m_swipeClaimed = false;
    int m_ballsTossed = 0;
    int m_levelScore = 0;
    float m_wind = 0;
    int m_level = 1;
    bool m_gameOver = false;
    bool m_showWelcome = false;
    bool m_showTutorial = false;
    bool m_welcomeShowing = false; // the welcome waits for its button
    bool m_finalReportDue = false; // levelUp or success scheduled
    bool m_finalReported = false;  // the level's last report went out
    bool m_gameStarted = false;
    bool m_paused = false;
    bool m_destroyed = false;
    bool m_holdsUnenteredReference = true; // the framework's reference, until the view enters
    int m_fanSoundId = -1;
    std::vector<NQS::NotificationRegistration> m_observers;
};
