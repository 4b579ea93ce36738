/*
 * Runs a picker of two levels: a menu of categories that slides aside for a menu of one category's
 * pages, and back again. A tap on a category builds the pages menu and moves both menus together;
 * a tap on a page hands it, or a background colour, to the shared paint engine and closes the
 * picker through the base class. m_busy drops taps during a slide and after a page was chosen, and
 * a non-null m_pagesMenu marks the second level. Button tags carry the index from one step to the
 * next.
 */
#include "paint/pickers/DrawingSelectionModalViewController.h"

#include "core/log/qvLog.h"
#include "framework/menus/NQSlideMenu.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QvAnalytics.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/model/PaintModel.h"
#include "paint/model/Retained.h"
#include "paint/pickers/PickerParts.h"

#include <engine/Array.h>
#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/MenuItemImage.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/String.h>

namespace {

DrawingCategoryDescriptor* categoryAt(int index) {
    engine::Array* categories = PaintModel::sharedModel()->getDrawingCategoriesArray();
    // Menu tags and the initial m_category of -1 can end up here, so an index outside the list
    // answers null instead of reaching the array.
    if (categories == nullptr || index < 0 || index >= static_cast<int>(categories->count())) return nullptr;
    return dynamic_cast<DrawingCategoryDescriptor*>(categories->objectAtIndex(index));
}

ColorDescriptor* backgroundColorAt(int index) {
    engine::Array* colors = PaintModel::sharedModel()->getBgColorsArray();
    if (colors == nullptr || index < 0 || index >= static_cast<int>(colors->count())) return nullptr;
    return dynamic_cast<ColorDescriptor*>(colors->objectAtIndex(index));
}

const char* const kBackgroundColors = "bg_colors";

} // namespace

DrawingSelectionModalViewController::~DrawingSelectionModalViewController() {
    engine::safeRelease(m_closeMenu);
    m_pagesMenu = nullptr;
    m_categoriesMenu = nullptr;
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
}

bool DrawingSelectionModalViewController::init() {
    if (!ModalMenuBase::init()) return false;
    buildCategoriesMenu();
    buildCloseButton();
    return true;
}

// Both levels use this one layout, so their resting places match and a slide of one window width
// swaps them exactly. In a 1024 by 768 window the menu is 683.5 high, has items of about 341 by
// 207 and rests at x -512.
NQSlideMenu* DrawingSelectionModalViewController::makeMenu() const {
    const engine::Size window = pickerparts::window();
    const engine::Size size{window.width, window.height * 0.89f};
    NQSlideMenu* menu =
        NQSlideMenu::menuWithItemsIndent(engine::Size{size.width / 3, size.height / 3.3f}, size, false, true, nullptr);
    menu->setPosition(engine::Point{-window.width * 0.5f, -window.height * 0.42f});
    menu->setMenuTakesTouchOnSurface(true);
    return menu;
}

void DrawingSelectionModalViewController::buildCategoriesMenu() {
    m_categoriesMenu = makeMenu();
    engine::Array* categories = PaintModel::sharedModel()->getDrawingCategoriesArray();
    const int count = categories != nullptr ? static_cast<int>(categories->count()) : 0;
    for (int i = 0; i < count; ++i) {
        DrawingCategoryDescriptor* category = categoryAt(i);
        if (category == nullptr) continue;
        const std::string icon = "Pintaluma/drawing_selection_screen/menu_icons/" + category->getName() + ".png";
        engine::MenuItemImage* item =
            pickerparts::imageItem(icon, icon, this, [this](engine::Object* sender) { categorySelected(sender); });
        if (item == nullptr) continue;
        // The index in the configured list, which stays right when an entry before it was skipped.
        item->setTag(i);
        m_categoriesMenu->addChild(item);
    }
    m_root->addChild(m_categoriesMenu, 2);
    m_categoriesMenu->arrangeItems();
}

void DrawingSelectionModalViewController::buildCloseButton() {
    m_closeMenu =
        pickerparts::addCloseButton(m_root, true, this, [this](engine::Object* sender) { backButtonPressed(sender); });
    m_closeMenu->retain();
}

void DrawingSelectionModalViewController::categorySelected(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // Without the test for open pages a second pages menu would take over the pointer while the
    // first stayed on the root.
    if (item == nullptr || m_busy || m_pagesMenu != nullptr || isClosed()) return;
    m_category = item->getTag();
    DrawingCategoryDescriptor* category = categoryAt(m_category);
    if (category == nullptr) return;
    NQPaintEngine* paintEngine = PaintModel::sharedModel()->getDefaultPaintEngine();
    // "clear" has no second level: a null image takes the page off the engine and the picker
    // starts to close.
    if (category->getName() == "clear") {
        pickerparts::play(pickerparts::kSelectSound);
        if (paintEngine != nullptr) paintEngine->setImageNamed(nullptr);
        moveBackToDrawing();
        return;
    }
    buildPagesMenu(m_category);
    const float width = pickerparts::window().width;
    // buildPagesMenu leaves the menu at its resting place, so it is first set one width to the
    // right. At a width of 1024 the pages then go from 512 to -512 and the categories from -512 to
    // -1536.
    m_pagesMenu->setPosition(m_pagesMenu->getPosition() + engine::Point{width, 0});
    m_busy = true;
    // The callback holds this reference, so the picker is still alive when the slide ends and
    // m_busy is cleared.
    auto self = painting::retained(this);
    m_pagesMenu->runAction(engine::MoveBy::create(kSwitchSeconds, {-width, 0}));
    m_categoriesMenu->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kSwitchSeconds, {-width, 0}), engine::Call::create([self] { self->m_busy = false; })}));
}

// The index must name an existing category: the descriptor is used without a test, and
// categorySelected has checked it before.
void DrawingSelectionModalViewController::buildPagesMenu(int index) {
    DrawingCategoryDescriptor* category = categoryAt(index);
    const std::string& name = category->getName();
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "selected painting category", "category", name.c_str());
    if (PaintModel::sharedModel()->shouldSayPackageName())
        pickerparts::play("Pintaluma/sounds/drawing_selection_screen/" + name + ".mp3");
    else
        pickerparts::play("Pintaluma/sounds/painter/pick_category.mp3");
    const std::string sheet =
        NQS::CMService::lookForFile("Pintaluma/colorings/" + name + "/" + name + "_reduced.plist");
    // A missing sheet is logged and the menu is built all the same; thumbnails that cannot be made
    // are skipped below, so it may come up empty.
    if (sheet.empty() || !engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet))
        qvLog(QvLogLevel::Error, "QV", "DrawingSelectionModalViewController: no thumbnails for %s", name.c_str());

    m_pagesMenu = makeMenu();
    const bool backgrounds = name == kBackgroundColors;
    // For "bg_colors" the frame follows the colour's name, and the loop stops where the colour
    // list ends even if the category claims more items. Elsewhere it follows the number: item 3 of
    // a category named "cats" uses "cats_reduced3.png".
    for (int i = 0; i < category->getNumOfItems(); ++i) {
        std::string frame = name + "_reduced" + std::to_string(i) + ".png";
        if (backgrounds) {
            ColorDescriptor* color = backgroundColorAt(i);
            if (color == nullptr) break;
            frame = color->getName() + "_reduced.png";
        }
        qvLog(QvLogLevel::Debug, "QV", "creating menuItem for %s", frame.c_str());
        engine::Sprite* thumbnail = engine::Sprite::createWithSpriteFrameName(frame);
        if (thumbnail == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "DrawingSelectionModalViewController: no thumbnail %s", frame.c_str());
            continue;
        }
        engine::MenuItemImage* item = engine::MenuItemImage::createWithNodes(
            thumbnail, nullptr, nullptr, this, [this](engine::Object* sender) { paintingSelected(sender); });
        // Also the number in the page's file name, so a skipped thumbnail must not shift it.
        item->setTag(i);
        m_pagesMenu->addChild(item);
    }
    m_root->addChild(m_pagesMenu, 2);
    m_pagesMenu->arrangeItems();
}

void DrawingSelectionModalViewController::paintingSelected(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr || m_busy || isClosed()) return;
    DrawingCategoryDescriptor* category = categoryAt(m_category);
    if (category == nullptr) return;
    pickerparts::play(pickerparts::kSelectSound);
    // Not cleared again here, since the picker is on its way out: neither a second page nor the
    // back button can interfere with the closing slide.
    m_busy = true;
    NQPaintEngine* paintEngine = PaintModel::sharedModel()->getDefaultPaintEngine();
    const std::string& name = category->getName();
    if (paintEngine != nullptr && name != kBackgroundColors) {
        // Tag 3 in a category "cats" gives "Pintaluma/colorings/cats/cats3.png". When that is not
        // found the engine gets null in place of a page, and the picker still closes.
        const std::string page = "Pintaluma/colorings/" + name + "/" + name + std::to_string(item->getTag()) + ".png";
        const std::string path = NQS::CMService::lookForFile(page);
        if (path.empty())
            qvLog(QvLogLevel::Error, "QV", "DrawingSelectionModalViewController: no page %s", page.c_str());
        const engine::Size window = pickerparts::window();
        paintEngine->setImageNamed(path.empty() ? nullptr : engine::String::create(path), engine::Point{1.5f, 1.5f},
                                   engine::Point{window.width * 0.5f, window.height * 0.555f});
    } else if (paintEngine != nullptr) {
        if (ColorDescriptor* color = backgroundColorAt(item->getTag())) paintEngine->setColor(color->getColor3B());
        paintEngine->setImageNamed(nullptr);
    }
    moveBackToDrawing();
}

void DrawingSelectionModalViewController::backButtonPressed(engine::Object*) {
    if (m_busy || isClosed()) return;
    m_busy = true;
    // Without a pages menu the categories are showing, so back leaves the picker; otherwise it
    // returns to them.
    if (m_pagesMenu == nullptr) {
        moveBackToDrawing();
        pickerparts::play(pickerparts::kCloseSound);
        return;
    }
    pickerparts::play("Pintaluma/sounds/painter/back_button.mp3");
    const float width = pickerparts::window().width;
    auto self = painting::retained(this);
    m_categoriesMenu->runAction(engine::MoveBy::create(kSwitchSeconds, {width, 0}));
    // The pages menu is removed only once it has slid out, and the null pointer then lets
    // categorySelected open a category again.
    m_pagesMenu->runAction(
        engine::Sequence::create({engine::MoveBy::create(kSwitchSeconds, {width, 0}), engine::Call::create([self] {
                                      self->m_pagesMenu->removeFromParent(true);
                                      self->m_pagesMenu = nullptr;
                                      self->m_busy = false;
                                  })}));
}
