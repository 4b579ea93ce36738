/*
 * Runs the tray through Hidden, Entering, Shown and Exiting, and back. Requests start a movement
 * from the two resting states, while the two moving states wait for the report that their
 * animation has ended and then choose the next state. A request made during a movement just sets a
 * flag in the active state object; each entry builds a new object, so no flag carries over to the
 * next movement. The controller learns of each state from that state's constructor.
 */
#include "screens/tools/TrayStateMachine.h"

#include "screens/tools/StateMachineEvents.h"
#include "screens/tools/StrictStateMachine.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/state.hpp>
#include <boost/statechart/transition.hpp>

namespace DoctorGame {

struct Hidden;

class TrayStateMachineImpl : public StrictStateMachine<TrayStateMachineImpl, Hidden> {
public:
    explicit TrayStateMachineImpl(TrayControllInterface& controller) : m_controller(controller) {}
    TrayControllInterface& controller() const { return m_controller; }

private:
    TrayControllInterface& m_controller;
};

struct Entering;
struct Shown;
struct Exiting;

// A request to enter is the one event handled here. An exit request or a late animation end, such
// as "exited" after a restart, has no reaction and raises the alert.
struct Hidden : sc::state<Hidden, TrayStateMachineImpl> {
    using reactions = sc::transition<EvEnter, Entering>;

    explicit Hidden(my_context ctx) : my_base(ctx) {
        context<TrayStateMachineImpl>().controller().notifyStateChange(TrayState::Hidden);
    }
};

struct Entering : sc::state<Entering, TrayStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvEnter>, sc::custom_reaction<EvExit>, sc::custom_reaction<EvEntered>>;

    explicit Entering(my_context ctx) : my_base(ctx) {
        context<TrayStateMachineImpl>().controller().notifyStateChange(TrayState::Entering);
    }
    // Already on the way in, so this just takes back an exit asked for earlier. Discarding
    // consumes the event, which keeps the repeated request from raising the alert.
    sc::result react(const EvEnter&) {
        m_pendingExit = false;
        return discard_event();
    }
    sc::result react(const EvExit&) {
        m_pendingExit = true;
        return discard_event();
    }
    sc::result react(const EvEntered&) {
        // With an exit pending the tray goes straight to Exiting, and the controller is never told
        // Shown. The calls enter, exit, entered lead to Exiting; enter, exit, enter, entered lead
        // to Shown.
        if (m_pendingExit) return transit<Exiting>();
        return transit<Shown>();
    }

    // Leave again as soon as the entering animation ends.
    bool m_pendingExit = false;
};

struct Shown : sc::state<Shown, TrayStateMachineImpl> {
    using reactions = sc::transition<EvExit, Exiting>;

    explicit Shown(my_context ctx) : my_base(ctx) {
        context<TrayStateMachineImpl>().controller().notifyStateChange(TrayState::Shown);
    }
};

struct Exiting : sc::state<Exiting, TrayStateMachineImpl> {
    using reactions =
        boost::mpl::list<sc::custom_reaction<EvEnter>, sc::custom_reaction<EvExit>, sc::custom_reaction<EvExited>>;

    explicit Exiting(my_context ctx) : my_base(ctx) {
        context<TrayStateMachineImpl>().controller().notifyStateChange(TrayState::Exiting);
    }
    // The mirror of Entering: a request to enter is kept until the animation ends, and a later
    // exit request withdraws it.
    sc::result react(const EvEnter&) {
        m_pendingEntry = true;
        return discard_event();
    }
    sc::result react(const EvExit&) {
        m_pendingEntry = false;
        return discard_event();
    }
    sc::result react(const EvExited&) {
        // After exit, enter, exited the tray turns round into Entering without passing through
        // Hidden, so the controller posts for a new entrance and no Hidden is reported.
        if (m_pendingEntry) return transit<Entering>();
        return transit<Hidden>();
    }

    // Come in again as soon as the exiting animation ends.
    bool m_pendingEntry = false;
};

TrayStateMachine::TrayStateMachine(TrayControllInterface& controller)
    : m_impl(std::make_unique<TrayStateMachineImpl>(controller)) {}

// Defined here because deleting the implementation through the unique_ptr needs its complete type,
// which the header only declares.
TrayStateMachine::~TrayStateMachine() = default;

// initiate() ends a running machine before it enters Hidden, so a restart also drops a pending
// request.
void TrayStateMachine::start() { m_impl->initiate(); }
void TrayStateMachine::enter() { m_impl->process_event(EvEnter()); }
void TrayStateMachine::exit() { m_impl->process_event(EvExit()); }
void TrayStateMachine::entered() { m_impl->process_event(EvEntered()); }
void TrayStateMachine::exited() { m_impl->process_event(EvExited()); }

} // namespace DoctorGame
