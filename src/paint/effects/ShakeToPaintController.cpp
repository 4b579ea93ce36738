/*
 * Turns strong accelerometer readings and taps into rockets that end as colour fills. Shakes and
 * taps first reserve places in m_rocketsInFlight, then schedule puts one delayed action for each
 * rocket on a node; launch flies it and its burst ends in fillOnBlast. A LaunchTicket shared by
 * these steps gives the place back when the rocket never bursts. The help pop-up is a separate
 * path, driven by timed actions on the view and ended by finishShowPopup.
 */
#include "paint/effects/ShakeToPaintController.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/effects/RocketAnimation.h"
#include "paint/model/PaintModel.h"
#include "paint/model/PaintRandom.h"
#include "paint/model/PaintSound.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/Menu.h>
#include <engine/MenuItemImage.h>
#include <engine/MoveActions.h>
#include <engine/TransformActions.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Shared by all controllers, so one created in the middle of a shake does not take that shake for
// a new one.
bool g_shakeLatch = false;
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::paint, "ShakeToPaintController",
                                        [] { ShakeToPaintController::resetForTests(); });

const char* const kPopupFolder = "Pintaluma/painter/shakeToPaintPopup/";

// Percentages keep the layout in proportion on any window: (50, 3) in a 1000 by 600 window is the
// point (500, 18). Values outside 0..100 are allowed and lie off the window.
engine::Point ofWindow(float xPercent, float yPercent) {
    const engine::Size size = engine::Director::instance().getWinSize();
    return engine::Point{size.width * xPercent / 100, size.height * yPercent / 100};
}

// A step of the view's that keeps the controller alive until it has run or
// is cancelled.
engine::Call* retainedCall(ShakeToPaintController* controller, void (ShakeToPaintController::*step)()) {
    // This retain is paired with the release in the deleter. Copies of the function share held, so
    // the release comes once, when the last copy goes, whether or not the step has run.
    controller->retain();
    std::shared_ptr<ShakeToPaintController> held(controller, [](ShakeToPaintController* c) { c->release(); });
    return engine::Call::create([held, step] { (held.get()->*step)(); });
}

} // namespace

// One rocket, from its scheduling to its burst: while it lives it counts as
// in flight and keeps the controller alive. A rocket cancelled before its
// launch or removed before its burst stops counting when its last step goes.
class ShakeToPaintController::LaunchTicket {
public:
    explicit LaunchTicket(ShakeToPaintController* controller) : m_controller(controller) { controller->retain(); }
    ~LaunchTicket() {
        // A rocket that burst has already been taken off the count by fillOnBlast, so only the
        // others are taken off here. This must come before the release, which may destroy the
        // controller.
        if (!m_burst) m_controller->rocketGone();
        m_controller->release();
    }
    // A copy would release and uncount a second time without a retain of its own; the steps share
    // one ticket through shared_ptr instead.
    LaunchTicket(const LaunchTicket&) = delete;
    LaunchTicket& operator=(const LaunchTicket&) = delete;
    ShakeToPaintController* controller() const { return m_controller; }
    void burst() { m_burst = true; }

private:
    ShakeToPaintController* m_controller;
    bool m_burst = false;
};

ShakeToPaintController* ShakeToPaintController::createForView(engine::Node* view) {
    return engine::createAutoreleased(new ShakeToPaintController(),
                                      [view](ShakeToPaintController& c) { return c.initForView(view); });
}

bool ShakeToPaintController::initForView(engine::Node* view) {
    m_view = view;
    return view != nullptr;
}

ShakeToPaintController::~ShakeToPaintController() {
    // A pop-up can still be here when the view's actions were cancelled, as its timed end then
    // never ran.
    if (m_popup != nullptr) {
        m_popup->removeFromParent(true);
        m_popup->release();
    }
}

void ShakeToPaintController::resetForTests() { g_shakeLatch = false; }

// Shakes -------------------------------------------------------------------------------

bool ShakeToPaintController::isShakeDetected(const engine::Acceleration& a) {
    // One axis over its limit is enough, in either direction. With x at 0.7, 0.9, 0.1 and 0.7 and
    // the other axes weak, the answers are true, false, false and true: the latch holds back the
    // second reading and the third releases it.
    const bool strong = std::fabs(a.x) > 0.6 || std::fabs(a.y) > 1.0 || std::fabs(a.z) > 1.7;
    if (!strong) {
        g_shakeLatch = false;
        return false;
    }
    if (g_shakeLatch) return false;
    g_shakeLatch = true;
    return true;
}

bool ShakeToPaintController::didAccelerate(engine::Node* node, const engine::Acceleration& acceleration) {
    // The latch is updated before the time is checked, so a shake refused for coming too soon is
    // not accepted later just by going on; a weak reading has to come in between.
    if (!isShakeDetected(acceleration)) return false;
    // The frame clock, so tests and the host decide how time passes; a
    // little slack for the frames' rounding.
    const auto now = static_cast<std::int64_t>(std::floor(engine::Director::instance().getTotalTime() * 10 + 1e-3));
    // Whole tenths are compared, so after a shake at 20 the next is accepted from 31 on. The first
    // one passes because the starting value lies far in the past, yet is only half the minimum so
    // that this subtraction does not overflow.
    if (now - m_lastShakeTenths <= 10) return false;
    m_lastShakeTenths = now;
    shakeDetected(node);
    return true;
}

int ShakeToPaintController::reserve(int count) {
    // Places are taken before any rocket is launched, so requests in quick succession see each
    // other's waiting rockets. With 5 in flight a request for 3 gets 2, with 4 in flight a request
    // for 2 keeps 2, and with 7 the answer is 0.
    if (m_rocketsInFlight > kMaxRocketsInFlight - 1) return 0;
    if (m_rocketsInFlight + count > kMaxRocketsInFlight - 1) count = kMaxRocketsInFlight - m_rocketsInFlight;
    m_rocketsInFlight += count;
    return count;
}

void ShakeToPaintController::shakeDetected(engine::Node* node) {
    // Checked before reserve, because places taken without a node to schedule on would have no
    // tickets to give them back.
    if (node == nullptr) return;
    const int count = reserve(static_cast<int>(PaintRandom::next() % 5) + 1);
    schedule(node, count, nullptr);
}

void ShakeToPaintController::touchDetected(const engine::Point& point) {
    qvLog(QvLogLevel::Debug, "QV", "Touch in fireworks mode detected");
    if (m_view == nullptr) return;
    const int count = reserve(static_cast<int>(PaintRandom::next() % 3) + 1);
    // Passing the address is enough, as schedule copies the point before it returns.
    schedule(m_view, count, &point);
}

void ShakeToPaintController::schedule(engine::Node* node, int count, const engine::Point* destination) {
    const bool towards = destination != nullptr;
    const engine::Point point = towards ? *destination : engine::Point{};
    for (int i = 0; i < count; ++i) {
        // One ticket for each reserved place. If the node's actions are stopped during the delay,
        // the ticket goes with them and the place is free again.
        auto ticket = std::make_shared<LaunchTicket>(this);
        // The point is captured by value because the caller's may be gone when the action runs.
        // Three rockets get delays of 0, 0.2 and 0.4 s.
        node->runAction(engine::Sequence::create({engine::Delay::create(kLaunchInterval * static_cast<float>(i)),
                                                  engine::Call::create([ticket, towards, point] {
                                                      ticket->controller()->launch(ticket, towards ? &point : nullptr);
                                                  })}));
    }
}

void ShakeToPaintController::fireFireworksRandomley() {
    // Counted by hand, since the end of the ticket or the burst takes one off. Reserve is not
    // asked, so this rocket goes up however many are in flight.
    m_rocketsInFlight += 1;
    launch(std::make_shared<LaunchTicket>(this), nullptr);
}

void ShakeToPaintController::fireFireworksAtPoint(const engine::Point& point) {
    m_rocketsInFlight += 1;
    launch(std::make_shared<LaunchTicket>(this), &point);
}

void ShakeToPaintController::launch(const std::shared_ptr<LaunchTicket>& ticket, const engine::Point* destination) {
    // Returning here drops the ticket, and with its last copy the place is given back.
    if (m_view == nullptr) return;
    const engine::Color4B colour = PaintModel::sharedModel()->getRandomMagicColor();
    PaintSound::play("Pintaluma/sounds/painter/firework_shoot.mp3");
    const std::string sprite = PaintModel::sharedModel()->fireworksSpriteName();
    const engine::Point start = ofWindow(50, 3);
    // The function owns a copy of the ticket, so the controller lasts as long as the animation
    // keeps the function. Marking the ticket first leaves the counting to fillOnBlast; otherwise
    // the same rocket would be taken off twice.
    auto burst = [ticket](engine::Node* rocket) {
        ticket->burst();
        ticket->controller()->fillOnBlast(rocket);
    };
    const engine::Color3B rgb{colour.r, colour.g, colour.b};
    if (destination != nullptr) {
        RocketAnimation::animationFireworks(sprite, m_view, start, *destination, burst, nullptr, rgb);
    } else {
        RocketAnimation::animationFireworks(sprite, m_view, start, burst, nullptr, rgb);
    }
}

void ShakeToPaintController::fillOnBlast(engine::Node* rocket) {
    // The position is relative to the parent, so without one there is no world point to fill from.
    // The sound and the count below follow in any case.
    if (rocket != nullptr && rocket->getParent() != nullptr) {
        NQPaintEngine* paintEngine = PaintModel::sharedModel()->getDefaultPaintEngine();
        if (paintEngine != nullptr) {
            const engine::Point world = rocket->getParent()->convertToWorldSpace(rocket->getPosition());
            const engine::Color3B rgb = rocket->getColor();
            paintEngine->fillColorFrom(paintEngine->convertToEnginePoint(world),
                                       engine::Color4B{rgb.r, rgb.g, rgb.b, 255});
        }
    }
    PaintSound::play("Pintaluma/sounds/painter/firework_boom.mp3");
    rocketGone();
}

void ShakeToPaintController::rocketGone() {
    // The test keeps the count from going below zero when fillOnBlast, which is public, is called
    // for a rocket that was never counted.
    if (m_rocketsInFlight > 0) --m_rocketsInFlight;
}

// The help pop-up ---------------------------------------------------------------------

void ShakeToPaintController::showShakeToPaintPopup() {
    if (m_popup != nullptr || m_view == nullptr) return;
    struct Image {
        const char* file;
        float startX, startY, restX, restY, exitX, exitY, exitSeconds;
    };
    // Places are percentages of the window, and the exits lie outside 0..100 so that the pictures
    // leave it. The hands are gone after 0.5 + 1.6 + 0.3 = 2.4 s, just before the pop-up is taken
    // away at 2.5 s.
    static const Image kImages[] = {
        {"shake_to_paint.png", 30, 0, 30, 50, 30, 150, 0.5f},  {"hand_left.png", 0, 50, 20, 50, -20, 50, 0.3f},
        {"fingers_left.png", 0, 50, 20, 50, -20, 50, 0.3f},    {"hand_right.png", 100, 50, 65, 50, 110, 50, 0.3f},
        {"fingers_right.png", 100, 50, 65, 50, 110, 50, 0.3f},
    };
    std::vector<engine::MenuItem*> items;
    for (const Image& image : kImages) {
        const std::string file = std::string(kPopupFolder) + image.file;
        engine::MenuItemImage* item = engine::MenuItemImage::create(file, file);
        // A picture that cannot be made is left out and the others still show.
        if (item == nullptr) continue;
        item->setAnchorPoint(engine::Point{0, 0.5f});
        item->setPosition(ofWindow(image.startX, image.startY));
        item->runAction(engine::Sequence::create(
            {engine::MoveTo::create(0.5f, ofWindow(image.restX, image.restY)), engine::Delay::create(1.6f),
             engine::MoveTo::create(image.exitSeconds, ofWindow(image.exitX, image.exitY))}));
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithItems(items);
    menu->setPosition(engine::Point{0, 0});
    menu->setEnabled(false);
    // The menu starts turning when the pictures have arrived and stops when they begin to leave:
    // 0.5 s of waiting and 1.6 s of turns. The angles 10, -20, 20, -20 and 10 add up to 0, so it
    // ends straight.
    menu->runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f), engine::RotateBy::create(0.2f, 10), engine::RotateBy::create(0.4f, -20),
         engine::RotateBy::create(0.4f, 20), engine::RotateBy::create(0.4f, -20), engine::RotateBy::create(0.2f, 10)}));
    engine::assignRetained(m_popup, menu);
    m_view->addChild(menu);
    m_view->runAction(engine::Sequence::create(
        {engine::Delay::create(0.9f), retainedCall(this, &ShakeToPaintController::playPrompt)}));
    m_view->runAction(engine::Sequence::create(
        {engine::Delay::create(2.5f), retainedCall(this, &ShakeToPaintController::finishShowPopup)}));
}

void ShakeToPaintController::playPrompt() {
    // The id is kept so that removeShakeToPaintPopup can cut the prompt short.
    m_promptSoundId = PaintSound::play("Pintaluma/sounds/painter/shake_to_paint.mp3");
}

void ShakeToPaintController::finishShowPopup() {
    // Both the timed step and removeShakeToPaintPopup end here, so a call that finds the pop-up
    // already gone must do nothing.
    if (m_popup == nullptr) return;
    m_popup->removeFromParent(true);
    engine::safeRelease(m_popup);
    m_popup = nullptr;
}

void ShakeToPaintController::removeShakeToPaintPopup(engine::Object*) {
    if (m_popup == nullptr) return;
    PaintSound::stop(m_promptSoundId);
    m_promptSoundId = -1;
    // Stops the waiting prompt and timed end, which could otherwise act on a pop-up shown later.
    // Rockets still waiting on the view are dropped too, and their tickets give the places back.
    if (m_view != nullptr) m_view->stopAllActions();
    finishShowPopup();
}
