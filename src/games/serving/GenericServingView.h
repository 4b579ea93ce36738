// The serving game's main layout view, layout class "GenericServingView":
// the stand's three customer places, the food maker's place-holder, the
// background, the money bar with the flying money, the level number, the
// digital and circular timers, the start pop-up with "m_goButton" and the
// blocking cover, and (with the model's debug flag) the debug win and lose
// buttons. It runs the level timer and the money display and takes the
// touches of the start and debug buttons. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Layer.h>
#include <engine/Point.h>

#include <string>
#include <vector>

namespace engine {
class ColorLayer;
class LabelBMFont;
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace ServingGame {

class GenericServingViewController;
class QvBaseSprite;

class GenericServingView : public engine::Layer, public CcbLayer<GenericServingView> {
public:
    static constexpr const char* kArrivalStep = "servingArrival";
    static constexpr const char* kArrivalNowStep = "servingArrivalNow";
    static constexpr const char* kLevelEndStep = "servingLevelEnd";
    static constexpr int kTimerTag = 6501;
    static constexpr int kBarTag = 6502;
    static constexpr int kLastSeconds = 10;

    static GenericServingView* create();
    ~GenericServingView() override;
    bool init() override;

    virtual GenericServingViewController* getViewController() const { return m_controller; }
    // Retains the new controller and releases the old one.
    virtual void setViewController(GenericServingViewController* controller);
    virtual engine::Node* getMakerPlaceHolder() const { return m_makerPlaceHolder; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // Used by the controller -----------------------------------------------------------
    void setShowStartPopup(bool show) { m_showStartPopup = show; }
    void updateTimerLabel(int seconds);
    void startLevelTimer();
    void stopLevelTimer();
    void scheduleArrival(float delay);
    void scheduleArrivalNow();
    void unscheduleArrival();
    bool isArrivalScheduled() const;
    void scheduleLevelEnd(float delay);
    void unscheduleLevelEnd();
    void setMoneyFromPosition(const engine::Point& point) { m_moneyFromPosition = point; }
    void updateMoney(int money);
    void playSound(const char* name) const;
    const std::vector<engine::Node*>& getPlaces() const { return m_places; }
    // Refuses touches while the host has the game paused.
    void setHostPaused(bool paused) { m_hostPaused = paused; }

    // State, for the host and tests ---------------------------------------------------
    int getRemainingTime() const { return m_remainingTime; }
    int getShownMoney() const { return m_shownMoney; }
    engine::ProgressTimer* getMoneyBar() const { return m_moneyBar; }
    engine::ProgressTimer* getTimeBar() const { return m_timeBar; }
    engine::LabelTTF* getDigitalTimer() const { return m_digitalTimer; }
    engine::Node* outlet(const std::string& name) const { return outletNode(name); }
    // NQS::qv_assert naming the first outlet the layout left unbound.
    void requireOutlets() const;
    // "m:ss".
    static std::string timeText(int seconds);

private:
    void startPlay();
    void tick();
    void growBar();

    // Outlets -------------------------------------------------------------------------
    engine::Node* m_customerLocation0 = nullptr;
    engine::Node* m_customerLocation1 = nullptr;
    engine::Node* m_customerLocation2 = nullptr;
    engine::Node* m_customerLocation3 = nullptr;
    engine::Node* m_makerPlaceHolder = nullptr;
    engine::Node* m_progressBar = nullptr;
    engine::Node* m_progressBarPlaceHolder = nullptr;
    engine::Node* m_timerPlaceHolder = nullptr;
    engine::Node* m_backgroundPlaceHolder = nullptr;
    engine::LabelTTF* m_currentLevel = nullptr;
    engine::LabelBMFont* m_currentLevelFont = nullptr;
    engine::LabelTTF* m_debugWin = nullptr;
    engine::LabelTTF* m_debugLoose = nullptr;
    engine::Node* m_debugLayer = nullptr;
    engine::LabelTTF* m_digitalTimer = nullptr;
    engine::Sprite* m_timerFrame = nullptr;
    engine::Sprite* m_timerFill = nullptr;
    engine::Node* m_startPopupPlaceHolder = nullptr;
    QvBaseSprite* m_goButton = nullptr;
    engine::LabelTTF* m_levelLabelPopup = nullptr;
    engine::Node* m_coin = nullptr;
    engine::Node* m_money = nullptr;
    engine::ColorLayer* m_blockingView = nullptr;

    // State -------------------------------------------------------------------------
    GenericServingViewController* m_controller = nullptr; // retained
    std::vector<engine::Node*> m_places;
    int m_remainingTime = -1;
    bool m_showStartPopup = false;
    bool m_waitingForGo = false;
    bool m_entered = false;
    bool m_hostPaused = false;
    engine::ProgressTimer* m_moneyBar = nullptr; // kept by its place-holder
    int m_shownMoney = 0;
    int m_moneyToShow = 0;
    engine::ProgressTimer* m_timeBar = nullptr; // kept by the timer frame
    engine::Point m_moneyFromPosition;
};

} // namespace ServingGame
