// The tray the extraction tools carry their targets to. One controller per
// process, made on first use and never destroyed: it outlives every screen.
// It runs the tray's machine, posts "tray.enter" and "tray.exit" (payload
// "notificationId" and "toolId" = "tray") for the screen's reactions that
// play the tray's animations, hears the animations' ends through
// handleMessage, and tells its one observer (the tool carrying a target) as
// the tray moves. An observer that is an engine object is held by object
// id: one that is gone is never called and is forgotten. GL thread.
#pragma once

#include "screens/tools/TrayStateMachine.h"

#include <engine/Object.h>
#include <engine/Node.h>

#include <string>

namespace Moplin {

class ITrayControllerObserver {
public:
    virtual ~ITrayControllerObserver() = default;
    virtual void onTrayEntering() {}
    virtual void onTrayEntered() {}
    virtual void onTrayExiting() {}
    virtual void onTrayExited() {}
};

class TrayController : public DoctorGame::TrayControllInterface {
public:
    static TrayController* instance();

    // The single observer, the last one set; null for none.
    void setObserver(ITrayControllerObserver* observer);
    ITrayControllerObserver* getObserver();
    bool isShown() const { return m_state == DoctorGame::TrayState::Shown; }
    bool isHidden() const { return m_state == DoctorGame::TrayState::Hidden; }
    void enter() { m_machine.enter(); }
    void exit() { m_machine.exit(); }
    // "entered" and "exited" end the tray's animations; anything else is the
    // "XML Error" alert.
    void handleMessage(const std::string& message);
    // name with {"notificationId": name, "toolId": "tray"}; target null: to
    // every observer.
    void postNotification(const std::string& name, engine::Node* target);
    void notifyStateChange(DoctorGame::TrayState::Enum state) override;

    // Back to Hidden without an alert, observer kept: the screen holding the
    // tray left, so no animation will report its end.
    void hide();
    // Hidden, no observer. Tests.
    void resetForTests();

private:
    TrayController();
    ~TrayController() = default; // never destroyed

    DoctorGame::TrayState::Enum m_state = DoctorGame::TrayState::Hidden;
    DoctorGame::TrayStateMachine m_machine;
    ITrayControllerObserver* m_observer = nullptr;
    engine::Object::Id m_observerId = 0; // the observer's object, 0 when it is none
};

} // namespace Moplin
