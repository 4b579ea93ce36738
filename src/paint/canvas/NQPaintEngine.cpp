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

constexpr std::size_t kInitialSeedCapacity = 5000;
constexpr int kSameColourDistance = 4;
constexpr int kSearchRings = 4;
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
// transparent, and any non-grey one close to start's colour.
struct Fillable {
    std::uint32_t start;
    bool startClear;
    bool startGrey;
    std::uint32_t fill; // never fillable: the fill stops early when it would be
    bool operator()(std::uint32_t p) const {
        if (p == start) return startClear || !startGrey;
        if (p == fill) return false;
        if (startClear && alphaOf(p) == 0) return true;
        return !isGrey(p) && distance(p, start) <= kSameColourDistance;
    }
};

// The first x in [a, b] whose pixel is not value; b + 1 when there is none.
// Eight pixels a step while they all match: the common case of a fill is a
// long run of one colour.
inline int skipEqual(const std::uint32_t* row, int a, int b, std::uint32_t value) {
    const std::uint64_t pair = std::uint64_t(value) << 32 | value;
    int x = a;
    for (; x + 7 <= b; x += 8) {
        std::uint64_t w[4];
        std::memcpy(w, row + x, sizeof w);
        if (((w[0] ^ pair) | (w[1] ^ pair) | (w[2] ^ pair) | (w[3] ^ pair)) != 0) break;
    }
    while (x <= b && row[x] == value) ++x;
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
    m_map.clear();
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
    for (auto& seeds : m_seeds) seeds.reserve(kInitialSeedCapacity);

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
    // Read from the canvas's pixels in place: nothing is drawn, so no
    // begin/end (which would upload the pixels again).
    m_map = m_canvas->canvas().pixels();
    ++m_transfers.mapReads;
    m_mapValid = true;
}

void NQPaintEngine::stampCanvasFromMap(int firstRow, int lastRow) {
    if (!m_canvas || firstRow > lastRow) return;
    // Written as the bytes are: a blended redraw would fade every soft edge.
    m_canvas->begin();
    std::vector<std::uint8_t>& pixels = m_canvas->canvas().pixels();
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * 4;
    std::memcpy(pixels.data() + rowBytes * firstRow, m_map.data() + rowBytes * firstRow,
                rowBytes * static_cast<std::size_t>(lastRow - firstRow + 1));
    m_canvas->end();
    ++m_transfers.canvasWrites;
}

engine::Image* NQPaintEngine::getPaintedImage() {
    updateTextureMap();
    if (m_map.empty()) return nullptr;
    std::vector<std::uint8_t> rows(m_map.size());
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(rows.data() + rowBytes * (m_height - 1 - y), m_map.data() + rowBytes * y, rowBytes);
    }
    return engine::Image::createWithRawData(std::move(rows), m_width, m_height, true);
}

// Bucket fill -------------------------------------------------------------------------

NQPaintEngine::PixelLimits NQPaintEngine::fillLimits() const {
    const float scale = contentScale();
    auto clampTo = [](float v, int hi) { return std::clamp(static_cast<int>(v), 0, hi); };
    return PixelLimits{clampTo(m_paintArea.origin.x * scale, m_width), clampTo(m_paintArea.origin.y * scale, m_height),
                       clampTo((m_paintArea.origin.x + m_paintArea.size.width) * scale, m_width),
                       clampTo((m_paintArea.origin.y + m_paintArea.size.height) * scale, m_height)};
}

void NQPaintEngine::fillColorFrom(const engine::Point& point, const engine::Color4B& color) {
    if (!m_canvas) return;
    const engine::Color4B fill = determineActualUsedColor(color);
    // The canvas's pixels are the working copy (they match the map whenever
    // the map is valid); the map mirrors them afterwards. One upload at
    // most: drawing starts only before the first write.
    bool drawing = false;
    const bool mapWasValid = m_mapValid;
    if (!mapWasValid && m_stamp) {
        m_canvas->begin();
        drawing = true;
        m_canvas->drawNode(m_stamp);
    }
    std::vector<std::uint8_t>& bytes = m_canvas->canvas().pixels();
    auto* pixels = reinterpret_cast<std::uint32_t*>(bytes.data());
    RowRange changed{0, -1};
    const engine::Point units{point.x * m_canvasFactor, point.y * m_canvasFactor};
    if (m_ready && isPointInBounds(units)) {
        const float scale = contentScale();
        const int x = static_cast<int>(units.x * scale);
        const int y = static_cast<int>(units.y * scale);
        const PixelLimits limits = fillLimits();
        if (x >= limits.minX && x < limits.maxX && y >= limits.minY && y < limits.maxY) {
            changed = fillAreaFromPixel(pixels, x, y, fill, true, drawing);
        }
    }
    // A valid map took the same writes as the canvas.
    (void)changed;
    if (!mapWasValid) {
        m_map = bytes;
        ++m_transfers.mapReads;
        m_mapValid = true;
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

NQPaintEngine::RowRange NQPaintEngine::fillAreaFromPixel(std::uint32_t* pixels, int x, int y,
                                                         const engine::Color4B& fillColour, bool searchNearby,
                                                         bool& drawing) {
    const std::uint32_t start = pixels[static_cast<std::size_t>(y) * m_width + x];
    const std::uint32_t fill = pack(fillColour);
    const PixelLimits limits = fillLimits();
    if (isGrey(start) && alphaOf(start) != 0) {
        // An outline was touched: start from the nearest paintable pixel.
        int gx = 0;
        int gy = 0;
        if (searchNearby && findGoodPixelToPaint(pixels, x, y, limits, gx, gy)) {
            return fillAreaFromPixel(pixels, gx, gy, fillColour, false, drawing);
        }
        return RowRange{0, -1};
    }
    if (alphaOf(start) == 0 && fillColour.a == 0) return RowRange{0, -1};
    if (!isGrey(start) && distance(start, fill) <= kSameColourDistance) return RowRange{0, -1};
    if (!drawing) {
        m_canvas->begin();
        drawing = true;
    }
    return propogateIterativelyColorFromPoint(pixels, x, y, start, fill, limits);
}

NQPaintEngine::RowRange NQPaintEngine::propogateIterativelyColorFromPoint(std::uint32_t* pixels, int x0, int y0,
                                                                          std::uint32_t start, std::uint32_t fill,
                                                                          const PixelLimits& limits) {
    const Fillable fillable{start, alphaOf(start) == 0, isGrey(start), fill};
    const std::size_t stride = static_cast<std::size_t>(m_width);
    // A valid map is kept equal to the canvas by writing both.
    std::uint32_t* mirror =
        m_mapValid && m_map.size() == stride * m_height * 4 ? reinterpret_cast<std::uint32_t*>(m_map.data()) : nullptr;
    RowRange rows{m_height, -1};
    std::vector<Seed>* current = &m_seeds[0];
    std::vector<Seed>* next = &m_seeds[1];
    current->clear();
    next->clear();
    current->push_back(Seed{x0, y0, 0, 1, 0});

    // Each run of fillable pixels of row y in [a, b] adds one seed, at its
    // leftmost pixel.
    auto scan = [&](int y, int a, int b, int direction, int left, int right) {
        if (y < limits.minY || y >= limits.maxY || a > b) return;
        const std::uint32_t* row = pixels + stride * y;
        int x = a;
        while (x <= b) {
            while (x <= b && !fillable(row[x])) ++x;
            if (x > b) return;
            next->push_back(Seed{x, y, direction, left, right});
            while (x <= b && fillable(row[x])) x = skipEqual(row, x + 1, b, start);
        }
    };

    while (!current->empty()) {
        for (const Seed& seed : *current) {
            const int y = seed.y;
            if (y < limits.minY || y >= limits.maxY) continue;
            std::uint32_t* row = pixels + stride * y;
            if (seed.x < limits.minX || seed.x >= limits.maxX || !fillable(row[seed.x])) continue;
            int left = seed.x;
            while (left > limits.minX && fillable(row[left - 1])) --left;
            int right = seed.x;
            while (right < limits.maxX - 1 && fillable(row[right + 1])) {
                right = skipEqual(row, right + 2, limits.maxX - 1, start) - 1;
            }
            std::fill(row + left, row + right + 1, fill);
            if (mirror) std::fill(mirror + stride * y + left, mirror + stride * y + right + 1, fill);
            rows.first = std::min(rows.first, y);
            rows.last = std::max(rows.last, y);
            // Onwards the whole span; back towards the span this seed came
            // from only beyond it (that span is filled already).
            if (seed.direction == 0) {
                scan(y + 1, left, right, 1, left, right);
                scan(y - 1, left, right, -1, left, right);
            } else {
                const int d = seed.direction;
                scan(y + d, left, right, d, left, right);
                scan(y - d, left, std::min(right, seed.parentLeft - 1), -d, left, right);
                scan(y - d, std::max(left, seed.parentRight + 1), right, -d, left, right);
            }
        }
        current->clear();
        std::swap(current, next);
    }
    return rows;
}

// Brush strokes -----------------------------------------------------------------------

void NQPaintEngine::drawLineWithBrush(engine::Sprite* brush, const engine::Point& from, const engine::Point& to) {
    if (!brush || !m_canvas) return;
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
    const float f = m_canvasFactor;
    const engine::Point a{from.x * f, from.y * f};
    const engine::Point b{to.x * f, to.y * f};
    // Erasing removes paint where the brush is opaque.
    if (used.a == 0) brush->setBlendFunc(engine::BlendFunc{engine::blend::kZero, engine::blend::kOneMinusSrcAlpha});
    if (engine::Texture* texture = brush->getTexture()) texture->setAliasTexParameters();
    brush->setScaleX(savedScaleX * f);
    brush->setScaleY(savedScaleY * f);

    m_canvas->begin();
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const int n = static_cast<int>(d);
    for (int i = 0; i <= n; ++i) {
        const float t = d == 0 ? 0 : i / d;
        const engine::Point p{a.x + dx * t, a.y + dy * t};
        if (p.x < m_paintArea.origin.x || p.x > m_paintArea.origin.x + m_paintArea.size.width ||
            p.y < m_paintArea.origin.y || p.y > m_paintArea.origin.y + m_paintArea.size.height) {
            break;
        }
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

// Background colour -------------------------------------------------------------------

void NQPaintEngine::setColor(const engine::Color3B& color) {
    engine::ColorLayer::setColor(color);
    if (m_textureOverlay) m_textureOverlay->setColor(color);
    if (!m_canvas) return; // during the layer's own initialisation
    updateTextureMap();
    if (m_map.empty()) return;
    // The background colour now erases: its pixels become transparent in
    // the map and the canvas alike. Outline stamp pixels are spared.
    auto* words = reinterpret_cast<std::uint32_t*>(m_map.data());
    const std::uint32_t stamp = pack(kStampColour);
    const std::size_t count = m_map.size() / 4;
    int firstRow = m_height;
    int lastRow = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = words[i];
        if (p == stamp) continue;
        if (channel(p, 0) == color.r && channel(p, 1) == color.g && channel(p, 2) == color.b) {
            words[i] = 0;
            const int row = static_cast<int>(i / static_cast<std::size_t>(m_width));
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
        }
    }
    stampCanvasFromMap(firstRow, lastRow);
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
