// What the visit pass draws onto. The headless director visits with a canvas
// that draws nothing; a rasteriser implements these hooks to produce pixels.
#pragma once

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Point.h"
#include "engine/Rect.h"

#include <cstddef>
#include <vector>

namespace engine {

class Texture;
struct AffineTransform;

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

    // Lines ----------------------------------------------------------------------------
    // A stroke along the straight segments joining points in order (world
    // points, y up), and from the last back to the first when closed (with
    // three points or more). widthPoints: the stroke's width in points; a
    // pixel is covered when its centre lies within half the width of one of
    // the segments (so the ends are rounded), and every covered pixel is
    // drawn once, also where segments meet. A width of 0 or less, fewer than
    // two points, or a point that is not finite draws nothing.
    virtual void drawPolyline(const std::vector<Point>& points, bool closed, float widthPoints, const Color4B& color,
                              const BlendFunc& blend) {}
    void drawLine(const Point& from, const Point& to, float widthPoints, const Color4B& color,
                  const BlendFunc& blend = kBlendAlpha) {
        drawPolyline({from, to}, false, widthPoints, color, blend);
    }

    // Clipping -------------------------------------------------------------------------
    // A stack of rectangles in world points (y up). While it is not empty,
    // drawing and clearing touch only what lies inside its top. pushClip
    // makes the top the intersection of world with the current top (nested
    // clips only narrow); popClip restores the clip from before the matching
    // push (with nothing pushed it does nothing). A rectangle with a
    // negative size clips to the area it spans. A new canvas is unclipped.
    // A node clips its children by pushing in its visit before it draws them
    // and popping after (see ClipScope).
    void pushClip(const Rect& world);
    void popClip();
    bool isClipped() const { return !m_clips.empty(); }
    std::size_t clipDepth() const { return m_clips.size(); }
    // The current clip in world points (empty size when nested clips do not
    // overlap); meaningful only while isClipped().
    Rect clipBounds() const;

protected:
    // Edges in world points; max may be below min when clips do not
    // overlap.
    struct ClipEdges {
        float minX, minY, maxX, maxY;
    };
    // The top of the stack; null when unclipped.
    const ClipEdges* currentClip() const { return m_clips.empty() ? nullptr : &m_clips.back(); }
    // Called after every push and pop.
    virtual void clipChanged() {}

private:
    friend class DrawRecording; // plays a recorded clip stack back onto a canvas

    std::vector<ClipEdges> m_clips;
};

// Pushes a clip on construction and pops it on destruction.
class ClipScope {
public:
    ClipScope(Canvas& canvas, const Rect& world) : m_canvas(canvas) { m_canvas.pushClip(world); }
    ~ClipScope() { m_canvas.popClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Canvas& m_canvas;
};

// The closed outline through points given in a node's own space (toWorld:
// its node-to-world transform), drawn as one stroke, so the corners are
// drawn once. Fewer than two points draw nothing.
void drawPolygonOutline(Canvas& canvas, const AffineTransform& toWorld, const std::vector<Point>& points,
                        float widthPoints = 1, const Color4B& color = Color4B{255, 255, 255, 255},
                        const BlendFunc& blend = kBlendAlpha);

} // namespace engine
