// The header: need bars, XP, level and coins. Not built yet: each operation
// does nothing, so the header shows what its layout shows.
#include "screens/base/MoplinViewController.h"

void MoplinViewController::headerLayerLoaded(engine::Object*) {}
void MoplinViewController::headerLayerUnloaded(engine::Object*) {}
void MoplinViewController::updateCurrency() {}
void MoplinViewController::updateCurrencyLabel(int) {}
void MoplinViewController::onApplyInfluence(const NQS::NotificationData&) {}
void MoplinViewController::onCurrencyChanged(const NQS::NotificationData&) {}
void MoplinViewController::needBarPressed(engine::Object*) {}
void MoplinViewController::levelUpPressed(engine::Object*) {}
void MoplinViewController::levelDownPressed(engine::Object*) {}
void MoplinViewController::updateViewPeriodic() {}
void MoplinViewController::updateLevel() {}
void MoplinViewController::notifyNodeEnterTransitionDidFinish(engine::Node*) {}
void MoplinViewController::notifyNodeExit(engine::Node*) {}
