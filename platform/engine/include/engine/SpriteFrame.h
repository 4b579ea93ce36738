// A region of a texture that a sprite can show.
//
// rect is in points within the texture (origin at the texture's top-left,
// y down, as sheets are written); rectInPixels is the same region in pixels.
// rotated: the region is stored turned 90 degrees clockwise in the texture
// (its rect then has width and height of the region as shown). offset and
// originalSize describe trimming: the shown region sits offset (points) from
// the centre of an untrimmed picture of originalSize.
#pragma once

#include "engine/Object.h"
#include "engine/Rect.h"

#include <string>

namespace engine {

class Texture;

class SpriteFrame : public Object {
public:
    ~SpriteFrame() override;

    // rect in points; originalSize defaults to rect's size.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    bool init(Texture* texture, const Rect& rect, bool rotated, const Point& offset, const Size& originalSize);

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    Rect getRectInPixels() const;
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    Texture* m_texture = nullptr; // retained, never null after init
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

} // namespace engine
