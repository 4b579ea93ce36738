// The CPU rasteriser: a canvas that draws the visit pass into RGBA8888
// pixels.
//
// Pixels: width × height × 4 bytes, R G B A, row 0 at the BOTTOM (the
// engine's y-up spaces map straight onto rows). World points are mapped to
// pixels by multiplying with the pixels-per-point scale of each axis.
//
// Coverage: a pixel is drawn when its centre lies inside the quad (left and
// bottom edges included, right and top edges excluded, so quads that share
// an edge never draw a pixel twice). Quads are parallelograms, as affine
// transforms make them.
//
// Sampling follows the texture's filter: nearest picks the texel under the
// sample point; smooth interpolates the four nearest texels with weights in
// 1/256 steps (edges clamp), so a quad drawn one texel per pixel copies the
// texture exactly with either filter.
//
// Colour: each texel is multiplied by the quad's tint and opacity
// (c · t / 255, rounded), then blended: result = src · srcFactor +
// dst · dstFactor on all four channels, each factor in 0..255, rounded and
// clamped to 255. The colour mask chooses the channels that are written;
// clear() obeys it too.
//
// Lines: a pixel is covered when its centre lies within half the stroke's
// width (in points) of a segment; a centre exactly at that distance counts
// when it lies below the segment, or level with it and to its left, the
// quads' rule for their bottom and left edges. So a 1-point line along
// y = 2 covers the row whose centres are at 1.5, and one along the centres
// at 2.5 covers that row.
//
// Everything is integer arithmetic after the coverage test, so the same
// scene always gives the same bytes.
#pragma once

#include "engine/Canvas.h"
#include "engine/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

// Pixels x0 <= x < x1, y0 <= y < y1 (y from the bottom).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PixelRect intersection(const PixelRect& o) const;
    bool operator==(const PixelRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

struct ColorMask {
    bool r = true, g = true, b = true, a = true;
};

class PixelCanvas : public Canvas {
public:
    // Sizes in pixels; points are scaled by pixelsPerPoint on both axes.
    PixelCanvas(int widthPixels, int heightPixels, float pixelsPerPoint = 1);
    // Rows first <= y < first + count, from the bottom.
    struct Rows {
        int first = 0, count = 0;
    };
    // A canvas of that size that holds only the rows kept (inside the
    // canvas), at one pixel a point until set: drawing and clearing touch no
    // other row, and every other pixel reads as zero. A row gets exactly the
    // bytes it gets on the whole canvas, as every pixel is drawn from its own
    // centre, so a tall picture can be drawn a band of rows at a time.
    PixelCanvas(int widthPixels, int heightPixels, Rows kept);

    int width() const { return m_width; }
    int height() const { return m_height; }
    void setPixelsPerPoint(float x, float y) {
        m_scaleX = x;
        m_scaleY = y;
    }
    float pixelsPerPointX() const { return m_scaleX; }
    float pixelsPerPointY() const { return m_scaleY; }

    void setColorMask(const ColorMask& mask) { m_mask = mask; }
    const ColorMask& colorMask() const { return m_mask; }

    // Drawing and clearing touch only the pixels inside the clip rectangle:
    // the pixels whose centres lie inside the canvas's world clip
    // (Canvas::pushClip), the whole canvas while it is unclipped.
    const PixelRect& clipRect() const { return m_clip; }
    // The pixels whose centres lie in a world rectangle.
    PixelRect pixelRectFor(const Rect& world) const;

    // Fills every pixel's writable channels with color.
    void clear(const Color4B& color);

    int firstRow() const { return m_firstRow; }
    int rowsKept() const { return m_rows; }

    // The rows kept (all of them unless the canvas was made with fewer),
    // the lowest first.
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    std::vector<std::uint8_t>& pixels() { return m_pixels; }
    // 0xRRGGBBAA of the pixel at (x, y), y from the bottom; 0 outside.
    std::uint32_t pixelAt(int x, int y) const;
    // The rectangle x, y (from the bottom), w × h, rows bottom-up; parts
    // outside the canvas read as zero.
    std::vector<std::uint8_t> readPixels(int x, int y, int w, int h) const;
    // The rows kept with the first row at the top (as images hold them).
    std::vector<std::uint8_t> topFirstRows() const;

    void drawTexturedQuad(const Texture& texture, const TexturedQuad& quad) override;
    void drawTexturedTriangle(const Texture& texture, const TexturedTriangle& triangle) override;
    void drawSolidQuad(const Quad& corners, const Color4B colors[4], const BlendFunc& blend) override;
    void pushGroupOpacity(float opacity) override;
    void popGroupOpacity() override;
    void drawPolyline(const std::vector<Point>& points, bool closed, float widthPoints, const Color4B& color,
                      const BlendFunc& blend) override;

protected:
    void clipChanged() override;

private:
    template <class Shade> void fill(const Quad& corners, Shade&& shade);
    void shadeTexel(const Texture& texture, float sx, float sy, const Color4B& tint, const BlendFunc& blend,
                    std::uint8_t* dst) const;
    void blendPixel(std::uint8_t* dst, const std::uint8_t src[4], const BlendFunc& blend) const;
    // The pixel (x, y) of a kept row.
    std::uint8_t* at(int x, int y) { return &m_pixels[(std::size_t(y - m_firstRow) * m_width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &m_pixels[(std::size_t(y - m_firstRow) * m_width + x) * 4]; }

    int m_width;
    int m_height;
    float m_scaleX, m_scaleY;
    int m_firstRow, m_rows; // the rows kept in m_pixels
    ColorMask m_mask;
    PixelRect m_clip;
    std::vector<std::uint8_t> m_pixels;
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> m_groups; // opacity, pixels under the group
};

} // namespace engine
