// Rendering text with FreeType into coverage pixels, for TrueType labels.
#pragma once

#include "engine/TextAlignment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RenderedText {
    int width = 0, height = 0;          // pixels
    std::vector<std::uint8_t> coverage; // one byte a pixel, first row at the top
};

// Lays out text (code points, "\n" breaks lines) at pixelSize and renders
// it. boxWidth / boxHeight above zero fix that side of the picture (lines
// wrap at the width). False (with a log line) when the face cannot be
// loaded.
bool renderText(const std::string& fontFile, const std::u32string& text, int pixelSize, int boxWidth, int boxHeight,
                TextAlignment alignment, VerticalTextAlignment verticalAlignment, RenderedText& out);

} // namespace engine
