// The conveyor-belt tap game's root node: builds the board in code from the
// configuration's named resources when it first enters (background, belts,
// covers, clock, progress bar, lives, level), runs the controller's two
// ticks, turns touches into object tags for the controller, and draws and
// animates the welcome, the tutorial and the objects on the belts (a
// container node per object, tagged with the object's tag, holding its
// picture tagged 123).
//
// Units: window points throughout (positions, sizes and touches), at any
// content scale. GL thread.
#pragma once

#include "games/conveyor/ConvertBeltsTapGameConfiguration.h"

#include <engine/Layer.h>
#include <engine/Point.h>

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

class ConvertBeltsTapGameController;

// One sprite to make: a resolved file and how to place it.
struct ViewParams {
    ViewParams(const std::string& file, int zOrder) : file(file), zOrder(zOrder) {}
    ViewParams(const std::string& file, int zOrder, const engine::Point& position, int tag = -1)
        : file(file), position(position), zOrder(zOrder), tag(tag) {}

    std::string file;
    float scale = 1;
    engine::Point position;
    int zOrder = 0;
    float rotation = 0;
    engine::Point anchorPoint{0.5f, 0.5f};
    int tag = -1;
};

class ConvertBeltsTapGameView : public engine::Layer {
public:
    static constexpr float kSecondTick = 1.0f;
    static constexpr float kGameTick = 0.1f;
    static constexpr float kMultiTouchOffDelay = 2.0f;
    // Above the screens' own delegates (1000 minus their z order), whose
    // menus would otherwise take every touch on the board first; touches
    // the game does not use go on to them.
    static constexpr int kTouchPriority = -10;

    static ConvertBeltsTapGameView* create();
    ~ConvertBeltsTapGameView() override;
    bool init() override;

    // The controller and its configuration; null unlinks (ticks and touches
    // then do nothing).
    void setController(ConvertBeltsTapGameController* controller, ConvertBeltsTapGameConfiguration* configuration);
    ConvertBeltsTapGameController* getController() const { return m_controller; }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void oneSecondTick(float dt);
    void highResTick(float dt);
    // Unschedules both ticks when asked; always stops the belts' actions.
    void stop(bool unschedule);

    // A sprite of the params' file, placed; null (with the "ERROR - File not
    // found" message box) when none can be made.
    engine::Sprite* createViewSprite(const ViewParams& params);
    // As createViewSprite, added to parent (the view when null).
    engine::Sprite* addSprite(const ViewParams& params, engine::Node* parent = nullptr);

    // The board ---------------------------------------------------------------
    void showWelcome(float delay);
    void showTutorial();
    void runTutorialFinishedAnimation(int tag);
    void removePopup();
    void removeOneLive();
    void setCountDownClock(int seconds);
    void increaseClock(int timer);
    void increaseProgressBar(int numberOfItems);
    void fillProgressBar();
    void updateDebugLabel(const std::string& text);

    // The objects -------------------------------------------------------------
    void createTapImage(const TapImagesStruct& images, int tag);
    void createBomb(int tag);
    void replaceTexture(const std::string& file, int tag);
    void showTapParticle();
    void runTapFinishedAnimation(int tag);
    void runBombAnimation(int tag);
    void fadeOutNode(int tag);
    void removeNode(int tag);
    void setNodeZOrder(int tag, int zOrder);
    bool isNodeLive(int tag) const;
    // value deviated by 0 to diff percent either way; value itself for a
    // negative diff.
    static float getRandWithDiff(float value, int diff);

    // For the host and tests --------------------------------------------------
    bool isLandscape() const { return m_landscape; }
    const std::vector<engine::Sprite*>& getBeltTiles() const { return m_beltTiles; }
    const std::vector<engine::Sprite*>& getLifeIcons() const { return m_lifeIcons; }
    engine::ProgressTimer* getProgressBar() const { return m_progressBar; }
    engine::ProgressTimer* getClockDial() const { return m_clockDial; }
    float getProgressPercent() const { return m_progressPercent; }
    // Where a new object of that picture size enters (window points).
    engine::Point entryPoint(const engine::Size& object);

private:
    void build();
    void layBelt(const engine::Point& offset);
    engine::Sprite* addResourceSprite(const std::string& name, int zOrder, int tag = -1);
    engine::ProgressTimer* addProgress(const std::string& name, int zOrder, bool radial, float percent);
    void addLevelIndicator();
    // The resource's position in window points; (0, 0) for none.
    engine::Point resourcePoint(const std::string& name) const;
    std::string resourceFile(const std::string& name) const;
    void startRide(engine::Node* container, engine::Sprite* image, int tag);
    void startSwing(engine::Sprite* image);

    ConvertBeltsTapGameController* m_controller = nullptr;       // cleared by the controller's destroy
    ConvertBeltsTapGameConfiguration* m_configuration = nullptr; // the controller's
    bool m_landscape = false;
    std::vector<engine::Sprite*> m_beltTiles;       // children of the view
    engine::ProgressTimer* m_progressBar = nullptr; // child of the view
    engine::ProgressTimer* m_clockDial = nullptr;   // child of the view
    engine::LabelTTF* m_debugLabel = nullptr;       // child of the view
    std::vector<engine::Sprite*> m_lifeIcons;       // children of the view
    engine::Point m_touchPoint;
    float m_progressPercent = 0;
    bool m_built = false;
};
