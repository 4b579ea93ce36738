// The slicing game ("slicingGame"): emitters throw items into the air from
// the edges of the screen on the game clock's events; the player swipes a
// blade across them. Cut items score points (multiplied in combos), change
// the lives, slow time or freeze the scene; unsliced items that fall back
// may cost a life. A level is won when the points reach its goal (after
// the final wave, when it names one, whose items must all be cut) and lost
// when the lives run out or a final item escapes.
//
// One controller plays one level. The launcher makes it (a reference it
// gives back through its deleter), calls create, which answers the main
// layout's GameView; the view retains the controller and its release ends
// it. The one report per level, one second after the end:
// ("result", "win") or ("result", "lose").
//
// Items are nodes of the item layer, each driven by a Box2D body without
// fixtures; the world is stepped at a fixed 60 Hz at the level's time
// scale (level step x the step of each active emitter x the slow-motion
// factor; 0 while paused or frozen). Delays are actions on the view, so a
// pause freezes them. GL thread.
#pragma once

#include "framework/ccb/CcbObject.h"
#include "framework/common2d/GameClock.h"
#include "games/slicing/GameModel.h"
#include "screens/minigames/IExternalLayer.h"

#include <engine/Object.h>
#include <engine/Point.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2World;

namespace engine {
class FiniteTimeAction;
class LabelBMFont;
class Node;
} // namespace engine

namespace slicing {

class ComboView;
class GameView;
class SlicingItem;

enum GameState { kPlaying = 0, kPaused = 1, kTutorial = 2, kFinalStage = 3, kOver = 4, kNotStarted = 5 };

// The record of one item in play.
struct EmitterSpecificItem {
    SlicingItem* node = nullptr;
    EmitterDesc* emitter = nullptr; // the tutorial emitter for tutorial items; null for parts
    ItemDesc* kind = nullptr;
    engine::Node* tailNode = nullptr;
    int slicesNeeded = 0;
    int slicesRemaining = 0;
    int throwAngle = 0; // degrees
    int spin = 0;       // degrees per second
    float throwForce = 0;
    engine::Point startPosition;
    engine::LabelBMFont* label = nullptr;
    engine::Point labelOffset;
    bool final = false;
    bool launched = false;
    bool enteredScreen = false;
    bool counted = false; // a wave's item: on screen and in its emitter's count until it ends
};

class GameController : public IExternalLayer,
                       public engine::Object,
                       public CcbObject,
                       public Qv2dCommon::GameClockObserver {
public:
    static constexpr float kPointsPerMetre = 768;
    static constexpr float kStep = 1.0f / 60;
    static constexpr float kReportDelay = 1.0f;
    static constexpr float kSlowFactor = 1.25f;
    static constexpr int kSlowSteps = 5;
    static constexpr int kStreakTag = 42;

    GameController();

    // The plug-in contract ------------------------------------------------
    // The level's view, or null (with the reason logged and in
    // getRefusal()) for a configuration or layout that cannot be played.
    engine::Node* create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) override;
    // Stops the clock, the step and every delay; safe twice.
    void destroy() override;
    void pause() override;
    void resume() override;
    ~GameController() override;

    // The clock -------------------------------------------------------------
    void notifyTimeIsChanged(int secondsRemaining) override;
    void notiftyTimeIsOver() override;
    void notifyEvent(const std::string& name) override;
    virtual void setGameClock(Qv2dCommon::GameClock* clock);
    virtual GameState getGameState() const { return m_state; }
    virtual void setView(GameView* view) { m_view = view; }

    // Flow -------------------------------------------------------------------
    void startGame();
    void startLevel();
    void startTutorial();
    void changeGameState(GameState state);
    void checkGameStatus();
    void finishLevel(bool won);
    void cleanLevel();
    // The view's exit transition started: everything stops.
    void reset();
    // The view is going: every item node, label, tail and freeze cube goes
    // with it, and the controller touches no node from then on.
    void detachView();

    // Items and physics ------------------------------------------------------
    void launchEmitter(const std::string& name, bool final);
    void startItem(engine::Node* node, void* data);
    void startTutorialItem(const std::string& name);
    b2Body* createBodyForItem(engine::Node* node);
    void updatePhysics(float dt);
    SlicingItem* createSingleItem(const std::string& name);
    engine::LabelBMFont* createProgressLabel();

    // The blade ----------------------------------------------------------------
    // Points in the engine's world coordinates.
    void handleTouches(const engine::Point& point);
    void handleMoved(const engine::Point& point);
    void handleEnded(const engine::Point& point);
    void beatItem(b2Body* body, EmitterSpecificItem& record, const engine::Point& point);
    void sliceItem(b2Body* body, EmitterSpecificItem& record, const engine::Point& point);
    float getSliceDirection(SlicingItem* part, SlicingItem* parent, const engine::Point& point) const;
    void resetMotionStreak();
    void addMotionStreakPoint(const engine::Point& point);
    void playRandomSwordSound();
    void swordParticlesBlocker();
    void swordSoundsBlocker();
    void sliceSoundsBlocker();
    static int numSlicedParts(SlicingItem* item);
    static bool hasSlicingChildren(SlicingItem* item);
    static int numSingleSlicingChildren(SlicingItem* item);

    // Score, combos and effects -------------------------------------------------
    void handleEffectType(EffectType effect, const std::string& amount);
    void onPointsItemTaken(int points);
    void onLivesItemTaken(const std::string& amount);
    void onTimeItemTaken(const std::string& amount);
    void onFreezeItemTaken(const std::string& amount);
    // An item's attack animation completed (no life is taken in the tutorial).
    void onAttackCompleted(SlicingItem* item, const std::string& amount);
    bool isCombo(const engine::Point& point) const;
    void checkForCombo();
    void createComboLabel(int count);
    void alterRealTime(float seconds);
    void slowRealTime();
    void fastenRealTime();
    void freezeRealTime();
    void unfreezeRealTime();
    void createFreezeCube();
    void removeFreezeCube();

    // State, for the view, the host and tests ------------------------------------
    engine::Node* getItemLayer() const { return m_itemLayer; }
    GameView* getView() const { return m_view; }
    b2World* getWorld() const { return m_world.get(); }
    Qv2dCommon::GameClock* getGameClock() const { return m_clock; }
    int getScore() const { return m_score; }
    int getLevel() const { return m_level; }
    int getOnScreenCount() const { return m_onScreenCount; }
    int getComboCount() const { return m_comboCount; }
    int getPendingPoints() const { return m_pendingPoints; }
    // The world's speed: the level's step x the active emitters' steps x the
    // slow motion; 0 while paused or frozen.
    float getTimeScale() const;
    bool isFrozen() const { return m_frozen; }
    const std::map<EmitterDesc*, int>& getActiveEmitters() const { return m_activeEmitters; }
    const std::map<SlicingItem*, EmitterSpecificItem>& getItemsInPlay() const { return m_itemsInPlay; }
    const std::vector<ComboView*>& getFreezeCubes() const { return m_freezeCubes; }
    bool isFinalLaunched() const { return m_finalLaunched; }
    const std::string& getRefusal() const { return m_refusal; }
    // Null for a node without a record.
    const EmitterSpecificItem* recordOf(engine::Node* node) const;

private:
    engine::Node* build(const ExternalLayerConfig& config);
    void loadView();
    void stopClock();
    void releaseNodes();
    void storeRecord(const EmitterSpecificItem& record);
    void eraseRecord(SlicingItem* node);
    // A launched item has ended (cut or fallen): it leaves the counts.
    void countItemGone(const EmitterSpecificItem& record);
    void removeItem(b2Body* body, SlicingItem* node, bool partsToo);
    void stopAppearanceSound(SlicingItem* node);
    void continueTutorial();
    void runOnView(std::vector<engine::FiniteTimeAction*> actions);
    engine::Point toItemLayer(const engine::Point& world) const;
    ComboView* readComboView(CcbObject* owner);
    void frameStep(float dt);

    GameView* m_view = nullptr; // the root; it retains this controller
    int m_score = 0;
    GameState m_state = kNotStarted;
    Qv2dCommon::GameClock* m_clock = nullptr; // retained
    IExternalLayerCallback* m_callback = nullptr;
    std::unique_ptr<b2World> m_world;
    float m_levelTimeScale = 1; // the level's step
    int m_slowSteps = 0;        // slow-motion steps in force (the factor 1.25^-n)
    bool m_paused = false;
    bool m_frozen = false;
    GameState m_savedState = kNotStarted;
    float m_halfPeriodCountdown = 0;
    int m_onScreenCount = 0;
    std::map<EmitterDesc*, int> m_activeEmitters;
    int m_level = 0;
    engine::Node* m_itemLayer = nullptr; // kept by the view
    bool m_lost = false, m_won = false;
    std::map<SlicingItem*, EmitterSpecificItem> m_itemsInPlay; // each node retained
    engine::Point m_comboStartPoint, m_previousPoint;
    int m_comboCount = 0;
    int m_pendingPoints = 0;
    std::vector<SlicingItem*> m_itemsHit;
    std::vector<ComboView*> m_freezeCubes; // retained
    std::map<SlicingItem*, int> m_appearanceSoundIds;
    bool m_bladeParticlesBlocked = false, m_movingFast = false, m_swordSoundBlocked = false,
         m_sliceSoundBlocked = false;
    bool m_finalLaunched = false;
    bool m_resumeIntoFinal = false;
    bool m_reported = false;
    bool m_stopped = false;
    float m_stepSurplus = 0;
    std::string m_refusal;
};

} // namespace slicing
