// A stroke and a bucket fill agree on where the paint area ends: its left
// and bottom edges are inside, its right and top edges outside.
#include "paint/PaintTest.h"

#include <engine/Sprite.h>

using namespace painttest;

class PaintAreaEdge : public PaintTest, public testing::WithParamInterface<Scales> {
protected:
    // The sprite is tinted blue and the fill uses red, both with full opacity, so either one
    // leaves non-zero alpha where it paints.
    static engine::Sprite* brush() {
        Picture dot(3, 3);
        dot.rect(0, 0, 3, 3, engine::Color4B{255, 255, 255, 255});
        engine::Sprite* sprite = engine::Sprite::create(dot.save("edge_brush"));
        sprite->setColor(engine::Color3B{0, 0, 200});
        return sprite;
    }
    bool painted() const {
        // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 reads alpha
        // alone.
        for (std::size_t i = 3; i < canvasPixels().size(); i += 4)
            if (canvasPixels()[i] != 0) return true;
        return false;
    }
};

TEST_P(PaintAreaEdge, AStrokeAndAFillAgreeAtTheAreasEdges) {
    makeEngine(GetParam());
    m_engine->setCanvasPaintArea(engine::Rect{8, 8, 32, 24});
    struct Case {
        engine::Point at;
        bool inside;
    };
    // The area spans x from 8 to 40 and y from 8 to 32, so the first four points lie exactly on an
    // edge and the last is half a point short of the left one.
    const Case cases[] = {{{8, 20}, true}, {{20, 8}, true}, {{40, 20}, false}, {{20, 32}, false}, {{7.5f, 20}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        const float f = m_engine->getCanvasScaleFactor();
        // This check takes the point scaled by the canvas factor, while the stroke and the fill
        // take it unscaled.
        EXPECT_EQ(m_engine->isPointInBounds(engine::Point{c.at.x * f, c.at.y * f}), c.inside);
        m_engine->resetPainting(false);
        m_engine->drawLineWithBrush(brush(), c.at, c.at);
        EXPECT_EQ(painted(), c.inside) << "stroke";
        // Without this second reset the stroke's paint would pass for the fill's.
        m_engine->resetPainting(false);
        m_engine->fillColorFrom(c.at, engine::Color4B{200, 0, 0, 255});
        EXPECT_EQ(painted(), c.inside) << "fill";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PaintAreaEdge, testing::ValuesIn(allScales()), scalesName);
