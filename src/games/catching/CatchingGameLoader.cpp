/*
 * Builds a catching level for the launcher and afterwards reaches it through an object id that is
 * looked up anew on each use. create stores the id; pause, resume and destroy leave the level
 * alone once the lookup finds no view. The static registration at the end gives the game table a
 * factory for the loader and a function that drops the shared model's configuration.
 */
#include "games/catching/CatchingGameLoader.h"

#include "core/log/qvAssert.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/catching/CatchingGameModel.h"
#include "games/catching/CatchingGameView.h"
#include "games/catching/CatchingGameViewController.h"
#include "screens/minigames/MiniGameTable.h"

namespace CatchingGameV2 {

engine::Node* CatchingGameLoader::create(const ExternalLayerConfig& config, IExternalLayerCallback* callback) {
    if (callback == nullptr) NQS::qv_assert(__FILE__, __LINE__, "callback");
    CatchingGameViewController* controller = CatchingGameViewController::create(config, callback);
    CatchingGameView* view = controller != nullptr ? controller->getView() : nullptr;
    m_viewId = view != nullptr ? view->objectId() : 0;
    return view;
}

CatchingGameView* CatchingGameLoader::getView() const {
    return m_viewId != 0 ? dynamic_cast<CatchingGameView*>(engine::Object::find(m_viewId)) : nullptr;
}

void CatchingGameLoader::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    CatchingGameView* view = getView();
    // Cleared before the controller is called, so getView answers null from here on, even to a
    // call that comes back into the loader during cleanup.
    m_viewId = 0;
    if (view == nullptr) return;
    if (CatchingGameViewController* controller = view->getViewController()) {
        controller->prepareForCleanup();
        controller->forgetCallback();
    }
}

void CatchingGameLoader::pause() {
    CatchingGameView* view = getView();
    if (m_paused || m_destroyed || view == nullptr) return;
    m_paused = true;
    view->setFrozen(true);
    pauseActions(view);
}

void CatchingGameLoader::resume() {
    if (!m_paused) return;
    // The flag drops even when the view is gone or destroy has run; only a living view is
    // unfrozen.
    m_paused = false;
    CatchingGameView* view = getView();
    if (m_destroyed || view == nullptr) return;
    view->setFrozen(false);
    resumeActions(view);
}

namespace {

[[maybe_unused]] const bool kPlugged = MiniGameTable::instance().registerGame(
    MiniGameNames::kCatching, [] { return makeExternalLayer<CatchingGameLoader>(); },
    [] { CatchingGameModel::sharedModel()->setConfiguration(nullptr); });

} // namespace

} // namespace CatchingGameV2
