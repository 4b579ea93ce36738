// The wound treatment with a zoomed-in view: the antiseptic is brought onto
// the wound and rubbed on the zoomed-in wound until the wound's goal of rubs
// is reached; the used bandage is taken off and put on the tray. While one
// tool is held, the other tool's events are unexpected (the "Error" alert).
// GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct WoundsState {
    enum Enum { WoundIdle = 0, HoldingAnticeptic = 1, HoldingBandage = 2, ApplyingAntiseptic = 3 };
};

class WoundsControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(WoundsState::Enum state) = 0;
    // One counted rub; rubsDone counts from 1 since the disinfection began.
    virtual void handleWoundRub(int rubsDone) = 0;
    // The disinfection was aborted before the goal.
    virtual void notifyDisinfectionAbortion() = 0;
    // The bandage reached the tray.
    virtual void notifyBandageRemoved() = 0;
    // The bandage was released away from the tray.
    virtual void notifyBandageDropped() = 0;
    // Asked on every move of the held antiseptic.
    virtual bool isTouchingWound() = 0;
    // Asked on every rub.
    virtual bool isTouchingZoomedinWound() = 0;
    // Asked on every move of the held bandage.
    virtual bool isTouchOverTray() = 0;
    // The goal, read when the disinfection begins.
    virtual int getTargetWoundRubsCount() = 0;

protected:
    // Never deleted through this interface.
    ~WoundsControllInterface() = default;
};

class WoundsStateMachineImpl;

class WoundsStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit WoundsStateMachine(WoundsControllInterface& controller);
    // Sends no notification.
    ~WoundsStateMachine();
    WoundsStateMachine(const WoundsStateMachine&) = delete;
    WoundsStateMachine& operator=(const WoundsStateMachine&) = delete;

    // Enters WoundIdle (anew when running). Each call below runs to
    // completion, controller calls included, before it returns.
    void start();
    void antisepticMoved();
    void antisepticReleased();
    void antisepticRubbed();
    void disinfectionAborted();
    void bandageMoved();
    void bandageReleased();

private:
    std::unique_ptr<WoundsStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
