// The paint engine's bucket fill, with its map read and canvas write, set
// against OpenCV's flood fill of the same page (4-connected, zero tolerance).
//
// Pages (canvas pixels, content scale and canvas factor 1):
// - open: one region over the whole canvas, empty;
// - open_half_painted: the same with painted discs over about half of it;
// - corridors: one-pixel columns of grey outline joined by the bottom row;
// - winding_corridor: all outline but one serpentine corridor one pixel wide
//   (the odd columns, joined by one pixel of the even column between them,
//   alternately at the top and the bottom), filled from its first column.
// The fixtures use exact colours, so both fills take the same set of pixels;
// that is checked before anything is timed. Each iteration fills the same
// region with the other of two colours, so every run does the same work.
//
// OpenCV takes the RGBA pixels viewed as one 32-bit integer channel where its
// flood fill accepts that type, else a 3-channel 8-bit copy (its documented
// types are 1- or 3-channel, 8-bit or floating point); the label says which.
#include "Versus.h"

#include "paint/canvas/NQPaintEngine.h"

#include <engine/AutoreleasePool.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/GLView.h>
#include <engine/RenderTexture.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace {

enum class Page { Open, OpenHalfPainted, Corridors, WindingCorridor };

constexpr engine::Color4B kWall{60, 60, 60, 255};
constexpr engine::Color4B kPaint{30, 120, 200, 255};
constexpr engine::Color4B kFills[2] = {{200, 30, 40, 255}, {20, 180, 60, 255}};
constexpr engine::Color4B kClear{0, 0, 0, 0};
constexpr engine::Color4B kWindingFills[2] = {{20, 120, 220, 255}, {200, 30, 40, 255}};

// RGBA, row 0 at the bottom (as the canvas holds them).
std::vector<std::uint8_t> makePage(Page page, int w, int h) {
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 0);
    auto set = [&](int x, int y, engine::Color4B c) {
        std::uint8_t* p = &pixels[(std::size_t(y) * w + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    };
    if (page == Page::OpenHalfPainted) {
        // Discs of radius 0.4 x spacing cover about half the area and never touch.
        const int spacing = 40;
        const int r = 16;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int dx = x % spacing - spacing / 2;
                const int dy = y % spacing - spacing / 2;
                if (dx * dx + dy * dy <= r * r) set(x, y, kPaint);
            }
    } else if (page == Page::Corridors) {
        for (int y = 1; y < h; ++y)
            for (int x = 1; x < w; x += 2) set(x, y, kWall);
    } else if (page == Page::WindingCorridor) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) set(x, y, kWall);
        for (int x = 1; x <= w - 2; ++x) {
            if (x % 2 == 1) {
                for (int y = 1; y <= h - 2; ++y) set(x, y, kClear);
            } else if (x + 1 < w - 1) {
                set(x, (x / 2) % 2 == 0 ? h - 2 : 1, kClear);
            }
        }
    }
    return pixels;
}

std::uint32_t word(engine::Color4B c) {
    std::uint32_t v;
    const std::uint8_t b[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&v, b, 4);
    return v;
}

// An OpenCV image of the page and a fill of it with the other colour each call.
class OpenCvFill {
public:
    OpenCvFill(const std::vector<std::uint8_t>& page, int w, int h) : m_pixels(page) {
        m_words = cv::Mat(h, w, CV_32SC1, m_pixels.data());
        try {
            cv::Mat probe = m_words.clone();
            cv::floodFill(probe, cv::Point(0, 0), cv::Scalar(0), nullptr, cv::Scalar(), cv::Scalar(), 4);
            m_format = "CV_32SC1 (RGBA as one 32-bit integer)";
        } catch (const cv::Exception&) {
            m_threeChannels = true;
            m_rgb = cv::Mat(h, w, CV_8UC3);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t* p = &m_pixels[(std::size_t(y) * w + x) * 4];
                    m_rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(p[0], p[1], p[2]);
                }
            m_format = "CV_8UC3 (RGB copy)";
        }
    }
    void fill(int x, int y, engine::Color4B c) {
        if (m_threeChannels) {
            cv::floodFill(m_rgb, cv::Point(x, y), cv::Scalar(c.r, c.g, c.b), nullptr, cv::Scalar(), cv::Scalar(), 4);
        } else {
            cv::floodFill(m_words, cv::Point(x, y), cv::Scalar(double(std::int32_t(word(c)))), nullptr, cv::Scalar(),
                          cv::Scalar(), 4);
        }
    }
    // Whether the pixel (row as in memory) holds the colour.
    bool holds(int x, int y, engine::Color4B c) const {
        if (m_threeChannels) return m_rgb.at<cv::Vec3b>(y, x) == cv::Vec3b(c.r, c.g, c.b);
        return m_words.at<std::int32_t>(y, x) == std::int32_t(word(c));
    }
    const std::string& format() const { return m_format; }

private:
    std::vector<std::uint8_t> m_pixels;
    cv::Mat m_words;
    cv::Mat m_rgb;
    bool m_threeChannels = false;
    std::string m_format;
};

// A window of w x h points at content scale 1, and an engine of factor 1
// whose canvas holds the page.
NQPaintEngine* makeEngine(const std::vector<std::uint8_t>& page, int w, int h) {
    engine::resetEngineForTests();
    engine::GLView* view = engine::Director::instance().getOpenGLView();
    view->setFrameSize(engine::Size{float(w), float(h)});
    view->setDesignResolutionSize(float(w), float(h));
    NQPaintEngine* paint = NQPaintEngine::createWithCanvasScaleFactor(1);
    paint->retain();
    engine::RenderTexture* canvas = paint->getCanvas();
    canvas->begin();
    canvas->canvas().pixels() = page;
    canvas->end();
    paint->invalidateTextureMap();
    return paint;
}

void BM_FillVsOpenCv(benchmark::State& state, Page page) {
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    const std::vector<std::uint8_t> pixels = makePage(page, w, h);
    NQPaintEngine* paint = makeEngine(pixels, w, h);
    OpenCvFill peer(pixels, w, h);
    const bool winding = page == Page::WindingCorridor;
    const int seedX = winding ? 1 : 0;
    const int seedY = winding ? h / 2 : 0;
    const engine::Point seed = winding ? engine::Point{float(seedX), float(seedY)} : engine::Point{0.5f, 0.5f};
    const engine::Color4B* fills = winding ? kWindingFills : kFills;

    // Both fills take the same pixels.
    paint->fillColorFrom(seed, fills[0]);
    peer.fill(seedX, seedY, fills[0]);
    const std::uint32_t filled = word(fills[0]);
    const auto* map = reinterpret_cast<const std::uint32_t*>(paint->pixelMap().data());
    std::size_t count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ours = map[std::size_t(y) * w + x] == filled;
            count += ours;
            if (ours != peer.holds(x, y, fills[0])) {
                state.SkipWithError("the paint engine and OpenCV fill different pixels");
                paint->release();
                return;
            }
        }

    int ourTurn = 1;
    int peerTurn = 1;
    bench::versus(
        state,
        [&] {
            // As after a brush stroke: the fill reads the canvas back first.
            paint->invalidateTextureMap();
            paint->fillColorFrom(seed, fills[ourTurn++ % 2]);
        },
        [&] { peer.fill(seedX, seedY, fills[peerTurn++ % 2]); });
    state.counters["pixels_filled"] = double(count);
    state.SetLabel("OpenCV image " + peer.format());
    paint->release();
    engine::AutoreleasePool::current().drain();
    engine::resetEngineForTests();
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1024, 768})->Args({2048, 1536})->Args({1440, 2560});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_FillVsOpenCv, open, Page::Open)->Name("PaintFill/open_vs_opencv")->Apply(sizes);
BENCHMARK_CAPTURE(BM_FillVsOpenCv, half, Page::OpenHalfPainted)
    ->Name("PaintFill/open_half_painted_vs_opencv")
    ->Apply(sizes);
BENCHMARK_CAPTURE(BM_FillVsOpenCv, corridors, Page::Corridors)->Name("PaintFill/corridors_vs_opencv")->Apply(sizes);
BENCHMARK_CAPTURE(BM_FillVsOpenCv, winding, Page::WindingCorridor)
    ->Name("PaintFill/winding_corridor_vs_opencv")
    ->Apply(sizes);

} // namespace
