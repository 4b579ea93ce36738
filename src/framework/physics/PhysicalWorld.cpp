/*
 * Steps a Box2D world on the engine's scheduler and passes the angle and position of bodies that
 * carry an object to that object. The link between the two is the body's user data, which holds an
 * interface pointer. Box2D owns the bodies; objects keep plain pointers that must be cleared when
 * a body or the world goes, which the removal and destruction paths do between them. Joint
 * chaining depends on the order in which bodies are added, because the world remembers the last
 * chained body.
 */
#include "framework/physics/PhysicalWorld.h"

#include "core/testing/ResetForTests.h"

#include <box2d/box2d.h>
#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Scheduler.h>

#include <cmath>
#include <vector>

namespace {

// Only empties the slot: the slot does not own the world, so a world still alive stays with its
// owner.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "PhysicalWorldDirector",
                                        [] { PhysicalWorldDirector::sharedDirector()->setWorld(nullptr); });

constexpr float kPi = 3.14159265358979f;

} // namespace

// The user data is cast back without adjustment, so whoever fills it must store exactly a
// PhysicalObjectInterface pointer. Boundary and obstacle bodies leave it at zero and give null
// here.
PhysicalObjectInterface* physicalObjectOf(const b2Body* body) {
    if (body == nullptr) return nullptr;
    return reinterpret_cast<PhysicalObjectInterface*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

// PhysicalObject ---------------------------------------------------------------------------

PhysicalObject::~PhysicalObject() {
    // Both pointers are null after remove() or onWorldDestruction(), so a body already gone is not
    // destroyed a second time.
    if (m_world != nullptr && m_body != nullptr) m_world->removeBody(m_body);
}

// Only records the pair; creating and destroying the body is the caller's part.
void PhysicalObject::setBody(PhysicalWorld* world, b2Body* body) {
    m_world = world;
    m_body = body;
}

void PhysicalObject::setGroupIndex(int index) {
    if (m_body == nullptr || m_body->GetFixtureList() == nullptr) return;
    b2Fixture* fixture = m_body->GetFixtureList();
    b2Filter filter = fixture->GetFilterData();
    // Box2D keeps the group in 16 bits, so index must lie in -32768 to 32767. Fixtures sharing a
    // negative group never collide, those sharing a positive one always do; 0 leaves it to
    // category and mask.
    filter.groupIndex = static_cast<int16>(index);
    fixture->SetFilterData(filter);
}

void PhysicalObject::applyLinearImpulse(const engine::Point& point, const engine::Point& impulse) {
    if (m_world == nullptr || m_body == nullptr) return;
    const float ratio = m_world->getRatio();
    // GetWorldPoint turns the point with the body, while the impulse keeps its world direction.
    // With ratio 32 an impulse of 64 goes in as 2. The last argument wakes a sleeping body, which
    // would otherwise ignore the push.
    m_body->ApplyLinearImpulse(b2Vec2(impulse.x / ratio, impulse.y / ratio),
                               m_body->GetWorldPoint(b2Vec2(point.x / ratio, point.y / ratio)), true);
}

void PhysicalObject::onWorldDestruction() {
    m_world = nullptr;
    m_body = nullptr;
}

// VisiblePhysicalObject ----------------------------------------------------------------------

VisiblePhysicalObject::VisiblePhysicalObject(float density, float friction, float restitution, engine::Node* node)
    : m_density(density), m_friction(friction), m_restitution(restitution), m_node(node) {}

engine::Rect VisiblePhysicalObject::getDrawingBounds() {
    if (m_node == nullptr) return engine::Rect{};
    engine::Rect box = m_node->boundingBox();
    // A box at (10, 20) of 40 by 30 becomes (11, 21) of 38 by 28.
    return engine::Rect{box.origin.x + 1, box.origin.y + 1, box.size.width - 2, box.size.height - 2};
}

void VisiblePhysicalObject::setDrawingPosition(float x, float y) {
    if (m_node == nullptr) return;
    // The node's position is its anchor's; the body is the box's centre.
    const engine::Size size = m_node->getContentSize();
    const engine::Point anchor = m_node->getAnchorPoint();
    const float ox = (anchor.x - 0.5f) * size.width * m_node->getScaleX();
    const float oy = (anchor.y - 0.5f) * size.height * m_node->getScaleY();
    if (ox == 0 && oy == 0) {
        // Anchored at the centre (the usual case): nothing to turn.
        m_node->setPosition(engine::Point{x, y});
        return;
    }
    // The offset from centre to anchor turns with the body. A 100 by 40 node anchored at (0, 0),
    // scale 1, has the offset (-50, -20); at a quarter turn counter-clockwise the node goes to (x
    // + 20, y - 50).
    const float c = std::cos(m_angle);
    const float s = std::sin(m_angle);
    m_node->setPosition(engine::Point{x + c * ox - s * oy, y + s * ox + c * oy});
}

void VisiblePhysicalObject::setDrawingRotation(float angle) {
    // Kept even without a node, as setDrawingPosition() needs it to turn the anchor offset.
    m_angle = angle;
    if (m_node != nullptr) m_node->setRotation(-angle * 180.0f / kPi);
}

// PhysicalWorld --------------------------------------------------------------------------

PhysicalWorld::PhysicalWorld(float ratio, float gravity)
    : m_world(std::make_unique<b2World>(b2Vec2(0.0f, -gravity))), m_ratio(ratio > 0 ? ratio : 32.0f) {}

PhysicalWorld::~PhysicalWorld() {
    // The scheduled callback captures this, so it has to be gone before the world is.
    stop();
    // Objects are gathered first and told afterwards, so that a callback which removes its body
    // cannot upset the walk along the body list.
    std::vector<PhysicalObjectInterface*> objects;
    for (b2Body* body = m_world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (PhysicalObjectInterface* object = physicalObjectOf(body)) objects.push_back(object);
    }
    for (PhysicalObjectInterface* object : objects) object->onWorldDestruction();
    // Another world may have taken the slot since; it is left in place.
    if (PhysicalWorldDirector::sharedDirector()->getWorld() == this)
        PhysicalWorldDirector::sharedDirector()->setWorld(nullptr);
    m_world.reset();
}

void PhysicalWorld::start() {
    // Keeps the update from being scheduled twice.
    if (m_started) return;
    m_started = true;
    engine::Director::instance().getScheduler()->scheduleUpdate(this, 0, [this](float dt) { update(dt); });
}

void PhysicalWorld::stop() {
    if (!m_started) return;
    m_started = false;
    engine::Director::instance().getScheduler()->unscheduleUpdate(this);
}

void PhysicalWorld::update(float dt) {
    // 8 velocity and 3 position iterations per step; the step is as long as the frame.
    m_world->Step(dt, 8, 3);
    // The next body is read after the callbacks, so they must not destroy the body being visited.
    for (b2Body* body = m_world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        PhysicalObjectInterface* object = physicalObjectOf(body);
        if (object == nullptr) continue;
        const b2Vec2 position = body->GetPosition();
        // Rotation goes first: setDrawingPosition() uses the angle stored here, and the other
        // order would place off-centre anchors by the previous frame's angle.
        object->setDrawingRotation(body->GetAngle());
        object->setDrawingPosition(m_ratio * position.x, m_ratio * position.y);
    }
}

b2Body* PhysicalWorld::createHollowBox(const engine::Point& centre, float width, float height, BoundaryKind kind) {
    // A default definition is a static body without user data, so update() skips it.
    b2BodyDef definition;
    b2Body* body = m_world->CreateBody(&definition);
    const float left = centre.x - width / 2, right = centre.x + width / 2;
    const float bottom = centre.y - height / 2, top = centre.y + height / 2;
    if (kind == BoundaryKind::closed) {
        // The first corner is repeated at the end so that edge i can run from i to i + 1 without
        // wrapping.
        const b2Vec2 corners[5] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
        for (int i = 0; i < 4; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i], corners[i + 1]);
            body->CreateFixture(&edge, 0.0f);
        }
        return body;
    }
    // A one-sided edge collides on the right of its direction: clockwise
    // round the box that is the inside. Each edge's neighbours are its
    // ghost vertices, so a body sliding along the box meets no seam.
    const b2Vec2 corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape edge;
        // (i + 3) % 4 is the corner before i without going negative. For i = 0 the edge runs up
        // the left side from corner 0 to 1, with corners 3 and 2 as ghosts.
        edge.SetOneSided(corners[(i + 3) % 4], corners[i], corners[(i + 1) % 4], corners[(i + 2) % 4]);
        body->CreateFixture(&edge, 0.0f);
    }
    return body;
}

void PhysicalWorld::setWorldBoundaries(float centreX, float centreY, float width, float height, BoundaryKind kind) {
    // Also clears m_boundary.
    if (m_boundary != nullptr) removeBody(m_boundary);
    // createHollowBox() takes metres, so points are converted here: at ratio 32 a width of 640
    // becomes 20.
    m_boundary =
        createHollowBox(engine::Point{centreX / m_ratio, centreY / m_ratio}, width / m_ratio, height / m_ratio, kind);
}

// No pointer to the body is kept; it lasts as long as the world.
void PhysicalWorld::addEdgeObstacle(const engine::Point& from, const engine::Point& to) {
    b2BodyDef definition;
    b2Body* body = m_world->CreateBody(&definition);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(from.x / m_ratio, from.y / m_ratio), b2Vec2(to.x / m_ratio, to.y / m_ratio));
    body->CreateFixture(&edge, 0.0f);
}

// The first body with a joint type finds no previous one and just starts a chain. Adding revolute,
// revolute, none, distance, distance joints the first to the second and the fourth to the fifth.
b2Body* PhysicalWorld::addBody(const b2BodyDef& definition, int jointType) {
    b2Body* body = m_world->CreateBody(&definition);
    if (jointType == revolute && m_previous != nullptr) {
        b2RevoluteJointDef joint;
        joint.Initialize(m_previous, body, m_previous->GetWorldCenter());
        m_world->CreateJoint(&joint);
    } else if (jointType == distance && m_previous != nullptr) {
        b2DistanceJointDef joint;
        // The joint's rest length is the distance between the two centres at this moment, so
        // bodies must be created where they should rest.
        joint.Initialize(m_previous, body, m_previous->GetWorldCenter(), body->GetWorldCenter());
        m_world->CreateJoint(&joint);
        tuneDistanceJoints(body);
    }
    m_previous = jointType == revolute || jointType == distance ? body : nullptr;
    return body;
}

void PhysicalWorld::tuneDistanceJoints(b2Body* body) {
    for (b2JointEdge* edge = body->GetJointList(); edge != nullptr; edge = edge->next) {
        if (edge->joint->GetType() != e_distanceJoint) continue;
        auto* joint = static_cast<b2DistanceJoint*>(edge->joint);
        float stiffness = 0;
        float damping = 0;
        // Box2D derives both values from the pair's masses. Two bodies of 2 kg count as 1 kg
        // together, giving a stiffness near 35500 and a damping near 3770.
        b2LinearStiffness(stiffness, damping, 30.0f, 10.0f, joint->GetBodyA(), joint->GetBodyB());
        joint->SetStiffness(stiffness);
        joint->SetDamping(damping);
    }
}

void PhysicalWorld::add(PhysicalObject* object, int jointType) {
    if (object == nullptr) return;
    const engine::Rect r = object->getDrawingBounds();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set((r.origin.x + r.size.width / 2) / m_ratio, (r.origin.y + r.size.height / 2) / m_ratio);
    definition.angle = 0;
    definition.allowSleep = true;
    definition.awake = true;
    definition.enabled = true;
    definition.gravityScale = 1.0f;
    // Cast to the interface before the integer, as physicalObjectOf() reads it back as that type.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicalObjectInterface*>(object));
    b2Body* body = addBody(definition, jointType);

    b2PolygonShape box;
    // SetAsBox takes half sizes: 64 points wide at ratio 32 is passed as 1.
    box.SetAsBox(r.size.width / 2 / m_ratio, r.size.height / 2 / m_ratio);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = object->getDensity();
    fixture.friction = object->getFriction();
    fixture.restitution = object->getRestitution();
    fixture.isSensor = false;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    body->CreateFixture(&fixture);
    // The spring's stiffness depends on the masses, which the fixture gives.
    tuneDistanceJoints(body);
    object->setBody(this, body);
}

void PhysicalWorld::removeBody(b2Body* body) {
    if (body == nullptr) return;
    // Otherwise the next jointed addBody() would link to a destroyed body.
    if (body == m_previous) m_previous = nullptr;
    if (body == m_boundary) m_boundary = nullptr;
    // Box2D destroys the body's fixtures and joints with it, and does not allow this during a
    // step, as in a contact callback.
    m_world->DestroyBody(body);
}

void PhysicalWorld::remove(PhysicalObject* object) {
    // A second call does nothing, since the first sets the object's world to null.
    if (object == nullptr || object->getWorld() != this) return;
    removeBody(object->getBody());
    object->setBody(nullptr, nullptr);
}

PhysicalWorldDirector* PhysicalWorldDirector::sharedDirector() {
    // Never deleted, so worlds destroyed late in program exit can still reach the slot.
    static auto* director = new PhysicalWorldDirector;
    return director;
}
