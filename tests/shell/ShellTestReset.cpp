#include "shell/ShellTest.h"

#include "core/log/CVarsContainer.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"
#include "shell/app/GameApplication.h"
#include "shell/popups/PopupSeams.h"
#include "shell/popups/PopupsMgr.h"
#include "shell/imagepicker/ImagePickerController.h"
#include "shell/jni/DesignResolution.h"
#include "shell/notifications/LocalNotificationHandler.h"

void resetShellForTests() {
    GameApplication::resetForTests();
    qvServices::PopupsMgr::resetForTests();
    qvServices::PopupSeams::resetForTests();
    qvServices::AdGeneratorService::instance()->resetForTests();
    qvServices::ChartboostService::instance()->resetForTests();
    NQS::CVarsContainer::instance()->clear();
    LocalNotificationHandler::sharedHandler()->resetForTests();
    ImagePickerController::resetForTests();
    qvServices::DesignResolution::resetForTests();
}
