/*
 * Each factory hands createAutoreleased a new object and a lambda running init, whose result
 * decides between the autoreleased sprite and null.
 */
#include "framework/sprites/NQSprite.h"

NQSprite* NQSprite::create() {
    return engine::createAutoreleased(new NQSprite(), [](NQSprite& sprite) { return sprite.init(); });
}

NQPressableSprite* NQPressableSprite::create() {
    return engine::createAutoreleased(new NQPressableSprite(), [](NQPressableSprite& sprite) { return sprite.init(); });
}

NQRubbableSprite* NQRubbableSprite::create() {
    return engine::createAutoreleased(new NQRubbableSprite(), [](NQRubbableSprite& sprite) { return sprite.init(); });
}
