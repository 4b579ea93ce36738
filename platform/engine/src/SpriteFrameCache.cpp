/*
 * Reads sprite sheets from property lists and keeps their frames by name. The overloads that load
 * a sheet run from file name to texture file to texture, and the last one parses the frames and
 * adds them. The cache holds one reference for each entry and remembers the full paths of sheets
 * already read, so that loading one again costs no second set of frames. Removing frames in bulk
 * forgets those paths.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GeometryText.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/String.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

SpriteFrameCache* g_instance = nullptr;

struct FrameValues {
    Rect rect;
    Point offset;
    Size original;
    bool rotated = false;
};

// A missing key reads as empty text, which readFrame takes as "not given" for the optional values.
std::string text(const Dictionary* d, const char* key) {
    const String* s = d->valueForKey(key);
    return s ? s->text() : std::string();
}

float number(const Dictionary* d, const char* key) {
    const String* s = d->valueForKey(key);
    return s ? s->floatValue() : 0;
}

// Accepts three layouts: rects written as text under "textureRect" or "frame", each with its own
// names for the other keys, or separate numbers for x, y, width and height. False when the region
// is missing or a text value can't be parsed. Results are in the sheet's own units, not yet
// scaled.
bool readFrame(const Dictionary* d, FrameValues& out) {
    if (d->hasKey("frame") || d->hasKey("textureRect")) {
        const bool modern = d->hasKey("textureRect");
        if (!parseRect(text(d, modern ? "textureRect" : "frame"), out.rect)) return false;
        std::string offset = text(d, modern ? "spriteOffset" : "offset");
        if (!offset.empty() && !parsePoint(offset, out.offset)) return false;
        std::string source = text(d, modern ? "spriteSourceSize" : "sourceSize");
        // Without a source size the frame counts as untrimmed. This is set first, so the parse
        // below only replaces it when a size is given.
        out.original = out.rect.size;
        if (!source.empty() && !parseSize(source, out.original)) return false;
        const String* rotated = d->valueForKey(modern ? "textureRotated" : "rotated");
        out.rotated = rotated && rotated->boolValue();
        return true;
    }
    if (!d->hasKey("width") || !d->hasKey("height")) return false;
    out.rect = Rect{number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height")};
    out.offset = Point{number(d, "offsetX"), number(d, "offsetY")};
    out.original = Size{number(d, "originalWidth"), number(d, "originalHeight")};
    // Originals missing from the sheet read as 0 × 0 and fall back to the region's size.
    if (out.original == Size{}) out.original = out.rect.size;
    return true;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    if (!g_instance) g_instance = new SpriteFrameCache;
    return *g_instance;
}

void SpriteFrameCache::resetForTests() {
    instance().removeSpriteFrames();
    instance().m_loadedSheets.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    const std::string path = FileUtils::instance().fullPathForFilename(sheet);
    Dictionary* d = PropertyList::dictionaryFromFile(path);
    if (!d) return false;
    std::string textureFile;
    if (auto* meta = dynamic_cast<Dictionary*>(d->objectForKey("metadata"))) {
        std::string name = text(meta, "textureFileName");
        // A relative texture name is looked up beside the sheet, not in the working folder.
        if (!name.empty()) textureFile = FileUtils::isAbsolutePath(name) ? name : FileUtils::folderOf(path) + name;
    }
    if (textureFile.empty()) {
        auto dot = path.find_last_of('.');
        // Without a name in the metadata the texture is the sheet's own path with another ending:
        // "ui/icons.plist" gives "ui/icons.png".
        textureFile = (dot == std::string::npos ? path : path.substr(0, dot)) + ".png";
    }
    return addSpriteFramesWithFile(sheet, textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile) {
    Texture* texture = TextureCache::instance().addImage(textureFile);
    if (!texture) {
        Log::format("SpriteFrameCache: no texture '%s' for '%s'", textureFile.c_str(), sheet.c_str());
        return false;
    }
    return addSpriteFramesWithFile(sheet, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, Texture* texture) {
    const std::string path = FileUtils::instance().fullPathForFilename(sheet);
    // Compared by full path, so different names that resolve to the same file count as one sheet.
    // The texture passed with a repeated load is not used.
    if (std::find(m_loadedSheets.begin(), m_loadedSheets.end(), path) != m_loadedSheets.end()) return true;
    Dictionary* d = PropertyList::dictionaryFromFile(path);
    if (!d) return false;
    auto* frames = dynamic_cast<Dictionary*>(d->objectForKey("frames"));
    if (!frames || !texture) {
        Log::format("SpriteFrameCache: '%s' has no \"frames\" dictionary", sheet.c_str());
        return false;
    }
    const float scale = Director::instance().getContentScaleFactor();
    // Frames are collected here and added only once every entry has been read, so a malformed
    // sheet leaves the cache as it was.
    std::vector<std::pair<std::string, SpriteFrame*>> made;
    for (const auto& [name, value] : frames->entries()) {
        FrameValues values;
        auto* fd = dynamic_cast<Dictionary*>(value);
        if (!fd || !readFrame(fd, values)) {
            Log::format("SpriteFrameCache: frame '%s' of '%s' is malformed", name.c_str(), sheet.c_str());
            return false; // the autoreleased frames made so far simply die
        }
        // Sheets give pixels, frames want points: at a scale factor of 2, a region 60 pixels wide
        // becomes 30 points. Offset and original size are divided in the same way.
        Rect points{values.rect.origin.x / scale, values.rect.origin.y / scale, values.rect.size.width / scale,
                    values.rect.size.height / scale};
        made.emplace_back(
            name, SpriteFrame::create(texture, points, values.rotated, values.offset / scale, values.original / scale));
    }
    for (auto& [name, frame] : made) addSpriteFrame(frame, name);
    // Recorded only after success, so a sheet that failed can be tried again.
    m_loadedSheets.push_back(path);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released: when the same frame is added again under its
    // name, releasing first could destroy it. A different frame under a known name replaces the
    // old one.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

// The cache keeps its reference and the caller gets none, so a caller that needs the frame after
// its removal must retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        Log::format("SpriteFrameCache: no frame named '%s'", name.c_str());
        return nullptr;
    }
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    SpriteFrame* f = it->second;
    m_frames.erase(it);
    f->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of one means that only the cache still holds the frame.
        if (it->second->retainCount() == 1) {
            SpriteFrame* f = it->second;
            it = m_frames.erase(it);
            f->release();
        } else {
            ++it;
        }
    }
    m_loadedSheets.clear(); // a sheet may need reading again
}

void SpriteFrameCache::removeSpriteFrames() {
    // The entries are moved out first, so the cache is already empty while the frames are
    // released. The clear that follows is needed because a moved-from map has no guaranteed
    // content.
    auto frames = std::move(m_frames);
    m_frames.clear();
    for (auto& [name, f] : frames) f->release();
    m_loadedSheets.clear();
}

} // namespace engine
