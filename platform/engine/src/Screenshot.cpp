#include "engine/Screenshot.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PixelCanvas.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

#include <algorithm>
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

// The running scene and the frame it is shown in: world points stretched
// to the frame's pixels. False (with a log line) without a running scene or
// window.
struct ScreenFrame {
    Scene* scene = nullptr;
    int width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
};

bool runningFrame(ScreenFrame& out) {
    Director& director = Director::instance();
    Scene* scene = director.getRunningScene();
    const GLView* view = director.getOpenGLView();
    const Size points = director.getWinSize();
    if (!scene || !view || points.width <= 0 || points.height <= 0) {
        Log::write("captureScreen: no running scene to capture");
        return false;
    }
    const Size frame = view->getFrameSize();
    out = ScreenFrame{scene, std::max(0, int(frame.width)), std::max(0, int(frame.height)), frame.width / points.width,
                      frame.height / points.height};
    return true;
}

// Rows drawn and written at a time when a screenshot is saved: 64 rows of
// a 768-pixel frame are 192 KiB.
constexpr int kBandRows = 64;

} // namespace

// What a visit draws, in order, with the textures it drew held until the
// list goes; played back onto a canvas it draws the same.
class DrawRecording : public Canvas {
public:
    ~DrawRecording() override {
        for (Texture* texture : m_held) texture->release();
    }

    void drawTexturedQuad(const Texture& texture, const TexturedQuad& quad) override {
        m_ops.push_back({Kind::TexturedQuad, hold(texture), m_quads.size()});
        m_quads.push_back(quad);
    }
    void drawTexturedTriangle(const Texture& texture, const TexturedTriangle& triangle) override {
        m_ops.push_back({Kind::TexturedTriangle, hold(texture), m_triangles.size()});
        m_triangles.push_back(triangle);
    }
    void drawSolidQuad(const Quad& corners, const Color4B colors[4], const BlendFunc& blend) override {
        m_ops.push_back({Kind::SolidQuad, nullptr, m_solids.size()});
        m_solids.push_back({corners, {colors[0], colors[1], colors[2], colors[3]}, blend});
    }
    void pushGroupOpacity(float opacity) override {
        m_ops.push_back({Kind::PushGroup, nullptr, m_opacities.size()});
        m_opacities.push_back(opacity);
    }
    void popGroupOpacity() override { m_ops.push_back({Kind::PopGroup, nullptr, 0}); }
    void drawPolyline(const std::vector<Point>& points, bool closed, float widthPoints, const Color4B& color,
                      const BlendFunc& blend) override {
        m_ops.push_back({Kind::Polyline, nullptr, m_lines.size()});
        m_lines.push_back({points, closed, widthPoints, color, blend});
    }

    void playOnto(PixelCanvas& canvas) const {
        for (const Op& op : m_ops) {
            switch (op.kind) {
            case Kind::TexturedQuad:
                canvas.drawTexturedQuad(*op.texture, m_quads[op.item]);
                break;
            case Kind::TexturedTriangle:
                canvas.drawTexturedTriangle(*op.texture, m_triangles[op.item]);
                break;
            case Kind::SolidQuad: {
                const Solid& solid = m_solids[op.item];
                canvas.drawSolidQuad(solid.corners, solid.colors, solid.blend);
                break;
            }
            case Kind::PushGroup:
                canvas.pushGroupOpacity(m_opacities[op.item]);
                break;
            case Kind::PopGroup:
                canvas.popGroupOpacity();
                break;
            case Kind::Polyline: {
                const Line& line = m_lines[op.item];
                canvas.drawPolyline(line.points, line.closed, line.width, line.color, line.blend);
                break;
            }
            case Kind::PushClip: { // the clip as it was, not worked out again
                Canvas& target = canvas;
                target.m_clips.push_back(m_clipEdges[op.item]);
                target.clipChanged();
                break;
            }
            case Kind::PopClip:
                canvas.popClip();
                break;
            }
        }
        while (canvas.isClipped()) canvas.popClip(); // a visit that left clips pushed
    }

protected:
    void clipChanged() override {
        if (clipDepth() > m_depth) {
            m_ops.push_back({Kind::PushClip, nullptr, m_clipEdges.size()});
            m_clipEdges.push_back(*currentClip());
        } else {
            m_ops.push_back({Kind::PopClip, nullptr, 0});
        }
        m_depth = clipDepth();
    }

private:
    enum class Kind { TexturedQuad, TexturedTriangle, SolidQuad, PushGroup, PopGroup, Polyline, PushClip, PopClip };
    struct Op {
        Kind kind;
        const Texture* texture;
        std::size_t item; // in the list of its kind
    };
    struct Solid {
        Quad corners;
        Color4B colors[4];
        BlendFunc blend;
    };
    struct Line {
        std::vector<Point> points;
        bool closed;
        float width;
        Color4B color;
        BlendFunc blend;
    };

    const Texture* hold(const Texture& texture) {
        if (m_held.empty() || m_held.back() != &texture) { // runs of one texture are common
            auto* held = const_cast<Texture*>(&texture);
            held->retain();
            m_held.push_back(held);
        }
        return &texture;
    }

    std::vector<Op> m_ops;
    std::vector<TexturedQuad> m_quads;
    std::vector<TexturedTriangle> m_triangles;
    std::vector<Solid> m_solids;
    std::vector<float> m_opacities;
    std::vector<Line> m_lines;
    std::vector<ClipEdges> m_clipEdges;
    std::size_t m_depth = 0;
    std::vector<Texture*> m_held;
};

ScreenRows::ScreenRows() {
    ScreenFrame frame;
    if (!runningFrame(frame)) return;
    m_width = frame.width;
    m_height = frame.height;
    m_scaleX = frame.scaleX;
    m_scaleY = frame.scaleY;
    m_drawing = std::make_unique<DrawRecording>();
    frame.scene->visit(*m_drawing, AffineTransform::identity());
}

ScreenRows::~ScreenRows() = default;

std::vector<std::uint8_t> ScreenRows::rows(int top, int count) const {
    top = std::clamp(top, 0, m_height);
    count = std::clamp(count, 0, m_height - top);
    if (!m_drawing || count == 0 || m_width == 0) return {};
    // Canvas rows run from the bottom.
    PixelCanvas canvas(m_width, m_height, PixelCanvas::Rows{m_height - top - count, count});
    canvas.setPixelsPerPoint(m_scaleX, m_scaleY);
    canvas.clear(Color4B{0, 0, 0, 255});
    m_drawing->playOnto(canvas);
    std::vector<std::uint8_t> out = canvas.topFirstRows();
    const std::size_t stride = std::size_t(m_width) * 4;
    for (int row = 0; row < count; ++row)
        copyOpaque(&out[std::size_t(row) * stride], &out[std::size_t(row) * stride], stride);
    return out;
}

Image* captureScreen() {
    ScreenFrame frame;
    if (!runningFrame(frame)) return nullptr;
    PixelCanvas canvas(frame.width, frame.height);
    canvas.setPixelsPerPoint(frame.scaleX, frame.scaleY);
    canvas.clear(Color4B{0, 0, 0, 255});
    frame.scene->visit(canvas, AffineTransform::identity());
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
    if (FileUtils::lowerExtension(path) != ".png") {
        Image* image = captureScreen();
        return image && image->saveToFile(path);
    }
    const ScreenRows screen;
    if (screen.empty()) return false;
    PngRowWriter file;
    if (!file.open(path, screen.width(), screen.height())) return false;
    const std::size_t stride = std::size_t(screen.width()) * 4;
    for (int top = 0; top < screen.height(); top += kBandRows) {
        const std::vector<std::uint8_t> band = screen.rows(top, kBandRows);
        for (std::size_t at = 0; at < band.size(); at += stride)
            if (!file.writeRow(&band[at])) return false;
    }
    return file.finish();
}

} // namespace engine
