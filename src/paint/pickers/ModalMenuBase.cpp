/*
 * Carries a picker's page through its life: init builds the root with its background and registers
 * for touches, displaySelectionScreenWithDelegate hangs the root below the window and slides the
 * delegate's view up, and moveBackToDrawing slides that view home. Both the animated and the
 * immediate way back end in closeModalImmediately, which takes the page down and tells the
 * delegate. init must have succeeded before the page is displayed.
 */
#include "paint/pickers/ModalMenuBase.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"
#include "paint/model/Retained.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/TouchDispatcher.h>

namespace {
engine::TouchDispatcher* dispatcher() { return engine::Director::instance().getTouchDispatcher(); }
} // namespace

ModalMenuBase::~ModalMenuBase() {
    // closeModalImmediately has already unregistered a closed picker; this covers one that goes
    // away without being closed.
    if (dispatcher()->isRegistered(this)) dispatcher()->removeDelegate(this);
    if (m_root != nullptr) {
        m_root->removeFromParent(true);
        m_root->release();
    }
}

bool ModalMenuBase::init() {
    m_root = engine::Node::create();
    m_root->retain();
    m_root->setAnchorPoint(engine::Point{0, 0});
    const std::string file = getBackground();
    const std::string path = NQS::CMService::lookForFile(file);
    engine::Sprite* background = path.empty() ? nullptr : engine::Sprite::create(path);
    if (background == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "ModalMenuBase: no background picture %s", file.c_str());
        // The root stays retained for the destructor to release, and no touch delegate has been
        // added yet.
        return false;
    }
    background->setPosition(engine::Point{0, 0});
    m_root->addChild(background, 1);
    dispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    return true;
}

bool ModalMenuBase::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void ModalMenuBase::displaySelectionScreenWithDelegate(ModalMenuDelegate* delegate) {
    m_delegate = delegate;
    if (delegate == nullptr) return;
    const engine::Size window = engine::Director::instance().getWinSize();
    if (engine::Node* view = delegate->viewToDisplayOn()) view->addChild(m_root, delegate->zOrderInsideView());
    // The centre of the area one window below: at 1024 by 768 this is (512, -384), which a slide
    // up by 768 brings to the middle of the window.
    m_root->setPosition(engine::Point{window.width / 2, -window.height / 2});
    delegate->showParticlesMenu(false);
    delegate->putParticlesOnParticlesMenu();
    if (engine::Node* moving = delegate->viewToMoveUp()) {
        auto self = painting::retained(this);
        moving->runAction(engine::Sequence::create({engine::MoveBy::create(kSlideSeconds, {0, window.height}),
                                                    engine::Call::create([self] { self->openAnimationFinished(); })}));
    }
}

void ModalMenuBase::moveBackToDrawing() {
    if (m_delegate == nullptr || m_closed) return;
    m_delegate->showParticlesMenu(true);
    engine::Node* moving = m_delegate->viewToMoveUp();
    if (moving == nullptr) {
        disappearingAnimationFinished();
        return;
    }
    // Drops an opening slide that is still running; the absolute MoveTo then ends at the origin
    // from whatever height was reached.
    moving->stopAllActions();
    auto self = painting::retained(this);
    moving->runAction(
        engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, {0, 0}),
                                  engine::Call::create([self] { self->disappearingAnimationFinished(); })}));
}

void ModalMenuBase::moveBackToDrawingImmediately() {
    if (m_delegate == nullptr || m_closed) return;
    m_delegate->showParticlesMenu(true);
    if (engine::Node* moving = m_delegate->viewToMoveUp()) {
        moving->stopAllActions();
        moving->setPosition(engine::Point{0, 0});
    }
    disappearingAnimationFinished();
}

void ModalMenuBase::disappearingAnimationFinished() {
    if (m_delegate != nullptr) m_delegate->removeParticlesFromParticlesMenu();
    closeModalImmediately();
}

void ModalMenuBase::closeModalImmediately() {
    if (m_closed) return;
    // Set before the teardown, so a second close arriving during it returns at once and
    // closedModal is not sent twice.
    m_closed = true;
    // The delegate may release this picker while it is told.
    auto self = painting::retained(this);
    if (dispatcher()->isRegistered(this)) dispatcher()->removeDelegate(this);
    m_root->removeFromParent(true);
    engine::TextureCache::instance().removeUnusedTextures();
    if (m_delegate != nullptr) m_delegate->closedModal(this);
}
