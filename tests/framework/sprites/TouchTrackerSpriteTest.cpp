// The touch tracker: leans towards the finger within its radius, less near
// home, goes home when the finger lifts, and looks at a tagged node after
// two idle seconds while it is shown.
#include "../touch/TouchTest.h"

#include "framework/sprites/TouchTrackerSprite.h"

#include <engine/Dictionary.h>

#include <cmath>

namespace {

using engine::Point;

float distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class TouchTrackerSpriteTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        screen = openTouchScreen("sprites/tracker.ccbi");
        ASSERT_NE(screen, nullptr);
        eye = dynamic_cast<TouchTrackerSprite*>(NQLayer::getChildByTagRecursive(screen->getView(), 11));
        plain = dynamic_cast<TouchTrackerSprite*>(NQLayer::getChildByTagRecursive(screen->getView(), 12));
        ASSERT_NE(eye, nullptr);
        ASSERT_NE(plain, nullptr);
    }
    // The eye's position in world points (its home is (150, 150)).
    Point eyeInWorld() const { return eye->getParent()->convertToWorldSpace(eye->getPosition()); }
    static void tick() { frame(TouchTrackerSprite::kTickInterval); }

    TouchScreen* screen = nullptr;
    TouchTrackerSprite* eye = nullptr;
    TouchTrackerSprite* plain = nullptr;
};

TEST_F(TouchTrackerSpriteTest, LeansAtMostTheRadiusAndLessNearHome) {
    // 1024-point window: radius 51.2, effective radius 102.4 points.
    EXPECT_FLOAT_EQ(eye->getRadius(), 51.2f);
    EXPECT_FLOAT_EQ(eye->getEffectiveRadius(), 102.4f);
    const Point home{150, 150};
    struct Case {
        Point finger; // world
        float lean;   // points from home, towards the finger
    };
    const Case cases[] = {
        {{150 + 51.2f, 150}, 25.6f},       // half the effective radius: half the lean of 51.2 * 51.2 / 102.4
        {{150, 150 - 20}, 10.0f},          // 51.2 * 20 / 102.4
        {{150 + 102.4f, 150}, 51.2f},      // at the effective radius: the full lean
        {{150 + 300, 150 + 400}, 51.2f},   // far: never more than the radius
        {{150 - 1000, 150 - 1000}, 51.2f}, // off screen
        {{150, 150}, 0.0f},                // at home: stays home
    };
    for (const Case& c : cases) {
        eye->handleTouch(c.finger);
        const Point at = eyeInWorld();
        EXPECT_NEAR(distance(at, home), c.lean, 1e-3) << c.finger.x << "," << c.finger.y;
        const float toFinger = distance(c.finger, home);
        if (c.lean > 0) {
            // on the line from home to the finger, on the finger's side
            EXPECT_NEAR(distance(at, c.finger), toFinger - c.lean, 1e-3) << c.finger.x << "," << c.finger.y;
        }
    }
    EXPECT_FLOAT_EQ(eye->getHome().x, 50) << "home stays in the parent's space";
    EXPECT_FLOAT_EQ(eye->getHome().y, 50);
}

TEST_F(TouchTrackerSpriteTest, FollowsTheScreensFingerGoesHomeOnLiftThenLooksAtTheTaggedNode) {
    began(1, {450, 150});
    EXPECT_NEAR(eyeInWorld().x, 150 + 51.2f, 1e-3);
    EXPECT_NEAR(eyeInWorld().y, 150, 1e-3);
    moved(1, {150, 450});
    EXPECT_NEAR(eyeInWorld().x, 150, 1e-3);
    EXPECT_NEAR(eyeInWorld().y, 150 + 51.2f, 1e-3);
    EXPECT_NEAR(distance(plain->getPosition(), {300, 300}), 51.2f, 1e-3) << "every tracker follows";
    frames(8, TouchTrackerSprite::kTickInterval);
    EXPECT_NEAR(eyeInWorld().y, 150 + 51.2f, 1e-3) << "no idle look while the finger is down";
    ended(1, {150, 450});
    EXPECT_FLOAT_EQ(eye->getPosition().x, 50) << "home at once";
    EXPECT_FLOAT_EQ(eye->getPosition().y, 50);
    EXPECT_FLOAT_EQ(plain->getPosition().y, 300);

    for (int i = 0; i < 3; ++i) tick();
    EXPECT_FLOAT_EQ(eye->getPosition().x, 50) << "three idle ticks: still home";
    tick();
    // the ball is at (400, 150), 250 points to the right
    EXPECT_NEAR(eyeInWorld().x, 150 + 51.2f, 1e-3) << "the fourth tick leans towards the ball";
    EXPECT_NEAR(eyeInWorld().y, 150, 1e-3);
    EXPECT_FALSE(eye->isTouchActive()) << "the idle look holds nothing";
    EXPECT_FLOAT_EQ(eye->getIdleCountdown(), 2.0f);
    EXPECT_FLOAT_EQ(plain->getPosition().x, 300) << "no tag: no idle look";

    // the ball moves: the next look, four ticks later, re-aims
    NQLayer::getChildByTagRecursive(screen->getView(), 7)->setPosition({150, 150 - 250});
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_NEAR(eyeInWorld().x, 150, 1e-3);
    EXPECT_NEAR(eyeInWorld().y, 150 - 51.2f, 1e-3);

    // without the tracked node the idle step goes home
    NQLayer::getChildByTagRecursive(screen->getView(), 7)->removeFromParent();
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_FLOAT_EQ(eye->getPosition().x, 50);
    EXPECT_FLOAT_EQ(eye->getPosition().y, 50);
}

TEST_F(TouchTrackerSpriteTest, AHiddenTrackerOrHiddenParentDoesNotCountDown) {
    for (engine::Node* hidden : {static_cast<engine::Node*>(eye), eye->getParent()}) {
        hidden->setVisible(false);
        for (int i = 0; i < 6; ++i) tick();
        EXPECT_FLOAT_EQ(eye->getIdleCountdown(), 2.0f);
        EXPECT_FLOAT_EQ(eye->getPosition().x, 50);
        hidden->setVisible(true);
    }
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_NEAR(eyeInWorld().x, 150 + 51.2f, 1e-3) << "shown again, it looks after four ticks";
}

TEST_F(TouchTrackerSpriteTest, EachTickTakesHalfASecondWhateverTimePassed) {
    for (float seconds : {0.0f, 0.016f, 0.5f, 3.0f}) {
        eye->handleIdle(); // the countdown starts again from 2 s
        eye->pointEndedNotification(NQS::NotificationData());
        eye->tick(seconds);
        EXPECT_FLOAT_EQ(eye->getIdleCountdown(), 1.5f) << seconds;
        EXPECT_FLOAT_EQ(eye->getPosition().x, 50) << seconds << ": no idle look before four steps";
    }
}

TEST_F(TouchTrackerSpriteTest, OffStageItHearsNothingAndOnStageAgainItTakesItsNewHome) {
    engine::Node* view = screen->getView();
    view->retain();
    view->removeFromParent();
    began(1, {450, 150});
    NQS::NotificationCenter::m_sharedInstance.postNotification("touchPointNotification");
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(CompatabilityPoint::create({450, 150}), "point");
    NQS::NotificationCenter::m_sharedInstance.postNotification("touchPointNotification",
                                                               NQS::NotificationData(payload));
    EXPECT_FLOAT_EQ(eye->getPosition().x, 50) << "its observers went with its exit";

    eye->setPosition({60, 50});
    m_scene->addChild(view);
    view->release();
    EXPECT_FLOAT_EQ(eye->getHome().x, 60);
    // a payload without a point is ignored
    NQS::NotificationCenter::m_sharedInstance.postNotification("touchPointNotification",
                                                               NQS::NotificationData(engine::Dictionary::create()));
    EXPECT_FLOAT_EQ(eye->getPosition().x, 60);
    NQS::NotificationCenter::m_sharedInstance.postNotification("touchPointNotification",
                                                               NQS::NotificationData(payload));
    EXPECT_NEAR(eyeInWorld().x, 160 + 51.2f, 1e-3);
}

TEST_F(TouchTrackerSpriteTest, RadiiComeFromItsPropertiesInPercentOfTheWindowWidth) {
    TouchTrackerSprite* sprite = TouchTrackerSprite::create();
    sprite->setProperty("radius", 10.0f);
    sprite->setProperty("effectiveRadius", 0.0f);
    sprite->setPosition({500, 400});
    m_scene->addChild(sprite);
    EXPECT_FLOAT_EQ(sprite->getRadius(), 102.4f);
    EXPECT_EQ(sprite->getTrackableNodeTag(), -1);
    sprite->handleTouch({500, 400 + 10});
    EXPECT_NEAR(sprite->getPosition().y, 400 + 102.4f, 1e-3)
        << "no effective radius: the full lean, even past the finger";
    sprite->removeFromParent();
}

} // namespace
