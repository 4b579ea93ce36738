/*
 * Plays a cannon's timelines, reports the end of a pre-shot timeline to the controller, and gives
 * the cannon's sprite its picture. runPreShotAnimation starts the timeline, and
 * completedAnimationSequenceNamed later hands the controller this cannon and whether the shot is a
 * bomb. The names started and the names compared there have to agree, or the controller is not
 * told. The sprite gets its resource name from its loader but looks the image up in onEnter.
 */
#include "games/catching/CatchingGameOpponentView.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "games/catching/CatchingGameModel.h"
#include "games/catching/CatchingGameSupport.h"
#include "games/catching/CatchingGameView.h"
#include "games/catching/CatchingGameViewController.h"

#include <engine/Texture.h>
#include <engine/TextureCache.h>

namespace CatchingGameV2 {

CatchingGameOpponentView* CatchingGameOpponentView::create() {
    return engine::createAutoreleased(new CatchingGameOpponentView(),
                                      [](CatchingGameOpponentView& cannon) { return cannon.init(); });
}

CatchingGameOpponentView::~CatchingGameOpponentView() {
    qvLog(QvLogLevel::Debug, "QV", "CatchingGameView::inside destructor");
    // Gives back the reference and, where this cannon is still the manager's delegate, removes it,
    // so no timeline end is reported to a destroyed object.
    setAnimationManager(nullptr);
}

bool CatchingGameOpponentView::init() {
    if (!engine::Layer::init()) return false;
    addOutlet("m_rootNode", &m_rootNode);
    addOutlet("m_itemReleasePosition", &m_itemReleasePosition);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setAccelerometerEnabled(false);
    return true;
}

void CatchingGameOpponentView::requireOutlets() const {
    // Qualified because this member hides the free function of the same name.
    CatchingGameV2::requireOutlets(*this, {"m_rootNode", "m_itemReleasePosition"});
}

void CatchingGameOpponentView::setAnimationManager(engine::NQCCBAnimationManager* manager) {
    keepAnimationManager(m_animationManager, manager, this);
}

void CatchingGameOpponentView::runTimeline(const std::string& name) {
    if (m_animationManager != nullptr) m_animationManager->runAnimations(name);
}

void CatchingGameOpponentView::startAnimations() { runTimeline("automatic"); }

void CatchingGameOpponentView::runPreShotAnimation(bool isBomb) {
    runTimeline(isBomb ? "preBombShot" : "preItemShot");
    CatchingGameView::playSound(CatchingGameModel::sharedModel()->getResourcePath("cannonShotSound", true));
}

void CatchingGameOpponentView::runPostShotAnimation(bool isBomb) {
    runTimeline(isBomb ? "postBombShot" : "postItemShot");
}

engine::Point CatchingGameOpponentView::getCannonPosition() const {
    // The position is relative to the parent, so the parent converts it; without a parent it is
    // returned as it stands. The outlet is used unchecked, so requireOutlets has to pass first.
    engine::Node* parent = m_itemReleasePosition->getParent();
    const engine::Point at = m_itemReleasePosition->getPosition();
    return parent != nullptr ? parent->convertToWorldSpace(at) : at;
}

void CatchingGameOpponentView::pauseGame() { stopAllActions(); }

void CatchingGameOpponentView::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager,
                                                               const std::string& name) {
    if (m_controller == nullptr) return;
    if (name == "automatic") {
        // Restarting the timeline at its own end makes the idle loop. An end that arrives while
        // the game is paused breaks the loop, and startAnimations can set it going again.
        if (!m_controller->getPaused() && manager != nullptr) manager->runAnimations("automatic");
    } else if (name == "preItemShot") {
        m_controller->onPreShotAnimationEnded(false, this);
    } else if (name == "preBombShot") {
        m_controller->onPreShotAnimationEnded(true, this);
    }
}

// The cannon sprite -----------------------------------------------------------------------

void CatchingGameOpponentSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                              const std::string& name, const std::string& value,
                                                              engine::LayoutReader* reader) {
    if (name == "ResourceName") {
        if (auto* sprite = dynamic_cast<CatchingGameBaseOpponentSprite*>(node)) sprite->setResourceName(value);
        // Returns even when the node is of another class, so the base loader does not see this
        // property.
        return;
    }
    engine::SpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

CatchingGameOpponentSprite* CatchingGameOpponentSprite::create() {
    return engine::createAutoreleased(new CatchingGameOpponentSprite(),
                                      [](CatchingGameOpponentSprite& sprite) { return sprite.init(); });
}

void CatchingGameOpponentSprite::onEnter() {
    CatchingGameBaseOpponentSprite::onEnter();
    // The type is read at this moment, so setOpponentType has to come before the sprite enters the
    // scene; a later call does not change the picture by itself.
    const std::string path =
        CatchingGameModel::sharedModel()->getOpponentResourcePath(m_opponentType, getResourceName());
    engine::Texture* texture = path.empty() ? nullptr : engine::TextureCache::instance().addImage(path);
    // With no path or no texture the sprite keeps what it already shows.
    if (texture == nullptr) return;
    setTexture(texture);
    // The rectangle covers the whole image: a 120 by 80 texture gives one at 0,0 of that size.
    setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
}

} // namespace CatchingGameV2
