// The pop-the-balloons layer: bubbles drift into the window in batches and
// the player pops them by touching them. It is no launcher game: a host
// opens it through the native-layer factory ("balloonsHelper") and moves it
// on by notifications on NQS::NotificationCenter:
//   "BUBBLES CONTINUE TO NEXT LEVEL"  the next stage (playNextLevelCallback)
//   "BUBBLES PLAY LEVEL AGAIN"        the same stage again (playSameLevelCallback)
// Either first clears the balloons on screen and stops a batch still
// arriving. The layer reports nothing back.
//
// Stages come from "PopTheBalloonsConfig.plist" ("numOfStages", and per
// stage N "numOfBatchesInLevelN", "numOfObjectsAtEachBatchStageN",
// "balloonsSizeStageN" in tenths of the image's size, "balloonsSpeedStageN");
// a missing file or key reads 0, a value that is no number reads 0 with a
// log line. A stage runs its batches one after the other (at least one),
// each starting when the one before is popped; after its last the layer
// waits for a notification.
//
// Balloons are bodies of a zero-gravity world at 32 points per metre,
// walled in by one-sided edges round the window that let them in from
// outside and then keep them in; they never collide with each other.
// Engine thread only.
#pragma once

#include "core/geometry/CQVGeometry.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Layer.h>
#include <engine/Point.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Node;
class Sprite;
} // namespace engine

class PhysicalWorld;
class SpriteWithPhysicalObject;

class BalloonsHelper : public engine::Layer {
public:
    static constexpr const char* kConfigurationFile = "PopTheBalloonsConfig.plist";
    static constexpr const char* kBackgroundImage = "images/Backgrounds/balloonsbackground.jpg";
    static constexpr const char* kBalloonImage = "images/bubbles/bubble_%d.png"; // %d from 0 to 3
    static constexpr const char* kPopParticles = "images/bubbles/BalloonsParticles.plist";
    static constexpr const char* kNextLevelNotification = "BUBBLES CONTINUE TO NEXT LEVEL";
    static constexpr const char* kSameLevelNotification = "BUBBLES PLAY LEVEL AGAIN";
    static constexpr int kBalloonLayerTag = 500;
    static constexpr float kPointsPerMetre = 32;
    static constexpr float kBalloonInterval = 0.7f; // seconds between the balloons of a batch
    static constexpr int kImageCount = 4;
    // Balloons: density, friction, restitution; group -1 keeps them apart.
    static constexpr float kDensity = 0, kFriction = 0, kRestitution = 1;
    static constexpr int kBalloonGroup = -1;

    // A new layer with init() run, autoreleased; never null.
    static BalloonsHelper* create();
    // Stops observing, releases the configuration and deletes the world
    // (the balloons' bodies with it). Removes no gesture recogniser: the
    // screen underneath may still use them.
    ~BalloonsHelper() override;

    // Background, balloon layer, world and stage 1; always true.
    bool init() override;

    // Stages and batches ---------------------------------------------------
    // Reads the current stage's keys and starts its first batch.
    void nextStage();
    // Starts a batch: its first balloon at once, the others kBalloonInterval
    // apart. A batch of 0 or fewer balloons makes none and the stage waits.
    void addObjectsToWorld();
    // One balloon of the batch; an image that cannot be loaded makes none
    // and no longer counts as one to pop.
    void addBalloon();
    void playNextLevelCallback();
    void playSameLevelCallback();

    // Touch: a targeted delegate at priority 1000 - z order, claiming
    // every touch; a touch pops the first balloon of the batch, in creation
    // order, that is visible and under it.
    void registerWithTouches() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Where a balloon enters and how it is pushed, from draw(k), a value
    // from 0 to k - 1, in the order the layer draws them.
    struct Launch {
        int side = 0;           // 0 from the left, 1 from below, 2 from the right
        engine::Point position; // percent of the window's width and height
        engine::Point impulse;  // points (divided by the world's points per metre)
        float scale = 0;        // at least 0.3
    };
    using Draw = std::function<long(long)>;
    // size: tenths of the image's size; speed: read below 0 as 0; window:
    // points.
    static Launch planBalloon(int size, int speed, const CQVSize& window, const Draw& draw);

    // State, for the host and tests ---------------------------------------
    int getStage() const { return m_stage; }
    int getNumberOfStages() const { return m_numberOfStages; }
    int getBatchesLeft() const { return m_batchesLeft; }
    int getBalloonsPerBatch() const { return m_balloonsPerBatch; }
    int getBalloonSize() const { return m_balloonSize; }
    int getBalloonSpeed() const { return m_balloonSpeed; }
    int getBalloonsLeft() const { return m_balloonsLeft; }
    // The batch's balloons in creation order, popped (hidden) ones included;
    // transient: a pop or a notification may clear it.
    const std::vector<SpriteWithPhysicalObject*>& getBalloons() const { return m_balloons; }
    PhysicalWorld* getWorld() const { return m_world; }
    engine::Node* getBalloonLayer() const { return m_balloonLayer; }
    // Null when the picture cannot be loaded.
    engine::Sprite* getBackground() const { return m_background; }
    // True while balloons of the batch are still to come.
    bool isBatchArriving() const;

private:
    BalloonsHelper() = default;

    // The stage's integer under format (with %d the stage); 0 when missing
    // or (logged) no number.
    int stageValue(const char* format) const;
    int integerValue(const std::string& key) const;
    void startBatch();
    // Removes every balloon with its body and stops a batch still arriving.
    void clearBalloons();
    // A balloon of the batch is done with (popped, or never made).
    void balloonGone();

    // Configuration (retained; null when the file did not read)
    engine::Dictionary* m_configuration = nullptr;
    int m_numberOfStages = 0;

    // Stage and batch
    int m_stage = 1;
    int m_batchesLeft = 0;
    int m_balloonsPerBatch = 0;
    int m_balloonSize = 0;
    int m_balloonSpeed = 0;
    int m_zCounter = 0;           // z order of the next balloon, counting down
    int m_balloonsLeft = 0;       // balloons of the batch neither popped nor failed
    int m_imageIndex = 0;         // 0 to 3; the next balloon's image is the one after it
    bool m_startingBatch = false; // inside addObjectsToWorld
    bool m_batchAskedFor = false; // a batch ended while starting: the next one is due

    PhysicalWorld* m_world = nullptr;                  // owned
    std::vector<SpriteWithPhysicalObject*> m_balloons; // children of the balloon layer
    engine::Node* m_balloonLayer = nullptr;            // a child, tag 500
    engine::Sprite* m_background = nullptr;            // a child
    CQVSize m_windowSize;                              // points
    std::vector<NQS::NotificationRegistration> m_observers;
};
