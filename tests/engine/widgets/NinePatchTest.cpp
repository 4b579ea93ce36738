// Nine-patch sprites: corners keep their size, edges and centre stretch.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/NinePatchSprite.h"
#include "engine/PixelCanvas.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Draws a 3 by 3 picture of nine distinct pixels through a nine-patch sprite and reads the result
// back as text, so a misplaced or wrongly stretched part shows up as a wrong letter.
// letteredSource makes the picture, and lettersOf draws a node at the origin and turns red values
// back into letters. The tests compare these rows, or a single tinted pixel, with what they
// expect.
class NinePatchTest : public enginetest::EngineTest {};

// A 3 x 3 source whose pixels are told apart by their red channel:
// 'a' .. 'i', top row first.
Sprite* letteredSource() {
    enginetest::Pixels pixels;
    for (char c = 'a'; c <= 'i'; ++c) pixels.insert(pixels.end(), {std::uint8_t(c), 0, 0, 255});
    // Nearest filtering keeps stretched pixels pure; blending neighbours could give red values
    // that belong to another letter or to none.
    return Sprite::createWithTexture(enginetest::textureOf(pixels, 3, 3, TextureFilter::Nearest));
}

std::vector<std::string> lettersOf(Node* node, int w, int h) {
    PixelCanvas canvas(w, h);
    node->setAnchorPoint(Point{0, 0});
    node->visit(canvas, AffineTransform::identity());
    std::vector<std::string> rows;
    // Canvas y grows upwards, so counting down puts the top row first, as in the expected lists.
    for (int y = h - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < w; ++x) row += char(canvas.pixelAt(x, y) >> 24 ? canvas.pixelAt(x, y) >> 24 : '.');
        rows.push_back(row);
    }
    return rows;
}

TEST_F(NinePatchTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    struct Case {
        const char* name;
        Rect insets;
        Size size;
        std::vector<std::string> expected;
    };
    // At 5 by 4 the one-pixel borders leave 3 by 2 for the middle, giving "abbbc" over two "deeef"
    // rows; at 2 by 2 nothing is left and just the corners remain.
    const Case cases[] = {
        {"stretched", Rect{1, 1, 1, 1}, Size{5, 4}, {"abbbc", "deeef", "deeef", "ghhhi"}},
        {"default thirds", Rect{}, Size{4, 3}, {"abbc", "deef", "ghhi"}},
        {"smaller than its borders", Rect{1, 1, 1, 1}, Size{2, 2}, {"ac", "gi"}},
        {"natural size", Rect{1, 1, 1, 1}, Size{3, 3}, {"abc", "def", "ghi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NinePatchSprite* patch = NinePatchSprite::create();
        ASSERT_TRUE(patch->initWithSprite(letteredSource(), c.insets));
        EXPECT_EQ(patch->getContentSize(), (Size{3, 3}));
        patch->setPreferredSize(c.size);
        EXPECT_EQ(lettersOf(patch, int(c.size.width), int(c.size.height)), c.expected);
    }
}

TEST_F(NinePatchTest, ColourAndOpacityTintTheWholePicture) {
    NinePatchSprite* patch = NinePatchSprite::create();
    ASSERT_TRUE(patch->initWithSprite(letteredSource(), Rect{1, 1, 1, 1}));
    patch->setPreferredSize(Size{4, 4});
    patch->setColor(Color3B{128, 255, 255});
    // Source one and destination zero write the sprite's pixel as it is, so the canvas shows tint
    // and opacity unmixed: red 97 * 128 / 255 rounds to 49, and opacity 51 becomes the alpha
    // without darkening the red.
    patch->setBlendFunc(BlendFunc{blend::kOne, blend::kZero});
    patch->setOpacity(51);
    PixelCanvas canvas(4, 4);
    patch->setAnchorPoint(Point{0, 0});
    patch->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(0, 3), enginetest::rgba(49, 0, 0, 51)); // 'a' (97) at half red
    EXPECT_EQ(NinePatchSprite::create("no_such_picture.png"), nullptr);
}

} // namespace
