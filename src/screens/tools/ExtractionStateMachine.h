// The extraction tool's machine: the tool picks a target up and carries it
// to the tray. Its two transient states (the target dropped, the target on
// the tray) hand over to the next state within the same call, so a caller
// never finds them active: a release while carrying reports 2, 3, 0 within
// one toolReleased(), reaching the tray reports 4, 1 within one toolMoved().
// The machine calls no transition actions; the controller acts on the state
// numbers. GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct ExtractionState {
    enum Enum { ExtractionToolIdle = 0, ToolEmpty = 1, ToolWithTarget = 2, TargetDropped = 3, TargetOnTray = 4 };
};

class ExtractionControllInterface {
public:
    // Each state entered, including the initial one at start() and the two
    // transient ones.
    virtual void notifyStateChange(ExtractionState::Enum state) = 0;
    // Asked on every move while the tool is empty.
    virtual bool isToolOnTarget() = 0;
    // Asked on every move while the tool carries a target.
    virtual bool isToolOnTray() = 0;

protected:
    // Never deleted through this interface.
    ~ExtractionControllInterface() = default;
};

class ExtractionStateMachineImpl;

class ExtractionStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit ExtractionStateMachine(ExtractionControllInterface& controller);
    // Sends no notification.
    ~ExtractionStateMachine();
    ExtractionStateMachine(const ExtractionStateMachine&) = delete;
    ExtractionStateMachine& operator=(const ExtractionStateMachine&) = delete;

    // Enters ExtractionToolIdle (anew when running). Each call below runs to
    // completion, controller calls and transient states included, before it
    // returns.
    void start();
    void toolMoved();
    void toolReleased();

private:
    std::unique_ptr<ExtractionStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
