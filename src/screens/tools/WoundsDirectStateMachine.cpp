/*
 * Handles two separate gestures on a wound, rubbing with the antiseptic and carrying the bandage
 * to the tray, in one flat machine that returns to DirectWoundIdle after either. A first drag
 * picks the item up, and later drags ask the controller where the touch is and report what came of
 * it. Holding one item gives no reaction to the other's events, so mixing them raises the alert.
 * The rubs still needed are kept by the controller, not by the machine.
 */
#include "screens/tools/WoundsDirectStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/in_state_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct DirectWoundIdle;

class WoundsDirectStateMachineImpl : public StrictStateMachine<WoundsDirectStateMachineImpl, DirectWoundIdle> {
public:
    explicit WoundsDirectStateMachineImpl(WoundsDirectControllInterface& controller) : m_controller(controller) {}
    WoundsDirectControllInterface& controller() const { return m_controller; }

private:
    WoundsDirectControllInterface& m_controller;
};

struct DirectHoldingAnticeptic;
struct DirectHoldingBandage;

// Rubbing to the end and reaching the tray both return here during a drag, with the finger still
// down. The release that follows is consumed by an in-state reaction without action, so it raises
// no alert.
struct DirectWoundIdle : sc::state<DirectWoundIdle, WoundsDirectStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::transition<EvAntisepticDrag, DirectHoldingAnticeptic>,
                         sc::transition<EvBandageDrag, DirectHoldingBandage>,
                         sc::in_state_reaction<EvAnticepticRelease>, sc::in_state_reaction<EvBandageRelease>>;

    explicit DirectWoundIdle(my_context ctx) : my_base(ctx) {
        context<WoundsDirectStateMachineImpl>().controller().notifyStateChange(WoundsDirectState::DirectWoundIdle);
    }
};

struct DirectHoldingAnticeptic : sc::state<DirectHoldingAnticeptic, WoundsDirectStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvAntisepticDrag>, sc::transition<EvAnticepticRelease, DirectWoundIdle>>;

    explicit DirectHoldingAnticeptic(my_context ctx) : my_base(ctx) {
        context<WoundsDirectStateMachineImpl>().controller().notifyStateChange(
            WoundsDirectState::DirectHoldingAnticeptic);
    }
    sc::result react(const EvAntisepticDrag&) {
        WoundsDirectControllInterface& controller = context<WoundsDirectStateMachineImpl>().controller();
        // The drag that picked the antiseptic up was spent on the transition, so this is first
        // asked on the second drag. A drag off the wound changes nothing and the antiseptic stays
        // held.
        if (!controller.isTouchingWound()) return discard_event();
        // Asked again on each drag that touches the wound, and the result replaces the old one
        // instead of being counted down. The machine therefore moves on only if the controller's
        // answer falls: answers of 3, 2 and 1 report 2, 1 and 0, and the third drag ends the
        // gesture. An answer of 0 reports -1 and ends it too.
        m_remaining = controller.getTargetWoundRubsCount() - 1;
        controller.handleWoundRub(m_remaining);
        if (m_remaining > 0) return discard_event();
        // The rub has been reported by now, so the controller hears handleWoundRub() before
        // DirectWoundIdle. A further antiseptic drag picks it up anew.
        return transit<DirectWoundIdle>();
    }

    // The count the last rub left to the wound.
    int m_remaining = 0;
};

struct DirectHoldingBandage : sc::state<DirectHoldingBandage, WoundsDirectStateMachineImpl> {
    using reactions = boost::mpl::list<sc::custom_reaction<EvBandageDrag>, sc::custom_reaction<EvBandageRelease>>;

    explicit DirectHoldingBandage(my_context ctx) : my_base(ctx) {
        context<WoundsDirectStateMachineImpl>().controller().notifyStateChange(WoundsDirectState::DirectHoldingBandage);
    }
    // The bandage comes off as soon as a drag is over the tray; no release is needed.
    sc::result react(const EvBandageDrag&) {
        WoundsDirectControllInterface& controller = context<WoundsDirectStateMachineImpl>().controller();
        if (!controller.isTouchOverTray()) return discard_event();
        controller.notifyBandageRemoved();
        return transit<DirectWoundIdle>();
    }
    // The tray is not asked about here: a release in this state counts as a drop wherever it
    // happens. The controller hears of the drop before the change to DirectWoundIdle, which a
    // removal also ends in.
    sc::result react(const EvBandageRelease&) {
        context<WoundsDirectStateMachineImpl>().controller().notifyBandageDropped();
        return transit<DirectWoundIdle>();
    }
};

WoundsDirectStateMachine::WoundsDirectStateMachine(WoundsDirectControllInterface& controller)
    : m_impl(std::make_unique<WoundsDirectStateMachineImpl>(controller)) {}

WoundsDirectStateMachine::~WoundsDirectStateMachine() = default;

// Must come before the calls below, which find no active state until then. On a running machine it
// discards the held item's state and enters DirectWoundIdle, with no drop or removal reported.
void WoundsDirectStateMachine::start() { m_impl->initiate(); }
void WoundsDirectStateMachine::antisepticMoved() { m_impl->process_event(EvAntisepticDrag()); }
void WoundsDirectStateMachine::antisepticReleased() { m_impl->process_event(EvAnticepticRelease()); }
void WoundsDirectStateMachine::bandageMoved() { m_impl->process_event(EvBandageDrag()); }
void WoundsDirectStateMachine::bandageReleased() { m_impl->process_event(EvBandageRelease()); }

} // namespace DoctorGame
