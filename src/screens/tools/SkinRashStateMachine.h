// The skin-rash treatment: the ointment is picked up, brought onto the rash
// (which opens a zoomed-in view of it) and rubbed there until the rash's goal
// of rubs is reached. Only rubs on the zoomed-in rash count. A drag or
// release of the ointment while rubbing, or a rub at any other time, is
// unexpected (the "Error" alert). GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct SkinRashState {
    enum Enum { OintmentIdle = 0, HoldingOintment = 1, RubbingOintment = 2 };
};

class SkinRashControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void notifyStateChange(SkinRashState::Enum state) = 0;
    // One counted rub; rubsDone counts from 1 since rubbing began.
    virtual void handleRashRub(int rubsDone) = 0;
    // Rubbing was aborted before the goal.
    virtual void notifyRubbingAbortion() = 0;
    // Asked on every move of the held ointment.
    virtual bool isTouchingSkinRash() = 0;
    // Asked on every rub.
    virtual bool isTouchingZoomedinSkinRash() = 0;
    // The goal, read when rubbing begins (0 or less: the first counted rub
    // ends the treatment).
    virtual int getTargetRashRubsCount() = 0;

protected:
    // Never deleted through this interface.
    ~SkinRashControllInterface() = default;
};

class SkinRashStateMachineImpl;

class SkinRashStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit SkinRashStateMachine(SkinRashControllInterface& controller);
    // Sends no notification.
    ~SkinRashStateMachine();
    SkinRashStateMachine(const SkinRashStateMachine&) = delete;
    SkinRashStateMachine& operator=(const SkinRashStateMachine&) = delete;

    // Enters OintmentIdle (anew when running). Each call below runs to
    // completion, controller calls included, before it returns.
    void start();
    void ointmentMoved();
    void ointmentReleased();
    void rashRubbed();
    void rubbingAborted();

private:
    std::unique_ptr<SkinRashStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
