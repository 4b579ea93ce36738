/*
 * Exercises a PhysicalWorld built with 32 points to the metre and reads the results back from the
 * Box2D world beneath it. Bodies go in either as bare definitions or through a
 * VisiblePhysicalObject that ties a body to a scene node; the world then steps, by frames or by
 * direct updates, and node positions are compared in points. Several tests release the world while
 * stack objects still refer to it, so they also depend on the world detaching its objects when it
 * dies.
 */
#include "framework/physics/PhysicalWorld.h"

#include "../FrameworkTest.h"

#include <box2d/box2d.h>
#include <engine/Node.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

b2BodyDef dynamicAt(float x, float y) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position.Set(x, y);
    return definition;
}

// Box2D puts a new joint at the head of the world's list. Inserting at the front of the vector
// turns that round, so index 0 is the oldest joint.
std::vector<b2Joint*> joints(b2World* world) {
    std::vector<b2Joint*> list;
    for (b2Joint* joint = world->GetJointList(); joint != nullptr; joint = joint->GetNext())
        list.insert(list.begin(), joint);
    return list; // creation order
}

// The centred anchor makes the node's position the middle of its box, the same point the body's
// position is compared with. The scene owns the node, so callers must not release it, and it
// outlives a VisiblePhysicalObject declared in a test.
engine::Node* boxNode(float w, float h, const engine::Point& at) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size{w, h});
    node->setAnchorPoint(engine::Point{0.5f, 0.5f});
    node->setPosition(at);
    engine::Director::instance().getRunningScene()->addChild(node); // kept past the frame's pool drain
    return node;
}

using PhysicalWorldTest = FrameworkTest;

} // namespace

// A body added with a joint type is tied to the one added just before it. The first has no
// predecessor, so three bodies give two joints.
TEST_F(PhysicalWorldTest, ChainsBodiesWithJointsUntilTypeZeroBreaksTheChain) {
    auto* world = new PhysicalWorld(32, 10);
    b2Body* first = world->addBody(dynamicAt(0, 0), PhysicalWorld::revolute);
    b2Body* second = world->addBody(dynamicAt(1, 0), PhysicalWorld::revolute);
    b2Body* third = world->addBody(dynamicAt(2, 0), PhysicalWorld::revolute);
    std::vector<b2Joint*> links = joints(world->getB2World());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->GetType(), e_revoluteJoint);
    EXPECT_EQ(links[0]->GetBodyA(), first);
    EXPECT_EQ(links[0]->GetBodyB(), second);
    EXPECT_EQ(links[1]->GetBodyA(), second);
    EXPECT_EQ(links[1]->GetBodyB(), third);
    // The joint is anchored at the centre of the earlier body, here (1, 0), not midway between the
    // two.
    EXPECT_EQ(links[1]->GetAnchorA(), second->GetWorldCenter());

    // An unjoined body breaks the chain on both sides: it is not tied to the third body, and the
    // revolute body after it is not tied to it. Two more bodies therefore leave the count at two.
    world->addBody(dynamicAt(3, 0), PhysicalWorld::none);
    world->addBody(dynamicAt(4, 0), PhysicalWorld::revolute);
    EXPECT_EQ(joints(world->getB2World()).size(), 2u);

    EXPECT_EQ(joints(world->getB2World()).size(), 2u);
    world->release();
}

TEST_F(PhysicalWorldTest, DistanceJointsSpringAtThirtyHertz) {
    // 30 Hz and damping ratio 10 turned into stiffness and damping for the
    // two bodies' masses, once the new body has its fixture.
    auto* world = new PhysicalWorld(32, 10);
    VisiblePhysicalObject light(1.0f, 0.2f, 0.0f, boxNode(32, 32, engine::Point{16, 16}));
    VisiblePhysicalObject heavy(3.0f, 0.2f, 0.0f, boxNode(32, 32, engine::Point{80, 16}));
    world->add(&light, PhysicalWorld::distance);
    world->add(&heavy, PhysicalWorld::distance);
    ASSERT_EQ(joints(world->getB2World()).size(), 1u);
    auto* spring = static_cast<b2DistanceJoint*>(joints(world->getB2World())[0]);
    EXPECT_EQ(spring->GetType(), e_distanceJoint);
    float stiffness = 0, damping = 0;
    // The conversion uses the masses of both bodies, so the expected values can be computed only
    // after both objects have been added and have their fixtures.
    b2LinearStiffness(stiffness, damping, 30.0f, 10.0f, light.getBody(), heavy.getBody());
    // Guards the comparisons below, which would also pass if both sides were zero.
    EXPECT_GT(stiffness, 0);
    EXPECT_FLOAT_EQ(spring->GetStiffness(), stiffness);
    EXPECT_FLOAT_EQ(spring->GetDamping(), damping);
    // The centres lie at x = 16 and x = 80, so 64 points apart, and 64 / 32 = 2 metres.
    EXPECT_FLOAT_EQ(spring->GetLength(), 2.0f); // between the centres, in metres
    world->release();
}

TEST_F(PhysicalWorldTest, BoundariesAreAHollowBoxInMetres) {
    auto* world = new PhysicalWorld(32, 10);
    // The arguments are the centre and then the size: a centre of (512, 384) with a size of 1024
    // by 768 spans (0, 0) to (1024, 768), or 32 by 24 metres.
    world->setWorldBoundaries(512, 384, 1024, 768);
    b2Body* boundary = world->getBoundaryBody();
    ASSERT_NE(boundary, nullptr);
    std::vector<std::pair<b2Vec2, b2Vec2>> edges;
    for (b2Fixture* f = boundary->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        auto* edge = static_cast<b2EdgeShape*>(f->GetShape());
        // Fixtures are listed newest first too, so front insertion restores the order in which the
        // edges were made.
        edges.insert(edges.begin(), {edge->m_vertex1, edge->m_vertex2});
    }
    // The edges run counter-clockwise from the origin and each starts where the last one ended, so
    // the outline has no gap.
    const std::vector<std::pair<b2Vec2, b2Vec2>> expected = {
        {{0, 0}, {32, 0}}, {{32, 0}, {32, 24}}, {{32, 24}, {0, 24}}, {{0, 24}, {0, 0}}};
    ASSERT_EQ(edges.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(edges[i].first, expected[i].first) << i;
        EXPECT_EQ(edges[i].second, expected[i].second) << i;
    }
    world->release();
}

TEST_F(PhysicalWorldTest, ANodeGetsABoxInsetByAPointAndFollowsItsBody) {
    auto* world = new PhysicalWorld(32, 10);
    engine::Node* node = boxNode(100, 50, engine::Point{200, 300});
    VisiblePhysicalObject object(1.0f, 0.5f, 0.25f, node);
    world->add(&object, PhysicalWorld::none);
    b2Body* body = object.getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(object.getWorld(), world);
    EXPECT_FLOAT_EQ(body->GetPosition().x * 32, 200); // at the box's centre
    EXPECT_FLOAT_EQ(body->GetPosition().y * 32, 300);
    b2Fixture* fixture = body->GetFixtureList();
    auto* box = static_cast<b2PolygonShape*>(fixture->GetShape());
    ASSERT_EQ(box->m_count, 4);
    // The vertices are relative to the body, so their extremes give the box's size wherever the
    // body stands. A point is taken off every side: 100 by 50 becomes 98 by 48.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, box->m_vertices[i].x);
        maxX = std::max(maxX, box->m_vertices[i].x);
        minY = std::min(minY, box->m_vertices[i].y);
        maxY = std::max(maxY, box->m_vertices[i].y);
    }
    EXPECT_NEAR((maxX - minX) * 32, 98, 1e-3);
    EXPECT_NEAR((maxY - minY) * 32, 48, 1e-3);
    EXPECT_NEAR(minX + maxX, 0, 1e-6); // centred on the body
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.5f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.25f);
    // The group is changed after the fixture exists and must reach it at once, while the category
    // keeps Box2D's default of 1.
    object.setGroupIndex(-3);
    EXPECT_EQ(fixture->GetFilterData().groupIndex, -3);
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 1);

    // Turning the body a quarter counter-clockwise turns the node -90 degrees
    // (the engine turns clockwise); a still body leaves the node in place.
    body->SetTransform(body->GetPosition(), 3.14159265f / 2);
    // Asleep, the body is left alone by gravity during the step, so the frame shows just the
    // copying of its position and angle to the node.
    body->SetAwake(false);
    world->start();
    frame(1.0f / 60);
    EXPECT_NEAR(node->getRotation(), -90, 1e-3);
    EXPECT_NEAR(node->getPosition().x, 200, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 300, 1e-3);
    body->SetAwake(true);
    frames(30);
    EXPECT_LT(node->getPosition().y, 300); // it falls
    world->stop();
    world->release();
}

TEST_F(PhysicalWorldTest, AWorldDestroyedBeforeItsObjectsLeavesThemClean) {
    auto* world = new PhysicalWorld(32, 0);
    PhysicalWorldDirector::sharedDirector()->setWorld(world);
    engine::Node* node = boxNode(10, 10, engine::Point{50, 50});
    // Held by pointer so that the object can be destroyed at a chosen moment, after the world has
    // gone.
    auto object = std::make_unique<VisiblePhysicalObject>(1.0f, 0.2f, 0.0f, node);
    world->add(object.get(), PhysicalWorld::distance);
    world->start();
    // The world is released while it is running and registered with the director. It has to clear
    // the object's body and world, and the director's reference, or the calls below would reach
    // freed memory.
    world->release();
    EXPECT_EQ(object->getBody(), nullptr);
    EXPECT_EQ(object->getWorld(), nullptr);
    EXPECT_EQ(PhysicalWorldDirector::sharedDirector()->getWorld(), nullptr);
    object->applyLinearImpulse(engine::Point{}, engine::Point{1, 1}); // nothing to push
    frame();                                                          // nothing stepped
    object.reset();                                                   // nothing to remove
}

TEST_F(PhysicalWorldTest, RemovingAnObjectFreesItsBody) {
    auto* world = new PhysicalWorld(32, 10);
    engine::Node* node = boxNode(10, 10, engine::Point{50, 50});
    {
        // The inner scope ends the object's life while the world is still alive, so its destructor
        // has to take the body out.
        VisiblePhysicalObject object(1.0f, 0.2f, 0.0f, node);
        world->add(&object, PhysicalWorld::revolute);
        EXPECT_EQ(world->getB2World()->GetBodyCount(), 1);
    }
    EXPECT_EQ(world->getB2World()->GetBodyCount(), 0);
    VisiblePhysicalObject kept(1.0f, 0.2f, 0.0f, node);
    world->add(&kept, PhysicalWorld::revolute); // the removed body is no longer the previous one
    EXPECT_EQ(world->getB2World()->GetJointCount(), 0);
    world->remove(&kept);
    EXPECT_EQ(kept.getBody(), nullptr);
    // The obstacle brings a body of its own: the count was back to zero after the removal, so the
    // one found here belongs to the edge.
    world->addEdgeObstacle(engine::Point{0, 0}, engine::Point{64, 0});
    EXPECT_EQ(world->getB2World()->GetBodyCount(), 1);
    world->release();
}

// A box starting left of the window and heading right: the closed box
// turns it back out at the left wall; the inward box lets it in, then
// keeps it in, bouncing off the right wall.
TEST_F(PhysicalWorldTest, InwardBoundariesLetABodyInAndKeepItInTheClosedBoxKeepsItOut) {
    struct Case {
        PhysicalWorld::BoundaryKind kind;
        bool comesIn;
    };
    for (const Case& c :
         {Case{PhysicalWorld::BoundaryKind::closed, false}, Case{PhysicalWorld::BoundaryKind::inward, true}}) {
        auto* world = new PhysicalWorld(32, 0);
        // A centre of (384, 512) and a size of 768 by 1024 put the left wall at x = 0 and the
        // right wall at x = 768.
        world->setWorldBoundaries(384, 512, 768, 1024, c.kind);
        engine::Node* node = boxNode(64, 64, engine::Point{-100, 500});
        // No friction, full restitution and a world without gravity let the box keep its speed
        // through its bounces.
        VisiblePhysicalObject object(1.0f, 0.0f, 1.0f, node);
        world->add(&object, PhysicalWorld::none);
        object.getBody()->SetLinearVelocity(b2Vec2(300.0f / 32, 0)); // 300 points a second
        bool cameIn = false;
        bool leftAgain = false;
        // Eight seconds at 300 points a second is about 2400 points of travel, enough to enter,
        // reach the right wall and come back to the left one.
        for (int i = 0; i < 60 * 8; ++i) {
            world->update(1.0f / 60);
            const float x = node->getPosition().x;
            if (x > 32 && x < 768 - 32) cameIn = true;
            // The box is 64 points wide less the inset, so its centre is 31 points from a wall on
            // contact. The limit of 29 allows two points of overlap before it counts as having
            // left.
            if (cameIn && (x < 29 || x > 768 - 29)) leftAgain = true;
        }
        EXPECT_EQ(cameIn, c.comesIn) << static_cast<int>(c.kind);
        EXPECT_FALSE(leftAgain) << "a body inside stays inside";
        if (!c.comesIn) {
            EXPECT_LT(node->getPosition().x, 0) << "turned back at the left wall";
        }
        world->release();
    }
}
