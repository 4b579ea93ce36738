// The tray's machine: the tray slides in and out by layout animations whose
// ends are reported back (entered(), exited()). A request that arrives during
// an animation is remembered as one pending reversal, the last request
// winning; a running animation is never cut short. Entering a shown tray or
// hiding a hidden one is unexpected (the "Error" alert). GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct TrayState {
    enum Enum { Hidden = 0, Entering = 1, Shown = 2, Exiting = 3 };
};

class TrayControllInterface {
public:
    // Each state entered, including the initial one at start(): the
    // controller runs the tray's animations from these.
    virtual void notifyStateChange(TrayState::Enum state) = 0;

protected:
    // Never deleted through this interface.
    ~TrayControllInterface() = default;
};

class TrayStateMachineImpl;

class TrayStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit TrayStateMachine(TrayControllInterface& controller);
    // Sends no notification.
    ~TrayStateMachine();
    TrayStateMachine(const TrayStateMachine&) = delete;
    TrayStateMachine& operator=(const TrayStateMachine&) = delete;

    // Enters Hidden (anew when running). Each call below runs to completion,
    // the controller's notification included, before it returns.
    void start();
    // Requests.
    void enter();
    void exit();
    // Ends of the entering and exiting animations.
    void entered();
    void exited();

private:
    std::unique_ptr<TrayStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
