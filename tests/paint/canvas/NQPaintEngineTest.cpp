/*
 * Drives NQPaintEngine through fills, brush strokes, colour changes, page changes and file round
 * trips, and checks the resulting pixels. Most tests run for four pairs of content scale and
 * canvas factor, so they reach pixels through px() and pointAt() instead of fixed numbers. A test
 * usually builds an engine, gives it a page with showTwoBoxes() or exact pixels with
 * restorePicture(), acts on it, then reads the pixel map, the canvas or both. Tests that need the
 * map before their first fill call updateTextureMap() first. The broadest fill tests compare the
 * map with referenceFill(), a separate plain flood fill.
 */
#include "paint/PaintTest.h"

#include <engine/AppearanceActions.h>
#include <engine/AutoreleasePool.h>
#include <engine/FileUtils.h>
#include <engine/Screenshot.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <cstdlib>
#include <deque>
#include <limits>
#include <set>

using namespace painttest;

namespace {

// The grey (60, 60, 60, 255) that a page's outlines have in the pixel map. Tests that draw their
// own barriers use the same colour, so a fill stops at them as it does at a page's lines.
constexpr std::uint32_t kStamp = 0x3C3C3CFF;

// Channel i of a 0xRRGGBBAA word, 0 for red to 3 for alpha: ch(0xC81E28FF, 1) shifts by 16 and
// keeps the low byte, 0x1E.
std::uint8_t ch(std::uint32_t v, int i) { return std::uint8_t(v >> (24 - 8 * i)); }
// Blue paint shows, whatever the soft edges' alpha.
bool isBlue(std::uint32_t v) { return (v >> 8) == 0x0000C8 && (v & 0xFF) != 0; }
// White is not grey here, and alpha is ignored, so transparent black counts as grey. That is why
// the fill rule has to settle transparent pixels before it asks this.
bool grey(std::uint32_t v) { return ch(v, 0) == ch(v, 1) && ch(v, 1) == ch(v, 2) && ch(v, 0) != 255; }
// Sum of the four channel differences, alpha included: (100, 50, 50, 255) and (102, 50, 49, 255)
// are 2 + 0 + 1 + 0 = 3 apart.
int dist(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int i = 0; i < 4; ++i) d += std::abs(int(ch(a, i)) - int(ch(b, i)));
    return d;
}

// The fill rule written plainly: every pixel 4-connected to the start through
// fillable pixels takes the colour. Pixels as 0xRRGGBBAA, row 0 at the bottom.
std::vector<std::uint32_t> referenceFill(std::vector<std::uint32_t> pixels, int w, int h, int sx, int sy,
                                         std::uint32_t fill) {
    // Copied before the loop, because the first step paints over this very pixel while the rule
    // goes on comparing with its old colour.
    const std::uint32_t start = pixels[std::size_t(sy) * w + sx];
    auto fillable = [&](std::uint32_t p) {
        // From a transparent start each transparent pixel joins whatever colour it still carries,
        // so (9, 9, 200, 0) joins (0, 0, 0, 0) although the two are 218 apart.
        if ((p & 0xFF) == (start & 0xFF) && (start & 0xFF) == 0) return true;
        // The distance is taken to the start and not to the neighbour the fill came from, so a
        // slow gradient cannot carry the fill away from its first colour.
        return !grey(p) && dist(p, start) <= 4;
    };
    std::deque<std::pair<int, int>> todo{{sx, sy}};
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        // Neighbours are queued unchecked and tested here, so this has to come before the pixel is
        // indexed.
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        std::uint32_t& p = pixels[std::size_t(y) * w + x];
        // The test against the fill colour ends the loop: a fill colour within 4 of the start
        // would otherwise still be fillable, and painted pixels would be queued again without end.
        if (p == fill || !fillable(p)) continue;
        p = fill;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return pixels;
}

class PaintEngine : public PaintTest, public testing::WithParamInterface<Scales> {
protected:
    // A copy of the map in the layout of referenceFill(), one word per pixel with row 0 at the
    // bottom. Being a copy, it keeps the state from before a fill for comparison.
    std::vector<std::uint32_t> mapWords() const {
        std::vector<std::uint32_t> out(std::size_t(wide()) * high());
        for (int y = 0; y < high(); ++y)
            for (int x = 0; x < wide(); ++x) out[std::size_t(y) * wide() + x] = mapAt(x, y);
        return out;
    }
    // Same layout as mapWords(), so the two can be compared directly to show that map and canvas
    // agree.
    std::vector<std::uint32_t> canvasWords() const {
        std::vector<std::uint32_t> out(std::size_t(wide()) * high());
        for (int y = 0; y < high(); ++y)
            for (int x = 0; x < wide(); ++x) out[std::size_t(y) * wide() + x] = canvasAt(x, y);
        return out;
    }
    // Two boxes side by side: left (page pixels 4..28 x 8..40), right
    // (34..60 x 8..40), outlines 2 page pixels thick; in canvas pixels the
    // left box's inside is around (16, 24) page pixels.
    void showTwoBoxes() {
        Picture page = windowPicture();
        // Page pixels per point. The canvas factor has no part in it, since a page is drawn in
        // window pixels. The rows 8 to 40 of 48 are the same counted from the top or from the
        // bottom, so the boxes need no flipping.
        const int k = int(m_scales.contentScale);
        page.box(4 * k, 8 * k, 28 * k, 40 * k, 2 * k);
        page.box(34 * k, 8 * k, 60 * k, 40 * k, 2 * k);
        showPage(page, "boxes");
    }
    // Canvas pixel at a window point.
    int px(float windowPoints) const { return int(windowPoints * m_scales.contentScale * m_scales.factor); }
    // The canvas filled with the picture (first row at the top), exactly.
    void restorePicture(const Picture& picture, const std::string& name) {
        // Use a picture from canvasPicture(), so that each of its pixels lands on one canvas
        // pixel.
        m_engine->restoreCanvasFromFile(picture.save(name));
    }
    // Transparent and of the canvas's size, which at factor 2 is twice the window picture in each
    // direction.
    Picture canvasPicture() const { return Picture(wide(), high()); }
};

// Runs each test four times, under names such as cs2_f1 for content scale 2 and factor 1.
INSTANTIATE_TEST_SUITE_P(Scales, PaintEngine, testing::ValuesIn(allScales()), scalesName);

TEST_P(PaintEngine, AFillInsideAClosedShapeFillsExactlyThatRegion) {
    makeEngine(GetParam());
    showTwoBoxes();
    m_engine->updateTextureMap();
    const std::vector<std::uint32_t> before = mapWords();
    const int sx = px(16), sy = px(24);
    // The start has to be transparent; if an outline covered it, the fill would begin somewhere
    // else and the comparison would prove nothing.
    ASSERT_EQ(before[std::size_t(sy) * wide() + sx], 0u);
    m_engine->fillColorFrom(pointAt(sx, sy), engine::Color4B{200, 30, 40, 255});
    const std::vector<std::uint32_t> after = mapWords();
    EXPECT_EQ(after, referenceFill(before, wide(), high(), sx, sy, 0xC81E28FF));
    // Inside and outside the left box, the right box untouched, outlines kept.
    EXPECT_EQ(mapAt(sx, sy), 0xC81E28FFu);
    // One probe inside the right box and one outside both boxes: a leak through either outline
    // would colour one of them.
    EXPECT_EQ(mapAt(px(45), sy), 0u);
    EXPECT_EQ(mapAt(px(2), px(2)), 0u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == kStamp) {
            ASSERT_EQ(after[i], kStamp) << i;
        }
    }
    EXPECT_EQ(canvasWords(), after);
}

TEST_P(PaintEngine, ANeighbourColourFiveAwayStopsTheFillFourAwayDoesNot) {
    makeEngine(GetParam());
    struct Case {
        int away;
        bool joins;
    };
    for (Case c : {Case{5, false}, Case{4, true}}) {
        Picture picture = canvasPicture();
        picture.rect(0, 0, wide() / 2, high(), {100, 50, 50, 255});
        // Only red differs between the halves, by c.away, so that number is also the distance the
        // fill rule sees.
        picture.rect(wide() / 2, 0, wide(), high(), {std::uint8_t(100 + c.away), 50, 50, 255});
        restorePicture(picture, "neighbours");
        m_engine->fillColorFrom(pointAt(1, 1), engine::Color4B{0, 0, 200, 255});
        // The fill starts in the left half, so the far corner turns blue only if the fill crossed
        // the middle. The restore at the top of each round replaces what the round before painted.
        EXPECT_EQ(mapAt(wide() - 1, high() - 1) == 0x0000C8FFu, c.joins) << c.away;
        EXPECT_EQ(mapAt(0, 0), 0x0000C8FFu);
    }
}

TEST_P(PaintEngine, AFillOnAPageOfScatteredColoursTakesWhatTheReferenceFillTakes) {
    makeEngine(GetParam());
    // Colours that join a start of (100, 50, 50) or a transparent start,
    // and colours that stop them, scattered so that runs branch, merge and
    // turn back on themselves in every direction.
    const engine::Color4B palette[] = {
        {100, 50, 50, 255}, {102, 50, 49, 255}, {104, 50, 50, 255}, {105, 50, 50, 255}, {60, 60, 60, 255},
        {0, 0, 0, 0},       {9, 9, 200, 0},     {200, 30, 40, 255}, {100, 50, 50, 254},
    };
    struct Case {
        const char* name;
        unsigned seed;
        engine::Color4B start;
    };
    const Case cases[] = {
        {"coloured start", 7, {100, 50, 50, 255}},
        {"transparent start", 11, {0, 0, 0, 0}},
        {"coloured start, other scatter", 23, {100, 50, 50, 255}},
    };
    for (const Case& c : cases) {
        Picture picture = canvasPicture();
        unsigned state = c.seed;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                // A fixed generator, so a seed gives the same scatter on each run. Unsigned
                // arithmetic wraps by definition, and the pick below uses the upper bits because
                // the low bits of such a generator repeat quickly.
                state = state * 1103515245u + 12345u;
                // Most pixels are the start's colour, so the region is large.
                const unsigned pick = (state >> 16) % 17;
                // Picks 0 to 7 give the start colour, and 8 to 16 map to the nine palette entries
                // 0 to 8. The palette has to keep nine entries as long as the modulus is 17.
                picture.set(x, y, pick < 8 ? c.start : palette[pick - 8]);
            }
        const int sx = wide() / 2, sy = high() / 2;
        // The scatter may have put a barrier on the start pixel, so its colour is forced. Pictures
        // count rows from the top and the canvas from the bottom, hence the flipped row.
        picture.set(sx, high() - 1 - sy, c.start);
        restorePicture(picture, "scattered");
        m_engine->updateTextureMap();
        const std::vector<std::uint32_t> before = mapWords();
        m_engine->fillColorFrom(pointAt(sx, sy), engine::Color4B{200, 30, 40, 255});
        EXPECT_EQ(mapWords(), referenceFill(before, wide(), high(), sx, sy, 0xC81E28FFu)) << c.name;
    }
}

TEST_P(PaintEngine, ATouchOnALineFillsTheNearestRegionInRingOrder) {
    makeEngine(GetParam());
    // A vertical line 3 canvas pixels wide down the middle of the canvas,
    // with a different region on either side.
    Picture picture = canvasPicture();
    // The line covers mid - 1 to mid + 1, so both regions begin exactly 2 pixels from the touch.
    // Distance cannot choose between them; only the search order can.
    const int mid = wide() / 2;
    picture.rect(0, 0, mid - 1, high(), {10, 200, 10, 255});
    picture.rect(mid - 1, 0, mid + 2, high(), {60, 60, 60, 255});
    picture.rect(mid + 2, 0, wide(), high(), {10, 10, 200, 255});
    restorePicture(picture, "line");
    // Ring 2 first meets dx = -2: the left region.
    m_engine->fillColorFrom(pointAt(mid, high() / 2), engine::Color4B{250, 0, 0, 255});
    // The left region is painted down to its corner, while the line and the right region keep
    // their colours.
    EXPECT_EQ(mapAt(0, 0), 0xFA0000FFu);
    EXPECT_EQ(mapAt(mid, 0), kStamp);
    EXPECT_EQ(mapAt(wide() - 1, 0), 0x0A0AC8FFu);
}

TEST_P(PaintEngine, InsideANineByNineBlockOfOutlineNothingChanges) {
    makeEngine(GetParam());
    Picture picture = canvasPicture();
    const int cx = wide() / 2, cy = high() / 2;
    // Covers cx - 4 to cx + 4 and cy - 4 to cy + 4, the end values being exclusive and the rows
    // flipped. The nearest pixel off the block is 5 away from the touch, so the search for a
    // region has to give up before that.
    picture.rect(cx - 4, high() - 1 - (cy + 4), cx + 5, high() - (cy - 4), {60, 60, 60, 255});
    restorePicture(picture, "block");
    m_engine->updateTextureMap();
    const auto before = mapWords();
    const int writes = m_engine->transferCounts().canvasWrites;
    m_engine->fillColorFrom(pointAt(cx, cy), engine::Color4B{250, 0, 0, 255});
    EXPECT_EQ(mapWords(), before);
    // Equal pixels alone would also pass if the canvas were rewritten with the same contents; the
    // counter shows that no write took place.
    EXPECT_EQ(m_engine->transferCounts().canvasWrites, writes);
}

TEST_P(PaintEngine, FillsThatChangeNothingWriteNothing) {
    makeEngine(GetParam());
    showTwoBoxes();
    const engine::Point inside = pointAt(px(16), px(24));
    m_engine->fillColorFrom(inside, engine::Color4B{200, 30, 40, 255});
    const auto painted = mapWords();
    struct Case {
        const char* name;
        engine::Point at;
        engine::Color4B colour;
    };
    // The first colour is 2 + 2 + 0 = 4 from the (200, 30, 40) already there, close enough to
    // count as the same. In the second, alpha 128 means erasing, and the right box has nothing to
    // erase.
    const Case cases[] = {
        {"same colour, distance 4", inside, {202, 32, 40, 255}},
        {"erasing what is transparent", pointAt(px(45), px(24)), {0, 0, 0, 128}},
        {"outside the window", engine::Point{-5, 10}, {0, 200, 0, 255}},
    };
    for (const Case& c : cases) {
        const int writes = m_engine->transferCounts().canvasWrites;
        m_engine->fillColorFrom(c.at, c.colour);
        EXPECT_EQ(mapWords(), painted) << c.name;
        EXPECT_EQ(m_engine->transferCounts().canvasWrites, writes) << c.name;
    }
    // Outside a smaller paint area.
    m_engine->setCanvasPaintArea(engine::Rect{0, 0, 30, 48});
    EXPECT_EQ(m_engine->getCanvasPaintArea().size.width, 30);
    m_engine->fillColorFrom(pointAt(px(45), px(24)), engine::Color4B{0, 200, 0, 255});
    EXPECT_EQ(mapWords(), painted);
    // A fill limited by the paint area stops at its edge.
    m_engine->fillColorFrom(pointAt(px(2), px(2)), engine::Color4B{0, 200, 0, 255});
    // The region around the boxes continues past x = 30 at this height, so only the paint area can
    // separate the painted pixel at 29 from the transparent one at 31.
    EXPECT_EQ(mapAt(px(29), px(2)), 0x00C800FFu);
    EXPECT_EQ(mapAt(px(31), px(2)), 0u);
}

TEST(PaintEngineUninitialised, AFillBeforeInitialisationDoesNothing) {
    // Created without any init call, so there is neither canvas nor map; the fill has to notice
    // that and return.
    auto* engine = new NQPaintEngine();
    engine->fillColorFrom(engine::Point{1, 1}, engine::Color4B{10, 20, 30, 255});
    EXPECT_TRUE(engine->pixelMap().empty());
    EXPECT_FALSE(engine->isReady());
    engine->release();
}

TEST_P(PaintEngine, TheColourRule) {
    makeEngine(GetParam());
    m_engine->setColor(engine::Color3B{20, 40, 80});
    struct Case {
        const char* name;
        engine::Color4B in;
        bool withPicture;
        engine::Color4B out;
    };
    // Paint must not look like an outline, so a grey gets one more green and one less blue: 100
    // becomes (100, 101, 99). Black has no blue to give up and becomes (0, 1, 0). White is not
    // grey by the fill rule and stays as it is.
    const Case cases[] = {
        {"alpha 200 erases", {10, 20, 30, 200}, false, {0, 0, 0, 0}},
        {"background colour erases", {20, 40, 80, 255}, false, {0, 0, 0, 0}},
        {"background colour over a picture paints", {20, 40, 80, 255}, true, {20, 40, 80, 255}},
        {"grey is nudged", {100, 100, 100, 255}, false, {100, 101, 99, 255}},
        {"black", {0, 0, 0, 255}, false, {0, 1, 0, 255}},
        {"white stays white", {255, 255, 255, 255}, false, {255, 255, 255, 255}},
        {"other colours", {1, 2, 3, 255}, false, {1, 2, 3, 255}},
    };
    for (const Case& c : cases) {
        engine::Image* picture = nullptr;
        if (c.withPicture) {
            const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
            picture = engine::Image::createWithRawData(pixels.data(), 4, 4);
        }
        // Passing null in the rows without a picture also takes away the one set by an earlier
        // row, which would otherwise switch off erasing with the background colour.
        m_engine->setBackgroundImage(picture);
        EXPECT_EQ(m_engine->determineActualUsedColor(c.in), c.out) << c.name;
        // A fill writes it: paint the whole canvas red first, then fill.
        m_engine->fillColorFrom(pointAt(0, 0), engine::Color4B{250, 0, 0, 255});
        m_engine->fillColorFrom(pointAt(0, 0), c.in);
        EXPECT_EQ(mapAt(wide() - 1, high() - 1), rgba(c.out)) << c.name;
        EXPECT_EQ(canvasAt(wide() - 1, high() - 1), rgba(c.out)) << c.name;
    }
    m_engine->setBackgroundImage(nullptr);
}

TEST_P(PaintEngine, SetColorClearsTheNewBackgroundColourAndSparesOutlines) {
    makeEngine(GetParam());
    showTwoBoxes();
    // One step of blue away from the outlines' grey, but not itself grey, so it is stored
    // unchanged. The right box asks for exactly that grey and gets (60, 61, 59).
    m_engine->fillColorFrom(pointAt(px(16), px(24)), engine::Color4B{60, 60, 61, 255});
    m_engine->fillColorFrom(pointAt(px(45), px(24)), engine::Color4B{60, 60, 60, 255});
    EXPECT_EQ(mapAt(px(45), px(24)), 0x3C3D3BFFu);
    m_engine->setColor(engine::Color3B{60, 60, 61});
    // The left box's paint is erased in map and canvas alike; the outlines
    // (60, 60, 60) stay.
    EXPECT_EQ(mapAt(px(16), px(24)), 0u);
    EXPECT_EQ(canvasAt(px(16), px(24)), 0u);
    // One pixel in from the box's edge, well within the 2 page pixels of solid outline.
    EXPECT_EQ(mapAt(px(4) + 1, px(24)), kStamp);
    EXPECT_EQ(canvasWords(), mapWords());
    // Erased stays erased (and shows the layer's colour) after another change.
    m_engine->setColor(engine::Color3B{1, 2, 3});
    EXPECT_EQ(mapAt(px(16), px(24)), 0u);
    EXPECT_EQ(m_engine->getColor(), (engine::Color3B{1, 2, 3}));
}

TEST_P(PaintEngine, ErasedRegionsShowTheBackgroundColour) {
    makeEngine(GetParam());
    showTwoBoxes();
    m_engine->fillColorFrom(pointAt(px(16), px(24)), engine::Color4B{200, 30, 40, 255});
    // The alpha below 255 makes this fill an eraser; its colour does not matter.
    m_engine->fillColorFrom(pointAt(px(16), px(24)), engine::Color4B{0, 0, 0, 100});
    EXPECT_EQ(mapAt(px(16), px(24)), 0u);
    m_engine->setColor(engine::Color3B{9, 90, 9});
    EXPECT_EQ(mapAt(px(16), px(24)), 0u);
    EXPECT_EQ(canvasAt(px(16), px(24)), 0u);
    // On screen the erased region shows the layer's colour.
    engine::Image* screen = engine::captureScreen();
    ASSERT_NE(screen, nullptr);
    const int k = int(m_scales.contentScale);
    // The captured image has its top row first, hence 48 - 24. It is in screen pixels, so only the
    // content scale enters and the canvas factor does not.
    EXPECT_EQ(screen->pixelAt(16 * k, (48 - 24) * k), 0x095A09FFu);
}

// A soft round brush: 5 x 5 texels, opaque centre, alpha 120 at the edge.
engine::Sprite* softBrush() {
    // Starts with white, opaque texels and lowers only the alpha at the rim, so the tint set below
    // gives the paint its exact colour, the blue that isBlue() looks for.
    std::vector<std::uint8_t> texels(5 * 5 * 4, 255);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool edge = x == 0 || y == 0 || x == 4 || y == 4;
            texels[(y * 5 + x) * 4 + 3] = edge ? 120 : 255;
        }
    auto* texture = new engine::Texture();
    texture->initWithRGBA(texels.data(), 5, 5, engine::PixelFormat::RGBA8888);
    engine::Sprite* brush = engine::Sprite::createWithTexture(texture);
    // Drops the creating reference once the sprite has been made from the texture.
    texture->release();
    brush->setColor(engine::Color3B{0, 0, 200});
    return brush;
}

TEST_P(PaintEngine, ASoftStrokeSurvivesTenFillsElsewhere) {
    makeEngine(GetParam());
    showTwoBoxes();
    engine::Sprite* brush = softBrush();
    m_engine->drawLineWithBrush(brush, engine::Point{12, 20}, engine::Point{20, 30});
    // Plain auto makes a copy here. A reference would follow the canvas through the fills, and the
    // comparison below would compare the canvas with itself.
    const auto stroked = canvasPixels();
    std::vector<std::uint8_t> leftBox;
    for (int i = 0; i < 10; ++i) {
        // Red grows by 20 each time, more than the 4 that count as the same colour, so each of the
        // ten fills really writes to the canvas.
        m_engine->fillColorFrom(pointAt(px(45), px(24)), engine::Color4B{std::uint8_t(10 + 20 * i), 0, 0, 255});
    }
    // Rows and columns of the left box are byte for byte as stroked.
    for (int y = px(10); y < px(38); ++y)
        for (int x = px(6); x < px(26); ++x) {
            const std::size_t i = (std::size_t(y) * wide() + x) * 4;
            ASSERT_EQ(std::vector<std::uint8_t>(stroked.begin() + i, stroked.begin() + i + 4),
                      std::vector<std::uint8_t>(canvasPixels().begin() + i, canvasPixels().begin() + i + 4))
                << x << "," << y;
        }
}

TEST_P(PaintEngine, StrokeLengthAndPaintArea) {
    makeEngine(GetParam());
    engine::Sprite* brush = softBrush();
    // Length 0 stamps once: the soft edge over transparency gets alpha
    // 120 x 120 / 255 = 56 (a second stamp would make it 85).
    m_engine->drawLineWithBrush(brush, engine::Point{10, 10}, engine::Point{10, 10});
    std::set<int> alphas;
    // Starts at byte 3 and steps by 4, so it collects alpha values only: 0 where nothing was
    // drawn, 56 at the brush's rim and 255 in its middle.
    for (std::size_t i = 3; i < canvasPixels().size(); i += 4) alphas.insert(canvasPixels()[i]);
    EXPECT_EQ(alphas, (std::set<int>{0, 56, 255}));
    EXPECT_EQ(canvasAt(px(10), px(10)), 0x0000C8FFu);
    // Leaving the paint area ends the stroke; starting outside draws nothing.
    m_engine->resetPainting(false);
    m_engine->setCanvasPaintArea(engine::Rect{0, 0, 32, 48});
    // The area ends at x = 32. The probe at 36 leaves room for the last stamp to reach a little
    // over the edge, as the brush is 5 texels wide.
    m_engine->drawLineWithBrush(brush, engine::Point{20, 20}, engine::Point{60, 20});
    EXPECT_TRUE(isBlue(canvasAt(px(30), px(20))));
    EXPECT_EQ(canvasAt(px(36), px(20)), 0u);
    // Wipes the first stroke, which had painted x = 20. The next stroke starts outside the area
    // and passes that point, so paint found there could only be its own.
    m_engine->resetPainting(false);
    m_engine->drawLineWithBrush(brush, engine::Point{40, 20}, engine::Point{10, 20});
    EXPECT_EQ(canvasAt(px(20), px(20)), 0u);
}

// Points and paint areas of any size: a stroke with a point that is not a
// finite number draws nothing (logged); a line running far beyond the int
// range stamps up to where it leaves the paint area; fills in paint areas
// far larger than the canvas, or of infinite size, fill the canvas.
TEST_P(PaintEngine, StrokesAndFillsOfAnySize) {
    makeEngine(GetParam());
    engine::Sprite* brush = softBrush();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each bad point is tried both as the end and as the start of a stroke.
    for (const engine::Point& end : {engine::Point{nan, 20}, engine::Point{20, inf}, engine::Point{-inf, 0}}) {
        m_engine->drawLineWithBrush(brush, engine::Point{10, 20}, end);
        m_engine->drawLineWithBrush(brush, end, engine::Point{10, 20});
    }
    // Looks at the colour bytes as well as alpha. The set leaves one entry per distinct value, so
    // a failure prints each stray value once instead of once per pixel.
    for (std::uint8_t alpha : std::set<std::uint8_t>(canvasPixels().begin(), canvasPixels().end())) EXPECT_EQ(alpha, 0);
    EXPECT_TRUE(logged("NQPaintEngine: a stroke from (10, 20) to (nan, 20) is not drawn: not finite"));

    // A position of 1e30 does not fit an int, and a loop over the whole length would never finish,
    // so the stroke has to be limited to the paint area before its stamps are counted.
    m_engine->drawLineWithBrush(brush, engine::Point{10, 20}, engine::Point{1e30f, 20});
    EXPECT_TRUE(isBlue(canvasAt(px(30), px(20))));
    EXPECT_TRUE(isBlue(canvasAt(px(62), px(20))));
    m_engine->resetPainting(false);
    m_engine->setCanvasPaintArea(engine::Rect{-1e30f, -1e30f, 2e30f, 2e30f});
    // The area now reaches from -1e30 to 1e30 and no longer shortens the line, yet the part that
    // crosses the canvas still has to be painted.
    m_engine->drawLineWithBrush(brush, engine::Point{-1e30f, 20}, engine::Point{1e30f, 20});
    EXPECT_TRUE(isBlue(canvasAt(px(30), px(20))));
    m_engine->drawLineWithBrush(brush, engine::Point{10, 30}, engine::Point{10, 1e30f});
    EXPECT_TRUE(isBlue(canvasAt(px(10), px(47))));

    // An end within the float range that leaves it once scaled to the
    // canvas: not drawn where the canvas is larger than the window.
    m_engine->resetPainting(false);
    m_engine->setCanvasPaintArea(engine::Rect{0, 0, inf, inf});
    m_engine->drawLineWithBrush(brush, engine::Point{std::numeric_limits<float>::max(), 20}, engine::Point{10, 20});
    // At factor 2 the largest float doubles to infinity. At factor 1 it stays finite for either
    // content scale, so the branch depends on the factor alone.
    if (GetParam().factor > 1) {
        EXPECT_TRUE(logged("NQPaintEngine: a stroke from (3.40282e+38, 20) to (10, 20) is not drawn: not finite"));
    } else {
        EXPECT_TRUE(isBlue(canvasAt(px(30), px(20))));
    }

    struct Area {
        engine::Rect rect;
        bool fills; // an area whose far edge is not a number holds nothing
    };
    // The far edge is origin plus size: -1e30 + 2e30 is 1e30 and 0 + inf is inf, and both contain
    // the canvas. But -inf + inf is not a number, and comparisons with it are false, so no pixel
    // is inside.
    for (const Area& area : {Area{{-1e30f, -1e30f, 2e30f, 2e30f}, true}, Area{{0, 0, inf, inf}, true},
                             Area{{-inf, -inf, inf, inf}, false}, Area{{nan, 0, 10, 10}, false}}) {
        SCOPED_TRACE(std::to_string(area.rect.origin.x) + " " + std::to_string(area.rect.size.width));
        m_engine->resetPainting(false);
        m_engine->setCanvasPaintArea(area.rect);
        m_engine->fillColorFrom(pointAt(px(5), px(5)), engine::Color4B{0, 0, 200, 255});
        EXPECT_EQ(isBlue(canvasAt(0, 0)), area.fills);
        EXPECT_EQ(isBlue(canvasAt(wide() - 1, high() - 1)), area.fills);
        m_engine->fillColorFrom(engine::Point{1e30f, -1e30f}, engine::Color4B{200, 0, 0, 255}); // beyond the canvas
        // Tests the red byte alone, which is 0 both for the blue of a filled canvas and for an
        // untouched one, so one check serves all four areas.
        EXPECT_EQ(canvasAt(0, 0) & 0xFF000000u, 0u);
    }
}

TEST_P(PaintEngine, AnEraserStrokeThenAColouredOnePaints) {
    makeEngine(GetParam());
    engine::Sprite* brush = softBrush();
    m_engine->fillColorFrom(pointAt(0, 0), engine::Color4B{250, 0, 0, 255});
    // An opacity below 255 turns the brush into an eraser, as a low alpha does for a fill.
    brush->setOpacity(200);
    m_engine->drawLineWithBrush(brush, engine::Point{10, 10}, engine::Point{20, 10});
    EXPECT_EQ(canvasAt(px(15), px(10)), 0u);
    // The brush belongs to the caller, so a stroke must hand it back with its opacity and blending
    // as they were; otherwise the coloured stroke that follows would still erase.
    EXPECT_EQ(brush->getOpacity(), 200);
    EXPECT_EQ(brush->getBlendFunc(), engine::kBlendAlpha);
    brush->setOpacity(255);
    m_engine->drawLineWithBrush(brush, engine::Point{10, 30}, engine::Point{20, 30});
    EXPECT_TRUE(isBlue(canvasAt(px(15), px(30))));
    EXPECT_EQ(brush->getColor(), (engine::Color3B{0, 0, 200}));
}

TEST_P(PaintEngine, TheBrushScaleIsUnchangedAfterStrokes) {
    makeEngine(GetParam());
    engine::Sprite* brush = softBrush();
    brush->setScale(1.5f);
    // Repeated so that an error adds up: a scale multiplied by 2 on each stroke and not put back
    // would have grown 1024 times by the end.
    for (int i = 0; i < 10; ++i) m_engine->drawLineWithBrush(brush, engine::Point{10, 10}, engine::Point{20, 12});
    EXPECT_FLOAT_EQ(brush->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(brush->getScaleY(), 1.5f);
}

TEST_P(PaintEngine, FillsReadTheMapOnlyAfterAStroke) {
    makeEngine(GetParam());
    showTwoBoxes();
    // Held by value, so it stays at the counts from before the fills while the engine's own go on
    // rising.
    const NQPaintEngine::TransferCounts start = m_engine->transferCounts();
    m_engine->fillColorFrom(pointAt(px(16), px(24)), engine::Color4B{200, 30, 40, 255});
    m_engine->fillColorFrom(pointAt(px(45), px(24)), engine::Color4B{20, 30, 240, 255});
    // Two fills share one read: the first brings the map up to date and the second relies on the
    // map the first one left. Each of them still writes the canvas once.
    EXPECT_EQ(m_engine->transferCounts().mapReads, start.mapReads + 1);
    EXPECT_EQ(m_engine->transferCounts().canvasWrites, start.canvasWrites + 2);
    // The stroke draws on the canvas without going through the map, so the next fill has to read
    // it again, which makes the second read.
    m_engine->drawLineWithBrush(softBrush(), engine::Point{12, 20}, engine::Point{14, 20});
    m_engine->fillColorFrom(pointAt(px(2), px(2)), engine::Color4B{20, 230, 40, 255});
    EXPECT_EQ(m_engine->transferCounts().mapReads, start.mapReads + 2);
    EXPECT_EQ(m_engine->transferCounts().canvasWrites, start.canvasWrites + 3);
}

TEST_P(PaintEngine, TheCorridorPageFillsEveryPixel) {
    // Columns one pixel wide joined by the bottom row: the first span meets
    // more than 5000 separate runs above it.
    makeEngine(GetParam(), 10240 / GetParam().contentScale / GetParam().factor, 6);
    Picture picture = canvasPicture();
    // Stops one row short of the picture's last row. That row is canvas row 0 and is the only link
    // between the columns.
    for (int x = 1; x < wide(); x += 2) picture.rect(x, 0, x + 1, high() - 1, {60, 60, 60, 255});
    restorePicture(picture, "corridors");
    m_engine->fillColorFrom(pointAt(0, 0), engine::Color4B{0, 0, 200, 255});
    for (int y = 0; y < high(); ++y)
        for (int x = 0; x < wide(); ++x) {
            const bool wall = x % 2 == 1 && y > 0;
            ASSERT_EQ(mapAt(x, y), wall ? kStamp : 0x0000C8FFu) << x << "," << y;
        }
}

TEST_P(PaintEngine, SaveChangePageRestoreGivesTheSameBytes) {
    makeEngine(GetParam());
    showTwoBoxes();
    m_engine->fillColorFrom(pointAt(px(16), px(24)), engine::Color4B{200, 30, 40, 255});
    m_engine->drawLineWithBrush(softBrush(), engine::Point{40, 20}, engine::Point{50, 30});
    const auto saved = canvasPixels();
    const std::string file = testing::TempDir() + "paint_saved.png";
    ASSERT_TRUE(m_engine->saveCanvasToFile(file));
    // Goes to no page and lets the animation clear the canvas. The check that the pixels now
    // differ makes sure the restore has something to bring back.
    m_engine->setImageNamed(nullptr);
    frames(0.8f);
    EXPECT_NE(canvasPixels(), saved);
    m_engine->restoreCanvasFromFile(file);
    EXPECT_EQ(canvasPixels(), saved);
    // The next fill reads the restored painting.
    m_engine->fillColorFrom(pointAt(px(2), px(2)), engine::Color4B{20, 230, 40, 255});
    // Reading the old paint through the map shows that the restore made the fill read the map
    // afresh, not reuse the one from the cleared canvas.
    EXPECT_EQ(mapAt(px(16), px(24)), 0xC81E28FFu);
    EXPECT_EQ(mapAt(px(2), px(2)), 0x14E628FFu);
    m_engine->restoreCanvasFromFile(testing::TempDir() + "paint_nowhere.png");
    EXPECT_TRUE(logged("restoreCanvasFromFile: no image"));
}

TEST_P(PaintEngine, APageChangeKeepsThePreviousPageAndClearsWithTheAnimation) {
    makeEngine(GetParam());
    Picture page = windowPicture();
    const std::string first = page.save("first");
    m_engine->setImageNamed(engine::String::create(first), engine::Point{0.5f, 0.5f}, engine::Point{20, 30});
    frames(0.8f);
    // The page is blank, so the whole canvas is one region and a single pixel tells whether it has
    // been cleared.
    m_engine->fillColorFrom(pointAt(1, 1), engine::Color4B{200, 30, 40, 255});
    m_engine->setImageNamed(engine::String::create(page.save("second")));
    EXPECT_STREQ(m_engine->getPreviousPaintImageName()->getCString(), first.c_str());
    EXPECT_EQ(m_engine->getPreviousPaintImageScale(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(m_engine->getPreviousPaintImagePosition(), (engine::Point{20, 30}));
    engine::Sprite* shown = m_engine->getCanvas()->getSprite();
    // After about 0.2 s the canvas is fading but still holds the paint, by about 0.35 s it has
    // been cleared, and by 0.8 s it is opaque again. Clearing at once would make the old painting
    // vanish without a fade.
    frames(0.2f);
    EXPECT_EQ(canvasAt(1, 1), 0xC81E28FFu); // not yet cleared
    EXPECT_LT(shown->getOpacity(), 255);
    frames(0.15f);
    EXPECT_EQ(canvasAt(1, 1), 0u);
    frames(0.45f);
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(shown->getColor(), (engine::Color3B{255, 255, 255}));
    // Brings back the position and scale as well as the name, so the first page reappears where it
    // was and not at the defaults of the second.
    m_engine->restorePreviousPaintImage();
    EXPECT_STREQ(m_engine->getCurrentPaintImageName()->getCString(), first.c_str());
    ASSERT_NE(m_engine->getPageSprite(), nullptr);
    EXPECT_EQ(m_engine->getPageSprite()->getPosition(), (engine::Point{20, 30}));
    EXPECT_FLOAT_EQ(m_engine->getPageSprite()->getScaleX(), 0.5f);
    // A page file that gives no sprite leaves none.
    m_engine->setImageNamed(engine::String::create(testing::TempDir() + "paint_nowhere.png"));
    EXPECT_EQ(m_engine->getPageSprite(), nullptr);
    EXPECT_TRUE(logged("no page sprite"));
}

TEST_P(PaintEngine, GetPaintedImageIsTopRowFirst) {
    makeEngine(GetParam());
    m_engine->drawLineWithBrush(softBrush(), engine::Point{10, 3}, engine::Point{20, 3});
    engine::Image* image = m_engine->getPaintedImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), wide());
    EXPECT_TRUE(isBlue(image->pixelAt(px(15), high() - 1 - px(3))));
    // The stroke lies 3 points above the bottom edge, so an image left upside down would show blue
    // in this row counted from the top.
    EXPECT_EQ(image->pixelAt(px(15), px(3)), 0u);
}

TEST_P(PaintEngine, ActionsReachThePageTheCanvasAndTheLayer) {
    makeEngine(GetParam());
    showTwoBoxes();
    m_engine->setPosition(engine::Point{10, 5});
    // The layer's position is subtracted: (12 - 10, 8 - 5) = (2, 3).
    EXPECT_EQ(m_engine->convertToEnginePoint(engine::Point{12, 8}), (engine::Point{2, 3}));
    m_engine->runActionWithPropogate(engine::FadeTo::create(0.2f, 100));
    // Runs past the 0.2 s of the fade so that all three opacities have reached their end value.
    frames(0.3f);
    EXPECT_EQ(m_engine->getPageSprite()->getOpacity(), 100);
    EXPECT_EQ(m_engine->getCanvas()->getSprite()->getOpacity(), 100);
    EXPECT_EQ(m_engine->getOpacity(), 100);
}

// For tests that choose their own window and scales and so run once, not for each pair.
class PaintOverlay : public PaintTest {};

TEST_F(PaintOverlay, ABackgroundPictureMergesIntoATextureOfTheSameSize) {
    makeEngine({1, 1});
    Picture texture(8, 8);
    // The alpha of 77 marks the texture's own pixels: after the merge the colour has to come from
    // the picture and the alpha still from here.
    texture.rect(0, 0, 8, 8, {10, 10, 10, 77});
    const std::string file = texture.save("texture");
    m_engine->setTextureWithFileName(file);
    ASSERT_NE(m_engine->getTextureOverlay(), nullptr);
    m_engine->setColor(engine::Color3B{1, 2, 3});
    EXPECT_EQ(m_engine->getTextureOverlay()->getColor(), (engine::Color3B{1, 2, 3}));

    const std::vector<std::uint8_t> red{250, 0, 0, 255};
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 64; ++i) pixels.insert(pixels.end(), red.begin(), red.end());
    m_engine->setBackgroundImage(engine::Image::createWithRawData(pixels.data(), 8, 8));
    ASSERT_NE(m_engine->getBackgroundSprite(), nullptr);
    EXPECT_EQ(m_engine->getTextureOverlay()->getTexture()->getPixels()[0], 250);
    EXPECT_EQ(m_engine->getTextureOverlay()->getTexture()->getPixels()[3], 77);

    // Another size: the texture is left as it is and no background shows.
    m_engine->setBackgroundImage(engine::Image::createWithRawData(pixels.data(), 4, 16));
    EXPECT_TRUE(logged("background image is not the same size as texture image!"));
    EXPECT_EQ(m_engine->getBackgroundSprite(), nullptr);
    // Compared with the file read anew, which shows that the red merged earlier is gone too.
    EXPECT_EQ(m_engine->getTextureOverlay()->getTexture()->getPixels(), engine::Image::createWithFile(file)->getData());

    // Without a texture the picture shows alone.
    m_engine->setTextureWithFileName("");
    EXPECT_NE(m_engine->getBackgroundSprite(), nullptr);
    EXPECT_EQ(m_engine->getTextureOverlay(), nullptr);
}

TEST_F(PaintOverlay, AWideWindowAtScaleOneGivesFactorOneAndThreshold100) {
    javatest::setState("ConfigurationService.orientation", "landscape");
    makeEngine({1, 1}, 1024, 768);
    EXPECT_FLOAT_EQ(NQPaintEngine::computeCanvasScaleFactor(), 1);
    EXPECT_EQ(m_engine->getAlphaThresholdForPaintImage(), 100);
    EXPECT_EQ(wide(), 1024);
}

TEST_F(PaintOverlay, CanvasFactorAndThresholdFollowTheWindow) {
    struct Case {
        const char* orientation;
        float width, height, contentScale;
        float factor;
        int threshold;
    };
    // The canvas width that results is width x content scale x factor: 1024 x 2 x 0.5 = 1024 in
    // the second row and 480 x 1 x 2 = 960 in the third.
    const Case cases[] = {
        {"landscape", 2048, 1536, 1, 1, 100},
        {"landscape", 1024, 768, 2, 0.5f, 100},
        {"landscape", 480, 320, 1, 2, 41},
        {"portrait", 400, 533, 1.5f, 1, 100},
    };
    for (const Case& c : cases) {
        javatest::setState("ConfigurationService.orientation", c.orientation);
        engine::GLView* view = engine::Director::instance().getOpenGLView();
        view->setFrameSize(engine::Size{c.width * c.contentScale, c.height * c.contentScale});
        view->setDesignResolutionSize(c.width, c.height);
        engine::Director::instance().setContentScaleFactor(c.contentScale);
        EXPECT_FLOAT_EQ(NQPaintEngine::computeCanvasScaleFactor(), c.factor) << c.width;
        auto* engine = new NQPaintEngine();
        // Each row passes 1, even where the computed factor is 0.5 or 2, so the threshold of 41
        // has to follow from the window and not from the factor given here.
        ASSERT_TRUE(engine->initWithCanvasScaleFactor(1));
        EXPECT_EQ(engine->getAlphaThresholdForPaintImage(), c.threshold) << c.width;
        engine->release();
    }
}

} // namespace
