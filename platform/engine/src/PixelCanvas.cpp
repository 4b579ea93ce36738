#include "engine/PixelCanvas.h"

#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Slack for the edge test, in units of the quad's side: pixel centres that
// sit on an edge up to float noise count as on it.
constexpr float kEdgeSlack = 1e-5f;

// Content decides sizes and positions (a layer of 1e30 points, a glyph at
// -5e9): converting such floats to int would be undefined. Coordinates are
// held within ±2^30 pixels first, far beyond any canvas or texture, and NaN
// counts as the low end.
constexpr float kFarPixels = 1073741824.0f;
float heldWithin(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }
int pixelIndex(float v) { return int(heldWithin(v, -kFarPixels, kFarPixels)); }
// pixelIndex(std::floor(v)), without a call into the maths library for each
// sample: within ±2^30 the truncated value is one above the floor exactly
// when the value lies below it.
int floorIndex(float v) {
    const float held = heldWithin(v, -kFarPixels, kFarPixels);
    const int truncated = int(held);
    return truncated - (float(truncated) > held ? 1 : 0);
}

std::uint8_t mul255(unsigned a, unsigned b) { return std::uint8_t((a * b + 127) / 255); }

unsigned factor(unsigned f, const std::uint8_t* src, const std::uint8_t* dst, int channel) {
    switch (f) {
    case blend::kZero:
        return 0;
    case blend::kOne:
        return 255;
    case blend::kSrcColor:
        return src[channel];
    case blend::kOneMinusSrcColor:
        return 255u - src[channel];
    case blend::kSrcAlpha:
        return src[3];
    case blend::kOneMinusSrcAlpha:
        return 255u - src[3];
    case blend::kDstAlpha:
        return dst[3];
    case blend::kOneMinusDstAlpha:
        return 255u - dst[3];
    case blend::kDstColor:
        return dst[channel];
    case blend::kOneMinusDstColor:
        return 255u - dst[channel];
    default:
        return f ? 255 : 0; // unknown factors act as one
    }
}

// The texel column (row) nearest sampling picks for a coordinate, inside a
// texture size texels wide (high).
inline int nearestIndex(float coord, int size) { return std::clamp(floorIndex(coord), 0, size - 1); }

// Texel i of a texture's bytes as RGBA: four bytes, or for a texture made
// from coverage white with its one byte as alpha.
template <bool Coverage> inline void texelAt(const std::uint8_t* px, std::size_t i, std::uint8_t out[4]) {
    if constexpr (Coverage) {
        out[0] = out[1] = out[2] = 255;
        out[3] = px[i];
    } else {
        std::copy(px + i * 4, px + i * 4 + 4, out);
    }
}

inline void sampleNearest(const Texture& t, float x, float y, std::uint8_t out[4]) {
    const int w = t.getPixelsWide(), h = t.getPixelsHigh();
    const std::size_t i = std::size_t(nearestIndex(y, h)) * w + nearestIndex(x, w);
    if (t.isCoverage())
        texelAt<true>(t.getPixels().data(), i, out);
    else
        texelAt<false>(t.getPixels().data(), i, out);
}

// Smooth sampling along one axis: the two texels either side of the
// coordinate (edges clamp) and the weight of the second in 1/256 steps.
struct SmoothAxis {
    int first, second; // texel columns (rows), inside the texture
    int weight;        // 0..255, of the second
};

inline SmoothAxis smoothAxis(float coord, int size) {
    // Beyond one texel outside, every sample clamps to the edge anyway.
    const float held = heldWithin(coord - 0.5f, -1, float(size));
    int lo = floorIndex(held);
    int weight = int((held - float(lo)) * 256 + 0.5f);
    if (weight == 256) {
        ++lo;
        weight = 0;
    }
    return {std::clamp(lo, 0, size - 1), std::clamp(lo + 1, 0, size - 1), weight};
}

// One channel of four texels (each `stride` bytes) mixed by the two axes'
// weights.
inline std::uint8_t mixChannel(const std::uint8_t* p00, const std::uint8_t* p10, const std::uint8_t* p01,
                               const std::uint8_t* p11, unsigned fx, unsigned fy) {
    const unsigned top = *p00 * (256 - fx) + *p10 * fx;
    const unsigned bottom = *p01 * (256 - fx) + *p11 * fx;
    return std::uint8_t((top * (256 - fy) + bottom * fy + 32768) >> 16);
}

// The four texels around a sample mixed by the two axes' weights; on a
// texel's centre (both weights 0) that texel exactly. A coverage texture's
// white mixes to 255 at any weights, so only its alpha is mixed.
template <bool Coverage>
inline void mixTexels(const std::uint8_t* px, int w, const SmoothAxis& x, const SmoothAxis& y, std::uint8_t out[4]) {
    const std::size_t i00 = std::size_t(y.first) * w + x.first;
    if (x.weight == 0 && y.weight == 0) {
        texelAt<Coverage>(px, i00, out);
        return;
    }
    constexpr std::size_t stride = Coverage ? 1 : 4;
    const std::uint8_t* p00 = &px[i00 * stride];
    const std::uint8_t* p10 = &px[(std::size_t(y.first) * w + x.second) * stride];
    const std::uint8_t* p01 = &px[(std::size_t(y.second) * w + x.first) * stride];
    const std::uint8_t* p11 = &px[(std::size_t(y.second) * w + x.second) * stride];
    const unsigned fx = unsigned(x.weight), fy = unsigned(y.weight);
    if constexpr (Coverage) {
        out[0] = out[1] = out[2] = 255;
        out[3] = mixChannel(p00, p10, p01, p11, fx, fy);
    } else {
        for (int c = 0; c < 4; ++c) out[c] = mixChannel(p00 + c, p10 + c, p01 + c, p11 + c, fx, fy);
    }
}

inline void sampleSmooth(const Texture& t, float x, float y, std::uint8_t out[4]) {
    const int w = t.getPixelsWide(), h = t.getPixelsHigh();
    const SmoothAxis ax = smoothAxis(x, w), ay = smoothAxis(y, h);
    if (t.isCoverage())
        mixTexels<true>(t.getPixels().data(), w, ax, ay, out);
    else
        mixTexels<false>(t.getPixels().data(), w, ax, ay, out);
}

// x / 255 for x below 65535, in shifts: the compiler does not always turn
// that division into a multiplication, and a real division per channel is
// most of what a sprite costs.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// The formula of blendOnto for the alpha rule with every channel written
// (the sum is at most 255 · 255 + 127, so the result fits a byte).
inline void alphaOnto(std::uint8_t* dst, const std::uint8_t src[4]) {
    const unsigned a = src[3];
    if (a == 0) return;
    if (a == 255) {
        std::copy(src, src + 4, dst);
        return;
    }
    for (int c = 0; c < 4; ++c) dst[c] = std::uint8_t(div255(src[c] * a + dst[c] * (255u - a) + 127));
}

void blendOnto(std::uint8_t* dst, const std::uint8_t src[4], const BlendFunc& blend, const ColorMask& mask) {
    // Shortcuts that give exactly what the formula gives.
    if (blend == kBlendAlpha && mask.r && mask.g && mask.b && mask.a) {
        alphaOnto(dst, src);
        return;
    }
    if (blend == kBlendAlpha && src[3] == 0) return;
    auto perChannel = [](unsigned f) {
        return f == blend::kSrcColor || f == blend::kOneMinusSrcColor || f == blend::kDstColor ||
               f == blend::kOneMinusDstColor;
    };
    std::uint8_t result[4];
    if (!perChannel(blend.src) && !perChannel(blend.dst)) {
        const unsigned fs = factor(blend.src, src, dst, 0), fd = factor(blend.dst, src, dst, 0);
        for (int c = 0; c < 4; ++c) result[c] = std::uint8_t(std::min(255u, (src[c] * fs + dst[c] * fd + 127) / 255));
    } else {
        for (int c = 0; c < 4; ++c) {
            const unsigned value =
                (src[c] * factor(blend.src, src, dst, c) + dst[c] * factor(blend.dst, src, dst, c) + 127) / 255;
            result[c] = std::uint8_t(std::min(255u, value));
        }
    }
    const bool write[4] = {mask.r, mask.g, mask.b, mask.a};
    for (int c = 0; c < 4; ++c)
        if (write[c]) dst[c] = result[c];
}

void shadeTexelOnto(const Texture& texture, float sx, float sy, const Color4B& tint, const BlendFunc& blend,
                    const ColorMask& mask, std::uint8_t* dst) {
    std::uint8_t texel[4];
    if (texture.getFilter() == TextureFilter::Nearest)
        sampleNearest(texture, sx, sy, texel);
    else
        sampleSmooth(texture, sx, sy, texel);
    if (tint != Color4B{255, 255, 255, 255}) {
        texel[0] = mul255(texel[0], tint.r);
        texel[1] = mul255(texel[1], tint.g);
        texel[2] = mul255(texel[2], tint.b);
        texel[3] = mul255(texel[3], tint.a);
    }
    blendOnto(dst, texel, blend, mask);
}

// Writes the colour c over bytes (a whole number of pixels) from at, eight
// pixels at a time: stores only, where copying the area from its own start
// would read as much as it writes (and ran at very uneven speeds).
void repeatColor(std::uint8_t* at, std::size_t bytes, const std::uint8_t c[4]) {
    std::uint8_t eightPixels[32];
    for (int i = 0; i < 32; i += 4) std::memcpy(eightPixels + i, c, 4);
    std::size_t i = 0;
    for (; i + 32 <= bytes; i += 32) std::memcpy(at + i, eightPixels, 32);
    for (; i < bytes; i += 4) std::memcpy(at + i, c, 4);
}

} // namespace

PixelCanvas::PixelCanvas(int widthPixels, int heightPixels, float pixelsPerPoint)
    : m_width(std::max(0, widthPixels)), m_height(std::max(0, heightPixels)), m_scaleX(pixelsPerPoint),
      m_scaleY(pixelsPerPoint), m_firstRow(0), m_rows(m_height), m_clip{0, 0, m_width, m_height},
      m_pixels(std::size_t(m_width) * m_height * 4, 0) {}

PixelCanvas::PixelCanvas(int widthPixels, int heightPixels, Rows kept)
    : m_width(std::max(0, widthPixels)), m_height(std::max(0, heightPixels)), m_scaleX(1), m_scaleY(1),
      m_firstRow(std::clamp(kept.first, 0, m_height)),
      m_rows(std::clamp(kept.count, 0, m_height - m_firstRow)), m_clip{0, m_firstRow, m_width, m_firstRow + m_rows},
      m_pixels(std::size_t(m_width) * m_rows * 4, 0) {}

PixelRect PixelRect::intersection(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.x1 < r.x0) r.x1 = r.x0;
    if (r.y1 < r.y0) r.y1 = r.y0;
    return r;
}

void PixelCanvas::clipChanged() {
    const PixelRect whole{0, m_firstRow, m_width, m_firstRow + m_rows};
    const ClipEdges* clip = currentClip();
    if (!clip) {
        m_clip = whole;
        return;
    }
    // The first pixel whose centre is at or after an edge, kept inside the
    // canvas (far or infinite edges included).
    auto first = [](float edge, int limit) {
        const float f = std::ceil(edge - 0.5f);
        if (!(f > 0)) return 0;
        return f >= float(limit) ? limit : int(f);
    };
    m_clip = PixelRect{first(clip->minX * m_scaleX, m_width), first(clip->minY * m_scaleY, m_height),
                       first(clip->maxX * m_scaleX, m_width), first(clip->maxY * m_scaleY, m_height)}
                 .intersection(whole);
}

PixelRect PixelCanvas::pixelRectFor(const Rect& world) const {
    auto first = [](float edge) { return pixelIndex(std::ceil(edge - 0.5f)); }; // first centre at or after edge
    return PixelRect{first(world.getMinX() * m_scaleX), first(world.getMinY() * m_scaleY),
                     first(world.getMaxX() * m_scaleX), first(world.getMaxY() * m_scaleY)};
}

void PixelCanvas::clear(const Color4B& color) {
    const std::uint8_t c[4] = {color.r, color.g, color.b, color.a};
    const bool write[4] = {m_mask.r, m_mask.g, m_mask.b, m_mask.a};
    if (write[0] && write[1] && write[2] && write[3]) {
        // Every channel written: the clipped area is the colour repeated.
        // Rows that span the canvas follow each other and make one run.
        const PixelRect& r = m_clip;
        if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
        const std::size_t rowBytes = std::size_t(r.x1 - r.x0) * 4;
        if (r.x0 == 0 && r.x1 == m_width) {
            repeatColor(at(0, r.y0), rowBytes * std::size_t(r.y1 - r.y0), c);
        } else {
            for (int y = r.y0; y < r.y1; ++y) repeatColor(at(r.x0, y), rowBytes, c);
        }
        return;
    }
    for (int y = m_clip.y0; y < m_clip.y1; ++y)
        for (int x = m_clip.x0; x < m_clip.x1; ++x) {
            std::uint8_t* p = at(x, y);
            for (int k = 0; k < 4; ++k)
                if (write[k]) p[k] = c[k];
        }
}

std::uint32_t PixelCanvas::pixelAt(int x, int y) const {
    if (x < 0 || y < m_firstRow || x >= m_width || y >= m_firstRow + m_rows) return 0;
    const std::uint8_t* p = at(x, y);
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::vector<std::uint8_t> PixelCanvas::readPixels(int x, int y, int w, int h) const {
    if (x == 0 && w == m_width && y >= m_firstRow && h > 0 && (long long)y + h <= m_firstRow + m_rows) {
        // Whole rows of the canvas: one copy, with no zeros written first.
        const auto from = m_pixels.begin() + std::ptrdiff_t(y - m_firstRow) * m_width * 4;
        return std::vector<std::uint8_t>(from, from + std::ptrdiff_t(h) * m_width * 4);
    }
    std::vector<std::uint8_t> out(std::size_t(std::max(0, w)) * std::max(0, h) * 4, 0);
    const int from = std::max(x, 0), to = std::min(x + w, m_width); // columns inside the canvas
    if (from >= to) return out;
    for (int row = 0; row < h; ++row) {
        const int py = y + row;
        if (py < m_firstRow || py >= m_firstRow + m_rows) continue;
        std::copy_n(at(from, py), std::size_t(to - from) * 4, &out[(std::size_t(row) * w + (from - x)) * 4]);
    }
    return out;
}

std::vector<std::uint8_t> PixelCanvas::topFirstRows() const {
    std::vector<std::uint8_t> out(m_pixels.size());
    const std::size_t stride = std::size_t(m_width) * 4;
    for (int row = 0; row < m_rows; ++row)
        std::copy_n(&m_pixels[std::size_t(row) * stride], stride, &out[std::size_t(m_rows - 1 - row) * stride]);
    return out;
}

void PixelCanvas::blendPixel(std::uint8_t* dst, const std::uint8_t src[4], const BlendFunc& blend) const {
    blendOnto(dst, src, blend, m_mask);
}

namespace {

// A quad in pixels, ready for the coverage test: a pixel centre at offset
// (dx, dy) from bl lies at u = ia·dx + ib·dy along the u axis (bl towards
// br) and v = ic·dx + id·dy along the v axis (bl towards tl); the pixels
// x0..x1, y0..y1 (inclusive, inside the clip) are the ones around it.
struct PixelQuad {
    Point bl;
    float ia, ib, ic, id;
    int x0, x1, y0, y1;
};

// False for a degenerate or non-finite quad: nothing to draw.
bool toPixelQuad(const Quad& corners, float scaleX, float scaleY, const PixelRect& clip, PixelQuad& q) {
    const Point bl{corners.bl.x * scaleX, corners.bl.y * scaleY};
    const Point br{corners.br.x * scaleX, corners.br.y * scaleY};
    const Point tl{corners.tl.x * scaleX, corners.tl.y * scaleY};
    const Point tr{corners.tr.x * scaleX, corners.tr.y * scaleY};
    const float ex = br.x - bl.x, ey = br.y - bl.y; // u axis
    const float fx = tl.x - bl.x, fy = tl.y - bl.y; // v axis
    const float det = ex * fy - ey * fx;
    if (!(std::fabs(det) > 1e-9f)) return false;
    q.bl = bl;
    q.ia = fy / det;
    q.ib = -fx / det;
    q.ic = -ey / det;
    q.id = ex / det;
    const float minX = std::min({bl.x, br.x, tl.x, tr.x}), maxX = std::max({bl.x, br.x, tl.x, tr.x});
    const float minY = std::min({bl.y, br.y, tl.y, tr.y}), maxY = std::max({bl.y, br.y, tl.y, tr.y});
    q.x0 = std::max(clip.x0, pixelIndex(std::floor(minX)));
    q.x1 = std::min(clip.x1 - 1, pixelIndex(std::ceil(maxX)));
    q.y0 = std::max(clip.y0, pixelIndex(std::floor(minY)));
    q.y1 = std::min(clip.y1 - 1, pixelIndex(std::ceil(maxY)));
    return true;
}

// The coverage test along one axis (a NaN passes, as it always has).
inline bool inQuadRange(float w) { return !(w < -kEdgeSlack || w >= 1 - kEdgeSlack); }

// Calls row(y, dy, xa, xb) for each row of q, with dy the offset of the
// row's centres from bl and xa..xb (inclusive, within x0..x1) the columns
// where u and v can be in range: one pixel of margin each side, the exact
// test per pixel still decides.
template <class Row> void forEachRow(const PixelQuad& q, Row&& row) {
    for (int y = q.y0; y <= q.y1; ++y) {
        const float dy = float(y) + 0.5f - q.bl.y;
        float lo = float(q.x0), hi = float(q.x1);
        auto narrow = [&](float slope, float atZero) { // value(x) = atZero + slope · x
            if (slope == 0) {
                if (atZero < -kEdgeSlack || atZero >= 1 - kEdgeSlack) hi = lo - 1;
                return;
            }
            float a = (-kEdgeSlack - atZero) / slope, b = (1 - kEdgeSlack - atZero) / slope;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, std::floor(a) - 1);
            hi = std::min(hi, std::ceil(b) + 1);
        };
        const float base = 0.5f - q.bl.x;
        narrow(q.ia, q.ia * base + q.ib * dy);
        narrow(q.ic, q.ic * base + q.id * dy);
        if (!(hi >= lo)) continue;
        row(y, dy, int(lo), int(hi));
    }
}

// The common sprite on an upright quad (u along the rows, v along the
// columns: ib and ic are zero) showing an upright part of its texture (uy
// and vx zero). Then every cross term of the per-pixel expressions is a
// zero, so u and the texture column depend on the pixel's column alone,
// and v and the texture row on its row alone. Each column's and each row's
// share is worked out once, with the per-pixel expressions less those zero
// terms (which could only change the sign of a zero, which no test or
// texel choice sees): the same bytes, without the float work per pixel.
template <bool Coverage>
void drawUprightSpriteOf(const Texture& texture, const Quad& t, const PixelQuad& q, std::uint8_t* pixels, int width,
                         int firstRow) {
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    const bool nearest = texture.getFilter() == TextureFilter::Nearest;
    const std::uint8_t* texels = texture.getPixels().data();
    const float ux = t.br.x - t.bl.x, vy = t.tl.y - t.bl.y;
    struct Column {
        SmoothAxis axis; // nearest sampling: its column with weight 0
        bool inside;
    };
    std::vector<Column> columns(std::size_t(std::max(0, q.x1 - q.x0 + 1)));
    for (int x = q.x0; x <= q.x1; ++x) {
        const float u = q.ia * (float(x) + 0.5f - q.bl.x);
        const float sx = t.bl.x + std::clamp(u, 0.0f, 1.0f) * ux;
        columns[std::size_t(x - q.x0)] = {nearest ? SmoothAxis{nearestIndex(sx, w), 0, 0} : smoothAxis(sx, w),
                                          inQuadRange(u)};
    }
    forEachRow(q, [&](int y, float dy, int xa, int xb) {
        const float v = q.id * dy;
        if (!inQuadRange(v)) return;
        const float sy = t.bl.y + std::clamp(v, 0.0f, 1.0f) * vy;
        const SmoothAxis row = nearest ? SmoothAxis{nearestIndex(sy, h), 0, 0} : smoothAxis(sy, h);
        std::uint8_t* dst = pixels + (std::size_t(y - firstRow) * width + xa) * 4;
        const Column* column = &columns[std::size_t(xa - q.x0)];
        const std::size_t rowStart = std::size_t(row.first) * std::size_t(w);
        for (int x = xa; x <= xb; ++x, ++column, dst += 4) {
            if (!column->inside) continue;
            std::uint8_t texel[4];
            if (row.weight == 0 && column->axis.weight == 0) {
                // on a texel (always, sampling nearest): that texel
                if constexpr (Coverage) {
                    texelAt<true>(texels, rowStart + std::size_t(column->axis.first), texel);
                    alphaOnto(dst, texel);
                } else {
                    alphaOnto(dst, texels + (rowStart + std::size_t(column->axis.first)) * 4);
                }
                continue;
            }
            mixTexels<Coverage>(texels, w, column->axis, row, texel);
            alphaOnto(dst, texel);
        }
    });
}

void drawUprightSprite(const Texture& texture, const Quad& t, const PixelQuad& q, std::uint8_t* pixels, int width,
                       int firstRow) {
    if (texture.isCoverage())
        drawUprightSpriteOf<true>(texture, t, q, pixels, width, firstRow);
    else
        drawUprightSpriteOf<false>(texture, t, q, pixels, width, firstRow);
}

} // namespace

// Calls shade(u, v, pixel) for every pixel whose centre the quad covers,
// with (u, v) the centre's place in the quad: 0..1 from bl towards br and
// from bl towards tl.
template <class Shade> void PixelCanvas::fill(const Quad& corners, Shade&& shade) {
    if (m_width == 0 || m_height == 0) return;
    PixelQuad q;
    if (!toPixelQuad(corners, m_scaleX, m_scaleY, m_clip, q)) return;
    forEachRow(q, [&](int y, float dy, int xa, int xb) {
        for (int x = xa; x <= xb; ++x) {
            const float dx = float(x) + 0.5f - q.bl.x;
            const float u = q.ia * dx + q.ib * dy;
            const float v = q.ic * dx + q.id * dy;
            if (!inQuadRange(u) || !inQuadRange(v)) continue;
            shade(std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f), at(x, y));
        }
    });
}

void PixelCanvas::shadeTexel(const Texture& texture, float sx, float sy, const Color4B& tint, const BlendFunc& blend,
                             std::uint8_t* dst) const {
    shadeTexelOnto(texture, sx, sy, tint, blend, m_mask, dst);
}

namespace {

// A render target's texture shows the target's pixels in place; drawn into
// that same target, it is sampled from a copy of the pixels as they are at
// the draw, not read while it is written.
template <class Draw>
bool drawnFromACopy(const Texture& texture, const std::vector<std::uint8_t>& target, Draw&& draw) {
    if (&texture.getPixels() != &target) return false;
    Texture copy;
    if (copy.initWithRGBA(target.data(), texture.getPixelsWide(), texture.getPixelsHigh(), PixelFormat::RGBA8888)) {
        copy.setFilter(texture.getFilter());
        draw(copy);
    }
    return true;
}

} // namespace

void PixelCanvas::drawTexturedQuad(const Texture& texture, const TexturedQuad& quad) {
    if (texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) return;
    if (drawnFromACopy(texture, m_pixels, [&](const Texture& copy) { drawTexturedQuad(copy, quad); })) return;
    const Quad& t = quad.texels;
    const float ux = t.br.x - t.bl.x, uy = t.br.y - t.bl.y;
    const float vx = t.tl.x - t.bl.x, vy = t.tl.y - t.bl.y;
    if (quad.color == Color4B{255, 255, 255, 255} && quad.blend == kBlendAlpha && m_mask.r && m_mask.g && m_mask.b &&
        m_mask.a) {
        // The common sprite (no tint, the alpha rule, every channel
        // written): what shadeTexel does, with its choices made once for the
        // quad rather than for each pixel.
        PixelQuad q;
        if (m_width == 0 || m_height == 0 || !toPixelQuad(quad.corners, m_scaleX, m_scaleY, m_clip, q)) return;
        if (q.ib == 0 && q.ic == 0 && uy == 0 && vx == 0) {
            drawUprightSprite(texture, t, q, m_pixels.data(), m_width, m_firstRow);
            return;
        }
        const bool nearest = texture.getFilter() == TextureFilter::Nearest;
        fill(quad.corners, [&](float u, float v, std::uint8_t* dst) {
            std::uint8_t texel[4];
            const float sx = t.bl.x + u * ux + v * vx, sy = t.bl.y + u * uy + v * vy;
            if (nearest)
                sampleNearest(texture, sx, sy, texel);
            else
                sampleSmooth(texture, sx, sy, texel);
            alphaOnto(dst, texel);
        });
        return;
    }
    fill(quad.corners, [&](float u, float v, std::uint8_t* dst) {
        shadeTexelOnto(texture, t.bl.x + u * ux + v * vx, t.bl.y + u * uy + v * vy, quad.color, quad.blend, m_mask,
                       dst);
    });
}

// Edge functions with a left-and-bottom tie rule, the same rule as quads,
// so the triangles of a fan never draw a shared edge twice.
void PixelCanvas::drawTexturedTriangle(const Texture& texture, const TexturedTriangle& triangle) {
    if (texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0 || m_width == 0 || m_height == 0) return;
    if (drawnFromACopy(texture, m_pixels, [&](const Texture& copy) { drawTexturedTriangle(copy, triangle); })) return;
    Point p[3];
    Point t[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = Point{triangle.corners[i].x * m_scaleX, triangle.corners[i].y * m_scaleY};
        t[i] = triangle.texels[i];
    }
    auto edge = [](const Point& a, const Point& b, float x, float y) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    float area = edge(p[0], p[1], p[2].x, p[2].y);
    if (!(std::fabs(area) > 1e-9f)) return;
    if (area < 0) { // make it counter-clockwise
        std::swap(p[1], p[2]);
        std::swap(t[1], t[2]);
        area = -area;
    }
    auto includesTies = [](const Point& a, const Point& b) {
        return b.y < a.y || (b.y == a.y && b.x > a.x); // a left or a bottom edge
    };
    const bool tie0 = includesTies(p[1], p[2]), tie1 = includesTies(p[2], p[0]), tie2 = includesTies(p[0], p[1]);
    const float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    const int x0 = std::max(m_clip.x0, pixelIndex(std::floor(minX))),
              x1 = std::min(m_clip.x1 - 1, pixelIndex(std::ceil(maxX)));
    const int y0 = std::max(m_clip.y0, pixelIndex(std::floor(minY))),
              y1 = std::min(m_clip.y1 - 1, pixelIndex(std::ceil(maxY)));
    auto inside = [](float w, bool tie) { return w > 0 || (w == 0 && tie); };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            const float w0 = edge(p[1], p[2], cx, cy), w1 = edge(p[2], p[0], cx, cy), w2 = edge(p[0], p[1], cx, cy);
            if (!inside(w0, tie0) || !inside(w1, tie1) || !inside(w2, tie2)) continue;
            const float a = w0 / area, b = w1 / area, c = w2 / area;
            shadeTexel(texture, a * t[0].x + b * t[1].x + c * t[2].x, a * t[0].y + b * t[1].y + c * t[2].y,
                       triangle.color, triangle.blend, at(x, y));
        }
}

void PixelCanvas::drawSolidQuad(const Quad& corners, const Color4B colors[4], const BlendFunc& blend) {
    const bool uniform = colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3];
    auto channel = [&](int c, float u, float v) {
        auto of = [c](const Color4B& k) { return float(c == 0 ? k.r : c == 1 ? k.g : c == 2 ? k.b : k.a); };
        const float bottom = of(colors[0]) * (1 - u) + of(colors[1]) * u;
        const float top = of(colors[2]) * (1 - u) + of(colors[3]) * u;
        return std::uint8_t(std::clamp(std::lround(bottom * (1 - v) + top * v), 0L, 255L));
    };
    fill(corners, [&](float u, float v, std::uint8_t* dst) {
        std::uint8_t src[4];
        if (uniform) {
            src[0] = colors[0].r;
            src[1] = colors[0].g;
            src[2] = colors[0].b;
            src[3] = colors[0].a;
        } else {
            for (int c = 0; c < 4; ++c) src[c] = channel(c, u, v);
        }
        blendPixel(dst, src, blend);
    });
}

void PixelCanvas::pushGroupOpacity(float opacity) {
    const auto o = std::uint8_t(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    m_groups.emplace_back(o, m_pixels);
}

void PixelCanvas::popGroupOpacity() {
    if (m_groups.empty()) return;
    const unsigned o = m_groups.back().first;
    const std::vector<std::uint8_t>& under = m_groups.back().second;
    // The group's result replaces what was under it in proportion o.
    for (std::size_t i = 0; i < m_pixels.size(); ++i)
        m_pixels[i] = std::uint8_t((under[i] * (255 - o) + m_pixels[i] * o + 127) / 255);
    m_groups.pop_back();
}

namespace {

// A segment in world points.
struct Segment {
    double ax, ay, bx, by;
};

// Whether the point (x, y) lies within r of the segment, with the tie rule
// of the class comment for points exactly r away.
bool segmentCovers(const Segment& s, double x, double y, double r) {
    const double ex = s.bx - s.ax, ey = s.by - s.ay;
    const double length2 = ex * ex + ey * ey;
    double t = length2 > 0 ? ((x - s.ax) * ex + (y - s.ay) * ey) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = x - (s.ax + t * ex), dy = y - (s.ay + t * ey);
    const double d2 = dx * dx + dy * dy, r2 = r * r;
    const double slack = 1e-9 * std::max(1.0, r2);
    if (d2 < r2 - slack) return true;
    if (d2 > r2 + slack) return false;
    const double level = 1e-9 * std::max(1.0, r);
    return dy < -level || (std::fabs(dy) <= level && dx < 0);
}

} // namespace

void PixelCanvas::drawPolyline(const std::vector<Point>& points, bool closed, float widthPoints, const Color4B& color,
                               const BlendFunc& blend) {
    if (m_width == 0 || m_height == 0 || points.size() < 2) return;
    if (!(widthPoints > 0) || !std::isfinite(widthPoints) || !(m_scaleX > 0) || !(m_scaleY > 0)) return;
    for (const Point& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;

    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        segments.push_back(Segment{points[i].x, points[i].y, points[i + 1].x, points[i + 1].y});
    if (closed && points.size() > 2)
        segments.push_back(Segment{points.back().x, points.back().y, points.front().x, points.front().y});

    const double r = double(widthPoints) / 2, sx = m_scaleX, sy = m_scaleY;
    // Pixels [x0, x1) × [y0, y1) around a segment grown by r, inside the clip.
    struct Box {
        int x0, y0, x1, y1;
    };
    auto boxOf = [&](double minX, double minY, double maxX, double maxY) {
        auto lower = [](double v, int lo, int hi) { return int(std::clamp(std::floor(v), double(lo), double(hi))); };
        return Box{lower((minX - r) * sx, m_clip.x0, m_clip.x1), lower((minY - r) * sy, m_clip.y0, m_clip.y1),
                   lower((maxX + r) * sx + 1, m_clip.x0, m_clip.x1), lower((maxY + r) * sy + 1, m_clip.y0, m_clip.y1)};
    };
    double minX = points[0].x, minY = points[0].y, maxX = minX, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, double(p.x));
        minY = std::min(minY, double(p.y));
        maxX = std::max(maxX, double(p.x));
        maxY = std::max(maxY, double(p.y));
    }
    const Box all = boxOf(minX, minY, maxX, maxY);
    if (all.x1 <= all.x0 || all.y1 <= all.y0) return;

    // Mark the union of the segments first, so that pixels where segments
    // meet are drawn once.
    const int w = all.x1 - all.x0;
    std::vector<std::uint8_t> covered(std::size_t(w) * (all.y1 - all.y0), 0);
    for (const Segment& s : segments) {
        const Box b = boxOf(std::min(s.ax, s.bx), std::min(s.ay, s.by), std::max(s.ax, s.bx), std::max(s.ay, s.by));
        for (int y = b.y0; y < b.y1; ++y) {
            const double cy = (y + 0.5) / sy;
            for (int x = b.x0; x < b.x1; ++x) {
                std::uint8_t& mark = covered[std::size_t(y - all.y0) * w + (x - all.x0)];
                if (!mark && segmentCovers(s, (x + 0.5) / sx, cy, r)) mark = 1;
            }
        }
    }
    const std::uint8_t src[4] = {color.r, color.g, color.b, color.a};
    for (int y = all.y0; y < all.y1; ++y)
        for (int x = all.x0; x < all.x1; ++x)
            if (covered[std::size_t(y - all.y0) * w + (x - all.x0)]) blendPixel(at(x, y), src, blend);
}

} // namespace engine
