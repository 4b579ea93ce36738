// The base of every tool and treatment machine: a flat Boost.Statechart
// machine that refuses to drop an event silently. An event the active state
// has no reaction for raises the user alert "Error" naming the machine, the
// event and the state; the machine keeps its state and nothing else happens.
//
// The names in the alert are the demangled C++ type names, so the machine,
// state and event classes keep the names the alert is expected to show.
// GL thread only.
#pragma once

#include <boost/statechart/event_base.hpp>
#include <boost/statechart/state_machine.hpp>

#include <typeinfo>

namespace DoctorGame {

// Shows, under the title "Error", "<machine> received an unexpected event
// <event> while in state <state>" and a line end; "... while not started"
// when no state is active (state null).
void alertUnexpectedEvent(const std::type_info& machine, const std::type_info& event, const std::type_info* state);

// MostDerived: the machine's implementation class; InitialState: the state
// start() enters.
template <class MostDerived, class InitialState>
class StrictStateMachine : public boost::statechart::state_machine<MostDerived, InitialState> {
public:
    // Called by the library, within the event's processing, for an event no
    // active state consumed.
    void unconsumed_event(const boost::statechart::event_base& event) {
        const std::type_info* state = nullptr;
        if (this->state_begin() != this->state_end()) {
            const auto& active = *this->state_begin();
            state = &typeid(active);
        }
        alertUnexpectedEvent(typeid(MostDerived), typeid(event), state);
    }
};

} // namespace DoctorGame
