// The fracture treatment: the x-ray is moved over the pet until it finds the
// fracture, then the cast is put on it. In Idle only an x-ray move is
// expected; any other event there raises the "Error" alert. GL thread only.
#pragma once

#include <memory>

namespace DoctorGame {

struct FractureState {
    enum Enum { Idle = 0, XrayMoving = 1, FractureFound = 2, CastMoving = 3 };
};

class FracturesControllInterface {
public:
    // Each state entered, including the initial one at start().
    virtual void reportState(FractureState::Enum state) = 0;
    // Asked on every move of the x-ray.
    virtual bool isXrayOnFracture() = 0;
    // Asked on every move of the cast.
    virtual bool isCastOnFracture() = 0;
    // The x-ray has found the fracture.
    virtual void reportXrayOnFracture() = 0;
    // The cast is on the fracture: the treatment is done.
    virtual void reportCastOnFracture() = 0;
    // The x-ray is moved again after the fracture was found.
    virtual void hideTray() = 0;

protected:
    // Never deleted through this interface.
    ~FracturesControllInterface() = default;
};

class FractureStateMachineImpl;

class FractureStateMachine {
public:
    // controller must outlive the machine. Not started.
    explicit FractureStateMachine(FracturesControllInterface& controller);
    // Sends no notification.
    ~FractureStateMachine();
    FractureStateMachine(const FractureStateMachine&) = delete;
    FractureStateMachine& operator=(const FractureStateMachine&) = delete;

    // Enters Idle (anew when running). Each call below runs to completion,
    // controller calls included, before it returns.
    void start();
    void xrayMoved();
    void xrayDropped();
    void castMoved();
    void castDropped();
    void cancelCast();

private:
    std::unique_ptr<FractureStateMachineImpl> m_impl; // never null
};

} // namespace DoctorGame
