/*
 * Makes a worn item's picture ready in the same call that shows it, and drops the node's observers
 * on destruction.
 */
#include "framework/dressup/NQDressUpSprite.h"

NQDressUpSprite* NQDressUpSprite::create() {
    return engine::createAutoreleased(new NQDressUpSprite(), [](NQDressUpSprite& sprite) { return sprite.init(); });
}

NQDressUpSprite::~NQDressUpSprite() {
    NQS::NotificationCenter::m_sharedInstance.removeObserver(static_cast<engine::Node*>(this));
}

void NQDressUpSprite::changeVisible(bool visible) {
    NQDressUpNodeT<NQSpriteBase>::changeVisible(visible);
    // The setter runs first, so a picture it has already loaded is not loaded again.
    if (visible && !isLoaded()) load();
}

void NQDressUpSprite::setAsyncLoad(bool) { NQSpriteBase::setAsyncLoad(false); }
