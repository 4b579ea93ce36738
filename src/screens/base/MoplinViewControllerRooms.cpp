// Rooms, location changes, help, automatic help and the tool buttons'
// overlays. Not built yet: every move is accepted (the room changes and
// nothing else happens), the room's tool bar is the edition's to load, the
// idle time reads "a finger is down" (-1) so nothing waits on idleness, and
// the other operations do nothing.
#include "screens/base/MoplinViewController.h"

bool MoplinViewController::initNewLocation(const std::string& location) {
    m_locationsHelper.changeLocation(location);
    return true;
}

void MoplinViewController::loadTools() {}
void MoplinViewController::homePressed(engine::Object*) {}
void MoplinViewController::homeLayerUnloaded(engine::Object*) {}
void MoplinViewController::dropDownPressed(engine::Object*) {}
void MoplinViewController::tutorialPressed(engine::Object*) {}
void MoplinViewController::helpPressed(engine::Object*) {}
float MoplinViewController::getIdleTime() const { return -1; }
void MoplinViewController::launchAutoHelp() {}
void MoplinViewController::moveToLocationPressed(engine::Object*) {}
void MoplinViewController::updateOverlays() {}
void MoplinViewController::onUpdateOverlayRequest(const NQS::NotificationData&) {}
