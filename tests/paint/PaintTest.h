// Fixture of the painting tests: a fresh engine with a running scene, a window
// of a chosen size, content scale and canvas factor, generated colouring
// pages written as PNG files to a scratch folder, and helpers that read the
// canvas and the pixel map by canvas pixel (row 0 at the bottom).
#pragma once

#include "JvmHarness.h"
#include "core/log/qvLog.h"
#include "paint/canvas/NQPaintEngine.h"

#include <android/log_sink.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/RenderTexture.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace painttest {

struct Scales {
    float contentScale;
    float factor;
};

inline std::string scalesName(const testing::TestParamInfo<Scales>& info) {
    return "cs" + std::to_string(int(info.param.contentScale)) + "_f" + std::to_string(int(info.param.factor));
}

inline const std::vector<Scales>& allScales() {
    static const std::vector<Scales> scales{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    return scales;
}

// RGBA pixels, row 0 at the top (as images hold them).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Picture(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
    void set(int x, int y, engine::Color4B c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    void rect(int x0, int y0, int x1, int y1, engine::Color4B c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, c);
    }
    // A box outline of the given thickness (opaque black), with a soft edge
    // on both sides: alpha 150 (an outline) then alpha 60 (below the
    // threshold) one pixel further out and in.
    void box(int x0, int y0, int x1, int y1, int thickness) {
        auto frame = [&](int inset, int t, engine::Color4B c) {
            rect(x0 + inset, y0 + inset, x1 - inset, y0 + inset + t, c);
            rect(x0 + inset, y1 - inset - t, x1 - inset, y1 - inset, c);
            rect(x0 + inset, y0 + inset, x0 + inset + t, y1 - inset, c);
            rect(x1 - inset - t, y0 + inset, x1 - inset, y1 - inset, c);
        };
        frame(-2, 1, {0, 0, 0, 60});
        frame(-1, 1, {0, 0, 0, 150});
        frame(0, thickness, {0, 0, 0, 255});
        frame(thickness, 1, {0, 0, 0, 150});
        frame(thickness + 1, 1, {0, 0, 0, 60});
    }
    std::string save(const std::string& name) const {
        const std::string path = testing::TempDir() + "paint_" + name + ".png";
        engine::Image* image = engine::Image::createWithRawData(rgba.data(), width, height, true);
        EXPECT_TRUE(image && image->saveToFile(path)) << path;
        return path;
    }
};

class PaintTest : public testing::Test {
protected:
    void SetUp() override {
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
    }
    void TearDown() override {
        qvLogEnable(m_logWasEnabled);
        if (m_engine) {
            m_engine->removeFromParent(true);
            m_engine->release();
        }
        if (m_scene) {
            m_scene->removeAllChildren();
            m_scene->release();
        }
        javatest::env()->ExceptionClear();
    }

    // A window of width x height points at the content scale, and an engine
    // of the factor added to the running scene.
    NQPaintEngine* makeEngine(Scales scales, float width = 64, float height = 48) {
        makeWindow(scales, width, height);
        m_engine = NQPaintEngine::createWithCanvasScaleFactor(scales.factor);
        EXPECT_NE(m_engine, nullptr);
        m_engine->retain();
        m_scene->addChild(m_engine);
        return m_engine;
    }
    // The window and a running scene, without an engine.
    void makeWindow(Scales scales, float width = 64, float height = 48) {
        m_scales = scales;
        auto& director = engine::Director::instance();
        engine::GLView* view = director.getOpenGLView();
        view->setFrameSize(engine::Size{width * scales.contentScale, height * scales.contentScale});
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ExactFit);
        director.setContentScaleFactor(scales.contentScale);
        m_scene = engine::Scene::create();
        m_scene->retain();
        director.runWithScene(m_scene);
        frame(0);
    }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) frame(0.05f);
    }

    // A page the size of the window in pixels; shown, and the clearing
    // animation run to its end.
    void showPage(const Picture& page, const std::string& name) {
        m_engine->setImageNamed(engine::String::create(page.save(name)));
        frames(0.8f);
    }
    Picture windowPicture() const {
        const engine::Size pixels = engine::Director::instance().getWinSizeInPixels();
        return Picture(int(pixels.width), int(pixels.height));
    }
    // Page pixels per canvas pixel is 1 / factor.
    float canvasPixelsPerPagePixel() const { return m_scales.factor; }

    int wide() const { return m_engine->getCanvasPixelsWide(); }
    int high() const { return m_engine->getCanvasPixelsHigh(); }
    // The layer point at the centre of a canvas pixel.
    engine::Point pointAt(int x, int y) const {
        const float perPoint = m_scales.contentScale * m_scales.factor;
        return engine::Point{(x + 0.5f) / perPoint, (y + 0.5f) / perPoint};
    }
    std::uint32_t mapAt(int x, int y) const {
        const std::uint8_t* p = &m_engine->pixelMap()[(std::size_t(y) * wide() + x) * 4];
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    std::uint32_t canvasAt(int x, int y) const { return m_engine->getCanvas()->canvas().pixelAt(x, y); }
    const std::vector<std::uint8_t>& canvasPixels() const { return m_engine->getCanvas()->canvas().pixels(); }
    bool logged(const std::string& fragment) const { return androidlog::contains("QV", fragment); }

    Scales m_scales{1, 1};
    NQPaintEngine* m_engine = nullptr;
    engine::Scene* m_scene = nullptr;

private:
    bool m_logWasEnabled = false;
};

inline std::uint32_t rgba(engine::Color4B c) {
    return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

} // namespace painttest
