/*
 * Wraps a tutorial screen's entry and exit around the plain view controller. enterScene and
 * finishEntry are the two halves of entry, and onExit undoes what finishEntry registered. One flag
 * remembers whether the touch analytics are on, shared by finishEntry, onExit and the destructor.
 */
#include "screens/tutorial1/TutorialScreen.h"

#include "framework/view/NQLayer.h"
#include "screens/scenes/BackButtonHelper.h"
#include "shell/ads/AdGeneratorService.h"

#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

// Does something only when finishEntry ran and onExit did not follow, since onExit clears the
// flag.
TutorialScreen::~TutorialScreen() {
    if (m_analyticsRegistered) m_analyticsObserver.unregisterObserver();
}

void TutorialScreen::enterScene() {
    NQViewController::onEnterTransitionDidFinish();
    BackButtonHelper::getInstance()->notifyBackButtonEvent(kBackButtonPetSceneEntered);
    // Climbs from the view to the scene above it; a view in no scene ends at null and the scaling
    // is skipped.
    engine::Node* node = getView();
    while (node != nullptr && dynamic_cast<engine::Scene*>(node) == nullptr) node = node->getParent();
    if (auto* scene = dynamic_cast<engine::Scene*>(node)) {
        qvServices::AdGeneratorService::instance()->scaleScene(true, scene);
    }
}

void TutorialScreen::finishEntry() {
    m_analyticsObserver.registerObserver();
    m_analyticsRegistered = true;
    registerNodeTouchObserver(&m_analyticsObserver);
    notify("undressCharacter");
}

void TutorialScreen::onExit() {
    NQViewController::onExit();
    // An exit before finishEntry has nothing to unregister.
    if (m_analyticsRegistered) {
        m_analyticsObserver.unregisterObserver();
        m_analyticsRegistered = false;
        unregisterNodeTouchObserver(&m_analyticsObserver);
    }
    m_observers.clear();
    NQS::NotificationCenter::m_sharedInstance.removeObserver(this);
    engine::Director::instance().getScheduler()->unscheduleAllForTarget(this);
}
