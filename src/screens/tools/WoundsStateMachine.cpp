/*
 * Turns the tool events of the wound treatment into a Boost.Statechart machine that asks the
 * controller where the touch is and reports each step back to it. The public methods wrap one
 * event each and pass it to the machine behind m_impl, where the active state discards it or moves
 * on. From WoundIdle the antiseptic leads through HoldingAnticeptic to ApplyingAntiseptic and
 * back, and the bandage through HoldingBandage and back. State objects are built on entry and
 * destroyed on exit, so what they store lasts for one stay.
 */
#include "screens/tools/WoundsStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

// Declared ahead because the machine names it as its initial state, while the state needs the
// machine as its context.
struct WoundIdle;

class WoundsStateMachineImpl : public StrictStateMachine<WoundsStateMachineImpl, WoundIdle> {
public:
    explicit WoundsStateMachineImpl(WoundsControllInterface& controller) : m_controller(controller) {}
    WoundsControllInterface& controller() const { return m_controller; }

private:
    WoundsControllInterface& m_controller;
};

struct HoldingAnticeptic;
struct HoldingBandage;
struct ApplyingAntiseptic;

// Releases are swallowed here because a tool can be let go after its state has ended, as when the
// bandage reaches the tray and the finger lifts later. Without these two reactions such a release
// would be unexpected.
struct WoundIdle : sc::state<WoundIdle, WoundsStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvAntisepticDrag, HoldingAnticeptic>,
                         sc::transition<EvBandageDrag, HoldingBandage>, sc::in_state_reaction<EvAnticepticRelease>,
                         sc::in_state_reaction<EvBandageRelease>>;

    explicit WoundIdle(my_context ctx) : my_base(ctx) {
        context<WoundsStateMachineImpl>().controller().notifyStateChange(WoundsState::WoundIdle);
    }
};

struct HoldingAnticeptic : sc::state<HoldingAnticeptic, WoundsStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvAntisepticDrag>, sc::transition<EvAnticepticRelease, WoundIdle>>;

    explicit HoldingAnticeptic(my_context ctx) : my_base(ctx) {
        context<WoundsStateMachineImpl>().controller().notifyStateChange(WoundsState::HoldingAnticeptic);
    }
    // The move that entered this state is not tested, so the disinfection starts with a later move
    // at the earliest. Discarding still counts as handling the event, so a move off the wound
    // raises no alert.
    sc::result react(const EvAntisepticDrag&) {
        if (!context<WoundsStateMachineImpl>().controller().isTouchingWound()) return discard_event();
        return transit<ApplyingAntiseptic>();
    }
};

struct HoldingBandage : sc::state<HoldingBandage, WoundsStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvBandageDrag>, sc::custom_reaction<EvBandageRelease>>;

    explicit HoldingBandage(my_context ctx) : my_base(ctx) {
        context<WoundsStateMachineImpl>().controller().notifyStateChange(WoundsState::HoldingBandage);
    }
    sc::result react(const EvBandageDrag&) {
        WoundsControllInterface& controller = context<WoundsStateMachineImpl>().controller();
        if (!controller.isTouchOverTray()) return discard_event();
        // Sent while this state is still active; the WoundIdle notification follows from transit.
        controller.notifyBandageRemoved();
        return transit<WoundIdle>();
    }
    sc::result react(const EvBandageRelease&) {
        context<WoundsStateMachineImpl>().controller().notifyBandageDropped();
        return transit<WoundIdle>();
    }
};

struct ApplyingAntiseptic : sc::state<ApplyingAntiseptic, WoundsStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvAntisepticRub>, sc::custom_reaction<EvDisinfectionAbort>>;

    // The goal is read in the initializer list, so the controller is asked for it before it hears
    // of the new state.
    explicit ApplyingAntiseptic(my_context ctx)
        : my_base(ctx), m_goal(context<WoundsStateMachineImpl>().controller().getTargetWoundRubsCount()) {
        context<WoundsStateMachineImpl>().controller().notifyStateChange(WoundsState::ApplyingAntiseptic);
    }
    // With a goal of 3, rubs 1 and 2 are reported and discarded, and rub 3 is reported and then
    // ends the state. A goal of 0 or less still takes one counted rub, because the test follows
    // the increment.
    sc::result react(const EvAntisepticRub&) {
        WoundsControllInterface& controller = context<WoundsStateMachineImpl>().controller();
        if (!controller.isTouchingZoomedinWound()) return discard_event();
        ++m_rubs;
        controller.handleWoundRub(m_rubs);
        if (m_rubs < m_goal) return discard_event();
        // transit destroys this object, so no member may be used after it.
        return transit<WoundIdle>();
    }
    sc::result react(const EvDisinfectionAbort&) {
        context<WoundsStateMachineImpl>().controller().notifyDisinfectionAbortion();
        return transit<WoundIdle>();
    }

    int m_goal;     // rubs that disinfect the wound, read on entry
    int m_rubs = 0; // counted rubs since entry
};

WoundsStateMachine::WoundsStateMachine(WoundsControllInterface& controller)
    : m_impl(std::make_unique<WoundsStateMachineImpl>(controller)) {}

WoundsStateMachine::~WoundsStateMachine() = default;

void WoundsStateMachine::start() { m_impl->initiate(); }
void WoundsStateMachine::antisepticMoved() { m_impl->process_event(EvAntisepticDrag()); }
void WoundsStateMachine::antisepticReleased() { m_impl->process_event(EvAnticepticRelease()); }
void WoundsStateMachine::antisepticRubbed() { m_impl->process_event(EvAntisepticRub()); }
void WoundsStateMachine::disinfectionAborted() { m_impl->process_event(EvDisinfectionAbort()); }
void WoundsStateMachine::bandageMoved() { m_impl->process_event(EvBandageDrag()); }
void WoundsStateMachine::bandageReleased() { m_impl->process_event(EvBandageRelease()); }

} // namespace DoctorGame
