/*
 * Fills the sliding picker with one button per configured texture and turns a tap into the model's
 * current texture index. The list is never edited in place: init and selectedBrush both go through
 * updateSlideMenu, which reads PaintModel afresh and puts the marker on the row that is current at
 * that moment. Each button carries its array index as its tag, and selectedBrush looks the texture
 * up again from it. Once a choice is made m_busy stays set, so later taps and the close button do
 * nothing while the delayed slide down is pending.
 */
#include "paint/pickers/MoreBrushesModalMenuController.h"

#include "core/log/qvLog.h"
#include "framework/menus/NQSlideMenu.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/QvAnalytics.h"
#include "paint/model/PaintModel.h"
#include "paint/model/Retained.h"
#include "paint/pickers/PickerParts.h"

#include <engine/Array.h>
#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/MenuItemImage.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>

MoreBrushesModalMenuController* MoreBrushesModalMenuController::create() {
    return engine::createAutoreleased(new MoreBrushesModalMenuController(),
                                      [](MoreBrushesModalMenuController& picker) { return picker.init(); });
}

MoreBrushesModalMenuController::~MoreBrushesModalMenuController() {
    engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
}

bool MoreBrushesModalMenuController::init() {
    if (!ModalMenuBase::init()) return false;
    // A sheet that cannot be loaded is logged but does not fail init. The load has to come before
    // updateSlideMenu, which makes its sprites from frame names and skips a row whose frame it
    // cannot get.
    const std::string sheet = NQS::CMService::lookForFile(kSheet);
    if (sheet.empty() || !engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet))
        qvLog(QvLogLevel::Error, "QV", "MoreBrushesModalMenuController: no sheet %s", kSheet);
    updateSlideMenu();
    return true;
}

void MoreBrushesModalMenuController::updateSlideMenu() {
    float shift = 0;
    if (m_texturesMenu != nullptr) {
        shift = m_texturesMenu->getShift();
        // A choice rebuilds the list from inside its own touch handling: the
        // old list lives to the end of the frame.
        m_texturesMenu->retain();
        // The retain has to precede the removal, which drops the root's reference; this gives the
        // extra one back later.
        m_texturesMenu->autorelease();
        m_texturesMenu->removeFromParent(true);
        m_texturesMenu = nullptr;
    }
    PaintModel* model = PaintModel::sharedModel();
    const engine::Size window = pickerparts::window();
    const bool landscape = NQS::ConfigurationService::instance()->get("orientation") == "landscape";
    // Both sides of a row follow the window's width: 1000 points wide gives rows about 165 high in
    // landscape and 124 otherwise.
    const engine::Size item{window.width, window.width * (landscape ? 0.16536459f : 0.12402344f)};
    m_texturesMenu =
        NQSlideMenu::menuWithItemsIndent(item, engine::Size{window.width, window.height * 0.8f}, false, true, nullptr);
    engine::Array* textures = model->getTexturesArray();
    const int count = textures != nullptr ? static_cast<int>(textures->count()) : 0;
    const engine::Point indent = model->getBrushHighlightIndent();
    for (int i = 0; i < count; ++i) {
        auto* texture = dynamic_cast<TextureDescriptor*>(textures->objectAtIndex(i));
        engine::Sprite* brush =
            texture != nullptr ? engine::Sprite::createWithSpriteFrameName(texture->getName() + "_brush.png") : nullptr;
        // Covers an array entry of another type as well as a missing frame. The row is left out
        // but the numbering is not closed up: if entry 1 fails, the buttons are tagged 0, 2, 3,
        // still matching the array.
        if (brush == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "MoreBrushesModalMenuController: no frame for texture %d", i);
            continue;
        }
        engine::Sprite* marker = nullptr;
        if (i == model->getCurrentBrushTextureIndex()) {
            marker = engine::Sprite::createWithSpriteFrameName("brush_selected.png");
            if (engine::Sprite* border = engine::Sprite::createWithSpriteFrameName("brush_selected_border.png")) {
                // The indent is in percent of the row: 50 and 20 in a row of 1000 by 165 give
                // (500, 33). At z -1 the border is drawn behind the brush picture.
                border->setPosition(engine::Point{indent.x / 100 * item.width, indent.y / 100 * item.height});
                brush->addChild(border, -1);
            }
        } else {
            marker = engine::Sprite::createWithSpriteFrameName("empty_selection.png");
        }
        if (marker != nullptr) {
            marker->setPosition(engine::Point{0.2f * item.width, 0.53f * item.height});
            brush->addChild(marker);
        }
        engine::MenuItemImage* button = engine::MenuItemImage::createWithNodes(
            brush, nullptr, nullptr, this, [this](engine::Object* sender) { selectedBrush(sender); });
        button->setTag(i);
        m_texturesMenu->addChild(button);
    }
    m_texturesMenu->setShift(shift);
    m_texturesMenu->arrangeItems();
    m_texturesMenu->setPosition(engine::Point{-window.width * 0.5f, -window.height * 0.35f});
    m_texturesMenu->setMenuTakesTouchOnSurface(true);
    m_root->addChild(m_texturesMenu, 4);
    // Made on the first build only; later rebuilds replace the list and leave this menu on the
    // root.
    if (m_closeMenu == nullptr)
        m_closeMenu = pickerparts::addCloseButton(m_root, false, this,
                                                  [this](engine::Object* sender) { backButtonPressed(sender); });
}

void MoreBrushesModalMenuController::selectedBrush(engine::Object* sender) {
    auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
    if (item == nullptr || m_busy || isClosed()) return;
    PaintModel* model = PaintModel::sharedModel();
    engine::Array* textures = model->getTexturesArray();
    const int index = item->getTag();
    // The tag dates from when the list was built, so it is checked against the array as it is now.
    auto* texture = textures != nullptr && index >= 0 && index < static_cast<int>(textures->count())
                        ? dynamic_cast<TextureDescriptor*>(textures->objectAtIndex(index))
                        : nullptr;
    if (texture == nullptr) return;
    const std::string name = texture->getName();
    pickerparts::play("Pintaluma/sounds/more_brushes_modal/" + name + "_texture.mp3");
    // Must precede updateSlideMenu, which compares each row with this index to place the marker.
    model->setCurrentBrushTextureIndex(index);
    m_busy = true;
    // The item goes with the old list: nothing of it is used after this.
    updateSlideMenu();
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "selected texture", "texture_name", name.c_str());
    auto self = painting::retained(this);
    // The wait runs on the root, not on the list, which has just been replaced.
    m_root->runAction(engine::Sequence::create(
        {engine::Delay::create(kCloseDelay), engine::Call::create([self] { self->moveBackToDrawing(); })}));
}

void MoreBrushesModalMenuController::backButtonPressed(engine::Object*) {
    if (m_busy || isClosed()) return;
    pickerparts::play(pickerparts::kCloseSound);
    moveBackToDrawing();
}
