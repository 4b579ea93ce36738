// A texture: an image's pixels held in memory for drawing, in a pixel format.
//
// The pixels are kept as RGBA8888, first row at the top; a narrower format
// (RGB565, RGBA4444, ...) is applied when the texture is made, by quantising
// each pixel to that format's bits, so what is drawn is what the format can
// hold. A texture made from coverage (text's glyphs) is white with that
// alpha, and keeps the alpha alone: one byte a pixel rather than four, as an
// alpha-only texture does on a GPU. Sizes: pixels, and content size in
// points = pixels / the director's content scale factor.
#pragma once

#include "engine/Object.h"
#include "engine/Size.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

enum class PixelFormat { RGBA8888, RGB888, RGB565, RGBA4444, RGB5A1, A8 };

enum class TextureFilter { Smooth, Nearest };

class Texture : public Object {
public:
    // The format new textures get; settable and restorable (read, set, set
    // back). RGBA8888 at start.
    static void setDefaultPixelFormat(PixelFormat format);
    static PixelFormat getDefaultPixelFormat();
    static unsigned bitsPerPixel(PixelFormat format);

    // False with a log line when the image is empty.
    bool initWithImage(const Image* image);
    bool initWithImage(const Image* image, PixelFormat format);
    // As above, taking the image's pixels over rather than copying them (the
    // image is left without pixels): a decoded picture is not held twice.
    bool initTakingImage(Image& image, PixelFormat format);
    // width × height RGBA8888 pixels, first row at the top.
    bool initWithRGBA(const std::uint8_t* rgba, int pixelsWide, int pixelsHigh, PixelFormat format);
    // width × height coverage bytes, first row at the top: white pixels
    // whose alpha is the coverage, kept as one byte a pixel (format A8).
    bool initWithCoverage(std::vector<std::uint8_t> coverage, int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return m_wide; }
    int getPixelsHigh() const { return m_high; }
    Size getContentSizeInPixels() const { return {float(m_wide), float(m_high)}; }
    // Points.
    Size getContentSize() const;
    PixelFormat getPixelFormat() const { return m_format; }
    unsigned getBitsPerPixel() const { return bitsPerPixel(m_format); }
    bool hasAlpha() const { return m_hasAlpha; }
    // RGBA8888 after quantising, first row at the top, or for a texture made
    // from coverage its alpha alone (getBytesPerTexel() is 1); transient
    // (invalidated by replacePixels and reload).
    const std::vector<std::uint8_t>& getPixels() const { return m_shared ? *m_shared : m_pixels; }
    // Bytes a pixel of getPixels(): 4, or 1 for a texture made from coverage.
    unsigned getBytesPerTexel() const { return m_coverage ? 1 : 4; }
    bool isCoverage() const { return m_coverage; }
    // Replaces the content with same-sized RGBA8888 pixels (render targets
    // and mutable textures; a texture made from coverage keeps their alpha);
    // false when the size does not match.
    bool replacePixels(const std::vector<std::uint8_t>& rgba);
    // Whether the texture shows a render target's pixels as they are drawn
    // (no copy) rather than pixels of its own.
    bool sharesPixels() const { return m_shared != nullptr; }

    TextureFilter getFilter() const { return m_filter; }
    void setFilter(TextureFilter filter) { m_filter = filter; }
    void setAntiAliasTexParameters() { m_filter = TextureFilter::Smooth; }
    void setAliasTexParameters() { m_filter = TextureFilter::Nearest; }

    // The file it was made from (empty for textures from memory).
    const std::string& getSourcePath() const { return m_source; }
    void setSourcePath(const std::string& path) { m_source = path; }
    // Reads the source file again (the GL context was lost); textures from
    // memory keep their pixels. False when the file can no longer be read.
    bool reload();
    unsigned reloadCount() const { return m_reloads; }

private:
    friend class RenderTexture;
    // A render target of RGBA8888 lends its pixels: the texture shows them
    // as they are, as a framebuffer's texture does. The vector must keep
    // its size while shared; unsharePixels() takes a copy of its own.
    void sharePixels(const std::vector<std::uint8_t>* rgba);
    void unsharePixels();
    void quantise();
    bool adoptRGBA(std::vector<std::uint8_t>&& rgba, int pixelsWide, int pixelsHigh, PixelFormat format);

    int m_wide = 0;
    int m_high = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_hasAlpha = true;
    bool m_coverage = false; // m_pixels holds one alpha byte a pixel
    TextureFilter m_filter = TextureFilter::Smooth;
    std::vector<std::uint8_t> m_pixels;                  // empty while shared
    const std::vector<std::uint8_t>* m_shared = nullptr; // not owned
    std::string m_source;
    unsigned m_reloads = 0;
};

} // namespace engine
