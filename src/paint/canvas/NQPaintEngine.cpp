#include "paint/canvas/NQPaintEngine.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/InstantActions.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kInitialSpanCapacity = 5000;
constexpr int kSameColourDistance = 4;
constexpr int kSearchRings = 4;
// Canvas units a brush stamp is taken to reach at most: a stroke far off the
// canvas takes no steps even with an absurdly scaled brush.
constexpr double kMaxBrushReach = 4096;
constexpr engine::Color4B kStampColour{60, 60, 60, 255};

bool isLandscape() { return NQS::ConfigurationService::instance()->get("orientation") == "landscape"; }

float contentScale() { return engine::Director::instance().getContentScaleFactor(); }

// Pixels as 0xAABBGGRR words in memory order R, G, B, A.
inline std::uint32_t pack(const engine::Color4B& c) {
    std::uint32_t v;
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&v, bytes, 4);
    return v;
}
inline std::uint8_t channel(std::uint32_t v, int i) { return static_cast<std::uint8_t>(v >> (8 * i)); }
inline std::uint8_t alphaOf(std::uint32_t v) { return channel(v, 3); }

// White is never grey: painted white must not stop fills like an outline.
inline bool isGrey(std::uint32_t v) {
    const std::uint8_t r = channel(v, 0);
    return r == channel(v, 1) && r == channel(v, 2) && r != 255;
}

inline int distance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += std::abs(int(channel(a, i)) - int(channel(b, i)));
    return sum;
}

// Which pixels join the region of start: the transparent ones when start is
// transparent, and any non-grey one close to start's colour. A fill starts
// only on a transparent or non-grey pixel, so start itself always joins;
// fill never does (a fill that would join stops early), so filled pixels
// are never taken twice.
struct Fillable {
    std::uint32_t start;
    std::uint32_t fill;
    bool startClear;
    // The last pixel found not to join: the pixels that stop a fill are
    // mostly runs of one outline or paint colour.
    mutable std::uint32_t stopped;
    // For a pixel other than start.
    bool other(std::uint32_t p) const {
        if (p == fill || p == stopped) return false;
        if (startClear && alphaOf(p) == 0) return true;
        if (!isGrey(p) && distance(p, start) <= kSameColourDistance) return true;
        stopped = p;
        return false;
    }
    bool operator()(std::uint32_t p) const { return p == start || other(p); }
};

// Fills row[x], row[x + 1], ... up to row[hi] while they join; returns the
// first x not filled. Runs of start are the common case: short ones go pixel
// by pixel, and once four pixels match, eight pixels a step.
inline int fillRightward(std::uint32_t* row, int x, int hi, const Fillable& joins) {
    const std::uint32_t start = joins.start;
    const std::uint32_t fill = joins.fill;
    for (;;) {
        int matched = 0;
        while (x <= hi && row[x] == start) {
            row[x++] = fill;
            if (++matched < 4) continue;
            for (; x + 7 <= hi; x += 8) {
                std::uint32_t differ = 0;
                for (int i = 0; i < 8; ++i) differ |= row[x + i] ^ start;
                if (differ != 0) break;
                for (int i = 0; i < 8; ++i) row[x + i] = fill;
            }
            matched = 0;
        }
        if (x > hi || !joins.other(row[x])) return x;
        row[x++] = fill;
    }
}

// Fills row[x - 1], row[x - 2], ... down to row[lo] while they join; returns
// the leftmost x filled (x itself when none).
inline int fillLeftward(std::uint32_t* row, int x, int lo, const Fillable& joins) {
    while (x > lo && joins(row[x - 1])) row[--x] = joins.fill;
    return x;
}

} // namespace

// Creation ----------------------------------------------------------------------------

NQPaintEngine* NQPaintEngine::create() { return createWithCanvasScaleFactor(1); }

NQPaintEngine* NQPaintEngine::createWithCanvasScaleFactor(float factor) {
    auto* engine = new NQPaintEngine();
    if (!engine->initWithCanvasScaleFactor(factor)) {
        engine->release();
        return nullptr;
    }
    engine->autorelease();
    return engine;
}

float NQPaintEngine::computeCanvasScaleFactor() {
    const float designWidth = isLandscape() ? 1024 : 768;
    const float scale = contentScale();
    const float widthPixels = engine::Director::instance().getWinSizeInPixels().width;
    if (widthPixels >= designWidth) return 1 / scale;
    if (widthPixels * scale <= designWidth) return 2;
    return 1;
}

bool NQPaintEngine::init() { return initWithCanvasScaleFactor(1); }

bool NQPaintEngine::initWithCanvasScaleFactor(float factor) {
    if (!initWithColor(engine::Color4B{255, 255, 255, 255})) return false;
    m_ready = false;
    m_mapRead = false;
    m_mapValid = false;

    const engine::Director& director = engine::Director::instance();
    const float scale = contentScale();
    m_alphaThreshold = 100;
    const float designHeight = isLandscape() ? 768 : 1024;
    const float ratio = director.getWinSizeInPixels().height / designHeight * scale;
    if (ratio < 1) m_alphaThreshold = static_cast<int>(100 * ratio);

    // One unit throughout: canvas pixels = window points x content scale x factor.
    m_canvasFactor = factor;
    const engine::Size window = director.getWinSize();
    m_width = static_cast<int>(window.width * scale * factor);
    m_height = static_cast<int>(window.height * scale * factor);
    m_canvas = engine::RenderTexture::create(static_cast<int>(m_width / scale), static_cast<int>(m_height / scale));
    if (!m_canvas) {
        qvLog(QvLogLevel::Error, "QV", "NQPaintEngine: no canvas of %d x %d pixels", m_width, m_height);
        return false;
    }
    // The render texture may round its pixel size; the map follows it.
    m_width = m_canvas->getPixelsWide();
    m_height = m_canvas->getPixelsHigh();
    m_canvas->setPosition(engine::Point{window.width / 2, window.height / 2});
    addChild(m_canvas, 2);
    m_canvas->setScale(1 / factor);
    for (auto& spans : m_spans) spans.resize(kInitialSpanCapacity);

    setCanvasPaintArea(engine::Rect{0, 0, window.width, window.height});
    setPaint();
    m_mapValid = false;
    m_ready = true;
    return true;
}

NQPaintEngine::~NQPaintEngine() {
    if (m_canvas) m_canvas->removeFromParent(true);
    engine::safeRelease(m_stamp);
    engine::safeRelease(m_previousPageName);
    engine::safeRelease(m_currentPageName);
    engine::safeRelease(m_backgroundImage);
}

// Properties --------------------------------------------------------------------------

void NQPaintEngine::setPreviousPaintImageName(engine::String* name) {
    engine::assignRetained(m_previousPageName, name);
}

void NQPaintEngine::setCurrentPaintImageName(engine::String* name) { engine::assignRetained(m_currentPageName, name); }

engine::Rect NQPaintEngine::getCanvasPaintArea() const {
    const float f = m_canvasFactor;
    return engine::Rect{m_paintArea.origin.x / f, m_paintArea.origin.y / f, m_paintArea.size.width / f,
                        m_paintArea.size.height / f};
}

void NQPaintEngine::setCanvasPaintArea(const engine::Rect& area) {
    const float f = m_canvasFactor;
    m_paintArea = engine::Rect{area.origin.x * f, area.origin.y * f, area.size.width * f, area.size.height * f};
}

bool NQPaintEngine::isPointInBounds(const engine::Point& p) const {
    return m_paintArea.origin.x <= p.x && p.x < m_paintArea.origin.x + m_paintArea.size.width &&
           m_paintArea.origin.y <= p.y && p.y < m_paintArea.origin.y + m_paintArea.size.height;
}

engine::Point NQPaintEngine::convertToEnginePoint(const engine::Point& windowPoint) const {
    return convertToNodeSpace(windowPoint);
}

// Colour rule -------------------------------------------------------------------------

engine::Color4B NQPaintEngine::determineActualUsedColor(const engine::Color4B& c) const {
    constexpr engine::Color4B clear{0, 0, 0, 0};
    if (c.a != 255) return clear;
    const engine::Color3B& background = getColor();
    if (c.r == background.r && c.g == background.g && c.b == background.b && !m_backgroundImage) return clear;
    if (c.r == c.g && c.g == c.b && c.r != 255) {
        // Painted pixels are never grey, or they would stop later fills.
        if (c.r == 0) return engine::Color4B{0, 1, 0, 255};
        return engine::Color4B{c.r, static_cast<std::uint8_t>(c.r + 1), static_cast<std::uint8_t>(c.r - 1), 255};
    }
    return engine::Color4B{c.r, c.g, c.b, 255};
}

// Pixel map ---------------------------------------------------------------------------

void NQPaintEngine::stampBgImageOnCanvasAsPartOfTheDrawingItself() {
    if (!m_stamp || !m_canvas) return;
    m_canvas->begin();
    m_canvas->drawNode(m_stamp);
    m_canvas->end();
}

void NQPaintEngine::updateTextureMap() {
    if (m_mapValid || !m_canvas) return;
    stampBgImageOnCanvasAsPartOfTheDrawingItself();
    ++m_transfers.mapReads;
    m_mapRead = true;
    m_mapValid = true;
}

const std::vector<std::uint8_t>& NQPaintEngine::pixelMap() const {
    static const std::vector<std::uint8_t> none;
    return m_mapRead && m_canvas ? m_canvas->canvas().pixels() : none;
}

engine::Image* NQPaintEngine::getPaintedImage() {
    updateTextureMap();
    const std::vector<std::uint8_t>& map = pixelMap();
    if (map.empty()) return nullptr;
    std::vector<std::uint8_t> rows(map.size());
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(rows.data() + rowBytes * (m_height - 1 - y), map.data() + rowBytes * y, rowBytes);
    }
    return engine::Image::createWithRawData(std::move(rows), m_width, m_height, true);
}

// Bucket fill -------------------------------------------------------------------------

NQPaintEngine::PixelLimits NQPaintEngine::fillLimits() const {
    const float scale = contentScale();
    // Clamped while still a float: an area of any size (even infinite or not
    // a number) gives limits inside the map.
    auto clampTo = [](float v, int hi) {
        if (!(v > 0)) return 0;
        return v >= static_cast<float>(hi) ? hi : static_cast<int>(v);
    };
    return PixelLimits{clampTo(m_paintArea.origin.x * scale, m_width), clampTo(m_paintArea.origin.y * scale, m_height),
                       clampTo((m_paintArea.origin.x + m_paintArea.size.width) * scale, m_width),
                       clampTo((m_paintArea.origin.y + m_paintArea.size.height) * scale, m_height)};
}

void NQPaintEngine::fillColorFrom(const engine::Point& point, const engine::Color4B& color) {
    if (!m_canvas) return;
    const engine::Color4B fill = determineActualUsedColor(color);
    // The map is the canvas's pixels: bringing it up to date is drawing the
    // outline stamp into them, inside the same drawing as the fill's writes,
    // so the canvas's texture is updated once at most.
    bool drawing = false;
    if (!m_mapValid) {
        if (m_stamp) {
            m_canvas->begin();
            drawing = true;
            m_canvas->drawNode(m_stamp);
        }
        ++m_transfers.mapReads;
        m_mapRead = true;
        m_mapValid = true;
    }
    auto* pixels = reinterpret_cast<std::uint32_t*>(m_canvas->canvas().pixels().data());
    const engine::Point units{point.x * m_canvasFactor, point.y * m_canvasFactor};
    if (m_ready && isPointInBounds(units)) {
        const float scale = contentScale();
        const float px = units.x * scale;
        const float py = units.y * scale;
        const PixelLimits limits = fillLimits();
        // Within the limits before converting: a point of a huge paint area
        // may lie far beyond the int range.
        if (px >= static_cast<float>(limits.minX) && px < static_cast<float>(limits.maxX) &&
            py >= static_cast<float>(limits.minY) && py < static_cast<float>(limits.maxY)) {
            fillAreaFromPixel(pixels, static_cast<int>(px), static_cast<int>(py), fill, true, drawing);
        }
    }
    if (drawing) {
        m_canvas->end();
        ++m_transfers.canvasWrites;
    }
}

bool NQPaintEngine::findGoodPixelToPaint(const std::uint32_t* pixels, int x, int y, const PixelLimits& limits,
                                         int& outX, int& outY) const {
    for (int ring = 1; ring <= kSearchRings; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                const int cx = x + dx;
                const int cy = y + dy;
                if (cx < limits.minX || cx >= limits.maxX || cy < limits.minY || cy >= limits.maxY) continue;
                const std::uint32_t p = pixels[static_cast<std::size_t>(cy) * m_width + cx];
                if (alphaOf(p) == 0 || !isGrey(p)) {
                    outX = cx;
                    outY = cy;
                    return true;
                }
            }
        }
    }
    return false;
}

void NQPaintEngine::fillAreaFromPixel(std::uint32_t* pixels, int x, int y, const engine::Color4B& fillColour,
                                      bool searchNearby, bool& drawing) {
    const std::uint32_t start = pixels[static_cast<std::size_t>(y) * m_width + x];
    const std::uint32_t fill = pack(fillColour);
    const PixelLimits limits = fillLimits();
    if (isGrey(start) && alphaOf(start) != 0) {
        // An outline was touched: start from the nearest paintable pixel.
        int gx = 0;
        int gy = 0;
        if (searchNearby && findGoodPixelToPaint(pixels, x, y, limits, gx, gy)) {
            fillAreaFromPixel(pixels, gx, gy, fillColour, false, drawing);
        }
        return;
    }
    if (alphaOf(start) == 0 && fillColour.a == 0) return;
    if (!isGrey(start) && distance(start, fill) <= kSameColourDistance) return;
    if (!drawing) {
        m_canvas->begin();
        drawing = true;
    }
    propogateIterativelyColorFromPoint(pixels, x, y, start, fill, limits);
}

// Scanline flood: each run is filled as it is found, so no pixel is read
// twice to find it. Runs are taken a generation at a time (the runs found
// from the previous generation's), which walks the rows in order on pages
// of narrow runs; a column one pixel wide is followed to its end at once.
void NQPaintEngine::propogateIterativelyColorFromPoint(std::uint32_t* pixels, int x0, int y0, std::uint32_t start,
                                                       std::uint32_t fill, const PixelLimits& limits) {
    const Fillable joins{start, fill, alphaOf(start) == 0, fill};
    const std::size_t stride = static_cast<std::size_t>(m_width);
    const int minX = limits.minX;
    const int lastX = limits.maxX - 1;
    // The spans of a generation are written in place (no temporary the
    // store would have to pass on) into buffers that only grow.
    std::vector<Span>* current = &m_spans[0];
    std::vector<Span>* next = &m_spans[1];
    std::size_t currentCount = 0;
    std::size_t nextCount = 0;
    auto add = [&](int left, int right, int y, int direction, int parentLeft, int parentRight) {
        if (nextCount == next->size()) next->resize(std::max<std::size_t>(2 * next->size(), kInitialSpanCapacity));
        Span& span = (*next)[nextCount++];
        span.left = left;
        span.right = right;
        span.y = y;
        span.direction = direction;
        span.parentLeft = parentLeft;
        span.parentRight = parentRight;
    };
    // A run of one pixel lies inside the span it was found from, so of its
    // neighbouring rows only the onward one can hold more: the column it
    // starts is followed at once, as long as it stays one pixel wide,
    // without a span a row (winding one-pixel corridors).
    auto followColumn = [&](int x, int y, int direction) {
        for (y += direction; y >= limits.minY && y < limits.maxY; y += direction) {
            std::uint32_t* row = pixels + stride * y;
            if (!joins(row[x])) return;
            const int left = fillLeftward(row, x, minX, joins);
            const int end = fillRightward(row, x, lastX, joins);
            if (left != end - 1) {
                add(left, end - 1, y, direction, x, x);
                return;
            }
        }
    };
    {
        std::uint32_t* row = pixels + stride * y0;
        const int left = fillLeftward(row, x0, minX, joins);
        const int end = fillRightward(row, x0, lastX, joins);
        // As if found from above over a run that ends where it ends: both
        // neighbouring rows are looked at whole.
        add(left, end - 1, y0, 1, end, end - 1);
    }

    while (nextCount != 0) {
        std::swap(current, next);
        currentCount = nextCount;
        nextCount = 0;
        for (std::size_t i = 0; i < currentCount; ++i) {
            // Copied out field by field: the pixel writes may alias them.
            const Span& at = (*current)[i];
            const int spanLeft = at.left;
            const int spanRight = at.right;
            const int spanY = at.y;
            const int d = at.direction;
            const int parentLeft = at.parentLeft;
            const int parentRight = at.parentRight;
            // Three parts of the neighbouring rows: onwards the whole span;
            // back towards the run it came from only beyond that run, on
            // either side.
            for (int part = 0; part < 3; ++part) {
                const int y = part == 0 ? spanY + d : spanY - d;
                const int a = part == 2 ? std::max(spanLeft, parentRight + 1) : spanLeft;
                const int b = part == 1 ? std::min(spanRight, parentLeft - 1) : spanRight;
                const int direction = part == 0 ? d : -d;
                if (a > b || y < limits.minY || y >= limits.maxY) continue;
                // Each run of row y that touches [a, b] is filled whole (also
                // beyond a and b) and becomes a span of the next generation.
                std::uint32_t* row = pixels + stride * y;
                int x = a;
                while (x <= b) {
                    if (!joins(row[x])) {
                        ++x;
                        continue;
                    }
                    const int left = x == a ? fillLeftward(row, x, minX, joins) : x;
                    const int end = fillRightward(row, x, lastX, joins);
                    if (left == end - 1) {
                        followColumn(left, y, direction);
                    } else {
                        add(left, end - 1, y, direction, spanLeft, spanRight);
                    }
                    x = end + 1; // row[end] does not join
                }
            }
        }
    }
}

// Brush strokes -----------------------------------------------------------------------

void NQPaintEngine::drawLineWithBrush(engine::Sprite* brush, const engine::Point& from, const engine::Point& to) {
    if (!brush || !m_canvas) return;
    const float f = m_canvasFactor;
    const engine::Point a{from.x * f, from.y * f};
    const engine::Point b{to.x * f, to.y * f};
    // Ends beyond the float range once scaled to the canvas (not only ends
    // given as infinities) have no direction to step along.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
        qvLog(QvLogLevel::Error, "QV", "NQPaintEngine: a stroke from (%g, %g) to (%g, %g) is not drawn: not finite",
              static_cast<double>(from.x), static_cast<double>(from.y), static_cast<double>(to.x),
              static_cast<double>(to.y));
        return;
    }
    m_mapValid = false;
    const engine::Color3B savedColour = brush->getColor();
    const std::uint8_t savedOpacity = brush->getOpacity();
    const engine::BlendFunc savedBlend = brush->getBlendFunc();
    const float savedScaleX = brush->getScaleX();
    const float savedScaleY = brush->getScaleY();

    const engine::Color4B used =
        determineActualUsedColor(engine::Color4B{savedColour.r, savedColour.g, savedColour.b, savedOpacity});
    brush->setColor(engine::Color3B{used.r, used.g, used.b});
    brush->setOpacity(255);
    // Erasing removes paint where the brush is opaque.
    if (used.a == 0) brush->setBlendFunc(engine::BlendFunc{engine::blend::kZero, engine::blend::kOneMinusSrcAlpha});
    if (engine::Texture* texture = brush->getTexture()) texture->setAliasTexParameters();
    brush->setScaleX(savedScaleX * f);
    brush->setScaleY(savedScaleY * f);

    m_canvas->begin();
    engine::Point start = a;
    engine::Point end = b;
    const bool shows = clipStroke(brush, start, end);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float d = std::sqrt(dx * dx + dy * dy); // within the grown canvas: small
    const int n = shows ? static_cast<int>(d) : -1;
    for (int i = 0; i <= n; ++i) {
        const float t = d == 0 ? 0 : i / d;
        const engine::Point p{start.x + dx * t, start.y + dy * t};
        if (!isPointInBounds(p)) break; // the fill's test, so both end at the same edge
        brush->setPosition(p);
        m_canvas->drawNode(brush);
    }
    m_canvas->end();

    brush->setColor(savedColour);
    brush->setOpacity(savedOpacity);
    brush->setBlendFunc(savedBlend);
    brush->setScaleX(savedScaleX);
    brush->setScaleY(savedScaleY);
}

bool NQPaintEngine::clipStroke(const engine::Sprite* brush, engine::Point& a, engine::Point& b) const {
    // The stroke stops where it first leaves the paint area, so one that
    // starts outside it (or in an area whose edges are not numbers) draws
    // nothing.
    if (!(a.x >= m_paintArea.origin.x && a.x <= m_paintArea.origin.x + m_paintArea.size.width &&
          a.y >= m_paintArea.origin.y && a.y <= m_paintArea.origin.y + m_paintArea.size.height)) {
        return false;
    }
    // Only stamps that can mark the canvas count: the line is cut to the
    // paint area within the canvas grown by the brush's size, in double and
    // before any conversion, so a line of any length (and a paint area of
    // any size) takes steps only where it shows. A line starting on the
    // canvas keeps its start, and so every stamp's place.
    const float scale = contentScale();
    const engine::Size size = brush->getContentSize();
    double reach = std::max(static_cast<double>(size.width), static_cast<double>(size.height)) *
                   std::max(std::fabs(static_cast<double>(brush->getScaleX())),
                            std::fabs(static_cast<double>(brush->getScaleY())));
    reach = std::isfinite(reach) ? std::min(reach, kMaxBrushReach) : kMaxBrushReach;
    const double left = std::max(static_cast<double>(m_paintArea.origin.x), -reach);
    const double right = std::min(static_cast<double>(m_paintArea.origin.x) + m_paintArea.size.width,
                                  m_width / static_cast<double>(scale) + reach);
    const double bottom = std::max(static_cast<double>(m_paintArea.origin.y), -reach);
    const double top = std::min(static_cast<double>(m_paintArea.origin.y) + m_paintArea.size.height,
                                m_height / static_cast<double>(scale) + reach);
    if (!(left <= right && bottom <= top)) return false; // also when an edge is not a number
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // Liang-Barsky: each edge narrows the part of the line inside it. The
    // point where the line crosses an edge takes that edge's coordinate
    // exactly: along a line 1e30 long, a parameter times the length is off
    // by far more than the canvas.
    struct Cut {
        double t;
        int axis; // 0: an x edge, 1: a y edge, -1: the end point itself
        double at;
    };
    Cut in{0, -1, 0};
    Cut out{1, -1, 0};
    const auto edge = [&in, &out](double p, double q, int axis, double at) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0 && r > in.t) in = {r, axis, at};
        if (p > 0 && r < out.t) out = {r, axis, at};
        return in.t <= out.t;
    };
    if (!(edge(-dx, a.x - left, 0, left) && edge(dx, right - a.x, 0, right) && edge(-dy, a.y - bottom, 1, bottom) &&
          edge(dy, top - a.y, 1, top))) {
        return false;
    }
    const auto pointAt = [&](const Cut& cut, const engine::Point& endPoint) {
        if (cut.axis < 0) return endPoint;
        const double x = cut.axis == 0 ? cut.at : std::clamp(a.x + dx * cut.t, left, right);
        const double y = cut.axis == 1 ? cut.at : std::clamp(a.y + dy * cut.t, bottom, top);
        return engine::Point{static_cast<float>(x), static_cast<float>(y)};
    };
    const engine::Point start = pointAt(in, a);
    const engine::Point end = pointAt(out, b);
    a = start;
    b = end;
    return true;
}

// Background colour -------------------------------------------------------------------

void NQPaintEngine::setColor(const engine::Color3B& color) {
    engine::ColorLayer::setColor(color);
    if (m_textureOverlay) m_textureOverlay->setColor(color);
    if (!m_canvas) return; // during the layer's own initialisation
    updateTextureMap();
    // The background colour now erases: its pixels become transparent in
    // the canvas (which is the map). Outline stamp pixels are spared.
    std::vector<std::uint8_t>& bytes = m_canvas->canvas().pixels();
    auto* words = reinterpret_cast<std::uint32_t*>(bytes.data());
    const std::uint32_t stamp = pack(kStampColour);
    const std::size_t count = bytes.size() / 4;
    bool drawing = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = words[i];
        if (p == stamp) continue;
        if (channel(p, 0) == color.r && channel(p, 1) == color.g && channel(p, 2) == color.b) {
            if (!drawing) {
                m_canvas->begin();
                drawing = true;
            }
            words[i] = 0;
        }
    }
    if (drawing) {
        m_canvas->end();
        ++m_transfers.canvasWrites;
    }
}

// Page --------------------------------------------------------------------------------

void NQPaintEngine::setImageNamed(engine::String* name) {
    const engine::Size window = engine::Director::instance().getWinSize();
    setImageNamed(name, engine::Point{1, 1}, engine::Point{window.width / 2, window.height / 2});
}

void NQPaintEngine::setImageNamed(engine::String* name, const engine::Point& scale, const engine::Point& position) {
    engine::safeRetain(name);
    setPreviousPaintImageName(m_currentPageName);
    setCurrentPaintImageName(name);
    engine::safeRelease(name);

    if (m_pageSprite) {
        m_previousPagePosition = m_pageSprite->getPosition();
        m_previousPageScale = engine::Point{m_pageSprite->getScaleX(), m_pageSprite->getScaleY()};
        m_pageSprite->removeFromParent(false);
        m_pageSprite = nullptr;
    }
    engine::safeRelease(m_stamp);
    m_stamp = nullptr;

    if (name) {
        m_pageSprite = engine::Sprite::create(name->getCString());
        if (!m_pageSprite) {
            qvLog(QvLogLevel::Error, "QV", "NQPaintEngine::setImageNamed: no page sprite from %s", name->getCString());
        } else {
            m_pageSprite->setScaleX(m_pageSprite->getScaleX() * scale.x);
            m_pageSprite->setScaleY(m_pageSprite->getScaleY() * scale.y);
            generateStampImageFromPaintImage();
            if (m_stamp) {
                m_stamp->setScaleX(m_stamp->getScaleX() * m_canvasFactor * scale.x);
                m_stamp->setScaleY(m_stamp->getScaleY() * m_canvasFactor * scale.y);
                m_stamp->setPosition(engine::Point{position.x * m_canvasFactor, position.y * m_canvasFactor});
            }
            m_pageSprite->setColor(engine::Color3B{0, 0, 0});
            addChild(m_pageSprite, 4);
            m_pageSprite->setPosition(position);
        }
    }
    resetPainting(true);
}

void NQPaintEngine::restorePreviousPaintImage() {
    // Copies: the page change overwrites the previous values.
    const engine::Point scale = m_previousPageScale;
    const engine::Point position = m_previousPagePosition;
    setImageNamed(m_previousPageName, scale, position);
}

void NQPaintEngine::generateStampImageFromPaintImage() {
    if (!m_currentPageName) return;
    int width = 0;
    int height = 0;
    unsigned char* raw = NQS::CMService::getBitMapRawData(m_currentPageName->getCString(), width, height);
    if (!raw) {
        qvLog(QvLogLevel::Error, "QV", "NQPaintEngine: no outline stamp from %s", m_currentPageName->getCString());
        return;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* p = raw + i * 4;
        const engine::Color4B out = p[3] < m_alphaThreshold ? engine::Color4B{0, 0, 0, 0} : kStampColour;
        p[0] = out.r;
        p[1] = out.g;
        p[2] = out.b;
        p[3] = out.a;
    }
    auto* texture = new engine::Texture();
    const bool made = texture->initWithRGBA(raw, width, height, engine::PixelFormat::RGBA8888);
    std::free(raw);
    if (made) {
        texture->setAliasTexParameters();
        m_stamp = engine::Sprite::createWithTexture(texture);
        engine::safeRetain(m_stamp);
    }
    texture->release();
}

// Texture overlay and background picture ----------------------------------------------

void NQPaintEngine::setTextureWithFileName(const std::string& fileName) {
    m_textureFileName = fileName;
    refreshTextureImage();
}

void NQPaintEngine::setBackgroundImage(engine::Image* image) {
    engine::assignRetained(m_backgroundImage, image);
    refreshTextureImage();
}

void NQPaintEngine::removeOverlayAndBackground() {
    if (m_textureOverlay) m_textureOverlay->removeFromParent(true);
    if (m_backgroundSprite) m_backgroundSprite->removeFromParent(true);
    m_textureOverlay = nullptr;
    m_backgroundSprite = nullptr;
}

void NQPaintEngine::refreshTextureImage() {
    removeOverlayAndBackground();
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point centre{window.width / 2, window.height / 2};
    if (!m_backgroundImage) {
        if (m_textureFileName.empty()) return;
        m_textureOverlay = engine::Sprite::create(m_textureFileName);
        if (!m_textureOverlay) {
            qvLog(QvLogLevel::Error, "QV", "NQPaintEngine: no texture overlay from %s", m_textureFileName.c_str());
            return;
        }
        m_textureOverlay->setPosition(centre);
        addChild(m_textureOverlay, 3);
        m_textureOverlay->setColor(getColor());
        return;
    }

    auto addBackground = [&] {
        auto* texture = new engine::Texture();
        if (texture->initWithImage(m_backgroundImage)) {
            m_backgroundSprite = engine::Sprite::createWithTexture(texture);
            m_backgroundSprite->setPosition(centre);
            addChild(m_backgroundSprite, 1);
        }
        texture->release();
    };
    if (m_textureFileName.empty()) {
        // A picture without a texture shows on its own.
        addBackground();
        return;
    }
    engine::Image* textureImage = engine::Image::createWithFile(m_textureFileName);
    if (!textureImage) {
        qvLog(QvLogLevel::Error, "QV", "NQPaintEngine: no texture image from %s", m_textureFileName.c_str());
        addBackground();
        return;
    }
    if (m_backgroundImage->getWidth() == textureImage->getWidth() &&
        m_backgroundImage->getHeight() == textureImage->getHeight()) {
        addBackground();
        if (m_backgroundImage->getBitsPerComponent() != 8) NQS_ASSERT(!"bits per component must be 8 !");
        // Engine images hold 4 bytes a pixel, with or without alpha.
        const std::vector<std::uint8_t>& from = m_backgroundImage->getData();
        std::vector<std::uint8_t>& to = textureImage->data();
        for (std::size_t i = 0; i + 3 < to.size() && i + 3 < from.size(); i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
        }
    } else {
        qvLog(QvLogLevel::Error, "QV", "background image is not the same size as texture image!");
    }
    auto* texture = new engine::Texture();
    if (texture->initWithImage(textureImage)) {
        m_textureOverlay = engine::Sprite::createWithTexture(texture);
        m_textureOverlay->setPosition(centre);
        addChild(m_textureOverlay, 3);
    }
    texture->release();
}

// Reset -------------------------------------------------------------------------------

void NQPaintEngine::setPaint() {
    m_ready = false;
    if (m_canvas) m_canvas->clear(0, 0, 0, 0);
    m_mapValid = false;
    engine::TextureCache::instance().removeUnusedTextures();
    stampBgImageOnCanvasAsPartOfTheDrawingItself();
    m_ready = true;
}

void NQPaintEngine::resetPainting(bool animated) {
    if (!animated || !m_canvas) {
        setPaint();
        return;
    }
    engine::Sprite* shown = m_canvas->getSprite();
    shown->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::TintTo::create(0.3f, engine::Color3B{0, 0, 0}), engine::FadeOut::create(0.3f)}),
        // By id: the engine may be gone when the step comes.
        engine::Call::create([self = objectId()] {
            if (auto* engine = dynamic_cast<NQPaintEngine*>(engine::Object::find(self))) engine->setPaint();
        }),
        engine::Spawn::create(
            {engine::FadeIn::create(0.4f), engine::TintTo::create(0.3f, engine::Color3B{255, 255, 255})}),
    }));
}

// Files and actions -------------------------------------------------------------------

bool NQPaintEngine::saveCanvasToFile(const std::string& path) { return m_canvas && m_canvas->saveToFile(path); }

void NQPaintEngine::restoreCanvasFromFile(const std::string& path) {
    if (!m_canvas) return;
    engine::Image* image = engine::Image::createWithFile(path);
    if (!image) {
        qvLog(QvLogLevel::Error, "QV", "NQPaintEngine::restoreCanvasFromFile: no image from %s", path.c_str());
        return;
    }
    // Copied centred as the bytes are (the image's first row is its top).
    const int w = image->getWidth();
    const int h = image->getHeight();
    const int offsetX = (m_width - w) / 2;
    const int offsetY = (m_height - h) / 2;
    const std::vector<std::uint8_t>& from = image->getData();
    m_canvas->begin();
    std::vector<std::uint8_t>& to = m_canvas->canvas().pixels();
    for (int row = 0; row < h; ++row) {
        const int y = offsetY + (h - 1 - row);
        if (y < 0 || y >= m_height) continue;
        const int x0 = std::max(0, offsetX);
        const int x1 = std::min(m_width, offsetX + w);
        if (x0 >= x1) continue;
        std::memcpy(to.data() + (static_cast<std::size_t>(y) * m_width + x0) * 4,
                    from.data() + (static_cast<std::size_t>(row) * w + (x0 - offsetX)) * 4,
                    static_cast<std::size_t>(x1 - x0) * 4);
    }
    m_canvas->end();
    m_mapValid = false;
}

void NQPaintEngine::runActionWithPropogate(engine::Action* action) {
    if (!action) return;
    if (m_pageSprite) m_pageSprite->runAction(action->clone());
    if (m_canvas) m_canvas->getSprite()->runAction(action->clone());
    runAction(action);
}
