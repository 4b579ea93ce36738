// TrueType and bitmap-font labels: sizes, line breaks, fonts and glyphs.
#include "engine/EngineTestSupport.h"

#include "engine/BitmapFont.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/PixelCanvas.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Measures TrueType and bitmap-font labels and draws them into small pixel canvases to check size,
// wrapping, colour and glyph placement. The labels need no scene: a test creates one, reads its
// content size or visits it with a PixelCanvas, and looks at the pixels, whose rows count up from
// the bottom. Bitmap fonts stay in a cache shared between labels, which TearDown empties. Fonts
// that cannot be read are checked through null results and the log.
class LabelTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        // The cache would outlive the test, so it is emptied while the engine is still up, and the
        // next test reads its fonts anew.
        BitmapFont::purgeCache();
        enginetest::EngineTest::TearDown();
    }
};

// Every drawn pixel of label, drawn at the canvas's bottom left.
std::vector<std::uint32_t> drawnPixels(Node* label, int w, int h) {
    PixelCanvas canvas(w, h);
    label->setAnchorPoint(Point{0, 0});
    label->setPosition(0, 0);
    label->visit(canvas, AffineTransform::identity());
    std::vector<std::uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (canvas.pixelAt(x, y) != 0) out.push_back(canvas.pixelAt(x, y));
    // The pixels come row by row from the bottom, without their places. A value of 0 counts as not
    // drawn; opaque black is 0x000000FF and would be kept.
    return out;
}

TEST_F(LabelTest, TrueTypeContentSizeIsStableForTextFontAndSize) {
    LabelTTF* a = LabelTTF::create("Hello pet", "Helvetica", 20);
    LabelTTF* b = LabelTTF::create("Hello pet", LabelTTF::defaultFontFile(), 20);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getFontFile(), LabelTTF::defaultFontFile()); // family names use the bundled face
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    EXPECT_EQ(a->getTexture()->getPixels(), b->getTexture()->getPixels());
    // The glyphs' coverage alone is kept: one byte a pixel.
    const Texture* texture = a->getTexture();
    EXPECT_TRUE(texture->isCoverage());
    EXPECT_EQ(texture->getPixels().size(),
              std::size_t(texture->getPixelsWide()) * std::size_t(texture->getPixelsHigh()));
    EXPECT_GT(a->getContentSize().width, 40);

    const Size one = a->getContentSize();
    a->setString("Hello pet\nHello pet");
    EXPECT_EQ(a->getContentSize().width, one.width);
    // Two lines are exactly twice as high as one, with no extra gap between them, and equal lines
    // leave the width as it was.
    EXPECT_EQ(a->getContentSize().height, 2 * one.height);
    a->setString("Hello pet");
    // Going back to the first text gives exactly the first size, so nothing of the longer text
    // lingers.
    EXPECT_EQ(a->getContentSize(), one);

    a->setFontSize(40);
    // From 20 to 40 the size should about double; 1.8 leaves room for measures that do not scale
    // exactly.
    EXPECT_GT(a->getContentSize().width, one.width * 1.8f);
    EXPECT_GT(a->getContentSize().height, one.height * 1.8f);

    a->setString("");
    // An empty text has no height either, not the height of one empty line.
    EXPECT_EQ(a->getContentSize(), Size{});
}

TEST_F(LabelTest, ContentSizeIsInPointsAtAnyContentScale) {
    const Size atOne = LabelTTF::create("Hello pet", "", 20)->getContentSize();
    // The scale is changed between the two labels, so the first is made at scale 1 and the second
    // at scale 2.
    Director::instance().setContentScaleFactor(2);
    LabelTTF* sharp = LabelTTF::create("Hello pet", "", 20);
    EXPECT_NEAR(sharp->getContentSize().width, atOne.width, 1.5);
    EXPECT_NEAR(sharp->getContentSize().height, atOne.height, 1.5);
    // This one is exact: the width in points is the texture's width in pixels divided by the scale
    // of 2. The sizes above may differ by up to 1.5 points between the scales.
    EXPECT_EQ(float(sharp->getTexture()->getPixelsWide()), sharp->getContentSize().width * 2);
}

TEST_F(LabelTest, FixedWidthWrapsAtSpacesAndFixesTheBox) {
    LabelTTF* line = LabelTTF::create("one two three four", "", 16);
    // A box height of 0 leaves the height to the wrapped lines, while the width stays at 60
    // whatever the text needs.
    LabelTTF* boxed = LabelTTF::create("one two three four", "", 16, Size{60, 0}, TextAlignment::Left);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getContentSize().width, 60);
    EXPECT_GE(boxed->getContentSize().height, 2 * line->getContentSize().height);

    LabelTTF* both = LabelTTF::create("x", "", 16, Size{50, 30}, TextAlignment::Right, VerticalTextAlignment::Bottom);
    EXPECT_EQ(both->getContentSize(), (Size{50, 30}));
    // Right and bottom alignment put the ink in the bottom right corner.
    PixelCanvas canvas(50, 30);
    both->setAnchorPoint(Point{0, 0});
    both->visit(canvas, AffineTransform::identity());
    int inkLeft = 50, inkTop = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            if (canvas.pixelAt(x, y) & 0xFF) {
                inkLeft = std::min(inkLeft, x);
                // Rows count up from the bottom, so the highest y with ink is the top of the
                // glyph.
                inkTop = std::max(inkTop, y);
            }
    EXPECT_GT(inkLeft, 35);
    EXPECT_LT(inkTop, 15);
}

TEST_F(LabelTest, TrueTypeGlyphsAreDrawnInTheLabelsColour) {
    LabelTTF* label = LabelTTF::create("Wo", "", 24);
    label->setColor(Color3B{255, 0, 0});
    const std::vector<std::uint32_t> ink = drawnPixels(label, 60, 40);
    ASSERT_FALSE(ink.empty());
    // The mask picks out green and blue. Red and alpha are left free, as they may vary along the
    // glyphs' soft edges.
    for (std::uint32_t p : ink) EXPECT_EQ(p & 0x00FFFF00u, 0u) << std::hex << p; // no green or blue
}

TEST_F(LabelTest, BitmapFontMeasuresWithAdvancesKerningAndLineHeight) {
    struct Case {
        const char* text;
        Size size; // font pixels, content scale 1
    };
    // AB is 4 - 1 + 4 = 7 wide. An unknown character between A and B does not break the pair, so
    // A?B is kerned to 7 as well. With a line break the width is that of the widest line, 7, and
    // the height is 2 x 5.
    const Case cases[] = {
        {"A", {4, 5}},    {"AB", {7, 5}},     // A then B kerns by -1
        {"A B", {10, 5}}, {"AB\nA", {7, 10}}, //
        {"", {0, 0}},     {"A?B", {7, 5}},    // unknown characters take no room
    };
    LabelBMFont* label = LabelBMFont::create("", enginetest::fixture("text/tiny.fnt"));
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
    }
}

TEST_F(LabelTest, BitmapFontTellsWhichCharactersItCanShow) {
    BitmapFont* font = BitmapFont::fontForFile(enginetest::fixture("text/tiny.fnt"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, BitmapFont::fontForFile(enginetest::fixture("text/tiny.fnt"))); // read once
    EXPECT_TRUE(font->canShow(U'A'));
    EXPECT_FALSE(font->canShow(U'a'));
    // Spaces and line breaks are kept, while characters without a glyph vanish whole, including
    // the one that takes three bytes in UTF-8.
    EXPECT_EQ(font->showableText("Ax B\xE2\x82\xAC\nA"), "A B\nA");
    EXPECT_EQ(font->showableText("xyz"), "");
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // escape before it. The x occurs twice in the text and is reported once, in order of first
    // appearance.
    EXPECT_EQ(font->unshowableCharacters("Ax\xE2\x82\xAC"
                                         "Bx"),
              "x\xE2\x82\xAC");
    EXPECT_EQ(font->unshowableCharacters("AB"), "");
    EXPECT_EQ(font->getLineHeight(), 5);
}

TEST_F(LabelTest, BitmapGlyphsAreDrawnFromTheirPage) {
    LabelBMFont* label = LabelBMFont::create("AB", enginetest::fixture("text/tiny.fnt"));
    PixelCanvas canvas(8, 6);
    label->setAnchorPoint(Point{0, 0});
    // One and zero replace the canvas's pixel instead of mixing with it, so the page's own values
    // can be read back, such as B's alpha of 0x80.
    label->setBlendFunc(BlendFunc{blend::kOne, blend::kZero});
    label->visit(canvas, AffineTransform::identity());
    // A: x 0..2, B from the kerned pen 3: x 3..5; both 4 high under a 1-pixel top gap.
    EXPECT_EQ(canvas.pixelAt(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.pixelAt(2, 3), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.pixelAt(3, 0), 0xFFFFFF80u);
    EXPECT_EQ(canvas.pixelAt(5, 3), 0xFFFFFF80u);
    EXPECT_EQ(canvas.pixelAt(6, 0), 0u);
    // Row 4 is the gap at the top of the 5-pixel line, above A's rows 0 to 3.
    EXPECT_EQ(canvas.pixelAt(1, 4), 0u);
}

TEST_F(LabelTest, AGlyphFarOutsideItsPageIsDrawnFromThePagesEdge) {
    LabelBMFont* label = LabelBMFont::create("A", enginetest::fixture("text/far_glyph.fnt"));
    ASSERT_NE(label, nullptr);
    PixelCanvas canvas(4, 6);
    label->setAnchorPoint(Point{0, 0});
    label->setBlendFunc(BlendFunc{blend::kOne, blend::kZero});
    label->visit(canvas, AffineTransform::identity());
    // Every sample clamps to the page's first column (white in A's rows).
    for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.pixelAt(x, 0), 0xFFFFFFFFu) << x;
    // Clamping changes where the samples are taken, not the glyph's size: it is still 3 pixels
    // wide.
    EXPECT_EQ(canvas.pixelAt(3, 0), 0u);
}

TEST_F(LabelTest, UnreadableFontsAreRefused) {
    EXPECT_EQ(LabelBMFont::create("A", enginetest::fixture("text/missing.fnt")), nullptr);
    // This text has no common line, so there is no line height to lay out with and the font is
    // refused.
    EXPECT_EQ(BitmapFont::createFromText("info face=\"x\"\nchar id=65 x=0 y=0 width=1 height=1\n", "/tmp/"), nullptr);
    EXPECT_TRUE(Log::contains("line height"));
    EXPECT_EQ(BitmapFont::createFromText("common lineHeight=5\npage id=0 file=\"nothing_here.png\"\n",
                                         enginetest::fixturesFolder()),
              nullptr);
    // The character names page 2, which the text never declares.
    EXPECT_EQ(BitmapFont::createFromText("common lineHeight=5\nchar id=65 page=2\n", "/tmp/"), nullptr);

    // Ids no character has are skipped; the rest of the font is kept.
    BitmapFont* odd = BitmapFont::createFromText(
        "common lineHeight=5\npage id=0 file=\"text/tiny_font.png\"\nchar id=-1 xadvance=3\n"
        "char id=99999999999 xadvance=3\nchar id=65 xadvance=4\nkerning first=-1 second=65 amount=2\n",
        enginetest::fixturesFolder());
    // One id is negative and the other is too large even for 32 bits. A kerning pair that names
    // such an id does not spoil the font either.
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->canShow(U'A'));
    EXPECT_TRUE(Log::contains("character id -1 skipped"));

    LabelBMFont* label = LabelBMFont::create("A", enginetest::fixture("text/tiny.fnt"));
    EXPECT_FALSE(label->setFntFile("nope.fnt"));
    // A failed change leaves the label with the font file it had.
    EXPECT_EQ(label->getFntFile(), enginetest::fixture("text/tiny.fnt"));
}

} // namespace
