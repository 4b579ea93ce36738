/*
 * Draws text with FreeType into a picture of one coverage byte per pixel. renderText fetches the
 * shared face, sets its size, lets Layout break and measure the lines, and then copies glyph after
 * glyph into the output. Distances stay in 26.6 fixed point, 64 units to a pixel, until a whole
 * pixel is needed. Because the face is shared between calls, measuring and drawing must both come
 * after the size is set.
 */
#include "FontRenderer.h"

#include "engine/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>

namespace engine {
namespace {

// One library and one face per file for the whole process.
FT_Face faceFor(const std::string& file) {
    static FT_Library library = nullptr;
    static std::map<std::string, FT_Face>* faces = new std::map<std::string, FT_Face>;
    if (!library && FT_Init_FreeType(&library) != 0) {
        Log::write("Font: FreeType cannot start");
        library = nullptr;
        return nullptr;
    }
    auto it = faces->find(file);
    if (it != faces->end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        Log::format("Font: cannot load the face '%s'", file.c_str());
        // A failure is not stored, so the next call for the same file tries to load it again.
        return nullptr;
    }
    (*faces)[file] = face;
    return face;
}

// Rounds 26.6 units up to whole pixels: 64 gives 1 and 65 gives 2.
int ceil26(FT_Pos v) { return int((v + 63) >> 6); }

// Measures and breaks text for one face. The cached advances hold only for the pixel size set when
// they were read, so a Layout must not outlive a change of size.
class Layout {
public:
    explicit Layout(FT_Face face) : m_face(face) {}

    FT_Pos advance(char32_t cp) {
        auto it = m_advances.find(cp);
        if (it != m_advances.end()) return it->second;
        FT_Pos a = 0;
        // A character that cannot be loaded counts as zero wide, which matches the drawing loop,
        // where it is skipped without moving the pen.
        if (FT_Load_Char(m_face, cp, FT_LOAD_DEFAULT) == 0) a = m_face->glyph->advance.x;
        m_advances[cp] = a;
        return a;
    }
    FT_Pos width(const std::u32string& line) {
        FT_Pos w = 0;
        for (char32_t cp : line) w += advance(cp);
        return w;
    }

    // Breaks at "\n" and, with a width, at the last space that keeps the
    // line inside it (or before the character that overflows).
    std::vector<std::u32string> lines(const std::u32string& text, int boxWidth) {
        std::vector<std::u32string> out;
        std::u32string current;
        // Runs one step past the end so that the last line is flushed too: "a\n" gives "a" and an
        // empty line.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == U'\n') {
                wrap(current, boxWidth, out);
                current.clear();
            } else {
                current.push_back(text[i]);
            }
        }
        return out;
    }

private:
    void wrap(std::u32string line, int boxWidth, std::vector<std::u32string>& out) {
        if (boxWidth <= 0) {
            out.push_back(line);
            return;
        }
        const FT_Pos limit = FT_Pos(boxWidth) * 64;
        // Both branches below remove at least one character, so the loop ends.
        while (width(line) > limit) {
            FT_Pos w = 0;
            std::size_t fit = 0; // characters that fit
            while (fit < line.size() && w + advance(line[fit]) <= limit) w += advance(line[fit++]);
            // The search starts at the first character that does not fit, so a space there can
            // still be the break. With "ab cd" and room for two characters, fit and cut are both
            // 2: "ab" is pushed, the space is dropped and "cd" remains.
            std::size_t cut = line.rfind(U' ', fit);
            // A space at position 0 is not used as a break, since it would produce an empty line.
            if (cut != std::u32string::npos && cut > 0 && cut <= fit) {
                out.push_back(line.substr(0, cut));
                line.erase(0, cut + 1);
            } else {
                // In a box narrower than one character, each line still takes one; otherwise
                // nothing would be removed and the loop would not end.
                fit = std::max<std::size_t>(fit, 1);
                out.push_back(line.substr(0, fit));
                line.erase(0, fit);
            }
        }
        out.push_back(line);
    }

    FT_Face m_face;
    std::map<char32_t, FT_Pos> m_advances;
};

} // namespace

bool renderText(const std::string& fontFile, const std::u32string& text, int pixelSize, int boxWidth, int boxHeight,
                TextAlignment alignment, VerticalTextAlignment verticalAlignment, RenderedText& out) {
    out = RenderedText{};
    FT_Face face = faceFor(fontFile);
    if (!face) return false;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(1, pixelSize))) != 0) {
        Log::format("Font: '%s' has no size %d", fontFile.c_str(), pixelSize);
        return false;
    }
    const int ascender = ceil26(face->size->metrics.ascender);
    const int lineHeight = ceil26(face->size->metrics.height);

    Layout layout(face);
    const std::vector<std::u32string> lines =
        text.empty() ? std::vector<std::u32string>{} : layout.lines(text, boxWidth);
    int widest = 0;
    std::vector<int> widths;
    for (const std::u32string& line : lines) {
        widths.push_back(ceil26(layout.width(line)));
        widest = std::max(widest, widths.back());
    }
    const int total = int(lines.size()) * lineHeight;
    out.width = boxWidth > 0 ? boxWidth : widest;
    out.height = boxHeight > 0 ? boxHeight : total;
    // Nothing to draw counts as success. Empty text in a box 100 wide with no fixed height gives a
    // width of 100, a height of 0 and no coverage.
    if (out.width <= 0 || out.height <= 0) {
        out.width = std::max(0, out.width);
        out.height = std::max(0, out.height);
        out.coverage.clear();
        return true;
    }
    out.coverage.assign(std::size_t(out.width) * out.height, 0);

    // Text taller than the box makes the result negative for the centre and bottom cases, and the
    // bounds check below then cuts off the upper rows.
    const int top = verticalAlignment == VerticalTextAlignment::Top      ? 0
                    : verticalAlignment == VerticalTextAlignment::Center ? (out.height - total) / 2
                                                                         : out.height - total;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int free = out.width - widths[l];
        const int left = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? free / 2 : free;
        FT_Pos pen = FT_Pos(left) * 64;
        const int baseline = top + int(l) * lineHeight + ascender;
        for (char32_t cp : lines[l]) {
            if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            // bitmap_top counts upwards from the baseline while picture rows run downwards, hence
            // the subtraction.
            const int gx = int(pen >> 6) + g->bitmap_left, gy = baseline - g->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int x = gx + int(col), y = gy + int(row);
                    if (x < 0 || y < 0 || x >= out.width || y >= out.height) continue;
                    // Rows are pitch bytes apart, which may be more than the glyph's width.
                    const std::uint8_t coverage = bm.buffer[int(row) * bm.pitch + int(col)];
                    std::uint8_t& a = out.coverage[std::size_t(y) * out.width + x];
                    // Glyph boxes can overlap. Keeping the larger value stops the blank edge of
                    // one glyph from erasing its neighbour.
                    a = std::max(a, coverage);
                }
            pen += g->advance.x;
        }
    }
    return true;
}

} // namespace engine
