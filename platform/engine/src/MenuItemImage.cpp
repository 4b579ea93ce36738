/*
 * A menu item drawn with up to three child nodes, for the normal, selected and disabled states.
 * Changes of state go to the MenuItem base first and then to showState, which makes one image
 * visible and hides the rest. Images are swapped through replace, which keeps the child list and
 * the slot in step.
 */
#include "engine/MenuItemImage.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, Callback callback) {
    Sprite* normal = Sprite::create(normalFile);
    if (!normal) {
        Log::format("MenuItemImage: no normal image '%s'", normalFile.c_str());
        return nullptr;
    }
    Sprite* selected = nullptr;
    Sprite* disabled = nullptr;
    // An empty name means no such image, but a named file that fails to load fails the whole item.
    if (!selectedFile.empty() && !(selected = Sprite::create(selectedFile))) return nullptr;
    if (!disabledFile.empty() && !(disabled = Sprite::create(disabledFile))) return nullptr;
    return createWithNodes(normal, selected, disabled, target, std::move(callback));
}

MenuItemImage* MenuItemImage::createWithNodes(Node* normal, Node* selected, Node* disabled, Object* target,
                                              Callback callback) {
    return createAutoreleased(new MenuItemImage, [&](MenuItemImage& i) {
        return i.initWithNodes(normal, selected, disabled, target, std::move(callback));
    });
}

MenuItemImage* MenuItemImage::create() {
    return createAutoreleased(new MenuItemImage, [](MenuItemImage& i) { return i.init(); });
}

bool MenuItemImage::initWithNodes(Node* normal, Node* selected, Node* disabled, Object* target, Callback callback) {
    // The normal image is required: it sets the size and stands in for a missing selected or
    // disabled one.
    if (!normal) {
        Log::write("MenuItemImage: a normal image is needed");
        return false;
    }
    initWithTarget(target, std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemImage::replace(Node*& slot, Node* image) {
    // Setting the same image again must stop here, or it would be removed with cleanup and could
    // be freed before it is added back.
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Point{0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // A new image may arrive visible, so visibility is settled again.
    showState();
}

void MenuItemImage::setNormalImage(Node* image) {
    replace(m_normal, image);
    // Size follows the normal image alone, so it stays the same as the state changes.
    if (m_normal) setContentSize(m_normal->getContentSize());
}
void MenuItemImage::setSelectedImage(Node* image) { replace(m_selectedImage, image); }
void MenuItemImage::setDisabledImage(Node* image) { replace(m_disabled, image); }

// One image at a time: disabled, else selected while pressed, else normal;
// a missing one falls back to the normal image.
void MenuItemImage::showState() {
    // A disabled item without a disabled image shows the normal one, even if it is still marked
    // selected.
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled)
        shown = m_disabled;
    else if (isEnabled() && isSelected() && m_selectedImage)
        shown = m_selectedImage;
    for (Node* image : {m_normal, m_selectedImage, m_disabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showState();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemImage::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    // Hidden images are coloured too, so the tint holds when the state changes.
    for (Node* image : {m_normal, m_selectedImage, m_disabled})
        if (image) image->setColor(color);
}

void MenuItemImage::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {m_normal, m_selectedImage, m_disabled})
        if (image) image->setOpacity(opacity);
}

} // namespace engine
