/*
 * Runs the painting screen: builds the view from its layout, then turns button presses, touches
 * and picker results into calls on the shared PaintModel and its paint engine. create() reads and
 * checks the view, and viewDidLoad later puts the engine on stage, starts observing texture
 * changes and fills in the markers. A touch is armed in ccTouchesBegan, drawn in ccTouchesMoved
 * and finished in ccTouchesEnded. The open modal, the colour ring and the image editor are each
 * held in a retained field; a set m_openModal blocks the menu buttons. Background pictures end in
 * useBackgroundPicture, whether or not they passed through the editor.
 */
#include "paint/scene/PaintSceneViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/image/ImageUtils.h"
#include "framework/menus/NQSlideMenu.h"
#include "framework/nativelayers/CNativeLayersFactory.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QvAnalytics.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/effects/MyAnimation.h"
#include "paint/effects/ShakeToPaintController.h"
#include "paint/model/PaintModel.h"
#include "paint/model/PaintRandom.h"
#include "paint/model/PaintSound.h"
#include "paint/model/Retained.h"
#include "paint/pickers/BackgroundSelectionModalViewController.h"
#include "paint/pickers/DrawingSelectionModalViewController.h"
#include "paint/pickers/MoreBrushesModalMenuController.h"
#include "paint/scene/PaintPoints.h"
#include "paint/scene/PaintSceneView.h"
#include "shell/gestures/CCGestureRecognizer.h"
#include "shell/services/AlertUtils.h"

#include <engine/AppearanceActions.h>
#include <engine/Array.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/InstantActions.h>
#include <engine/MenuItem.h>
#include <engine/MoveActions.h>
#include <engine/ParticleSystem.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <cmath>

namespace {

const char* const kPainterSounds = "Pintaluma/sounds/painter/";
const char* const kColorsMenu = "Pintaluma/painter/colorsMenu/";
// Tags the short slide of a marker, so that informItemActivated and informItemDeactivated cancel
// each other's move and leave other actions on the sprite running.
constexpr int kMarkerMoveTag = 1;

PaintModel* model() { return PaintModel::sharedModel(); }
engine::Size window() { return engine::Director::instance().getWinSize(); }
void playPainter(const std::string& name) { PaintSound::play(kPainterSounds + name); }

// Null for an index outside the array, for a missing array and for an entry that is not a
// ColorDescriptor; the marker code then leaves the sprite's picture as it is.
ColorDescriptor* brushColorAt(int index) {
    engine::Array* colors = model()->getBrushColorsArray();
    if (colors == nullptr || index < 0 || index >= static_cast<int>(colors->count())) return nullptr;
    return dynamic_cast<ColorDescriptor*>(colors->objectAtIndex(index));
}

// An empty name stands for no current colour, so the comparisons with "fireworks", "eraser" and
// "color_brush" simply fail.
std::string currentColorName() {
    const ColorDescriptor* color = model()->getCurrentColor();
    return color != nullptr ? color->getName() : std::string();
}

// The engine's presets in the order the painting draws them from.
const engine::ParticlePreset kPresets[] = {
    engine::ParticlePreset::Rain,      engine::ParticlePreset::Explosion, engine::ParticlePreset::Spiral,
    engine::ParticlePreset::Fireworks, engine::ParticlePreset::Flower,    engine::ParticlePreset::Galaxy,
    engine::ParticlePreset::Sun,       engine::ParticlePreset::Fire,      engine::ParticlePreset::Meteor};

} // namespace

// Creation ---------------------------------------------------------------------------

PaintSceneViewController* PaintSceneViewController::create() {
    // Checked before anything is built: a refused configuration gives null and the layout is not
    // read.
    if (!model()->hasValidConfiguration()) {
        qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: the painting's configuration was refused");
        return nullptr;
    }
    return engine::createAutoreleased(new PaintSceneViewController(),
                                      [](PaintSceneViewController& controller) { return controller.init(); });
}

bool PaintSceneViewController::init() {
    // The handlers are registered ahead of the layout read below, which is given this controller
    // as its owner. The names must match those used in the layout.
    addMenuHandler("bucketMenuItemPressed", &PaintSceneViewController::bucketMenuItemPressed);
    addMenuHandler("brushMenuItemPressed", &PaintSceneViewController::brushMenuItemPressed);
    addMenuHandler("moreBrushesPressed", &PaintSceneViewController::moreBrushesPressed);
    addMenuHandler("galleryMenuItemPressed", &PaintSceneViewController::galleryMenuItemPressed);
    addMenuHandler("backgroundsMenuItemPressed", &PaintSceneViewController::backgroundsMenuItemPressed);
    addMenuHandler("saveMenuItemPressed", &PaintSceneViewController::saveMenuItemPressed);
    addMenuHandler("trashMenuItemPressed", &PaintSceneViewController::trashMenuItemPressed);
    addMenuHandler("moreMenuItemPressed", &PaintSceneViewController::moreMenuItemPressed);
    addMenuHandler("infoItemPressed", &PaintSceneViewController::infoItemPressed);

    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    PaintSceneView::registerCcbNodeLoader(library);
    CcbSimpleReader reader(library);
    auto* view = dynamic_cast<PaintSceneView*>(reader.readNodeWithOwner(PaintSceneView::kLayoutFile, this));
    // Later methods use the menus node, the buttons menu node, the move button and the paint area
    // without a null check, so a layout that lacks one of them has to be refused here.
    if (view == nullptr || view->getMenusNode() == nullptr || view->getButtonsMenuNode() == nullptr ||
        view->getMarkersMenuNode() == nullptr || view->getMenuMoveButton() == nullptr ||
        view->getPaintEnginePaintArea() == nullptr || view->getPallatePlaceHolder() == nullptr ||
        view->getModalPlaceHolder() == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: %s is not a whole painting screen",
              PaintSceneView::kLayoutFile);
        return false;
    }
    // The view retains the controller from here on, so whoever keeps the view keeps the controller
    // as well.
    view->setViewController(this);
    setView(view);

    const engine::Size size = window();
    const std::string white = NQS::CMService::lookForFile("Pintaluma/painter/white_bg.jpg");
    m_flash = white.empty() ? nullptr : engine::Sprite::create(white);
    // The flash is required: viewDidLoad, saveMenuItemPressed and snapshot use it without testing
    // for null.
    if (m_flash == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: no flash picture");
        return false;
    }
    // Nothing else holds the sprite until viewDidLoad adds it to the view, so this reference keeps
    // it alive; the destructor gives it back.
    m_flash->retain();
    const engine::Size flash = m_flash->boundingBox().size;
    // Width and height are stretched separately to cover the whole window, whatever the picture's
    // proportions. A picture 512 wide in a window 1024 wide gets an x scale of 2.
    m_flash->setScaleX(size.width / flash.width);
    m_flash->setScaleY(size.height / flash.height);
    m_flash->setPosition(engine::Point{size.width / 2, size.height / 2});
    m_flash->setVisible(false);

    if (NQPaintEngine* paintEngine = currentEngine()) {
        const engine::Size viewSize = view->getContentSize();
        // The canvas covers the view's full content size, the strip behind the menu bar included.
        paintEngine->setCanvasPaintArea(engine::Rect{0, 0, viewSize.width, viewSize.height});
    }
    if (model()->hasBrushStickSpriteName()) {
        const std::string stick = NQS::CMService::lookForFile(model()->brushStickSpriteName());
        if (engine::Sprite* sprite = stick.empty() ? nullptr : engine::Sprite::create(stick)) {
            setBrushStick(sprite);
            sprite->setPosition(engine::Point{50, 50});
            // Starts fully transparent; ccTouchesMoved makes it opaque once a brush stroke is
            // under way and brushStickAway fades it out again.
            sprite->setOpacity(0);
            view->addChild(sprite, 2);
        }
    }
    if (model()->shouldUseGestures()) {
        m_minScale = 1.0f;
        m_maxScale = model()->getMaxScale();
        qvServices::CCGestureRecognizer* gestures = qvServices::CCGestureRecognizer::Instance();
        gestures->attachListener(this, "", false);
        // Both recognizer ids are kept for the destructor, which takes 0 to mean that none was
        // added.
        m_pinchRecognizer = static_cast<unsigned long>(gestures->addPinchRecognizer(true));
        m_panRecognizer = static_cast<unsigned long>(gestures->addPanRecognizer(2, 5, true, false));
        gestures->setActiveRect(engine::Rect{0, 0, size.width, size.height});
    }
    if (model()->hasFireworksBrush()) {
        // Acceleration stays off until markerPressed selects the "fireworks" colour. Without a
        // fireworks brush m_shake remains null, which is why its users test it.
        view->setAccelerometerEnabled(false);
        view->setAccelerometerInterval(0);
        setShakeToPaintController(ShakeToPaintController::createForView(view));
    }
    return true;
}

PaintSceneViewController::~PaintSceneViewController() {
    // Undoes the registration made in init, so the recognizer keeps no listener that is about to
    // go. The block is skipped when no recognizer instance exists.
    if (qvServices::CCGestureRecognizer* gestures = qvServices::CCGestureRecognizer::existingInstance()) {
        if (m_pinchRecognizer != 0) gestures->removeRecognizer(static_cast<long>(m_pinchRecognizer), true);
        if (m_panRecognizer != 0) gestures->removeRecognizer(static_cast<long>(m_panRecognizer), true);
        gestures->removeListener(this);
    }
    setBrushStick(nullptr);
    // Cleared before the modal and the ring are closed: should they report back while closing,
    // closedModal finds no view and does not start a bar animation on it.
    m_view = nullptr;
    // The observer added in viewDidLoad captures this, so it must be gone before the object is.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(this);
    if (m_openModal != nullptr) {
        ModalMenuBase* modal = m_openModal;
        // The field is emptied before the modal closes. If closing calls closedModal, the pointers
        // no longer match and the reference is not dropped there; the release two lines down is
        // then the single one.
        m_openModal = nullptr;
        modal->closeModalImmediately();
        modal->release();
    }
    setShakeToPaintController(nullptr);
    if (m_openPallate != nullptr) {
        PallateColorSelectionViewController* pallate = m_openPallate;
        // Same order as for the modal: a colorSelectionCancelled call during the close finds a
        // null field and leaves the reference to the release below.
        m_openPallate = nullptr;
        pallate->closePalateImmediately();
        pallate->release();
    }
    if (m_editor != nullptr) {
        // A result arriving after the screen closed is dropped.
        m_editor->dropObserver();
        m_editor->closeEditor();
        m_editor->removeFromParent(true);
        m_editor->release();
        m_editor = nullptr;
    }
    // Touched only when the pending pick would report to this controller; a pick started by
    // another observer is left alone.
    if (ImagePickerController::pendingObserver() == this) ImagePickerController::resetForTests();
    engine::safeRelease(m_flash);
}

// This setter and the three after it hand the field to engine::assignRetained, so the field owns a
// reference to what it points to, and passing null gives that reference up.
void PaintSceneViewController::setBrushStick(engine::Sprite* stick) { engine::assignRetained(m_brushStick, stick); }
void PaintSceneViewController::setCurrentOpenBaseModal(ModalMenuBase* modal) {
    engine::assignRetained(m_openModal, modal);
}
void PaintSceneViewController::setCurrentOpenPallate(PallateColorSelectionViewController* pallate) {
    engine::assignRetained(m_openPallate, pallate);
}
void PaintSceneViewController::setShakeToPaintController(ShakeToPaintController* controller) {
    engine::assignRetained(m_shake, controller);
}

// Asked of the model on each call instead of being cached, so a replaced engine is picked up at
// once. The answer can be null, and callers that use it must test for that.
NQPaintEngine* PaintSceneViewController::currentEngine() const { return model()->getDefaultPaintEngine(); }

// The view entering the stage ------------------------------------------------------------

void PaintSceneViewController::viewDidLoad() {
    if (m_view == nullptr) return;
    // The view may enter the stage more than once; the flag keeps a second entry from registering
    // a second observer.
    if (!m_observing) {
        m_observing = NQS::NotificationCenter::m_sharedInstance.addObserver(
            PaintModel::kTextureChangedNotification, this,
            [this](const std::string&, const NQS::NotificationData&) { textureChanged(); });
    }
    showBrushMode();
    if (NQPaintEngine* paintEngine = currentEngine()) {
        // The engine comes from the shared model and may still hang under another parent, so it is
        // detached before being added here. When it already sits in this paint area it is left
        // alone.
        if (paintEngine->getParent() != m_view->getPaintEnginePaintArea()) {
            paintEngine->removeFromParent(false);
            m_view->getPaintEnginePaintArea()->addChild(paintEngine, 1);
        }
    }
    // Layer 5 lies above the particles on 4 and the brush stick and falling drops on 2, so the
    // flash covers them. The parent test keeps a second entry from adding it twice.
    if (m_flash->getParent() == nullptr) m_view->addChild(m_flash, 5);
    // Writing the index back to itself runs the model's setter again for the current texture.
    // textureChanged is then called directly, so the markers are built whether or not the setter
    // posts a notification.
    model()->setCurrentBrushTextureIndex(model()->getCurrentBrushTextureIndex());
    textureChanged();
    lowerMenuWithDelay(kBarLowerDelay);
    PaintSound::play("Pintaluma/sounds/sfx/open_app.mp3");
}

// The menu bar -----------------------------------------------------------------------------

void PaintSceneViewController::raiseMenuWithAnimation() {
    if (m_view == nullptr) return;
    engine::Node* menus = m_view->getMenusNode();
    engine::Node* button = m_view->getMenuMoveButton();
    // Stopping both nodes also cancels a lowering that is still waiting out its delay; otherwise
    // it would pull the bar down again soon after it was raised.
    menus->stopAllActions();
    button->stopAllActions();
    // y 0 is the raised position and 180 degrees the arrow's matching rotation.
    // raiseMenuImmediately sets the same pair, and menuMoveButtonPressed relies on the 0.
    menus->runAction(engine::MoveTo::create(0.5f, {0, 0}));
    button->runAction(engine::RotateTo::create(0.5f, 180));
}

// Lowers the bar after a wait of the given seconds. With stopFirst false the actions already
// running on the bar and the arrow are left in place and the new ones run beside them.
void PaintSceneViewController::lowerMenuWithDelay(float seconds, bool stopFirst) {
    if (m_view == nullptr) return;
    engine::Node* menus = m_view->getMenusNode();
    engine::Node* button = m_view->getMenuMoveButton();
    if (stopFirst) {
        menus->stopAllActions();
        button->stopAllActions();
    }
    // The bar sinks by the height of the buttons node: with a height of 80 it comes to rest at y
    // -80.
    const float down = -m_view->getButtonsMenuNode()->getContentSize().height;
    // The arrow and the bar get equal delays and equal durations, so they turn and slide together;
    // change them as a pair.
    button->runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::RotateTo::create(0.2f, 0)}));
    menus->runAction(
        engine::Sequence::create({engine::Delay::create(seconds), engine::MoveTo::create(0.2f, {0, down})}));
}

void PaintSceneViewController::raiseMenuImmediately() {
    if (m_view == nullptr) return;
    // Pending actions go first, since a running move would overwrite the position set below on its
    // next step.
    m_view->getMenusNode()->stopAllActions();
    m_view->getMenuMoveButton()->stopAllActions();
    m_view->getMenusNode()->setPosition(engine::Point{0, 0});
    m_view->getMenuMoveButton()->setRotation(180);
}

// Means without delay, not without animation: the slide still takes 0.2 seconds, so the bar has
// not moved yet when this returns.
void PaintSceneViewController::hideMenuImmediately() { lowerMenuWithDelay(0, true); }

void PaintSceneViewController::menuMoveButtonPressed() {
    if (m_openModal != nullptr || m_view == nullptr) return;
    // Freezes the bar where it is, so the test below sees a settled position.
    m_view->getMenusNode()->stopAllActions();
    m_view->getMenuMoveButton()->stopAllActions();
    // Only exactly 0 counts as raised. A bar caught halfway, say at y -35, is therefore sent up
    // and not down.
    if (m_view->getMenusNode()->getPosition().y != 0) {
        raiseMenuWithAnimation();
        playPainter("color_bar_up.mp3");
    } else {
        lowerMenuWithDelay(0, true);
        playPainter("color_bar_down.mp3");
    }
}

// The buttons -----------------------------------------------------------------------------

void PaintSceneViewController::showBrushMode() {
    // The view is handed the previous mode along with the current one to choose the images of both
    // the bucket and the brush button.
    if (m_view != nullptr)
        m_view->setCurrentBrushOnView(model()->getCurrentBrushMode(), model()->getPreviouslySelectedBrushMode());
}

void PaintSceneViewController::bucketMenuItemPressed(engine::Object*) {
    // Ignored while a picker is open, as are the other buttons of the bar that change the painting
    // or open a picker.
    if (m_openModal != nullptr) return;
    raiseMenuWithAnimation();
    playPainter("brush_select.mp3");
    model()->setCurrentBrushMode(kBrushModeBucket);
    showBrushMode();
}

void PaintSceneViewController::brushMenuItemPressed(engine::Object*) {
    if (m_openModal != nullptr) return;
    raiseMenuWithAnimation();
    playPainter("brush_select.mp3");
    const eBrushMode mode = model()->getCurrentBrushMode();
    // Repeated presses cycle small, medium, big and back to small: big matches none of the
    // branches below and keeps this starting value.
    eBrushMode next = kBrushModeSmall;
    if (mode == kBrushModeBucket) {
        // Leaving the bucket returns to the brush used before it. If the remembered mode is the
        // bucket too, medium is taken, so the press always leaves bucket mode.
        next = model()->getPreviouslySelectedBrushMode();
        if (next == kBrushModeBucket) next = kBrushModeMedium;
    } else if (mode == kBrushModeSmall) {
        next = kBrushModeMedium;
    } else if (mode == kBrushModeMedium) {
        next = kBrushModeBig;
    }
    model()->setCurrentBrushMode(next);
    showBrushMode();
}

void PaintSceneViewController::openModal(ModalMenuBase* modal) {
    // A picker that could not be created arrives here as null and nothing on the screen changes.
    if (modal == nullptr) return;
    if (NQPaintEngine* paintEngine = currentEngine()) {
        // Undoes any zoom and shift of the painting, so the picker opens over a canvas at its
        // normal size and place.
        paintEngine->setScale(1);
        paintEngine->setPosition(engine::Point{0, 0});
    }
    raiseMenuImmediately();
    // Stored before it is displayed: the field then holds a reference during the display call, and
    // a closedModal call made from within it would find a matching pointer.
    setCurrentOpenBaseModal(modal);
    modal->displaySelectionScreenWithDelegate(this);
}

void PaintSceneViewController::moreBrushesPressed(engine::Object*) {
    if (m_openModal != nullptr) return;
    playPainter("textures_menu.mp3");
    openModal(MoreBrushesModalMenuController::create());
}

void PaintSceneViewController::galleryMenuItemPressed(engine::Object*) {
    if (m_openModal != nullptr) return;
    playPainter("coloring_menu.mp3");
    // Made with a plain new, so this method owns one reference. openModal takes its own, and the
    // release below drops the first; when init fails that release destroys the picker.
    auto* picker = new DrawingSelectionModalViewController();
    if (picker->init()) openModal(picker);
    picker->release();
}

void PaintSceneViewController::backgroundsMenuItemPressed(engine::Object*) {
    if (m_openModal != nullptr) return;
    playPainter("coloring_menu.mp3");
    openModal(BackgroundSelectionModalViewController::create());
}

void PaintSceneViewController::saveMenuItemPressed(engine::Object*) {
    // m_takingSnapshot stays set until the flash sequence ends, so a second press during the
    // animation does not store a second picture.
    if (m_openModal != nullptr || m_takingSnapshot || m_view == nullptr) return;
    m_takingSnapshot = true;
    hideMenuImmediately();
    // The picture is taken with the bar in place but out of it: the flash
    // and the sound follow only a save that worked.
    const bool saved = takeSnapshot();
    if (!saved) {
        // After a failed save there is no flash sequence to raise the bar and clear the flag, so
        // both are done here.
        raiseMenuWithAnimation();
        m_takingSnapshot = false;
        return;
    }
    playPainter("camera.mp3");
    m_flash->stopAllActions();
    // Set to transparent before Show makes the sprite visible; otherwise it could appear at its
    // old opacity before the fade in begins.
    m_flash->setOpacity(0);
    // The bar starts to rise after 0.03 + 0.35 + 0.1 = 0.48 seconds, and the save button works
    // again 0.5 seconds later, at 0.98.
    m_flash->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::FadeIn::create(0.03f), engine::FadeOut::create(0.35f),
         engine::Delay::create(0.1f), engine::Call::create([this] { raiseMenuWithAnimation(); }),
         engine::Delay::create(0.5f), engine::Call::create([this] { m_takingSnapshot = false; })}));
}

// Draws the view into a texture of the window's size and returns it, or null without a view or a
// texture. Other children of the view, particles still in flight among them, are drawn as well.
engine::RenderTexture* PaintSceneViewController::snapshot() {
    const engine::Size size = window();
    if (m_view == nullptr) return nullptr;
    // Rounded to the nearest whole number, not cut off: a width of 767.6 gives 768, where a plain
    // cast would give 767.
    engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                                                  static_cast<int>(std::lround(size.height)));
    if (target == nullptr) return nullptr;
    engine::Node* menus = m_view->getMenusNode();
    // The visibility found here is put back after drawing, so taking a picture leaves the screen
    // as it was, even if one of the nodes was hidden already.
    const bool menusShown = menus->isVisible();
    const bool flashShown = m_flash->isVisible();
    menus->setVisible(false);
    m_flash->setVisible(false);
    // Cleared to opaque white, so places where nothing is drawn come out white instead of
    // transparent.
    target->beginWithClear(1, 1, 1, 1);
    target->drawNode(m_view);
    target->end();
    menus->setVisible(menusShown);
    m_flash->setVisible(flashShown);
    return target;
}

bool PaintSceneViewController::takeSnapshot() {
    engine::RenderTexture* target = snapshot();
    // A null texture counts as not saved and the gallery call is skipped; both failures share the
    // log line below and make saveMenuItemPressed raise the bar again.
    const bool saved = target != nullptr && AlertUtils::saveToPhotoGallery(target, this);
    if (!saved) qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: the picture was not stored");
    return saved;
}

void PaintSceneViewController::trashMenuItemPressed(engine::Object*) {
    if (m_openModal != nullptr) return;
    raiseMenuWithAnimation();
    if (NQPaintEngine* paintEngine = currentEngine()) paintEngine->resetPainting(true);
    playPainter("trash.mp3");
}

// Painting ---------------------------------------------------------------------------------

engine::Sprite* PaintSceneViewController::brushWithCurrentParameters() {
    // Builds a fresh sprite on each call from the model's present mode and colour. The result is
    // null in bucket mode and when the picture is missing, so callers must test it before drawing.
    const eBrushMode mode = model()->getCurrentBrushMode();
    if (mode == kBrushModeBucket) return nullptr;
    // The mode's numeric value is part of the file name: a mode of value 2 loads brush2.png.
    // Renumbering eBrushMode would therefore pick other pictures.
    const std::string file = "Pintaluma/painter/brush" + std::to_string(static_cast<int>(mode)) + ".png";
    const std::string path = NQS::CMService::lookForFile(file);
    engine::Sprite* brush = path.empty() ? nullptr : engine::Sprite::create(path);
    if (brush == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: no brush %s", file.c_str());
        return nullptr;
    }
    NQPaintEngine* paintEngine = currentEngine();
    const float engineScale = paintEngine != nullptr && paintEngine->getScale() != 0 ? paintEngine->getScale() : 1.0f;
    // Dividing by the engine's scale keeps strokes equally wide on the screen at any zoom: at
    // scale 2 a brush of scale 1 is drawn at 0.5, and 0.5 x 2 is 1 again. A scale of 0 is replaced
    // by 1 above to avoid the division.
    brush->setScale(brush->getScale() / engineScale);
    const engine::Color4B color = model()->colorFromColorIndex(model()->getCurrentColorIndex());
    brush->setColor(engine::Color3B{color.r, color.g, color.b});
    // The colour's alpha travels as the brush's opacity. An alpha of 0 is what ccTouchesEnded
    // treats as erasing.
    brush->setOpacity(color.a);
    return brush;
}

void PaintSceneViewController::ccTouchesBegan(const std::vector<engine::Touch*>&, engine::TouchEvent*) {
    // Remembered for this touch: fills, the falling drop and the eraser sound use this copy. Brush
    // strokes instead read the model again through brushWithCurrentParameters.
    m_touchColor = model()->colorFromColorIndex(model()->getCurrentColorIndex());
    if (m_brushStick != nullptr)
        m_brushStick->setColor(engine::Color3B{m_touchColor.r, m_touchColor.g, m_touchColor.b});
    hideMenuImmediately();
    // Arms the touch: without it ccTouchesMoved returns early and ccTouchesEnded neither fills nor
    // draws a dot.
    m_needsPainting = true;
}

void PaintSceneViewController::ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::TouchEvent*) {
    engine::Sprite* brush = brushWithCurrentParameters();
    NQPaintEngine* paintEngine = currentEngine();
    // The "fireworks" colour leaves no stroke while dragging; its touches are handled at their end
    // by the shake controller.
    if (paintEngine == nullptr || currentColorName() == "fireworks" || !m_needsPainting) return;
    // With gestures on, two or more fingers are meant for the pinch and pan recognizers, so only a
    // single touch paints. With gestures off each finger paints its own line.
    if (touches.size() != 1 && model()->shouldUseGestures()) return;
    const bool bucket = model()->getCurrentBrushMode() == kBrushModeBucket;
    for (engine::Touch* touch : touches) {
        const engine::Point previousWindow = touch->getPreviousLocation();
        const engine::Point currentWindow = touch->getLocation();
        // Two coordinate systems are in play: drawing needs the engine's points, which follow its
        // zoom and shift, while the stick and the particles take the window's.
        const engine::Point previous = paintEngine->convertToEnginePoint(previousWindow);
        const engine::Point current = paintEngine->convertToEnginePoint(currentWindow);
        if (bucket) {
            // A drag in bucket mode fills again at each reported position, then goes on to the
            // next touch without a line, stick or particles.
            paintEngine->fillColorFrom(current, m_touchColor);
            continue;
        }
        if (brush == nullptr) continue;
        if (m_brushStick != nullptr) {
            m_brushStick->stopAllActions();
            // Earlier actions are stopped first, or a fade left over from the previous stroke
            // would dim the stick again.
            m_brushStick->setOpacity(255);
            m_brushStick->setPosition(currentWindow);
        }
        paintEngine->drawLineWithBrush(brush, previous, current);
        const float dx = current.x - previous.x, dy = current.y - previous.y;
        // Particles need a step of at least 2 engine points: a move by (1, 1) is about 1.41 long
        // and gives none, one by (2, 1) is about 2.24 and does. The starting point must also lie
        // above the bar.
        if (std::sqrt(dx * dx + dy * dy) >= 2.0f && m_view != nullptr &&
            m_view->isTouchAboveMenus(m_view->convertToNodeSpace(previousWindow)))
            addParticles(previousWindow);
    }
}

void PaintSceneViewController::ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent*) {
    if (m_touchColor.a == 0) PaintSound::play("Pintaluma/sounds/sfx/eraser_sfx.mp3");
    engine::Sprite* brush = brushWithCurrentParameters();
    const eBrushMode mode = model()->getCurrentBrushMode();
    const bool bucket = mode == kBrushModeBucket;
    const std::string name = currentColorName();
    // Logged before the checks below, so touches that end up painting nothing are counted too.
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "paintedWithColor", bucket ? "bucket mode" : "brush mode",
                                                     name.c_str());
    NQPaintEngine* paintEngine = currentEngine();
    if (paintEngine == nullptr || m_view == nullptr) return;
    if (touches.size() != 1 && model()->shouldUseGestures()) return;
    const bool fillAnimation = model()->hasFillAnimationSpriteName();
    for (engine::Touch* touch : touches) {
        const engine::Point p = touch->getLocation();
        const engine::Point q = paintEngine->convertToEnginePoint(p);
        if (name == "fireworks") {
            hideMenuImmediately();
            // The first touch goes to the shake controller and the method returns, so a fireworks
            // touch makes no fill, dot or painting sound.
            if (m_shake != nullptr) m_shake->touchDetected(p);
            return;
        }
        if (bucket && m_needsPainting) {
            // With a fill animation a coloured drop falls first and the fill waits for kFillDelay.
            // The eraser has no drop and fills at once in the branch below.
            if (fillAnimation && name != "eraser") {
                if (engine::Node* drop = MyAnimation::sharedAnimation()->randomAnimationFallingDrop(
                        p, model()->fillAnimationSpriteName(),
                        engine::Color3B{m_touchColor.r, m_touchColor.g, m_touchColor.b}))
                    m_view->addChild(drop, 2);
                // Colour and engine point are copied now because m_touchColor may belong to a new
                // touch by the time the delay is over; the retained holder lives as long as the
                // callback that captures it.
                auto fill = painting::retained(ColorPoint::create(m_touchColor, q));
                m_view->runAction(engine::Sequence::create(
                    {engine::Delay::create(kFillDelay), engine::Call::create([fill] {
                         // The engine is looked up again when the delay has passed, as the model
                         // may hold another one, or none, by then.
                         if (NQPaintEngine* later = PaintModel::sharedModel()->getDefaultPaintEngine())
                             later->fillColorFrom(fill->getPoint(), fill->getColor());
                     })}));
            } else {
                paintEngine->fillColorFrom(q, m_touchColor);
            }
        } else if (!bucket && m_needsPainting && brush != nullptr) {
            if (m_brushStick != nullptr) {
                m_brushStick->runAction(engine::MoveTo::create(0.3f, p));
                m_brushStick->runAction(engine::FadeIn::create(0.3f));
            }
            // A line from a point to itself leaves one dab of the brush, so a tap without movement
            // still makes a mark.
            paintEngine->drawLineWithBrush(brush, q, q);
        }
        // Particles and painting sounds belong to touches that end above the bar; for others the
        // loop moves on to the next touch.
        if (!m_view->isTouchAboveMenus(m_view->convertToNodeSpace(p))) continue;
        if (bucket && fillAnimation) {
            // Keeps the window's point, unlike the delayed fill, since addParticles does its own
            // conversion. The delay here is kParticlesDelay, separate from that of the fill.
            auto at = painting::retained(CompatabilityPoint::create(p));
            m_view->runAction(
                engine::Sequence::create({engine::Delay::create(kParticlesDelay),
                                          engine::Call::create([this, at] { addParticles(at->getPoint()); })}));
        } else {
            addParticles(p);
        }
        // Erasing gets no painting sound here; its own sound was played at the top of the method.
        if (model()->colorFromColorIndex(model()->getCurrentColorIndex()).a != 0) {
            if (model()->shouldPlaySoundsByOrder()) {
                // When sounds go by order the bucket stays silent, so fills do not advance the
                // counter. In the random case below, bucket and brush both play.
                if (!bucket) playPaintingSound();
            } else {
                const int count = model()->sfxSoundsCount();
                // The test for a positive count also keeps the modulo from dividing by zero.
                if (count > 0)
                    PaintSound::play("Pintaluma/sounds/sfx/sfx" + std::to_string(PaintRandom::next() % count) + ".mp3");
            }
        }
        brushStickAway();
    }
}

void PaintSceneViewController::ccTouchesCanceled(const std::vector<engine::Touch*>&, engine::TouchEvent*) {
    // Takes only the stick away: whatever ccTouchesMoved has already drawn stays on the canvas,
    // and no sound or particles follow.
    brushStickAway();
}

void PaintSceneViewController::brushStickAway() {
    if (m_brushStick == nullptr) return;
    // Ends the move and fade that ccTouchesEnded may have just started, as they would work against
    // the two below. Those run side by side, so the stick glides off while it fades.
    m_brushStick->stopAllActions();
    m_brushStick->runAction(engine::MoveTo::create(0.5f, {0, 0.5f}));
    m_brushStick->runAction(engine::FadeTo::create(0.5f, 0));
}

void PaintSceneViewController::playPaintingSound() {
    const int count = model()->sfxSoundsCount();
    if (count <= 0) return;
    PaintSound::play("Pintaluma/sounds/sfx/sfx" + std::to_string(m_soundCounter) + ".mp3");
    // Wraps at the number of sounds: with 3 of them sfx2 is followed by sfx0.
    m_soundCounter = (m_soundCounter + 1) % count;
}

void PaintSceneViewController::addParticles(const engine::Point& windowPoint) {
    if (m_view == nullptr) return;
    // The 9 is the length of kPresets; adding or removing a preset means changing both.
    const engine::ParticlePreset preset = kPresets[PaintRandom::next() % 9];
    engine::ParticleSystem* particles = engine::ParticleSystem::createPreset(preset, 30);
    if (particles == nullptr) return;
    const std::string fire = NQS::CMService::lookForFile("Pintaluma/fire.png");
    if (!fire.empty()) particles->setTexture(engine::TextureCache::instance().addImage(fire));
    particles->setRandomSeed(PaintRandom::nextSeed());
    particles->setDuration(1.0f);
    // Callers pass the window's point, and the particles become a child of the view, hence the
    // conversion.
    particles->setPosition(m_view->convertToNodeSpace(windowPoint));
    m_view->addChild(particles, 4);
    // Emission ends after one second, as set above; the node stays until four, which leaves the
    // last particles time to fade before it is removed.
    particles->runAction(engine::Sequence::create({engine::Delay::create(4.0f), engine::RemoveSelf::create(true)}));
}

// Colour markers ---------------------------------------------------------------------------

void PaintSceneViewController::markerPressed(engine::MenuItem* item) {
    if (m_openModal != nullptr || item == nullptr || m_view == nullptr) return;
    // Each marker press first switches shaking off and takes its popup away, so leaving
    // "fireworks" needs no special case; choosing it again turns both back on below.
    m_view->setAccelerometerEnabled(false);
    if (m_shake != nullptr) m_shake->removeShakeToPaintPopup(nullptr);
    // A marker's tag is the index of its colour in the model's array, so the tags must follow the
    // order of getBrushColorsArray.
    model()->setCurrentColorIndex(item->getTag());
    const std::string name = currentColorName();
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "selected color", "selected color", name.c_str());
    PaintSound::play(std::string(kPainterSounds) + "ColorNames/" + name + ".mp3");
    // With a ring already open a second press on this marker opens no other one.
    if (name == "color_brush" && m_openPallate == nullptr) {
        PallateColorSelectionViewController* ring = PallateColorSelectionViewController::createWithDelegate(this);
        if (ring != nullptr) {
            // Held before it is displayed, so an answer given during the display call finds the
            // ring in m_openPallate.
            setCurrentOpenPallate(ring);
            ring->displayPallateSelectionWithInitialColor(model()->getCurrentCustomBrushColor());
        }
    } else if (name == "fireworks") {
        m_view->setAccelerometerEnabled(true);
        if (m_shake != nullptr) m_shake->showShakeToPaintPopup();
    }
}

void PaintSceneViewController::informItemActivated(engine::Node* sprite, NQSlideMenu*) {
    if (sprite == nullptr) return;
    sprite->stopActionByTag(kMarkerMoveTag);
    // The active marker stands out by a sixth of its height: one 120 high slides to y 20. The x
    // stays as it is.
    engine::Action* move = engine::MoveTo::create(0.1f, {sprite->getPosition().x, sprite->getContentSize().height / 6});
    move->setTag(kMarkerMoveTag);
    sprite->runAction(move);
    const TextureDescriptor* texture = model()->getCurrentBrushTexture();
    auto* item = dynamic_cast<engine::MenuItem*>(sprite->getParent());
    // The sprite carries no index itself; the tag of the menu item it sits in leads to its colour.
    // Without such a parent the sprite still moves but keeps its picture.
    const ColorDescriptor* color = item != nullptr ? brushColorAt(item->getTag()) : nullptr;
    auto* top = dynamic_cast<engine::Sprite*>(sprite);
    // The selected picture is used only when the texture has one and the colour has no overlay of
    // its own, which a texture's picture would replace.
    if (top != nullptr && texture != nullptr && texture->getHasSelectedImage() && color != nullptr &&
        color->getCustomOverlaySpriteName().empty()) {
        const std::string path = NQS::CMService::lookForFile(kColorsMenu + texture->getName() + "_selected_top.png");
        if (!path.empty()) top->setTexture(engine::TextureCache::instance().addImage(path));
    }
}

void PaintSceneViewController::informItemDeactivated(engine::Node* sprite, NQSlideMenu*) {
    if (sprite == nullptr) return;
    sprite->stopActionByTag(kMarkerMoveTag);
    // Back to y 0, the resting place from which informItemActivated lifts a marker.
    engine::Action* move = engine::MoveTo::create(0.1f, {sprite->getPosition().x, 0});
    move->setTag(kMarkerMoveTag);
    sprite->runAction(move);
    const TextureDescriptor* texture = model()->getCurrentBrushTexture();
    auto* item = dynamic_cast<engine::MenuItem*>(sprite->getParent());
    const ColorDescriptor* color = item != nullptr ? brushColorAt(item->getTag()) : nullptr;
    auto* top = dynamic_cast<engine::Sprite*>(sprite);
    // A marker drawn by its own overlay keeps it.
    if (top != nullptr && texture != nullptr && color != nullptr && color->getCustomOverlaySpriteName().empty()) {
        // Puts the plain picture back without asking whether the texture has a selected one; if it
        // has none, the marker ends up with the picture it already showed.
        const std::string path = NQS::CMService::lookForFile(kColorsMenu + texture->getName() + "_top.png");
        if (!path.empty()) top->setTexture(engine::TextureCache::instance().addImage(path));
    }
}

void PaintSceneViewController::textureChanged() {
    if (m_view == nullptr) return;
    NQPaintEngine* paintEngine = currentEngine();
    // The zoom returns to 1 when the texture changes, and also on each viewDidLoad, which calls
    // this method.
    if (paintEngine != nullptr) paintEngine->setScale(1);
    const TextureDescriptor* texture = model()->getCurrentBrushTexture();
    const std::string name = texture != nullptr ? texture->getName() : std::string();
    // The markers are rebuilt from scratch, so the custom colour and the selection have to be
    // applied again afterwards, in the steps below.
    m_view->updateMarkerSlideMenuWithMarkerOverlay(model()->getBrushColorsArray(), kColorsMenu + name + "_top.png",
                                                   kColorsMenu + name + "_bottom.png");
    // The colour brush's marker shows the colour it paints with.
    const engine::Color4B custom = model()->getCurrentCustomBrushColor();
    m_view->setCustomBrushColor(engine::Color3B{custom.r, custom.g, custom.b});
    const int index = model()->getCurrentColorIndex();
    NQSlideMenu* markers = m_view->getMarkersSlideMenu();
    // An index of -1 means that no colour is chosen; the new markers then stay unselected.
    if (index == -1 || markers == nullptr) return;
    for (engine::Node* child : markers->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item == nullptr || item->getTag() != index) continue;
        markers->setSelectedItem(item);
        // The new marker starts at rest, so its sprites are raised here in the same way as for a
        // press.
        for (engine::Node* sprite : item->getChildren()) informItemActivated(sprite, markers);
        break;
    }
}

void PaintSceneViewController::didAccelerate(const engine::Acceleration& acceleration) {
    if (m_openModal != nullptr || m_shake == nullptr || m_view == nullptr) return;
    // The shake controller decides whether the motion counts; the bar goes down only when it
    // answers true.
    if (m_shake->didAccelerate(m_view, acceleration)) hideMenuImmediately();
}

// Pickers, ring ----------------------------------------------------------------------------

engine::Node* PaintSceneViewController::viewToDisplayOn() {
    // Null once the view is gone; the same holds for layerToDisplayOn.
    return m_view != nullptr ? m_view->getModalPlaceHolder() : nullptr;
}
engine::Node* PaintSceneViewController::viewToMoveUp() { return m_view; }

void PaintSceneViewController::closedModal(ModalMenuBase* modal) {
    if (m_view != nullptr) hideMenuImmediately();
    // The comparison keeps a late report from another picker from dropping the one now open, and
    // does nothing while the destructor closes the modal.
    if (modal == m_openModal) setCurrentOpenBaseModal(nullptr);
}

engine::Node* PaintSceneViewController::layerToDisplayOn() {
    return m_view != nullptr ? m_view->getPallatePlaceHolder() : nullptr;
}

void PaintSceneViewController::colorSelectionCancelled() {
    // The ring reports from inside its own call: it lives to the frame's end.
    if (m_openPallate != nullptr) {
        // Retain and autorelease cancel out at the end of the frame; in between they keep the ring
        // alive when the field's own reference is dropped below.
        m_openPallate->retain();
        m_openPallate->autorelease();
    }
    setCurrentOpenPallate(nullptr);
}

void PaintSceneViewController::viewClosedWithSelectedColor(const engine::Color3B& rgb) {
    // Alpha is fixed at 255, so a custom colour is never taken for the eraser, which is recognised
    // by an alpha of 0.
    model()->setCurrentCustomBrushColor(engine::Color4B{rgb.r, rgb.g, rgb.b, 255});
    if (m_view != nullptr) m_view->setCustomBrushColor(rgb);
    // Choosing a colour ends like cancelling: the ring is released by the same steps.
    colorSelectionCancelled();
}

// Gestures act on the paint engine and not on the whole view, so zooming leaves the menu bar in
// place.
engine::Node* PaintSceneViewController::getGestureNode() { return currentEngine(); }

// Pictures ---------------------------------------------------------------------------------

void PaintSceneViewController::startImageCapture(int source) {
    // Remembered because the result arrives later: imagePickerOnSuccessfulPick sends source 1
    // through the editor and uses other pictures directly.
    m_captureSource = source;
    ImagePickerOptions options;
    options.source = source;
    options.observer = this;
    options.overlayAlpha = 255;
    options.scale = 1.0f;
    if (source == 0) {
        if (NQPaintEngine* paintEngine = currentEngine()) {
            // For source 0 the present painting is laid over the capture at alpha 128 of 255,
            // about half transparent; flag1 is set only if there is such an image.
            options.overlayImage = paintEngine->getPaintedImage();
            options.flag1 = options.overlayImage != nullptr;
            options.overlayAlpha = 128;
        }
    }
    // The picker is a local object that ends with this method. The answer comes through
    // options.observer, which is why the destructor checks the pending observer.
    ImagePickerController picker;
    picker.pickImage(options);
}

engine::Size PaintSceneViewController::backgroundSize() const {
    // Picks the first size available: the window's without an engine, then the texture overlay's,
    // then the canvas. Canvas pixels are turned into points by the content scale factor: 2048
    // pixels at factor 2 give 1024.
    NQPaintEngine* paintEngine = currentEngine();
    if (paintEngine == nullptr) return window();
    if (engine::Sprite* overlay = paintEngine->getTextureOverlay()) {
        if (overlay->getTexture() != nullptr) return overlay->getTexture()->getContentSize();
    }
    return engine::Size{paintEngine->getCanvasPixelsWide() / engine::Director::instance().getContentScaleFactor(),
                        paintEngine->getCanvasPixelsHigh() / engine::Director::instance().getContentScaleFactor()};
}

void PaintSceneViewController::imagePickerOnSuccessfulPick(engine::Image* image, const ImagePickerManipulationState&) {
    if (image == nullptr || m_view == nullptr) return;
    if (m_captureSource == 1) {
        // A further result while the editor is open is ignored, so the picture being edited is not
        // replaced.
        if (m_editor != nullptr) return;
        ImageEditorController* editor = ImageEditorController::create();
        if (editor == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: the image editor cannot open");
            if (m_openModal != nullptr) m_openModal->moveBackToDrawingImmediately();
            return;
        }
        // Retained before editing starts, so that an answer given from within editImage finds the
        // field set and forgetEditor can let the editor go.
        engine::assignRetained(m_editor, editor);
        NQPaintEngine* paintEngine = currentEngine();
        editor->editImage(this, image, paintEngine != nullptr ? backgroundSize() : window());
        return;
    }
    useBackgroundPicture(image);
}

void PaintSceneViewController::ImageEditorOnSuccess(engine::Image* image) {
    // The editor is only autoreleased by this call, so it is still alive while its picture is used
    // in the next line.
    forgetEditor();
    if (image != nullptr) useBackgroundPicture(image);
}

void PaintSceneViewController::ImageEditorOnCancel() { forgetEditor(); }

void PaintSceneViewController::forgetEditor() {
    // The editor reports from inside its own call: it lives to the frame's end.
    if (m_editor != nullptr) m_editor->autorelease();
    // Cleared without a release, because the autorelease above already hands over the reference
    // this field held.
    m_editor = nullptr;
}

void PaintSceneViewController::useBackgroundPicture(engine::Image* image) {
    NQPaintEngine* paintEngine = currentEngine();
    // The result is owned by this method: each way out below releases it exactly once.
    engine::Image* sized = ImageUtils::cropAndScaleImageToTargetSize(image, backgroundSize(), 0);
    if (sized == nullptr || paintEngine == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: a picture of %d x %d cannot be the background",
              image->getWidth(), image->getHeight());
        engine::safeRelease(sized);
        if (m_openModal != nullptr) m_openModal->moveBackToDrawingImmediately();
        return;
    }
    const std::string documents = NQS::CMService::getDocumentsDir();
    if (!documents.empty()) {
        // Stored without alpha, as the gallery's pictures are.
        std::vector<std::uint8_t> rgb = sized->getData();
        // Each pixel takes four bytes with alpha last, so the loop touches indexes 3, 7, 11 and so
        // on. It works on a copy, and the picture given to the engine keeps its alpha.
        for (std::size_t i = 3; i < rgb.size(); i += 4) rgb[i] = 255;
        engine::Image* opaque =
            engine::Image::createWithRawData(std::move(rgb), sized->getWidth(), sized->getHeight(), false);
        // A failed write is logged and no more: the picture still becomes the background for this
        // session.
        if (opaque == nullptr || !opaque->saveToFile(documents + "/" + kLastImage))
            qvLog(QvLogLevel::Error, "QV", "PaintSceneViewController: %s could not be written", kLastImage);
    }
    paintEngine->setBackgroundImage(sized);
    sized->release();
    // The open picker goes back to the drawing after a failure as well as here, so the user is not
    // left in it.
    if (m_openModal != nullptr) m_openModal->moveBackToDrawingImmediately();
}

// The factory's creator ---------------------------------------------------------------------

namespace {

// Installed when the library loads: the factory's "pintaluma" loader answers
// a new painting screen's view from then on.
[[maybe_unused]] const bool kInstalled = [] {
    CNativePintalumaLoader::setCreator([]() -> engine::Node* {
        PaintSceneViewController* controller = PaintSceneViewController::create();
        if (controller == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "pintaluma: the painting screen could not be built");
            return nullptr;
        }
        // The controller from create() is autoreleased, but the view retains it, so returning the
        // view alone hands over the whole screen.
        return controller->getView();
    });
    return true;
}();

} // namespace
