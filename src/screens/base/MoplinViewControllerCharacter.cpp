// The pet: visual state, animations and idle animations; sleep, spots,
// click-for-coins and flying rewards; baby wants. Timelines run as the
// framework runs them and the animation callbacks are kept; the rest is not
// built yet: each operation does nothing, and no want is shown.
#include "screens/base/MoplinViewController.h"

#include "model/GameCharacterInterface.h"

bool MoplinViewController::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    return NQViewController::runAnimation(name, node, flag);
}

void MoplinViewController::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager,
                                                           const std::string& name) {
    NQViewController::completedAnimationSequenceNamed(manager, name);
}

void MoplinViewController::addAnimationCallback(const std::string& name, engine::Object* target,
                                                void (engine::Object::*callback)(engine::Object*),
                                                engine::Object* argument) {
    if (target == nullptr || callback == nullptr) return;
    target->retain();
    if (argument != nullptr) argument->retain();
    m_animationCallbacks.emplace(name, AnimationCallback{target, callback, argument});
}

void MoplinViewController::animationWillStart(const std::string&) {}
void MoplinViewController::animationDidComplete(const std::string&) {}
bool MoplinViewController::runIdleAnimation() { return false; }
void MoplinViewController::runIdleAnimationAfterDelay() {}
void MoplinViewController::changeVisualState() {}
void MoplinViewController::attachCharacterVisualState(bool) {}

void MoplinViewController::activateSpots() { m_character.activateSpots(); }
void MoplinViewController::activateSpotsPeriodic() {}
void MoplinViewController::onActivateSpot(const NQS::NotificationData&) {}
void MoplinViewController::handleSleepingMode(const std::string&, const NQS::NotificationData&) {}
void MoplinViewController::enterSleepingMode() {}
bool MoplinViewController::exitSleepingMode() { return false; }
void MoplinViewController::characterBodyPressed(engine::Object*) {}
void MoplinViewController::onGenerateCoins(const NQS::NotificationData&) {}
void MoplinViewController::onCreateInfluence(const NQS::NotificationData&) {}

void MoplinViewController::showBabyWants(const std::string&, bool) {}
void MoplinViewController::babyWantsPressed(engine::Object*) {}
void MoplinViewController::unloadBabyWants() {}
bool MoplinViewController::shouldPreventBabyWants() { return true; }
void MoplinViewController::launchBabyWantsOnNeedFullDelayed() {}
void MoplinViewController::delayedMoveToLocationOnBabywantPress() {}
