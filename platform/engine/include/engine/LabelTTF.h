// A label drawn from a TrueType font through FreeType.
//
// The text (UTF-8; "\n" breaks lines) is rendered into a texture of white
// glyphs whose alpha is the glyph coverage; the label is a sprite of that
// texture, so colour, opacity, blend and actions apply as to any sprite.
//
// Font: a font name that resolves (through FileUtils) to a .ttf or .otf
// file uses that file; any other name (a family such as "Helvetica") uses
// the bundled default face. Size in points; glyphs are rendered at size ×
// the content scale factor in pixels.
//
// Size: with dimensions of zero the content size is the text's own: the
// widest line's advance by the number of lines times the font's line
// height (empty text: zero). A dimension above zero fixes that side: lines
// wider than a fixed width are wrapped at spaces (a word wider than the
// width is broken), and the lines are aligned in the box by the horizontal
// and vertical alignments. The same text, font, size and dimensions always
// give the same content size and pixels.
#pragma once

#include "engine/Sprite.h"
#include "engine/TextAlignment.h"

#include <string>

namespace engine {

class LabelTTF : public Sprite {
public:
    // Null (with a log line) when no face can be loaded.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size{}, TextAlignment alignment = TextAlignment::Center,
                        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    const std::string& getString() const { return m_text; }
    virtual void setString(const std::string& text);
    const std::string& getFontName() const { return m_fontName; }
    void setFontName(const std::string& fontName);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);
    const Size& getDimensions() const { return m_dimensions; }
    void setDimensions(const Size& dimensions);
    TextAlignment getHorizontalAlignment() const { return m_alignment; }
    void setHorizontalAlignment(TextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);

    // The font file in use (the default face's path for family names).
    const std::string& getFontFile() const { return m_fontFile; }
    // The bundled default face.
    static const char* defaultFontFile();

private:
    bool render();

    std::string m_text;
    std::string m_fontName;
    std::string m_fontFile;
    float m_fontSize = 12;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Center;
    VerticalTextAlignment m_verticalAlignment = VerticalTextAlignment::Top;
};

} // namespace engine
