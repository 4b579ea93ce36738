/*
 * Keeps a tutorial stage's clock and plays its timelines through the screen. Each tick runs the
 * stage's own onTick first, then starts the configured timelines that are due, and only then
 * advances the count, so a startAt of 0 fires on the first tick. Leaving plays the leave
 * timelines, and two helpers fade a node tree or reset a timeline.
 */
#include "screens/tutorial1/ITutorialState.h"

#include "core/log/qvLog.h"
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Node.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <cmath>

ITutorialState::~ITutorialState() { m_observers.clear(); }

void ITutorialState::onExit() {
    if (m_leaveDone || m_screen == nullptr) return;
    // Set before the timelines run, and only when there is a screen, so a call without one leaves
    // them to a later call.
    m_leaveDone = true;
    for (const TutorialAnimationEntry& entry : m_config.leaveAnimations)
        m_screen->runAnimation(entry.name, nullptr, false);
}

void ITutorialState::tick() {
    onTick();
    // In tenths of a second, rounded, so that whole-tick times compare exactly.
    const auto tenths = [](double seconds) { return std::llround(seconds * 10.0); };
    for (TutorialAnimationEntry& entry : m_config.animations) {
        // For a repeating entry, fired picks the next due time: startAt 2 with repeatEvery 3 gives
        // 20, 50, then 80 tenths. An entry fires at most once per tick.
        const bool due = entry.repeatEvery == 0
                             ? entry.fired == 0 && m_ticks >= tenths(entry.startAt)
                             : m_ticks >= tenths(entry.startAt + static_cast<double>(entry.fired) * entry.repeatEvery);
        if (!due) continue;
        if (m_screen != nullptr && m_screen->hasAnimation(entry.name))
            m_screen->runAnimation(entry.name, nullptr, false);
        qvLog(QvLogLevel::Debug, "QV", "running animation %s\n", entry.name.c_str());
        // Counted even if the screen lacks the timeline; otherwise a one-shot entry would be tried
        // again on every tick.
        ++entry.fired;
    }
    ++m_ticks;
}

namespace {

// Every node of the tree runs its own sequence. With times 3 that is an instant fade-out and seven
// fades of 0.3 s, 2.1 s in all.
void fade(engine::Node* node, int times) {
    std::vector<engine::FiniteTimeAction*> steps{engine::FadeOut::create(0)};
    for (int i = 0; i < times; ++i) {
        steps.push_back(engine::FadeIn::create(ITutorialState::kFadeSeconds));
        steps.push_back(engine::FadeOut::create(ITutorialState::kFadeSeconds));
    }
    steps.push_back(engine::FadeIn::create(ITutorialState::kFadeSeconds));
    node->runAction(engine::Sequence::create(steps));
    for (engine::Node* child : node->getChildren()) fade(child, times);
}

} // namespace

void ITutorialState::runFadeInOutAnimation(engine::Node* node, int times) {
    if (node != nullptr) fade(node, times == 0 ? kDefaultFadeTimes : times);
}

void ITutorialState::stopAnimation(const std::string& managerName, const std::string& timeline) {
    if (m_screen == nullptr) return;
    if (engine::NQCCBAnimationManager* manager = m_screen->getAnimationManager(managerName)) {
        manager->resetAnimations(timeline, true);
    }
}
