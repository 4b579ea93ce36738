// The basic tool's machine: picked up, over a target, dropped. The tool node
// is the controller: it reports each move and release, answers whether the
// tool is over a target, and hears every state entered (as its number) and
// the two transition actions. Once over a target the tool stays there until
// released. GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct BasicToolState {
    enum Enum { ToolIdle = 0, ToolNotOverTarget = 1, ToolOverTarget = 2 };
};

class BasicToolControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(BasicToolState::Enum state) = 0;
    // Asked on every move while the tool is not over a target.
    virtual bool isToolOverTarget() = 0;
    // The tool has just reached a target (before ToolOverTarget is reported).
    virtual void enteringTarget() = 0;
    // The tool was released away from any target (before ToolIdle).
    virtual void droppingTool() = 0;

protected:
    // Never deleted through this interface.
    ~BasicToolControllInterface() = default;
};

class BasicToolStateMachineImpl;

class BasicToolStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit BasicToolStateMachine(BasicToolControllInterface& controller);
    // Sends no notification.
    ~BasicToolStateMachine();
    BasicToolStateMachine(const BasicToolStateMachine&) = delete;
    BasicToolStateMachine& operator=(const BasicToolStateMachine&) = delete;

    // Enters ToolIdle (anew when running). Each call below runs to completion,
    // controller calls included, before it returns.
    void start();
    void toolMoved();
    void toolReleased();

private:
    std::unique_ptr<BasicToolStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
