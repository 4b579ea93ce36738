/*
 * Holds a texture's pixels in memory, either as RGBA with four bytes a pixel or as coverage with
 * one byte a pixel. The RGBA initialisers end in adoptRGBA, which checks the size, takes over the
 * buffer and lets quantise lower the colours to what the chosen format could show. Pixels may also
 * be borrowed from a vector owned elsewhere, in which case m_shared points at it and m_pixels is
 * empty. A texture with a source path can load its pixels again through reload.
 */
#include "engine/Texture.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <utility>

namespace engine {
namespace {

PixelFormat g_defaultFormat = PixelFormat::RGBA8888;

// Keeps the top `bits` of an 8-bit value and spreads them back over 8 bits,
// as a GPU widens a narrow channel.
std::uint8_t keepBits(std::uint8_t v, unsigned bits) {
    if (bits >= 8) return v;
    if (bits == 0) return 255;
    unsigned q = v >> (8 - bits);
    unsigned max = (1u << bits) - 1;
    return static_cast<std::uint8_t>((q * 255 + max / 2) / max);
}

} // namespace

void Texture::setDefaultPixelFormat(PixelFormat format) { g_defaultFormat = format; }

PixelFormat Texture::getDefaultPixelFormat() { return g_defaultFormat; }

unsigned Texture::bitsPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
        return 32;
    case PixelFormat::RGB888:
        return 24;
    case PixelFormat::RGB565:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGB5A1:
        return 16;
    case PixelFormat::A8:
        return 8;
    }
    return 32;
}

bool Texture::initWithImage(const Image* image) { return initWithImage(image, g_defaultFormat); }

bool Texture::initWithImage(const Image* image, PixelFormat format) {
    if (!image || image->getData().empty()) {
        Log::write("Texture: no image");
        return false;
    }
    if (!initWithRGBA(image->getData().data(), image->getWidth(), image->getHeight(), format)) return false;
    // adoptRGBA knows only the format, so the flag is narrowed here: alpha needs both an image
    // that has it and a format that can store it.
    m_hasAlpha = image->hasAlpha() && format != PixelFormat::RGB565 && format != PixelFormat::RGB888;
    return true;
}

// Moves the image's buffer instead of copying it. When adoptRGBA refuses the size, nothing has
// been moved and the image keeps its pixels.
bool Texture::initTakingImage(Image& image, PixelFormat format) {
    if (image.getData().empty()) {
        Log::write("Texture: no image");
        return false;
    }
    const bool alpha = image.hasAlpha();
    if (!adoptRGBA(std::move(image.data()), image.getWidth(), image.getHeight(), format)) return false;
    // A moved-from vector has an unspecified content, so this makes the image definitely empty.
    image.data().clear();
    m_hasAlpha = alpha && format != PixelFormat::RGB565 && format != PixelFormat::RGB888;
    return true;
}

bool Texture::initWithRGBA(const std::uint8_t* rgba, int pixelsWide, int pixelsHigh, PixelFormat format) {
    if (!rgba || pixelsWide <= 0 || pixelsHigh <= 0) {
        Log::format("Texture: bad pixels (%d x %d)", pixelsWide, pixelsHigh);
        return false;
    }
    return adoptRGBA(std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(pixelsWide) *
                                                                static_cast<std::size_t>(pixelsHigh) * 4),
                     pixelsWide, pixelsHigh, format);
}

// All checks come before the first assignment, so a refused buffer leaves the texture as it was.
// The buffer must hold exactly width * height * 4 bytes: 2 x 3 pixels need 24.
bool Texture::adoptRGBA(std::vector<std::uint8_t>&& rgba, int pixelsWide, int pixelsHigh, PixelFormat format) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 ||
        rgba.size() != static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * 4) {
        Log::format("Texture: bad pixels (%d x %d)", pixelsWide, pixelsHigh);
        return false;
    }
    m_wide = pixelsWide;
    m_high = pixelsHigh;
    m_format = format;
    m_hasAlpha = format != PixelFormat::RGB565 && format != PixelFormat::RGB888;
    m_coverage = false;
    m_shared = nullptr;
    m_pixels = std::move(rgba);
    quantise();
    return true;
}

// Takes one byte a pixel and skips quantise, whose loop steps through four bytes a pixel.
// m_coverage tells this layout apart from an A8 texture made from RGBA, which still has four.
bool Texture::initWithCoverage(std::vector<std::uint8_t> coverage, int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 ||
        coverage.size() != static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh)) {
        Log::format("Texture: bad coverage (%d x %d, %zu bytes)", pixelsWide, pixelsHigh, coverage.size());
        return false;
    }
    m_wide = pixelsWide;
    m_high = pixelsHigh;
    m_format = PixelFormat::A8;
    m_hasAlpha = true;
    m_coverage = true;
    m_shared = nullptr;
    m_pixels = std::move(coverage);
    return true;
}

// Changes values in place and never the layout: a 16-bit format still takes four bytes a pixel
// here, so bitsPerPixel does not give the size of m_pixels.
void Texture::quantise() {
    unsigned r = 8, g = 8, b = 8, a = 8;
    switch (m_format) {
    case PixelFormat::RGBA8888:
        return;
    case PixelFormat::RGB888:
        a = 0;
        break;
    case PixelFormat::RGB565:
        r = 5;
        g = 6;
        b = 5;
        a = 0;
        break;
    case PixelFormat::RGBA4444:
        r = g = b = a = 4;
        break;
    case PixelFormat::RGB5A1:
        r = g = b = 5;
        a = 1;
        break;
    case PixelFormat::A8:
        break;
    }
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        if (m_format == PixelFormat::A8) {
            m_pixels[i] = m_pixels[i + 1] = m_pixels[i + 2] = 255; // alpha only
            continue;
        }
        m_pixels[i] = keepBits(m_pixels[i], r);
        m_pixels[i + 1] = keepBits(m_pixels[i + 1], g);
        m_pixels[i + 2] = keepBits(m_pixels[i + 2], b);
        m_pixels[i + 3] = keepBits(m_pixels[i + 3], a);
    }
}

Size Texture::getContentSize() const {
    // Pixels to points: 200 pixels at a scale factor of 2 are 100 points.
    float scale = Director::instance().getContentScaleFactor();
    return {float(m_wide) / scale, float(m_high) / scale};
}

// Takes RGBA for either layout, so a coverage texture expects four times its own byte count and
// keeps just the alpha of each pixel.
bool Texture::replacePixels(const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() != getPixels().size() * (m_coverage ? 4 : 1)) {
        Log::format("Texture: replacement pixels do not fit %d x %d", m_wide, m_high);
        return false;
    }
    if (m_coverage) {
        for (std::size_t i = 0; i < m_pixels.size(); ++i) m_pixels[i] = rgba[i * 4 + 3];
        return true;
    }
    m_shared = nullptr;
    m_pixels = rgba;
    quantise();
    return true;
}

// Stores a bare pointer, so the vector must outlive the sharing, which ends with unsharePixels,
// replacePixels or a new initialisation.
void Texture::sharePixels(const std::vector<std::uint8_t>* rgba) {
    m_shared = rgba;
    m_pixels.clear();
    // clear alone keeps the capacity; this asks for the memory back.
    m_pixels.shrink_to_fit();
}

void Texture::unsharePixels() {
    if (!m_shared) return;
    m_pixels = *m_shared;
    m_shared = nullptr;
}

bool Texture::reload() {
    ++m_reloads;
    // Without a source path there is nothing to read, so the pixels stay and the call succeeds,
    // though it is still counted.
    if (m_source.empty()) return true;
    Image image;
    if (!image.initWithImageFile(m_source)) {
        Log::format("Texture: cannot reload '%s'", m_source.c_str());
        return false;
    }
    PixelFormat format = m_format;
    TextureFilter filter = m_filter;
    // The texture keeps its own format even if the default has changed since it was loaded.
    if (!initTakingImage(image, format)) return false;
    m_filter = filter;
    return true;
}

} // namespace engine
