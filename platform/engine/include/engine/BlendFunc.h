// How a drawn pixel is combined with what is below it: result =
// source·src + destination·dst. Factor values are the usual OpenGL
// constants, so numbers read from files can be used as they stand.
#pragma once

namespace engine {

namespace blend {
inline constexpr unsigned kZero = 0;
inline constexpr unsigned kOne = 1;
inline constexpr unsigned kSrcColor = 0x0300;
inline constexpr unsigned kOneMinusSrcColor = 0x0301;
inline constexpr unsigned kSrcAlpha = 0x0302;
inline constexpr unsigned kOneMinusSrcAlpha = 0x0303;
inline constexpr unsigned kDstAlpha = 0x0304;
inline constexpr unsigned kOneMinusDstAlpha = 0x0305;
inline constexpr unsigned kDstColor = 0x0306;
inline constexpr unsigned kOneMinusDstColor = 0x0307;
} // namespace blend

struct BlendFunc {
    unsigned src = blend::kSrcAlpha;
    unsigned dst = blend::kOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

// Straight (not premultiplied) alpha, the engine's texture convention.
inline constexpr BlendFunc kBlendAlpha{blend::kSrcAlpha, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendPremultiplied{blend::kOne, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{blend::kSrcAlpha, blend::kOne};

} // namespace engine
