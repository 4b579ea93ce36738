/*
 * Checks the painting's particle presets, its rockets and its falling drops by stepping frames and
 * looking at what is on the view. Random choices are predicted by replay: drawsAfter reads the
 * coming draws and seeds again, so the effect started next makes the same ones, provided no other
 * draw comes in between. A rocket flies with a thrust system beside it, calls back at the end of
 * its flight and gives way to a burst. Times add up over successive runs, so changing one run
 * shifts the later checks of that test.
 */
#include "paint/effects/EffectsTest.h"

#include "paint/effects/MyAnimation.h"
#include "paint/effects/PaintParticles.h"
#include "paint/effects/RocketAnimation.h"

#include <cstdlib>
#include <memory>

using namespace painttest;

namespace {

const char* const kRocket = "Pintaluma/painter/fireworks_rocket.png";
const char* const kDrop = "Pintaluma/painter/drop.png";

// Turns channels of 0 to 255 into 0 to 1: 51 becomes 0.2. Dividing by an integer 255 would give 0
// for smaller values.
engine::Color4F bytes(int r, int g, int b, int a) {
    return engine::Color4F{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void expectColour(const engine::Color4F& actual, const engine::Color4F& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

// The cases below fill this by position, so a field added or moved here must be added or moved in
// each of them; two neighbouring floats swapped by mistake would still compile.
struct PresetCase {
    const char* name;
    std::function<engine::ParticleSystem*()> create;
    engine::Point positionVariance;
    float duration, life, lifeVariance, startSize, startSizeVariance, angle, angleVariance, startSpin, endSpin, speed,
        speedVariance;
    engine::Point gravity;
    engine::Color4F startColor, startColorVariance, endColor, endColorVariance;
    engine::BlendFunc blend;
};

} // namespace

class PaintEffects : public EffectsTest {};

TEST_F(PaintEffects, TheThreeParticlePresetsCarryTheirSettings) {
    const PresetCase cases[] = {
        {"firework burst",
         [] { return FireworkBurstParticles::create(); },
         {0, 0},
         0.2f,
         0.1f,
         3.0f,
         17,
         30,
         0,
         180,
         -3600,
         3600,
         191,
         111,
         {40, -200},
         bytes(227, 142, 92, 255),
         bytes(50, 50, 50, 125),
         bytes(0, 0, 0, 214),
         bytes(0, 0, 0, 0),
         engine::kBlendAlpha},
        {"blending burst",
         [] { return BlendingBurstParticles::create(); },
         {0, 0},
         0.3f,
         0.6f,
         0.33f,
         31,
         64,
         0,
         360,
         0,
         0,
         112,
         390,
         {0, 0},
         bytes(255, 117, 0, 125),
         bytes(0, 0, 0, 0),
         bytes(255, 117, 0, 0),
         bytes(0, 0, 0, 0),
         engine::kBlendAlpha},
        {"rocket thrust",
         [] { return RocketThrustParticles::create(); },
         {7, 7},
         2.0f,
         0.5f,
         0.65f,
         105,
         12,
         270,
         14,
         0,
         0,
         248,
         30,
         {0, 0},
         bytes(79, 23, 0, 255),
         bytes(0, 0, 0, 0),
         bytes(10, 36, 46, 132),
         bytes(0, 10, 97, 0),
         engine::kBlendAdditive},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ParticleSystem* system = c.create();
        ASSERT_NE(system, nullptr);
        const engine::ParticleSettings& s = system->settings();
        EXPECT_EQ(s.motion, engine::ParticleMotion::Gravity);
        EXPECT_EQ(system->getPosition(), (engine::Point{0, 0}));
        EXPECT_EQ(s.sourcePosition, (engine::Point{0, 0}));
        EXPECT_EQ(s.sourcePositionVariance, c.positionVariance);
        EXPECT_FLOAT_EQ(system->getDuration(), c.duration);
        EXPECT_FLOAT_EQ(s.life, c.life);
        EXPECT_FLOAT_EQ(s.lifeVariance, c.lifeVariance);
        EXPECT_FLOAT_EQ(s.startSize, c.startSize);
        EXPECT_FLOAT_EQ(s.startSizeVariance, c.startSizeVariance);
        EXPECT_FLOAT_EQ(s.endSize, 0);
        EXPECT_FLOAT_EQ(s.endSizeVariance, 0);
        EXPECT_FLOAT_EQ(s.angle, c.angle);
        EXPECT_FLOAT_EQ(s.angleVariance, c.angleVariance);
        EXPECT_FLOAT_EQ(s.startSpin, c.startSpin);
        EXPECT_FLOAT_EQ(s.endSpin, c.endSpin);
        EXPECT_FLOAT_EQ(s.startSpinVariance + s.endSpinVariance, 0);
        EXPECT_FLOAT_EQ(s.speed, c.speed);
        EXPECT_FLOAT_EQ(s.speedVariance, c.speedVariance);
        EXPECT_EQ(s.gravity, c.gravity);
        EXPECT_FLOAT_EQ(s.radialAcceleration + s.radialAccelerationVariance + s.tangentialAcceleration +
                            s.tangentialAccelerationVariance,
                        0);
        expectColour(s.startColor, c.startColor, "start colour");
        expectColour(s.startColorVariance, c.startColorVariance, "start colour variance");
        expectColour(s.endColor, c.endColor, "end colour");
        expectColour(s.endColorVariance, c.endColorVariance, "end colour variance");
        EXPECT_EQ(system->getBlendFunc(), c.blend);
        // The rate is the particle count divided by the life without its variance: the firework
        // burst, with life 0.1, has a rate of ten times its count.
        EXPECT_FLOAT_EQ(system->getEmissionRate(), static_cast<float>(system->getTotalParticles()) / c.life);
        EXPECT_NE(system->getTexture(), nullptr);
        EXPECT_TRUE(system->isAutoRemoveOnFinish());
    }
}

TEST_F(PaintEffects, ARandomRocketFliesItsDrawnCurveCallsBackAndBursts) {
    // dx: first draw modulo 384 less 128, negated for an odd second draw;
    // height: third draw modulo 85, in percent of the window, plus 10.
    const auto draws = drawsAfter(7, 4);
    // The remainder is made signed before 128 is subtracted, since an unsigned one would wrap
    // below zero. The range is -128 to 255: a draw of 300 gives 172, and an odd second draw turns
    // that into -172.
    int dx = static_cast<int>(draws[0] % 384) - 128;
    if (draws[1] % 2 == 1) dx = -dx;
    // The cast drops the fraction: a remainder of 50 gives 50 x 1024 / 100 + 10 = 522, and the
    // greatest, 84, gives 870.16 and so 870.
    const int h = static_cast<int>(static_cast<float>(draws[2] % 85) * kHeight / 100 + 10);
    const engine::Point start{384, 30.72f};

    engine::Node* calledWith = nullptr;
    engine::Point burstAt;
    engine::Sprite* rocket = RocketAnimation::animationFireworks(
        kRocket, m_view, start,
        [&](engine::Node* node) {
            calledWith = node;
            burstAt = node->getPosition();
        },
        nullptr, engine::Color3B{10, 200, 30});
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->getColor(), (engine::Color3B{10, 200, 30}));
    EXPECT_EQ(rocket->getZOrder(), RocketAnimation::kRocketZ);
    ASSERT_EQ(onView<RocketThrustParticles>().size(), 1u);
    EXPECT_EQ(onView<RocketThrustParticles>()[0]->getZOrder(), RocketAnimation::kThrustZ);
    // Portrait: right by 0.390625 % and down by 0.9765625 % of the width.
    EXPECT_NEAR(onView<RocketThrustParticles>()[0]->getPosition().x, start.x + 3, 1e-3);
    // Of the 768 wide window 0.9765625 % is 7.5, just as 0.390625 % is the 3 above.
    EXPECT_NEAR(onView<RocketThrustParticles>()[0]->getPosition().y, start.y - 7.5f, 1e-3);

    rocket->retain();
    // The flight lasts about two seconds: no call by 1.9 s, the call made by 2.05 s, and the
    // rocket off the view by 2.2 s.
    run(1.9f);
    EXPECT_EQ(calledWith, nullptr);
    run(0.15f);
    EXPECT_EQ(calledWith, rocket);
    EXPECT_NEAR(burstAt.x, start.x + static_cast<float>(dx), 1e-2);
    EXPECT_NEAR(burstAt.y, start.y + static_cast<float>(h), 1e-2);
    run(0.15f);
    EXPECT_EQ(rocket->getParent(), nullptr);
    rocket->release();
    // The burst where the rocket was, above the painting.
    std::vector<engine::ParticleSystem*> bursts;
    // A thrust system may still be on the view and is a particle system too, so it is left out by
    // its type.
    for (engine::ParticleSystem* system : onView<engine::ParticleSystem>())
        if (dynamic_cast<RocketThrustParticles*>(system) == nullptr) bursts.push_back(system);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getZOrder(), RocketAnimation::kRocketZ);
    EXPECT_NEAR(bursts[0]->getPosition().x, burstAt.x, 1e-2);
    EXPECT_NEAR(bursts[0]->getPosition().y, burstAt.y, 1e-2);
}

TEST_F(PaintEffects, ARocketTowardsAPointJustAboveHalfItsHeightFliesFlat) {
    // The rocket is 40 points high: h = 1, so its curve bends by nothing.
    const engine::Point start{384, 30.72f};
    // The height flown is the target's y less half the rocket's height, 21 - 20 = 1; sideways it
    // flies 500 - 384 = 116.
    engine::Sprite* rocket = RocketAnimation::animationFireworks(kRocket, m_view, start, engine::Point{500, 21},
                                                                 nullptr, nullptr, engine::Color3B{1, 2, 3});
    ASSERT_NE(rocket, nullptr);
    float highest = 0;
    // Forty frames of 0.05 s make 2 s. The height is sampled after each one, because a bent curve
    // would have its peak somewhere along the way and not at the end.
    for (int i = 0; i < 40; ++i) {
        run(0.05f);
        if (rocket->getParent() != nullptr) highest = std::max(highest, rocket->getPosition().y - start.y);
    }
    EXPECT_LE(highest, 1.0f + 1e-3f);
    EXPECT_NEAR(rocket->getPosition().x, start.x + 116, 1e-2);
}

TEST_F(PaintEffects, ATaggedRocketStaysWithinItsHeights) {
    const engine::Point start{384, 30.72f};
    // The height above the start must fall between 200 and 200 + span. The spans include the
    // neighbours 40 and 41 as well as a narrower and a wider range.
    for (int span : {40, 30, 41, 100}) {
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            PaintRandom::seed(seed);
            engine::Node* bursting = nullptr;
            engine::Sprite* rocket = RocketAnimation::animationFireworks(
                kRocket, m_view, start, 7, 200, 200 + span, [&](engine::Node* node) { bursting = node; }, nullptr);
            ASSERT_NE(rocket, nullptr);
            EXPECT_EQ(rocket->getTag(), 7);
            EXPECT_EQ(rocket->getColor(), (engine::Color3B{255, 255, 255}));
            run(2.05f);
            ASSERT_EQ(bursting, rocket);
            const float height = rocket->getPosition().y - start.y;
            EXPECT_GE(height, 200 - 1e-2f) << span << " " << seed;
            EXPECT_LE(height, 200 + span + 1e-2f) << span << " " << seed;
            // Lets this rocket leave before the next one starts, so that the 100 flights do not
            // overlap.
            run(0.2f);
        }
    }
    EXPECT_TRUE(onView<RocketThrustParticles>().empty());
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/ColorNames/fireworks.mp3"), 4 * 25);
}

TEST_F(PaintEffects, TheBurstKindFollowsTheParityOfADraw) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // The generator is seeded again after this look ahead, so the burst below is decided by
        // this very number: odd gives the blending burst, even the firework burst.
        const bool odd = drawsAfter(seed, 1)[0] % 2 == 1;
        engine::Sprite* rocket = engine::Sprite::create(kRocket);
        rocket->setPosition(engine::Point{100, 200});
        m_view->addChild(rocket);
        // Called directly, without a flight, so that no draw for a curve comes before the one that
        // picks the burst. The rocket is placed on the view first, as the burst must appear there
        // at its position.
        RocketAnimationInstance::sharedInstance()->fireworksAnimationFinished(rocket);
        EXPECT_EQ(rocket->getParent() == nullptr, true);
        engine::ParticleSystem* burst = onView<engine::ParticleSystem>().back();
        EXPECT_EQ(dynamic_cast<BlendingBurstParticles*>(burst) != nullptr, odd) << seed;
        EXPECT_EQ(dynamic_cast<FireworkBurstParticles*>(burst) != nullptr, !odd) << seed;
        EXPECT_EQ(burst->getPosition(), (engine::Point{100, 200}));
        m_view->removeAllChildren();
    }
    EXPECT_TRUE(logged("fireworksAnimationFinished"));
}

TEST_F(PaintEffects, ARocketKeepsItsTargetUntilItBursts) {
    engine::Node* target = engine::Node::create();
    target->retain();
    frame(0);
    // Both counts are taken right after a zero-length frame, so they compare like with like. A
    // higher count in between shows that the target is held during the flight.
    const unsigned before = target->retainCount();
    RocketAnimation::animationFireworks(kRocket, m_view, engine::Point{384, 30}, nullptr, target,
                                        engine::Color3B{1, 1, 1});
    EXPECT_GT(target->retainCount(), before);
    run(2.3f);
    frame(0);
    EXPECT_EQ(target->retainCount(), before);
    target->release();
}

TEST_F(PaintEffects, EachKindOfDropArrivesVanishesWithItsSoundsAndIsRemoved) {
    const engine::Point p{300, 400};
    const char* kinds[] = {"fall", "jump", "spin"};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kinds[kind]);
        // Finds the smallest seed whose first draw has the wanted kind as its remainder by 3, so
        // that no kind is left to chance.
        std::uint64_t seed = 1;
        while (drawsAfter(seed, 1)[0] % 3 != static_cast<std::uint32_t>(kind)) ++seed;
        const auto draws = drawsAfter(seed, 3);
        // The drop sound is drawn with lrand48, apart from the painting's generator. Seeding once
        // gives the expected number, and seeding again with the same value lets the drop draw it
        // too.
        srand48(kind + 11);
        const long sound = lrand48() % 5;
        srand48(kind + 11);
        javatest::clearCalls();

        engine::Node* drop =
            MyAnimation::sharedAnimation()->randomAnimationFallingDrop(p, kDrop, engine::Color3B{200, 10, 20});
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(drop)->getColor(), (engine::Color3B{200, 10, 20}));
        if (kind == MyAnimation::kJump) {
            // A jump starts outside the window's width: an even draw gives x = -768, an odd one
            // 1536. The height lies between -1024 and 1023; a remainder of 500 gives -524.
            const float side = draws[1] % 2 == 0 ? -1.0f : 2.0f;
            EXPECT_EQ(drop->getPosition(),
                      (engine::Point{side * kWidth, static_cast<float>(static_cast<int>(draws[2] % 2048) - 1024)}));
        } else {
            EXPECT_EQ(drop->getPosition(), (engine::Point{p.x, kHeight}));
        }
        EXPECT_EQ(soundsPlayed(),
                  std::vector<std::string>{"Pintaluma/sounds/painter/drop_anim_" + std::to_string(sound) + ".mp3"});
        m_view->addChild(drop);
        drop->retain();
        run(1.1f);
        EXPECT_NEAR(drop->getPosition().x, p.x, 1e-2);
        EXPECT_NEAR(drop->getPosition().y, p.y, 1e-2);
        if (kind == MyAnimation::kSpin) {
            // Two or four whole turns, so the drop ends upright.
            const float turned = drop->getRotation();
            EXPECT_TRUE(std::fabs(turned - 720) < 1e-2f || std::fabs(turned - 1440) < 1e-2f) << turned;
        }
        // At 1.4 s in total the drop has grown to 1.5 times its size. At 1.8 s the colour sound is
        // still to come, by 1.9 s it has played, and by 2.0 s the drop is gone.
        run(0.3f);
        EXPECT_NEAR(drop->getScale(), 1.5f, 1e-3);
        run(0.4f);
        EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/drop_color.mp3"), 0);
        run(0.1f);
        EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/drop_color.mp3"), 1);
        EXPECT_NE(drop->getParent(), nullptr);
        run(0.1f);
        EXPECT_EQ(drop->getParent(), nullptr);
        drop->release();
    }
}
