#include "shell/ads/IContentController.h"

#include "core/log/CVarsContainer.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "shell/ads/AdGeneratorService.h"

namespace {
IContentController g_contentController;
} // namespace

IContentController* const CQVActionsInterfaces::ms_pContentController = &g_contentController;

void IContentController::scaleScene() { qvServices::AdGeneratorService::instance()->scaleScene(true, nullptr); }

void IContentController::scaleSceneToFullScreen() {
    qvServices::AdGeneratorService::instance()->scaleSceneToFullScreen();
}

void IContentController::setVar(const std::string& name, float value) {
    NQS::CVarsContainer::instance()->setVar(name, value);
}

float IContentController::getFloatVar(const std::string& name) {
    return NQS::CVarsContainer::instance()->getFloatVar(name);
}

void IContentController::sendNotification(const std::string& name) {
    NQS::NotificationCenter::m_sharedInstance.postNotification(name);
}

std::string IContentController::getCurrentScene() const { return NQS::UserDataService::instance()->get("sceneName"); }
