// The hot-dog stand's layout view, layout class "HotDogServingView": the
// grill, the hot dog and its holder, the bun with the three dressings drawn
// on it, the ketchup, mustard and mayo bottles, the red, green and yellow
// drinks, the trash can, and the help hand that shows a first player the
// steps. It turns touches into picking up, dragging and dropping items,
// grills and burns the hot dog, and animates dishes away, back or into the
// trash. Touches are ignored while paused (the stand starts paused).
// GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Layer.h>
#include <engine/Point.h>

#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Sprite;
} // namespace engine

namespace ServingGame {

class HotDogServingViewController;
class QvBaseSprite;

class HotDogServingView : public engine::Layer, public CcbLayer<HotDogServingView> {
public:
    static constexpr const char* kImages = "miniGames/serving/images/hotdogMaking/";
    static constexpr const char* kSounds = "miniGames/serving/sounds/";
    static constexpr const char* kHelpStep = "servingHelpHand";
    static constexpr int kHotDogTag = 6511;
    static constexpr int kHelpFinished = 6;
    static constexpr float kBottleTurn = 135;
    enum TouchState { kNoTouch = 0, kTouchEnded = 1, kTouchInProgress = 2 };

    static HotDogServingView* create();
    ~HotDogServingView() override;
    bool init() override;

    virtual HotDogServingViewController* getViewController() const { return m_controller; }
    // Retains the new maker and releases the old one.
    virtual void setViewController(HotDogServingViewController* controller);
    virtual bool getPaused() const { return m_paused; }
    virtual void setPaused(bool paused) { m_paused = paused; }
    virtual QvBaseSprite* getCustomerAcceptedDish() const { return m_acceptedDish; }
    virtual void setCustomerAcceptedDish(QvBaseSprite* sprite) { m_acceptedDish = sprite; }

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    void enableLevelItems();
    void initGrillingTimes();
    void runHelpAnimation();
    void startGrillingHotDog();
    void startBurningHotDog();
    engine::FiniteTimeAction* createHotDogBurningSequence();
    void hotDogReady();
    void hotDogBurned();
    void hotDogExploded();
    void resetHotDog();
    void hotDogRemovedFromGrill();
    void hotDogAddedToBun();
    void enableHotDog();
    void disableHotDog();
    void resetBun();
    void setDressingVisibility(int index, bool visible);
    void removeDishAnimation(const std::string& itemType);
    void runTrashcanAnimation(const std::string& itemType);
    void returnMovingSpriteToPlace();
    void resetSpriteBasePosition(QvBaseSprite* sprite);
    void pauseGame();
    void unPauseGame();
    // Whether sprite is one of the bottles; index takes its place in the lists.
    bool isDressingBottle(engine::Node* sprite, int& index) const;

    // The sound of the stand's folder (resolved unless said), key "-1"; its id.
    int playSound(const std::string& name, int loop = 1, bool resolve = true) const;
    // The item under the finger dropped as if the touch had ended.
    void dropDraggedItem();
    void setTutorial(bool tutorial) { m_tutorial = tutorial; }
    // Refuses touches while the host has the game paused.
    void setHostPaused(bool paused) { m_hostPaused = paused; }

    // State, for the host and tests ------------------------------------------------------
    int getHelpStep() const { return m_helpStep; }
    int getTouchState() const { return m_touchState; }
    bool isHotDogDone() const { return m_hotDogDone; }
    bool isHotDogServedAlone() const { return m_hotDogServedAlone; }
    float getGrillTime() const { return m_grillTime; }
    float getBurnTime() const { return m_burnTime; }
    QvBaseSprite* getDraggedSprite() const { return m_draggedSprite; }
    engine::Node* outlet(const std::string& name) const { return outletNode(name); }
    // NQS::qv_assert naming the first outlet the layout left unbound.
    void requireOutlets() const;

private:
    void buildLists();
    void endTouch();
    void helpCheckLater();
    void moveHandBetween(engine::Node* from, engine::Node* to);
    void stopGrillSound();
    void startGrillSound();
    void setHotDogImage(const char* name);

    bool isDrink(engine::Node* sprite) const;
    std::string drinkName(engine::Node* sprite) const;

    // Outlets ------------------------------------------------------------------------
    QvBaseSprite* m_bun = nullptr;
    QvBaseSprite* m_hotDog = nullptr;
    QvBaseSprite* m_ketchupBottle = nullptr;
    QvBaseSprite* m_mustardBottle = nullptr;
    QvBaseSprite* m_mayoBottle = nullptr;
    QvBaseSprite* m_redDrink = nullptr;
    QvBaseSprite* m_greenDrink = nullptr;
    QvBaseSprite* m_yellowDrink = nullptr;
    QvBaseSprite* m_helpHand = nullptr;
    engine::Node* m_ketchupDressing = nullptr;
    engine::Node* m_mustardDressing = nullptr;
    engine::Node* m_mayoDressing = nullptr;
    engine::Node* m_trashCan = nullptr;
    engine::Node* m_trashFront = nullptr;
    engine::Node* m_grill = nullptr;
    engine::Node* m_hotDogPlacementHolder = nullptr;
    engine::Node* m_grillPlacementHolder = nullptr;
    engine::Node* m_customerNodeForHelp = nullptr;
    engine::Node* m_customer = nullptr;

    // State ----------------------------------------------------------------------------
    HotDogServingViewController* m_controller = nullptr; // retained
    QvBaseSprite* m_draggedSprite = nullptr;
    QvBaseSprite* m_acceptedDish = nullptr;
    int m_helpStep = 5;
    int m_touchState = kNoTouch;
    bool m_paused = true;
    bool m_hostPaused = false;
    int m_soundId = -1;
    float m_grillTime = 2.0f;
    float m_burnTime = 4.0f;
    bool m_tutorial = false;
    bool m_hotDogServedAlone = false;
    bool m_hotDogDone = false;
    bool m_entered = false;
    std::vector<engine::Node*> m_dressings;
    std::vector<QvBaseSprite*> m_bottles;
    std::vector<std::string> m_dressingNames;
    std::vector<QvBaseSprite*> m_drinks;
};

} // namespace ServingGame
