/*
 * Counts strokes of a held tool against the life of the target it touches. Each move becomes an
 * EvDrag; in the holding state it asks the controller for a touch, then for the life, and hands
 * back the life less one. The controller has to store that value, since the next stroke asks for
 * it again. Start the machine before sending it moves.
 */
#include "screens/tools/DirectRubbingStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct DirectOintmentIdle;

class DirectRubbingStateMachineImpl : public StrictStateMachine<DirectRubbingStateMachineImpl, DirectOintmentIdle> {
public:
    explicit DirectRubbingStateMachineImpl(RubbingControllInterface& controller) : m_controller(controller) {}
    RubbingControllInterface& controller() const { return m_controller; }

private:
    RubbingControllInterface& m_controller;
};

struct DirectHoldingTool;

// The move that picks the tool up costs no life, even when it begins on a target.
struct DirectOintmentIdle : sc::state<DirectOintmentIdle, DirectRubbingStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvDrag, DirectHoldingTool>, sc::in_state_reaction<EvRelease>>;

    explicit DirectOintmentIdle(my_context ctx) : my_base(ctx) {
        context<DirectRubbingStateMachineImpl>().controller().notifyStateChange(DirectRubbingState::DirectOintmentIdle);
    }
};

struct DirectHoldingTool : sc::state<DirectHoldingTool, DirectRubbingStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, DirectOintmentIdle>>;

    explicit DirectHoldingTool(my_context ctx) : my_base(ctx) {
        context<DirectRubbingStateMachineImpl>().controller().notifyStateChange(DirectRubbingState::DirectHoldingTool);
    }
    sc::result react(const EvDrag&) {
        RubbingControllInterface& controller = context<DirectRubbingStateMachineImpl>().controller();
        if (!controller.isTouchingTarget()) return discard_event();
        // Read afresh on each stroke because the tool may have moved to another target in the
        // meantime. With a life of 2, the pick-up move is free, the next passes 1 and holds on,
        // and the one after passes 0 and goes idle.
        m_remainingLife = controller.getTargetRemainingLife() - 1;
        controller.handleTargetRub(m_remainingLife);
        // The controller has already been told of the final stroke when the state is left. A life
        // of 0 or less before the stroke gives a negative value and also ends the hold.
        if (m_remainingLife > 0) return discard_event();
        return transit<DirectOintmentIdle>();
    }

    // The life the last stroke left to its target.
    int m_remainingLife = 0;
};

DirectRubbingStateMachine::DirectRubbingStateMachine(RubbingControllInterface& controller)
    : m_impl(std::make_unique<DirectRubbingStateMachineImpl>(controller)) {}

// Kept out of the header, where the implementation is only declared and couldn't be deleted.
DirectRubbingStateMachine::~DirectRubbingStateMachine() = default;

void DirectRubbingStateMachine::start() { m_impl->initiate(); }
void DirectRubbingStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void DirectRubbingStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

} // namespace DoctorGame
