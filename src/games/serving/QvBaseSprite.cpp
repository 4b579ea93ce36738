/*
 * Gives a sprite its home position, its hit tests and the helpers for dragging it. Entering the
 * scene records the home that getGoToAction later moves back to. Touches and bounding boxes are
 * brought into one coordinate space before they are compared, because a box is expressed in the
 * parent's space.
 */
#include "games/serving/QvBaseSprite.h"

#include "framework/helpers/NodeHelpers.h"

#include <engine/Director.h>
#include <engine/MoveActions.h>
#include <engine/Touch.h>

namespace ServingGame {

QvBaseSprite* QvBaseSprite::create() {
    return engine::createAutoreleased(new QvBaseSprite(), [](QvBaseSprite& sprite) { return sprite.init(); });
}

QvBaseSprite* QvBaseSprite::create(const std::string& file) {
    return engine::createAutoreleased(new QvBaseSprite(),
                                      [&file](QvBaseSprite& sprite) { return sprite.initWithFile(file); });
}

// A base position set before the transition finishes is overwritten here, so a different home has
// to be set afterwards.
void QvBaseSprite::onEnterTransitionDidFinish() {
    engine::Sprite::onEnterTransitionDidFinish();
    setBasePosition(getPosition());
}

bool QvBaseSprite::isTouched(engine::Touch* touch) const {
    if (touch == nullptr) return false;
    engine::Node* parent = getParent();
    const engine::Point at =
        parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(at);
}

namespace {

// The node's bounding box (its parent's space) taken to world coordinates.
engine::Rect worldBoundingBox(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->nodeToWorldTransform().apply(node->boundingBox()) : node->boundingBox();
}

} // namespace

bool QvBaseSprite::isTouchingObject(engine::Node* node) {
    if (node == nullptr) return false;
    // Siblings share a space, so their boxes compare directly; otherwise both go to world
    // coordinates first. A null node counts as no contact.
    if (node->getParent() == getParent()) return checkCollisionUsingBoundingBoxes(boundingBox(), node->boundingBox());
    return checkCollisionUsingBoundingBoxes(worldBoundingBox(this), worldBoundingBox(node));
}

engine::FiniteTimeAction* QvBaseSprite::getGoToAction() const {
    // The home is read when the action is built; changing it later does not redirect a move
    // already created.
    return engine::MoveTo::create(kGoHomeSeconds, m_basePosition);
}

void QvBaseSprite::bringToFront() { bringNodeToFront(this); }

void QvBaseSprite::bringToBack() { bringNodeToBack(this); }

void QvBaseSprite::moveToTouch(engine::Touch* touch) {
    if (touch == nullptr) return;
    setPosition(engine::Director::instance().convertToGL(touch->getLocationInView()));
}

} // namespace ServingGame
