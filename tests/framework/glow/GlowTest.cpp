/*
 * Draws nodes into textures and reads the pixels back to check how NQGlow lights a node. A node
 * becomes a white mask, the mask is spread by a matrix of weights into an additive sprite, and
 * that sprite fades in and out as a child of the node. The sprite is reached in two ways: through
 * an NQGlow object that owns it, or through glowIn and glowOut notifications that find the node by
 * the id in their payload. The tests share one screen, opened before each of them, and let time
 * pass by running frames at 60 to the second.
 */
#include "../FrameworkTest.h"
#include "framework/glow/NQGlow.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NodeRef.h"

#include <engine/Image.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace {

// A pixel of a texture, x from the left and y from the bottom (textures of
// render targets keep their bottom row first).
struct Rgba {
    int r, g, b, a;
};
// Four bytes to a pixel, row after row: pixel (2, 4) of a texture 12 wide starts at byte (4 * 12 +
// 2) * 4 = 200. The caller must keep x and y inside the texture.
Rgba texel(const engine::Texture* texture, int x, int yFromBottom) {
    const auto& px = texture->getPixels();
    const std::size_t at = (std::size_t(yFromBottom) * std::size_t(texture->getPixelsWide()) + std::size_t(x)) * 4;
    return {px[at], px[at + 1], px[at + 2], px[at + 3]};
}

class Glow : public FrameworkTest {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the screen
    // without checking it again.
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("glow/glow.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
    }
    engine::Node* node(const std::string& name) const {
        return NQLayer::getChildByProperty(screen->getView(), "mirrorId", name);
    }
    engine::Node* lamp() const { return node("lamp"); }
    // Calls the handler directly and not through the notification centre, so the name has to
    // travel in the payload under "notificationId".
    static void post(const std::string& name, engine::Node* target) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(name), "notificationId");
        NodeRef::put(payload, "node", target);
        NQGlow::onGlow(NQS::NotificationData(payload));
    }
    static std::vector<NQGlowSprite*> glowsOf(engine::Node* node) {
        std::vector<NQGlowSprite*> glows;
        for (engine::Node* child : node->getChildren()) {
            if (auto* glow = dynamic_cast<NQGlowSprite*>(child)) glows.push_back(glow);
        }
        return glows;
    }
    // Adds a half before cutting to whole frames, so that a product just below a whole number does
    // not lose one: 0.05 s is 3 frames and 0.55 s is 33.
    static void advance(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    TestScreen* screen = nullptr;
};

TEST_F(Glow, TheBlurWeightsPeakAtTheCentreAndMirrorAboutIt) {
    const NQBlurMatrix matrix = NQGlow::createBlurMatrix(5);
    ASSERT_EQ(matrix.n, 5);
    ASSERT_EQ(matrix.weights.size(), 25u);
    float sum = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            sum += matrix.at(i, j);
            EXPECT_FLOAT_EQ(matrix.at(i, j), matrix.at(j, i));
            // Turning the matrix half way round changes nothing, so the blur spreads equally to
            // opposite sides and the glow is not shifted.
            EXPECT_FLOAT_EQ(matrix.at(i, j), matrix.at(4 - i, 4 - j));
            if (i != 2 || j != 2) {
                EXPECT_LT(matrix.at(i, j), matrix.at(2, 2)) << i << "," << j;
            }
        }
    }
    // The weights are not scaled to add up to 1; the matrix carries their total beside them.
    EXPECT_FLOAT_EQ(matrix.sum, sum);
    // (n/2 + R - distance)^2 with the centre (2, 2) and R = 2√2.
    EXPECT_FLOAT_EQ(matrix.at(2, 2), (2 + 2 * std::sqrt(2.0f)) * (2 + 2 * std::sqrt(2.0f)));
    // The corner is exactly R away from the centre, which leaves n/2 = 2, and 2 squared is 4.
    EXPECT_FLOAT_EQ(matrix.at(0, 0), 4);
    EXPECT_LT(matrix.at(0, 2), matrix.at(1, 2));

    // Size 0 gives an empty matrix with the sum 0, without reading a centre that does not exist.
    EXPECT_EQ(NQGlow::createBlurMatrix(0).weights.size(), 0u);
    EXPECT_EQ(NQGlow::createBlurMatrix(0).sum, 0);
}

TEST_F(Glow, TheWhiteMaskIsTheNodesAlphaInWhiteAtTheCentreOfTwiceItsSize) {
    engine::Sprite* picture = engine::Sprite::create("glow/half_8x4.png");
    ASSERT_NE(picture, nullptr);
    // Position, anchor, scale and rotation are all given values of their own, so the checks at the
    // end can tell a restored node from one that was reset.
    picture->setPosition(30, 40);
    picture->setAnchorPoint(engine::Point{0, 1});
    picture->setScale(2);
    picture->setRotation(90);
    m_scene->addChild(picture);

    engine::Sprite* mask = NQGlow::createWhiteMaskSpriteForNode(picture);
    ASSERT_NE(mask, nullptr);
    // The box (with the node's scale 2, turned) is 8 x 16: the mask is
    // twice that.
    engine::Texture* texture = mask->getTexture();
    // The 8 x 4 picture at scale 2 is 16 x 8, turned by 90 degrees 8 x 16, and doubled 16 x 32.
    ASSERT_EQ(texture->getPixelsWide(), 16);
    ASSERT_EQ(texture->getPixelsHigh(), 32);
    EXPECT_TRUE(mask->isFlipY());
    EXPECT_EQ(mask->getPosition(), (engine::Point{8, 16}));
    // Drawn unscaled and upright at the centre: x 4..11, y 14..17 from the
    // bottom. The picture's left half is opaque, and its top-right pixel.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The centre of the texture is (8, 16), and the upright picture reaches 4 to each side
            // and 2 up and down from it.
            const bool inside = x >= 4 && x < 12 && y >= 14 && y < 18;
            const bool opaque = inside && (x < 8 || (x == 11 && y == 17));
            const Rgba p = texel(texture, x, y);
            ASSERT_EQ(p.a, opaque ? 255 : 0) << x << "," << y;
            // The clear pixels are white too. Only the alpha carries the shape, so blending or
            // blurring cannot pull a dark colour in at the edge.
            ASSERT_EQ(p.r + p.g + p.b, 3 * 255) << "white everywhere, " << x << "," << y;
        }
    }
    // The picture is placed as it was.
    EXPECT_EQ(picture->getPosition(), (engine::Point{30, 40}));
    EXPECT_EQ(picture->getAnchorPoint(), (engine::Point{0, 1}));
    EXPECT_FLOAT_EQ(picture->getScaleX(), 2);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 2);
    EXPECT_FLOAT_EQ(picture->getRotation(), 90);
}

TEST_F(Glow, TheBlurredGlowCoversTheNodeAndASoftEdgeAndIsAdditive) {
    engine::Sprite* glow = NQGlow::createGlowSpriteForNode(lamp(), 5, 50);
    ASSERT_NE(glow, nullptr);
    engine::Texture* texture = glow->getTexture();
    // The blur adds n - 1 = 4 pixels in each direction, 2 on every side, so the picture lies at x
    // 2..9 and y 2..5 of the 12 x 8 texture.
    EXPECT_EQ(texture->getPixelsWide(), 8 + 4);
    EXPECT_EQ(texture->getPixelsHigh(), 4 + 4);
    EXPECT_EQ(glow->getBlendFunc(), engine::kBlendAdditive);
    EXPECT_TRUE(glow->isFlipY());
    EXPECT_EQ(glow->getPosition(), (engine::Point{4, 2}));
    // The silhouette spread over the 5 x 5 shifts: solid over the opaque
    // half, the lone top-right pixel spread to the right edge, and nothing
    // beyond the reach of either (bottom right).
    EXPECT_EQ(texel(texture, 2, 4).a, 255);
    // The lone pixel is at (9, 5) and reaches 2 pixels each way, so x 7..11 and y 3..7. Point (10,
    // 7) is inside that, while (10, 0) and (10, 2) lie below it and right of the opaque half's
    // reach, which ends at x 7.
    EXPECT_GT(texel(texture, 10, 7).a, 0);
    EXPECT_EQ(texel(texture, 10, 0).a, 0);
    EXPECT_EQ(texel(texture, 10, 2).a, 0);

    // n = 1 is the mask itself.
    engine::Sprite* flat = NQGlow::createGlowSpriteForNode(lamp(), 1, 50);
    ASSERT_NE(flat, nullptr);
    // Without a blur the texture keeps the mask's width, twice the node's 8, and not the 8 + n - 1
    // of a blurred one.
    EXPECT_EQ(flat->getTexture()->getPixelsWide(), 16);
}

TEST_F(Glow, ANodesGlowIsMadeOnceAndFadesInAndOut) {
    engine::Node* owner = lamp();
    NQGlow glow(owner);
    engine::Sprite* sprite = glow.getGlow();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), owner);
    EXPECT_EQ(sprite->getZOrder(), 1);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(glow.getGlow(), sprite);

    glow.fadeIn(0.1f);
    advance(0.05f);
    glow.fadeIn(0.1f); // restarts: only one fade runs
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    advance(0.15f);
    EXPECT_EQ(sprite->getOpacity(), NQGlow::kGlowOpacity);
    glow.fadeOut(0.1f);
    advance(0.15f);
    EXPECT_EQ(sprite->getOpacity(), 0);

    glow.animate(0.1f, 0.2f, 0.1f);
    // At 0.2 s the run is in its hold, which lasts from 0.1 to 0.3 s. The next step ends at 0.45
    // s, past the total of 0.4 s.
    advance(0.2f);
    EXPECT_EQ(sprite->getOpacity(), NQGlow::kGlowOpacity);
    advance(0.25f);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->getActionByTag(NQGlow::kFadeTag), nullptr);
}

TEST_F(Glow, TheGlowLeavesWithItsHolder) {
    engine::Node* owner = lamp();
    const std::size_t before = owner->getChildrenCount();
    {
        // The inner block ends the holder's life while its one second fade has barely begun; the
        // sprite has to go with it, running action included.
        NQGlow glow(owner);
        ASSERT_NE(glow.getGlow(), nullptr);
        glow.fadeIn(1);
        EXPECT_EQ(owner->getChildrenCount(), before + 1);
    }
    EXPECT_EQ(owner->getChildrenCount(), before);

    // Nothing to light: no sprite, and the fades do nothing.
    engine::Node* empty = engine::Node::create();
    m_scene->addChild(empty);
    NQGlow none(empty);
    EXPECT_EQ(none.getGlow(), nullptr);
    none.fadeIn(0.1f);
    none.animate(0.1f, 0.1f, 0.1f);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(Glow, GlowInReusesOneSpriteAndGlowOutRemovesIt) {
    engine::Node* owner = lamp();
    post("glowIn", owner);
    std::vector<NQGlowSprite*> glows = glowsOf(owner);
    ASSERT_EQ(glows.size(), 1u);
    NQGlowSprite* glow = glows[0];
    EXPECT_EQ(owner->getChildren().back(), glow) << "above the node's children";
    EXPECT_EQ(glow->getTexture()->getPixelsWide(), 16) << "unblurred";
    EXPECT_EQ(glow->getBlendFunc(), engine::kBlendAdditive);
    EXPECT_EQ(glow->getOpacity(), 0);
    advance(0.55f); // the lamp's "glowDuration"
    // 456 does not fit in a byte: 456 - 256 leaves 200.
    EXPECT_EQ(glow->getOpacity(), 456 & 0xFF) << "the low byte of \"glowOpacity\"";

    post("glowIn", owner);
    EXPECT_EQ(glowsOf(owner), (std::vector<NQGlowSprite*>{glow}));

    post("glowOut", owner);
    // Glowing out removes the sprite only after the fade: it is still a child at 0.25 s and gone
    // by 0.6 s. The glow pointer must not be used after that.
    advance(0.25f);
    EXPECT_EQ(glowsOf(owner).size(), 1u) << "still fading";
    advance(0.35f);
    EXPECT_TRUE(glowsOf(owner).empty());
}

TEST_F(Glow, ANodeWithoutSettingsGlowsTo100InAQuarterSecond) {
    // The lamp's first child has no glow settings of its own, and those of its parent are not
    // taken over.
    engine::Node* picture = lamp()->getChildren()[0];
    post("glowIn", picture);
    ASSERT_EQ(glowsOf(picture).size(), 1u);
    advance(0.2f);
    EXPECT_LT(glowsOf(picture)[0]->getOpacity(), 100);
    advance(0.1f);
    EXPECT_EQ(glowsOf(picture)[0]->getOpacity(), 100);

    // The payload also comes through the system's centre.
    NQS::NotificationRegistration registration = NQS::NotificationCenter::m_sharedInstance.observe(
        "glowOut", this,
        [](const std::string& name, const NQS::NotificationData& data) { NQGlow::onGlow(name, data); });
    engine::Dictionary* payload = engine::Dictionary::create();
    // No "notificationId" is put in here: the centre hands the name to the observer, which passes
    // it on as its own argument.
    NodeRef::put(payload, "node", picture);
    NQS::NotificationCenter::m_sharedInstance.postNotification("glowOut", NQS::NotificationData(payload));
    advance(0.3f);
    EXPECT_TRUE(glowsOf(picture).empty());
}

TEST_F(Glow, NoGlowForAFlatNodeAStaleNodeOrNoNode) {
    engine::Node* flatNode = node("flat");
    ASSERT_NE(flatNode, nullptr);
    const std::size_t children = flatNode->getChildrenCount();
    post("glowIn", flatNode);
    EXPECT_EQ(flatNode->getChildrenCount(), children);

    // A node that is gone: its id finds nothing.
    const std::string goneId = std::to_string(engine::Node::create()->objectId());
    frame(); // the pool lets it go
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("glowIn"), "notificationId");
    payload->setObject(engine::String::create(goneId), "node");
    EXPECT_NO_THROW(NQGlow::onGlow(NQS::NotificationData(payload)));
    EXPECT_EQ(NQGlow::atollnode(goneId), nullptr);

    EXPECT_EQ(NQGlow::atollnode(nullptr), nullptr);
    EXPECT_EQ(NQGlow::atollnode("not a node"), nullptr);
    EXPECT_EQ(NQGlow::atollnode(std::to_string(lamp()->objectId())), lamp());
    EXPECT_TRUE(logged("atollnode str="));
    // Neither data without a dictionary nor an empty dictionary names a node, and both calls must
    // simply return.
    NQGlow::onGlow(NQS::NotificationData());
    NQGlow::onGlow(NQS::NotificationData(engine::Dictionary::create()));
}

} // namespace
