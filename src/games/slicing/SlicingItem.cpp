/*
 * Manages an item from its entry into the scene until it leaves. setController has to run before
 * onEnter, because only parts that already have a controller are moved to its item layer. Entering
 * also starts a short inactive time, which deactivateItem can restart and a tagged action ends. An
 * attack stores its amount, plays its timeline and reports to the controller on completion.
 */
#include "games/slicing/SlicingItem.h"

#include "core/log/qvLog.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/slicing/GameController.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/Sprite.h>

namespace slicing {

namespace {
constexpr float kInactiveSeconds = 0.2f;
// Marks the pending wake-up action so that deactivateItem can find and stop it.
constexpr int kActivateTag = 6104;
} // namespace

SlicingItem* SlicingItem::create() {
    auto* item = new SlicingItem;
    item->init();
    item->autorelease();
    return item;
}

SlicingItem::~SlicingItem() {
    m_controller = nullptr;
    // The manager may outlive the item, so it must not keep the item as its delegate.
    if (m_animationManager != nullptr) m_animationManager->setDelegate(nullptr);
    engine::safeRelease(m_animationManager);
    qvLog(QvLogLevel::Debug, "QV", "item destuctor");
}

bool SlicingItem::init() {
    engine::Node::init();
    addOutlet("m_tailParticlePlaceholder", &m_tailParticlePlaceholder);
    return true;
}

engine::Point SlicingItem::parkingPlace() {
    return engine::Point{xPercentageToPoint(-100, true), yPercentageToPoint(-100, true)};
}

void SlicingItem::setController(GameController* controller) {
    m_controller = controller;
    // Only direct SlicingItem children are followed. Parts already moved to the item layer are no
    // longer children, so a later call does not reach them.
    for (engine::Node* child : getChildren()) {
        if (auto* part = dynamic_cast<SlicingItem*>(child)) part->setController(controller);
    }
}

void SlicingItem::setAnimationManager(engine::NQCCBAnimationManager* manager) {
    engine::assignRetained(m_animationManager, manager);
}

void SlicingItem::onEnter() {
    engine::Node::onEnter();
    // A parked part that enters again keeps the home position recorded earlier, instead of taking
    // the parking place as its home.
    if (getPosition() != parkingPlace()) m_homePosition = getPosition();
    if (m_controller != nullptr && m_controller->getItemLayer() != nullptr) {
        // The loop works on a copy because removeFromParent changes the child list.
        const std::vector<engine::Node*> children = getChildren();
        for (engine::Node* child : children) {
            auto* part = dynamic_cast<SlicingItem*>(child);
            if (part == nullptr || part->getController() == nullptr) continue;
            m_parts.push_back(part);
            // Leaving the parent drops the parent's reference; this one keeps the part alive until
            // the item layer holds it.
            part->retain();
            part->removeFromParent(false);
            m_controller->getItemLayer()->addChild(part);
            // Parking comes after addChild, so an onEnter triggered by adding still sees the
            // layout position and records it as home.
            part->setPosition(parkingPlace());
            part->release();
        }
    }
    deactivateItem();
}

void SlicingItem::onExit() {
    if (m_animationManager != nullptr) {
        // It may be the caller of this exit (a completed timeline).
        m_animationManager->setDelegate(nullptr);
        m_animationManager->autorelease();
        m_animationManager = nullptr;
    }
    engine::Node::onExit();
}

void SlicingItem::deactivateItem() {
    m_inactive = true;
    // A new hit replaces the pending wake-up: hits at 0 and 0.1 s end the inactive time at 0.3 s,
    // not at 0.2 s.
    stopActionByTag(kActivateTag);
    engine::Action* wake = engine::Sequence::create(
        {engine::Delay::create(kInactiveSeconds), engine::Call::create([this] { activateItem(); })});
    wake->setTag(kActivateTag);
    runAction(wake);
}

bool SlicingItem::isTouched(const engine::Point& point) const {
    const engine::Node* parent = getParent();
    // The point goes from the parent's space through world space to the item's own, the space of
    // its children's bounding boxes. Without a parent it is taken as a world point.
    const engine::Point world = parent ? parent->convertToWorldSpace(point) : point;
    const engine::Point local = convertToNodeSpace(world);
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child) != nullptr && child->boundingBox().containsPoint(local)) return true;
    }
    return false;
}

void SlicingItem::runHitAnimation() {
    if (m_animationManager != nullptr && m_animationManager->getSequenceId("hitAnimation") >= 0)
        m_animationManager->runAnimations("hitAnimation");
}

void SlicingItem::runAttackAnimation(const std::string& amount) {
    // Stored before the timeline starts, since the completion handler reads it. A layout without
    // "attackAnimation" never completes one, so the controller is not told.
    m_attackAmount = amount;
    if (m_animationManager != nullptr && m_animationManager->getSequenceId("attackAnimation") >= 0)
        m_animationManager->runAnimations("attackAnimation");
}

void SlicingItem::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "attackAnimation" && m_controller != nullptr) m_controller->onAttackCompleted(this, m_attackAmount);
}

void SlicingItem::completedAnimationSequenceNamed(engine::NQCCBAnimationManager*, const std::string& name) {
    completedAnimationSequenceNamed(name);
}

} // namespace slicing
