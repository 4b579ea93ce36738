/*
 * Checks a sprite that builds a Box2D body from a body file and then stays tied to it in both
 * directions. Before the world starts, the tests move the sprite and read the body; afterwards the
 * world steps and the sprite has to follow. The fixture registers the frames and puts a world in
 * the shared director, which must happen before a sprite is made, since without a world it gets no
 * body. The later tests feed numbers Box2D cannot handle and check what is refused, what is logged
 * and that the simulation goes on.
 */
#include "framework/physics/PhysicalSprite.h"

#include "../FrameworkTest.h"

#include <box2d/box2d.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/FileUtils.h>
#include <engine/TextureCache.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

class PhysicalSpriteTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Texture* texture = engine::TextureCache::instance().addImage("icon.png");
        ASSERT_NE(texture, nullptr);
        // Five names share one 4 by 4 region of the icon. What sets the sprites apart is their
        // entry in the body file, and the small size puts their centre at (2, 2).
        for (const char* name : {"triangle.png", "sleepy.png", "ghost.png", "loose.png", "bright.png"}) {
            engine::SpriteFrameCache::instance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect{0, 0, 4, 4}), name);
        }
        // 32 is the number of points to a metre, the ratio behind the conversions in this file:
        // 320 points are 10 m.
        world = new PhysicalWorld(32, 10);
        PhysicalWorldDirector::sharedDirector()->setWorld(world);
    }
    void TearDown() override {
        // A test that ends the world itself sets the pointer to null, which keeps it from being
        // released twice.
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
    // Scale 1 at 32 points to a metre: 10 points become 0.3125 m. The file's y axis points the
    // other way, so y changes sign. That mirrors the shape and turns counter-clockwise corners
    // clockwise; reversing the list restores the order, so {0, 10} comes out first.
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
    // Box2D puts a new fixture at the head of its list. Inserting each one at the front here
    // restores the order of creation, so index 0 is the first shape built.
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) fixtures.insert(fixtures.begin(), f);
    ASSERT_EQ(fixtures.size(), 2u); // the two-point polygon is skipped
    EXPECT_TRUE(logged("a polygon of 2 vertices is skipped"));
    auto* triangle = static_cast<b2PolygonShape*>(fixtures[0]->GetShape());
    ASSERT_EQ(triangle->m_count, 3);
    // Box2D may start the polygon at another corner when it builds the hull, so each corner is
    // looked for at all three places.
    std::vector<b2Vec2> expected = {{0, -0.3125f}, {0.3125f, 0}, {0, 0}};
    for (const b2Vec2& corner : expected) {
        bool found = false;
        for (int i = 0; i < 3; ++i) found = found || triangle->m_vertices[i] == corner;
        EXPECT_TRUE(found) << corner.x << "," << corner.y;
    }
    EXPECT_FLOAT_EQ(fixtures[0]->GetDensity(), 2);
    EXPECT_EQ(fixtures[0]->GetFilterData().categoryBits, 2);
    EXPECT_EQ(fixtures[0]->GetFilterData().maskBits, 5);
    // The file's "radius" is halved on the way: 64 / 32 = 2 m across gives a radius of 1 m.
    auto* circle = static_cast<b2CircleShape*>(fixtures[1]->GetShape());
    EXPECT_FLOAT_EQ(circle->m_radius, 1.0f); // "radius" 64 at scale 1
    EXPECT_EQ(circle->m_p, b2Vec2(1, -2));   // not flipped
    EXPECT_TRUE(fixtures[1]->IsSensor());
    // Category 1 and mask 0xFFFF are Box2D's own filter defaults: the circle collides with all
    // categories.
    EXPECT_EQ(fixtures[1]->GetFilterData().categoryBits, 1);
    EXPECT_EQ(fixtures[1]->GetFilterData().maskBits, 0xFFFF);
}

TEST_F(PhysicalSpriteTest, SpriteAndBodyMoveTogether) {
    PhysicalSprite* sprite = make("triangle.png");
    ASSERT_NE(sprite, nullptr);
    m_scene->addChild(sprite);
    // The body already exists, so these setters have to pass the change on: 320 / 32 = 10 m and 64
    // / 32 = 2 m. The sprite turns clockwise in degrees and the body counter-clockwise in radians,
    // so 90 becomes minus half pi.
    sprite->setPosition(engine::Point{320, 64});
    sprite->setRotation(90);
    b2Body* body = sprite->getBody();
    EXPECT_FLOAT_EQ(body->GetPosition().x, 10);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 2);
    EXPECT_NEAR(body->GetAngle(), -3.14159265f / 2, 1e-5);
    world->start();
    frames(20);
    EXPECT_LT(sprite->getPosition().y, 64); // gravity scale 1: it falls
    // The same conversion backwards, now with the body leading: 57.29578 is 180 / pi, and the sign
    // flips again.
    EXPECT_NEAR(sprite->getRotation(), -body->GetAngle() * 57.29578f, 1e-3);
    const engine::AffineTransform transform = sprite->nodeToParentTransform();
    // The matrix has to come from the body's current angle, as this entry is the cosine of it.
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

    // An entry in the body file that yields no body still gives a usable sprite.
    PhysicalSprite* ghost = make("ghost.png");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getBody(), nullptr);
    ghost->setPosition(engine::Point{5, 6});
    // The qualified call runs the base class's version, so the two sides differ if a sprite
    // without a body strays from plain sprite behaviour.
    EXPECT_EQ(ghost->nodeToParentTransform().tx, ghost->engine::Sprite::nodeToParentTransform().tx);

    PhysicalSprite* bright = make("bright.png"); // tint channels cut into 0 to 255
    ASSERT_NE(bright, nullptr);
    // Channels outside the range stop at its ends and do not wrap around, while the 30 in the
    // middle passes unchanged.
    EXPECT_EQ(bright->getColor(), (engine::Color3B{255, 0, 30}));
    EXPECT_EQ(bright->getOpacity(), 255);

    PhysicalSprite* loose = make("loose.png"); // no entry: a plain sprite
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getBody(), nullptr);
    // A missing file gives no sprite at all, unlike a missing entry in a file that is there.
    EXPECT_EQ(PhysicalSprite::spriteWithSpriteFrameNameAndFile("triangle.png", "physics/none.plist"), nullptr);
    EXPECT_EQ(PhysicalSprite::spriteWithSpriteFrameName("triangle.png"), nullptr); // triangle.plist is not there

    // With no world in the director there is nothing to build the body in; the sprite itself is
    // still made.
    PhysicalWorldDirector::sharedDirector()->setWorld(nullptr);
    PhysicalSprite* worldless = make("triangle.png");
    ASSERT_NE(worldless, nullptr);
    EXPECT_EQ(worldless->getBody(), nullptr);
}

TEST_F(PhysicalSpriteTest, OutlivesItsWorld) {
    PhysicalSprite* sprite = make("triangle.png");
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    // The bodies die with their world. The sprite, kept alive by the test, must then report no
    // body, and moving it must not reach for the old one.
    world->release();
    world = nullptr;
    EXPECT_EQ(sprite->getBody(), nullptr);
    sprite->setPosition(engine::Point{1, 1});
    sprite->release();
}

// Numbers of a body file that Box2D cannot take (it asserts, ending the app,
// or turns positions into NaN) are refused with a line in the log: the shape
// or the body is skipped, and the world steps on with what survived.
TEST_F(PhysicalSpriteTest, RefusesNumbersBox2DCannotTake) {
    // Where the case's number goes: a key of its shape (a circle of 0.5 m,
    // before a healthy one) or of the body, a vertex of a triangle, or the
    // sprite's x position (points) or rotation (degrees) when the body is
    // built.
    enum Where { shape, body, vertex, spriteX, spriteRotation };
    // One number to try and the outcome expected. A null line means the number is taken. The key
    // is an empty string where it has no use, never null, because the trace text is built from it
    // in each round.
    struct Case {
        Where where;
        const char* key;
        const char* value;                            // as the file writes it
        const char* line;                             // the refusal's log line; none when the number is taken
        std::map<std::string, std::string> more = {}; // further keys of the shape
    };
    // Accepted values sit on the limits, which are therefore inclusive: 1e6 for density, 640000 /
    // 64 = 10000 m for a radius. 1e39 is beyond the largest float, about 3.4e38, so it is read as
    // infinity and logged as inf. In the case with extra keys the circle has a radius of 0.001 m
    // at 100 m from the origin; its own share of the inertia vanishes when added to 100 squared in
    // a float.
    const std::vector<Case> cases = {
        {shape, "density", "nan", "PhysicalSprite: a shape of density nan is skipped (0 to 1e+06)"},
        {shape, "density", "1e39", "PhysicalSprite: a shape of density inf is skipped (0 to 1e+06)"},
        {shape, "density", "-1", "PhysicalSprite: a shape of density -1 is skipped (0 to 1e+06)"},
        {shape, "density", "1e38", "PhysicalSprite: a shape of density 1e+38 is skipped (0 to 1e+06)"},
        {shape, "density", "1e6", nullptr},
        {shape, "friction", "nan", "PhysicalSprite: a shape of friction nan is skipped (0 to 1e+06)"},
        {shape, "friction", "1e39", "PhysicalSprite: a shape of friction inf is skipped (0 to 1e+06)"},
        {shape, "friction", "-1", "PhysicalSprite: a shape of friction -1 is skipped (0 to 1e+06)"},
        {shape, "friction", "1e6", nullptr},
        {shape, "restitution", "nan", "PhysicalSprite: a shape of restitution nan is skipped (0 to 1e+06)"},
        {shape, "restitution", "inf", "PhysicalSprite: a shape of restitution inf is skipped (0 to 1e+06)"},
        {shape, "restitution", "-1", "PhysicalSprite: a shape of restitution -1 is skipped (0 to 1e+06)"},
        {shape, "restitution", "1e6", nullptr},
        {shape, "radius", "nan", "PhysicalSprite: a circle of radius nan m is skipped (above 0, up to 10000 m)"},
        {shape, "radius", "1e39", "PhysicalSprite: a circle of radius inf m is skipped (above 0, up to 10000 m)"},
        {shape, "radius", "-64", "PhysicalSprite: a circle of radius -1 m is skipped (above 0, up to 10000 m)"},
        {shape, "radius", "0", "PhysicalSprite: a circle of radius 0 m is skipped (above 0, up to 10000 m)"},
        {shape, "radius", "1e6", "PhysicalSprite: a circle of radius 15625 m is skipped (above 0, up to 10000 m)"},
        {shape, "radius", "640000", nullptr}, // 10000 m
        {shape, "circleOffset", "{nan,0}",
         "PhysicalSprite: a circle at offset {nan,0} is skipped (a point within 10000 m)"},
        {shape, "circleOffset", "{0,1e39}",
         "PhysicalSprite: a circle at offset {0,1e39} is skipped (a point within 10000 m)"},
        {shape, "circleOffset", "{-32,-64}", nullptr},
        {shape, "circleOffset", "{1e6,0}",
         "PhysicalSprite: a circle at offset {1e6,0} is skipped (a point within 10000 m)"},
        {shape, "circleOffset", "3", "PhysicalSprite: a circle at offset 3 is skipped (a point within 10000 m)"},
        // Within the bounds, yet Box2D's mass sums would leave the body no
        // inertia and assert.
        {shape,
         "circleOffset",
         "{3200,0}",
         "PhysicalSprite: a circle too small for its distance from the body's origin is skipped",
         {{"radius", "<real>0.064</real>"}}},
        {vertex, "", "{nan,32}", "PhysicalSprite: a polygon with vertex {nan,32} is skipped (a point within 10000 m)"},
        {vertex, "", "{0,1e39}", "PhysicalSprite: a polygon with vertex {0,1e39} is skipped (a point within 10000 m)"},
        {vertex, "", "{-32,-32}", nullptr},
        {vertex, "", "{0,1e6}", "PhysicalSprite: a polygon with vertex {0,1e6} is skipped (a point within 10000 m)"},
        {body, "gravityScale", "nan", "PhysicalSprite: a body of gravity scale nan is skipped (-1e+06 to 1e+06)"},
        {body, "gravityScale", "-1e39", "PhysicalSprite: a body of gravity scale -inf is skipped (-1e+06 to 1e+06)"},
        {body, "gravityScale", "-1", nullptr},
        {body, "gravityScale", "1e7", "PhysicalSprite: a body of gravity scale 1e+07 is skipped (-1e+06 to 1e+06)"},
        {body, "gravityScale", "-1e6", nullptr},
        {spriteX, "", "nan",
         "PhysicalSprite: a body at (nan, 320) points turned 0 degrees is skipped (finite, within 10000 m)"},
        {spriteX, "", "inf",
         "PhysicalSprite: a body at (inf, 320) points turned 0 degrees is skipped (finite, within 10000 m)"},
        {spriteX, "", "-320", nullptr},
        {spriteX, "", "4e5",
         "PhysicalSprite: a body at (400000, 320) points turned 0 degrees is skipped (finite, within 10000 m)"},
        {spriteX, "", "320000", nullptr}, // 10000 m
        {spriteRotation, "", "nan",
         "PhysicalSprite: a body at (320, 320) points turned nan degrees is skipped (finite, within 10000 m)"},
        {spriteRotation, "", "-inf",
         "PhysicalSprite: a body at (320, 320) points turned -inf degrees is skipped (finite, within 10000 m)"},
        {spriteRotation, "", "-45", nullptr},
    };

    // The body files are written at run time into a temporary folder. The sprite frames were
    // registered during SetUp, so the images need not be there.
    const std::string assets = testing::TempDir() + "physical_sprite_refusals";
    std::filesystem::create_directories(assets + "/physics");
    // Both the asset folder of the Java side and the content root are pointed at the temporary
    // folder.
    javatest::setState("RepositoryService.assetsDir", assets);
    engine::FileUtils::instance().setContentRoot(assets);
    using Entries = std::map<std::string, std::string>;
    // Turns a map into property list text. The values bring their own type tags, so a case can
    // choose between a string and a real.
    auto dictionary = [](const Entries& entries) {
        std::string text = "<dict>";
        for (const auto& [key, value] : entries) text += "<key>" + key + "</key>" + value;
        return text + "</dict>";
    };
    const Entries healthyCircle = {
        {"type", "<integer>2</integer>"}, {"radius", "<real>32</real>"}, {"density", "<real>1</real>"}};
    // A body file of one frame: a dynamic body, awake and falling, with the
    // case's shape (when given) and then a healthy circle.
    auto write = [&](const std::string& file, const std::string& frame, const Entries& bodyKeys,
                     const Entries* caseShape) {
        Entries description = {{"type", "<integer>2</integer>"},
                               {"awake", "<true/>"},
                               {"active", "<true/>"},
                               {"gravityScale", "<real>1</real>"}};
        // Overrides come after the defaults, so a case's gravityScale replaces the 1 set above.
        for (const auto& [key, value] : bodyKeys) description[key] = value;
        std::string shapes = "<array>";
        if (caseShape != nullptr) shapes += dictionary(*caseShape);
        // The case's shape stands before the healthy circle, so a refusal that stopped the whole
        // loop would lose the second shape and be noticed.
        description["shapes"] = shapes + dictionary(healthyCircle) + "</array>";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a sprite reads it.
        std::ofstream(assets + "/physics/" + file)
            << "<plist><dict><key>frames</key><dict><key>" << frame << "</key><dict><key>body</key>"
            << dictionary(description) << "</dict></dict></dict></plist>";
    };

    // One healthy body lives in the world through all cases. If a bad number got into the
    // simulation, it could show up here as an invalid position.
    write("survivor.plist", "loose.png", {}, nullptr);
    PhysicalSprite* survivor = PhysicalSprite::spriteWithSpriteFrameNameAndFile("loose.png", "physics/survivor.plist");
    ASSERT_NE(survivor, nullptr);
    ASSERT_NE(survivor->getBody(), nullptr);
    m_scene->addChild(survivor);
    survivor->setPosition(engine::Point{100, 320});
    world->start();

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        Entries bodyKeys;
        // Starts as a copy of the healthy circle, radius 32 / 64 = 0.5 m, so the number under test
        // is what makes the difference.
        Entries caseShape = healthyCircle;
        for (const auto& [key, value] : c.more) caseShape[key] = value;
        engine::Point position{320, 320};
        float rotation = 0;
        // Used by the two sprite cases alone. strtof understands "nan" and "-inf", which the file
        // cases pass on as text.
        const float number = std::strtof(c.value, nullptr);
        if (c.where == shape) {
            caseShape[c.key] = std::string(c.key) == "circleOffset" ? std::string("<string>") + c.value + "</string>"
                                                                    : std::string("<real>") + c.value + "</real>";
        } else if (c.where == body) {
            bodyKeys[c.key] = std::string("<real>") + c.value + "</real>";
        } else if (c.where == vertex) {
            // Type 0 makes the shape a polygon. Two corners are fixed at {0,0} and {32,0}, and the
            // case supplies the third.
            caseShape["type"] = "<integer>0</integer>";
            caseShape["fixtures"] = std::string("<array><array><string>{0,0}</string><string>{32,0}</string><string>") +
                                    c.value + "</string></array></array>";
        } else if (c.where == spriteX) {
            position.x = number;
        } else {
            rotation = number;
        }
        // The same file name is written again for each case, so the test relies on the file being
        // read anew for each sprite.
        write("case.plist", "triangle.png", bodyKeys, &caseShape);
        PhysicalSprite* sprite = PhysicalSprite::spriteWithSpriteFrameNameAndFile("triangle.png", "physics/case.plist");
        ASSERT_NE(sprite, nullptr);
        m_scene->addChild(sprite);
        // Built again where the case puts the sprite.
        sprite->destroyBody();
        sprite->setPosition(position);
        sprite->setRotation(rotation);
        // Drops what the first build logged, so the checks below see the lines of createBody
        // alone.
        androidlog::clear();
        sprite->createBody();
        if (c.line != nullptr) {
            EXPECT_TRUE(logged(c.line)) << c.line;
        } else {
            // Searches for the bare prefix: an accepted number must not cause any refusal line
            // from the sprite.
            EXPECT_FALSE(logged("PhysicalSprite:"));
        }
        // A bad gravity scale, position or rotation costs the whole body; a bad shape key or
        // vertex costs that one shape.
        const bool bodyRefused =
            c.line != nullptr && (c.where == body || c.where == spriteX || c.where == spriteRotation);
        b2Body* built = sprite->getBody();
        EXPECT_EQ(built == nullptr, bodyRefused);
        if (built != nullptr) {
            int fixtures = 0;
            for (b2Fixture* f = built->GetFixtureList(); f != nullptr; f = f->GetNext()) ++fixtures;
            // Two fixtures when the number is taken; one, the healthy circle, when the case's
            // shape is refused.
            EXPECT_EQ(fixtures, c.line == nullptr ? 2 : 1);
        }

        // Both positions are taken before the frames run, so the checks compare movement within
        // this case.
        const b2Vec2 survivorWas = survivor->getBody()->GetPosition();
        const b2Vec2 builtWas = built != nullptr ? built->GetPosition() : b2Vec2_zero;
        frames(30);
        EXPECT_TRUE(survivor->getBody()->GetPosition().IsValid());
        EXPECT_LT(survivor->getBody()->GetPosition().y, survivorWas.y); // it falls
        if (built != nullptr) {
            EXPECT_TRUE(built->GetPosition().IsValid());
            // Checks for movement and not for falling, because a negative gravity scale sends the
            // body upwards.
            EXPECT_NE(built->GetPosition().y, builtWas.y);
        }
        // Takes the case's sprite off the stage before the next one is built at about the same
        // place.
        sprite->removeFromParent();
    }
    std::filesystem::remove_all(assets);
}

// Nor does a sprite with a body move it where Box2D cannot follow.
TEST_F(PhysicalSpriteTest, KeepsItsBodyWithinReach) {
    PhysicalSprite* sprite = make("triangle.png");
    ASSERT_NE(sprite, nullptr);
    m_scene->addChild(sprite);
    sprite->setPosition(engine::Point{320, 64});
    // The sprite takes the bad position, as the (nan, 64) in the second message shows, but the
    // body stays at its last good place.
    sprite->setPosition(engine::Point{NAN, 64});
    EXPECT_TRUE(
        logged("PhysicalSprite: the body is not moved to (nan, 64) points turned 0 degrees (finite, within 10000 m)"));
    sprite->setRotation(INFINITY);
    EXPECT_TRUE(logged(
        "PhysicalSprite: the body is not moved to (nan, 64) points turned inf degrees (finite, within 10000 m)"));
    // Neither refused move left a trace: still (320, 64) / 32 = (10, 2), and the angle is 0.
    b2Body* body = sprite->getBody();
    EXPECT_FLOAT_EQ(body->GetPosition().x, 10);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 2);
    EXPECT_EQ(body->GetAngle(), 0);
    // A NaN that had slipped into the body would spread with the first step, so the simulation is
    // run as well.
    world->start();
    frames(20);
    EXPECT_TRUE(body->GetPosition().IsValid());
    EXPECT_LT(body->GetPosition().y, 2); // falling as before
}
