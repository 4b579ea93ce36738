// Small builders for the drawing tests.
#pragma once

#include "engine/Texture.h"

#include <cstdint>
#include <vector>

namespace enginetest {

using Pixels = std::vector<std::uint8_t>;

// An autoreleased texture of w × h RGBA pixels given first row at the top.
inline engine::Texture* textureOf(const Pixels& rgba, int w, int h,
                                  engine::TextureFilter filter = engine::TextureFilter::Smooth) {
    auto* t = new engine::Texture;
    t->initWithRGBA(rgba.data(), w, h, engine::PixelFormat::RGBA8888);
    t->setFilter(filter);
    t->autorelease();
    return t;
}

inline std::uint32_t rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | a;
}

} // namespace enginetest
