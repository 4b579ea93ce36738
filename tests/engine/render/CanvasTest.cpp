// The canvas's clip stack and its lines, on the CPU rasteriser.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/ColorLayer.h"
#include "engine/Image.h"
#include "engine/PixelCanvas.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace engine;
using enginetest::rgba;

namespace {

// The canvas as rows of '#' (drawn) and '.' (untouched), top row first.
std::string mapOf(const PixelCanvas& canvas) {
    std::string out;
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) out += canvas.pixelAt(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// Clips its children (and itself) to a rectangle of its own space.
class ClippingNode : public Node {
public:
    static ClippingNode* create(const Rect& local) {
        auto* node = new ClippingNode;
        node->m_local = local;
        node->autorelease();
        return node;
    }
    void visit(Canvas& canvas, const AffineTransform& parentToWorld) override {
        if (!isVisible()) return;
        ClipScope clip(canvas, nodeToParentTransform().concat(parentToWorld).apply(m_local));
        Node::visit(canvas, parentToWorld);
    }
    using Node::visit;

private:
    Rect m_local;
};

// Paints a render texture while it is itself being drawn.
class Painter : public Node {
public:
    static Painter* create(RenderTexture* target, Node* picture) {
        auto* node = new Painter;
        node->m_target = target;
        node->m_picture = picture;
        node->autorelease();
        return node;
    }
    void draw(Canvas&, const AffineTransform&) override {
        m_target->beginWithClear(0, 0, 0, 0);
        m_target->drawNode(m_picture);
        m_target->end();
    }

private:
    RenderTexture* m_target = nullptr; // kept alive by the test
    Node* m_picture = nullptr;
};

ColorLayer* block(float x, float y, float w, float h) {
    ColorLayer* layer = ColorLayer::create(Color4B{255, 0, 0, 255}, w, h);
    layer->setPosition(x, y);
    return layer;
}

class CanvasTest : public enginetest::EngineTest {};

TEST_F(CanvasTest, ASpriteUnderAClippingNodeDrawsOnlyInsideTheClip) {
    PixelCanvas canvas(10, 7);
    ClippingNode* clip = ClippingNode::create(Rect{0, 0, 5, 4});
    clip->setPosition(2, 1);
    const enginetest::Pixels white(8 * 8 * 4, 255);
    Sprite* sprite = Sprite::createWithTexture(enginetest::textureOf(white, 8, 8));
    sprite->setPosition(2, 2); // -2..6 of the clip's space on both axes: past the clip on every side
    clip->addChild(sprite);
    clip->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(mapOf(canvas), ".........."
                             "\n.........."
                             "\n..#####..."
                             "\n..#####..."
                             "\n..#####..."
                             "\n..#####..."
                             "\n..........\n");
    // The clip ends with the node's visit.
    EXPECT_FALSE(canvas.isClipped());
    EXPECT_EQ(canvas.clipRect(), (PixelRect{0, 0, 10, 7}));
    block(0, 0, 1, 1)->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(0, 0), rgba(255, 0, 0, 255));
}

TEST_F(CanvasTest, NestedClipsIntersectAndEachPopRestoresTheOneBefore) {
    PixelCanvas canvas(10, 8);
    ClippingNode* outer = ClippingNode::create(Rect{0, 0, 6, 6});
    ClippingNode* inner = ClippingNode::create(Rect{0, 0, 6, 4});
    inner->setPosition(3, 2); // its clip reaches past the outer one's right side
    inner->addChild(block(-3, -2, 10, 10));
    outer->addChild(inner);
    outer->addChild(block(0, 0, 1, 8), 1); // after the inner clip: only the outer one holds
    outer->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(mapOf(canvas), ".........."
                             "\n.........."
                             "\n#..###...."
                             "\n#..###...."
                             "\n#..###...."
                             "\n#..###...."
                             "\n#........."
                             "\n#.........\n");
}

TEST_F(CanvasTest, ClearingAndLinesKeepToTheClipInWorldPoints) {
    PixelCanvas canvas(8, 6, 2); // two pixels per point
    canvas.pushClip(Rect{0.5f, 0.5f, 2, 1});
    canvas.pushClip(Rect{1, 0, 5, 5});
    EXPECT_EQ(canvas.clipBounds(), (Rect{1, 0.5f, 1.5f, 1}));
    canvas.clear(Color4B{0, 0, 255, 255});
    canvas.drawLine(Point{0, 1}, Point{4, 1}, 1, Color4B{255, 0, 0, 255});
    EXPECT_EQ(mapOf(canvas), "........"
                             "\n........"
                             "\n........"
                             "\n..###..."
                             "\n..###..."
                             "\n........\n");
    EXPECT_EQ(canvas.pixelAt(2, 1), rgba(255, 0, 0, 255)); // the line's rows, inside the clip
    EXPECT_EQ(canvas.pixelAt(2, 2), rgba(255, 0, 0, 255));
    canvas.popClip();
    canvas.popClip();
    canvas.popClip(); // one more than pushed: nothing to undo
    EXPECT_FALSE(canvas.isClipped());

    // Clips that do not overlap leave nothing to draw on; a clip without
    // edges (a broken transform) the same.
    for (const Rect& second : {Rect{5, 0, 1, 1}, Rect{std::nanf(""), 0, 1, 1}}) {
        PixelCanvas empty(4, 4);
        empty.pushClip(Rect{0, 0, 2, 2});
        empty.pushClip(second);
        empty.clear(Color4B{255, 255, 255, 255});
        EXPECT_EQ(mapOf(empty), "....\n....\n....\n....\n");
    }
    // Corners given the other way round span the same area.
    PixelCanvas flipped(4, 4);
    flipped.pushClip(Rect{3, 3, -2, -1});
    EXPECT_EQ(flipped.clipRect(), (PixelRect{1, 2, 3, 3}));
    // A clip far larger than the canvas is the whole canvas.
    PixelCanvas whole(4, 4);
    whole.pushClip(Rect{-1e30f, -1e30f, 2e30f, 2e30f});
    EXPECT_EQ(whole.clipRect(), (PixelRect{0, 0, 4, 4}));
}

TEST_F(CanvasTest, ARenderTextureDrawnInsideAClipKeepsItsWholePicture) {
    RenderTexture* target = RenderTexture::create(6, 4);
    ASSERT_NE(target, nullptr);
    target->retain();
    ColorLayer* picture = ColorLayer::create(Color4B{0, 255, 0, 255}, 6, 4);

    PixelCanvas screen(10, 6);
    ClippingNode* clip = ClippingNode::create(Rect{0, 0, 2, 2});
    clip->addChild(Painter::create(target, picture));
    target->setPosition(3, 2); // its sprite covers 0..6 x 0..4 on screen
    clip->addChild(target, 1);
    clip->visit(screen, AffineTransform::identity());

    EXPECT_FALSE(target->canvas().isClipped());
    Image* image = target->createImage();
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(image->pixelAt(x, y), rgba(0, 255, 0, 255)) << x << ", " << y;
    // On screen its sprite is clipped like any other node.
    EXPECT_EQ(mapOf(screen), ".........."
                             "\n.........."
                             "\n.........."
                             "\n.........."
                             "\n##........"
                             "\n##........\n");
    target->release();
}

struct LineCase {
    const char* name;
    Point from, to;
    float width;
    const char* expected; // rows top first
};

TEST_F(CanvasTest, LinesCoverThePixelsWhoseCentresLieWithinHalfTheirWidth) {
    const LineCase cases[] = {
        // Along y = 2 the centres at 1.5 are exactly half a point away, below
        // the line: they count (as a quad's bottom edge), those at 2.5 do not.
        {"horizontal between rows", {1, 2}, {5, 2}, 1, "........\n........\n........\n........\n.####...\n........\n"},
        {"horizontal through centres",
         {1.5f, 3.5f},
         {5.5f, 3.5f},
         1,
         "........\n........\n.#####..\n........\n........\n........\n"},
        // Level with the line, the centres on its left count.
        {"vertical between columns", {2, 1}, {2, 5}, 1, "........\n.#......\n.#......\n.#......\n.#......\n........\n"},
        {"diagonal", {0, 0}, {4, 4}, 1, "........\n........\n...#....\n..#.....\n.#......\n#.......\n"},
        {"reversed diagonal", {4, 4}, {0, 0}, 1, "........\n........\n...#....\n..#.....\n.#......\n#.......\n"},
        // Two points wide: the ends are rounded, half the width past each end.
        {"wide", {2, 3}, {5, 3}, 2, "........\n........\n.#####..\n.#####..\n........\n........\n"},
        {"zero width", {1, 2}, {5, 2}, 0, "........\n........\n........\n........\n........\n........\n"},
        {"negative width", {1, 2}, {5, 2}, -1, "........\n........\n........\n........\n........\n........\n"},
        {"not finite", {1, 2}, {std::nanf(""), 2}, 1, "........\n........\n........\n........\n........\n........\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelCanvas canvas(8, 6);
        canvas.drawLine(c.from, c.to, c.width, Color4B{255, 255, 255, 255});
        EXPECT_EQ(mapOf(canvas), c.expected);
    }
}

TEST_F(CanvasTest, AClosedOutlineDrawsEachCornerPixelOnce) {
    // A half-transparent colour shows a pixel drawn twice.
    const Color4B red{255, 0, 0, 128};
    const std::uint32_t once = rgba(128, 0, 0, 191); // alpha is blended too
    const char* ring = "........\n"
                       ".#####..\n"
                       ".#...#..\n"
                       ".#...#..\n"
                       ".#####..\n"
                       "........\n";
    PixelCanvas direct(8, 6);
    direct.clear(Color4B{0, 0, 0, 255});
    direct.drawPolyline({{1.5f, 1.5f}, {5.5f, 1.5f}, {5.5f, 4.5f}, {1.5f, 4.5f}}, true, 1, red, kBlendAlpha);

    // The same square in a node's own space through the outline helper: the
    // fourth point joins the first.
    PixelCanvas helper(8, 6);
    helper.clear(Color4B{0, 0, 0, 255});
    drawPolygonOutline(helper, AffineTransform::identity().translated(1.5f, 1.5f), {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 1,
                       red);

    for (const PixelCanvas* canvas : {&direct, &helper}) {
        std::string drawn;
        for (int y = canvas->height() - 1; y >= 0; --y) {
            for (int x = 0; x < canvas->width(); ++x) {
                const std::uint32_t p = canvas->pixelAt(x, y);
                drawn += p == once ? '#' : p == rgba(0, 0, 0, 255) ? '.' : '?';
            }
            drawn += '\n';
        }
        EXPECT_EQ(drawn, ring);
    }
    EXPECT_EQ(direct.pixels(), helper.pixels());
}

} // namespace
