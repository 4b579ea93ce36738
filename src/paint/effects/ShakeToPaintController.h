// Painting with fireworks: a shake of the device or a tap on the canvas
// launches rockets that burst into bucket fills of random colours, never
// more than seven at a time; a short help pop-up shows how. The painting
// screen creates it when the configuration has a "fireworks" colour and
// forwards the accelerometer and the fireworks taps to it. GL thread.
#pragma once

#include <engine/Accelerometer.h>
#include <engine/Object.h>
#include <engine/Point.h>

#include <cstdint>
#include <memory>

namespace engine {
class Menu;
class Node;
} // namespace engine

class ShakeToPaintController : public engine::Object {
public:
    static constexpr int kMaxRocketsInFlight = 7;
    static constexpr float kLaunchInterval = 0.2f;

    // Autoreleased; the view is not retained.
    static ShakeToPaintController* createForView(engine::Node* view);
    ~ShakeToPaintController() override;

    // True when the reading makes an accepted shake, which launches rockets
    // on node: a new strong reading (after a weak one) more than a second
    // after the last accepted shake.
    bool didAccelerate(engine::Node* node, const engine::Acceleration& acceleration);
    // A strong reading after a weak one (the latch is shared by the process).
    static bool isShakeDetected(const engine::Acceleration& acceleration);
    // One to five rockets to random places, 0.2 s apart.
    void shakeDetected(engine::Node* node);
    // One to three rockets towards the point (window points), 0.2 s apart.
    void touchDetected(const engine::Point& point);
    void fireFireworksAtPoint(const engine::Point& point);
    void fireFireworksRandomley();
    // The rocket's burst: a bucket fill of its colour under it.
    void fillOnBlast(engine::Node* rocket);

    void showShakeToPaintPopup();
    void finishShowPopup();
    // Takes the pop-up away and cancels everything pending on the view.
    void removeShakeToPaintPopup(engine::Object* sender);

    // Rockets launched or waiting to launch that have not burst.
    int getRocketsInFlight() const { return m_rocketsInFlight; }
    engine::Menu* getPopup() const { return m_popup; }
    engine::Node* getView() const { return m_view; }

    static void resetForTests();

private:
    class LaunchTicket;
    bool initForView(engine::Node* view);
    // How many of count may still go up; counted at once.
    int reserve(int count);
    void schedule(engine::Node* node, int count, const engine::Point* destination);
    void launch(const std::shared_ptr<LaunchTicket>& ticket, const engine::Point* destination);
    void rocketGone();
    void playPrompt();

    engine::Node* m_view = nullptr;
    engine::Menu* m_popup = nullptr; // retained
    int m_rocketsInFlight = 0;
    // Tenths of a second on the engine's frame clock.
    std::int64_t m_lastShakeTenths = INT64_MIN / 2;
    int m_promptSoundId = -1;
};
