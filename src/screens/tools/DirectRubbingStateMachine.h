// The direct rubbing tool's machine: every move over a target while the
// tool is held is one stroke that uses up one unit of the target's life.
// The controller keeps the true life of each target; the machine reads it at
// every stroke and leaves the holding state when a stroke used the target
// up, while the finger is still down (the next move holds again).
// GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct DirectRubbingState {
    enum Enum { DirectOintmentIdle = 0, DirectHoldingTool = 1 };
};

class RubbingControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(DirectRubbingState::Enum state) = 0;
    // One stroke on the touched target; remainingLife is its life after the
    // stroke (0 or less: used up).
    virtual void handleTargetRub(int remainingLife) = 0;
    // Asked on every move while the tool is held.
    virtual bool isTouchingTarget() = 0;
    // The touched target's life before this stroke (asked after a true
    // isTouchingTarget).
    virtual int getTargetRemainingLife() = 0;

protected:
    // Never deleted through this interface.
    ~RubbingControllInterface() = default;
};

class DirectRubbingStateMachineImpl;

class DirectRubbingStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit DirectRubbingStateMachine(RubbingControllInterface& controller);
    // Sends no notification.
    ~DirectRubbingStateMachine();
    DirectRubbingStateMachine(const DirectRubbingStateMachine&) = delete;
    DirectRubbingStateMachine& operator=(const DirectRubbingStateMachine&) = delete;

    // Enters DirectOintmentIdle (anew when running). Each call below runs to
    // completion, controller calls included, before it returns.
    void start();
    void toolMoved();
    void toolReleased();

private:
    std::unique_ptr<DirectRubbingStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
