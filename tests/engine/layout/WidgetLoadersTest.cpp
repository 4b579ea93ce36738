// The default library's loaders of menus and widgets, and particles started
// from a node's custom properties.
#include "LayoutTestSupport.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NinePatchSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"

using namespace engine;
using layouttest::LayoutTest;
using layouttest::TestButton;
using layouttest::TestOwner;

// Loads layout files through the fixture's reader and checks the node tree that comes back,
// casting each child to the class its loader should have built. The owner passed to the reader
// stands between file and code: menu items find their callbacks in it, and nested animation
// managers are registered with it. The later tests start particle systems from a button and load a
// file whose scroll view contains itself, which has to end at a fixed depth.
TEST_F(LayoutTest, BuildsMenusAndWidgets) {
    TestOwner owner;
    Node* root = reader->readFile("shop.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();
    // The count is asserted first because the checks below index the children in file order: menu,
    // patch, particles, scroll view.
    ASSERT_EQ(root->getChildrenCount(), 4u);

    auto* menu = dynamic_cast<Menu*>(root->getChildren()[0]);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), -5);
    auto* buy = dynamic_cast<MenuItemImage*>(menu->getChildren().at(0));
    auto* sell = dynamic_cast<MenuItemImage*>(menu->getChildren().at(1));
    ASSERT_TRUE(buy && sell);
    ASSERT_NE(buy->getNormalImage(), nullptr);
    EXPECT_EQ(buy->getContentSize(), (Size{6, 4}));
    EXPECT_EQ(buy->getSelectedImage()->getContentSize(), (Size{4, 2}));
    // Activating the item runs the callback that was bound through the owner, which records the
    // sender. The list must therefore hold this one item, once.
    buy->activate();
    EXPECT_EQ(owner.presses, (std::vector<Object*>{buy}));
    EXPECT_FALSE(sell->isEnabled());
    EXPECT_FALSE(sell->hasCallback()); // the owner knows no "onSell"

    auto* patch = dynamic_cast<NinePatchSprite*>(root->getChildren()[1]);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->getCapInsets(), (Rect{1, 1, 3, 2})); // the centre of the 6 x 4 picture
    EXPECT_EQ(patch->getPreferredSize(), (Size{60, 40}));

    auto* sparks = dynamic_cast<ParticleSystem*>(root->getChildren()[2]);
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->getTotalParticles(), 0u);
    EXPECT_NE(sparks->getTexture(), nullptr);

    auto* list = dynamic_cast<ScrollView*>(root->getChildren()[3]);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(list->getDirection(), ScrollDirection::Vertical);
    ASSERT_NE(list->getContainer(), nullptr);
    EXPECT_EQ(list->getContainer()->getContentSize(), (Size{20, 10}));
    ASSERT_EQ(owner.registered.size(), 1u); // the container's timelines reach the owner
    // The nested file has its own animation manager, rooted at the container and not at the scroll
    // view or the outer root.
    EXPECT_EQ(owner.registered[0].second->getRootNode(), list->getContainer());
    EXPECT_EQ(reader->getAnimationManager()->getNestedManagers().size(), 1u);
}

TEST_F(LayoutTest, RunsParticlesOnOrBesideANode) {
    auto* parent = Node::create();
    auto* button = TestButton::create();
    button->setContentSize(Size{10, 20});
    button->setAnchorPoint(Point{0.5f, 0.5f});
    button->setPosition(Point{30, 40});
    parent->addChild(button, 3);

    // With the third argument false the system becomes a child of the button, placed at half its
    // content size: 10 x 20 gives (5, 10).
    auto* on = dynamic_cast<ParticleSystem*>(button->runParticles("sparks.plist", button, false, true));
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->getParent(), button);
    EXPECT_EQ(on->getPosition(), (Point{5, 10}));
    EXPECT_EQ(on->getPositionType(), ParticlePositionType::Free);
    EXPECT_TRUE(on->isAutoRemoveOnFinish());

    // With the third argument true the system becomes a sibling instead, so it takes over the
    // button's own position and z-order in the shared parent.
    auto* beside = dynamic_cast<ParticleSystem*>(button->runParticles("sparks.plist", button, true, false));
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->getParent(), parent);
    EXPECT_EQ(beside->getPosition(), (Point{30, 40}));
    EXPECT_EQ(beside->getZOrder(), 3);

    EXPECT_EQ(button->runParticles("none.plist", button, false, false), nullptr);
}

TEST_F(LayoutTest, AContainerThatHoldsItselfStopsAtTheNestingLimit) {
    Node* root = reader->readFile("selfscroll.ccbi");
    ASSERT_NE(root, nullptr) << reader->getLastError();
    EXPECT_TRUE(engine::Log::contains("layout files nest deeper than 16"));
    // Every level but the deepest got its container.
    int levels = 0;
    // The walk ends at the deepest view: its container is null, and dynamic_cast of a null pointer
    // gives null. The count thus includes the root and the view left without a container.
    for (Node* n = root; auto* view = dynamic_cast<ScrollView*>(n); n = view->getContainer()) ++levels;
    EXPECT_EQ(levels, 16);
}
