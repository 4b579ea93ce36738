// Textures by key: the full path of their file, or the caller's key for
// textures made from images. The cache holds one reference to each.
//
// addImageAsync completes on a later frame: a request made before a frame
// starts is loaded at that frame's texture step (after the scene change,
// before the scheduler), and its callback runs there, with the texture or
// null when the file could not be read. A request made during a frame waits
// for the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Image;
class Texture;

class TextureCache {
public:
    using Loaded = std::function<void(Texture* textureOrNull)>;

    static TextureCache& instance();
    // Drops every texture and pending request; the default pixel format
    // returns to RGBA8888 (for tests).
    static void resetForTests();

    // The cached texture for the file, loading it first when needed; null
    // (with a log line) when the file is missing or not an image. The
    // texture takes the default pixel format current at load time.
    Texture* addImage(const std::string& nameOrPath);
    // A texture from image under key (replaces nothing: an existing key
    // returns its texture). Null when image is empty.
    Texture* addImage(const Image* image, const std::string& key);
    void addImageAsync(const std::string& nameOrPath, Loaded callback);
    std::size_t pendingAsyncLoads() const { return m_pending.size(); }

    // Looks up by key, or by the full path a file name resolves to.
    Texture* textureForKey(const std::string& key) const;
    // Keys in the order the textures were added.
    std::vector<std::string> keys() const { return m_order; }
    std::size_t count() const { return m_order.size(); }

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // After a lost GL context: every texture reads its source again.
    void reloadAllTextures();

    // The director calls this once per frame at the texture step.
    void completeAsyncLoads(std::uint64_t frame);
    // The decoded pixel bytes of the textures the cache holds now, and the
    // most it has held since the start (or the last reset of the peak).
    std::size_t decodedBytes() const { return m_decodedBytes; }
    std::size_t peakDecodedBytes() const { return m_peakDecodedBytes; }
    void resetPeakDecodedBytes() { m_peakDecodedBytes = m_decodedBytes; }

private:
    TextureCache() = default;
    struct Request {
        std::string name;
        Loaded callback;
        std::uint64_t requestedInFrame;
    };
    void insert(const std::string& key, Texture* texture);
    void erase(const std::string& key);

    struct Held {
        Texture* texture;  // retained
        std::size_t bytes; // its pixels' size when counted
    };
    // Counts the texture's pixels again (after a reload).
    void recount(Held& held);
    std::unordered_map<std::string, Held> m_textures;
    std::size_t m_decodedBytes = 0;
    std::size_t m_peakDecodedBytes = 0;
    std::vector<std::string> m_order;
    std::vector<Request> m_pending;
};

} // namespace engine
