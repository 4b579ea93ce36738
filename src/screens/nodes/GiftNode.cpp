/*
 * A one-second tick polls the pet model and turns its remaining time into the countdown text, the
 * bar's fill and the ready flag. Two flags carry the cycle: the tick trades armed for ready, a
 * press clears ready and hides the box, and the payout starts a new clock and arms the box again
 * after a pause. Without a model the tick does nothing and the prize is 0.
 */
#include "screens/nodes/GiftNode.h"

#include "core/log/qvAssert.h"
#include "framework/LayoutClasses.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "framework/widgets/NQProgressBar.h"
#include "model/GameCharacterInterface.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>

#include <cstdio>

namespace {

const char* const kTickKey = "GiftNode.tick";
const int kCountdownTag = 1;
const int kCountdownLabelTag = 2;
const int kProgressBarTag = 4;
// A gift clock further away than this is broken or was never started.
const int kLongestGiftSeconds = 86400;

// The gift box takes its place in the list of layout classes when the
// library loads.
[[maybe_unused]] const bool kRegistered = [] {
    LayoutClasses::setGiftNodeRegistration(&GiftNode::registerCcbNodeLoader, GiftNode::layoutClassName());
    return true;
}();

} // namespace

GiftNode* GiftNode::create() {
    return engine::createAutoreleased(new GiftNode(), [](GiftNode& node) { return node.init(); });
}

// Leaving the stage does not unschedule the tick, so it ends here; that is why onEnter checks for
// a running one.
GiftNode::~GiftNode() { unschedule(kTickKey); }

void GiftNode::onEnter() {
    NQPressableNodeT<engine::Node>::onEnter();
    NQViewController* controller = NQLayer::getRootViewController(this);
    m_petModel = controller != nullptr ? controller->getGameCharacter() : nullptr;
    if (!isScheduled(kTickKey))
        schedule(
            kTickKey, [this](float dt) { tick(dt); }, 1.0f);
}

// 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "1:02:05"; 125 gives "02:05".
std::string GiftNode::formatCountdown(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    }
    return text;
}

void GiftNode::tick(float) {
    if (m_petModel == nullptr) return;
    engine::Node* countdown = NQLayer::getChildByTagRecursive(this, kCountdownTag);
    auto* label = dynamic_cast<engine::LabelBMFont*>(NQLayer::getChildByTagRecursive(countdown, kCountdownLabelTag));
    auto* bar = dynamic_cast<NQProgressBar*>(NQLayer::getChildByTagRecursive(this, kProgressBarTag));
    if (countdown == nullptr) ::qv_assert(__FILE__, __LINE__, "GiftNode needs its countdown container (tag 1)");
    if (label == nullptr) ::qv_assert(__FILE__, __LINE__, "GiftNode needs its countdown label (tag 2 in tag 1)");
    if (bar == nullptr) ::qv_assert(__FILE__, __LINE__, "GiftNode needs its progress bar (tag 4)");

    int remaining = m_petModel->getGiftRemainingTimeInSeconds();
    // Exactly a day still passes. The time is read again because the restart changes it.
    if (remaining > kLongestGiftSeconds) {
        m_petModel->scheduleGift();
        remaining = m_petModel->getGiftRemainingTimeInSeconds();
    }

    if (remaining <= 0) {
        countdown->setVisible(false);
    } else {
        countdown->setVisible(true);
        label->setString(formatCountdown(remaining));
    }

    // The bar shows the elapsed share: 30 percent remaining fills it to 70.
    const float filled = 100.0f - m_petModel->getGiftRemainingTimeInPercents();
    if (bar->getPercentage() != filled) bar->setPercentage(filled, 0.9f);

    // Ready once per gift: the box stays unarmed until re-armed after paying.
    if (remaining <= 0 && m_armed) {
        m_ready = true;
        // The time can stay at 0 for many ticks; disarming keeps them from making an opened gift
        // ready again.
        m_armed = false;
    }
}

void GiftNode::pressed() {
    if (!m_ready) return;
    m_ready = false;
    m_armed = false;
    runAction(engine::Hide::create());
}

// The new clock starts before the box is armed, so a tick during the pause cannot make the old
// gift ready.
void GiftNode::prizeGiftPressed() {
    if (m_petModel != nullptr) m_petModel->scheduleGift();
    runAction(engine::Sequence::create({
        engine::Show::create(),
        engine::Delay::create(3.0f),
        engine::Call::create([this] { setClaimed(); }),
    }));
}

// Each call draws anew and overwrites the prize; getPrize repeats the last draw.
int GiftNode::randPrize() {
    m_prize = m_petModel != nullptr ? m_petModel->getGiftRandomPrize() : 0;
    return m_prize;
}
