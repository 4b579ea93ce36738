// An engine sprite whose position and rotation follow a Box2D body built
// from a body file next to its image, in the world of PhysicalWorldDirector.
//
// Body file (a property list): "frames" / frame name / "tag" (integer),
// "tint" (rectangle text read as red, green, blue, opacity), "body" (the
// body description: "type" 0 static, 1 kinematic, 2 dynamic, 3 no body;
// "fixed", "gravityScale", "sleep", "bullet", "awake", "active", "shapes").
// Points in the file are pixels: divided by the content scale factor they
// become points, divided by the world's points per metre, metres. Polygon
// vertices have y growing downwards.
#pragma once

#include "framework/physics/PhysicalWorld.h"

#include <engine/Sprite.h>

#include <string>
#include <vector>

class b2Body;
struct b2Vec2;

namespace engine {
class Dictionary;
}

class PhysicalSprite : public PhysicalObjectInterface, public engine::Sprite {
public:
    // The body file is frameName up to its last "." followed by ".plist".
    static PhysicalSprite* spriteWithSpriteFrameName(const std::string& frameName);
    static PhysicalSprite* spriteWithSpriteFrameNameAndFile(const std::string& frameName, const std::string& file);
    ~PhysicalSprite() override;

    virtual bool initWithSpriteFrameName(const std::string& frameName);
    // False when the frame is unknown or the body file is not found; true
    // also when the file has no entry for the frame.
    virtual bool initWithSpriteFrameNameAndFile(const std::string& frameName, const std::string& file);

    // Builds the body afresh, when there is a current world and a body
    // description. A number Box2D cannot take (not finite, a radius not
    // above 0, a negative density, friction or restitution, past the
    // source's bounds) skips its shape, or for the body's gravity scale and
    // the sprite's position and rotation the body, with a line in the log.
    void createBody();
    void destroyBody();
    b2Body* getBody() const { return m_body; }

    // Sprite and body move together; the body stays put, with a line in
    // the log, where Box2D could not follow.
    void setPosition(const engine::Point& point) override;
    void setRotation(float degrees) override;
    void setDrawingPosition(float x, float y) override; // points
    void setDrawingRotation(float radians) override;    // counter-clockwise
    void applyLinearImpulse(const engine::Point& point, const engine::Point& impulse) override;
    void onWorldDestruction() override;
    void update(float dt) override {}
    bool isDirty() const { return true; }
    engine::AffineTransform nodeToParentTransform() const override;

    // A polygon of the body file in Box2D order: each vertex (x, y) in file
    // pixels becomes (x / scale / ratio, -(y / scale) / ratio), the order
    // reversed.
    static std::vector<b2Vec2> polygonVertices(const std::vector<engine::Point>& points, float contentScale,
                                               float ratio);

private:
    float ratio() const;
    // With a body: moves it to point (points) turned degrees, unless that is
    // no place for it.
    void moveBody(const engine::Point& point, float degrees);
    PhysicalWorld* m_world = nullptr;                // the world the body lives in; not owned
    engine::Dictionary* m_bodyDescription = nullptr; // retained
    b2Body* m_body = nullptr;                        // owned by the world
};
