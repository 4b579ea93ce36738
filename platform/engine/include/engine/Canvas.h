// What the visit pass draws onto. The headless director visits with a canvas
// that draws nothing; a rasteriser implements these hooks to produce pixels.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Point.h"

namespace engine {

class Texture;

// Four corners in world points, y up, in the order bottom left, bottom
// right, top left, top right of the drawn image.
struct Quad {
    Point bl, br, tl, tr;
};

struct TexturedQuad {
    Quad corners;
    // Texture coordinates of the same four corners, in texture pixels with
    // the origin at the top-left pixel's corner and y growing downwards.
    Quad texels;
    // Tint and opacity multiplied into every texel (opacity in a).
    Color4B color;
    BlendFunc blend;
};

// Three corners in world points, with their texture coordinates (as in
// TexturedQuad); for shapes quads cannot make (pies, strips).
struct TexturedTriangle {
    Point corners[3];
    Point texels[3];
    Color4B color;
    BlendFunc blend;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void drawTexturedQuad(const Texture& texture, const TexturedQuad& quad) {}
    virtual void drawTexturedTriangle(const Texture& texture, const TexturedTriangle& triangle) {}
    // Per-corner colours in the Quad's corner order.
    virtual void drawSolidQuad(const Quad& corners, const Color4B colors[4], const BlendFunc& blend) {}
    // Everything drawn between push and pop is composited at this opacity
    // (0..1) as one layer (cross-fades use it).
    virtual void pushGroupOpacity(float opacity) {}
    virtual void popGroupOpacity() {}
};

} // namespace engine
