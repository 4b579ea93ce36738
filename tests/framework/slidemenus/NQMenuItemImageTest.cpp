/*
 * Follows an NQMenuItemImage through presses, activation, pop notifications and overlays, checking
 * the colours, opacity and scale of the item and its children. The fixture builds one item named
 * "shop" with a plain child node and puts it in the scene, then frames() advances time at sixty
 * frames a second. Darkening multiplies the colour channels by 0.66 and drops the fraction, so
 * white becomes 168, and the original has to be remembered to be restored.
 */
#include "framework/menus/NQMenuItemImage.h"

#include "../FrameworkTest.h"

#include <engine/LabelTTF.h>
#include <engine/Sprite.h>

namespace {

class NQMenuItemImageTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The last argument is the prefix of the notification the item answers to, here
        // "shop.popMenuItem". The callback records its sender, so tests can check both how often
        // it ran and for whom.
        item = NQMenuItemImage::create(
            "icon.png", "icon.png", "", nullptr, [this](engine::Object* sender) { activations.push_back(sender); },
            "shop");
        ASSERT_NE(item, nullptr);
        child = engine::Node::create();
        item->addChild(child);
        m_scene->addChild(item);
    }

    NQMenuItemImage* item = nullptr;
    engine::Node* child = nullptr;
    std::vector<engine::Object*> activations;
};

TEST_F(NQMenuItemImageTest, UsageAPressDarkensAfterATenthOfASecondAndRestoresTheExactColours) {
    // These values lose information when darkened: 101 becomes 66, which divided by 0.66 gives
    // 100, and 1 becomes 0. Computing the colour back would fail here.
    const std::vector<engine::Color3B> colours = {{255, 255, 255}, {200, 101, 7}, {0, 1, 2}};
    for (const engine::Color3B& original : colours) {
        child->setColor(original);
        // Repeated presses would expose a rounding error that builds up from one press to the
        // next.
        for (int press = 0; press < 3; ++press) {
            item->selected();
            frames(3); // 0.05 s: not yet
            EXPECT_EQ(child->getColor(), original);
            // Nine frames in all, 0.15 s, which is past the delay.
            frames(6);
            ASSERT_TRUE(item->isDarkened());
            EXPECT_EQ(child->getColor(),
                      engine::Color3B(std::uint8_t(original.r * 0.66f), std::uint8_t(original.g * 0.66f),
                                      std::uint8_t(original.b * 0.66f)));
            item->unselected();
            EXPECT_EQ(child->getColor(), original) << "press " << press; // no drift
        }
    }
    EXPECT_EQ(engine::Color3B(168, 168, 168),
              engine::Color3B(std::uint8_t(255 * 0.66f), std::uint8_t(255 * 0.66f), std::uint8_t(255 * 0.66f)));
}

TEST_F(NQMenuItemImageTest, APressLetGoWithinATenthOfASecondNeverDarkens) {
    item->selected();
    frames(4);
    // Letting go after about 0.07 s has to cancel the pending darkening. The twenty frames that
    // follow run well past the moment it was due.
    item->unselected();
    for (int i = 0; i < 20; ++i) {
        frame();
        ASSERT_FALSE(item->isDarkened());
        ASSERT_EQ(child->getColor(), engine::Color3B(255, 255, 255));
    }
    // The images themselves are children too.
    EXPECT_EQ(item->getNormalImage()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(NQMenuItemImageTest, ActivationDarkensAtOnceAndRestoresLater) {
    engine::Node* image = item->getNormalImage();
    item->activate();
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0], item);
    // Checked before a frame has run, so activation does not wait out the delay a press has.
    EXPECT_EQ(image->getColor(), engine::Color3B(168, 168, 168));
    frames(8);
    EXPECT_EQ(image->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(item->isDarkened());
}

TEST_F(NQMenuItemImageTest, TrueTypeLabelsKeepTheirColourAndChildItemsAreDarkenedDeep) {
    engine::LabelTTF* label = engine::LabelTTF::create("Buy", "Arial", 12);
    label->setColor(engine::Color3B(10, 200, 30));
    item->addChild(label);
    // A menu item nested in the item is walked into, so its own child is darkened as well.
    engine::MenuItem* inner = engine::MenuItem::create();
    engine::Node* grandchild = engine::Node::create();
    inner->addChild(grandchild);
    item->addChild(inner);

    item->setObjectColorDeep(true);
    EXPECT_EQ(label->getColor(), engine::Color3B(10, 200, 30));
    EXPECT_EQ(grandchild->getColor(), engine::Color3B(168, 168, 168));
    item->setObjectColorDeep(true); // already dark: not twice
    // A second darkening would have given 110, from 168 * 0.66.
    EXPECT_EQ(grandchild->getColor(), engine::Color3B(168, 168, 168));
    item->setObjectColorDeep(false);
    EXPECT_EQ(grandchild->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(label->getColor(), engine::Color3B(10, 200, 30));

    // Restoring what was never darkened changes nothing.
    child->setColor(engine::Color3B(100, 100, 100));
    // The child was darkened and restored at white by the deep calls above. A saved colour kept
    // after that would turn it white here instead of leaving it at 100.
    item->setObjectColor(child, false);
    EXPECT_EQ(child->getColor(), engine::Color3B(100, 100, 100));
}

TEST_F(NQMenuItemImageTest, OpacityReachesEveryChild) {
    item->setOpacity(90);
    EXPECT_EQ(child->getOpacity(), 90);
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 90);
}

TEST_F(NQMenuItemImageTest, ItsPopNotificationShrinksItAndGrowsItBackToItsScale) {
    // Different scales on the two axes show that both are remembered separately.
    item->setScaleX(2.0f);
    item->setScaleY(3.0f);
    NQS::NotificationCenter::m_sharedInstance.postNotification("shop.popMenuItem");
    frames(2);
    EXPECT_EQ(item->getScaleX(), 0.0f);
    frames(60); // 1 s: still waiting
    EXPECT_EQ(item->getScaleY(), 0.0f);
    // A second pop while popping still grows back to the scale before both.
    NQS::NotificationCenter::m_sharedInstance.postNotification("shop.popMenuItem");
    // When the second pop arrives the item's scale is zero. Were that taken as the scale to return
    // to, the item would stay invisible after these 118 frames.
    frames(2 + 72 + 42 + 2);
    EXPECT_FLOAT_EQ(item->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 3.0f);
    // A pop would have brought the scale to zero within two frames, so an unchanged scale shows
    // that another item's prefix is ignored.
    NQS::NotificationCenter::m_sharedInstance.postNotification("other.popMenuItem");
    frames(2);
    EXPECT_FLOAT_EQ(item->getScaleX(), 2.0f);
}

TEST_F(NQMenuItemImageTest, AnOverlayKeepsItsPlaceOnScreen) {
    item->setPosition(200, 150);
    item->setScale(2.0f);
    engine::Sprite* badge = engine::Sprite::create("icon.png");
    badge->setPosition(210, 170);
    badge->setScale(3.0f);
    badge->setOpacity(40);
    m_scene->addChild(badge);
    const engine::Size& size = badge->getContentSize();
    // Measured before the move, because addOverlay changes the badge's parent, position and scale.
    const engine::Rect before = badge->nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));

    item->addOverlay(badge);
    ASSERT_EQ(badge->getParent(), item);
    EXPECT_EQ(badge->getZOrder(), 1);
    EXPECT_EQ(badge->getOpacity(), 255);
    // The parent's scale of 2 is divided out: 3 / 2 = 1.5, and 2 * 1.5 gives the old size on
    // screen.
    EXPECT_FLOAT_EQ(badge->getScaleX(), 1.5f);
    const engine::Rect after = badge->nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    EXPECT_NEAR(after.origin.x, before.origin.x, 1e-3);
    EXPECT_NEAR(after.origin.y, before.origin.y, 1e-3);
    EXPECT_NEAR(after.size.width, before.size.width, 1e-3);

    // At scale zero no local scale could keep the node's size on screen, so it stays with its old
    // parent. A null overlay is accepted and ignored.
    item->setScale(0.0f);
    engine::Node* other = engine::Node::create();
    m_scene->addChild(other);
    item->addOverlay(other);
    EXPECT_EQ(other->getParent(), m_scene);
    item->addOverlay(nullptr);
}

// Either image missing makes create return null, so callers have to check the result before using
// it.
TEST_F(NQMenuItemImageTest, AMissingImageGivesNoItem) {
    EXPECT_EQ(NQMenuItemImage::create("missing.png", "", "", nullptr, nullptr, "x"), nullptr);
    EXPECT_EQ(NQMenuItemImage::create("icon.png", "missing.png", "", nullptr, nullptr, "x"), nullptr);
}

} // namespace
