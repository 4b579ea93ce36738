/*
 * Gives the content controller its default behaviour by passing each call on to a process-wide
 * service, and defines the single instance. Variables, notifications and the scene name are not
 * stored here; the object itself holds only the transition flag and the book-scene buffer.
 */
#include "shell/ads/IContentController.h"

#include "core/log/CVarsContainer.h"
#include "core/testing/ResetForTests.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "shell/ads/AdGeneratorService.h"

#include <algorithm>
#include <iterator>

namespace {
IContentController g_contentController;
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "IContentController",
                                        [] { g_contentController.resetForTests(); });
} // namespace

// Initialised with the address of a static object, a constant expression, so the pointer is valid
// even while other static objects are being constructed.
IContentController* const CQVActionsInterfaces::ms_pContentController = &g_contentController;

// Field by field: the atomic makes the object unassignable.
void IContentController::resetForTests() {
    m_inTransition.store(false);
    std::fill(std::begin(m_bookCurrentScene), std::end(m_bookCurrentScene), '\0');
}

// The null scene means the running one, animated. Nothing happens until AdGeneratorService::run
// has received a controller.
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
