/*
 * Draws text from a bitmap font as one textured quad per visible glyph. Changing the text, font or
 * alignment reruns layout, which fills m_placed with glyphs and their rectangles in node units and
 * sets the content size; draw then transforms those rectangles. m_placed points at glyphs of
 * m_font, so a change of font must be followed by a new layout.
 */
#include "engine/LabelBMFont.h"

#include "Utf8.h"

#include "engine/BitmapFont.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#include <algorithm>

namespace engine {

LabelBMFont::~LabelBMFont() { safeRelease(m_font); }

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, TextAlignment alignment) {
    return createAutoreleased(new LabelBMFont,
                              [&](LabelBMFont& l) { return l.initWithString(text, fntFile, alignment); });
}

LabelBMFont* LabelBMFont::create() {
    return createAutoreleased(new LabelBMFont, [](LabelBMFont& l) { return l.init(); });
}

bool LabelBMFont::init() {
    setAnchorPoint(Point{0.5f, 0.5f});
    return true;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, TextAlignment alignment) {
    init();
    m_alignment = alignment;
    m_text = text;
    // Text and alignment were stored directly, so layout runs once, from here; a font that fails
    // to load makes the init return false.
    return setFntFile(fntFile);
}

void LabelBMFont::setString(const std::string& text) {
    m_text = text;
    layout();
}

bool LabelBMFont::setFntFile(const std::string& fntFile) {
    BitmapFont* font = BitmapFont::fontForFile(fntFile);
    // On failure the old font, file name and layout stay as they were.
    if (!font) return false;
    assignRetained(m_font, font);
    m_fntFile = fntFile;
    layout();
    return true;
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    layout();
}

std::string LabelBMFont::showableText(const std::string& text) const {
    return m_font ? m_font->showableText(text) : text;
}

void LabelBMFont::layout() {
    m_placed.clear();
    if (!m_font) {
        setContentSize(Size{});
        return;
    }
    const float scale = Director::instance().getContentScaleFactor();
    const float lineHeight = m_font->getLineHeight();
    // Lines of (glyph, pen x) in font pixels.
    struct Line {
        std::vector<std::pair<const BitmapGlyph*, float>> glyphs;
        float width = 0;
    };
    // Starting with one line keeps lines.back() valid before any newline is met.
    std::vector<Line> lines(1);
    char32_t previous = 0;
    for (char32_t c : utf8::decode(m_text)) {
        if (c == U'\n') {
            lines.emplace_back();
            previous = 0;
            continue;
        }
        const BitmapGlyph* g = m_font->glyph(c);
        // A character the font lacks takes no width and leaves previous alone, so its neighbours
        // are kerned as a pair.
        if (!g) continue;
        Line& line = lines.back();
        if (previous) line.width += m_font->kerning(previous, c);
        line.glyphs.emplace_back(g, line.width);
        line.width += g->xAdvance;
        previous = c;
    }
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    // lines has one entry even for empty text, so the height is forced to zero here.
    const bool empty = m_text.empty();
    const float height = empty ? 0 : float(lines.size()) * lineHeight;
    setContentSize(Size{widest / scale, height / scale});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With widths 100 and 60, the second line has 40 free: it starts at 0, 20 or 40 for left,
        // centred or right text.
        const float free = widest - lines[i].width;
        const float left = m_alignment == TextAlignment::Left     ? 0
                           : m_alignment == TextAlignment::Center ? free / 2
                                                                  : free;
        const float top = height - float(i) * lineHeight; // y up
        for (const auto& [g, pen] : lines[i].glyphs) {
            // A glyph without a picture needs no quad; its advance is already in the later pens.
            if (g->rect.size.width <= 0 || g->rect.size.height <= 0) continue;
            // yOffset counts down from the top of the line. With top 20, yOffset 3 and a glyph 10
            // high, y is 7, the glyph's lower edge.
            const float x = left + pen + g->xOffset, y = top - g->yOffset - g->rect.size.height;
            m_placed.push_back(
                Placed{g, Rect{x / scale, y / scale, g->rect.size.width / scale, g->rect.size.height / scale}});
        }
    }
}

void LabelBMFont::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (!m_font) return;
    const Color4B color = drawColor();
    for (const Placed& p : m_placed) {
        const Texture* page = m_font->page(p.glyph->page);
        if (!page) continue;
        const Rect& q = p.quad;
        const Rect& t = p.glyph->rect;
        TexturedQuad quad;
        quad.corners.bl = nodeToWorld.apply(Point{q.getMinX(), q.getMinY()});
        quad.corners.br = nodeToWorld.apply(Point{q.getMaxX(), q.getMinY()});
        quad.corners.tl = nodeToWorld.apply(Point{q.getMinX(), q.getMaxY()});
        quad.corners.tr = nodeToWorld.apply(Point{q.getMaxX(), q.getMaxY()});
        // Texel rows run downwards while node y runs up, so the bottom corners take the
        // rectangle's largest y.
        quad.texels = Quad{{t.getMinX(), t.getMaxY()},
                           {t.getMaxX(), t.getMaxY()},
                           {t.getMinX(), t.getMinY()},
                           {t.getMaxX(), t.getMinY()}};
        quad.color = color;
        quad.blend = getBlendFunc();
        canvas.drawTexturedQuad(*page, quad);
    }
}

} // namespace engine
