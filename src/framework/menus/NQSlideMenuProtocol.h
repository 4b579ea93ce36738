// What a sliding menu tells its touch delegate. Every body is empty, so a
// delegate overrides only what it needs. Called on the GL thread during the
// menu's touch handling; the menu is never null.
#pragma once

namespace engine {
class Node;
}

class NQSlideMenu;

class NQSlideMenuProtocol {
public:
    virtual ~NQSlideMenuProtocol() = default;
    // Every touch began on an item, moved and ended.
    virtual void informTouch(NQSlideMenu* menu) {}
    // Once per child of the item that became active (sprite: that child).
    virtual void informItemActivated(engine::Node* sprite, NQSlideMenu* menu) {}
    // Once per child of the item that stopped being active.
    virtual void informItemDeactivated(engine::Node* sprite, NQSlideMenu* menu) {}
};
