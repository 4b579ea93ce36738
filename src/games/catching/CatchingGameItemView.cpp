/*
 * Plays a flying item's life through its layout timelines, with engine actions moving the sprite
 * in flight. The end of a timeline comes back through completedAnimationSequenceNamed, which
 * repeats the idle one or has the main view remove the item. A hit on the player takes one of two
 * ways: a bomb or a fading item leaves when "playerHit" ends, another item changes its picture and
 * is passed to the main view.
 */
#include "games/catching/CatchingGameItemView.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/helpers/NodeHelpers.h"
#include "framework/view/NQLayer.h"
#include "games/catching/CatchingGameModel.h"
#include "games/catching/CatchingGameSupport.h"
#include "games/catching/CatchingGameView.h"
#include "games/serving/QvBaseSprite.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/MoveActions.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/TransformActions.h>

namespace CatchingGameV2 {

namespace {

CatchingGameModel* model() { return CatchingGameModel::sharedModel(); }

} // namespace

CatchingGameItemView* CatchingGameItemView::create() {
    return engine::createAutoreleased(new CatchingGameItemView(),
                                      [](CatchingGameItemView& item) { return item.init(); });
}

CatchingGameItemView::~CatchingGameItemView() {
    qvLog(QvLogLevel::Debug, "QV", "CatchingGameItemView::inside destructor");
    setAnimationManager(nullptr);
}

bool CatchingGameItemView::init() {
    if (!engine::Node::init()) return false;
    // Outlets stay null until the layout binds these names. The flight and hit methods use them
    // without a test, so requireOutlets belongs before the first of those calls.
    addOutlet("m_rootNode", &m_rootNode);
    addOutlet("m_itemSprite", &m_itemSprite);
    addOutlet("m_hitParticles", &m_hitParticles);
    addOutlet("m_playerPlaceHolder", &m_playerPlaceHolder);
    return true;
}

void CatchingGameItemView::requireOutlets() const {
    CatchingGameV2::requireOutlets(*this, {"m_rootNode", "m_itemSprite", "m_hitParticles", "m_playerPlaceHolder"});
}

void CatchingGameItemView::setAnimationManager(engine::NQCCBAnimationManager* manager) {
    keepAnimationManager(m_animationManager, manager, this);
}

void CatchingGameItemView::runTimeline(const std::string& name) {
    if (m_animationManager != nullptr) m_animationManager->runAnimations(name);
}

void CatchingGameItemView::runFlyingAnimation(const engine::Point& target, float jumpHeight, float duration,
                                              float endScaleX, float endScaleY, engine::FiniteTimeAction* then) {
    runTimeline("flying");
    engine::Node* parent = m_itemSprite->getParent();
    // JumpTo moves the sprite in its parent's space, so the world target is converted first;
    // without a parent it is taken as it is.
    const engine::Point local = parent != nullptr ? parent->convertToNodeSpace(target) : target;
    engine::FiniteTimeAction* flight = engine::Spawn::create({engine::ScaleTo::create(duration, endScaleX, endScaleY),
                                                              engine::JumpTo::create(duration, local, jumpHeight, 1)});
    m_itemSprite->runAction(then != nullptr ? engine::Sequence::create({flight, then}) : flight);
}

void CatchingGameItemView::startAutomaticAnimation() { runTimeline("automatic"); }

void CatchingGameItemView::runHitScreenAnimation(const std::function<void()>&) { runTimeline("hitScreen"); }

void CatchingGameItemView::addHitParticles() {
    // The model keeps the particle file resolved; the helper resolves names.
    addParticles(model()->getResourcePath("playerHitPlist", false), m_hitParticles, engine::Point{});
}

void CatchingGameItemView::runPlayerHitAnimation() {
    CatchingGameView::playSound(model()->getResourcePath(m_isBomb ? "bombHitSound" : "hitSound", true));
    addHitParticles();
    // Ends the flight where it is, so the action chained after it does not run either. The
    // placeholder then takes the sprite's position at the moment of the hit.
    m_itemSprite->stopAllActions();
    m_playerPlaceHolder->setPosition(m_itemSprite->getPosition());
    if (model()->getScalePlayerHitAnimation()) {
        m_playerPlaceHolder->setScaleX(m_itemSprite->getScaleX());
        m_playerPlaceHolder->setScaleY(m_itemSprite->getScaleY());
    }
    runTimeline("playerHit");
    // These items keep their picture and are removed when the "playerHit" timeline completes.
    if (m_isBomb || model()->getFadeAfterSuccess()) return;
    const std::string image = model()->getResourcePath("itemAfterHit", true);
    if (engine::Texture* texture = image.empty() ? nullptr : engine::TextureCache::instance().addImage(image)) {
        m_itemSprite->setTexture(texture);
        // The new picture may differ in size from the old one, so the sprite is set to show the
        // whole of it.
        m_itemSprite->setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
    }
    if (m_mainView != nullptr && NQLayer::getRootView(m_mainView) != nullptr) m_mainView->onItemHitPlayer(this);
}

void CatchingGameItemView::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager,
                                                           const std::string& name) {
    if (name == "automatic") {
        // Loops the idle timeline by restarting it at its end. If it ends while the game is paused
        // it stops there, until startAutomaticAnimation runs it again.
        if (m_mainView != nullptr && !m_mainView->getPaused() && manager != nullptr)
            manager->runAnimations("automatic");
    } else if (name == "hitScreen") {
        if (m_mainView != nullptr) m_mainView->removeCatchingGameItemFromScene(this);
    } else if (name == "playerHit") {
        // The same condition as in runPlayerHitAnimation: an item already passed to
        // onItemHitPlayer is not removed here.
        if ((m_isBomb || model()->getFadeAfterSuccess()) && m_mainView != nullptr)
            m_mainView->removeCatchingGameItemFromScene(this);
    }
}

} // namespace CatchingGameV2
