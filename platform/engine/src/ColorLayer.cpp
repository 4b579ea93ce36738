/*
 * Draws the node's content rectangle in one flat colour. The colour given at creation is split:
 * red, green and blue go to the node's colour and alpha to its opacity. draw() joins them again,
 * so a later change of either shows in the next draw.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color) {
    return createAutoreleased(new ColorLayer, [&](ColorLayer& l) { return l.initWithColor(color); });
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createAutoreleased(new ColorLayer, [&](ColorLayer& l) { return l.initWithColor(color, width, height); });
}

bool ColorLayer::init() { return initWithColor(Color4B{0, 0, 0, 0}); }

bool ColorLayer::initWithColor(const Color4B& color) {
    // The window size is read once, here; a later change of the view doesn't resize the layer.
    Size win = Director::instance().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size{width, height});
    return true;
}

void ColorLayer::changeWidth(float width) { setContentSize(Size{width, getContentSize().height}); }
void ColorLayer::changeHeight(float height) { setContentSize(Size{getContentSize().width, height}); }
void ColorLayer::changeWidthAndHeight(float width, float height) { setContentSize(Size{width, height}); }

void ColorLayer::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    const Size& s = getContentSize();
    // Corners go row by row, not around the outline. Each is transformed on its own, so a rotated
    // or skewed layer keeps its shape.
    Quad q{nodeToWorld.apply(Point{0, 0}), nodeToWorld.apply(Point{s.width, 0}), nodeToWorld.apply(Point{0, s.height}),
           nodeToWorld.apply(Point{s.width, s.height})};
    const Color3B& c = getColor();
    const Color4B color{c.r, c.g, c.b, getOpacity()};
    const Color4B colors[4] = {color, color, color, color};
    canvas.drawSolidQuad(q, colors, getBlendFunc());
}

} // namespace engine
