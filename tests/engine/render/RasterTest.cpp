// The CPU rasteriser: blending, sampling, transforms, render targets and
// their read-back.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PixelCanvas.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::Pixels;
using enginetest::rgba;
using enginetest::textureOf;

namespace {

// Draws sprites, layers, quads and triangles on small canvases and compares the resulting pixels
// with values worked out by hand or with a second way of drawing the same thing. Texture rows are
// given top first while canvas rows count from the bottom, so expected values often look upside
// down. The render texture tests draw between begin and end, then compare the raw read-back, the
// texture, an image or a saved file. Most shapes are placed so that pixel centres meet texel
// centres, which keeps the results exact.
class RasterTest : public enginetest::EngineTest {};

// A case's name gives the source factor, then the destination factor. Both apply to alpha as well
// as to the colours.
struct BlendCase {
    const char* name;
    BlendFunc blend;
    // Results for the texels top-left, top-right, bottom-left, bottom-right.
    std::uint32_t expected[4];
};

// Worked for the half-transparent green over (100, 150, 200, 128) in the first case: red is 100 ·
// 127/255 = 50, green 128 + 150 · 127/255 = 203, blue 200 · 127/255 = 100, and alpha 128 · 128/255
// + 128 · 127/255 = 128.
TEST_F(RasterTest, EachBlendPairCombinesSourceAndDestinationAsExpected) {
    // Opaque red, half-transparent green, transparent blue, a quarter-opaque orange.
    const Pixels texels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 200, 100, 50, 64};
    const BlendCase cases[] = {
        {"src alpha, one minus src alpha",
         {blend::kSrcAlpha, blend::kOneMinusSrcAlpha},
         {rgba(255, 0, 0, 255), rgba(50, 203, 100, 128), rgba(100, 150, 200, 128), rgba(125, 137, 162, 112)}},
        {"one, one minus src alpha",
         {blend::kOne, blend::kOneMinusSrcAlpha},
         {rgba(255, 0, 0, 255), rgba(50, 255, 100, 192), rgba(100, 150, 255, 128), rgba(255, 212, 200, 160)}},
        {"src alpha, one",
         {blend::kSrcAlpha, blend::kOne},
         {rgba(255, 150, 200, 255), rgba(100, 255, 200, 192), rgba(100, 150, 200, 128), rgba(150, 175, 213, 144)}},
        {"zero, one minus src alpha",
         {blend::kZero, blend::kOneMinusSrcAlpha},
         {rgba(0, 0, 0, 0), rgba(50, 75, 100, 64), rgba(100, 150, 200, 128), rgba(75, 112, 150, 96)}},
        {"dst alpha, zero",
         {blend::kDstAlpha, blend::kZero},
         {rgba(128, 0, 0, 128), rgba(0, 128, 0, 64), rgba(0, 0, 128, 0), rgba(100, 50, 25, 32)}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas(2, 2);
        // The background is half transparent so that a destination alpha factor differs from one:
        // opaque red under "dst alpha, zero" becomes 255 · 128/255 = 128.
        canvas.clear(Color4B{100, 150, 200, 128});
        Sprite* sprite = Sprite::createWithTexture(textureOf(texels, 2, 2));
        // A sprite is anchored at its centre, so the 2 x 2 picture at (1, 1) covers the canvas
        // exactly, one texel to a pixel.
        sprite->setPosition(1, 1);
        sprite->setBlendFunc(c.blend);
        sprite->visit(canvas, AffineTransform::identity());
        // Canvas rows count from the bottom.
        EXPECT_EQ(canvas.pixelAt(0, 1), c.expected[0]);
        EXPECT_EQ(canvas.pixelAt(1, 1), c.expected[1]);
        EXPECT_EQ(canvas.pixelAt(0, 0), c.expected[2]);
        EXPECT_EQ(canvas.pixelAt(1, 0), c.expected[3]);
    }
}

TEST_F(RasterTest, TintAndOpacityMultiplyEveryTexel) {
    PixelCanvas canvas(1, 1);
    Sprite* sprite = Sprite::createWithTexture(textureOf({200, 100, 50, 255}, 1, 1));
    sprite->setPosition(0.5f, 0.5f);
    sprite->setColor(Color3B{255, 128, 0});
    sprite->setOpacity(255);
    // Replacing the destination shows the tinted source itself: 100 · 128/255 gives 50 in green,
    // and the zero tint removes blue. It also lets the second visit overwrite the first.
    sprite->setBlendFunc(BlendFunc{blend::kOne, blend::kZero});
    sprite->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(0, 0), rgba(200, 50, 0, 255));

    sprite->setOpacity(51);
    // With this on, opacity scales the colour channels too. Without it red would stay at 200,
    // since the replacing blend does not multiply colour by alpha.
    sprite->setOpacityModifyRGB(true);
    sprite->visit(canvas, AffineTransform::identity());
    // Colour (51, 26, 0) from the opacity, then times the texel.
    EXPECT_EQ(canvas.pixelAt(0, 0), rgba(40, 10, 0, 51));
}

// The point is truncated to a pixel index when read, so 39.5 means pixel 39 and 45 means pixel 45.
struct Probe {
    float x, y;          // world point
    std::uint32_t color; // expected pixel there
};

// Rotation is in degrees and positive values turn clockwise.
struct TransformCase {
    const char* name;
    float rotation, scaleX, scaleY;
    bool flipX;
    std::vector<Probe> probes;
};

// At scale 10 the 2 x 2 sprite spans 40 to 60 on both axes, so the probe at 39.5 misses and the
// one at 40.5 hits. Stretched by 15 and 5 it spans 35 to 65 by 45 to 55. The flip applies before
// the turn: green moves to the top left first, and the clockwise quarter turn then carries it to
// the top right.
TEST_F(RasterTest, RotatedScaledSpriteLandsWhereItsTransformSays) {
    const std::uint32_t red = rgba(255, 0, 0, 255), green = rgba(0, 255, 0, 255), blue = rgba(0, 0, 255, 255),
                        white = rgba(255, 255, 255, 255), none = rgba(0, 0, 0, 0);
    // Top-left red, top-right green, bottom-left blue, bottom-right white.
    const Pixels quadrants = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TransformCase cases[] = {
        {"scaled 10",
         0,
         10,
         10,
         false,
         {{45, 55, red},
          {55, 55, green},
          {45, 45, blue},
          {55, 45, white},
          {39.5f, 50, none},
          {40.5f, 45, blue},
          {59.5f, 45, white},
          {60.5f, 50, none}}},
        {"a quarter turn clockwise",
         90,
         10,
         10,
         false,
         {{55, 55, red}, {55, 45, green}, {45, 45, white}, {45, 55, blue}}},
        {"half a turn", 180, 10, 10, false, {{55, 45, red}, {45, 45, green}, {55, 55, blue}, {45, 55, white}}},
        {"stretched wide",
         0,
         15,
         5,
         false,
         {{36, 52, red}, {64, 52, green}, {36, 48, blue}, {64, 48, white}, {34.5f, 50, none}, {50, 55.5f, none}}},
        {"flipped and turned", 90, 10, 10, true, {{55, 55, green}, {55, 45, red}, {45, 45, blue}, {45, 55, white}}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas(100, 100);
        // Nearest sampling keeps the quadrants flat. Smooth sampling would already mix in a
        // neighbour at pixel 45, whose centre falls at texel 0.55, just past the texel's centre at
        // 0.5.
        Sprite* sprite = Sprite::createWithTexture(textureOf(quadrants, 2, 2, TextureFilter::Nearest));
        sprite->setPosition(50, 50);
        sprite->setRotation(c.rotation);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setFlipX(c.flipX);
        sprite->visit(canvas, AffineTransform::identity());
        for (const Probe& p : c.probes)
            EXPECT_EQ(canvas.pixelAt(int(p.x), int(p.y)), p.color) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(RasterTest, SmoothSamplingBlendsNeighbouringTexels) {
    // Two texels stretched over four pixels: the inner pixels mix them.
    PixelCanvas canvas(4, 1);
    Sprite* sprite = Sprite::createWithTexture(textureOf({0, 0, 0, 255, 200, 100, 40, 255}, 2, 1));
    // Anchored at its corner, the sprite grows from the origin and fills pixels 0 to 3 without
    // being moved.
    sprite->setAnchorPoint(Point{0, 0});
    sprite->setScaleX(2);
    sprite->setBlendFunc(BlendFunc{blend::kOne, blend::kZero});
    sprite->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(0, 0), rgba(0, 0, 0, 255));
    // The pixel's centre, 1.5, maps to texel position 0.75. That is a quarter of the way from the
    // first texel's centre (0.5) to the second's (1.5), so red is 200 / 4 = 50.
    EXPECT_EQ(canvas.pixelAt(1, 0), rgba(50, 25, 10, 255));
    EXPECT_EQ(canvas.pixelAt(2, 0), rgba(150, 75, 30, 255));
    // Position 1.75 lies past the last texel's centre, so there is no neighbour to mix with and
    // the edge texel is returned unchanged.
    EXPECT_EQ(canvas.pixelAt(3, 0), rgba(200, 100, 40, 255));

    // The filter belongs to the texture, so the same sprite now samples the nearest texel:
    // positions 0.75 and 1.25 fall in the first and second texel.
    sprite->getTexture()->setAliasTexParameters();
    sprite->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(1, 0), rgba(0, 0, 0, 255));
    EXPECT_EQ(canvas.pixelAt(2, 0), rgba(200, 100, 40, 255));
}

TEST_F(RasterTest, AnUprightQuadGivesTheBytesOfTheSameQuadWithItsAxesSwapped) {
    // An upright quad is drawn with each column's and row's sample worked
    // out once; the same quad described with its u and v axes swapped takes
    // the per-pixel path and must give the same bytes: partly clear texels
    // over a coloured background, texel-centre and in-between samples,
    // flips, a clip, a far quad.
    Pixels texels;
    // Alpha cycles through opaque, clear and a value in between (58 at i = 2, 166 at i = 14), so
    // every row of five texels has all three kinds.
    for (int i = 0; i < 5 * 3; ++i)
        texels.insert(texels.end(), {std::uint8_t(i * 17), std::uint8_t(255 - i * 13), std::uint8_t(i * 29 % 256),
                                     std::uint8_t(i % 3 == 0   ? 255
                                                  : i % 3 == 1 ? 0
                                                               : 40 + i * 9)});
    struct Case {
        const char* name;
        Quad corners;   // bl, br, tl, tr in points
        Point tbl, ttr; // texture coordinates of bl and tr
        bool clip;
    };
    // Texture v counts from the top, so a bottom left of (0, 3) and a top right of (5, 0) show the
    // whole 5 x 3 texture upright. The flipped case runs both axes the other way.
    const Case cases[] = {
        {"one texel a pixel", {{10, 10}, {15, 10}, {10, 13}, {15, 13}}, {0, 3}, {5, 0}, false},
        {"stretched, fractional place",
         {{3.3f, 2.6f}, {40.1f, 2.6f}, {3.3f, 30.9f}, {40.1f, 30.9f}},
         {0, 3},
         {5, 0},
         false},
        {"part of the texture, flipped both ways",
         {{-4, 5}, {50, 5}, {-4, 44}, {50, 44}},
         {4.6f, 0.2f},
         {0.3f, 2.7f},
         false},
        {"clipped", {{0, 0}, {64, 0}, {0, 48}, {64, 48}}, {0, 3}, {5, 0}, true},
        {"far off", {{-1e9f, -1e9f}, {1e9f, -1e9f}, {-1e9f, 1e9f}, {1e9f, 1e9f}}, {0, 3}, {5, 0}, false},
    };
    for (TextureFilter filter : {TextureFilter::Smooth, TextureFilter::Nearest}) {
        Texture* texture = textureOf(texels, 5, 3, filter);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Quad& q = c.corners;
            // The two remaining corners follow from the given ones: (0, 3) and (5, 0) make the
            // bottom right (5, 3) and the top left (0, 0).
            TexturedQuad upright{
                q, {c.tbl, {c.ttr.x, c.tbl.y}, {c.tbl.x, c.ttr.y}, c.ttr}, Color4B{255, 255, 255, 255}, kBlendAlpha};
            TexturedQuad swapped = upright;
            // Bottom right and top left trade places in the corners and in the texels alike. Each
            // point of the quad therefore keeps its texel and only the order of description
            // changes; swapping just one of the two would transpose the picture.
            swapped.corners = {q.bl, q.tl, q.br, q.tr};
            swapped.texels = {upright.texels.bl, upright.texels.tl, upright.texels.br, upright.texels.tr};
            PixelCanvas a(64, 48), b(64, 48);
            for (PixelCanvas* canvas : {&a, &b}) {
                // Both canvases start from the same varied bytes, alpha included, which wrap at
                // 256. A plain background could hide a difference in blending.
                for (std::size_t i = 0; i < canvas->pixels().size(); ++i) canvas->pixels()[i] = std::uint8_t(i * 7);
                // The clip's edges fall between pixels (7.5 to 27.5 by 3.2 to 33.2), so both paths
                // must also round them alike.
                if (c.clip) canvas->pushClip(Rect{7.5f, 3.2f, 20, 30});
            }
            a.drawTexturedQuad(*texture, upright);
            b.drawTexturedQuad(*texture, swapped);
            // Whole buffers are compared, so a stray pixel outside the quad fails as well.
            EXPECT_EQ(a.pixels(), b.pixels()) << (filter == TextureFilter::Smooth ? "smooth" : "nearest");
        }
    }
}

TEST_F(RasterTest, ACoverageTextureDrawsAsWhiteWithItsCoverageAsAlpha) {
    // Text's textures keep one byte a pixel; every path of the rasteriser
    // must draw them as the white RGBA texture of the same alpha: upright
    // (texel centres and between them), turned, tinted under another blend,
    // a triangle, both filters, over a coloured background.
    Pixels coverage, white;
    // Coverage mixes clear, full and partial values: i = 4 gives 0, i = 5 gives 255 and i = 6
    // gives 102. The same byte then becomes the alpha of the white RGBA texel.
    for (int i = 0; i < 5 * 3; ++i) {
        coverage.push_back(std::uint8_t(i % 4 == 0 ? 0 : i % 4 == 1 ? 255 : i * 17));
        white.insert(white.end(), {255, 255, 255, coverage.back()});
    }
    const Color4B plain{255, 255, 255, 255};
    // Texture corners in the order bottom left, bottom right, top left, top right, with v counting
    // down from the top row.
    const Quad full{{0, 3}, {5, 3}, {0, 0}, {5, 0}};
    struct Case {
        const char* name;
        Quad corners;
        Color4B color;
        BlendFunc blend;
    };
    const Case cases[] = {
        {"one texel a pixel", {{10, 10}, {15, 10}, {10, 13}, {15, 13}}, plain, kBlendAlpha},
        {"stretched, fractional place",
         {{3.3f, 2.6f}, {40.1f, 2.6f}, {3.3f, 30.9f}, {40.1f, 30.9f}},
         plain,
         kBlendAlpha},
        {"turned", {{20, 2}, {50, 14}, {8, 32}, {38, 44}}, plain, kBlendAlpha},
        {"tinted, added",
         {{3, 3}, {60, 3}, {3, 40}, {60, 40}},
         Color4B{200, 40, 90, 180},
         {blend::kSrcAlpha, blend::kOne}},
    };
    for (TextureFilter filter : {TextureFilter::Smooth, TextureFilter::Nearest}) {
        auto* held = new Texture;
        ASSERT_TRUE(held->initWithCoverage(coverage, 5, 3));
        held->setFilter(filter);
        held->autorelease();
        // Fifteen bytes for 5 x 3 texels, where RGBA would take sixty: the coverage is stored as
        // given and not widened.
        EXPECT_EQ(held->getPixels().size(), coverage.size());
        EXPECT_EQ(held->getBytesPerTexel(), 1u);
        const Texture* rgbaTexture = textureOf(white, 5, 3, filter);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            PixelCanvas a(64, 48), b(64, 48);
            for (PixelCanvas* canvas : {&a, &b})
                for (std::size_t i = 0; i < canvas->pixels().size(); ++i) canvas->pixels()[i] = std::uint8_t(i * 7);
            const TexturedQuad quad{c.corners, full, c.color, c.blend};
            a.drawTexturedQuad(*held, quad);
            b.drawTexturedQuad(*rgbaTexture, quad);
            // The triangle is the quad's upper left half, drawn over the quad already on the
            // canvas. The two canvases must still match after both steps, so the comparison below
            // covers both.
            const TexturedTriangle triangle{
                {c.corners.bl, c.corners.tr, c.corners.tl}, {full.bl, full.tr, full.tl}, c.color, c.blend};
            a.drawTexturedTriangle(*held, triangle);
            b.drawTexturedTriangle(*rgbaTexture, triangle);
            EXPECT_EQ(a.pixels(), b.pixels()) << (filter == TextureFilter::Smooth ? "smooth" : "nearest");
        }
    }
    auto* wrong = new Texture;
    EXPECT_FALSE(wrong->initWithCoverage(Pixels(14), 5, 3)); // one byte short
    // This texture was never put in the autorelease pool, so the test gives up its own reference.
    wrong->release();
}

TEST_F(RasterTest, ColorLayerFillsItsContentRectangle) {
    PixelCanvas canvas(4, 4);
    ColorLayer* layer = ColorLayer::create(Color4B{10, 20, 30, 255}, 2, 3);
    layer->setPosition(1, 0);
    layer->visit(canvas, AffineTransform::identity());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A layer's position is its bottom left corner, unlike a sprite's centre: at (1, 0)
            // with size 2 x 3 it fills columns 1 and 2 and rows 0 to 2.
            const bool inside = x >= 1 && x < 3 && y < 3;
            EXPECT_EQ(canvas.pixelAt(x, y), inside ? rgba(10, 20, 30, 255) : 0u) << x << ", " << y;
        }
}

// Sizes and positions come from content; far beyond the canvas they still
// draw what the geometry says (converting them to pixels must stay defined).
TEST_F(RasterTest, HugeSizesAndFarPositionsDrawWhatTheGeometrySays) {
    PixelCanvas canvas(4, 4);
    const Color4B teal{10, 20, 30, 255};
    ColorLayer::create(teal, 1e30f, 1e30f)->visit(canvas, AffineTransform::identity());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.pixelAt(x, y), rgba(10, 20, 30, 255)) << x << ", " << y;

    PixelCanvas far(4, 4);
    // The left edge at -5e9 is beyond the range of a 32-bit integer, but the right edge is still
    // near 1e20, so the layer covers the canvas.
    ColorLayer* layer = ColorLayer::create(teal, 1e20f, 4);
    layer->setPosition(-5e9f, 0);
    layer->visit(far, AffineTransform::identity());
    EXPECT_EQ(far.pixelAt(0, 0), rgba(10, 20, 30, 255));
    // Now the right edge lies near -1e20, left of the canvas, and nothing may be drawn.
    layer->setPosition(-2e20f, 0);
    PixelCanvas beyond(4, 4);
    layer->visit(beyond, AffineTransform::identity());
    EXPECT_EQ(beyond.pixelAt(0, 0), 0u);

    // Texels far outside the texture sample its edge, with either filter.
    for (TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Smooth}) {
        PixelCanvas sampled(3, 1);
        Texture* texture = textureOf({1, 2, 3, 255, 200, 100, 40, 255}, 2, 1, filter);
        // Pixels 0 and 2 sample far to the left and must give the first texel; pixel 1 samples far
        // to the right and must give the last.
        const float farTexels[] = {-5e9f, 3e9f, -1e30f};
        for (int i = 0; i < 3; ++i) {
            const Point t{farTexels[i], 0.5f};
            // All four corners share one texture point, so the whole one-pixel quad samples that
            // single place.
            TexturedQuad quad{Quad{{float(i), 0}, {float(i + 1), 0}, {float(i), 1}, {float(i + 1), 1}},
                              Quad{t, t, t, t}, Color4B{255, 255, 255, 255}, BlendFunc{blend::kOne, blend::kZero}};
            sampled.drawTexturedQuad(*texture, quad);
        }
        EXPECT_EQ(sampled.pixelAt(0, 0), rgba(1, 2, 3, 255));
        EXPECT_EQ(sampled.pixelAt(2, 0), rgba(1, 2, 3, 255));
        EXPECT_EQ(sampled.pixelAt(1, 0), rgba(200, 100, 40, 255));
    }
}

TEST_F(RasterTest, SolidQuadBlendsItsCornerColoursAcrossThePixels) {
    PixelCanvas canvas(2, 2);
    // Corner order is bottom left, bottom right, top left, top right: red grows to the right and
    // green grows upwards.
    const Color4B colors[4] = {{0, 0, 0, 255}, {200, 0, 0, 255}, {0, 200, 0, 255}, {200, 200, 0, 255}};
    canvas.drawSolidQuad(Quad{{0, 0}, {2, 0}, {0, 2}, {2, 2}}, colors, BlendFunc{blend::kOne, blend::kZero});
    EXPECT_EQ(canvas.pixelAt(0, 0), rgba(50, 50, 0, 255));
    // This pixel's centre is three quarters across and one quarter up, giving red 200 · 0.75 = 150
    // and green 200 · 0.25 = 50.
    EXPECT_EQ(canvas.pixelAt(1, 0), rgba(150, 50, 0, 255));
    EXPECT_EQ(canvas.pixelAt(0, 1), rgba(50, 150, 0, 255));
    EXPECT_EQ(canvas.pixelAt(1, 1), rgba(150, 150, 0, 255));
}

// A picture as the paint canvas holds it: opaque colours and cleared
// (all zero) pixels, rows bottom-up.
const Pixels kPainting = {
    255, 0, 0, 255, 0,  0,  0,  0,   10, 20, 30, 255, //
    0,   0, 0, 0,   60, 60, 60, 255, 1,  2,  3,  255, //
};

TEST_F(RasterTest, CopyRoundTripThroughRenderTextureIsByteExact) {
    struct Case {
        const char* name;
        TextureFilter filter;
        BlendFunc blend;
        Pixels picture;
    };
    // Opaque and all-zero pixels survive alpha blending onto a cleared target unchanged. Partial
    // alpha does not (250 at alpha 253 would come out as 248), so the last picture uses the
    // replacing blend.
    const Case cases[] = {
        {"painting, nearest, alpha blend", TextureFilter::Nearest, kBlendAlpha, kPainting},
        {"painting, smooth, alpha blend", TextureFilter::Smooth, kBlendAlpha, kPainting},
        {"any alpha, replacing blend",
         TextureFilter::Nearest,
         BlendFunc{blend::kOne, blend::kZero},
         {1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 6, 0, 0, 0, 1, 128, 64, 32, 16, 77, 66, 55, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture* target = RenderTexture::create(3, 2);
        ASSERT_NE(target, nullptr);
        // Bottom-up rows shown through a vertically flipped sprite come out upright.
        Sprite* sprite = Sprite::createWithTexture(textureOf(c.picture, 3, 2, c.filter));
        sprite->setFlipY(true);
        sprite->setBlendFunc(c.blend);
        // Centred on the 3 x 2 target, each pixel centre meets a texel centre, which is why even
        // the smooth filter returns exact bytes.
        sprite->setPosition(1.5f, 1);
        target->beginWithClear(0, 0, 0, 0);
        target->drawNode(sprite);
        // Reading is allowed before end() and already sees what was drawn; the same bytes must
        // remain after it.
        EXPECT_EQ(target->readPixels(0, 0, 3, 2), c.picture);
        target->end();
        EXPECT_EQ(target->readPixels(0, 0, 3, 2), c.picture);
        // The target's texture holds its rows bottom-up too, in the same order as the raw
        // read-back.
        EXPECT_EQ(target->getTexture()->getPixels(), c.picture);
    }
}

TEST_F(RasterTest, ReadBackRowOrderIsBottomUpRawAndTopFirstAsImage) {
    RenderTexture* target = RenderTexture::create(1, 2);
    // Clear colours are floats from 0 to 1, so this is opaque blue. The red layer then covers the
    // bottom row and leaves blue on top.
    target->beginWithClear(0, 0, 1, 1);
    target->drawNode(ColorLayer::create(Color4B{255, 0, 0, 255}, 1, 1)); // the bottom row
    target->end();

    const Pixels raw = target->readPixels(0, 0, 1, 2);
    EXPECT_EQ(raw, (Pixels{255, 0, 0, 255, 0, 0, 255, 255}));
    // Parts outside the picture read as zero.
    EXPECT_EQ(target->readPixels(-1, 1, 2, 2), (Pixels{0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The image is turned over on the way out: its row 0 is the picture's top row, here blue.
    Image* image = target->createImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelAt(0, 0), rgba(0, 0, 255, 255));
    EXPECT_EQ(image->pixelAt(0, 1), rgba(255, 0, 0, 255));

    // The target's own sprite shows the picture upright.
    PixelCanvas screen(3, 4);
    // Centred at (1.5, 2), the 1 x 2 picture covers column 1 in rows 1 and 2 of the screen.
    target->setPosition(1.5f, 2);
    target->visit(screen, AffineTransform::identity());
    EXPECT_EQ(screen.pixelAt(1, 1), rgba(255, 0, 0, 255));
    EXPECT_EQ(screen.pixelAt(1, 2), rgba(0, 0, 255, 255));

    // Fading the target fades what it shows.
    target->setOpacity(0);
    PixelCanvas faded(3, 4);
    target->visit(faded, AffineTransform::identity());
    EXPECT_EQ(faded.pixelAt(1, 1), 0u);
}

TEST_F(RasterTest, AlphaOnlyColorMaskLeavesColourUntouched) {
    RenderTexture* mask = RenderTexture::create(2, 1);
    mask->beginWithClear(1, 1, 1, 0);
    // The mask comes after the clear to transparent white. Set earlier, it would have kept the
    // white from being written, because clearing obeys it.
    mask->setColorMask(ColorMask{false, false, false, true});
    Sprite* shape = Sprite::createWithTexture(textureOf({30, 40, 50, 255, 200, 0, 0, 128}, 2, 1));
    shape->setPosition(1, 0.5f);
    mask->drawNode(shape);
    mask->end();
    // Alpha blends as usual (a · a); the white stays.
    EXPECT_EQ(mask->readPixels(0, 0, 2, 1), (Pixels{255, 255, 255, 255, 255, 255, 255, 64}));

    // This runs after end(), so clear() works on its own and the mask is still in force: alpha
    // becomes 128 and the white stays.
    mask->clear(0, 0, 0, 0.5f); // clearing obeys the mask as well
    EXPECT_EQ(mask->readPixels(0, 0, 2, 1), (Pixels{255, 255, 255, 128, 255, 255, 255, 128}));
}

TEST_F(RasterTest, DrawingOutsideBeginAndEndIsRefused) {
    RenderTexture* target = RenderTexture::create(1, 1);
    // Without begin() the call leaves the target as it was, all zero, and logs a message.
    target->drawNode(ColorLayer::create(Color4B{255, 0, 0, 255}, 1, 1));
    EXPECT_EQ(target->readPixels(0, 0, 1, 1), (Pixels{0, 0, 0, 0}));
    EXPECT_TRUE(Log::contains("call begin() first"));
    // A target without width is refused with null, so callers have to check the result of
    // create().
    EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
}

TEST_F(RasterTest, NarrowFormatTargetsReadBackWhatTheFormatHolds) {
    RenderTexture* target = RenderTexture::create(1, 1, PixelFormat::RGB565);
    target->beginWithClear(0.5f, 0.5f, 0.5f, 1);
    target->end();
    const Pixels raw = target->readPixels(0, 0, 1, 1);
    // Raw read-back and texture agree because both show the colour after it has passed through the
    // narrow format.
    EXPECT_EQ(raw, target->getTexture()->getPixels());
    // The nearest levels, 15 and 16 of 31, stand for about 123 and 132.
    EXPECT_NE(raw[0], 128); // five bits of red cannot hold 128
}

TEST_F(RasterTest, AnRgbaTargetsTextureShowsItsPixelsInPlaceAndOutlivesIt) {
    const Pixels red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    Pixels picture = red;
    picture.insert(picture.end(), green.begin(), green.end());
    picture.insert(picture.end(), blue.begin(), blue.end());
    // A pool of its own lets the test choose when the target dies: popping it releases the
    // autoreleased objects made from here on.
    AutoreleasePool::push();
    RenderTexture* target = RenderTexture::create(3, 1);
    ASSERT_NE(target, nullptr);
    Texture* texture = target->getTexture();
    // This reference keeps the texture alive past the pop below.
    texture->retain();
    Sprite* source = Sprite::createWithTexture(textureOf(picture, 3, 1, TextureFilter::Nearest));
    source->setPosition(1.5f, 0.5f);
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(source);
    target->end();
    // No copy at end(): the texture's pixels are the target's.
    EXPECT_TRUE(texture->sharesPixels());
    // The addresses are compared, not the contents: equal bytes in two buffers would not prove
    // sharing.
    EXPECT_EQ(&texture->getPixels(), &target->canvas().pixels());

    // Pixels given to the texture show until the next end().
    const Pixels black(12, 0);
    // The new pixels belong to the texture alone. The target still reads back its own picture, so
    // the two are apart until the next end().
    ASSERT_TRUE(texture->replacePixels(black));
    EXPECT_EQ(texture->getPixels(), black);
    EXPECT_EQ(target->readPixels(0, 0, 3, 1), picture);
    // begin() does not clear, so an empty begin and end keeps the picture and makes the texture
    // show it again.
    target->begin();
    target->end();
    EXPECT_EQ(texture->getPixels(), picture);

    // Drawn into itself one pixel to the right, replacing: the texture is
    // sampled as the pixels were at the draw (red, red, green), not as they
    // are being written (which would spread the red over every pixel).
    Sprite* self = Sprite::createWithTexture(texture);
    self->getTexture()->setAliasTexParameters();
    self->setBlendFunc(BlendFunc{blend::kOne, blend::kZero});
    // Centred at 2.5, the three-pixel sprite covers 1 to 4. Pixel 0 keeps its red, pixels 1 and 2
    // take the old red and green, and the blue falls off the right edge.
    self->setPosition(2.5f, 0.5f);
    target->begin();
    target->drawNode(self);
    target->end();
    Pixels shifted = red;
    shifted.insert(shifted.end(), red.begin(), red.end());
    shifted.insert(shifted.end(), green.begin(), green.end());
    EXPECT_EQ(target->readPixels(0, 0, 3, 1), shifted);

    // The target goes; the texture keeps the last pixels.
    AutoreleasePool::pop();
    // When the target goes, the texture must own its pixels, since the buffer it was showing goes
    // too.
    EXPECT_FALSE(texture->sharesPixels());
    EXPECT_EQ(texture->getPixels(), shifted);
    texture->release();
}

TEST_F(RasterTest, ContentScaleGivesMorePixelsPerPoint) {
    Director::instance().setContentScaleFactor(2);
    RenderTexture* target = RenderTexture::create(2, 1);
    ASSERT_NE(target, nullptr);
    // Two by one points at scale 2 make 4 x 2 pixels, while the texture's content size below stays
    // in points.
    EXPECT_EQ(target->getPixelsWide(), 4);
    EXPECT_EQ(target->getPixelsHigh(), 2);
    EXPECT_EQ(target->getTexture()->getContentSize(), (Size{2, 1}));
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(ColorLayer::create(Color4B{9, 9, 9, 255}, 1, 1));
    target->end();
    // Read-back counts pixels, not points: the layer of one point fills the first two of the row's
    // four pixels.
    EXPECT_EQ(target->readPixels(0, 0, 4, 1), (Pixels{9, 9, 9, 255, 9, 9, 9, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RasterTest, RenderTextureSavesPngThatReadsBackTheSame) {
    RenderTexture* target = RenderTexture::create(3, 2);
    Sprite* sprite = Sprite::createWithTexture(textureOf(kPainting, 3, 2, TextureFilter::Nearest));
    // The sprite is not flipped here. Orientation does not matter, because the file is compared
    // with the target's own image and not with the source bytes.
    sprite->setPosition(1.5f, 1);
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(sprite);
    target->end();
    const std::string path = ::testing::TempDir() + "/render_texture_save.png";
    ASSERT_TRUE(target->saveToFile(path));
    Image* saved = Image::createWithFile(path);
    ASSERT_NE(saved, nullptr);
    // PNG is lossless, so every byte must match, including those of the fully transparent pixels.
    EXPECT_EQ(saved->getData(), target->createImage()->getData());
    // For the .jpg name just the success of saving is checked, not the bytes.
    EXPECT_TRUE(target->saveToFile(::testing::TempDir() + "/render_texture_save.jpg"));
}

} // namespace
