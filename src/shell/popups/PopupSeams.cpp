#include "shell/popups/PopupSeams.h"

#include "core/testing/ResetForTests.h"
#include "shell/rater/MuteAlertWrapper.h"

namespace qvServices {
namespace {

void record(const std::string& call) { PopupSeams::calls().push_back(call); }

std::function<void()> recorder(const char* call) {
    return [call] { record(call); };
}

void installServices(PopupSeams& seams) {
    seams.showMuteHelp = [] { MuteAlertWrapper::showMuteHelp(); };
}

void installStandIns(PopupSeams& seams) {
    seams.notifyBackButtonEvent = [](int event) {
        record(event == 2   ? "backButton.popUpOn"
               : event == 3 ? "backButton.popUpOff"
                            : "backButton.event(" + std::to_string(event) + ")");
    };
    seams.showMuteHelp = recorder("muteAlert.showHelp");
}

// The hooks as the library's load left them (a service built later sets its
// hook from a static registrar). Taken at the first reset: the test harness
// resets before any test, after every static registrar ran.
const PopupSeams& seamsAtLoad() {
    static const PopupSeams* atLoad = new PopupSeams(PopupSeams::instance());
    return *atLoad;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::PopupSeams",
                                        [] { PopupSeams::resetForTests(); });

} // namespace

// The back-key tracker keeps its stand-in until it is built.
PopupSeams::PopupSeams() {
    installStandIns(*this);
    installServices(*this);
}

PopupSeams& PopupSeams::instance() {
    static PopupSeams* seams = new PopupSeams; // never destroyed, like the scheduler that calls it
    return *seams;
}

std::vector<std::string>& PopupSeams::calls() {
    static std::vector<std::string>* recorded = new std::vector<std::string>;
    return *recorded;
}

void PopupSeams::resetForTests() {
    instance() = seamsAtLoad();
    calls().clear();
}

void PopupSeams::useStandInsForTests() { installStandIns(instance()); }

} // namespace qvServices
