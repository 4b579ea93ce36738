// The pop-the-balloons layer, opened through the native-layer factory in a
// 768 x 1024 window, its configuration written per test beside copies of
// the fixture pictures.
#include "JvmHarness.h"
#include "SourcePath.h"
#include "core/log/qvLog.h"
#include "framework/nativelayers/CNativeLayersFactory.h"
#include "framework/physics/PhysicalWorld.h"
#include "games/balloons/BalloonsHelper.h"
#include "games/balloons/SpriteWithPhysicalObject.h"
#include "nqs/notification/NotificationCenter.h"
#include "shell/gestures/CCGestureRecognizer.h"

#include <android/log_sink.h>
#include <box2d/box2d.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/ParticleSystem.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/Texture.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Drives the balloons layer as a player would and reads back its state. A fixture test writes
// pictures and a configuration into its own temporary folder with content(), then open() builds
// the layer on a scene, run() advances it in 60 Hz frames and tap() sends touches. content() has
// to come before open(), because the layer brings its first balloon as soon as it is opened. The
// BalloonsPlan tests need no scene: they call planBalloon directly and feed it listed or seeded
// draws. Body counts in the checks include one body for the walls.
constexpr float kWidth = 768, kHeight = 1024;

// The fixture's stages: 1 has 2 batches of 3 balloons, 2 one batch of 2.
std::string fixtureConfiguration() {
    // Found beside this source file, so the working directory does not matter. A file that cannot
    // be opened reads as empty text, which content() takes as a request for no configuration.
    std::ifstream in(testsupport::sourceFolder(__FILE__) + "/fixtures/PopTheBalloonsConfig.plist");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entries go in unescaped, so callers pass well-formed key and value elements.
std::string configuration(const std::string& entries) {
    return "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

class BalloonsTest : public testing::Test {
protected:
    void SetUp() override {
        // The logging switch is global, so its state is kept here and put back in TearDown. It has
        // to be on because several tests look for logged lines.
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        // mkdtemp overwrites the X's in place, so the pattern must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/pet-balloons-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        engine::FileUtils::instance().setContentRoot(m_dir);
        javatest::setState("RepositoryService.assetsDir", m_dir);
        // Lines from an earlier test would otherwise satisfy this test's androidlog::contains
        // checks.
        androidlog::clear();
    }
    // The order matters: the layer leaves the scene, one frame lets the released objects go, and
    // after that the folder is deleted and logging restored. m_touch and m_scene are still null in
    // a test that never tapped or opened a scene.
    void TearDown() override {
        if (m_touch != nullptr) m_touch->release();
        if (m_scene != nullptr) m_scene->removeAllChildren(true);
        frame();
        std::system(("rm -rf '" + m_dir + "'").c_str());
        qvLogEnable(m_logWasEnabled);
    }

    // The pictures, less the bubbles in missing, and the configuration
    // (none when configurationText is empty).
    void content(const std::string& configurationText, const std::set<int>& missing = {}) {
        // The trailing "/." in the copy command copies the folder's contents and not the folder
        // itself. All commands are joined by &&, so a number in missing that has no picture fails
        // the assertion below.
        const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures/images";
        std::string copy = "mkdir -p '" + m_dir + "/images' && cp -r '" + fixtures + "/.' '" + m_dir + "/images/'";
        for (int image : missing)
            copy += " && rm '" + m_dir + "/images/bubbles/bubble_" + std::to_string(image) + ".png'";
        ASSERT_EQ(std::system(copy.c_str()), 0);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before open() reads it.
        if (!configurationText.empty()) std::ofstream(m_dir + "/PopTheBalloonsConfig.plist") << configurationText;
    }

    // The view grows with contentScale while the design resolution stays 768 x 1024, so tests use
    // the same points at every scale. At scale 2 the view is 1536 x 2048. The zero-length frame
    // runs the director once with the new scene without moving time on.
    void startScene(float contentScale = 1) {
        engine::GLView* view = engine::GLView::create(engine::Size{kWidth * contentScale, kHeight * contentScale});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(contentScale);
        engine::Director::instance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight);
        m_scene = engine::Scene::create();
        engine::Director::instance().runWithScene(m_scene);
        frame(0);
    }

    // The layer the factory's "balloonsHelper" loader builds, on the scene.
    BalloonsHelper* open(float contentScale = 1) {
        // A scene that already exists is reused, and contentScale then has no effect; tests that
        // open several layers in turn rely on this.
        if (m_scene == nullptr) startScene(contentScale);
        CNativeLayersFactory factory;
        factory.init();
        // The caller owns the loader, which goes when open() returns; the layer lives on through
        // the scene. An unknown name or a node of another class gives null, which the tests assert
        // against.
        std::unique_ptr<INativeLayer> loader(factory.get("balloonsHelper"));
        engine::Node* node = loader ? loader->create(nullptr, nullptr) : nullptr;
        auto* layer = dynamic_cast<BalloonsHelper*>(node);
        if (layer != nullptr) m_scene->addChild(layer);
        return layer;
    }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
    // number loses none: 0.75 s is 45 frames, 1.5 s is 90.
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) frame();
    }

    // One touch object is made on first use and reused. It gets the spot twice, the second time
    // with y measured from the opposite edge: (384, 300) goes with (384, 724). Began and Ended
    // follow with no frame between them, so a balloon cannot drift away from under the finger.
    void tap(const engine::Point& at) {
        if (m_touch == nullptr) m_touch = new engine::Touch(0);
        m_touch->setLocations(at, engine::Point{at.x, kHeight - at.y});
        auto* dispatcher = engine::Director::instance().getTouchDispatcher();
        dispatcher->dispatch(engine::TouchPhase::Began, {m_touch});
        dispatcher->dispatch(engine::TouchPhase::Ended, {m_touch});
    }
    // Takes the middle in the node's own space and converts it, so the anchor, scale and rotation
    // of the node need no handling here.
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
    }
    // Pops every visible balloon of the batch, in turn.
    void popAll(BalloonsHelper* layer) {
        // The list is searched afresh for each tap, since popping the last balloon clears the
        // batch and may bring in the next one, whose first balloon is then tapped too. The limit
        // of 100 taps ends the loop if a balloon does not respond.
        for (std::size_t guard = 0; guard < 100; ++guard) {
            SpriteWithPhysicalObject* next = nullptr;
            for (SpriteWithPhysicalObject* balloon : layer->getBalloons())
                if (balloon->isVisible()) next = next ? next : balloon;
            if (next == nullptr) return;
            tap(centreOf(next));
        }
    }
    static bool inside(engine::Node* node) {
        // One point of slack on each side: across, the box may reach from -1 to 769. The box is
        // compared with the window as it is, without conversion from the parent's space.
        const engine::Rect box = node->boundingBox();
        return box.origin.x >= -1 && box.origin.y >= -1 && box.origin.x + box.size.width <= kWidth + 1 &&
               box.origin.y + box.size.height <= kHeight + 1;
    }
    static std::string imageOf(engine::Sprite* sprite) {
        // With no slash in the path, rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // is returned.
        const std::string& path = sprite->getTexture()->getSourcePath();
        return path.substr(path.rfind('/') + 1);
    }
    // Includes the walls' body, so three balloons give 4 and an empty layer gives 1.
    static int bodies(BalloonsHelper* layer) { return layer->getWorld()->getB2World()->GetBodyCount(); }
    static int particles(BalloonsHelper* layer) {
        int count = 0;
        for (engine::Node* child : layer->getChildren())
            count += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return count;
    }
    // The tests check the layer right after this call, with no frame in between, so they count on
    // the notification being handled before it returns.
    static void post(const char* name) { NQS::NotificationCenter::m_sharedInstance.postNotification(name); }

    std::string m_dir;
    // A plain pointer with no reference of its own; the scene is kept by the director it was
    // handed to.
    engine::Scene* m_scene = nullptr;
    // Holds the reference from new, given back in TearDown.
    engine::Touch* m_touch = nullptr;
    bool m_logWasEnabled = false;
};

TEST_F(BalloonsTest, TheFactoryGivesTheLayerWithItsBackgroundBalloonLayerAndARunningWorld) {
    content(fixtureConfiguration());
    BalloonsHelper* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getBackground(), nullptr);
    EXPECT_EQ(layer->getBackground()->getParent(), layer);
    EXPECT_EQ(imageOf(layer->getBackground()), "balloonsbackground.jpg");
    EXPECT_EQ(layer->getBackground()->getPosition(), (engine::Point{kWidth / 2, kHeight / 2}));
    ASSERT_NE(layer->getChildByTag(BalloonsHelper::kBalloonLayerTag), nullptr);
    EXPECT_EQ(layer->getChildByTag(BalloonsHelper::kBalloonLayerTag), layer->getBalloonLayer());
    PhysicalWorld* world = layer->getWorld();
    ASSERT_NE(world, nullptr);
    // 32 points to a physics metre, so the 768 x 1024 window is 24 x 32 metres. The tests that
    // place bodies or measure walls divide by the same 32.
    EXPECT_FLOAT_EQ(world->getRatio(), 32);
    EXPECT_EQ(world->getB2World()->GetGravity(), b2Vec2(0, 0));
    EXPECT_TRUE(engine::Director::instance().getScheduler()->hasUpdate(world)) << "the world steps every frame";
    EXPECT_EQ(layer->getStage(), 1);
    EXPECT_EQ(layer->getNumberOfStages(), 2);
}

// Stage 1 of the fixture: 2 batches of 3.
TEST_F(BalloonsTest, AStageOfTwoBatchesOfThreeArrivesIsPoppedBatchByBatchAndEnds) {
    content(fixtureConfiguration());
    BalloonsHelper* layer = open();
    ASSERT_NE(layer, nullptr);
    // A reference to the layer's live list, not a copy: its size changes as balloons arrive and
    // batches are cleared, and elements of an old batch must not be used after that.
    const auto& balloons = layer->getBalloons();
    // Each balloon where it starts (the world moves it from the next frame
    // on) and the frame it came in.
    std::vector<engine::Point> starts;
    std::vector<int> arrivals;
    EXPECT_EQ(balloons.size(), 1u) << "the first balloon comes at once";
    // i is the number of frames already run, so the balloon present on opening is recorded at 0.
    // At 0.7 s, or 42 frames, apart the third comes at 84, and 90 leaves a little room.
    for (int i = 0; i <= 90; ++i) {
        // A loop and not a single test, so that two balloons arriving in one frame would both be
        // recorded.
        while (starts.size() < balloons.size()) {
            starts.push_back(balloons[starts.size()]->getPosition());
            arrivals.push_back(i);
        }
        frame();
    }
    ASSERT_EQ(balloons.size(), 3u);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 42, 84})) << "0.7 s apart";
    EXPECT_EQ(imageOf(balloons[0]), "bubble_1.png");
    EXPECT_EQ(imageOf(balloons[1]), "bubble_2.png");
    EXPECT_EQ(imageOf(balloons[2]), "bubble_3.png");
    // Exact comparison works because each start was noted before the world moved the balloon: -192
    // or 960 across, or -256 up.
    for (const engine::Point& start : starts) {
        // From the left (-25 %), below (-25 %) or the right (125 %).
        const bool left = start.x == -0.25f * kWidth, below = start.y == -0.25f * kHeight;
        const bool right = start.x == 1.25f * kWidth;
        EXPECT_TRUE(left || below || right) << start.x << ", " << start.y;
    }

    run(6);
    for (SpriteWithPhysicalObject* balloon : balloons) EXPECT_TRUE(inside(balloon)) << "came in";
    for (int i = 0; i < 5 * 60; ++i) {
        frame();
        for (SpriteWithPhysicalObject* balloon : balloons) ASSERT_TRUE(inside(balloon)) << "stays in, frame " << i;
    }
    run(10);
    EXPECT_EQ(balloons.size(), 3u) << "no more come while the batch is there";

    // Kept before the tap because the particle effect is compared with this very point afterwards.
    const engine::Point at = centreOf(balloons[1]);
    tap(at);
    EXPECT_FALSE(balloons[1]->isVisible());
    EXPECT_EQ(layer->getBalloonsLeft(), 2);
    ASSERT_EQ(particles(layer), 1);
    for (engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<engine::ParticleSystem*>(child)) {
            EXPECT_EQ(child->getPosition(), at) << "at the touch";
        }
    }
    // The last of these pops clears the batch and starts the next within the same call, so the new
    // balloon is there without a frame being run.
    tap(centreOf(balloons[0]));
    tap(centreOf(balloons[2]));
    ASSERT_EQ(balloons.size(), 1u) << "the second batch's first balloon";
    // Picture numbers carry on across batches: 1, 2, 3 in the first, then 0.
    EXPECT_EQ(imageOf(balloons[0]), "bubble_0.png");
    // Counts batches still to start, so it is already 0 while the last one is being played.
    EXPECT_EQ(layer->getBatchesLeft(), 0);
    EXPECT_EQ(layer->getBalloonLayer()->getChildren().size(), 1u) << "the first batch is gone";
    EXPECT_EQ(bodies(layer), 2) << "the walls and the new balloon: the popped ones' bodies went with them";

    run(1.5f);
    ASSERT_EQ(balloons.size(), 3u);
    run(6);
    popAll(layer);
    EXPECT_TRUE(balloons.empty());
    EXPECT_EQ(bodies(layer), 1) << "only the walls";
    run(10);
    EXPECT_TRUE(balloons.empty()) << "the stage is over";
    EXPECT_TRUE(layer->getBalloonLayer()->getChildren().empty());
}

TEST_F(BalloonsTest, ATouchOnAPoppedBalloonPopsTheNextVisibleOneUnderItAndBalloonsNeverCollide) {
    content(fixtureConfiguration());
    BalloonsHelper* layer = open();
    ASSERT_NE(layer, nullptr);
    run(1.5f);
    const auto& balloons = layer->getBalloons();
    ASSERT_EQ(balloons.size(), 3u);
    // Box2D never lets fixtures that share a negative group index collide, whatever their other
    // filter settings.
    for (SpriteWithPhysicalObject* balloon : balloons)
        EXPECT_EQ(balloon->getPhysicalObject()->getBody()->GetFixtureList()->GetFilterData().groupIndex, -1);

    // The first two stopped in one place, the third elsewhere.
    const b2Vec2 place(384 / 32.0f, 512 / 32.0f);
    // Box2D positions are in metres, so the first two go to (12, 16). With the velocities zeroed
    // and no gravity, they stay there unless something pushes them.
    for (int i = 0; i < 3; ++i) {
        b2Body* body = balloons[static_cast<std::size_t>(i)]->getPhysicalObject()->getBody();
        body->SetTransform(i < 2 ? place : b2Vec2(150 / 32.0f, 150 / 32.0f), 0);
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->SetAngularVelocity(0);
    }
    run(0.5f);
    b2World* world = layer->getWorld()->getB2World();
    // Balloons may still have contacts with the walls, so just the pairs of two dynamic bodies are
    // wrong here.
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        const bool twoBalloons = contact->GetFixtureA()->GetBody()->GetType() == b2_dynamicBody &&
                                 contact->GetFixtureB()->GetBody()->GetType() == b2_dynamicBody;
        EXPECT_FALSE(twoBalloons) << "overlapping balloons pass through each other";
    }
    EXPECT_EQ(centreOf(balloons[0]), centreOf(balloons[1])) << "one over the other, not pushed apart";

    const engine::Point at{384, 512};
    tap(at);
    EXPECT_FALSE(balloons[0]->isVisible()) << "the first in creation order";
    EXPECT_TRUE(balloons[1]->isVisible());
    tap(at);
    EXPECT_FALSE(balloons[1]->isVisible()) << "the popped one passes the touch on";
    EXPECT_EQ(layer->getBalloonsLeft(), 1);
    tap(at);
    EXPECT_EQ(layer->getBalloonsLeft(), 1) << "nothing left under the finger";
    EXPECT_TRUE(balloons[2]->isVisible());
    EXPECT_EQ(particles(layer), 2);
    EXPECT_EQ(bodies(layer), 4) << "popped balloons keep their bodies until the batch is cleared";
}

// Draws answered from a list, in the order the layer asks for them.
BalloonsHelper::Draw drawsOf(std::vector<long> values) {
    // std::function copies its target, so the queue is shared: every copy of the returned function
    // takes from the same list.
    auto queue = std::make_shared<std::deque<long>>(values.begin(), values.end());
    return [queue](long k) {
        EXPECT_FALSE(queue->empty()) << "one draw too many (of " << k << ")";
        // Keeps front() from being called on an empty queue; the expectation above has already
        // recorded the failure.
        if (queue->empty()) return 0L;
        const long value = queue->front();
        queue->pop_front();
        // A listed value must be one that a real draw below k could give, or the case tests
        // something that cannot happen.
        EXPECT_LT(value, k);
        return value;
    };
}

TEST(BalloonsPlan, ScalesFollowSizeAndTheDrawnOffset) {
    struct Case {
        int size;
        long d, sign;
        float scale;
    };
    // The scale is size / 10 plus d / 10, or minus it when sign is 1, and at least 0.3. Size 10
    // with d 2 gives 1.2 or 0.8; size 2 with d 2 gives 0.4, or 0 raised to 0.3.
    const Case cases[] = {
        {2, 2, 0, 0.4f},  {2, 2, 1, 0.3f},  {2, 1, 0, 0.3f},  {2, 0, 0, 0.3f},  {2, 1, 1, 0.3f},
        {10, 0, 1, 1.0f}, {10, 1, 0, 1.1f}, {10, 2, 0, 1.2f}, {10, 1, 1, 0.9f}, {10, 2, 1, 0.8f},
    };
    for (const Case& c : cases) {
        const auto launch =
            BalloonsHelper::planBalloon(c.size, 0, CQVSize(768, 1024), drawsOf({0, 0, 0, 0, c.d, c.sign}));
        EXPECT_FLOAT_EQ(launch.scale, c.scale) << c.size << " " << c.d << " " << c.sign;
    }
    // Size 10 with the layer's own draws: 0.8 to 1.2, 1.0 a third of the time.
    srand48(7);
    // Scale 1.0 comes up just when d is 0, one draw in three. The fixed seed makes the count
    // repeatable, and 0.03 is over three standard deviations for 3000 samples.
    int ones = 0;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        const auto launch =
            BalloonsHelper::planBalloon(10, 0, CQVSize(768, 1024), [](long k) { return lrand48() % k; });
        EXPECT_GE(launch.scale, 0.8f - 1e-6f);
        EXPECT_LE(launch.scale, 1.2f + 1e-6f);
        ones += std::abs(launch.scale - 1.0f) < 1e-6f;
    }
    EXPECT_NEAR(ones / static_cast<double>(n), 1.0 / 3, 0.03);
}

TEST(BalloonsPlan, EachSideStartsOutsideAndPushesAcrossTowardsTheMiddleBand) {
    // Window 768 x 1024, speed 2: W / 60 = 12.8, H / 60 = 17.07.
    struct Case {
        std::vector<long> draws; // side, place, the two impulse draws, d, sign
        int speed;
        engine::Point position; // percent
        engine::Point impulse;  // points
    };
    // The place is 40 plus the second draw. The push into the window is (4 + speed + draw)
    // sixtieths of that side, the push along the edge (speed + draw) sixtieths, and fractions are
    // dropped. In the first case x is 7 * 12.8 = 89.6, so 89, and y is 3 * 17.07 = 51.2, so 51.
    // The push along the edge is positive up to 55 % and negative beyond it.
    const Case cases[] = {
        {{0, 15, 1, 1, 0, 0}, 2, {-25, 55}, {89, 51}},   // left at 55 %: upwards
        {{0, 16, 1, 1, 0, 0}, 2, {-25, 56}, {89, -51}},  // left above 55 %: downwards
        {{1, 15, 0, 3, 0, 0}, 2, {55, -25}, {25, 153}},  // below at 55 %: rightwards
        {{1, 29, 1, 3, 0, 0}, 2, {69, -25}, {-38, 153}}, // below right of 55 %: leftwards
        {{2, 0, 3, 0, 0, 0}, 2, {125, 40}, {-115, 34}},  // right at 40 %: leftwards, upwards
        {{2, 20, 0, 1, 0, 0}, 2, {125, 60}, {-76, -51}}, // right above 55 %: downwards
        {{0, 0, 0, 0, 0, 0}, -5, {-25, 40}, {51, 0}},    // a negative speed reads 0
    };
    for (const Case& c : cases) {
        const auto launch = BalloonsHelper::planBalloon(10, c.speed, CQVSize(768, 1024), drawsOf(c.draws));
        EXPECT_EQ(launch.side, c.draws[0]);
        EXPECT_EQ(launch.position, c.position) << c.draws[0] << " " << c.draws[1];
        EXPECT_EQ(launch.impulse, c.impulse) << c.draws[0] << " " << c.draws[1];
    }
}

TEST_F(BalloonsTest, TheNotificationsClearTheBatchAndStartTheNextOrTheSameStage) {
    content(fixtureConfiguration());
    BalloonsHelper* layer = open();
    ASSERT_NE(layer, nullptr);
    const auto& balloons = layer->getBalloons();
    // 48 frames: the second balloon came at 42 and the third is still due at 84, so the
    // notification arrives with a schedule running.
    run(0.8f);
    ASSERT_EQ(balloons.size(), 2u);

    // During a batch: stage 2 (one batch of 2) replaces it.
    post(BalloonsHelper::kNextLevelNotification);
    EXPECT_EQ(layer->getStage(), 2);
    EXPECT_EQ(balloons.size(), 1u);
    EXPECT_EQ(layer->getBalloonLayer()->getChildren().size(), 1u);
    EXPECT_EQ(bodies(layer), 2);
    // Balloons still to come are counted too: one is here, one is due.
    EXPECT_EQ(layer->getBalloonsLeft(), 2);
    run(3);
    EXPECT_EQ(balloons.size(), 2u) << "the old batch's schedule stopped";
    // Time for both balloons to drift into the window before they are tapped.
    run(4);
    popAll(layer);
    EXPECT_TRUE(balloons.empty());
    EXPECT_EQ(layer->getBatchesLeft(), 0);
    run(3);
    EXPECT_TRUE(balloons.empty()) << "the stage waits";

    // After the last batch: the same stage again.
    post(BalloonsHelper::kSameLevelNotification);
    EXPECT_EQ(layer->getStage(), 2);
    EXPECT_EQ(balloons.size(), 1u);
    // 45 frames, just past the 42 after which the second balloon is due.
    run(0.75f);
    EXPECT_EQ(balloons.size(), 2u);
    EXPECT_EQ(layer->getBalloonSize(), 4);
    EXPECT_EQ(layer->getBalloonSpeed(), 1);

    // Beyond the file's stages: logged, every key 0, and the layer waits.
    post(BalloonsHelper::kNextLevelNotification);
    // The stage number is not held at the last stage; it moves on to 3 although the file has 2.
    EXPECT_EQ(layer->getStage(), 3);
    EXPECT_TRUE(androidlog::contains("QV", "stage 3 is beyond the 2"));
    EXPECT_EQ(layer->getBalloonsPerBatch(), 0);
    EXPECT_EQ(layer->getBalloonSize(), 0);
    run(10);
    EXPECT_TRUE(balloons.empty());
    EXPECT_EQ(bodies(layer), 1);
}

TEST_F(BalloonsTest, AMissingImageMakesOneBalloonFewerAndTheBatchEndsOnceTheMadeOnesArePopped) {
    content(fixtureConfiguration(), {2});
    BalloonsHelper* layer = open();
    ASSERT_NE(layer, nullptr);
    const auto& balloons = layer->getBalloons();
    // Pop the first before the others come: the batch is not over.
    tap(centreOf(balloons[0]));
    // The two balloons yet to arrive still count, which keeps the batch from ending although
    // nothing visible is left.
    EXPECT_EQ(layer->getBalloonsLeft(), 2);
    run(0.75f);
    EXPECT_EQ(balloons.size(), 1u) << "image 2 is missing";
    EXPECT_TRUE(androidlog::contains("QV", "balloon image 2 cannot be loaded"));
    // The failed balloon is taken off the count when its turn comes; otherwise the batch could not
    // reach 0 and the next would not start.
    EXPECT_EQ(layer->getBalloonsLeft(), 1);
    run(0.7f);
    ASSERT_EQ(balloons.size(), 2u);
    // The missing picture still uses up its number, so the next balloon shows 3.
    EXPECT_EQ(imageOf(balloons[1]), "bubble_3.png");
    run(5);
    popAll(layer);
    ASSERT_EQ(balloons.size(), 1u) << "the second batch started";
    EXPECT_EQ(imageOf(balloons[0]), "bubble_0.png");
}

TEST_F(BalloonsTest, BatchesOfNoBalloonsAndBadFilesMakeNothingAndCrashNothing) {
    struct Case {
        const char* what;
        // A std::string, because the text is put together at run time and a plain pointer into the
        // temporary would dangle.
        std::string configurationText; // empty: no file
        // Null where no particular log line is checked.
        const char* logged;
    };
    const Case cases[] = {
        {"0 balloons",
         configuration("<key>numOfBatchesInLevel1</key><integer>3</integer>"
                       "<key>numOfObjectsAtEachBatchStage1</key><integer>0</integer>"),
         nullptr},
        {"-2 balloons", configuration("<key>numOfObjectsAtEachBatchStage1</key><integer>-2</integer>"), nullptr},
        {"no file", "", "PopTheBalloonsConfig.plist is missing or unreadable"},
        {"not a property list", "<plist><dict><key>x</key>", "PopTheBalloonsConfig.plist is missing or unreadable"},
        {"not a number", configuration("<key>numOfObjectsAtEachBatchStage1</key><string>three</string>"),
         "numOfObjectsAtEachBatchStage1 in PopTheBalloonsConfig.plist is not a number; read as 0"},
        {"a dictionary", configuration("<key>numOfObjectsAtEachBatchStage1</key><dict/>"),
         "numOfObjectsAtEachBatchStage1 in PopTheBalloonsConfig.plist is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The star stands outside the quotes so that the shell expands it. Emptying the folder
        // keeps the previous case's configuration from being read in the "no file" case.
        std::system(("rm -rf '" + m_dir + "'/*").c_str());
        androidlog::clear();
        content(c.configurationText);
        BalloonsHelper* layer = open();
        ASSERT_NE(layer, nullptr);
        EXPECT_NE(layer->getBackground(), nullptr);
        run(10);
        EXPECT_TRUE(layer->getBalloons().empty());
        EXPECT_EQ(bodies(layer), 1);
        tap(engine::Point{384, 512});
        if (c.logged != nullptr) {
            EXPECT_TRUE(androidlog::contains("QV", c.logged));
        }
        // The scene is shared by all cases, so each layer is taken off and given a frame to go
        // before the next is opened.
        m_scene->removeAllChildren(true);
        frame();
    }
}

TEST_F(BalloonsTest, AtContentScaleTwoTheWallsAreTheWindowsPoints) {
    content(fixtureConfiguration());
    BalloonsHelper* layer = open(2);
    ASSERT_NE(layer, nullptr);
    b2Body* walls = layer->getWorld()->getBoundaryBody();
    ASSERT_NE(walls, nullptr);
    b2AABB box;
    // Starts inside out, so the first vertex sets both corners and later ones widen the box.
    box.lowerBound = b2Vec2(1e9f, 1e9f);
    box.upperBound = b2Vec2(-1e9f, -1e9f);
    int edges = 0;
    for (b2Fixture* fixture = walls->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        auto* edge = static_cast<b2EdgeShape*>(fixture->GetShape());
        // A one-sided edge collides from one side only, which lets balloons in from outside and
        // then holds them.
        EXPECT_TRUE(edge->m_oneSided);
        for (const b2Vec2& v : {edge->m_vertex1, edge->m_vertex2}) {
            box.lowerBound = b2Min(box.lowerBound, v);
            box.upperBound = b2Max(box.upperBound, v);
        }
        ++edges;
    }
    EXPECT_EQ(edges, 4);
    EXPECT_EQ(box.lowerBound, b2Vec2(0, 0));
    // 24 x 32 metres. Walls built from the view's pixels would come out at 48 x 64.
    EXPECT_EQ(box.upperBound, b2Vec2(kWidth / 32, kHeight / 32));
    run(8);
    for (SpriteWithPhysicalObject* balloon : layer->getBalloons()) EXPECT_TRUE(inside(balloon));
}

TEST_F(BalloonsTest, RemovingTheLayerWhileBalloonsFlyIsCleanAndLeavesOthersRecognizers) {
    content(fixtureConfiguration());
    auto* recognizer = qvServices::CCGestureRecognizer::Instance();
    // Lives on the stack while the shared recognizer holds its address, so it has to be removed
    // before the test returns.
    qvServices::CCGestureListener screen;
    const long pinch = recognizer->addPinchRecognizer(true);
    screen.m_pinchRecognizer = static_cast<unsigned long>(pinch);
    recognizer->attachListener(&screen, "", false);

    BalloonsHelper* layer = open();
    ASSERT_NE(layer, nullptr);
    // After 60 frames the third balloon is still due, so the layer is removed with a schedule
    // pending and bodies moving.
    run(1.0f);
    ASSERT_EQ(layer->getBalloons().size(), 2u);
    layer->removeFromParent(true); // the last reference: the layer and its world go at the frame's end
    // Runs past frame 84, when the third balloon would have come; a schedule or world update left
    // behind would act on the destroyed layer here.
    run(1);
    // The lookup gives back the tag itself while the recognizer is registered, which shows that
    // the layer's removal took away no recognizer but its own.
    EXPECT_EQ(recognizer->getRecognizerByTag(pinch), pinch);
    recognizer->removeListener(&screen);
}

} // namespace
