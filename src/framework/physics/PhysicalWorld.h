// A physics world in screen points over Box2D: stepped every frame by the
// engine's scheduler, with boundaries, edge obstacles and bodies for screen
// objects (optionally jointed to the body added before), and the interface
// through which a body moves its drawing.
//
// Units: positions and sizes given to and taken from the world are points;
// Box2D works in metres, points / ratio. Angles from Box2D are radians
// counter-clockwise; the engine's rotations are degrees clockwise.
#pragma once

#include <engine/Object.h>
#include <engine/Point.h>
#include <engine/Rect.h>

#include <memory>

class b2Body;
class b2World;
struct b2BodyDef;

namespace engine {
class Node;
}

class PhysicalWorld;

// What a world needs of the objects its bodies move.
class PhysicalObjectInterface {
public:
    virtual ~PhysicalObjectInterface() = default;
    // point: where on the object (its own points from the body's centre);
    // impulse: in point units (divided by the ratio on the way in).
    virtual void applyLinearImpulse(const engine::Point& point, const engine::Point& impulse) = 0;
    // The body's centre in points.
    virtual void setDrawingPosition(float x, float y) = 0;
    // The body's angle in radians, counter-clockwise.
    virtual void setDrawingRotation(float angle) = 0;
    // The world is going: its bodies go with it. Objects drop their world
    // and body here.
    virtual void onWorldDestruction() {}
};

class PhysicalObject : public PhysicalObjectInterface {
public:
    // Removes the body from its world when both are still there.
    ~PhysicalObject() override;

    // The object's rectangle in points (parent space).
    virtual engine::Rect getDrawingBounds() = 0;
    virtual float getDensity() { return 0.0f; }
    virtual float getFriction() { return 0.2f; }
    virtual float getRestitution() { return 0.0f; }

    void setBody(PhysicalWorld* world, b2Body* body);
    b2Body* getBody() const { return m_body; }
    PhysicalWorld* getWorld() const { return m_world; }
    // The first fixture keeps its category and mask and gets index as its
    // group.
    void setGroupIndex(int index);
    void applyLinearImpulse(const engine::Point& point, const engine::Point& impulse) override;
    void onWorldDestruction() override;

protected:
    PhysicalWorld* m_world = nullptr; // not owned; cleared when the world goes
    b2Body* m_body = nullptr;         // owned by the world
};

// An object drawn by an engine node (not owned): the node's box is the
// body, and the body moves the node.
class VisiblePhysicalObject : public PhysicalObject {
public:
    VisiblePhysicalObject(float density, float friction, float restitution, engine::Node* node);

    engine::Node* getNode() const { return m_node; }
    float getDensity() override { return m_density; }
    float getFriction() override { return m_friction; }
    float getRestitution() override { return m_restitution; }
    // The node's bounding box inset by 1 point on each side.
    engine::Rect getDrawingBounds() override;
    // Puts the node's box centre at (x, y).
    void setDrawingPosition(float x, float y) override;
    // The node turns the same way as the body (engine degrees clockwise).
    void setDrawingRotation(float angle) override;

private:
    float m_density;
    float m_friction;
    float m_restitution;
    float m_angle = 0; // radians, counter-clockwise
    engine::Node* m_node;
};

class PhysicalWorld : public engine::Object {
public:
    enum JointType { none = 0, revolute = 1, distance = 2 };
    // closed: two-sided edges, a body bounces off either face. inward:
    // one-sided edges facing the inside, so a body starting outside comes
    // in through them and then stays in.
    enum class BoundaryKind { closed, inward };

    // ratio: points per metre (not above 0 reads as 32); gravity pulls down
    // by that many metres per second squared.
    PhysicalWorld(float ratio, float gravity);
    // Stops, tells every object that owns a body, clears the director's slot
    // when it holds this world, then destroys the Box2D world.
    ~PhysicalWorld() override;

    // The per-frame update on the engine's scheduler.
    void start();
    void stop();
    void update(float dt);

    // Boundaries: a hollow box in points around (centreX, centreY),
    // replacing any earlier one.
    void setWorldBoundaries(float centreX, float centreY, float width, float height,
                            BoundaryKind kind = BoundaryKind::closed);
    // A static edge between two points.
    void addEdgeObstacle(const engine::Point& from, const engine::Point& to);
    // A static body of four edges in metres; answers it.
    b2Body* createHollowBox(const engine::Point& centre, float width, float height,
                            BoundaryKind kind = BoundaryKind::closed);

    // Creates the body; jointType links it to the previous body (revolute
    // at the previous body's centre, or distance at 30 Hz with damping ratio
    // 10), none breaks the chain.
    b2Body* addBody(const b2BodyDef& definition, int jointType);
    // A dynamic body with one box fixture of the object's bounds, centred on
    // the box.
    void add(PhysicalObject* object, int jointType);
    void removeBody(b2Body* body);
    void remove(PhysicalObject* object);

    float getRatio() const { return m_ratio; }
    b2World* getB2World() const { return m_world.get(); }
    b2Body* getBoundaryBody() const { return m_boundary; }

private:
    // Distance joints of body get 30 Hz and damping ratio 10 for the masses
    // the bodies have now.
    void tuneDistanceJoints(b2Body* body);

    std::unique_ptr<b2World> m_world;
    b2Body* m_boundary = nullptr;
    b2Body* m_previous = nullptr;
    float m_ratio;
    bool m_started = false;
};

// The process-wide slot of the current world, for objects that build their
// bodies themselves. Not owning.
class PhysicalWorldDirector {
public:
    static PhysicalWorldDirector* sharedDirector();
    PhysicalWorld* getWorld() const { return m_world; }
    void setWorld(PhysicalWorld* world) { m_world = world; }

private:
    PhysicalWorld* m_world = nullptr;
};

// The object a body's user data names, or null.
PhysicalObjectInterface* physicalObjectOf(const b2Body* body);
