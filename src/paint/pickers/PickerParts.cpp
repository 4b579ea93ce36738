/*
 * Gives the pickers sprites, image items and a close button, resolving file names through the
 * content manager first. A picture that cannot be made travels upwards as null: sprite returns it,
 * imageItem passes it on, and addCloseButton then adds a menu without a button.
 */
#include "paint/pickers/PickerParts.h"

#include "core/log/qvLog.h"
#include "framework/menus/NQPrioritizedMenu.h"
#include "nqs/services/CMService.h"
#include "paint/model/PaintSound.h"
#include "paint/pickers/ModalMenuBase.h"

#include <engine/Director.h>
#include <engine/MenuItemImage.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

namespace pickerparts {

engine::Size window() { return engine::Director::instance().getWinSize(); }

engine::Sprite* sprite(const std::string& file) {
    const std::string path = NQS::CMService::lookForFile(file);
    engine::Sprite* made = path.empty() ? nullptr : engine::Sprite::create(path);
    if (made == nullptr) qvLog(QvLogLevel::Error, "QV", "Painting picker: no picture %s", file.c_str());
    return made;
}

engine::Sprite* sprite(const engine::Image* image) {
    if (image == nullptr) return nullptr;
    auto* texture = new engine::Texture();
    // The texture starts with the one reference from new. It is released only after the sprite has
    // been made from it, and on the failure path that same release gives it up.
    engine::Sprite* made = texture->initWithImage(image) ? engine::Sprite::createWithTexture(texture) : nullptr;
    texture->release();
    return made;
}

engine::MenuItemImage* imageItem(const std::string& normal, const std::string& selected, engine::Object* target,
                                 engine::MenuItem::Callback callback) {
    engine::Sprite* normalSprite = sprite(normal);
    engine::Sprite* selectedSprite = sprite(selected);
    // Only the normal picture is required; without the selected one the item is still made, with
    // null in that place.
    if (normalSprite == nullptr) return nullptr;
    return engine::MenuItemImage::createWithNodes(normalSprite, selectedSprite, nullptr, target, std::move(callback));
}

engine::Menu* addCloseButton(engine::Node* root, bool prioritized, engine::Object* target,
                             engine::MenuItem::Callback callback) {
    const engine::Size size = window();
    engine::Menu* menu = nullptr;
    if (prioritized) {
        NQPrioritizedMenu* ordered = NQPrioritizedMenu::create();
        ordered->setPriority(ModalMenuBase::kCloseMenuPriority);
        menu = ordered;
    } else {
        menu = engine::Menu::create();
    }
    if (engine::MenuItemImage* close =
            imageItem("Pintaluma/painter/close_button.png", "Pintaluma/painter/close_button_selected.png", target,
                      std::move(callback))) {
        close->setPosition(engine::Point{size.width * 0.93f, size.height * 0.95f});
        menu->addChild(close);
    }
    // The menu's offset shifts window coordinates to the root's origin: in a window of 1000 by 800
    // the button sits at (930, 760) in the menu, which is (430, 360) from the root.
    menu->setPosition(engine::Point{-size.width / 2, -size.height / 2});
    root->addChild(menu, 4);
    return menu;
}

void play(const std::string& file) { PaintSound::play(file); }

} // namespace pickerparts
