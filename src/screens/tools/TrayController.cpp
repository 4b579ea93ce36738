/*
 * Joins the tray's state machine to the rest of the screen: requests and animation ends go into
 * the machine, and its state changes come back through notifyStateChange(), which records the
 * state, posts the notifications and calls the observer. The cycle closes when handleMessage()
 * reports that an animation has ended, since the machine leaves Entering and Exiting on that
 * report or on a restart. hide() and resetForTests() use the restart to reach Hidden when no
 * report will come.
 */
#include "screens/tools/TrayController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

namespace Moplin {
namespace {

TrayController* g_controller = nullptr; // built on first use, never destroyed

// A controller never built needs no reset: building it here would log its
// first state while the rest of the library is being reset.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "TrayController", [] {
    if (g_controller != nullptr) g_controller->resetForTests();
});

} // namespace

TrayController* TrayController::instance() {
    if (g_controller == nullptr) {
        g_controller = new TrayController();
        // Started after the pointer is set, because start() already calls notifyStateChange(): a
        // call to instance() made from there finds this object instead of building a second one.
        g_controller->m_machine.start();
    }
    return g_controller;
}

TrayController::TrayController() : m_machine(*this) {}

// The id stays 0 for null and for an observer that is not an engine object. Such an observer gets
// no lifetime check, so it must be replaced here before it is destroyed.
void TrayController::setObserver(ITrayControllerObserver* observer) {
    m_observer = observer;
    auto* object = dynamic_cast<engine::Object*>(observer);
    m_observerId = object != nullptr ? object->objectId() : 0;
}

ITrayControllerObserver* TrayController::getObserver() {
    // Looks the object up by id and compares addresses, so the stored pointer is never followed
    // before it is known to be current. The id also guards against a new object at the old
    // address.
    if (m_observer != nullptr && m_observerId != 0 &&
        dynamic_cast<ITrayControllerObserver*>(engine::Object::find(m_observerId)) != m_observer) {
        m_observer = nullptr;
        m_observerId = 0;
    }
    return m_observer;
}

void TrayController::handleMessage(const std::string& message) {
    // A known message at the wrong moment is left to the machine, which raises its own alert, for
    // example on "entered" while the tray is shown.
    if (message == "entered") {
        m_machine.entered();
    } else if (message == "exited") {
        m_machine.exited();
    } else {
        qv_alert_user("XML Error", "Unknown message sent to Tray Controller (" + message + ")\n");
    }
}

void TrayController::postNotification(const std::string& name, engine::Node* target) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    payload->setObject(engine::String::create("tray"), "toolId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload), target);
}

void TrayController::notifyStateChange(DoctorGame::TrayState::Enum state) {
    // Set before anyone is told, so isShown() and isHidden() already give the new answer inside
    // the callbacks. This runs within the new state's constructor, so a callback must not send the
    // machine another event before it returns.
    m_state = state;
    switch (state) {
    case DoctorGame::TrayState::Hidden:
        qvLog(QvLogLevel::Debug, "QV", "tray hidden");
        if (ITrayControllerObserver* observer = getObserver()) observer->onTrayExited();
        break;
    case DoctorGame::TrayState::Entering:
        qvLog(QvLogLevel::Debug, "QV", "tray entering");
        postNotification("tray.enter", nullptr);
        if (ITrayControllerObserver* observer = getObserver()) observer->onTrayEntering();
        break;
    case DoctorGame::TrayState::Shown:
        qvLog(QvLogLevel::Debug, "QV", "tray shown");
        if (ITrayControllerObserver* observer = getObserver()) observer->onTrayEntered();
        break;
    case DoctorGame::TrayState::Exiting:
        qvLog(QvLogLevel::Debug, "QV", "tray exiting");
        postNotification("tray.exit", nullptr);
        if (ITrayControllerObserver* observer = getObserver()) observer->onTrayExiting();
        break;
    }
}

void TrayController::hide() {
    // Restarting a hidden tray would send the observer a second onTrayExited(). From the other
    // states the restart does send it, without posting "tray.exit".
    if (!isHidden()) m_machine.start();
}

void TrayController::resetForTests() {
    // Cleared first, so the restart below does not call the old observer.
    setObserver(nullptr);
    // Hidden already: nothing to restart (and nothing to log).
    if (!isHidden()) m_machine.start();
}

} // namespace Moplin
