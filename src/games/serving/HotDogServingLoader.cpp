/*
 * Plugs the serving game into the mini-game table and turns its results into notifications. The
 * loader keeps a counted reference to the current controller, hands out that controller's view and
 * passes the host's pause and resume on to it.
 */
#include "games/serving/HotDogServingLoader.h"

#include "games/serving/GenericServingModel.h"
#include "games/serving/GenericServingView.h"
#include "games/serving/GenericServingViewController.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/minigames/MiniGameTable.h"

namespace ServingGame {

HotDogServingLoader::~HotDogServingLoader() {
    if (m_controller != nullptr) m_controller->release();
}

engine::Node* HotDogServingLoader::create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) {
    GenericServingViewController* controller = GenericServingViewController::create(config, callback);
    if (controller == nullptr) return nullptr;
    // Keeps the autoreleased controller alive. A refused create has already returned, so an
    // earlier controller stays in place until a new one is built.
    controller->retain();
    if (m_controller != nullptr) m_controller->release();
    m_controller = controller;
    return controller->getView();
}

engine::Node* HotDogServingLoader::getRootView() const {
    return m_controller != nullptr ? m_controller->getView() : nullptr;
}

void HotDogServingLoader::pause() {
    if (m_controller != nullptr) m_controller->hostPause();
}

void HotDogServingLoader::resume() {
    if (m_controller != nullptr) m_controller->hostResume();
}

void GenericServingGameCallback::notify(const ExternalLayerResults& results, IExternalLayer*) {
    if (results.empty()) return;
    const auto& [key, value] = results.front();
    const char* name = nullptr;
    // Only the first result counts. A key other than "success" is a failure, while a success with
    // an unknown value posts nothing.
    if (key != "success") {
        name = "servingGame-failure";
    } else if (value == "lastLevel") {
        name = "servingGame-success-lastLevel";
    } else if (value == "notLastLevel") {
        name = "servingGame-success-notLastLevel";
    }
    if (name != nullptr) NQS::NotificationCenter::m_sharedInstance.postNotification(name);
}

namespace {

// The constant exists for its initialiser, which registers the game during static initialisation.
[[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(
    MiniGameNames::kServing, [] { return makeExternalLayer<HotDogServingLoader>(); },
    [] { GenericServingModel::sharedModel()->setConfiguration(nullptr); });

} // namespace

} // namespace ServingGame
