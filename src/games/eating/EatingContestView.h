// The eating contest's screen, layout class "EatingContestView": the two
// stacks, the player's plate, the opponent (body, eyes, hand, mouth) with
// its plate places, the two progress bars with their icons, the level
// number, the digital timer and its dial, the tutorial pieces and the start
// count-down. It turns touches into picking up, dragging, placing and biting
// items, animates the opponent's cycle for the controller and keeps the game
// state the controller reads.
//
// Its outlets and the handler "buttonPressedGo" are bound with the layout's
// target "root". It holds a counted reference to its controller; when it
// goes it clears the controller's view and releases it. Every delay is a
// step scheduled on this view, so pausing its actions freezes the game.
// GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"
#include "games/eating/EatingContestTypes.h"

#include <engine/Color.h>
#include <engine/Layer.h>
#include <engine/Point.h>

#include <string>

namespace engine {
class ColorLayer;
class LabelBMFont;
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace ServingGame {
class QvBaseSprite;
}

namespace EatingContestGame {

class EatingContestViewController;

class EatingContestView : public engine::Layer, public CcbLayer<EatingContestView> {
public:
    static constexpr int kHandZOrder = 1000;
    static constexpr int kCountDownStart = 4;
    static constexpr float kCountDownStep = 0.5f; // seconds

    static EatingContestView* create();
    ~EatingContestView() override;
    bool init() override;

    virtual EatingContestViewController* getViewController() const { return m_controller; }
    // Retains the new controller and releases the old one.
    virtual void setViewController(EatingContestViewController* controller);
    virtual int getGameState() const { return m_gameState; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // Used by the controller ---------------------------------------------------
    void startLevel(int index, bool animate);
    void updateTime(int seconds);
    void startTheTimer();
    void showTutorial();
    void showHelp();
    void startPlaying();
    void createNewItem(PlayerType who);
    void updateItemImage(PlayerType who, const std::string& file);
    void destroyItem();
    void destroyItemOpponent();
    void updateProgressBar(PlayerType who);
    void finishedItem();
    void setOpponentToNormalMode();
    void setOpponentToGrabbingMode(float time);
    void setOpponentToEatingMode(float biteTime, int itemType);
    void levelFinished();
    // The controller's steps, scheduled on this view.
    void setOpponentToGrabbingModeVC();
    void setOpponentToEatingModeVC();
    void setOpponentToFinishedEatingModeVC();
    void levelFinishedVC();
    // The layout's start button: the count-down to play.
    void buttonPressedGo(engine::Object* sender);
    // NQS::qv_assert naming the first outlet the layout left unbound.
    void requireOutlets() const;
    // Paused, touches are refused.
    void setPaused(bool paused) { m_paused = paused; }

    // State, for the controller, the host and tests -----------------------------
    ServingGame::QvBaseSprite* getPlayerItem() const { return m_playerItem; }
    engine::Sprite* getOpponentItem() const { return m_opponentItem; }
    bool isPlaced() const { return m_placed; }
    int getSecondsLeft() const { return m_secondsLeft; }
    int getCountDown() const { return m_countDown; }
    bool isHorizontal() const { return m_horizontal; }
    float getPlayerPercentage() const { return m_playerPercentage; }
    float getOpponentPercentage() const { return m_opponentPercentage; }
    engine::ProgressTimer* getTimerDial() const { return m_timerDial; }
    engine::ProgressTimer* getPlayerBar() const { return m_playerBar; }
    engine::ProgressTimer* getOpponentBar() const { return m_opponentBar; }
    engine::LabelTTF* getDigitalTimer() const { return m_digitalTimer; }
    engine::Node* outlet(const std::string& name) const { return outletNode(name); }
    // "m:ss".
    static std::string timeText(int seconds);
    // Plays the sound file (resolved) through the audio facade with key
    // "-1"; its id, or 0 when the file is not there or nothing plays.
    static int playSound(const std::string& file, int loop = 1);

private:
    void setUpBars();
    void tick();
    void startHandLoop();
    void startTapToEatHint();
    void blink();
    void countDownStep();
    void dropItem();
    void hideTutorialHints();
    // The picture file (resolved) onto sprite; unchanged when it does not load.
    static void setImage(engine::Sprite* sprite, const std::string& file);
    engine::ProgressTimer* makeBar(const std::string& image, engine::Sprite* holder);
    engine::Point barTarget(float percentage, engine::Node* start, engine::Node* end, engine::Node* icon) const;

    // Outlets ---------------------------------------------------------------------
    ServingGame::QvBaseSprite* m_playerEmptyPlate = nullptr;
    engine::Sprite* m_opponentStack = nullptr;
    ServingGame::QvBaseSprite* m_playerStack = nullptr;
    engine::Node* m_stacksStartingPoint = nullptr;
    engine::Sprite* m_opponent = nullptr;
    engine::Node* m_opponentItemPlaceHolder = nullptr;
    engine::Node* m_opponentHoldingItemPlaceHolder = nullptr;
    engine::Node* m_opponentHoldingItemPlaceHolder2 = nullptr;
    engine::Node* m_opponentEatingItemPlaceHolder = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::LabelTTF* m_digitalTimer = nullptr;
    engine::Sprite* m_timerFrame = nullptr;
    engine::Sprite* m_timerFill = nullptr;
    engine::Node* m_startPopup = nullptr;
    engine::LabelTTF* m_levelIndexPopup = nullptr;
    engine::Sprite* m_countToStart = nullptr;
    engine::ColorLayer* m_blockingView = nullptr;
    engine::Node* m_tutorialText = nullptr;
    engine::Sprite* m_tutorialHand = nullptr;
    engine::Sprite* m_opponentHand = nullptr;
    engine::Sprite* m_opponentEyes = nullptr;
    engine::Sprite* m_opponentMouth = nullptr;
    engine::Node* m_biteParticles = nullptr;
    engine::Sprite* m_tapToEatText = nullptr;
    engine::Sprite* m_progressBarIconOpponent = nullptr;
    engine::Sprite* m_progressBarIconPlayer = nullptr;
    engine::Sprite* m_progressBarPlayerEmpty = nullptr;
    engine::Sprite* m_progressBarOpponentEmpty = nullptr;
    engine::Node* m_startPointProgressBarPlayer = nullptr;
    engine::Node* m_endPointProgressBarPlayer = nullptr;
    engine::Node* m_startPointProgressBarOpponent = nullptr;
    engine::Node* m_endPointProgressBarOpponent = nullptr;
    engine::Node* m_bezierControl1 = nullptr;
    engine::Node* m_progressBarParticlesHolder = nullptr;
    engine::ColorLayer* m_tutorialBackground = nullptr;

    // State -------------------------------------------------------------------------
    EatingContestViewController* m_controller = nullptr; // retained
    ServingGame::QvBaseSprite* m_playerItem = nullptr;   // kept by its parent
    engine::Sprite* m_opponentItem = nullptr;            // kept by its parent
    bool m_placed = false;
    int m_gameState = kNotStarted;
    int m_secondsLeft = 0;
    int m_countDown = kCountDownStart;
    engine::ProgressTimer* m_timerDial = nullptr;   // kept by the timer frame
    engine::ProgressTimer* m_playerBar = nullptr;   // kept by the player's empty bar
    engine::ProgressTimer* m_opponentBar = nullptr; // kept by the opponent's empty bar
    bool m_horizontal = true;
    bool m_barsValid = true;
    float m_playerPercentage = 0;
    float m_playerShownPercentage = 0; // where the player's filling stands
    float m_opponentPercentage = 0;
    engine::Color3B m_timerColour;
    bool m_paused = false;
};

} // namespace EatingContestGame
