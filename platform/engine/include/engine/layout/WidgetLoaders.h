// Loaders of the engine's menus and widgets, registered by the default
// library under the engine class names: MenuLoader ("Menu"),
// MenuItemImageLoader ("MenuItemImage"), NinePatchSpriteLoader
// ("NinePatchSprite"), ParticleSystemLoader ("ParticleSystem"),
// ScrollViewLoader ("ScrollView").
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "normalSpriteFrame", "selectedSpriteFrame", "disabledSpriteFrame":
    // sprites of the frame become the item's images.
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    // "isEnabled".
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    // "block": activating the item calls handler on target with the item;
    // an unresolved handler leaves the item without a callback.
    void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, Object* target, MenuHandler handler,
                               LayoutReader* reader) override;
};

class NinePatchSpriteLoader : public NodeLoader {
public:
    static NinePatchSpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "spriteFrame" (write it before the insets).
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    // "insetLeft", "insetTop", "insetRight", "insetBottom": points from each
    // edge of the picture to its stretched centre.
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    // "preferredSize".
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
};

class ParticleSystemLoader : public NodeLoader {
public:
    static ParticleSystemLoader* create();
    // An empty system until its "plistFile" is read.
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "plistFile": the particle property list (a file that cannot be read is
    // logged and leaves the system empty).
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& path,
                                 LayoutReader* reader) override;
    // "autoRemoveOnFinish".
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

class ScrollViewLoader : public LayerLoader {
public:
    static ScrollViewLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // "viewSize".
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    // "container": a layout file read as the container, as a nested file
    // of the read (LayoutReader::readNestedFile; percentages of its root
    // refer to the view's size, so write "viewSize" first). A container
    // that cannot be read is logged and the view keeps its own.
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& path,
                                 LayoutReader* reader) override;
    // "direction": 0 horizontal, 1 vertical, 2 both.
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
};

} // namespace engine
