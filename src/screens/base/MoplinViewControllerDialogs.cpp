// The pet screen's dialogs (daily bonus, gift, awards, profile, photo). Not
// built yet: each operation does nothing.
#include "screens/base/MoplinViewController.h"

void MoplinViewController::launchDailyBonus() {}
void MoplinViewController::dailyBonusLayerUnloaded(engine::Object*) {}
void MoplinViewController::giftPressed(engine::Object*) {}
void MoplinViewController::handleGiftPrize(const NQS::NotificationData&) {}
void MoplinViewController::awardItemPressed(engine::Object*) {}
void MoplinViewController::awardRewardPressed(engine::Object*) {}
void MoplinViewController::awardsLayerUnloaded(engine::Object*) {}
void MoplinViewController::updateRewardButton() {}
void MoplinViewController::onMilestoneAchieved(const NQS::NotificationData&) {}
void MoplinViewController::profilePressed(engine::Object*) {}
void MoplinViewController::profileLayerUnloaded(engine::Object*) {}
void MoplinViewController::onCharacterNameEditingDidEnd(const NQS::NotificationData&) {}
void MoplinViewController::updateDebugButtons() {}
void MoplinViewController::handlePhotoEnded() {}
