/*
 * Ties a sprite to the physics object it owns: the constructor gives the object a pointer back to
 * the sprite, and create hands the pair out once the picture has loaded.
 */
#include "games/balloons/SpriteWithPhysicalObject.h"

SpriteWithPhysicalObject::SpriteWithPhysicalObject(float density, float friction, float restitution)
    : m_object(std::make_unique<VisiblePhysicalObject>(density, friction, restitution, this)) {}

SpriteWithPhysicalObject* SpriteWithPhysicalObject::create(float density, float friction, float restitution,
                                                           const std::string& image) {
    auto* sprite = new SpriteWithPhysicalObject(density, friction, restitution);
    if (!sprite->initWithFile(image)) {
        // Drops the only reference, which deletes the object too.
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
