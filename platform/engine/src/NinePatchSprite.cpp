/*
 * Draws a picture stretched to the node's content size while its corners keep their size. A
 * retained Sprite, m_source, supplies the texture and its texels; it is not a child, and draw
 * hands it this node's colour, opacity and blending before reading its quad. The create functions
 * and setSpriteFrame supply that sprite, and without one draw does nothing. draw then cuts the
 * picture into a 3 by 3 grid and sends the cells to the canvas one at a time.
 */
#include "engine/NinePatchSprite.h"

#include "SpriteQuad.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

NinePatchSprite::~NinePatchSprite() { safeRelease(m_source); }

NinePatchSprite* NinePatchSprite::create(const std::string& file, const Rect& capInsets) {
    Sprite* source = Sprite::create(file);
    if (!source) return nullptr;
    return createAutoreleased(new NinePatchSprite,
                              [&](NinePatchSprite& n) { return n.initWithSprite(source, capInsets); });
}

NinePatchSprite* NinePatchSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Sprite* source = Sprite::createWithSpriteFrame(frame);
    if (!source) return nullptr;
    return createAutoreleased(new NinePatchSprite,
                              [&](NinePatchSprite& n) { return n.initWithSprite(source, capInsets); });
}

NinePatchSprite* NinePatchSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(name), capInsets);
}

NinePatchSprite* NinePatchSprite::create() {
    return createAutoreleased(new NinePatchSprite, [](NinePatchSprite& n) { return n.init(); });
}

bool NinePatchSprite::init() {
    setAnchorPoint(Point{0.5f, 0.5f});
    return true;
}

bool NinePatchSprite::initWithSprite(Sprite* source, const Rect& capInsets) {
    if (!source) {
        Log::write("NinePatchSprite: no picture");
        return false;
    }
    init();
    assignRetained(m_source, source);
    m_insets = capInsets;
    setContentSize(source->getContentSize());
    return true;
}

bool NinePatchSprite::setSpriteFrame(SpriteFrame* frame) {
    Sprite* source = Sprite::createWithSpriteFrame(frame);
    if (!source) return false;
    // A node made by the empty create() takes its size from its first picture. Later pictures keep
    // the size already set, and the insets stay as they are in both cases.
    const bool sized = m_source != nullptr;
    assignRetained(m_source, source);
    if (!sized) setContentSize(source->getContentSize());
    return true;
}

Size NinePatchSprite::getOriginalSize() const { return m_source ? m_source->getTextureRect().size : Size{}; }

void NinePatchSprite::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (!m_source) return;
    // The source's own quad gives the texels of its whole picture.
    m_source->setColor(getColor());
    m_source->setOpacity(getOpacity());
    m_source->setOpacityModifyRGB(isOpacityModifyRGB());
    m_source->setBlendFunc(getBlendFunc());
    SpriteQuadCapture capture;
    // The identity transform suffices because just the texels of this quad are used; each cell
    // computes its own corners below.
    if (!capture.capture(*m_source, AffineTransform::identity())) return;
    const TexturedQuad full = capture.quad();
    const Size src = m_source->getTextureRect().size;
    if (src.width <= 0 || src.height <= 0) return;

    // Insets with no area mean equal thirds: a 90 × 60 picture gets a centre of 30 × 20 starting
    // at (30, 20). The centre is measured from the top, y down.
    Rect centre = m_insets;
    if (centre.size.width <= 0 || centre.size.height <= 0)
        centre = Rect{src.width / 3, src.height / 3, src.width / 3, src.height / 3};
    float left = centre.getMinX(), right = src.width - centre.getMaxX();
    float top = centre.getMinY(), bottom = src.height - centre.getMaxY();
    const Size dst = getContentSize();
    // When the borders do not fit, both shrink by the same factor. Borders of 30 and 30 in a width
    // of 40 give k = 2/3, so each becomes 20 and the middle column vanishes. The source shares
    // below stay unscaled, so a border is squeezed, not cropped.
    if (left + right > dst.width && left + right > 0) {
        const float k = dst.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > dst.height && top + bottom > 0) {
        const float k = dst.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // Cell edges: destination in points, source as shares of the picture
    // (y up from the bottom).
    const float dx[4] = {0, left, dst.width - right, dst.width};
    const float dy[4] = {0, bottom, dst.height - top, dst.height};
    const float sx[4] = {0, centre.getMinX() / src.width, centre.getMaxX() / src.width, 1};
    // Turns y-down rows into y-up shares. With a height of 60 and a centre from 10 to 40, the
    // edges are 0, 1/3, 5/6 and 1.
    const float sy[4] = {0, 1 - centre.getMaxY() / src.height, 1 - centre.getMinY() / src.height, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Leaves out cells with no area, such as the middle ones when the borders fill the
            // whole node.
            if (dx[col + 1] <= dx[col] || dy[row + 1] <= dy[row]) continue;
            TexturedQuad cell = full;
            cell.corners = Quad{
                nodeToWorld.apply(Point{dx[col], dy[row]}), nodeToWorld.apply(Point{dx[col + 1], dy[row]}),
                nodeToWorld.apply(Point{dx[col], dy[row + 1]}), nodeToWorld.apply(Point{dx[col + 1], dy[row + 1]})};
            cell.texels =
                Quad{lerpQuad(full.texels, sx[col], sy[row]), lerpQuad(full.texels, sx[col + 1], sy[row]),
                     lerpQuad(full.texels, sx[col], sy[row + 1]), lerpQuad(full.texels, sx[col + 1], sy[row + 1])};
            canvas.drawTexturedQuad(*capture.texture(), cell);
        }
}

} // namespace engine
