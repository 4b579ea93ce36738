// A label drawn with a bitmap font (see BitmapFont.h).
//
// The text is UTF-8; "\n" breaks lines. Characters the font cannot show
// take no room and are not drawn (showableText() tells which remain). Size:
// the widest line's advances (with kerning) by the number of lines times the
// line height, in points (font pixels / the content scale factor); empty
// text is zero wide and zero high. Lines are aligned in that box by the
// alignment. Each glyph is drawn as a quad of its page with the label's
// colour, opacity and blend function.
#pragma once

#include "engine/Node.h"
#include "engine/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {

class BitmapFont;
struct BitmapGlyph;

class LabelBMFont : public Node {
public:
    ~LabelBMFont() override;

    // Null (with a log line) when the font cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               TextAlignment alignment = TextAlignment::Left);
    // An empty label without a font (a layout read sets the font later).
    static LabelBMFont* create();
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fntFile, TextAlignment alignment);

    const std::string& getString() const { return m_text; }
    virtual void setString(const std::string& text);
    // False (with a log line) when the font cannot be read; the label keeps
    // its old font then.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    BitmapFont* getFont() const { return m_font; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return m_alignment; }

    // The characters of text this label's font can show (see
    // BitmapFont::showableText); text itself without a font.
    std::string showableText(const std::string& text) const;

    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    struct Placed {
        const BitmapGlyph* glyph;
        Rect quad; // points, label space
    };
    void layout();

    std::string m_text;
    std::string m_fntFile;
    BitmapFont* m_font = nullptr; // retained
    TextAlignment m_alignment = TextAlignment::Left;
    std::vector<Placed> m_placed;
};

} // namespace engine
