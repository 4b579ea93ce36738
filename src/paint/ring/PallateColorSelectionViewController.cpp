/*
 * Loads the ring's layout, slides it in, turns touches into a swatch colour and reports the result
 * to the delegate. The swatch itself stores the choice: a touch on the ring writes its colour and
 * makes it opaque, a cancelled touch makes it transparent, and finishDismiss reads its opacity to
 * tell a pick from a cancellation. m_busy is set during both slides, when touches are claimed but
 * ignored. The path runs from initWithDelegate through displayPallateSelectionWithInitialColor and
 * dismissModal to finishDismiss, which the closing slide calls at its end.
 */
#include "paint/ring/PallateColorSelectionViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/menus/HalcyraMacros.h"
#include "framework/sprites/PixelAwareSprite.h"
#include "framework/view/NQLayer.h"
#include "paint/model/PaintSound.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/TouchDispatcher.h>
#include <engine/layout/NodeLoaderLibrary.h>

namespace {
const char* const kSoundUp = "Pintaluma/sounds/painter/color_bar_up.mp3";
const char* const kSoundDown = "Pintaluma/sounds/painter/color_bar_down.mp3";
const char* const kSoundSelect = "Pintaluma/sounds/painter/brush_select.mp3";

float windowHeight() { return engine::Director::instance().getWinSize().height; }
engine::TouchDispatcher* dispatcher() { return engine::Director::instance().getTouchDispatcher(); }
} // namespace

engine::Node* PalatteViewControllerDelegate::layerToDisplayOn() {
    qvLog(QvLogLevel::Error, "QV", "Please override me!");
    return nullptr;
}

PallateColorSelectionViewController*
PallateColorSelectionViewController::createWithDelegate(PalatteViewControllerDelegate* delegate) {
    return engine::createAutoreleased(
        new PallateColorSelectionViewController(),
        [delegate](PallateColorSelectionViewController& ring) { return ring.initWithDelegate(delegate); });
}

PallateColorSelectionViewController::~PallateColorSelectionViewController() {
    if (m_root != nullptr) {
        // The slides end in calls that hold a bare this, so they are stopped before the object
        // goes.
        m_root->stopAllActions();
        m_root->removeFromParent(true);
        m_root->release();
    }
    engine::TextureCache::instance().removeUnusedTextures();
}

bool PallateColorSelectionViewController::initWithDelegate(PalatteViewControllerDelegate* delegate) {
    m_delegate = delegate;
    // The names must be bound before the layout is read, since the reader gets this object as the
    // owner whose outlets it fills.
    addOutlet("_parentNode", &m_parentNode);
    addOutlet("_colorRingFrame", &m_colorRingFrame);
    addOutlet("_currentColor", &m_currentColor);
    addOutlet("_circleEffect", &m_circleEffect);
    addOutlet("_colorRing", &m_colorRing);
    addOutlet("_closeButton", &m_closeButton);

    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    PixelAwareSprite::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    m_root = reader.readNodeWithOwner(kLayoutFile, this);
    if (m_root == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PallateColorSelectionViewController: %s could not be read", kLayoutFile);
        return false;
    }
    // Taken before the outlet check, so that the destructor's release is matched on the failing
    // return as well.
    m_root->retain();
    if (!m_parentNode || !m_colorRingFrame || !m_currentColor || !m_circleEffect || !m_colorRing || !m_closeButton) {
        qvLog(QvLogLevel::Error, "QV", "PallateColorSelectionViewController: %s lacks one of its six outlets",
              kLayoutFile);
        return false;
    }
    correctAspect();
    m_colorRing->generatePixelMapFromFile(kRingPicture);
    return true;
}

// Undoes the design resolution's stretch so the ring stays round.
void PallateColorSelectionViewController::correctAspect() {
    HalcyraMacros::_makeNodeProportionalByX(m_parentNode);
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_currentColor), m_circleEffect, static_cast<engine::Node*>(m_colorRing)}) {
        node->setScaleX(node->getScaleY());
    }
    // The close button follows the edge of the frame, which moves by half the change in width.
    // With a content width of 400 and scales of 1.0 by 0.8 the frame shrinks from 400 to 320, and
    // the button moves 40 to the left.
    const float frameWidthBefore = m_colorRingFrame->getContentSize().width * m_colorRingFrame->getScaleX();
    m_colorRingFrame->setScaleX(m_colorRingFrame->getScaleY());
    const float frameWidthAfter = m_colorRingFrame->getContentSize().width * m_colorRingFrame->getScaleX();
    const engine::Point close = m_closeButton->getPosition();
    m_closeButton->setPosition(engine::Point{close.x + (frameWidthAfter - frameWidthBefore) / 2, close.y});
    m_closeButton->setScaleX(m_closeButton->getScaleY());
}

void PallateColorSelectionViewController::displayPallateSelectionWithInitialColor(const engine::Color4B& rgba) {
    m_currentColor->setColor(engine::Color3B{rgba.r, rgba.g, rgba.b});
    // This also sets the result of closing without a pick: an initial alpha of 0 ends as a
    // cancellation, any other alpha reports the initial colour as selected.
    m_currentColor->setOpacity(rgba.a);
    engine::Node* layer = m_delegate ? m_delegate->layerToDisplayOn() : nullptr;
    if (layer == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PallateColorSelectionViewController: no layer to show the ring on");
        return;
    }
    if (m_root->getParent() == nullptr) layer->addChild(m_root);
    // The root's position on entry becomes the end of the slide. The start is half a window below
    // the layer's origin, y = -400 for a height of 800.
    m_restingPosition = m_root->getPosition();
    m_root->setPosition(engine::Point{m_restingPosition.x, -windowHeight() / 2});
    m_busy = true;
    m_root->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, m_restingPosition), engine::Call::create([this] { m_busy = false; })}));
    if (!dispatcher()->isRegistered(this)) dispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    PaintSound::play(kSoundUp);
}

void PallateColorSelectionViewController::handleTouchOnSurface(engine::Touch* touch) {
    const std::uint32_t color = m_colorRing->getColorOfTouch(touch);
    // The packed value holds red in the lowest byte, then green, blue and alpha. 0xFF3366CC has
    // alpha 255 and gives red 204, green 102, blue 51; an alpha of 100 leaves the swatch alone,
    // 101 is taken.
    if ((color >> 24 & 0xFF) <= 100) return;
    m_currentColor->setColor(engine::Color3B{static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
                                             static_cast<std::uint8_t>(color >> 16)});
    // Full opacity marks the swatch as picked, even if it was opened transparent or a cancelled
    // touch had cleared it.
    m_currentColor->setOpacity(255);
}

bool PallateColorSelectionViewController::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_busy) return true;
    // The close button wins where it overlaps the ring, and the swatch is tested only for touches
    // that are also on the ring's node.
    if (HalcyraMacros::_isNodeTouched(touch, m_colorRing) && !HalcyraMacros::_isNodeTouched(touch, m_closeButton)) {
        if (HalcyraMacros::_isNodeTouched(touch, m_currentColor)) {
            PaintSound::play(kSoundSelect);
            dismissModal();
        } else {
            handleTouchOnSurface(touch);
        }
    } else {
        // Both ways out share dismissModal and differ here only in the sound; what the delegate
        // hears depends on the swatch's opacity, not on the place touched.
        PaintSound::play(kSoundDown);
        dismissModal();
    }
    return true;
}

void PallateColorSelectionViewController::ccTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    // There is no hit test while dragging: the alpha found under the finger alone decides whether
    // the swatch changes.
    if (!m_busy) handleTouchOnSurface(touch);
}

void PallateColorSelectionViewController::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}

void PallateColorSelectionViewController::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {
    m_currentColor->setOpacity(0);
}

void PallateColorSelectionViewController::dismissModal() {
    m_busy = true;
    // Drops any slide still running, so that its closing call cannot clear m_busy during the way
    // down.
    m_root->stopAllActions();
    m_root->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSlideSeconds, engine::Point{m_root->getPosition().x, -windowHeight()}),
         engine::Call::create([this] { finishDismiss(); })}));
}

void PallateColorSelectionViewController::finishDismiss() {
    // The delegate may release the ring while it is told.
    retain();
    // Opacity and colour are read before the ring is closed and the delegate called, so the report
    // rests on local copies.
    const bool picked = m_currentColor->getOpacity() != 0;
    const engine::Color3B color = m_currentColor->getColor();
    // Closing first means the ring is off the screen and takes no more touches by the time the
    // delegate reacts.
    closePalateImmediately();
    if (m_delegate != nullptr) {
        if (picked) {
            m_delegate->viewClosedWithSelectedColor(color);
        } else {
            m_delegate->colorSelectionCancelled();
        }
    }
    // May destroy the object, so no member is used after it.
    release();
}

void PallateColorSelectionViewController::closePalateImmediately() {
    dispatcher()->removeDelegate(this);
    // The root outlives the removal through the reference taken in initWithDelegate.
    if (m_root != nullptr) m_root->removeFromParent(true);
}
