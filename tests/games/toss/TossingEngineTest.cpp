/*
 * Swipes a ball through its tossing engine and checks which swipes are thrown, where the ball
 * lands, how it shrinks and what is posted. The fixture puts the ball on a running scene, and its
 * toss() turns a Toss into the engine's init() call. Stepped frames then carry the flight, and the
 * ball's position and the recorder show the outcome. A flight lasts 1.2 s, so tests run 1.3 s to
 * see it land; a new swipe before that is refused. C3DPoint is tested separately, without a scene.
 */
#include "TossTest.h"

#include "games/toss/TossableSprite.h"

#include <engine/Object.h>

#include <cmath>

namespace {

using tosstest::PostRecorder;

// A tossable sprite of 40 x 40 points at (400, 100) on a running scene of a
// 1024 x 768 window, and the engine's posts.
class TossingEngineTest : public tosstest::SceneTest {
protected:
    // startScene() has to come first, since it sets the scene the ball is added to. A null ball
    // ends SetUp with a fatal failure, so no test body runs on it.
    void SetUp() override {
        startScene(1024, 768);
        ball = engine::createAutoreleased(new TossableSprite(), [](TossableSprite& sprite) { return sprite.init(); });
        ASSERT_NE(ball, nullptr);
        ball->setContentSize(engine::Size{40, 40});
        ball->setPosition(engine::Point{400, 100});
        scene->addChild(ball);
        // The first three names are the ones toss() hands to init(); the other two are posted by
        // the engine under fixed names.
        recorder.listen({"begin", "end", "no", "tossingEngineMoveBegin", "tossingEngineMoveDone"});
    }

    // The defaults make a throw that is accepted: straight up, 200 points in 0.25 s, no sideways
    // force. Tests change just the fields they are about.
    struct Toss {
        float dx = 0;
        float rise = 200;
        float seconds = 0.25f;
        float force = 0;
        float mass = 1;
        float maxSwipe = 0.5f;
        float top = 100;
        float bottom = 0;
    };
    // A swipe from the ball's position, timed on the engine's clock from 0.
    bool toss(const Toss& toss) {
        const engine::Point at = ball->getPosition();
        return ball->getEngine()->init(ball, C3DPoint(at.x, at.y, 0), C3DPoint(at.x + toss.dx, at.y + toss.rise, 0), 0,
                                       toss.seconds, toss.force, -10, 0, 1.2f, toss.maxSwipe, toss.mass, toss.top,
                                       toss.bottom, "ball", "begin", "end", "no");
    }
    TossingEngine& engine() { return *ball->getEngine(); }

    TossableSprite* ball = nullptr; // kept by the scene
    PostRecorder recorder;
};

TEST_F(TossingEngineTest, SwipesAreThrownOrRefusedByTimeAndRise) {
    struct Case {
        const char* what;
        Toss swipe;
        bool thrown;
    };
    // Each limit is tried on both sides: 0.5 s passes and 0.51 s does not, a rise of 20 points
    // passes and 19 does not. Zero time would otherwise be a divisor for the speed.
    const Case cases[] = {
        {"exactly the longest swipe", {0, 200, 0.5f}, true},
        {"longer than the longest swipe", {0, 200, 0.51f}, false},
        {"rises 20 points", {0, 20, 0.25f}, true},
        {"rises 19 points", {0, 19, 0.25f}, false},
        {"falls", {0, -200, 0.25f}, false},
        {"takes no time", {0, 200, 0}, false},
        {"takes negative time", {0, 200, -0.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.posts.clear();
        // The previous throw must have landed, or this swipe would be turned down for being in
        // flight rather than by its own numbers.
        ASSERT_EQ(engine().getTossedSprite(), nullptr);
        EXPECT_EQ(toss(c.swipe), c.thrown);
        if (c.thrown) {
            EXPECT_EQ(recorder.names(), (std::vector<std::string>{"begin", "tossingEngineMoveBegin"}));
            EXPECT_EQ(recorder.posts[1].texts.at("id"), "ball");
            EXPECT_EQ(engine().getTossedSprite(), ball);
            run(1.3f);
            ball->setPosition(engine::Point{400, 100});
        } else {
            EXPECT_EQ(recorder.names(), std::vector<std::string>{"no"});
            // A refused swipe must leave no speed behind, even when the case before it was thrown.
            EXPECT_EQ(engine().getVelocityX(), 0);
            EXPECT_EQ(engine().getVelocityY(), 0);
            EXPECT_EQ(engine().getVelocityZ(), 0);
        }
    }
}

// These refusals differ from a bad swipe: init() returns false but not even the "no" notification
// is posted.
TEST_F(TossingEngineTest, SwipeInFlightMassZeroAndNoSpriteAreRefusedSilently) {
    Toss massless;
    massless.mass = 0;
    EXPECT_FALSE(toss(massless));
    EXPECT_FALSE(engine().init(nullptr, C3DPoint(), C3DPoint(0, 200, 0), 0, 0.25f, 0, -10, 0, 1.2f, 0.5f, 1, 100, 0,
                               "ball", "begin", "end", "no"));
    EXPECT_TRUE(recorder.posts.empty());

    ASSERT_TRUE(toss({}));
    recorder.posts.clear();
    // Ten frames are about 0.17 s, well inside the 1.2 s flight, so the second swipe meets a ball
    // still in the air.
    frames(10);
    const engine::Point flying = ball->getPosition();
    EXPECT_FALSE(toss({}));
    EXPECT_TRUE(recorder.posts.empty());
    frame();
    EXPECT_NE(ball->getPosition().y, flying.y); // the flight goes on
}

TEST_F(TossingEngineTest, SwipeSpeedChoosesTheLandingHeightWhateverTheStart) {
    // Gravity -10 is stored as -3000; the band is the whole 768-point window.
    struct Case {
        float startY;
        float rise; // over 0.25 s: raw vertical speed = rise x 8
        float landing;
    };
    // The raw speed is held between 1000 and 6000 and then mapped onto the window: landing = speed
    // / 6000 x 768. So 3000 gives 384, 8000 counts as 6000 and gives 768, and 160 counts as 1000
    // and gives 128.
    const Case cases[] = {
        {100, 750, 768},  // 6000
        {300, 1000, 768}, // 8000
        {100, 125, 128},  // 1000
        {300, 20, 128},   // 160
        {0, 375, 384},    // 3000: half way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        ball->setPosition(engine::Point{400, c.startY});
        ASSERT_TRUE(toss({0, c.rise, 0.25f}));
        EXPECT_FLOAT_EQ(engine().getGravityY(), -3000);
        run(1.3f);
        EXPECT_NEAR(ball->getPosition().y, c.landing, 0.01);
        EXPECT_EQ(recorder.count("tossingEngineMoveDone"), 1);
        // Cleared for each case so that the count of 1 above means one landing per throw.
        recorder.posts.clear();
    }
}

TEST_F(TossingEngineTest, SidewaysSpeedIsClampedAndForceShiftsTheLanding) {
    struct Case {
        float dx; // over 0.5 s
        float force;
        float mass;
        float landingX;
    };
    const float d = 1.2f;
    // Sideways speed is dx / 0.5 s, limited to 300 either way. Force adds an acceleration of force
    // / mass x 300: for force 1 and mass 4 that is 75, which over 1.2 s moves the landing by 75 x
    // 1.44 / 2 = 54, from 520 to 574.
    const Case cases[] = {
        {225, 0, 1, 400 + 300 * d},                               // 450 used as 300
        {-225, 0, 1, 400 - 300 * d},                              // -450 as -300
        {50, 0, 1, 400 + 100 * d},                                // within the limit
        {50, 1, 4, 400 + 100 * d + (1.0f / 4 * 300) * d * d / 2}, // pushed right
        {50, -2, 1, 400 + 100 * d + (-2.0f * 300) * d * d / 2},   // pushed left
    };
    for (const Case& c : cases) {
        // The sum tells apart the three rows that share dx 50: they trace as 50, 51 and 48.
        SCOPED_TRACE(c.dx + c.force);
        ball->setPosition(engine::Point{400, 100});
        Toss swipe;
        swipe.dx = c.dx;
        swipe.seconds = 0.5f;
        swipe.force = c.force;
        swipe.mass = c.mass;
        ASSERT_TRUE(toss(swipe));
        run(1.3f);
        EXPECT_NEAR(ball->getPosition().x, c.landingX, 0.01);
    }
}

TEST_F(TossingEngineTest, FlightShrinksToAFifthAndPostsTheLanding) {
    ball->setScale(2);
    std::string seenEnd;
    engine::Rect box;
    // The box is copied out while the notification is being delivered. A failed ASSERT here leaves
    // only the lambda, not the test.
    recorder.onPost = [&](const PostRecorder::Post& post) {
        if (post.name != "tossingEngineMoveDone") return;
        auto* rect = dynamic_cast<CompatabilityRect*>(post.payload->objectForKey("boundingBox"));
        ASSERT_NE(rect, nullptr);
        box = rect->rect();
    };
    ASSERT_TRUE(toss({0, 750, 0.25f}));
    // Drops the two posts of the start, so that index 1 below is the landing.
    recorder.posts.clear();
    run(0.6f);
    // Halfway, the scale is 2 x (1 - 2 / 5) = 1.2; at 1.2 s it is 2 x (1 - 4 / 5) = 0.4, a fifth
    // of the starting scale.
    EXPECT_NEAR(ball->getScaleX(), 2 * (1 - 3.3333333f * 0.6f / (3.3333333f * 1.2f + 1)), 1e-3);
    run(0.7f);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"end", "tossingEngineMoveDone"}));
    EXPECT_EQ(recorder.posts[1].texts.at("id"), "ball");
    EXPECT_FLOAT_EQ(ball->getScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(ball->getScaleY(), 0.4f);
    EXPECT_EQ(engine().getTossedSprite(), nullptr);
    // The box of a 40-point sprite at a fifth of scale 2, around the landing.
    EXPECT_NEAR(box.size.width, 16, 1e-3);
    EXPECT_NEAR(box.origin.y + box.size.height / 2, 768, 0.01);
    run(1);
    EXPECT_EQ(recorder.count("tossingEngineMoveDone"), 1);
}

TEST_F(TossingEngineTest, PausedBallHoldsAndLandsAfterItsFlightOfGameTime) {
    ASSERT_TRUE(toss({}));
    run(0.5f);
    ball->pauseSchedulerAndActions();
    const engine::Point held = ball->getPosition();
    run(3);
    EXPECT_EQ(ball->getPosition().x, held.x);
    EXPECT_EQ(ball->getPosition().y, held.y);
    EXPECT_EQ(recorder.count("tossingEngineMoveDone"), 0);
    ball->resumeSchedulerAndActions();
    // Only unpaused time counts: 0.5 + 0.65 = 1.15 s is just short of the 1.2 s flight, and the
    // next 0.1 s passes it. The 3 s pause adds nothing.
    run(0.65f);
    EXPECT_EQ(recorder.count("tossingEngineMoveDone"), 0);
    run(0.1f);
    EXPECT_EQ(recorder.count("tossingEngineMoveDone"), 1);
}

TEST(C3DPointTest, BuildsAndComparesExactly) {
    C3DPoint point(engine::Point{1, 2});
    EXPECT_TRUE(point.equals(C3DPoint(1, 2, 0)));
    // equals() has no tolerance, so a z of 3.0001 already differs from 3.
    point.setPoint(1, 2, 3.0001f);
    EXPECT_FALSE(point.equals(C3DPoint(1, 2, 3)));
    C3DPoint copy;
    copy = point;
    EXPECT_TRUE(copy.equals(point));
}

} // namespace
