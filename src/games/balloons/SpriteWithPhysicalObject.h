// An engine sprite that carries its own physical object: the object's body
// is the sprite's box, and the body moves and turns the sprite. The sprite
// owns the object; a body still in a world when the sprite goes is removed
// from it then.
#pragma once

#include "framework/physics/PhysicalWorld.h"

#include <engine/Sprite.h>

#include <memory>
#include <string>

class SpriteWithPhysicalObject : public engine::Sprite {
public:
    // The sprite of image (resolved by the engine's file utilities) with an
    // object of that density, friction and restitution, autoreleased; null
    // (logged by the engine) when the image cannot be loaded.
    static SpriteWithPhysicalObject* create(float density, float friction, float restitution, const std::string& image);

    // Never null; owned by the sprite. Its body is created by a world's add.
    virtual VisiblePhysicalObject* getPhysicalObject() { return m_object.get(); }

private:
    SpriteWithPhysicalObject(float density, float friction, float restitution);

    std::unique_ptr<VisiblePhysicalObject> m_object;
};
