// The wound treatment without a zoomed-in view: the antiseptic is rubbed by
// dragging it over the wound, each touching move one rub; the controller
// keeps the wound's remaining count and the machine reads it at every rub
// (as the direct rubbing tool reads a target's life). The used bandage is
// taken off and put on the tray. While one tool is held, the other tool's
// events are unexpected (the "Error" alert). GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct WoundsDirectState {
    enum Enum { DirectWoundIdle = 0, DirectHoldingAnticeptic = 1, DirectHoldingBandage = 2 };
};

class WoundsDirectControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(WoundsDirectState::Enum state) = 0;
    // One rub; remaining is the wound's count after it (0 or less: done).
    virtual void handleWoundRub(int remaining) = 0;
    // The bandage reached the tray.
    virtual void notifyBandageRemoved() = 0;
    // The bandage was released away from the tray.
    virtual void notifyBandageDropped() = 0;
    // Asked on every move of the held antiseptic.
    virtual bool isTouchingWound() = 0;
    // Asked on every move of the held bandage.
    virtual bool isTouchOverTray() = 0;
    // The wound's remaining count before this rub (asked after a true
    // isTouchingWound).
    virtual int getTargetWoundRubsCount() = 0;

protected:
    // Never deleted through this interface.
    ~WoundsDirectControllInterface() = default;
};

class WoundsDirectStateMachineImpl;

class WoundsDirectStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit WoundsDirectStateMachine(WoundsDirectControllInterface& controller);
    // Sends no notification.
    ~WoundsDirectStateMachine();
    WoundsDirectStateMachine(const WoundsDirectStateMachine&) = delete;
    WoundsDirectStateMachine& operator=(const WoundsDirectStateMachine&) = delete;

    // Enters DirectWoundIdle (anew when running). Each call below runs to
    // completion, controller calls included, before it returns.
    void start();
    void antisepticMoved();
    void antisepticReleased();
    void bandageMoved();
    void bandageReleased();

private:
    std::unique_ptr<WoundsDirectStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
