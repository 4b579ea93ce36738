// The pet screen's gift box, layout class "GiftNode": it fills up over real
// time, with a countdown label and a progress bar, until the next gift can be
// opened for a random coin prize. The gift's timing and prize live in the pet
// model; the box polls it once a second while it lives. Opening the box,
// showing the prize and paying it are the pet screen's, which calls the
// operations below. As a pressable node it posts the pressable family when
// touched.
//
// Layout children it needs (a missing one is a broken invariant): tag 1, the
// countdown container, with a bitmap-font label of tag 2 inside; tag 4, an
// NQProgressBar.
//
// States: armed and counting -> ready (the countdown reached 0) -> opened
// (pressed: hidden, not armed) -> prizeGiftPressed: shown again, a new gift
// counting, re-armed 3 s later. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQPressableNode.h"

#include <engine/Node.h>
#include <engine/layout/NodeLoader.h>

#include <string>

class GameCharacterInterface;

class GiftNode : public NQPressableNodeT<engine::Node>,
                 public CcbNode<GiftNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    // A new autoreleased box; null when its initialisation fails.
    static GiftNode* create();
    ~GiftNode() override;

    // Takes the pet model of its screen and starts the one-second tick.
    void onEnter() override;

    // The once-a-second poll of the model: restarts a gift clock more than
    // a day away, writes the countdown, moves the bar and makes an armed
    // gift ready when the time is up.
    void tick(float dt);

    // A ready gift is opened: not ready, not armed, hidden. Nothing before.
    void pressed();
    // After the prize is paid: the next gift starts, the box shows again and
    // is re-armed 3 s later.
    void prizeGiftPressed();
    // Re-arms the box: the next countdown end makes it ready.
    void setClaimed() { m_armed = true; }

    // The prize drawn from the model for this gift (0 without a model).
    int randPrize();
    int getPrize() const { return m_prize; }
    // The prize in decimal.
    std::string getPrizeString() const { return std::to_string(m_prize); }
    // The screen's timeline for a ready gift.
    static std::string getReadyAnimation() { return "giftReady"; }

    bool isReady() const { return m_ready; }
    bool isArmed() const { return m_armed; }
    GameCharacterInterface* getGameCharacter() const { return m_petModel; }

    // The countdown text of seconds (more than 0): "h:mm:ss" with whole
    // hours, else "mm:ss".
    static std::string formatCountdown(int seconds);

private:
    bool m_ready = false;
    bool m_armed = true;
    int m_prize = 0;
    GameCharacterInterface* m_petModel = nullptr; // the screen's; null off a screen
};
