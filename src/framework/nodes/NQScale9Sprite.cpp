/*
 * Gives layouts an initialised, autoreleased nine-patch sprite, or null on failure.
 */
#include "framework/nodes/NQScale9Sprite.h"

NQScale9Sprite* NQScale9Sprite::create() {
    return engine::createAutoreleased(new NQScale9Sprite(), [](NQScale9Sprite& sprite) { return sprite.init(); });
}
