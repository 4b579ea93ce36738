/*
 * Keeps one texture per key and holds a reference to each, so a texture lives at least until it is
 * erased here. m_textures finds them, m_order remembers the order of insertion, and insert and
 * erase must change both together. File images are keyed by resolved path, while images handed in
 * use the caller's key as it stands. Asynchronous requests run on no other thread: they queue
 * until completeAsyncLoads loads them through addImage.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#include <algorithm>

namespace engine {
namespace {
TextureCache* g_instance = nullptr;
} // namespace

TextureCache& TextureCache::instance() {
    if (!g_instance) g_instance = new TextureCache;
    return *g_instance;
}

void TextureCache::resetForTests() {
    TextureCache& c = instance();
    // Queued requests are dropped without their callbacks being called.
    c.m_pending.clear();
    c.removeAllTextures();
    c.m_peakDecodedBytes = 0;
    Texture::setDefaultPixelFormat(PixelFormat::RGBA8888);
}

// The key must not be held yet, or m_order would list it twice and the earlier texture would never
// be released; both addImage overloads look it up first.
void TextureCache::insert(const std::string& key, Texture* texture) {
    texture->retain();
    Held& held = m_textures[key];
    held = Held{texture, 0};
    recount(held);
    m_order.push_back(key);
}

// Swaps the entry's old byte count for the current one in the total, so it can run again after a
// reload. A new entry starts at 0 bytes, so its first count only adds.
void TextureCache::recount(Held& held) {
    m_decodedBytes -= held.bytes;
    held.bytes = held.texture->getPixels().size();
    m_decodedBytes += held.bytes;
    m_peakDecodedBytes = std::max(m_peakDecodedBytes, m_decodedBytes);
}

void TextureCache::erase(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return;
    Texture* t = it->second.texture;
    m_decodedBytes -= it->second.bytes;
    m_textures.erase(it);
    m_order.erase(std::find(m_order.begin(), m_order.end(), key));
    // Released last, when map, order and byte total already agree, because this may destroy the
    // texture.
    t->release();
}

// The returned texture belongs to the cache; a caller that wants it to survive removal must retain
// it.
Texture* TextureCache::addImage(const std::string& nameOrPath) {
    if (nameOrPath.empty()) {
        Log::write("TextureCache: empty file name");
        return nullptr;
    }
    const std::string path = FileUtils::instance().fullPathForFilename(nameOrPath);
    if (Texture* t = textureForKey(path)) return t;
    Image image;
    if (!image.initWithImageFile(path)) {
        Log::format("TextureCache: cannot load '%s'", nameOrPath.c_str());
        return nullptr;
    }
    auto* texture = new Texture;
    if (!texture->initTakingImage(image, Texture::getDefaultPixelFormat())) {
        texture->release();
        return nullptr;
    }
    texture->setSourcePath(path);
    insert(path, texture);
    texture->release(); // the cache's reference remains
    return texture;
}

Texture* TextureCache::addImage(const Image* image, const std::string& key) {
    if (key.empty()) {
        Log::write("TextureCache: empty key");
        return nullptr;
    }
    auto it = m_textures.find(key);
    // A key already in use wins: the held texture comes back and the image is not looked at.
    if (it != m_textures.end()) return it->second.texture;
    auto* texture = new Texture;
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    insert(key, texture);
    texture->release();
    return texture;
}

void TextureCache::addImageAsync(const std::string& nameOrPath, Loaded callback) {
    m_pending.push_back(Request{nameOrPath, std::move(callback), Director::instance().getTotalFrames()});
}

void TextureCache::completeAsyncLoads(std::uint64_t frame) {
    // Only requests made before this frame started; later ones wait.
    std::vector<Request> due;
    // Requests that must wait go to the front and stay in m_pending. One made in frame 7 waits
    // when frame is 7 and loads when it is 8. The stable partition keeps both groups in request
    // order.
    auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                       [&](const Request& r) { return r.requestedInFrame >= frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(m_pending.end()));
    // The due requests leave m_pending before any callback runs, so a callback can queue another
    // load without disturbing the loop.
    m_pending.erase(split, m_pending.end());
    for (Request& r : due) {
        Texture* t = addImage(r.name);
        // The callback also runs after a failed load, with null.
        if (r.callback) r.callback(t);
    }
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.texture;
    // The exact key comes first, for textures added under a key of the caller's; then the name is
    // tried as a file.
    it = m_textures.find(FileUtils::instance().fullPathForFilename(key));
    return it == m_textures.end() ? nullptr : it->second.texture;
}

void TextureCache::removeTexture(Texture* texture) {
    for (const auto& [key, held] : m_textures)
        if (held.texture == texture) {
            // The key is copied because erase destroys the map entry it lives in and still needs
            // it to search m_order.
            erase(std::string(key));
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (m_textures.count(key)) {
        erase(key);
        return;
    }
    erase(FileUtils::instance().fullPathForFilename(key));
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    // A count of 1 means the cache holds the sole reference. Keys are gathered first, since erase
    // changes m_order during the walk.
    for (const std::string& key : m_order)
        if (m_textures[key].texture->retainCount() == 1) unused.push_back(key);
    for (const std::string& key : unused) erase(key);
}

void TextureCache::removeAllTextures() {
    std::vector<std::string> all = m_order;
    for (const std::string& key : all) erase(key);
}

void TextureCache::reloadAllTextures() {
    for (const std::string& key : m_order) {
        Held& held = m_textures[key];
        held.texture->reload();
        // The file may have another size now, so its bytes are counted again.
        recount(held);
    }
}

} // namespace engine
