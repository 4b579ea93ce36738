/*
 * Checks a draggable sprite on its own, without a serving level around it. Each test loads a small
 * layout from the fixtures folder, whose loader fills an owner object with two sprites and a
 * holder node, and then calls the sprite directly. One item sits at (100, 50) and the other inside
 * the scaled holder, so comparisons across coordinate systems can be tested. Only the way home
 * needs frames; the rest is answered at once.
 */
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "SourcePath.h"
#include "framework/ccb/CcbObject.h"
#include "framework/ccb/CcbReaders.h"
#include "games/serving/QvBaseSprite.h"

#include <engine/Action.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Touch.h>
#include <engine/layout/NodeLoaderLibrary.h>
#include <gtest/gtest.h>

namespace {

using ServingGame::QvBaseSprite;

// The layout's owner: the two items and the holder.
class Owner : public engine::Object, public CcbObject {
public:
    // Binds the layout's names to the pointers, which stay null until the reader has filled them.
    // The sprites belong to the node tree, not to the owner.
    Owner() {
        addOutlet("item", &item);
        addOutlet("other", &other);
        addOutlet("holder", &holder);
    }
    QvBaseSprite* item = nullptr;
    QvBaseSprite* other = nullptr;
    engine::Node* holder = nullptr;
};

class QvBaseSpriteTest : public testing::Test {
protected:
    // The content roots are set before the layout is read, because it and its pictures are looked
    // up there.
    void SetUp() override {
        const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures";
        javatest::setState("RepositoryService.assetsDir", fixtures);
        engine::FileUtils::instance().setContentRoot(fixtures);
        engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
        engine::Director::instance().setContentScaleFactor(1);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
        // Has to come before the reading: the library must know the sprite's loader when the
        // layout asks for it.
        QvBaseSprite::registerCcbNodeLoader(library);
        CcbSimpleReader reader(library);
        engine::Node* root = reader.readNodeWithOwner("base.ccbi", &owner);
        // Ends the set-up here; without a root there are no outlets to test.
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        frame();
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static engine::Touch* touchAt(const engine::Point& at) {
        auto* touch = new engine::Touch(1);
        // Handed to the pool, so the tests can pass the touch on without releasing it.
        touch->autorelease();
        touch->setLocations(at, engine::Point{at.x, 1024 - at.y});
        return touch;
    }

    testsupport::AlertCapture capture;
    Owner owner;
    engine::Scene* scene = nullptr;
};

TEST_F(QvBaseSpriteTest, ALaidOutItemGoesHomeInThreeTenths) {
    QvBaseSprite* item = owner.item;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getBasePosition(), (engine::Point{100, 50}));
    item->setPosition(engine::Point{400, 400});
    item->runAction(item->getGoToAction());
    // 9 frames are 0.15 s, half of the way. With the 10 that follow it is 19 frames or about 0.32
    // s, just past the end at 0.3 s.
    for (int i = 0; i < 9; ++i) frame();
    EXPECT_NE(item->getPosition(), (engine::Point{100, 50}));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(item->getPosition(), (engine::Point{100, 50}));
}

TEST_F(QvBaseSpriteTest, TouchesAreAnsweredEvenWhenDisabled) {
    QvBaseSprite* item = owner.item;
    EXPECT_TRUE(item->getEnabled());
    item->setEnabled(false);
    EXPECT_FALSE(item->getEnabled());
    // The test for a hit looks at the place only. Whoever handles the touch must ask getEnabled()
    // and visibility separately.
    EXPECT_TRUE(item->isTouched(touchAt(engine::Point{100, 50})));
    item->setVisible(false);
    EXPECT_TRUE(item->isTouched(touchAt(engine::Point{100, 50})));
    EXPECT_FALSE(item->isTouched(touchAt(engine::Point{200, 50})));
}

TEST_F(QvBaseSpriteTest, AMissingImageGivesNone) {
    // A picture that can't be found gives null and not an empty sprite, so callers have to check.
    EXPECT_EQ(QvBaseSprite::create("noSuchImage.png"), nullptr);
    QvBaseSprite* made = QvBaseSprite::create("item.png");
    ASSERT_NE(made, nullptr);
    EXPECT_GT(made->getContentSize().width, 0);
    EXPECT_TRUE(made->getEnabled());
}

TEST_F(QvBaseSpriteTest, ObjectsOfOtherParentsAreComparedInTheWorld) {
    QvBaseSprite* item = owner.item;
    QvBaseSprite* other = owner.other; // at (300, 300) in the world, twice as large
    EXPECT_FALSE(item->isTouchingObject(other));
    // Beside the other's world box, though inside it in the holder's space.
    item->setPosition(engine::Point{300 - other->getContentSize().width * 0.9f, 300});
    EXPECT_TRUE(item->isTouchingObject(other));
    item->setPosition(engine::Point{10, 10});
    // The holder doubles lengths and starts at (300, 300): 300 + 2 x -145 = 10. Compared by their
    // own positions, 10 and -145, the two would seem far apart.
    other->setPosition(engine::Point{-145, -145}); // world (10, 10)
    EXPECT_TRUE(item->isTouchingObject(other));
    EXPECT_FALSE(item->isTouchingObject(nullptr));
}

TEST_F(QvBaseSpriteTest, FrontAndBackGoPastEverySibling) {
    QvBaseSprite* item = owner.item;
    item->bringToFront();
    // Strictly greater than all siblings; an equal value would leave the order to the time of
    // insertion.
    const int front = item->getZOrder();
    for (engine::Node* sibling : item->getParent()->getChildren()) {
        if (sibling != item) {
            EXPECT_LT(sibling->getZOrder(), front);
        }
    }
    item->bringToBack();
    for (engine::Node* sibling : item->getParent()->getChildren()) {
        if (sibling != item) {
            EXPECT_GT(sibling->getZOrder(), item->getZOrder());
        }
    }
}

TEST_F(QvBaseSpriteTest, MoveToTouchTakesTheViewLocation) {
    QvBaseSprite* item = owner.item;
    auto* touch = new engine::Touch(2);
    touch->autorelease();
    // The first point is a decoy that must not be used. From the second, y is turned over: 1024 -
    // 24 = 1000.
    touch->setLocations(engine::Point{0, 0}, engine::Point{250, 24}); // view: y down
    item->moveToTouch(touch);
    EXPECT_EQ(item->getPosition(), (engine::Point{250, 1000}));
}

} // namespace
