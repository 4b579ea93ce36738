/*
 * Follows one drag of a tool through three Boost.Statechart states and reports each step to the
 * controller. The public calls become EvDrag and EvRelease, and the current state alone decides
 * what they mean. The states store nothing themselves: they reach the controller through the
 * machine and ask it where the tool is. Call start() before the first event, since no state is
 * active to react until then.
 */
#include "screens/tools/BasicToolStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

// Declared ahead because the machine names its initial state as a template argument, while the
// state's own code needs the complete machine.
struct ToolIdle;

class BasicToolStateMachineImpl : public StrictStateMachine<BasicToolStateMachineImpl, ToolIdle> {
public:
    explicit BasicToolStateMachineImpl(BasicToolControllInterface& controller) : m_controller(controller) {}
    BasicToolControllInterface& controller() const { return m_controller; }

private:
    BasicToolControllInterface& m_controller;
};

struct ToolNotOverTarget;
struct ToolOverTarget;

// The first move only picks the tool up and doesn't ask about a target, so a tool picked up on top
// of one enters it on the second move. A release while idle is consumed without effect.
struct ToolIdle : sc::state<ToolIdle, BasicToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvDrag, ToolNotOverTarget>, sc::in_state_reaction<EvRelease>>;

    explicit ToolIdle(my_context ctx) : my_base(ctx) {
        context<BasicToolStateMachineImpl>().controller().notifyStateChange(BasicToolState::ToolIdle);
    }
};

struct ToolNotOverTarget : sc::state<ToolNotOverTarget, BasicToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::custom_reaction<EvRelease>>;

    explicit ToolNotOverTarget(my_context ctx) : my_base(ctx) {
        context<BasicToolStateMachineImpl>().controller().notifyStateChange(BasicToolState::ToolNotOverTarget);
    }
    sc::result react(const EvDrag&) {
        BasicToolControllInterface& controller = context<BasicToolStateMachineImpl>().controller();
        if (!controller.isToolOverTarget()) return discard_event();
        // Called before transit, which destroys this state object; nothing may touch the state's
        // members after it.
        controller.enteringTarget();
        return transit<ToolOverTarget>();
    }
    sc::result react(const EvRelease&) {
        context<BasicToolStateMachineImpl>().controller().droppingTool();
        return transit<ToolIdle>();
    }
};

// Moving off the target does not leave it: only the release does.
struct ToolOverTarget : sc::state<ToolOverTarget, BasicToolStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvRelease, ToolIdle>, sc::in_state_reaction<EvDrag>>;

    explicit ToolOverTarget(my_context ctx) : my_base(ctx) {
        context<BasicToolStateMachineImpl>().controller().notifyStateChange(BasicToolState::ToolOverTarget);
    }
};

BasicToolStateMachine::BasicToolStateMachine(BasicToolControllInterface& controller)
    : m_impl(std::make_unique<BasicToolStateMachineImpl>(controller)) {}

// Defaulted here, where the implementation is a complete type, as unique_ptr needs that to delete
// it.
BasicToolStateMachine::~BasicToolStateMachine() = default;

void BasicToolStateMachine::start() { m_impl->initiate(); }
void BasicToolStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void BasicToolStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

} // namespace DoctorGame
