// A node that shows a region of a texture.
//
// The texture rect is in points within the texture, origin at the
// texture's top-left, y down (as sheets and files describe regions). The
// content size is the rect's size (the untrimmed size for trimmed frames).
// Drawing emits one textured quad with the node's colour, opacity, flips
// and blend function.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    ~Sprite() override;

    // Each create returns null (with a log line) when the file, texture or
    // frame cannot be had.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Looks the name up in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    Texture* getTexture() const { return m_texture; }
    // Keeps the texture rect; a null texture shows nothing.
    virtual void setTexture(Texture* texture);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }
    // Also sets the content size to the rect's size.
    virtual void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);

    virtual void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // A new frame describing what is shown now (autoreleased).
    SpriteFrame* displayFrame() const;
    // Points, from the untrimmed origin to the drawn region's corner.
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    // The quad drawn, in this node's space (points, y up).
    Rect getDrawnRect() const;

    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    Texture* m_texture = nullptr; // retained
    Rect m_rect;
    bool m_rotated = false;
    Point m_frameOffset; // of the displayed frame, from the untrimmed centre
    Point m_offsetPosition;
};

} // namespace engine
