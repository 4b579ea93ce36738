// The bruise treatment: a fresh band-aid is put on the bruise, a used one is
// taken off and put on the tray. While one band-aid is held, the other's
// events are unexpected (the "Error" alert). GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct BruisesState {
    enum Enum { BruiseIdle = 0, HoldingUsedBandAid = 1, HoldingFreshBandAid = 2 };
};

class BruisesControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(BruisesState::Enum state) = 0;
    // The fresh band-aid reached the bruise.
    virtual void notifyBandAidAdheredToBruise() = 0;
    // The used band-aid reached the tray.
    virtual void notifyBandAidRemoved() = 0;
    // The used band-aid was released away from the tray.
    virtual void notifyUsedBandAidDropped() = 0;
    // Asked on every move of the fresh band-aid.
    virtual bool isTouchingBruise() = 0;
    // Asked on every move of the used band-aid.
    virtual bool isTouchOverTray() = 0;

protected:
    // Never deleted through this interface.
    ~BruisesControllInterface() = default;
};

class BruisesStateMachineImpl;

class BruisesStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit BruisesStateMachine(BruisesControllInterface& controller);
    // Sends no notification.
    ~BruisesStateMachine();
    BruisesStateMachine(const BruisesStateMachine&) = delete;
    BruisesStateMachine& operator=(const BruisesStateMachine&) = delete;

    // Enters BruiseIdle (anew when running). Each call below runs to
    // completion, controller calls included, before it returns.
    void start();
    void freshBandAidMoved();
    void freshBandAidDropped();
    void usedBandAidMoved();
    void usedBandAidDropped();

private:
    std::unique_ptr<BruisesStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
