// The painting activity's drawing surface (NQPaintEngine) driven by the
// input: the window's size, content scale and canvas factor, then a list of
// operations (paint areas, brush strokes, bucket fills, outline tolerances,
// background colours, clearing, the painted image), each taking its numbers
// from the input. Points and areas are either small numbers around the
// canvas or raw floats (infinite, not a number, far beyond the int range).
#include "FrameworkFuzzSupport.h"

#include "paint/canvas/NQPaintEngine.h"

#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/Texture.h>

#include <cstring>
#include <vector>

namespace {

// Reads the input front to back; past its end every read gives 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    float rawFloat() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(byte()) << (8 * i);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Mostly around a canvas of up to 80 points (seeds outside it included),
    // sometimes any float at all.
    float coordinate() {
        const std::uint8_t kind = byte();
        if (kind < 200) return static_cast<float>(static_cast<int>(byte()) - 100) + kind / 200.0f;
        return rawFloat();
    }
    engine::Point point() {
        const float x = coordinate();
        return engine::Point{x, coordinate()};
    }
    engine::Color4B colour() {
        const std::uint8_t r = byte();
        const std::uint8_t g = byte();
        const std::uint8_t b = byte();
        return engine::Color4B{r, g, b, byte()};
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A soft square brush of side 1 to 8 texels.
engine::Sprite* makeBrush(Input& in) {
    const int side = 1 + in.byte() % 8;
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(side * side * 4), 255);
    for (std::size_t i = 3; i < texels.size(); i += 4) texels[i] = in.byte();
    auto* texture = new engine::Texture();
    texture->initWithRGBA(texels.data(), side, side, engine::PixelFormat::RGBA8888);
    engine::Sprite* brush = engine::Sprite::createWithTexture(texture);
    texture->release();
    const engine::Color4B colour = in.colour();
    brush->setColor(engine::Color3B{colour.r, colour.g, colour.b});
    brush->setOpacity(colour.a);
    brush->setScale(0.25f + in.byte() / 32.0f);
    return brush;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::frameworkSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    engine::Director& director = engine::Director::instance();
    const float width = static_cast<float>(8 + in.byte() % 73);
    const float height = static_cast<float>(8 + in.byte() % 73);
    const std::uint8_t scales = in.byte();
    const float contentScale = scales & 1 ? 2.0f : 1.0f;
    const float factor = scales & 2 ? 2.0f : 1.0f;
    engine::GLView* view = director.getOpenGLView();
    view->setFrameSize(engine::Size{width * contentScale, height * contentScale});
    view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ExactFit);
    director.setContentScaleFactor(contentScale);

    NQPaintEngine* paint = NQPaintEngine::createWithCanvasScaleFactor(factor);
    if (paint == nullptr) {
        fuzzsupport::frameworkEndOfInput();
        return 0;
    }
    director.getRunningScene()->addChild(paint);
    engine::Sprite* brush = makeBrush(in);
    for (int op = 0; op < 64 && !in.empty(); ++op) {
        switch (in.byte() % 8) {
        case 0: {
            const engine::Point origin = in.point();
            const float w = in.byte() < 64 ? in.rawFloat() : in.byte();
            const float h = in.byte() < 64 ? in.rawFloat() : in.byte();
            paint->setCanvasPaintArea(engine::Rect{origin.x, origin.y, w, h});
            break;
        }
        case 1:
        case 2: {
            const engine::Point from = in.point();
            paint->drawLineWithBrush(brush, from, in.point());
            break;
        }
        case 3:
        case 4: {
            const engine::Point at = in.point();
            paint->fillColorFrom(at, in.colour());
            break;
        }
        case 5: {
            const std::uint8_t kind = in.byte();
            std::int32_t threshold = in.byte();
            if (kind < 32) {
                const float raw = in.rawFloat();
                std::memcpy(&threshold, &raw, sizeof threshold);
            }
            paint->setAlphaThresholdForPaintImage(threshold);
            break;
        }
        case 6: {
            const engine::Color4B colour = in.colour();
            paint->setColor(engine::Color3B{colour.r, colour.g, colour.b});
            break;
        }
        default:
            if (in.byte() % 2 == 0) {
                paint->resetPainting(false);
            } else if (engine::Image* image = paint->getPaintedImage()) {
                if (image->getWidth() != paint->getCanvasPixelsWide()) std::abort();
            }
            break;
        }
    }
    for (float dt : {0.0f, 1.0f / 60}) director.mainLoop(dt);
    paint->removeFromParent(true);
    fuzzsupport::frameworkEndOfInput();
    return 0;
}
