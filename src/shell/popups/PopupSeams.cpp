#include "shell/popups/PopupSeams.h"

#include "core/testing/ResetForTests.h"

namespace qvServices {
namespace {

void record(const std::string& call) { PopupSeams::calls().push_back(call); }

std::function<void()> recorder(const char* call) {
    return [call] { record(call); };
}

void installStandIns(PopupSeams& seams) {
    seams.notifyBackButtonEvent = [](int event) {
        record(event == 2   ? "backButton.popUpOn"
               : event == 3 ? "backButton.popUpOff"
                            : "backButton.event(" + std::to_string(event) + ")");
    };
    seams.showMuteHelp = recorder("muteAlert.showHelp");
    seams.isLocalApp = [](const std::string& url) {
        record("appLauncher.isLocalApp(" + url + ")");
        return false;
    };
    seams.openApp = [](const std::string&, const std::string& link, const std::string& appId) {
        record("appLauncher.openApp(" + link + "," + appId + ")");
    };
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::PopupSeams",
                                        [] { PopupSeams::resetForTests(); });

} // namespace

PopupSeams::PopupSeams() { installStandIns(*this); }

PopupSeams& PopupSeams::instance() {
    static PopupSeams* seams = new PopupSeams; // never destroyed, like the scheduler that calls it
    return *seams;
}

std::vector<std::string>& PopupSeams::calls() {
    static std::vector<std::string>* recorded = new std::vector<std::string>;
    return *recorded;
}

void PopupSeams::resetForTests() {
    installStandIns(instance());
    calls().clear();
}

} // namespace qvServices
