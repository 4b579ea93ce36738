// The slicing game's root node, the main layout's "GameView": the lives and
// points bars, the level label, the item layer ("m_holder"), the tutorial
// hints' timelines, and the touches it passes to its controller. It
// retains the controller; the controller's last reference goes with it.
// GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Layer.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <string>

class b2Body;

namespace Qv2dCommon {
class ProgressView;
}

namespace slicing {

class GameController;
class NQLabelBMFont;

class GameView : public engine::Layer, public CcbLayer<GameView>, public engine::AnimationManagerDelegate {
public:
    static GameView* create();
    ~GameView() override;

    virtual void completedAnimationSequenceNamed(const std::string& name);
    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    virtual GameController* getGameController() const { return m_gameController; }
    virtual engine::Node* getLivesBarPlaceHolder() const { return m_livesBarPlaceHolder; }
    virtual engine::Node* getTimerPlaceHolder() const { return m_timerPlaceHolder; }
    virtual engine::Node* getPointsBarPlaceHolder() const { return m_pointsBarPlaceHolder; }
    virtual engine::Node* getHolder() const { return m_holder; }
    virtual NQLabelBMFont* getLevelLabel() const { return m_levelLabel; }
    virtual engine::NQCCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    // Retains controller and releases the previous one.
    virtual void setGameController(GameController* controller);
    virtual void setLivesBarPlaceHolder(engine::Node* node) { m_livesBarPlaceHolder = node; }
    virtual void setTimerPlaceHolder(engine::Node* node) { m_timerPlaceHolder = node; }
    virtual void setPointsBarPlaceHolder(engine::Node* node) { m_pointsBarPlaceHolder = node; }
    virtual void setHolder(engine::Node* node) { m_holder = node; }
    virtual void setLevelLabel(NQLabelBMFont* label) { m_levelLabel = label; }
    virtual void setAnimationManager(engine::NQCCBAnimationManager* manager);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // The bars, built when the view enters the scene.
    void initView();
    Qv2dCommon::ProgressView* getLivesBar() const { return m_livesBar; }
    Qv2dCommon::ProgressView* getPointsBar() const { return m_pointsBar; }
    void updateGameScore(int score);
    void updateLives(int lives);

    void runSliceItemAnimation() { runAnimation("SliceItemAnimation"); }
    void runSliceBombAnimation() { runAnimation("SliceBombAnimation"); }
    void runAutomaticAnimation() { runAnimation("Default"); }
    void runHitAnimation();

    // Throws a body towards its emitter's target: angleDeg added to the aim,
    // force added to the impulse, spinDeg its angular velocity.
    void throwItem(b2Body* body, float angleDeg, float force, float spinDeg);
    // Pushes a piece of a cut item: angle in radians.
    void recoilItem(b2Body* body, float angle, float spinDeg, float scale);

private:
    void runAnimation(const std::string& name);

    GameController* m_gameController = nullptr; // retained
    NQLabelBMFont* m_levelLabel = nullptr;
    engine::Node* m_livesBarPlaceHolder = nullptr;
    engine::Node* m_holder = nullptr;
    engine::Node* m_timerPlaceHolder = nullptr;
    engine::Node* m_pointsBarPlaceHolder = nullptr;
    engine::NQCCBAnimationManager* m_animationManager = nullptr; // retained
    Qv2dCommon::ProgressView* m_livesBar = nullptr;              // kept by its place holder
    Qv2dCommon::ProgressView* m_pointsBar = nullptr;             // kept by its place holder
};

} // namespace slicing
