/*
 * Runs the treatment of a bruise as a Boost.Statechart machine in which at most one band-aid,
 * fresh or used, is held at a time. Each public call becomes its own event type, so the current
 * state can tell which band-aid moved. Reaching the goal or letting go both lead back to
 * BruiseIdle, and the controller hears the outcome, where there is one, before that state is
 * reported. The machine has to be started before it is sent events.
 */
#include "screens/tools/BruisesStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct BruiseIdle;

class BruisesStateMachineImpl : public StrictStateMachine<BruisesStateMachineImpl, BruiseIdle> {
public:
    explicit BruisesStateMachineImpl(BruisesControllInterface& controller) : m_controller(controller) {}
    BruisesControllInterface& controller() const { return m_controller; }

private:
    BruisesControllInterface& m_controller;
};

struct HoldingUsedBandAid;
struct HoldingFreshBandAid;

// Both releases are accepted here because a band-aid that reaches its goal returns the machine to
// idle while the finger may still be down. For a fresh one: the first move enters
// HoldingFreshBandAid, a later move that touches the bruise reports it adhered and goes idle, and
// the release that follows is consumed quietly. A further move before that release would start a
// new hold.
struct BruiseIdle : sc::state<BruiseIdle, BruisesStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvMoveFreshBandAid, HoldingFreshBandAid>,
                         sc::transition<EvMoveUsedBandAid, HoldingUsedBandAid>,
                         sc::in_state_reaction<EvReleaseFreshBandAid>, sc::in_state_reaction<EvReleaseUsedBandAid>>;

    explicit BruiseIdle(my_context ctx) : my_base(ctx) {
        context<BruisesStateMachineImpl>().controller().notifyStateChange(BruisesState::BruiseIdle);
    }
};

struct HoldingUsedBandAid : sc::state<HoldingUsedBandAid, BruisesStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvMoveUsedBandAid>, sc::custom_reaction<EvReleaseUsedBandAid>>;

    explicit HoldingUsedBandAid(my_context ctx) : my_base(ctx) {
        context<BruisesStateMachineImpl>().controller().notifyStateChange(BruisesState::HoldingUsedBandAid);
    }
    sc::result react(const EvMoveUsedBandAid&) {
        BruisesControllInterface& controller = context<BruisesStateMachineImpl>().controller();
        // discard_event marks the move as handled, so a move away from the tray keeps the hold and
        // doesn't count as unexpected.
        if (!controller.isTouchOverTray()) return discard_event();
        controller.notifyBandAidRemoved();
        return transit<BruiseIdle>();
    }
    // The tray isn't asked about here, since only moves check it. A first move followed directly
    // by a release therefore reports a drop, wherever the finger is.
    sc::result react(const EvReleaseUsedBandAid&) {
        context<BruisesStateMachineImpl>().controller().notifyUsedBandAidDropped();
        return transit<BruiseIdle>();
    }
};

// A fresh band-aid released anywhere just goes back, with no notification.
struct HoldingFreshBandAid : sc::state<HoldingFreshBandAid, BruisesStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvMoveFreshBandAid>, sc::transition<EvReleaseFreshBandAid, BruiseIdle>>;

    explicit HoldingFreshBandAid(my_context ctx) : my_base(ctx) {
        context<BruisesStateMachineImpl>().controller().notifyStateChange(BruisesState::HoldingFreshBandAid);
    }
    sc::result react(const EvMoveFreshBandAid&) {
        BruisesControllInterface& controller = context<BruisesStateMachineImpl>().controller();
        // The move that started the hold never gets here, so the bruise is first tested on the
        // second move.
        if (!controller.isTouchingBruise()) return discard_event();
        controller.notifyBandAidAdheredToBruise();
        return transit<BruiseIdle>();
    }
};

BruisesStateMachine::BruisesStateMachine(BruisesControllInterface& controller)
    : m_impl(std::make_unique<BruisesStateMachineImpl>(controller)) {}

// Has to stay in this source file, where unique_ptr can see the complete implementation type.
BruisesStateMachine::~BruisesStateMachine() = default;

void BruisesStateMachine::start() { m_impl->initiate(); }
void BruisesStateMachine::freshBandAidMoved() { m_impl->process_event(EvMoveFreshBandAid()); }
void BruisesStateMachine::freshBandAidDropped() { m_impl->process_event(EvReleaseFreshBandAid()); }
void BruisesStateMachine::usedBandAidMoved() { m_impl->process_event(EvMoveUsedBandAid()); }
void BruisesStateMachine::usedBandAidDropped() { m_impl->process_event(EvReleaseUsedBandAid()); }

} // namespace DoctorGame
