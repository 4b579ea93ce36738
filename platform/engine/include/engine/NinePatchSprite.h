// A picture that stretches without distorting its borders: the source
// (a texture region or sprite frame) is cut into nine cells by the cap
// insets; the corners keep their size, the edges stretch along one axis
// and the centre along both, to fill the preferred size.
//
// Cap insets: the centre cell of the source, in points, origin at the
// source's top left with y down (as texture rects are given). A zero
// rectangle means the middle third on each axis. When the preferred size is
// smaller than two borders, the borders shrink in proportion. Colour and
// opacity tint the whole picture.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

class Sprite;
class SpriteFrame;

class NinePatchSprite : public Node {
public:
    ~NinePatchSprite() override;

    // Null (with a log line) when the picture cannot be had.
    static NinePatchSprite* create(const std::string& file, const Rect& capInsets = Rect{});
    static NinePatchSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect{});
    static NinePatchSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect{});
    // No picture yet (a layout read sets it).
    static NinePatchSprite* create();
    bool init() override;
    bool initWithSprite(Sprite* source, const Rect& capInsets);

    // Replaces the picture, keeping the insets and the preferred size.
    bool setSpriteFrame(SpriteFrame* frame);
    Sprite* getSourceSprite() const { return m_source; }
    const Rect& getCapInsets() const { return m_insets; }
    void setCapInsets(const Rect& insets) { m_insets = insets; }
    // The size drawn; the same as the content size.
    const Size& getPreferredSize() const { return getContentSize(); }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    // The source picture's own size.
    Size getOriginalSize() const;

    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    Sprite* m_source = nullptr; // retained, never a child
    Rect m_insets;
};

} // namespace engine
