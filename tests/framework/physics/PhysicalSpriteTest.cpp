#include "framework/physics/PhysicalSprite.h"

#include "../FrameworkTest.h"

#include <box2d/box2d.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace {

class PhysicalSpriteTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Texture* texture = engine::TextureCache::instance().addImage("icon.png");
        ASSERT_NE(texture, nullptr);
        for (const char* name : {"triangle.png", "sleepy.png", "ghost.png", "loose.png", "bright.png"}) {
            engine::SpriteFrameCache::instance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect{0, 0, 4, 4}), name);
        }
        world = new PhysicalWorld(32, 10);
        PhysicalWorldDirector::sharedDirector()->setWorld(world);
    }
    void TearDown() override {
        if (world != nullptr) world->release();
        FrameworkTest::TearDown();
    }
    PhysicalSprite* make(const std::string& frame) {
        return PhysicalSprite::spriteWithSpriteFrameNameAndFile(frame, "physics/shapes.plist");
    }
    PhysicalWorld* world = nullptr;
};

} // namespace

TEST_F(PhysicalSpriteTest, PolygonVerticesAreFlippedScaledAndReversed) {
    const std::vector<b2Vec2> vertices = PhysicalSprite::polygonVertices({{0, 0}, {10, 0}, {0, 10}}, 1, 32);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[0], b2Vec2(0, -0.3125f));
    EXPECT_EQ(vertices[1], b2Vec2(0.3125f, 0));
    EXPECT_EQ(vertices[2], b2Vec2(0, 0));
}

TEST_F(PhysicalSpriteTest, BuildsItsBodyFromTheBodyFile) {
    PhysicalSprite* sprite = make("triangle.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTag(), 7);
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(sprite->getOpacity(), 200);
    b2Body* body = sprite->getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsAwake());
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_FALSE(body->IsSleepingAllowed());

    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) fixtures.insert(fixtures.begin(), f);
    ASSERT_EQ(fixtures.size(), 2u); // the two-point polygon is skipped
    EXPECT_TRUE(logged("a polygon of 2 vertices is skipped"));
    auto* triangle = static_cast<b2PolygonShape*>(fixtures[0]->GetShape());
    ASSERT_EQ(triangle->m_count, 3);
    std::vector<b2Vec2> expected = {{0, -0.3125f}, {0.3125f, 0}, {0, 0}};
    for (const b2Vec2& corner : expected) {
        bool found = false;
        for (int i = 0; i < 3; ++i) found = found || triangle->m_vertices[i] == corner;
        EXPECT_TRUE(found) << corner.x << "," << corner.y;
    }
    EXPECT_FLOAT_EQ(fixtures[0]->GetDensity(), 2);
    EXPECT_EQ(fixtures[0]->GetFilterData().categoryBits, 2);
    EXPECT_EQ(fixtures[0]->GetFilterData().maskBits, 5);
    auto* circle = static_cast<b2CircleShape*>(fixtures[1]->GetShape());
    EXPECT_FLOAT_EQ(circle->m_radius, 1.0f); // "radius" 64 at scale 1
    EXPECT_EQ(circle->m_p, b2Vec2(1, -2));   // not flipped
    EXPECT_TRUE(fixtures[1]->IsSensor());
    EXPECT_EQ(fixtures[1]->GetFilterData().categoryBits, 1);
    EXPECT_EQ(fixtures[1]->GetFilterData().maskBits, 0xFFFF);
}

TEST_F(PhysicalSpriteTest, SpriteAndBodyMoveTogether) {
    PhysicalSprite* sprite = make("triangle.png");
    ASSERT_NE(sprite, nullptr);
    m_scene->addChild(sprite);
    sprite->setPosition(engine::Point{320, 64});
    sprite->setRotation(90);
    b2Body* body = sprite->getBody();
    EXPECT_FLOAT_EQ(body->GetPosition().x, 10);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 2);
    EXPECT_NEAR(body->GetAngle(), -3.14159265f / 2, 1e-5);
    world->start();
    frames(20);
    EXPECT_LT(sprite->getPosition().y, 64); // gravity scale 1: it falls
    EXPECT_NEAR(sprite->getRotation(), -body->GetAngle() * 57.29578f, 1e-3);
    const engine::AffineTransform transform = sprite->nodeToParentTransform();
    EXPECT_NEAR(transform.a, std::cos(body->GetAngle()), 1e-5);
    // The anchor (the centre) is turned with the body.
    const engine::Point centre = transform.apply(engine::Point{2, 2});
    EXPECT_NEAR(centre.x, body->GetPosition().x * 32, 1e-3);
    EXPECT_NEAR(centre.y, body->GetPosition().y * 32, 1e-3);
}

TEST_F(PhysicalSpriteTest, DefaultsAndSpritesWithoutABody) {
    PhysicalSprite* sleepy = make("sleepy.png");
    ASSERT_NE(sleepy, nullptr);
    ASSERT_NE(sleepy->getBody(), nullptr);
    EXPECT_FALSE(sleepy->getBody()->IsAwake());
    EXPECT_FALSE(sleepy->getBody()->IsEnabled());
    EXPECT_FLOAT_EQ(sleepy->getBody()->GetGravityScale(), 0);

    PhysicalSprite* ghost = make("ghost.png");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getBody(), nullptr);
    ghost->setPosition(engine::Point{5, 6});
    EXPECT_EQ(ghost->nodeToParentTransform().tx, ghost->engine::Sprite::nodeToParentTransform().tx);

    PhysicalSprite* bright = make("bright.png"); // tint channels cut into 0 to 255
    ASSERT_NE(bright, nullptr);
    EXPECT_EQ(bright->getColor(), (engine::Color3B{255, 0, 30}));
    EXPECT_EQ(bright->getOpacity(), 255);

    PhysicalSprite* loose = make("loose.png"); // no entry: a plain sprite
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getBody(), nullptr);
    EXPECT_EQ(PhysicalSprite::spriteWithSpriteFrameNameAndFile("triangle.png", "physics/none.plist"), nullptr);
    EXPECT_EQ(PhysicalSprite::spriteWithSpriteFrameName("triangle.png"), nullptr); // triangle.plist is not there

    PhysicalWorldDirector::sharedDirector()->setWorld(nullptr);
    PhysicalSprite* worldless = make("triangle.png");
    ASSERT_NE(worldless, nullptr);
    EXPECT_EQ(worldless->getBody(), nullptr);
}

TEST_F(PhysicalSpriteTest, OutlivesItsWorld) {
    PhysicalSprite* sprite = make("triangle.png");
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    world->release();
    world = nullptr;
    EXPECT_EQ(sprite->getBody(), nullptr);
    sprite->setPosition(engine::Point{1, 1});
    sprite->release();
}
