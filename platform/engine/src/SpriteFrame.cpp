/*
 * Describes a region of a texture together with how it was packed: turned or not, and how it was
 * trimmed from its original size. The frame holds a reference to the texture, and its values are
 * in points.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame::~SpriteFrame() { safeRelease(m_texture); }

// An untrimmed, unturned frame: no offset, and the original size equals the region's.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Point{}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize) {
    return createAutoreleased(new SpriteFrame,
                              [&](SpriteFrame& f) { return f.init(texture, rect, rotated, offset, originalSize); });
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(textureFile);
    return texture ? create(texture, rect) : nullptr;
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                       const Size& originalSize) {
    if (!texture) {
        Log::write("SpriteFrame: no texture");
        return false;
    }
    assignRetained(m_texture, texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

// Points times the content scale factor: at a factor of 2, a region at (10, 20) of 30 × 40 becomes
// (20, 40) and 60 × 80.
Rect SpriteFrame::getRectInPixels() const {
    float s = Director::instance().getContentScaleFactor();
    return {m_rect.origin.x * s, m_rect.origin.y * s, m_rect.size.width * s, m_rect.size.height * s};
}

} // namespace engine
