/*
 * Runs the x-ray and cast steps as a Boost.Statechart machine: each public method wraps its call
 * in an event, the active state's reactions choose the next state, and each state's constructor
 * reports its number to the controller. A full treatment goes Idle, XrayMoving, FractureFound,
 * CastMoving and back to Idle. The states hold no data of their own and reach the controller
 * through the machine. start() has to come before the events, since it enters the first state.
 */
#include "screens/tools/FractureStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

// Declared ahead because the machine's base takes its initial state as a template argument; an
// incomplete type is enough there.
struct Idle;

class FractureStateMachineImpl : public StrictStateMachine<FractureStateMachineImpl, Idle> {
public:
    explicit FractureStateMachineImpl(FracturesControllInterface& controller) : m_controller(controller) {}
    FracturesControllInterface& controller() const { return m_controller; }

private:
    FracturesControllInterface& m_controller;
};

struct XrayMoving;
struct FractureFound;
struct CastMoving;

struct Idle : sc::state<Idle, FractureStateMachineImpl> {
    using reactions = sc::transition<EvXrayMoved, XrayMoving>;

    explicit Idle(my_context ctx) : my_base(ctx) {
        context<FractureStateMachineImpl>().controller().reportState(FractureState::Idle);
    }
};

struct XrayMoving : sc::state<XrayMoving, FractureStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvXrayMoved>, sc::transition<EvXrayDropped, Idle>>;

    explicit XrayMoving(my_context ctx) : my_base(ctx) {
        context<FractureStateMachineImpl>().controller().reportState(FractureState::XrayMoving);
    }
    // Off the fracture the state object stays in place, so state 1 is not reported again. On a hit
    // the controller gets reportXrayOnFracture() first and state 2 after it, because transit
    // constructs FractureFound. transit also destroys this state, so nothing may touch its members
    // afterwards.
    sc::result react(const EvXrayMoved&) {
        FracturesControllInterface& controller = context<FractureStateMachineImpl>().controller();
        if (!controller.isXrayOnFracture()) return discard_event();
        controller.reportXrayOnFracture();
        return transit<FractureFound>();
    }
};

struct FractureFound : sc::state<FractureFound, FractureStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvCastMoved, CastMoving>, sc::transition<EvCancelCast, Idle>,
                                       sc::custom_reaction<EvXrayMoved>>;

    explicit FractureFound(my_context ctx) : my_base(ctx) {
        context<FractureStateMachineImpl>().controller().reportState(FractureState::FractureFound);
    }
    // This move only leaves the state: isXrayOnFracture() is not asked until the next one, so an
    // x-ray still over the fracture is found again one move later. The controller sees hideTray(),
    // then state 1.
    sc::result react(const EvXrayMoved&) {
        context<FractureStateMachineImpl>().controller().hideTray();
        return transit<XrayMoving>();
    }
};

// A dropped cast goes back to FractureFound, which reports state 2 again but without a second
// reportXrayOnFracture().
struct CastMoving : sc::state<CastMoving, FractureStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvCastMoved>, sc::transition<EvCastDropped, FractureFound>>;

    explicit CastMoving(my_context ctx) : my_base(ctx) {
        context<FractureStateMachineImpl>().controller().reportState(FractureState::CastMoving);
    }
    sc::result react(const EvCastMoved&) {
        FracturesControllInterface& controller = context<FractureStateMachineImpl>().controller();
        if (!controller.isCastOnFracture()) return discard_event();
        controller.reportCastOnFracture();
        return transit<Idle>();
    }
};

FractureStateMachine::FractureStateMachine(FracturesControllInterface& controller)
    : m_impl(std::make_unique<FractureStateMachineImpl>(controller)) {}

// Defined here, where the implementation class is complete, because unique_ptr needs the full type
// to delete it.
FractureStateMachine::~FractureStateMachine() = default;

void FractureStateMachine::start() { m_impl->initiate(); }
void FractureStateMachine::xrayMoved() { m_impl->process_event(EvXrayMoved()); }
void FractureStateMachine::xrayDropped() { m_impl->process_event(EvXrayDropped()); }
void FractureStateMachine::castMoved() { m_impl->process_event(EvCastMoved()); }
void FractureStateMachine::castDropped() { m_impl->process_event(EvCastDropped()); }
void FractureStateMachine::cancelCast() { m_impl->process_event(EvCancelCast()); }

} // namespace DoctorGame
