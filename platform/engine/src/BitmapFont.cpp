/*
 * Loads a bitmap font from its text description together with its page textures, and answers
 * glyph, kerning and coverage queries. fontForFile() looks in the cache under the resolved path
 * and, on a miss, has parse() fill the tables from the file. A font enters the cache only after
 * its pages have loaded and its glyphs have been matched to them. The cache and the font each hold
 * their own references, on fonts and on textures respectively.
 */
#include "engine/BitmapFont.h"

#include "Utf8.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// Keyed by full path, so different names for one file share a font. The map is never destroyed,
// which keeps fonts from being released during static destruction.
std::map<std::string, BitmapFont*>& cache() {
    static auto* fonts = new std::map<std::string, BitmapFont*>;
    return *fonts;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> pairsOf(const std::string& line, std::string& tag) {
    // The line "char id=65 x=2" gives the tag "char" and the pairs id = "65" and x = "2". A word
    // without "=" gets an empty value, and a repeated key keeps its last one.
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    const std::size_t tagStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    tag = line.substr(tagStart, i - tagStart);
    while (true) {
        skipSpace();
        if (i >= line.size()) break;
        const std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                // A quoted value may contain spaces, as file names do; without a closing quote it
                // runs to the end of the line.
                const std::size_t end = line.find('"', i + 1);
                value = line.substr(i + 1, (end == std::string::npos ? line.size() : end) - i - 1);
                i = end == std::string::npos ? line.size() : end + 1;
            } else {
                const std::size_t start = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
                value = line.substr(start, i - start);
            }
        }
        out[key] = value;
    }
    return out;
}

// A missing key and text that is not a number both read as 0.
float number(const std::map<std::string, std::string>& pairs, const char* key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

// Ids, pages and kerning pairs: whole numbers (strtol saturates, so no text
// gives an out-of-range conversion).
long whole(const std::map<std::string, std::string>& pairs, const char* key) {
    auto it = pairs.find(key);
    return it == pairs.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}

// The Unicode range. Ids are tested before the cast to char32_t, which would turn -1 into
// 0xFFFFFFFF.
bool isCharacter(long id) { return id >= 0 && id <= 0x10FFFF; }

// Ids out of range become -1, which matches no page, so parse() turns the font down later instead
// of using a truncated number.
int pageNumber(long id) { return id >= 0 && id <= 0xFFFF ? int(id) : -1; }

} // namespace

BitmapFont::~BitmapFont() {
    for (Texture* t : m_pages) safeRelease(t);
}

BitmapFont* BitmapFont::fontForFile(const std::string& fntFile) {
    const std::string path = FileUtils::instance().fullPathForFilename(fntFile);
    auto it = cache().find(path);
    // The cache owns this reference: a caller that needs the font beyond purgeCache() has to
    // retain it.
    if (it != cache().end()) return it->second;
    std::string text;
    // Failures are not cached, so the next request tries the file again.
    if (!FileUtils::instance().readText(path, text)) return nullptr;
    BitmapFont* font = createFromText(text, FileUtils::folderOf(path));
    if (!font) {
        Log::format("BitmapFont: cannot use '%s'", fntFile.c_str());
        return nullptr;
    }
    // The cache's own reference; without it the autoreleased font would die at the next drain and
    // leave a dangling entry.
    font->retain();
    cache()[path] = font;
    return font;
}

void BitmapFont::purgeCache() {
    for (auto& entry : cache()) entry.second->release();
    cache().clear();
}

BitmapFont* BitmapFont::createFromText(const std::string& text, const std::string& folder) {
    return createAutoreleased(new BitmapFont, [&](BitmapFont& f) { return f.parse(text, folder); });
}

// Reads all lines into tables first, then loads the pages and checks the glyphs against them, so
// the description may list its lines in any order.
bool BitmapFont::parse(const std::string& text, const std::string& folder) {
    std::istringstream lines(text);
    std::string line;
    bool common = false;
    // Sorted by id, which the sequence check below depends on.
    std::map<int, std::string> pageFiles;
    while (std::getline(lines, line)) {
        std::string tag;
        const auto pairs = pairsOf(line, tag);
        if (tag == "common") {
            common = true;
            m_lineHeight = number(pairs, "lineHeight");
            m_base = number(pairs, "base");
        } else if (tag == "page") {
            pageFiles[pageNumber(whole(pairs, "id"))] = pairs.count("file") ? pairs.at("file") : std::string();
        } else if (tag == "char") {
            const long id = whole(pairs, "id");
            if (!isCharacter(id)) {
                Log::format("BitmapFont: character id %ld skipped", id);
                // Drops this one glyph and keeps the rest of the font usable.
                continue;
            }
            BitmapGlyph g;
            g.rect = Rect{number(pairs, "x"), number(pairs, "y"), number(pairs, "width"), number(pairs, "height")};
            g.xOffset = number(pairs, "xoffset");
            g.yOffset = number(pairs, "yoffset");
            g.xAdvance = number(pairs, "xadvance");
            g.page = pageNumber(whole(pairs, "page"));
            m_glyphs[char32_t(id)] = g;
        } else if (tag == "kerning") {
            const long first = whole(pairs, "first"), second = whole(pairs, "second");
            if (isCharacter(first) && isCharacter(second))
                m_kerning[{char32_t(first), char32_t(second)}] = number(pairs, "amount");
        }
    }
    if (!common || m_lineHeight <= 0) {
        Log::write("BitmapFont: no \"common\" line with a line height");
        return false;
    }
    for (const auto& [id, file] : pageFiles) {
        // The number of pages loaded so far is the next id expected. Ids 0 and 2 fail at 2, where
        // 1 was due, and an invalid id, stored as -1, sorts first and fails against 0.
        if (id != int(m_pages.size()) || file.empty()) {
            Log::format("BitmapFont: page %d is missing or out of order", id);
            return false;
        }
        Texture* texture = TextureCache::instance().addImage(FileUtils::isAbsolutePath(file) ? file : folder + file);
        if (!texture) return false; // the cache logged it
        // One reference per page, given back by the destructor, which also covers pages loaded
        // before a later one fails.
        texture->retain();
        m_pages.push_back(texture);
    }
    // Once this passes, page() returns a texture for the page number of every stored glyph.
    for (const auto& [id, g] : m_glyphs)
        if (g.page < 0 || g.page >= int(m_pages.size())) {
            Log::format("BitmapFont: character %u is on missing page %d", unsigned(id), g.page);
            return false;
        }
    return true;
}

const BitmapGlyph* BitmapFont::glyph(char32_t character) const {
    auto it = m_glyphs.find(character);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

// Works on code points rather than bytes, so a multi-byte character is kept or dropped whole. Line
// breaks stay although they need no glyph.
std::string BitmapFont::showableText(const std::string& text) const {
    std::u32string kept;
    for (char32_t c : utf8::decode(text))
        if (c == U'\n' || canShow(c)) kept.push_back(c);
    return utf8::encode(kept);
}

// Lists each missing character once, in order of first appearance; line breaks do not count as
// missing.
std::string BitmapFont::unshowableCharacters(const std::string& text) const {
    std::u32string missing;
    for (char32_t c : utf8::decode(text))
        if (c != U'\n' && !canShow(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    return utf8::encode(missing);
}

// The pair is ordered: an amount stored for "A" then "V" says nothing about "V" then "A". Unlisted
// pairs need no adjustment and give 0.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = m_kerning.find({first, second});
    return it == m_kerning.end() ? 0.0f : it->second;
}

Texture* BitmapFont::page(int index) const {
    return index >= 0 && index < int(m_pages.size()) ? m_pages[std::size_t(index)] : nullptr;
}

} // namespace engine
