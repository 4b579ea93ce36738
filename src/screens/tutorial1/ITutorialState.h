// A stage of the first tutorial is run by a state object: the screen picks
// it by the stage's name, enters it, ticks it every 0.1 s and leaves it.
// The base plays the stage's timed timelines and, on leaving, its leave
// timelines (once per state object).
//
// The state's time counts whole ticks: t = ticks x 0.1 s, and a timed entry
// is due once the tick count reaches its time in tenths. Adding 0.1 s in a
// float would drift (2.0 would only be reached on the 22nd tick), so
// "startAt" 2 with "repeateEvery" 3 fires at t = 2, 5, 8 exactly.
#pragma once

#include "screens/tutorial1/TutorialStages.h"

#include "nqs/notification/NotificationCenter.h"

#include <string>
#include <vector>

class MoplinMibbiTutorialViewController;

namespace engine {
class Node;
}

class ITutorialState {
public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr int kDefaultFadeTimes = 3;
    static constexpr float kFadeSeconds = 0.3f;

    ITutorialState() = default;
    virtual ~ITutorialState();
    ITutorialState(const ITutorialState&) = delete;
    ITutorialState& operator=(const ITutorialState&) = delete;

    virtual void onEnter() {}
    virtual void onConsumeTool(const std::string& /*toolId*/, int /*count*/) {}
    virtual void onTick() {}
    // Runs the stage's leave timelines, once per state object.
    virtual void onExit();

    // onTick, the due timed timelines in order, then the time grows.
    void tick();

    // Node and its descendants fade out at once, then times (0: 3) times in
    // and out over 0.3 s each, then in.
    static void runFadeInOutAnimation(engine::Node* node, int times);
    // Resets timeline in the screen's animation manager named managerName;
    // nothing when there is none.
    void stopAnimation(const std::string& managerName, const std::string& timeline);

    void setScreen(MoplinMibbiTutorialViewController* screen) { m_screen = screen; }
    void setConfig(const StageConfig& config) { m_config = config; }
    const StageConfig& getConfig() const { return m_config; }
    float getTime() const { return static_cast<float>(m_ticks) * kTickSeconds; }
    int getTicks() const { return m_ticks; }
    bool isLeaveDone() const { return m_leaveDone; }

protected:
    MoplinMibbiTutorialViewController* screen() const { return m_screen; }
    // Observers the state keeps (removed with it).
    std::vector<NQS::NotificationRegistration> m_observers;

private:
    MoplinMibbiTutorialViewController* m_screen = nullptr;
    int m_ticks = 0;
    StageConfig m_config;
    bool m_leaveDone = false;
};

// A state that only ticks: the base's timed timelines and leave timelines.
class TutorialStateTicking : public ITutorialState {};
