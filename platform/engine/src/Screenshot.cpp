#include "engine/Screenshot.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PixelCanvas.h"
#include "engine/Scene.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Copies a row of RGBA pixels with every alpha byte set to 255, two pixels
// at a time.
void copyOpaque(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes) {
    const std::uint8_t opaqueBytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
    std::uint64_t opaque;
    std::memcpy(&opaque, opaqueBytes, 8);
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t pixels;
        std::memcpy(&pixels, from + i, 8);
        pixels |= opaque;
        std::memcpy(to + i, &pixels, 8);
    }
    for (; i < bytes; i += 4) { // an odd pixel at the end
        to[i] = from[i];
        to[i + 1] = from[i + 1];
        to[i + 2] = from[i + 2];
        to[i + 3] = 255;
    }
}

// Swaps two rows of RGBA pixels and sets every alpha byte to 255 on the
// way, in one pass over both: eight pixels of each row at a time.
void swapOpaque(std::uint8_t* a, std::uint8_t* b, std::size_t bytes) {
    const std::uint8_t opaqueBytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
    std::uint64_t opaque;
    std::memcpy(&opaque, opaqueBytes, 8);
    std::size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        std::uint64_t fromA[4], fromB[4];
        std::memcpy(fromA, a + i, 32);
        std::memcpy(fromB, b + i, 32);
        for (int k = 0; k < 4; ++k) {
            fromA[k] |= opaque;
            fromB[k] |= opaque;
        }
        std::memcpy(a + i, fromB, 32);
        std::memcpy(b + i, fromA, 32);
    }
    for (; i < bytes; i += 4) { // the last pixels of a row not a multiple of eight
        for (int c = 0; c < 3; ++c) std::swap(a[i + c], b[i + c]);
        a[i + 3] = 255;
        b[i + 3] = 255;
    }
}

} // namespace

Image* captureScreen() {
    Director& director = Director::instance();
    Scene* scene = director.getRunningScene();
    const GLView* view = director.getOpenGLView();
    const Size points = director.getWinSize();
    if (!scene || !view || points.width <= 0 || points.height <= 0) {
        Log::write("captureScreen: no running scene to capture");
        return nullptr;
    }
    // The frame as the screen shows it: world points stretched to its pixels.
    const Size frame = view->getFrameSize();
    PixelCanvas canvas(int(frame.width), int(frame.height));
    canvas.setPixelsPerPoint(frame.width / points.width, frame.height / points.height);
    canvas.clear(Color4B{0, 0, 0, 255});
    scene->visit(canvas, AffineTransform::identity());
    // The screen shows no alpha: the canvas turned top row first and made
    // opaque in place, then handed to the image without a copy.
    std::vector<std::uint8_t>& pixels = canvas.pixels();
    const std::size_t stride = std::size_t(canvas.width()) * 4;
    for (int top = 0, bottom = canvas.height() - 1; top <= bottom; ++top, --bottom) {
        std::uint8_t* a = &pixels[std::size_t(top) * stride];
        std::uint8_t* b = &pixels[std::size_t(bottom) * stride];
        if (a == b) {
            copyOpaque(a, a, stride); // the middle row stays where it is
            break;
        }
        swapOpaque(a, b, stride);
    }
    return Image::createWithRawData(std::move(pixels), canvas.width(), canvas.height(), false);
}

bool saveScreenshot(const std::string& path) {
    Image* image = captureScreen();
    return image && image->saveToFile(path);
}

} // namespace engine
