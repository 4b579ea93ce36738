// Particle systems: emission on the frame clock, lifetime, auto-removal,
// position types, property-list files and the seeded generator.
#include "engine/EngineTestSupport.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/PixelCanvas.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Steps particle systems through the director's main loop with chosen frame times and checks
// counts, positions, pixels or log entries afterwards. runScene puts an empty scene on stage, a
// test adds its system to it, and frames then advances time; a system without a running scene, or
// under a paused director, emits nothing. The later tests build systems from presets, from fixture
// files and from small property lists written in place.
class ParticleTest : public enginetest::EngineTest {
protected:
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
        return scene;
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(dt);
    }
};

// One still, untextured particle of size 2 that lives long.
ParticleSystem* stillDot() {
    ParticleSystem* s = ParticleSystem::createWithTotalParticles(1);
    s->settings().life = 100;
    s->settings().startSize = 2;
    s->settings().startColor = Color4F{1, 1, 1, 1};
    s->settings().endColor = Color4F{1, 1, 1, 1};
    // At 1000 a second the single particle is due after a millisecond, so the first frame of 0.1 s
    // already has it.
    s->setEmissionRate(1000);
    return s;
}

// The two systems differ in the auto-remove flag alone, so the one that stays shows that dying out
// does not by itself detach a system.
TEST_F(ParticleTest, AutoRemovingSystemIsGoneAfterItsDurationAndLastLife) {
    Scene* scene = runScene();
    ParticleSystem* removing = ParticleSystem::createWithTotalParticles(10);
    removing->settings().life = 0.2f;
    removing->setDuration(0.5f);
    removing->setAutoRemoveOnFinish(true);
    ParticleSystem* staying = ParticleSystem::createWithTotalParticles(10);
    staying->settings().life = 0.2f;
    staying->setDuration(0.5f);
    scene->addChild(removing);
    scene->addChild(staying);
    // Taken while the object exists: once the scene drops it the pointer must not be used, but the
    // id can still be asked about.
    const Object::Id id = removing->objectId();

    // Emission lasts 0.5 s and a life 0.2 s, so the last particle is due to die near 0.7 s; the
    // checks fall at about 0.3, 0.6 and 0.9 s.
    frames(3, 0.1f);
    EXPECT_TRUE(removing->isActive());
    EXPECT_GT(removing->getParticleCount(), 0u);
    frames(3, 0.1f); // 0.6 s: the duration is over, the last particles live on
    EXPECT_FALSE(removing->isActive());
    EXPECT_EQ(removing->getParent(), scene);
    frames(3, 0.1f); // every particle has died
    EXPECT_FALSE(Object::isAlive(id));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(staying->getParticleCount(), 0u);
    EXPECT_EQ(staying->getParent(), scene);
}

TEST_F(ParticleTest, EmitsAtItsRateUpToTheTotal) {
    Scene* scene = runScene();
    ParticleSystem* s = ParticleSystem::createWithTotalParticles(5);
    s->settings().life = 10;
    s->setEmissionRate(20); // one every 0.05 s
    scene->addChild(s);
    // 0.12 s at one per 0.05 s is 2.4, so two are out. The next second would bring twenty more,
    // but the total of five stops it.
    frames(2, 0.06f);
    EXPECT_EQ(s->getParticleCount(), 2u);
    frames(10, 0.1f);
    EXPECT_EQ(s->getParticleCount(), 5u);
    EXPECT_TRUE(s->isFull());
    s->stopSystem();
    s->resetSystem();
    EXPECT_EQ(s->getParticleCount(), 0u);
    EXPECT_TRUE(s->isActive());
}

TEST_F(ParticleTest, NothingMovesWhileOffStageOrPaused) {
    ParticleSystem* s = ParticleSystem::createWithTotalParticles(5);
    s->retain(); // lives across frames without a parent
    frames(5, 0.1f);
    EXPECT_EQ(s->getParticleCount(), 0u);
    Scene* scene = runScene();
    scene->addChild(s);
    // Comes after addChild, because the scene's hold must be in place before this one is given up.
    s->release();
    // Paused before the system has seen a single frame on stage, so a count of zero is down to the
    // pause.
    Director::instance().pause();
    frames(5, 0.1f);
    EXPECT_EQ(s->getParticleCount(), 0u);
}

TEST_F(ParticleTest, GravityMotionMovesAlongTheAngleAtTheSpeed) {
    Scene* scene = runScene();
    ParticleSystem* s = stillDot();
    s->settings().speed = 100;
    s->settings().angle = 90;
    s->settings().gravity = Point{20, 0};
    scene->addChild(s);
    // Speed is raised before the move in each frame: in frame k the sideways speed is 2k and the
    // step 0.2k, which adds up to 0.2 * 55 = 11, where moving first would give 9. The particle
    // also moves in the frame that emits it, or ten frames would not reach 100 upwards.
    frames(10, 0.1f);
    ASSERT_EQ(s->getParticleCount(), 1u);
    const Point at = s->particles()[0].position;
    EXPECT_NEAR(at.y, 100, 1e-3);
    EXPECT_NEAR(at.x, 11, 1e-3); // sum of 20 · 0.1 · k · 0.1 over ten frames
}

TEST_F(ParticleTest, FreeParticlesStayWhereEmittedAndGroupedOnesFollow) {
    struct Case {
        ParticlePositionType type;
        int expectedX;
    };
    for (const Case& c : {Case{ParticlePositionType::Free, 20}, Case{ParticlePositionType::Grouped, 40}}) {
        // Each case runs a scene of its own, so the engine is put back to its starting state
        // first.
        resetEngineForTests();
        Scene* scene = runScene();
        ParticleSystem* s = stillDot();
        s->setPositionType(c.type);
        s->setPosition(20, 20);
        scene->addChild(s);
        frames(1, 0.1f);
        s->setPosition(40, 20);
        PixelCanvas canvas(60, 40);
        s->visit(canvas, AffineTransform::identity());
        EXPECT_NE(canvas.pixelAt(c.expectedX, 20), 0u) << int(c.type);
        // The canvas is 60 wide, so 60 - 20 = 40 and 60 - 40 = 20: this is the spot where the
        // other position type would have drawn.
        EXPECT_EQ(canvas.pixelAt(60 - c.expectedX, 20), 0u) << int(c.type);
    }
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    Scene* scene = runScene();
    auto make = [&](std::uint64_t seed) {
        ParticleSystem* s = ParticleSystem::createPreset(ParticlePreset::Explosion, 30);
        s->setRandomSeed(seed);
        s->setPosition(50, 50);
        scene->addChild(s);
        return s;
    };
    ParticleSystem* a = make(7);
    ParticleSystem* b = make(7);
    ParticleSystem* c = make(8);
    frames(5, 0.05f);
    auto picture = [](ParticleSystem* s) {
        PixelCanvas canvas(100, 100);
        s->visit(canvas, AffineTransform::identity());
        return canvas.pixels();
    };
    // Guards the comparison below: two empty canvases would be equal too.
    ASSERT_EQ(a->getParticleCount(), 30u);
    EXPECT_EQ(picture(a), picture(b));
    EXPECT_NE(picture(a), picture(c));
}

TEST_F(ParticleTest, PresetsKeepToTheirTotal) {
    Scene* scene = runScene();
    const ParticlePreset presets[] = {ParticlePreset::Fire,   ParticlePreset::Fireworks, ParticlePreset::Sun,
                                      ParticlePreset::Galaxy, ParticlePreset::Flower,    ParticlePreset::Meteor,
                                      ParticlePreset::Spiral, ParticlePreset::Explosion, ParticlePreset::Smoke,
                                      ParticlePreset::Snow,   ParticlePreset::Rain};
    std::vector<ParticleSystem*> systems;
    for (ParticlePreset p : presets) {
        systems.push_back(ParticleSystem::createPreset(p, 30));
        scene->addChild(systems.back());
    }
    frames(20, 0.1f);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        EXPECT_GT(systems[i]->getParticleCount(), 0u) << i;
        EXPECT_LE(systems[i]->getParticleCount(), 30u) << i;
    }
}

TEST_F(ParticleTest, AnEmbeddedTextureThatInflatesWithoutEndIsRefused) {
    // 22 kB of base64 that inflate to 16 MiB and one byte.
    ParticleSystem* s = ParticleSystem::create(enginetest::fixture("particles/inflates_too_far.plist"));
    // A refused texture does not refuse the system: it is still made, with no texture and a log
    // entry that names the limit.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_TRUE(Log::contains("textureImageData inflates beyond 16777216 bytes"));
}

TEST_F(ParticleTest, PropertyListGivesSettingsTextureAndBlend) {
    ParticleSystem* s = ParticleSystem::create(enginetest::fixture("particles/sparks.plist"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTotalParticles(), 25u);
    EXPECT_FLOAT_EQ(s->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(s->settings().angle, 45);
    EXPECT_FLOAT_EQ(s->settings().speed, 80);
    EXPECT_EQ(s->settings().gravity, (Point{0, -30}));
    EXPECT_FLOAT_EQ(s->settings().endSize, 2);
    EXPECT_FLOAT_EQ(s->settings().startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(s->getEmissionRate(), 25 / 0.75f);
    EXPECT_EQ(s->getBlendFunc(), kBlendAdditive);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 2);

    ParticleSystem* embedded = ParticleSystem::create(enginetest::fixture("particles/embedded.plist"));
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(embedded->getTexture(), nullptr);
    EXPECT_EQ(embedded->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(embedded->getTexture()->getPixels()[0], 255);

    EXPECT_EQ(ParticleSystem::create(enginetest::fixture("particles/none.plist")), nullptr);
    EXPECT_EQ(ParticleSystem::create(enginetest::fixture("sample.plist")), nullptr); // no maxParticles
    EXPECT_TRUE(Log::contains("maxParticles"));

    // Numbers out of their range fall back instead of being converted.
    auto fromList = [](const std::string& entries) {
        auto* d = dynamic_cast<Dictionary*>(PropertyList::parse("<plist><dict>" + entries + "</dict></plist>"));
        auto* system = new ParticleSystem;
        const bool made = d && system->initWithDictionary(d, "");
        // Runs whether or not the set-up worked, so a refused system is given back as well.
        system->autorelease();
        return made ? system : nullptr;
    };
    EXPECT_EQ(fromList("<key>maxParticles</key><real>1e12</real>"), nullptr);
    // Beyond what any effect uses: refused, not emitted by the million.
    Log::clear();
    // 1073741824 fits a 32-bit integer, so it is the limit of 10000 that turns it down, not a
    // failed conversion. The log was cleared first because the earlier cases have already written
    // maxParticles entries.
    EXPECT_EQ(fromList("<key>maxParticles</key><integer>1073741824</integer>"
                       "<key>particleLifespan</key><real>1</real>"),
              nullptr);
    EXPECT_TRUE(Log::contains("maxParticles (1 to 10000)"));
    EXPECT_NE(fromList("<key>maxParticles</key><integer>10000</integer>"), nullptr);
    // Bad optional values do not refuse the system: 1e20 falls back to Free and -5 to the alpha
    // blend.
    ParticleSystem* odd = fromList("<key>maxParticles</key><integer>3</integer><key>positionType</key><real>1e20</real>"
                                   "<key>blendFuncSource</key><integer>-5</integer>");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getPositionType(), ParticlePositionType::Free);
    EXPECT_EQ(odd->getBlendFunc(), kBlendAlpha);
}

} // namespace
