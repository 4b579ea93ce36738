/*
 * Fills the modal page of ModalMenuBase with a sliding menu of colour buttons and, in a second
 * menu, up to three picture buttons. init builds these parts on the base's root; a tap then leads
 * to the shared paint engine or to the delegate. A colour or the last picture goes straight to the
 * engine and the picker slides away, while camera and gallery only ask the delegate to start a
 * capture. The options and the colour list come from PaintModel, so its configuration must be
 * loaded first.
 */
#include "paint/pickers/BackgroundSelectionModalViewController.h"

#include "core/log/qvLog.h"
#include "framework/image/ImageUtils.h"
#include "framework/menus/NQSlideMenu.h"
#include "nqs/services/CMService.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/model/PaintModel.h"
#include "paint/pickers/PickerParts.h"

#include <engine/Array.h>
#include <engine/Image.h>
#include <engine/MenuItemImage.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>

namespace {

const char* const kOverlay = "Pintaluma/backgrounds_modal/menu_icons/color_button_overlay.png";
const char* const kLastImage = "lastImage.png";

// Also true for the last picture alone, unlike the test in buildColorsMenu that shrinks the colour
// list, which looks at camera and gallery only.
bool anyPictureSource() {
    PaintModel* model = PaintModel::sharedModel();
    return model->hasCamera() || model->hasGallery() || model->hasLastImage();
}

// "lastImage.png" as an image (autoreleased); null (logged) when it is not
// stored or does not read.
engine::Image* storedLastImage() {
    const std::string path = NQS::CMService::lookForFile(kLastImage);
    if (path.empty()) return nullptr;
    engine::Image* image = engine::Image::createWithFile(path);
    if (image == nullptr) qvLog(QvLogLevel::Error, "QV", "Background picker: %s does not read", path.c_str());
    return image;
}

} // namespace

BackgroundSelectionModalViewController* BackgroundSelectionModalViewController::create() {
    return engine::createAutoreleased(new BackgroundSelectionModalViewController(),
                                      [](BackgroundSelectionModalViewController& picker) { return picker.init(); });
}

BackgroundSelectionModalViewController::~BackgroundSelectionModalViewController() {
    // Holds the reference taken in init and is null when the base init failed. The other menus
    // belong to the root, which the base destructor releases after this body.
    engine::safeRelease(m_closeMenu);
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
}

std::string BackgroundSelectionModalViewController::getBackground() {
    return anyPictureSource() ? kPictureBackground : kDefaultBackground;
}

bool BackgroundSelectionModalViewController::init() {
    // The base init comes first because it creates m_root, which the builders below add to.
    if (!ModalMenuBase::init()) return false;
    buildColorsMenu();
    m_closeMenu =
        pickerparts::addCloseButton(m_root, true, this, [this](engine::Object* sender) { backButtonPressed(sender); });
    m_closeMenu->retain();
    return true;
}

void BackgroundSelectionModalViewController::buildColorsMenu() {
    PaintModel* model = PaintModel::sharedModel();
    const engine::Size window = pickerparts::window();
    // The list takes 0.89 of the window height and shows about 3.3 rows of three. In a 1024 by 768
    // window that is 683.5 high, with items of about 341 by 207.
    engine::Size size{window.width, window.height * 0.89f};
    engine::Size item{size.width / 3, size.height / 3.3f};
    float touchHeight = window.height;
    const bool pictures = model->hasCamera() || model->hasGallery();
    if (pictures) {
        // The picture buttons need room, so the list shrinks to 0.69 of the height with about 2.3
        // taller rows: 529.9 high with items of 230.4 at a window height of 768. The touch area,
        // 514.6 high, is slightly lower than the list.
        size = engine::Size{window.width, window.height * 0.69f};
        item = engine::Size{size.width / 3, size.height / 2.3f};
        touchHeight = window.height * 0.67f;
    }
    m_colorsMenu = NQSlideMenu::menuWithItemsIndent(item, size, false, true, nullptr);
    m_colorsMenu->setTouchArea(engine::Rect{0, 0, window.width, touchHeight});
    engine::Array* colors = model->getBgColorsArray();
    const int count = colors != nullptr ? static_cast<int>(colors->count()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* color = dynamic_cast<ColorDescriptor*>(colors->objectAtIndex(i));
        engine::Sprite* overlay = pickerparts::sprite(kOverlay);
        engine::Sprite* swatch = pickerparts::sprite("Pintaluma/backgrounds_modal/menu_icons/color_button.png");
        // Without an overlay or a proper descriptor the entry gets no button; a missing swatch
        // only leaves the button without its colour.
        if (color == nullptr || overlay == nullptr) continue;
        if (swatch != nullptr) {
            swatch->setColor(color->getColor3B());
            const engine::Size overlaySize = overlay->getContentSize();
            swatch->setPosition(engine::Point{overlaySize.width / 2, overlaySize.height / 2});
            overlay->addChild(swatch, -1);
        }
        engine::MenuItemImage* button = engine::MenuItemImage::createWithNodes(
            overlay, nullptr, nullptr, this, [this](engine::Object* sender) { itemSelected(sender); });
        // The tag is the place in the colour array, not in the menu, so itemSelected finds the
        // right colour even after skipped entries.
        button->setTag(i);
        m_colorsMenu->addChild(button);
    }
    // The displayed root has its origin at the centre of the window-sized page, so half a width to
    // the left is the page's left edge.
    m_colorsMenu->setPosition(engine::Point{-window.width * 0.5f, -window.height * 0.475f});
    m_colorsMenu->setMenuTakesTouchOnSurface(true);
    m_root->addChild(m_colorsMenu, 2);
    m_colorsMenu->arrangeItems();
    // The last picture alone still gets its button (the colours keep their
    // full height then).
    if (pictures || model->hasLastImage()) buildPictureButtons();
}

void BackgroundSelectionModalViewController::buildPictureButtons() {
    PaintModel* model = PaintModel::sharedModel();
    const engine::Size window = pickerparts::window();
    m_pictureButtons = NQPrioritizedMenu::create();
    m_pictureButtons->setPriority(kCloseMenuPriority);
    m_pictureButtons->setPosition(engine::Point{-window.width / 2, -window.height / 2});
    m_root->addChild(m_pictureButtons, 3);
    const std::string cameraIcon = "Pintaluma/backgrounds_modal/menu_icons/camera_button.png";
    const std::string galleryIcon = "Pintaluma/backgrounds_modal/menu_icons/gallery_button.png";
    if (model->hasCamera())
        m_camera = pickerparts::imageItem(cameraIcon, cameraIcon, this,
                                          [this](engine::Object* sender) { cameraButtonPressed(sender); });
    if (model->hasGallery())
        m_gallery = pickerparts::imageItem(galleryIcon, galleryIcon, this,
                                           [this](engine::Object* sender) { galleryButtonPressed(sender); });
    if (model->hasLastImage()) {
        // The option alone is not enough: without a readable stored file m_lastImage stays null
        // and the button is left out.
        if (engine::Image* stored = storedLastImage()) {
            engine::Image* small =
                ImageUtils::cropAndScaleImageToTargetSize(stored, engine::Size{kLastImageWidth, kLastImageHeight}, 0);
            engine::Sprite* picture = pickerparts::sprite(small);
            engine::safeRelease(small);
            if (picture != nullptr) {
                if (engine::Sprite* overlay = pickerparts::sprite(kOverlay)) {
                    const engine::Size pictureSize = picture->getContentSize();
                    overlay->setPosition(engine::Point{pictureSize.width / 2, pictureSize.height / 2});
                    picture->addChild(overlay, -1);
                }
                m_lastImage = engine::MenuItemImage::createWithNodes(
                    picture, nullptr, nullptr, this,
                    [this](engine::Object* sender) { lastImageButtonPressed(sender); });
            }
        }
    }
    // Horizontal places by which buttons there are, in parts of the width.
    std::vector<engine::MenuItem*> shown;
    // The fixed order camera, gallery, last picture makes the places run from left to right. With
    // camera and last picture in a window 1024 wide they get 0.35 and 0.7, so x is 358.4 and
    // 716.8.
    for (engine::MenuItem* button : {m_camera, m_gallery, m_lastImage})
        if (button != nullptr) shown.push_back(button);
    std::vector<float> places;
    if (shown.size() == 1 && m_lastImage == nullptr) places = {0.5f};
    if (shown.size() == 2) places = {0.35f, 0.7f};
    if (shown.size() == 3) places = {0.175f, 0.5f, 0.835f};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float x = i < places.size() ? places[i] * window.width : 0.0f;
        shown[i]->setPosition(engine::Point{x, window.height * 0.845f});
        m_pictureButtons->addChild(shown[i]);
    }
}

void BackgroundSelectionModalViewController::itemSelected(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr || isClosed()) return;
    pickerparts::play(pickerparts::kSelectSound);
    NQPaintEngine* paintEngine = PaintModel::sharedModel()->getDefaultPaintEngine();
    engine::Array* colors = PaintModel::sharedModel()->getBgColorsArray();
    // A tag outside the array or an entry of another type gives null; the picture is still dropped
    // and the picker still closes, but the engine keeps its colour.
    auto* color = colors != nullptr && item->getTag() >= 0 && item->getTag() < static_cast<int>(colors->count())
                      ? dynamic_cast<ColorDescriptor*>(colors->objectAtIndex(item->getTag()))
                      : nullptr;
    if (paintEngine != nullptr) {
        paintEngine->setBackgroundImage(nullptr);
        if (color != nullptr) paintEngine->setColor(color->getColor3B());
    }
    moveBackToDrawing();
}

void BackgroundSelectionModalViewController::cameraButtonPressed(engine::Object*) {
    // The capture is the delegate's work, so without one the tap does nothing. The picker does not
    // close itself here.
    if (isClosed() || m_delegate == nullptr) return;
    pickerparts::play(pickerparts::kSelectSound);
    m_delegate->startImageCapture(0);
}

void BackgroundSelectionModalViewController::galleryButtonPressed(engine::Object*) {
    if (isClosed() || m_delegate == nullptr) return;
    pickerparts::play(pickerparts::kSelectSound);
    m_delegate->startImageCapture(1);
}

void BackgroundSelectionModalViewController::lastImageButtonPressed(engine::Object*) {
    if (isClosed()) return;
    pickerparts::play(pickerparts::kSelectSound);
    engine::Image* stored = storedLastImage();
    NQPaintEngine* paintEngine = PaintModel::sharedModel()->getDefaultPaintEngine();
    // When the stored picture is gone or does not read, the engine keeps its background and the
    // picker closes all the same.
    if (stored != nullptr && paintEngine != nullptr) paintEngine->setBackgroundImage(stored);
    moveBackToDrawing();
}

void BackgroundSelectionModalViewController::backButtonPressed(engine::Object*) {
    if (isClosed()) return;
    // Closing may finish at once and let the delegate release the picker, so nothing after this
    // call uses a member.
    moveBackToDrawing();
    pickerparts::play(pickerparts::kCloseSound);
}
