/*
 * Draws one region of a texture as a quad, either given directly or taken from a sprite frame. The
 * init and frame setters lead to setTextureRect, which fixes the region, the content size and
 * where the region sits inside that size; draw then turns these into world corners and texels. The
 * sprite holds a reference to its texture until it is replaced or the sprite is destroyed. Sizes
 * and rects are kept in points and become texels only in draw.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <utility>

namespace engine {

Sprite::~Sprite() { safeRelease(m_texture); }

namespace {
// The shared path of the create functions: each passes only the init call that differs, and the
// new sprite goes through createAutoreleased.
template <class Init> Sprite* make(Init&& init) { return createAutoreleased(new Sprite, std::forward<Init>(init)); }
} // namespace

Sprite* Sprite::create() {
    return make([](Sprite& s) { return s.init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite& s) { return s.initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite& s) { return s.initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    return make([&](Sprite& s) { return s.initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return make([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    setAnchorPoint(Point{0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        Log::format("Sprite: cannot load '%s'", file.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        Log::format("Sprite: cannot load '%s'", file.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

// Uses the whole texture, its content size in points serving as the region.
bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) {
        Log::write("Sprite: no texture");
        return false;
    }
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect{0, 0, size.width, size.height});
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        Log::write("Sprite: no texture");
        return false;
    }
    Sprite::init(); // not virtual: a subclass's init may call back into these
    // Cleared before setTextureRect, which adds this offset into the drawn position; one left from
    // an earlier frame would shift the new region.
    m_frameOffset = Point{};
    assignRetained(m_texture, texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        Log::write("Sprite: no sprite frame");
        return false;
    }
    Sprite::init(); // not virtual: a subclass's init may call back into these
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) return false; // the cache logged it
    return initWithSpriteFrame(frame);
}

// The region stays as it is when the texture changes, so textures of the same layout can be
// exchanged. Only a sprite whose region still has no size takes the whole texture. With null the
// sprite keeps its region but draws nothing.
void Sprite::setTexture(Texture* texture) {
    assignRetained(m_texture, texture);
    if (texture && m_rect.size == Size{}) {
        Size size = texture->getContentSize();
        setTextureRect(Rect{0, 0, size.width, size.height});
    }
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rotated = rotated;
    setContentSize(untrimmedSize);
    // Centres the trimmed region in the untrimmed size, then shifts it by the frame's offset. A 60
    // × 40 region of a 100 × 80 original with offset (5, -10) lands at (5 + 20, -10 + 20) = (25,
    // 10).
    m_offsetPosition = Point{m_frameOffset.x + (untrimmedSize.width - rect.size.width) / 2,
                             m_frameOffset.y + (untrimmedSize.height - rect.size.height) / 2};
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        Log::write("Sprite::setDisplayFrame: null frame ignored");
        return;
    }
    // The offset must be in place before setTextureRect, which reads it to position the region.
    m_frameOffset = frame->getOffset();
    assignRetained(m_texture, frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// Compares texture and region, not the frame's address, so an equal frame made separately also
// counts. Rotation, offset and original size are not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

// Builds a new frame from the current state on each call, so its address differs from that of the
// frame that was set; isFrameDisplayed is the way to compare. The content size stands in for the
// original size. Null without a texture.
SpriteFrame* Sprite::displayFrame() const {
    if (!m_texture) return nullptr;
    return SpriteFrame::create(m_texture, m_rect, m_rotated, m_frameOffset, getContentSize());
}

Rect Sprite::getDrawnRect() const { return Rect{m_offsetPosition, m_rect.size}; }

void Sprite::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (!m_texture) return;
    const Rect r = getDrawnRect();
    TexturedQuad q;
    q.corners.bl = nodeToWorld.apply(Point{r.getMinX(), r.getMinY()});
    q.corners.br = nodeToWorld.apply(Point{r.getMaxX(), r.getMinY()});
    q.corners.tl = nodeToWorld.apply(Point{r.getMinX(), r.getMaxY()});
    q.corners.tr = nodeToWorld.apply(Point{r.getMaxX(), r.getMaxY()});

    // The region is in points, the quad's texels in pixels: at a scale factor of 2, an origin of
    // (10, 20) becomes (20, 40).
    const float s = Director::instance().getContentScaleFactor();
    const float x0 = m_rect.origin.x * s, y0 = m_rect.origin.y * s;
    if (!m_rotated) {
        const float x1 = x0 + m_rect.size.width * s, y1 = y0 + m_rect.size.height * s;
        // Texture rows count downwards while node space counts upwards, so the bottom corners take
        // the larger y.
        q.texels = Quad{{x0, y1}, {x1, y1}, {x0, y0}, {x1, y0}};
    } else {
        // Stored turned clockwise: the region is height × width in the texture.
        const float x1 = x0 + m_rect.size.height * s, y1 = y0 + m_rect.size.width * s;
        // The sprite's width runs down the texture and its height runs across. At scale 1, a 30 ×
        // 50 sprite stored at (10, 20) covers x 10 to 60 and y 20 to 50, and its bottom edge is
        // read from the region's left side.
        q.texels = Quad{{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}};
    }
    // Flips exchange texels and leave the corners alone, so the image is mirrored within the same
    // drawn rectangle. Both flips together turn it by half a circle.
    if (isFlipX()) {
        std::swap(q.texels.bl, q.texels.br);
        std::swap(q.texels.tl, q.texels.tr);
    }
    if (isFlipY()) {
        std::swap(q.texels.bl, q.texels.tl);
        std::swap(q.texels.br, q.texels.tr);
    }
    q.color = drawColor();
    q.blend = getBlendFunc();
    canvas.drawTexturedQuad(*m_texture, q);
}

} // namespace engine
