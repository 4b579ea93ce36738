/*
 * Follows a tool that can enter and leave targets repeatedly within one drag. Moves and releases
 * are turned into Boost.Statechart events, and the current state compares the controller's answer
 * with what it already stands for, so a callback is made only when the tool crosses onto or off a
 * target. Target callbacks come before the new state is reported. As with any such machine,
 * start() has to come before the first event.
 */
#include "screens/tools/ContinualToolStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct ContinualToolIdle;

class ContinualToolStateMachineImpl : public StrictStateMachine<ContinualToolStateMachineImpl, ContinualToolIdle> {
public:
    explicit ContinualToolStateMachineImpl(ContinualToolControllInterface& controller) : m_controller(controller) {}
    ContinualToolControllInterface& controller() const { return m_controller; }

private:
    ContinualToolControllInterface& m_controller;
};

struct ContinualToolNotOverTarget;
struct ContinualToolOverTarget;

// Picking up is a step of its own: the move that leaves this state doesn't query the target. A
// stray release is consumed and causes no callback.
struct ContinualToolIdle : sc::state<ContinualToolIdle, ContinualToolStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvDrag, ContinualToolNotOverTarget>, sc::in_state_reaction<EvRelease>>;

    explicit ContinualToolIdle(my_context ctx) : my_base(ctx) {
        context<ContinualToolStateMachineImpl>().controller().notifyStateChange(ContinualToolState::ContinualToolIdle);
    }
};

struct ContinualToolNotOverTarget : sc::state<ContinualToolNotOverTarget, ContinualToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::custom_reaction<EvRelease>>;

    explicit ContinualToolNotOverTarget(my_context ctx) : my_base(ctx) {
        context<ContinualToolStateMachineImpl>().controller().notifyStateChange(
            ContinualToolState::ContinualToolNotOverTarget);
    }
    sc::result react(const EvDrag&) {
        ContinualToolControllInterface& controller = context<ContinualToolStateMachineImpl>().controller();
        // While the tool stays off target, each move ends here and nothing is reported, so the
        // controller isn't flooded with repeated states.
        if (!controller.isToolOverTarget()) return discard_event();
        controller.enteringTarget();
        return transit<ContinualToolOverTarget>();
    }
    sc::result react(const EvRelease&) {
        context<ContinualToolStateMachineImpl>().controller().droppingTool();
        return transit<ContinualToolIdle>();
    }
};

// Being in this state means that enteringTarget has been called and exitingTarget has not. Both
// reactions that leave it make the exit call, which keeps the two paired during a drag. Calling
// start() again or destroying the machine in this state makes no exit call.
struct ContinualToolOverTarget : sc::state<ContinualToolOverTarget, ContinualToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::custom_reaction<EvRelease>>;

    explicit ContinualToolOverTarget(my_context ctx) : my_base(ctx) {
        context<ContinualToolStateMachineImpl>().controller().notifyStateChange(
            ContinualToolState::ContinualToolOverTarget);
    }
    // Still over a target: the controller may have switched to another one
    // while answering, which needs no new state.
    sc::result react(const EvDrag&) {
        ContinualToolControllInterface& controller = context<ContinualToolStateMachineImpl>().controller();
        if (controller.isToolOverTarget()) return discard_event();
        // droppingTool isn't called, because the tool is still in hand. Moving on, off and then
        // releasing gives enteringTarget, exitingTarget, droppingTool.
        controller.exitingTarget();
        return transit<ContinualToolNotOverTarget>();
    }
    sc::result react(const EvRelease&) {
        ContinualToolControllInterface& controller = context<ContinualToolStateMachineImpl>().controller();
        // The release trusts the state and doesn't query the position again, so the exit is
        // reported even if the tool has slipped off since the last move. Exit comes before drop,
        // so the controller can finish with the target while the tool still counts as held.
        controller.exitingTarget();
        controller.droppingTool();
        return transit<ContinualToolIdle>();
    }
};

ContinualToolStateMachine::ContinualToolStateMachine(ContinualToolControllInterface& controller)
    : m_impl(std::make_unique<ContinualToolStateMachineImpl>(controller)) {}

// Defined where the implementation is complete, which unique_ptr requires for deletion.
ContinualToolStateMachine::~ContinualToolStateMachine() = default;

void ContinualToolStateMachine::start() { m_impl->initiate(); }
void ContinualToolStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void ContinualToolStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

} // namespace DoctorGame
