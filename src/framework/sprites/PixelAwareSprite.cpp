/*
 * Pairs a drawn sprite with a copy of its image's pixels in memory and answers point queries from
 * that copy. Initialising from a file fills the map. Both queries convert their point to the
 * sprite's own space, turn it into a column and row with pixelPointFor, and read through pixelAt,
 * which does the bounds check for them. Until a map has been generated the queries answer 0 and
 * false.
 */
#include "framework/sprites/PixelAwareSprite.h"

#include "core/log/qvLog.h"
#include "framework/menus/HalcyraMacros.h"
#include "nqs/services/CMService.h"

#include <engine/Director.h>
#include <engine/Touch.h>

#include <cmath>
#include <cstdlib>

void PixelAwareSprite::FreeDeleter::operator()(unsigned char* buffer) const { std::free(buffer); }

PixelAwareSprite* PixelAwareSprite::create() {
    auto* sprite = new PixelAwareSprite();
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

PixelAwareSprite* PixelAwareSprite::create(const std::string& file) {
    auto* sprite = new PixelAwareSprite();
    if (!sprite->initWithFile(file)) {
        sprite->release();
        return nullptr;
    }
    return sprite;
}

bool PixelAwareSprite::initWithFile(const std::string& file) {
    if (!engine::Sprite::initWithFile(file)) return false;
    generatePixelMapFromFile(file);
    return true;
}

void PixelAwareSprite::generatePixelMapFromFile(const std::string& file) {
    // Dropping the old map first means that each early return below leaves no map and a 0 x 0
    // size, never stale pixels.
    m_pixelMap.reset();
    m_mapWidth = 0;
    m_mapHeight = 0;
    const std::string path = NQS::CMService::lookForFile(file);
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "PixelAwareSprite: %s not found", file.c_str());
        return;
    }
    int width = 0;
    int height = 0;
    unsigned char* pixels = NQS::CMService::getBitMapRawData(path, width, height);
    if (pixels == nullptr || width <= 0 || height <= 0) {
        std::free(pixels);
        return;
    }
    // The decoded size, not the content size: reads must stay inside what
    // was decoded.
    m_pixelMap.reset(pixels);
    m_mapWidth = width;
    m_mapHeight = height;
}

// Rows count down from the top while y counts up, hence the subtraction. With a scale factor of 2
// and a map 100 high, the point (10.3, 20) gives column 20 and row 60, and y = 0 gives row 100,
// already outside. floor, unlike a plain cast, sends -0.5 to -1 rather than to pixel 0.
void PixelAwareSprite::pixelPointFor(const engine::Point& local, int& column, int& row) const {
    const float scale = engine::Director::instance().getContentScaleFactor();
    column = static_cast<int>(std::floor(local.x * scale));
    row = static_cast<int>(std::floor(static_cast<float>(m_mapHeight) - local.y * scale));
}

const unsigned char* PixelAwareSprite::pixelAt(int column, int row) const {
    if (!m_pixelMap || column < 0 || row < 0 || column >= m_mapWidth || row >= m_mapHeight) return nullptr;
    // Four bytes a pixel: in a map 10 wide, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 =
    // 92.
    return m_pixelMap.get() +
           (static_cast<std::size_t>(row) * static_cast<std::size_t>(m_mapWidth) + static_cast<std::size_t>(column)) *
               4;
}

std::uint32_t PixelAwareSprite::getColorOfTouch(engine::Touch* touch) const {
    if (!m_pixelMap || !HalcyraMacros::_isNodeTouched(touch, this)) return 0;
    const engine::Point local = convertTouchToNodeSpace(touch);
    int column = 0;
    int row = 0;
    pixelPointFor(local, column, row);
    unsigned sums[4] = {0, 0, 0, 0};
    unsigned used = 0;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            const unsigned char* pixel = pixelAt(c, r);
            if (pixel == nullptr) continue;
            for (int k = 0; k < 4; ++k) sums[k] += pixel[k];
            ++used;
        }
    }
    // used counts only the pixels inside the map, 4 of the 9 at a corner. With none inside the
    // sums are 0, and dividing by 1 gives 0.
    if (used == 0) used = 1;
    const unsigned red = sums[0] / used;
    const unsigned green = sums[1] / used;
    const unsigned blue = sums[2] / used;
    const unsigned alpha = sums[3] / used;
    qvLog(QvLogLevel::Debug, "QV", "pixel (%f,%f) || r=%d g=%d b=%d a= %d", static_cast<double>(column),
          static_cast<double>(row), red, green, blue, alpha);
    // Each mean is at most 255, so the four shifted bytes cannot overlap.
    return red | green << 8 | blue << 16 | alpha << 24;
}

bool PixelAwareSprite::isNonTransparentPixel(float x, float y) const {
    if (!m_pixelMap) return false;
    if (!boundingBox().containsPoint(engine::Point{x, y})) {
        qvLog(QvLogLevel::Debug, "QV", "point (%f,%f) is not contained by the sprite.", static_cast<double>(x),
              static_cast<double>(y));
        return false;
    }
    // The box test above works in the parent's space, and a rotated sprite's box also covers
    // points off the picture; pixelAt turns those away.
    const engine::Point local = parentToNodeTransform().apply(engine::Point{x, y});
    int column = 0;
    int row = 0;
    pixelPointFor(local, column, row);
    // The right and top edges map just past the map: they read nothing.
    const unsigned char* pixel = pixelAt(column, row);
    const unsigned char none[4] = {0, 0, 0, 0};
    if (pixel == nullptr) pixel = none;
    // Colour without coverage is invisible: only alpha decides.
    const bool opaque = pixel[3] != 0;
    qvLog(QvLogLevel::Debug, "QV", "point (%f,%f) is%stransparent rgba: %d,%d,%d,%d\n", static_cast<double>(x),
          static_cast<double>(y), opaque ? " not " : " ", pixel[0], pixel[1], pixel[2], pixel[3]);
    return opaque;
}
