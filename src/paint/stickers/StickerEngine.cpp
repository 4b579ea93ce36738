/*
 * Layers pictures around the inherited painting: a background sprite at z 1, one node holding the
 * stickers at z 100 and a frame sprite at z 101. Pictures are replaced at once by their setters,
 * while animated removal runs a half-second action whose last step calls the matching plain remove
 * method. Those steps find the engine again by object id, since it may be gone by then. The reset
 * runs the base reset first, then starts these removals for the stickers and the frame.
 */
#include "paint/stickers/StickerEngine.h"

#include "framework/menus/HalcyraMacros.h"
#include "nqs/services/CMService.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/Sprite.h>
#include <engine/TransformActions.h>

#include <vector>

namespace {

// Shared by the frame's fade and the stickers' shrink and fade, so after a reset they take equally
// long.
constexpr float kRemovalSeconds = 0.5f;

engine::Point windowCentre() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return engine::Point{window.width / 2, window.height / 2};
}

// The engine of a pending removal step, or null when it is gone.
StickerEngine* alive(engine::Object::Id id) { return dynamic_cast<StickerEngine*>(engine::Object::find(id)); }

} // namespace

StickerEngine* StickerEngine::create() {
    auto* engine = new StickerEngine();
    if (!engine->init()) {
        engine->release();
        return nullptr;
    }
    engine->autorelease();
    return engine;
}

StickerEngine::~StickerEngine() = default;

bool StickerEngine::init() {
    m_stickersNode = engine::Node::create();
    m_stickersNode->setPosition(engine::Point{0, 0});
    // Attached before the base init, whose result alone decides whether create() returns an engine
    // or null.
    addChild(m_stickersNode, 100);
    return NQPaintEngine::init();
}

void StickerEngine::onEnterTransitionDidFinish() { NQPaintEngine::onEnterTransitionDidFinish(); }

// Background and frame ----------------------------------------------------------------

void StickerEngine::setBackgroundImage(const std::string& name) {
    if (m_stickerBackgroundSprite) m_stickerBackgroundSprite->removeFromParent(true);
    m_stickerBackgroundSprite = nullptr;
    m_backgroundPath = name.empty() ? std::string() : NQS::CMService::lookForFile(name);
    if (m_backgroundPath.empty()) return;
    m_stickerBackgroundSprite = engine::Sprite::create(m_backgroundPath);
    if (!m_stickerBackgroundSprite) return;
    addChild(m_stickerBackgroundSprite, 1);
    m_stickerBackgroundSprite->setPosition(windowCentre());
}

void StickerEngine::setFrameImage(const std::string& name) {
    if (m_frameSprite) m_frameSprite->removeFromParent(true);
    m_frameSprite = nullptr;
    const std::string path = name.empty() ? std::string() : NQS::CMService::lookForFile(name);
    // Resolved paths are compared, not the given names, and the old sprite is already gone here.
    // With frame A showing, choosing A clears the path and stops; choosing A once more finds an
    // empty path and shows it again. An empty name with no frame set also ends here.
    if (path == m_framePath) {
        // The frame that was showing: choosing it again takes it off.
        m_framePath.clear();
        return;
    }
    m_framePath = path;
    if (m_framePath.empty()) return;
    m_frameSprite = engine::Sprite::create(m_framePath);
    if (!m_frameSprite) return;
    addChild(m_frameSprite, 101);
    m_frameSprite->setPosition(windowCentre());
}

void StickerEngine::removeFrame() {
    if (m_frameSprite) m_frameSprite->removeFromParent(true);
    m_frameSprite = nullptr;
    m_framePath.clear();
}

void StickerEngine::removeFrameAnimation() {
    if (!m_frameSprite) return;
    // The sprite and path members stay set during the fade, so the getters still report the frame
    // until removeFrame() runs.
    m_frameSprite->runAction(
        engine::Sequence::create({engine::FadeOut::create(kRemovalSeconds), engine::Call::create([self = objectId()] {
                                      if (auto* stickers = alive(self)) stickers->removeFrame();
                                  })}));
}

// Stickers ----------------------------------------------------------------------------

void StickerEngine::addSticker(engine::Sprite* sprite) {
    if (sprite) m_stickersNode->addChild(sprite, 2);
}

engine::Sprite* StickerEngine::stickerTouched(const engine::Touch* touch) const {
    if (!touch || !m_stickersNode) return nullptr;
    const auto& children = m_stickersNode->getChildren();
    // Walks from the last child back, so where stickers overlap the front one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* sticker = dynamic_cast<engine::Sprite*>(*it);
        if (!sticker || sticker->numberOfRunningActions() != 0) continue;
        if (HalcyraMacros::_isNodeTouched(touch, sticker)) return sticker;
    }
    return nullptr;
}

void StickerEngine::removeSticker(engine::Sprite* sprite) {
    if (sprite) sprite->removeFromParent(true);
}

void StickerEngine::removeStickerAnimation(engine::Sprite* sprite) {
    if (!sprite) return;
    // The spawn shrinks and fades at the same time, so removal comes after 0.5 s, not 1 s. The
    // running action also makes stickerTouched() skip the sticker meanwhile.
    sprite->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(kRemovalSeconds, 0), engine::FadeOut::create(kRemovalSeconds)}),
        engine::Call::createWithNode([self = objectId()](engine::Node* sticker) {
            if (auto* stickers = alive(self)) stickers->removeSticker(dynamic_cast<engine::Sprite*>(sticker));
        }),
    }));
}

void StickerEngine::resetPainting() {
    // The class name is required: this class's own resetPainting() hides the base overload that
    // takes a flag.
    NQPaintEngine::resetPainting(true);
    const auto& children = m_stickersNode->getChildren();
    // A copy: the animations must not see the list change under them.
    const std::vector<engine::Node*> stickers(children.begin(), children.end());
    for (auto it = stickers.rbegin(); it != stickers.rend(); ++it) {
        if (auto* sticker = dynamic_cast<engine::Sprite*>(*it)) removeStickerAnimation(sticker);
    }
    if (m_frameSprite) removeFrameAnimation();
}
