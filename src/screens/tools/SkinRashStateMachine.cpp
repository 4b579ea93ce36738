/*
 * Turns the calls about the ointment and the rubbing into events for a flat three-state machine,
 * which puts touch questions to the controller and reports progress to it. A facade call goes
 * through process_event() to the active state's reaction, and a state that is entered announces
 * itself from its constructor through notifyStateChange(). start() must come first: until then no
 * state is active and an event just raises the alert. The rub count lives in the RubbingOintment
 * object, so it is lost when that state is left.
 */
#include "screens/tools/SkinRashStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct OintmentIdle;

class SkinRashStateMachineImpl : public StrictStateMachine<SkinRashStateMachineImpl, OintmentIdle> {
public:
    explicit SkinRashStateMachineImpl(SkinRashControllInterface& controller) : m_controller(controller) {}
    SkinRashControllInterface& controller() const { return m_controller; }

private:
    SkinRashControllInterface& m_controller;
};

struct HoldingOintment;
struct RubbingOintment;

// The two in-state reactions have no action. They consume a release or a rub that arrives while
// idle, such as one more rub after the goal was reached, so that it raises no alert.
struct OintmentIdle : sc::state<OintmentIdle, SkinRashStateMachineImpl> {
    using reactions = boost::mpl::list<sc::transition<EvDrag, HoldingOintment>, sc::in_state_reaction<EvRelease>,
                                       sc::in_state_reaction<EvRub>>;

    explicit OintmentIdle(my_context ctx) : my_base(ctx) {
        context<SkinRashStateMachineImpl>().controller().notifyStateChange(SkinRashState::OintmentIdle);
    }
};

struct HoldingOintment : sc::state<HoldingOintment, SkinRashStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvDrag>, sc::transition<EvRelease, OintmentIdle>>;

    explicit HoldingOintment(my_context ctx) : my_base(ctx) {
        context<SkinRashStateMachineImpl>().controller().notifyStateChange(SkinRashState::HoldingOintment);
    }
    // The drag that picked the ointment up was spent on entering this state, so the touch test
    // begins with the next one. A discarded event still counts as consumed and raises no alert.
    sc::result react(const EvDrag&) {
        if (!context<SkinRashStateMachineImpl>().controller().isTouchingSkinRash()) return discard_event();
        return transit<RubbingOintment>();
    }
};

struct RubbingOintment : sc::state<RubbingOintment, SkinRashStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvRub>, sc::custom_reaction<EvAbort>>;

    // The goal is read once, before the controller hears of the new state; a later change to it
    // has no effect on the rubbing under way.
    explicit RubbingOintment(my_context ctx)
        : my_base(ctx), m_goal(context<SkinRashStateMachineImpl>().controller().getTargetRashRubsCount()) {
        context<SkinRashStateMachineImpl>().controller().notifyStateChange(SkinRashState::RubbingOintment);
    }
    sc::result react(const EvRub&) {
        SkinRashControllInterface& controller = context<SkinRashStateMachineImpl>().controller();
        if (!controller.isTouchingZoomedinSkinRash()) return discard_event();
        ++m_rubs;
        // Reported before the goal is tested, so the controller hears of the last rub before it
        // hears of OintmentIdle. With a goal of 3, rubs 1 and 2 stay here, and the third reports 3
        // and leaves.
        controller.handleRashRub(m_rubs);
        if (m_rubs < m_goal) return discard_event();
        return transit<OintmentIdle>();
    }
    sc::result react(const EvAbort&) {
        // Reaching the goal ends in OintmentIdle as well, so this call, made before the
        // transition, is what tells an abort apart.
        context<SkinRashStateMachineImpl>().controller().notifyRubbingAbortion();
        return transit<OintmentIdle>();
    }

    int m_goal;     // rubs that cure the rash, read on entry
    int m_rubs = 0; // counted rubs since entry
};

SkinRashStateMachine::SkinRashStateMachine(SkinRashControllInterface& controller)
    : m_impl(std::make_unique<SkinRashStateMachineImpl>(controller)) {}

SkinRashStateMachine::~SkinRashStateMachine() = default;

void SkinRashStateMachine::start() { m_impl->initiate(); }
void SkinRashStateMachine::ointmentMoved() { m_impl->process_event(EvDrag()); }
void SkinRashStateMachine::ointmentReleased() { m_impl->process_event(EvRelease()); }
void SkinRashStateMachine::rashRubbed() { m_impl->process_event(EvRub()); }
void SkinRashStateMachine::rubbingAborted() { m_impl->process_event(EvAbort()); }

} // namespace DoctorGame
