/*
 * Lets the player pan and pinch a picture behind a button bar, then hands the framed part to an
 * observer. editImage registers for touches and gestures, centres the picture horizontally and
 * puts the layer on top of the running scene. Gestures then move the picture through clampPicture,
 * while plain touches go to the menu. The first button press decides the outcome: done renders the
 * view above the bar line into an image, back cancels with a fade. Two flags carry the state:
 * m_closing shuts out further presses and pans, and m_listening tells whether there are
 * registrations for closeEditor to undo.
 */
#include "paint/editor/ImageEditorController.h"

#include "core/log/qvLog.h"
#include "framework/image/ImageUtils.h"
#include "nqs/services/CMService.h"
#include "paint/model/PaintSound.h"
#include "paint/model/Retained.h"
#include "paint/pickers/PickerParts.h"
#include "shell/gestures/CCGestureRecognizer.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/InstantActions.h>
#include <engine/Menu.h>
#include <engine/MenuItemImage.h>
#include <engine/RenderTexture.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TouchDispatcher.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const kSelectSound = "Pintaluma/sounds/painter/select_draw.mp3";

engine::TouchDispatcher* dispatcher() { return engine::Director::instance().getTouchDispatcher(); }
qvServices::CCGestureRecognizer* recognizer() { return qvServices::CCGestureRecognizer::Instance(); }

} // namespace

ImageEditorController* ImageEditorController::create() {
    return engine::createAutoreleased(new ImageEditorController(),
                                      [](ImageEditorController& editor) { return editor.init(); });
}

// Covers a layer destroyed without a button press; after one, m_listening is already false.
ImageEditorController::~ImageEditorController() {
    if (m_listening) closeEditor();
}

// Fails when the bar or either button has no sprite, so create gives no half-built editor. The
// menu is a child of the bar, and its buttons are placed in the bar's space.
bool ImageEditorController::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::instance().getWinSize();
    m_bar = pickerparts::sprite("platform/camera/bar.png");
    if (m_bar == nullptr) return false;
    // Half its height up, so the bar's lower edge rests on the window's bottom.
    m_bar->setPosition(engine::Point{window.width / 2, m_bar->boundingBox().size.height / 2});
    m_menu = engine::Menu::create();
    m_menu->setPosition(engine::Point{0, 0});
    engine::MenuItemImage* ok =
        pickerparts::imageItem("platform/camera/ok_button.png", "platform/camera/ok_button.png", this,
                               [this](engine::Object* sender) { doneButtonPressed(sender); });
    engine::MenuItemImage* back =
        pickerparts::imageItem("platform/camera/back_press.png", "platform/camera/back.png", this,
                               [this](engine::Object* sender) { backButtonPressed(sender); });
    if (ok == nullptr || back == nullptr) return false;
    ok->setPosition(engine::Point{m_menu->boundingBox().size.width / 2, ok->getContentSize().height / 2});
    back->setPosition(engine::Point{back->getContentSize().width / 2, back->getContentSize().height / 2});
    m_menu->addChild(ok);
    m_menu->addChild(back);
    m_bar->addChild(m_menu);
    addChild(m_bar, 101);
    return true;
}

// Must be paired with closeEditor, which needs the two recognizer ids kept here to remove them
// again.
void ImageEditorController::setListenersAndRegisterWithTouchDispatcher() {
    m_minScale = kMinScale;
    m_maxScale = kMaxScale;
    m_pinchRecognizer = static_cast<unsigned long>(recognizer()->addPinchRecognizer(true));
    m_panRecognizer = static_cast<unsigned long>(recognizer()->addPanRecognizer(1, 5, true, false));
    recognizer()->attachListener(this, "", false);
    const engine::Size frame = engine::Director::instance().getOpenGLView()->getFrameSize();
    // Measured on the GL view's frame, not in window points: a frame 1000 high gives a rectangle
    // starting at 100 and 900 high.
    recognizer()->setActiveRect(engine::Rect{0, frame.height * 0.1f, frame.width, frame.height * 0.9f});
    dispatcher()->addTargetedDelegate(this, std::numeric_limits<int>::min(), true);
    m_listening = true;
}

void ImageEditorController::editImage(ImageEditorObserver* observer, engine::Image* image,
                                      const engine::Size& targetSize) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    m_picture = pickerparts::sprite(image);
    if (m_picture == nullptr || scene == nullptr) {
        // Leaves before anything is registered, so there is nothing to undo; the observer still
        // gets its answer.
        qvLog(QvLogLevel::Error, "QV", "ImageEditorController: nothing to edit");
        if (observer != nullptr) observer->ImageEditorOnCancel();
        return;
    }
    setListenersAndRegisterWithTouchDispatcher();
    m_observer = observer;
    m_targetSize = targetSize;
    const engine::Size window = engine::Director::instance().getWinSize();
    m_picture->setPosition(engine::Point{window.width * 0.5f, window.height * 0.607f});
    addChild(m_picture, 0);
    // Above whatever the scene shows (the painting screen may be a layer
    // over its host's).
    int top = 0;
    // Starting from 0, children at 0 and 5 put the editor at 6, and a scene with only negative
    // orders puts it at 1.
    for (engine::Node* child : scene->getChildren()) top = std::max(top, child->getZOrder());
    scene->addChild(this, top + 1);
}

// Touches ---------------------------------------------------------------------------

bool ImageEditorController::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // The touch is claimed whether or not a button was hit; the flag remembers if the menu wants
    // the rest of it.
    m_menuHasTouch = m_menu->onTouchBegan(touch, event);
    return true;
}

void ImageEditorController::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_menuHasTouch) m_menu->onTouchMoved(touch, event);
}

void ImageEditorController::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (!m_menuHasTouch) return;
    // Cleared before the menu runs, since the button's callback may close the editor.
    m_menuHasTouch = false;
    // A button may close the editor; it lives to the end of this touch.
    auto self = painting::retained(this);
    m_menu->onTouchEnded(touch, event);
}

void ImageEditorController::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_menuHasTouch) m_menu->onTouchCancelled(touch, event);
    m_menuHasTouch = false;
}

// Gestures --------------------------------------------------------------------------

engine::Node* ImageEditorController::getGestureNode() { return m_picture; }

// onPan adds its offset to this position, so the offset counts from the start of the pan, not from
// the last step.
void ImageEditorController::panGestureStarted() {
    if (m_picture != nullptr) m_panStart = m_picture->getPosition();
}

void ImageEditorController::onPan(unsigned long, float x, float y, float, float) {
    if (m_picture == nullptr || m_closing) return;
    // The gesture's y grows downwards and the layer's upwards: from (100, 200), an offset of (30,
    // 50) gives (130, 150) before clamping.
    m_picture->setPosition(m_panStart + engine::Point{x, -y});
    clampPicture();
}

// Moves the picture itself to find the answer, so the returned position already respects the
// clamp. For another node the point comes back unchanged.
engine::Point ImageEditorController::calculatePos(engine::Node* node, float x, float y, float&) {
    if (node != m_picture || m_picture == nullptr) return engine::Point{x, y};
    m_picture->setPosition(engine::Point{x, y});
    clampPicture();
    return m_picture->getPosition();
}

// Keeps the picture covering the window above the bar line. With a window 400 wide and a picture
// 600 wide, x = 50 leaves the right edge at 350, so x becomes 100. A picture too small to cover
// ends flush with the left edge or the bar line, because those checks come second: 300 wide gives
// x = 150.
void ImageEditorController::clampPicture() {
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Size box = m_picture->boundingBox().size;
    const float w = box.width, h = box.height;
    const float line = window.height * kBarLine;
    engine::Point p = m_picture->getPosition();
    if (p.x + w / 2 < window.width) p.x = window.width - w / 2;
    if (p.x - w / 2 > 0) p.x = w / 2;
    if (p.y + h / 2 < window.height) p.y = window.height - h / 2;
    if (p.y - h / 2 > line) p.y = h / 2 + line;
    m_picture->setPosition(p);
}

// The buttons -----------------------------------------------------------------------

void ImageEditorController::doneButtonPressed(engine::Object*) {
    if (m_closing) return;
    m_closing = true;
    PaintSound::play(kSelectSound);
    // The window above the bar line, as the player framed it.
    const engine::Size window = engine::Director::instance().getWinSize();
    const float line = window.height * kBarLine;
    const int wide = static_cast<int>(window.width);
    // Only the part above the line is rendered: a window 800 high with the line at 80 gives 720
    // rows.
    const int high = static_cast<int>(window.height - line);
    engine::Image* result = nullptr;
    if (engine::RenderTexture* target = engine::RenderTexture::create(wide, high)) {
        const engine::Point shown = m_picture->getPosition();
        target->beginWithClear(0, 0, 0, 0);
        // The target's bottom row stands for the bar line, so the picture drops by that much while
        // it is drawn: y = 500 with the line at 80 is drawn at 420. The shown position is put back
        // straight after.
        m_picture->setPosition(engine::Point{shown.x, shown.y - line});
        target->drawNode(m_picture);
        m_picture->setPosition(shown);
        target->end();
        if (engine::Image* framed = target->createImage())
            result = ImageUtils::cropAndScaleImageToTargetSize(framed, m_targetSize, 0);
    }
    ImageEditorObserver* observer = m_observer;
    m_observer = nullptr;
    // Keeps the editor alive through the observer's callback and removeFromParent, either of which
    // may drop the last other reference.
    auto self = painting::retained(this);
    if (result != nullptr) {
        result->autorelease();
        if (observer != nullptr) observer->ImageEditorOnSuccess(result);
    } else {
        qvLog(QvLogLevel::Error, "QV", "ImageEditorController: the framed picture could not be made");
        if (observer != nullptr) observer->ImageEditorOnCancel();
    }
    closeEditor();
    removeFromParent(true);
}

void ImageEditorController::backButtonPressed(engine::Object*) {
    if (m_closing) return;
    m_closing = true;
    PaintSound::play(kSelectSound);
    // Input stops at once, before the fade, so no gesture moves the picture while it disappears.
    closeEditor();
    ImageEditorObserver* observer = m_observer;
    m_observer = nullptr;
    if (observer != nullptr) observer->ImageEditorOnCancel();
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_picture), static_cast<engine::Node*>(m_bar), static_cast<engine::Node*>(m_menu)})
        node->runAction(engine::FadeOut::create(kFadeSeconds));
    // The layer waits as long as the fades last and then removes itself.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kFadeSeconds), engine::Call::create([this] { removeLayer(); })}));
}

// Can be called repeatedly: the first call clears m_listening and later ones return at once. An id
// of 0 means no recognizer to remove, and the recognizer service is skipped when no instance
// exists.
void ImageEditorController::closeEditor() {
    if (!m_listening) return;
    m_listening = false;
    if (dispatcher()->isRegistered(this)) dispatcher()->removeDelegate(this);
    if (qvServices::CCGestureRecognizer* gestures = qvServices::CCGestureRecognizer::existingInstance()) {
        if (m_pinchRecognizer != 0) gestures->removeRecognizer(static_cast<long>(m_pinchRecognizer), true);
        if (m_panRecognizer != 0) gestures->removeRecognizer(static_cast<long>(m_panRecognizer), true);
        gestures->removeListener(this);
    }
    m_pinchRecognizer = 0;
    m_panRecognizer = 0;
}

void ImageEditorController::removeLayer() { removeFromParent(true); }
