#include "engine/layout/WidgetLoaders.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NinePatchSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"

namespace engine {

// Menus --------------------------------------------------------------------------------

MenuLoader* MenuLoader::create() { return newLoader<MenuLoader>(); }

Node* MenuLoader::createNode(Node*, LayoutReader*) { return Menu::create(); }

MenuItemImageLoader* MenuItemImageLoader::create() { return newLoader<MenuItemImageLoader>(); }

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) { return MenuItemImage::create(); }

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* frame, LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItemImage*>(node);
    Sprite* image = item ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (image && name == "normalSpriteFrame")
        item->setNormalImage(image);
    else if (image && name == "selectedSpriteFrame")
        item->setSelectedImage(image);
    else if (image && name == "disabledSpriteFrame")
        item->setDisabledImage(image);
    else
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void MenuItemImageLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (item && name == "isEnabled")
        item->setEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void MenuItemImageLoader::onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, Object* target,
                                                MenuHandler handler, LayoutReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!item || name != "block") {
        NodeLoader::onHandlePropTypeBlock(node, parent, name, target, handler, reader);
        return;
    }
    if (target && handler)
        item->setTarget(target, [target, handler](Object* sender) { (target->*handler)(sender); });
    else
        item->setTarget(nullptr, nullptr);
}

// Nine-patch -----------------------------------------------------------------------------

NinePatchSpriteLoader* NinePatchSpriteLoader::create() { return newLoader<NinePatchSpriteLoader>(); }

Node* NinePatchSpriteLoader::createNode(Node*, LayoutReader*) { return NinePatchSprite::create(); }

void NinePatchSpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                        SpriteFrame* frame, LayoutReader* reader) {
    auto* patch = dynamic_cast<NinePatchSprite*>(node);
    if (patch && name == "spriteFrame")
        patch->setSpriteFrame(frame);
    else
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void NinePatchSpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                                  LayoutReader* reader) {
    auto* patch = dynamic_cast<NinePatchSprite*>(node);
    bool inset = name == "insetLeft" || name == "insetTop" || name == "insetRight" || name == "insetBottom";
    if (!patch || !inset) {
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
        return;
    }
    // The engine keeps the centre cell (origin top-left, y down); the file
    // gives distances from the edges.
    const Size whole = patch->getOriginalSize();
    const Rect r = patch->getCapInsets();
    bool unset = r.size.width == 0 && r.size.height == 0 && r.origin.x == 0 && r.origin.y == 0;
    float left = unset ? 0 : r.origin.x, top = unset ? 0 : r.origin.y;
    float right = unset ? 0 : whole.width - r.origin.x - r.size.width;
    float bottom = unset ? 0 : whole.height - r.origin.y - r.size.height;
    if (name == "insetLeft")
        left = value;
    else if (name == "insetTop")
        top = value;
    else if (name == "insetRight")
        right = value;
    else
        bottom = value;
    patch->setCapInsets(Rect(left, top, whole.width - left - right, whole.height - top - bottom));
}

void NinePatchSpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                                 LayoutReader* reader) {
    auto* patch = dynamic_cast<NinePatchSprite*>(node);
    if (patch && name == "preferredSize")
        patch->setPreferredSize(value);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

// Particles --------------------------------------------------------------------------------

ParticleSystemLoader* ParticleSystemLoader::create() { return newLoader<ParticleSystemLoader>(); }

Node* ParticleSystemLoader::createNode(Node*, LayoutReader*) { return ParticleSystem::createWithTotalParticles(0); }

void ParticleSystemLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                                   const std::string& path, LayoutReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (!system || name != "plistFile") {
        NodeLoader::onHandlePropTypeFntFile(node, parent, name, path, reader);
        return;
    }
    Dictionary* dictionary = Dictionary::createWithContentsOfFile(path);
    std::string folder = NQCCBLoaderInterface::extractDirectory(path);
    if (!dictionary || !system->initWithDictionary(dictionary, folder)) {
        Log::format("Layout: particle file %s could not be read", path.c_str());
    }
}

void ParticleSystemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                 LayoutReader* reader) {
    auto* system = dynamic_cast<ParticleSystem*>(node);
    if (system && name == "autoRemoveOnFinish")
        system->setAutoRemoveOnFinish(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

// Scroll view ---------------------------------------------------------------------------------

ScrollViewLoader* ScrollViewLoader::create() { return newLoader<ScrollViewLoader>(); }

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) { return ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                            LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && name == "viewSize")
        view->setViewSize(value);
    else
        LayerLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                               const std::string& path, LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view || name != "container") {
        LayerLoader::onHandlePropTypeFntFile(node, parent, name, path, reader);
        return;
    }
    Node* container = reader->readNestedFile(path, view->getContentSize());
    if (!container) {
        Log::format("Layout: scroll view container %s could not be read", path.c_str());
        return;
    }
    view->setContainer(container);
}

void ScrollViewLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                               LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && name == "direction") {
        view->setDirection(value <= 0   ? ScrollDirection::Horizontal
                           : value == 1 ? ScrollDirection::Vertical
                                        : ScrollDirection::Both);
    } else {
        LayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
}

} // namespace engine
