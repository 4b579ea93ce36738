// The present-catching game's screen, layout class "CatchingGameView": the
// level number, the count-down timer with its radial dial, the progress bar
// of caught balls, the tutorial's hand and "tap" prompt, the welcome pop-up,
// the cannons' node and the flying items. It creates the items, turns taps
// into catches and runs the small effects of a catch. Outlets bind with
// the layout's target "root".
//
// It holds a counted reference to its controller and is the target of the
// controller's one-shot steps; when it leaves the scene it cancels them,
// clears the controller's view and releases the controller. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Layer.h>
#include <engine/Point.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <list>
#include <string>

namespace engine {
class ColorLayer;
class LabelBMFont;
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace CatchingGameV2 {

class CatchingGameItemView;
class CatchingGameViewController;

class CatchingGameView : public engine::Layer,
                         public CcbLayer<CatchingGameView>,
                         public engine::AnimationManagerDelegate {
public:
    static constexpr float kTutorialFlight = 1.5f;  // seconds to the middle of the window
    static constexpr float kTutorialStartDelay = 2; // from the tutorial tap to the level
    static constexpr int kAlarmSeconds = 10;        // the timer turns red here
    static constexpr float kItemFade = 0.25f;       // items in flight at the end
    static constexpr const char* kStartLevelStep = "catchingStartLevel";

    static CatchingGameView* create();
    ~CatchingGameView() override;
    bool init() override;

    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    virtual CatchingGameViewController* getViewController() const { return m_controller; }
    // Retains the new controller and releases the old one.
    virtual void setViewController(CatchingGameViewController* controller);
    virtual engine::Node* getOpponentNode() const { return m_opponentNode; }
    virtual bool getTutorial() const { return m_tutorial; }
    virtual void setTutorial(bool tutorial) { m_tutorial = tutorial; }
    // Retained.
    virtual void setAnimationManager(engine::NQCCBAnimationManager* manager);
    virtual engine::NQCCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    virtual bool getPaused() const { return m_paused; }
    void willPlayAnimationSequenceNamed(engine::NQCCBAnimationManager*, const std::string&, engine::Node*) override {}

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void onTouchEnded(engine::Touch*, engine::TouchEvent*) override {}
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override { onTouchEnded(touch, event); }

    // The controller's steps, scheduled on this view.
    void startLevel();
    void createShot();
    void scheduleNextShot();
    void onLevelEnded();

    // Called by the controller.
    void updateTime(int seconds);
    void startLevelTimer();
    void showWelcomePopup();
    void createFlyingItem(bool isBomb, const engine::Point& muzzle, float scaleX, float scaleY);
    void pauseGame();
    // NQS::qv_assert naming the first required outlet the layout left unbound.
    void requireOutlets() const;
    // The launcher's pause: the timelines of the view, its items and the
    // cannons stand still and no touch is taken while frozen (the caller
    // pauses the nodes' steps and actions).
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }

    // Called by the items.
    void onItemHitPlayer(CatchingGameItemView* item);
    void removeCatchingGameItemFromScene(CatchingGameItemView* item);

    // Inner steps.
    CatchingGameItemView* createBallView();
    CatchingGameItemView* createBombView();
    void onShotReachedTarget(CatchingGameItemView* item);
    void runHitBackgroundAnimation(CatchingGameItemView* item);
    void showTutorialAnimation();
    void removeTutorialObjects();
    void updateProgressBar();
    void addProgressBarParticles(const engine::Point& point, const std::string& file);
    void timerTick();

    // State, for the host and tests.
    const std::list<CatchingGameItemView*>& getItems() const { return m_items; }
    int getSecondsLeft() const { return m_secondsLeft; }
    float getShownPercent() const { return m_shownPercent; }
    bool isWelcomeShown() const { return m_welcomeShown; }
    engine::ProgressTimer* getProgressBar() const { return m_progressBar; }
    engine::ProgressTimer* getRadialTimer() const { return m_radialTimer; }
    engine::Node* outlet(const std::string& name) const { return outletNode(name); }
    // Plays the file (resolved by the caller) once with key "-1"; nothing
    // for an empty path.
    static void playSound(const std::string& path);
    // node moves into parent (detached without clean-up), where it keeps
    // its position values.
    static void moveNodeTo(engine::Node* node, engine::Node* parent);

private:
    CatchingGameItemView* createItemView(const std::string& file, bool isBomb);
    // The label (m_digitalTimer, else m_digitalTimerBM) the ticks run on.
    engine::Node* tickNode() const;
    void showSeconds();
    void setTimerColour(const engine::Color3B& colour);

    // Outlets ---------------------------------------------------------------
    engine::Node* m_progressBarPlaceholder = nullptr;
    engine::LabelTTF* m_digitalTimer = nullptr;
    engine::Sprite* m_timerFrame = nullptr;
    engine::Sprite* m_pointingHand = nullptr;
    engine::Sprite* m_tapToHit = nullptr;
    engine::Sprite* m_countToStart = nullptr;
    engine::LabelTTF* m_levelIndexPopup = nullptr;
    engine::Node* m_startPopup = nullptr;
    engine::ColorLayer* m_blockingView = nullptr;
    engine::Node* m_opponentNode = nullptr;
    engine::Node* m_startPointProgressBarPlayer = nullptr;
    engine::Node* m_endPointProgressBarPlayer = nullptr;
    engine::Sprite* m_progressBarIcon = nullptr;
    engine::Node* m_fireworks = nullptr;
    engine::Node* m_progressBarParticlesHolder = nullptr;
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::Node* m_afterHitBGNode = nullptr;
    engine::Node* m_itemsSpawnNode = nullptr;
    engine::LabelBMFont* m_digitalTimerBM = nullptr;
    engine::LabelBMFont* m_levelLabelBM = nullptr;
    engine::Sprite* m_timerFill = nullptr;
    engine::Node* m_target = nullptr;
    engine::Node* m_hitBackground = nullptr;

    // State -------------------------------------------------------------------
    CatchingGameViewController* m_controller = nullptr; // retained
    std::list<CatchingGameItemView*> m_items;           // retained, the newest first
    engine::ProgressTimer* m_radialTimer = nullptr;     // kept by the timer frame
    engine::ProgressTimer* m_progressBar = nullptr;     // kept by its placeholder
    int m_secondsLeft = 0;
    bool m_paused = false;
    bool m_tutorial = false;
    bool m_welcomeShown = false;
    float m_shownPercent = 0;
    engine::NQCCBAnimationManager* m_animationManager = nullptr; // retained
    bool m_frozen = false;
    bool m_barsMade = false;
};

} // namespace CatchingGameV2
