// A bitmap font read from a .fnt file (the text form: "info", "common",
// "page", "char" and "kerning" lines of key=value pairs) with its page
// images, which are looked for next to the .fnt file.
//
// Measures are in texture pixels: a glyph's rectangle on its page, its
// offsets from the pen (x right, y down from the line's top) and its
// advance; the line height and base come from the "common" line.
#pragma once

#include "engine/Object.h"
#include "engine/Rect.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Texture;

struct BitmapGlyph {
    Rect rect; // pixels on the page, origin top left, y down
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BitmapFont : public Object {
public:
    ~BitmapFont() override;

    // The font of that file, read once and kept for the process; null (with
    // a log line) when the file or one of its pages cannot be read, or has
    // no "common" line, no line height or a char on a missing page.
    static BitmapFont* fontForFile(const std::string& fntFile);
    // Forgets every kept font (for tests).
    static void purgeCache();
    // Parses .fnt text; pages are loaded from folder. Autoreleased; null on
    // failure as above.
    static BitmapFont* createFromText(const std::string& text, const std::string& folder);

    float getLineHeight() const { return m_lineHeight; }
    float getBase() const { return m_base; }
    // Null when the font has no such character.
    const BitmapGlyph* glyph(char32_t character) const;
    bool canShow(char32_t character) const { return glyph(character) != nullptr; }
    // The characters of text (UTF-8) the font can show, in order, with line
    // breaks kept: the others are dropped. Empty when none can be shown.
    std::string showableText(const std::string& text) const;
    // The characters of text the font cannot show, each once, in order of
    // appearance (UTF-8).
    std::string unshowableCharacters(const std::string& text) const;
    // Extra advance between the pair (0 when the file gives none).
    float kerning(char32_t first, char32_t second) const;
    Texture* page(int index) const;
    std::size_t pageCount() const { return m_pages.size(); }

private:
    bool parse(const std::string& text, const std::string& folder);

    float m_lineHeight = 0, m_base = 0;
    std::map<char32_t, BitmapGlyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
    std::vector<Texture*> m_pages; // retained
};

} // namespace engine
