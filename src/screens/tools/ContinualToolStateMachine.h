// The continual tool's machine: like the basic tool's, but the tool leaves a
// target again when moved off it, so it can visit one target after another
// in one drag. GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct ContinualToolState {
    enum Enum { ContinualToolIdle = 0, ContinualToolNotOverTarget = 1, ContinualToolOverTarget = 2 };
};

class ContinualToolControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(ContinualToolState::Enum state) = 0;
    // Asked on every move once the tool is picked up.
    virtual bool isToolOverTarget() = 0;
    // The tool has just reached a target.
    virtual void enteringTarget() = 0;
    // The tool has left its target (moved off it, or released over it).
    virtual void exitingTarget() = 0;
    // The tool was released (after exitingTarget when over a target).
    virtual void droppingTool() = 0;

protected:
    // Never deleted through this interface.
    ~ContinualToolControllInterface() = default;
};

class ContinualToolStateMachineImpl;

class ContinualToolStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit ContinualToolStateMachine(ContinualToolControllInterface& controller);
    // Sends no notification.
    ~ContinualToolStateMachine();
    ContinualToolStateMachine(const ContinualToolStateMachine&) = delete;
    ContinualToolStateMachine& operator=(const ContinualToolStateMachine&) = delete;

    // Enters ContinualToolIdle (anew when running). Each call below runs to
    // completion, controller calls included, before it returns.
    void start();
    void toolMoved();
    void toolReleased();

private:
    std::unique_ptr<ContinualToolStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
