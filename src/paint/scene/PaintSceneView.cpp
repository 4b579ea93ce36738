/*
 * Joins the painting screen's layout to its controller: it binds the layout's nodes, builds the
 * two sliding menus and passes touches and acceleration on. Entering the stage creates the buttons
 * menu before the controller's viewDidLoad runs. The marker menu is rebuilt whole for each list of
 * colours, and that rebuild also finds the sprite which setCustomBrushColor tints later. m_blocked
 * is decided when a touch begins and settles whether the rest of that gesture reaches the
 * controller.
 */
#include "paint/scene/PaintSceneView.h"

#include "core/log/qvLog.h"
#include "framework/menus/HalcyraMacros.h"
#include "framework/menus/NQSlideMenu.h"
#include "framework/view/NQLayer.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "paint/model/PaintDescriptors.h"
#include "paint/scene/PaintSceneViewController.h"

#include <engine/Array.h>
#include <engine/Director.h>
#include <engine/MenuItemImage.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>

namespace {

const char* const kIconBase[] = {
    "Pintaluma/painter/iconsMenu/bucket_button", "Pintaluma/painter/iconsMenu/small_brush_button",
    "Pintaluma/painter/iconsMenu/medium_brush_button", "Pintaluma/painter/iconsMenu/big_brush_button"};

// A mode that is none of the three tested gets the big brush's icon.
std::string iconBase(int mode) {
    if (mode == kBrushModeBucket) return kIconBase[0];
    if (mode == kBrushModeSmall) return kIconBase[1];
    if (mode == kBrushModeMedium) return kIconBase[2];
    return kIconBase[3];
}

// A sprite of a picture the content manager resolves; null (logged) when the
// picture is nowhere.
engine::Sprite* spriteOf(const std::string& file) {
    const std::string path = NQS::CMService::lookForFile(file);
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    if (sprite == nullptr) qvLog(QvLogLevel::Error, "QV", "PaintSceneView: no picture %s", file.c_str());
    return sprite;
}

bool landscape() { return NQS::ConfigurationService::instance()->get("orientation") == "landscape"; }

} // namespace

PaintSceneView* PaintSceneView::create() {
    return engine::createAutoreleased(new PaintSceneView(), [](PaintSceneView& view) { return view.init(); });
}

PaintSceneView::PaintSceneView() {
    addOutlet("_paintEnginePaintArea", &m_paintEnginePaintArea);
    addOutlet("_menusNode", &m_menusNode);
    addOutlet("_menuMoveButton", &m_menuMoveButton);
    addOutlet("_markersMenuNode", &m_markersMenuNode);
    addOutlet("_buttonsMenuNode", &m_buttonsMenuNode);
    addOutlet("_buttonsMenuPlaceHolder", &m_buttonsMenuPlaceHolder);
    addOutlet("_bucketMenuItem", &m_bucketMenuItem);
    addOutlet("_brushMenuItem", &m_brushMenuItem);
    addOutlet("_saveMenuItem", &m_saveMenuItem);
    addOutlet("_moreAppsButton", &m_moreAppsButton);
    addOutlet("_pallatePlaceHolder", &m_pallatePlaceHolder);
    addOutlet("_modalPlaceHolder", &m_modalPlaceHolder);
}

PaintSceneView::~PaintSceneView() {
    // The extra reference dates from createButtonsMenu, which takes the button out without
    // cleanup. If it has no parent now, no parent will clean it up, so that is done here before
    // the release.
    if (m_moreAppsRetained && m_moreAppsButton != nullptr) {
        if (m_moreAppsButton->getParent() == nullptr) m_moreAppsButton->cleanup();
        m_moreAppsButton->release();
    }
    engine::safeRelease(m_markersSlideMenu);
    engine::safeRelease(m_buttonsSlideMenu);
    engine::safeRelease(m_customBrushColorLayer);
    if (m_controller != nullptr) {
        // The controller may have other owners and outlive the view, so its pointer back is
        // cleared before the reference is given up.
        m_controller->setView(nullptr);
        m_controller->release();
    }
}

bool PaintSceneView::init() {
    if (!engine::ColorLayer::initWithColor(engine::Color4B{255, 255, 255, 255})) return false;
    setTouchEnabled(true);
    setAccelerometerEnabled(false);
    return true;
}

void PaintSceneView::setMarkersSlideMenu(NQSlideMenu* menu) { engine::assignRetained(m_markersSlideMenu, menu); }
void PaintSceneView::setButtonsSlideMenu(NQSlideMenu* menu) { engine::assignRetained(m_buttonsSlideMenu, menu); }
void PaintSceneView::setViewController(PaintSceneViewController* controller) {
    engine::assignRetained(m_controller, controller);
}
void PaintSceneView::setCustomBrushColorLayer(engine::Sprite* layer) {
    engine::assignRetained(m_customBrushColorLayer, layer);
}

bool PaintSceneView::isTouchAboveMenus(const engine::Point& point) const {
    // Without the button or the menus node there is no boundary, and every point counts as above
    // the menus.
    if (m_menuMoveButton == nullptr || m_menusNode == nullptr) return true;
    // The boundary is the button's height within the menus node plus the node's own offset, so it
    // moves with the menus. A button at 120 in a node at -40 puts it at 80: a point at 81 is
    // above, one at exactly 80 is not.
    return point.y > m_menuMoveButton->getPosition().y + m_menusNode->getPosition().y;
}

// Touches ---------------------------------------------------------------------------

void PaintSceneView::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) {
    // Each gesture starts blocked, and only the path that hands it to the controller lifts this.
    // After an early return the moves, the end and the cancellation are dropped too, so the
    // controller gets no end without its beginning.
    m_blocked = true;
    if (touches.empty() || m_controller == nullptr) return;
    engine::Touch* touch = touches.front();
    // The first touch alone decides for the whole group; the test is in this view's coordinates,
    // hence the conversion.
    if (!isTouchAboveMenus(convertToNodeSpace(touch->getLocation()))) return;
    if (HalcyraMacros::_isNodeTouched(touch, m_menuMoveButton)) {
        // The button acts as soon as it is touched, and the gesture stays blocked so that dragging
        // on from it does not paint.
        m_controller->menuMoveButtonPressed();
        return;
    }
    m_controller->ccTouchesBegan(touches, event);
    m_blocked = false;
}

void PaintSceneView::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) {
    if (!m_blocked && m_controller != nullptr) m_controller->ccTouchesMoved(touches, event);
}

void PaintSceneView::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) {
    if (!m_blocked && m_controller != nullptr) m_controller->ccTouchesEnded(touches, event);
}

void PaintSceneView::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::TouchEvent* event) {
    if (!m_blocked && m_controller != nullptr) m_controller->ccTouchesCanceled(touches, event);
}

void PaintSceneView::onAcceleration(const engine::Acceleration& acceleration) {
    if (m_controller != nullptr) m_controller->didAccelerate(acceleration);
}

void PaintSceneView::informTouch(NQSlideMenu*) {
    // Reached from the buttons menu, whose touch delegate is this view; the marker menu names the
    // controller as its delegate instead.
    if (m_controller != nullptr) m_controller->raiseMenuWithAnimation();
}

void PaintSceneView::markerPressed(engine::Object* sender) {
    if (m_controller != nullptr) m_controller->markerPressed(dynamic_cast<engine::MenuItem*>(sender));
}

// Entering the stage ----------------------------------------------------------------

void PaintSceneView::onEnter() {
    engine::ColorLayer::onEnter();
    // Comes before viewDidLoad so that the controller finds the buttons menu already built, and
    // after the base class has entered.
    createMenus();
    if (m_controller != nullptr) m_controller->viewDidLoad();
    if (m_menuMoveButton != nullptr) HalcyraMacros::_makeNodeProportionalByX(m_menuMoveButton->getParent());
}

void PaintSceneView::createMenus() {
    // The buttons leave their place holder once: a second entry keeps them.
    if (m_buttonsSlideMenu == nullptr) createButtonsMenu();
}

void PaintSceneView::createButtonsMenu() {
    if (m_buttonsMenuNode == nullptr || m_buttonsMenuPlaceHolder == nullptr) return;
    const engine::Size size = m_buttonsMenuNode->getContentSize();
    // An item is the node's width divided by 4.5, so four and a half fit: a node 900 wide gives
    // items of 200. The half item at the edge shows that the row goes on.
    NQSlideMenu* menu =
        NQSlideMenu::menuWithItemsIndent(engine::Size{size.width / 4.5f, size.height}, size, false, false, nullptr);
    // The reference kept here is also what createMenus tests on a later entry.
    setButtonsSlideMenu(menu);
    menu->setPosition(m_buttonsMenuPlaceHolder->getPosition());
    m_buttonsMenuNode->addChild(menu);

    const bool canSave = NQS::CMService::canSave();
    // The loop removes children from the place holder, so it walks a copy of the list.
    const std::vector<engine::Node*> buttons = m_buttonsMenuPlaceHolder->getChildren();
    for (engine::Node* button : buttons) {
        // Keeps the button alive between leaving the place holder and joining the menu. It is
        // removed without cleanup because it goes on being used there.
        button->retain();
        m_buttonsMenuPlaceHolder->removeChild(button, false);
        // The save button is left out where saving is not possible. It joins no other parent, so
        // it gets here the cleanup that the removal skipped. The more-apps button is held back as
        // well, until showMoreAppsButton adds it.
        const bool dropped = button == m_saveMenuItem && !canSave;
        if (button != m_moreAppsButton && !dropped) menu->addChild(button);
        if (dropped) button->cleanup();
        button->release();
    }
    // The dropped button may be gone after the loop, so the pointer must not be kept.
    if (!canSave) m_saveMenuItem = nullptr;
    if (m_moreAppsButton != nullptr) {
        m_moreAppsButton->retain();
        m_moreAppsRetained = true;
        if (m_moreAppsButton->getParent() != nullptr) m_moreAppsButton->removeFromParent(false);
    }
    menu->arrangeItems();
    menu->setTouchDelegate(this);
}

void PaintSceneView::showMoreAppsButton() {
    // A button that already has a parent is on show, so a repeated call changes nothing.
    if (m_moreAppsButton == nullptr || m_buttonsSlideMenu == nullptr || m_moreAppsButton->getParent() != nullptr)
        return;
    m_buttonsSlideMenu->addChild(m_moreAppsButton);
    m_buttonsSlideMenu->arrangeItems();
}

// Colour markers --------------------------------------------------------------------

void PaintSceneView::updateMarkerSlideMenuWithMarkerOverlay(engine::Array* colors, const std::string& topOverlay,
                                                            const std::string& bottomOverlay) {
    if (m_markersMenuNode == nullptr) return;
    // Leaving the node does not give up this view's own reference; the old menu is held until
    // setMarkersSlideMenu replaces it further down.
    if (m_markersSlideMenu != nullptr) m_markersSlideMenu->removeFromParent(true);
    // This sprite belonged to the old markers. If the new list has no such marker the pointer
    // stays null and setCustomBrushColor does nothing.
    setCustomBrushColorLayer(nullptr);

    // The two factors give the same item width on windows of common shape: 1024 wide in landscape
    // and 768 wide otherwise both come to 100.
    const float width = engine::Director::instance().getWinSize().width * (landscape() ? 0.09765625f : 0.13020834f);
    NQSlideMenu* menu = NQSlideMenu::menuWithItemsIndent(engine::Size{width, 100}, m_markersMenuNode->getContentSize(),
                                                         false, false, nullptr);
    menu->setPriority(kMarkersTouchPriority);
    setMarkersSlideMenu(menu);

    const int count = colors != nullptr ? static_cast<int>(colors->count()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* color = dynamic_cast<ColorDescriptor*>(colors->objectAtIndex(i));
        if (color == nullptr) continue;
        std::string top = topOverlay;
        std::string bottom = bottomOverlay;
        // A colour's own overlay replaces both pictures together. If it names no colour sprite,
        // bottom becomes empty and the marker has no tinted layer, even when bottomOverlay was
        // given.
        if (!color->getCustomOverlaySpriteName().empty()) {
            top = color->getCustomOverlaySpriteName();
            bottom = color->getCustomColorSpriteName();
        }
        engine::Sprite* topSprite = spriteOf(top);
        // A marker without its top picture is skipped, yet the tags below stay indices into the
        // colours array and so may have gaps.
        if (topSprite == nullptr) continue;
        if (!bottom.empty()) {
            if (engine::Sprite* bottomSprite = spriteOf(bottom)) {
                // Only the lower layer takes the colour. It is centred under the top picture, at
                // (50, 30) for one of 100 by 60, and drawn behind it through z -1.
                bottomSprite->setColor(color->getColor3B());
                const engine::Size topSize = topSprite->getContentSize();
                bottomSprite->setPosition(engine::Point{topSize.width / 2, topSize.height / 2});
                topSprite->addChild(bottomSprite, -1);
                if (color->getName() == "color_brush") setCustomBrushColorLayer(bottomSprite);
            }
        }
        engine::MenuItemImage* item = engine::MenuItemImage::createWithNodes(
            topSprite, nullptr, nullptr, this, [this](engine::Object* sender) { markerPressed(sender); });
        if (item == nullptr) continue;
        item->setTag(i);
        menu->addChild(item);
    }
    menu->setPosition(engine::Point{0, 0});
    m_markersMenuNode->addChild(menu);
    menu->arrangeItems();
    menu->setTouchDelegate(m_controller);
}

void PaintSceneView::setCurrentBrushOnView(int mode, int previousMode) {
    if (m_bucketMenuItem == nullptr || m_brushMenuItem == nullptr) return;
    const std::string bucket = iconBase(kBrushModeBucket);
    if (mode == kBrushModeBucket) {
        if (engine::Sprite* image = spriteOf(bucket + "_selected.png")) m_bucketMenuItem->setNormalImage(image);
        // With the bucket active, the brush button keeps showing the size used before it,
        // unselected: a small brush as previousMode gives small_brush_button.png. A picture that
        // cannot be made leaves the button's present image in place.
        if (engine::Sprite* image = spriteOf(iconBase(previousMode) + ".png")) m_brushMenuItem->setNormalImage(image);
    } else {
        // With a brush active the bucket returns to its plain icon, and previousMode is not used.
        if (engine::Sprite* image = spriteOf(bucket + ".png")) m_bucketMenuItem->setNormalImage(image);
        const std::string brush = iconBase(mode) + "_selected.png";
        if (engine::Sprite* image = spriteOf(brush)) m_brushMenuItem->setNormalImage(image);
        // The same file is made into a second sprite, because a node can have only one parent and
        // so cannot serve as both images.
        if (engine::Sprite* image = spriteOf(brush)) m_brushMenuItem->setSelectedImage(image);
    }
}

void PaintSceneView::setCustomBrushColor(const engine::Color3B& color) {
    // Changes only the sprite on show; the next rebuild of the markers tints it from its
    // descriptor again.
    if (m_customBrushColorLayer != nullptr) m_customBrushColorLayer->setColor(color);
}
