/*
 * Moves targets to a tray with a tool, as a Boost.Statechart machine driven by moves and releases.
 * An empty tool picks up a target by touching it, and a loaded one delivers it by reaching the
 * tray. A release with a target in hand drops it. The outcomes have no callbacks of their own: the
 * controller learns of them as the states TargetDropped and TargetOnTray, which the machine passes
 * through by posting an event to itself. It must be started before it receives events.
 */
#include "screens/tools/ExtractionStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct ExtractionToolIdle;

class ExtractionStateMachineImpl : public StrictStateMachine<ExtractionStateMachineImpl, ExtractionToolIdle> {
public:
    explicit ExtractionStateMachineImpl(ExtractionControllInterface& controller) : m_controller(controller) {}
    ExtractionControllInterface& controller() const { return m_controller; }

private:
    ExtractionControllInterface& m_controller;
};

struct ToolEmpty;
struct ToolWithTarget;
struct TargetDropped;
struct TargetOnTray;

// The first move only takes the tool in hand, so a target is looked for from the second move on.
struct ExtractionToolIdle : sc::state<ExtractionToolIdle, ExtractionStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvDrag, ToolEmpty>, sc::in_state_reaction<EvRelease>>;

    explicit ExtractionToolIdle(my_context ctx) : my_base(ctx) {
        context<ExtractionStateMachineImpl>().controller().notifyStateChange(ExtractionState::ExtractionToolIdle);
    }
};

// Releasing an empty tool goes straight to idle, without passing through TargetDropped, so the
// controller hears of a drop only when a target was held.
struct ToolEmpty : sc::state<ToolEmpty, ExtractionStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, ExtractionToolIdle>>;

    explicit ToolEmpty(my_context ctx) : my_base(ctx) {
        context<ExtractionStateMachineImpl>().controller().notifyStateChange(ExtractionState::ToolEmpty);
    }
    sc::result react(const EvDrag&) {
        if (!context<ExtractionStateMachineImpl>().controller().isToolOnTarget()) return discard_event();
        return transit<ToolWithTarget>();
    }
};

struct ToolWithTarget : sc::state<ToolWithTarget, ExtractionStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, TargetDropped>>;

    explicit ToolWithTarget(my_context ctx) : my_base(ctx) {
        context<ExtractionStateMachineImpl>().controller().notifyStateChange(ExtractionState::ToolWithTarget);
    }
    // Only the tray matters while a target is held; isToolOnTarget isn't asked, so passing over
    // other targets changes nothing.
    sc::result react(const EvDrag&) {
        if (!context<ExtractionStateMachineImpl>().controller().isToolOnTray()) return discard_event();
        return transit<TargetOnTray>();
    }
};

// Transient: the posted EvRestart is processed as soon as the event that
// brought the machine here is done, within the same call.
struct TargetDropped : sc::state<TargetDropped, ExtractionStateMachineImpl> {
    using reactions = sc::transition<EvRestart, ExtractionToolIdle>;

    explicit TargetDropped(my_context ctx) : my_base(ctx) {
        context<ExtractionStateMachineImpl>().controller().notifyStateChange(ExtractionState::TargetDropped);
        // Posted rather than processed, because the machine is still in the middle of entering
        // this state. The queue is emptied before toolReleased returns, so that one call reports
        // TargetDropped and then ExtractionToolIdle, and no move or release can arrive between
        // them. That is why EvRestart is the only reaction listed.
        post_event(EvRestart());
    }
};

// Transient too; the tool stays in hand, empty, ready for the next target.
struct TargetOnTray : sc::state<TargetOnTray, ExtractionStateMachineImpl> {
    using reactions = sc::transition<EvRestart, ToolEmpty>;

    explicit TargetOnTray(my_context ctx) : my_base(ctx) {
        context<ExtractionStateMachineImpl>().controller().notifyStateChange(ExtractionState::TargetOnTray);
        // One toolMoved call thus reports TargetOnTray and then ToolEmpty. The machine keeps no
        // record of delivered targets, so whether the next move picks one up again depends wholly
        // on the controller's isToolOnTarget.
        post_event(EvRestart());
    }
};

ExtractionStateMachine::ExtractionStateMachine(ExtractionControllInterface& controller)
    : m_impl(std::make_unique<ExtractionStateMachineImpl>(controller)) {}

// Needs the full implementation type for unique_ptr, hence its place after the class.
ExtractionStateMachine::~ExtractionStateMachine() = default;

void ExtractionStateMachine::start() { m_impl->initiate(); }
void ExtractionStateMachine::toolMoved() { m_impl->process_event(EvDrag()); }
void ExtractionStateMachine::toolReleased() { m_impl->process_event(EvRelease()); }

} // namespace DoctorGame
