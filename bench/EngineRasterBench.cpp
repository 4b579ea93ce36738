// Drawing speed of the CPU rasteriser: a screen-sized scene captured, and a
// screen-sized picture copied through a render texture.
#include "engine/AutoreleasePool.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/Image.h"
#include "engine/LabelTTF.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

engine::Texture* checkerTexture(int size) {
    std::vector<std::uint8_t> pixels(std::size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * size + x) * 4];
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = dark ? 40 : 220;
            p[1] = std::uint8_t(x);
            p[2] = std::uint8_t(y);
            p[3] = std::uint8_t(128 + (x % 128));
        }
    auto* texture = new engine::Texture;
    texture->initWithRGBA(pixels.data(), size, size, engine::PixelFormat::RGBA8888);
    texture->autorelease();
    return texture;
}

// A 1024 x 768 window: a background, 60 turned and scaled sprites and a label.
void BM_CaptureScreenSizedScene(benchmark::State& state) {
    engine::resetEngineForTests();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(engine::Color4B{30, 60, 90, 255}));
    engine::Texture* texture = checkerTexture(64);
    for (int i = 0; i < 60; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(float(40 + (i % 10) * 100), float(60 + (i / 10) * 120));
        sprite->setRotation(float(i * 13));
        sprite->setScale(1.0f + float(i % 3) * 0.5f);
        scene->addChild(sprite);
    }
    engine::LabelTTF* label = engine::LabelTTF::create("Screen-sized scene", "", 48);
    label->setPosition(512, 700);
    scene->addChild(label);
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::captureScreen());
        engine::AutoreleasePool::current().drain();
    }
    engine::resetEngineForTests();
}
BENCHMARK(BM_CaptureScreenSizedScene)->Unit(benchmark::kMillisecond);

// The paint canvas's round trip: a picture drawn into a render texture and
// read back as raw rows.
void BM_RenderTextureCopyRoundTrip(benchmark::State& state) {
    engine::resetEngineForTests();
    engine::RenderTexture* target = engine::RenderTexture::create(1024, 768);
    std::vector<std::uint8_t> pixels(1024 * 768 * 4, 200);
    auto* texture = new engine::Texture;
    texture->initWithRGBA(pixels.data(), 1024, 768, engine::PixelFormat::RGBA8888);
    texture->setAliasTexParameters();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    sprite->setFlipY(true);
    sprite->setPosition(512, 384);
    for (auto _ : state) {
        target->beginWithClear(0, 0, 0, 0);
        target->drawNode(sprite);
        benchmark::DoNotOptimize(target->readPixels(0, 0, 1024, 768));
        target->end();
    }
    engine::resetEngineForTests();
}
BENCHMARK(BM_RenderTextureCopyRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
