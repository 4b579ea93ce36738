// What the screen controller reaches of the nodes built on the framework's
// base: the sub-layers it loads, the deferred-texture sprites it waits for
// and the menu items it tells draggable. The classes themselves
// (NQSubLayer, NQSpriteBase, NQMenuItemImageCCB) sit above the base and
// implement these; the controller finds them by run-time type check.
// GL thread.
#pragma once

#include <string>

namespace engine {
class Layer;
class Sprite;
} // namespace engine

// A layer read from its own layout file into a screen (NQSubLayer). Its
// file auto-plays once it has loaded, not when it is read, and it is held
// hidden while its deferred sprites load.
class NQSubLayerInterface {
public:
    virtual ~NQSubLayerInterface() = default;
    // The layer itself (never null).
    virtual engine::Layer* asLayer() = 0;
    // The layout file it was read from (set by the controller's newLayer);
    // empty until then.
    virtual void setCcbiFilename(const std::string& file) = 0;
    virtual const std::string& getCcbiFilename() const = 0;
    // The file name after its last "/" and before its last ".ccbi"; empty
    // for no file.
    virtual std::string getShortCcbiFilename() const = 0;
};

// A sprite whose picture can arrive later than the node (NQSpriteBase).
class NQDeferredSpriteInterface {
public:
    virtual ~NQDeferredSpriteInterface() = default;
    // The sprite itself (never null).
    virtual engine::Sprite* asSprite() = 0;
    // The resolved path of the picture to load later; empty: nothing deferred.
    virtual const std::string& getFilename() const = 0;
    // An asynchronous load is under way.
    virtual bool isLoading() const = 0;
};

// A menu item that a menu can let the player drag (NQMenuItemImageCCB).
class NQDraggableItemInterface {
public:
    virtual ~NQDraggableItemInterface() = default;
    virtual bool isDraggable() const = 0;
};
