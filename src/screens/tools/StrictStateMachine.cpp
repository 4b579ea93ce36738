#include "screens/tools/StrictStateMachine.h"

#include "core/log/Demangle.h"
#include "core/log/qvAssert.h"

#include <string>

namespace DoctorGame {

namespace {

std::string unexpectedEventMessage(const std::type_info& machine, const std::type_info& event,
                                   const std::type_info* state) {
    std::string message = demangle(machine.name()) + " received an unexpected event " + demangle(event.name());
    // A machine that was never started (or was stopped by an exception thrown
    // from a controller call) has no state to name.
    message += state != nullptr ? " while in state " + demangle(state->name()) : std::string(" while not started");
    return message + "\n";
}

} // namespace

void alertUnexpectedEvent(const std::type_info& machine, const std::type_info& event, const std::type_info* state) {
    qv_alert_user("Error", unexpectedEventMessage(machine, event, state));
}

} // namespace DoctorGame
