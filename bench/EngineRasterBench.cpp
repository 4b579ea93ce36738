// Drawing speed of the CPU rasteriser: a screen-sized scene captured, and a
// screen-sized picture copied through a render texture.
#include "Versus.h"

#include "engine/AutoreleasePool.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/Image.h"
#include "engine/PixelCanvas.h"
#include "engine/LabelTTF.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The texture comes back autoreleased, so a caller must have something hold it, such as a sprite,
// before the pool is drained.
engine::Texture* checkerTexture(int size) {
    std::vector<std::uint8_t> pixels(std::size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * size + x) * 4];
            // Squares are 8 pixels wide: (8, 0) gives 1 + 0, odd and light, while (8, 8) gives 1 +
            // 1, even and dark.
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = dark ? 40 : 220;
            p[1] = std::uint8_t(x);
            p[2] = std::uint8_t(y);
            // Alpha never falls below 128. At size 64 it runs from 128 to 191, so no texel is
            // clear or opaque and the sprites drawn from it need real blending.
            p[3] = std::uint8_t(128 + (x % 128));
        }
    auto* texture = new engine::Texture;
    texture->initWithRGBA(pixels.data(), size, size, engine::PixelFormat::RGBA8888);
    texture->autorelease();
    return texture;
}

// A 1024 x 768 window: a background, 60 turned and scaled sprites and a label.
void BM_CaptureScreenSizedScene(benchmark::State& state) {
    // The engine's state is shared by the whole process, so it is reset here and again at the end
    // to keep the benchmarks from affecting each other.
    engine::resetEngineForTests();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(engine::Color4B{30, 60, 90, 255}));
    engine::Texture* texture = checkerTexture(64);
    for (int i = 0; i < 60; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        // Ten columns by six rows: sprite 59 is in column 9, row 5, at (940, 660).
        sprite->setPosition(float(40 + (i % 10) * 100), float(60 + (i / 10) * 120));
        sprite->setRotation(float(i * 13));
        sprite->setScale(1.0f + float(i % 3) * 0.5f);
        scene->addChild(sprite);
    }
    engine::LabelTTF* label = engine::LabelTTF::create("Screen-sized scene", "", 48);
    label->setPosition(512, 700);
    scene->addChild(label);
    engine::Director::instance().runWithScene(scene);
    // One frame is run before timing, so that the loop measures captures and not the start of the
    // scene.
    engine::Director::instance().mainLoop(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::captureScreen());
        // Draining inside the loop frees what each capture leaves in the pool. Without it the
        // screen-sized results could pile up over the iterations; with it the release is part of
        // the measured time.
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
    // The value 200 fills alpha too, so the picture is translucent and has to be blended, not just
    // copied.
    std::vector<std::uint8_t> pixels(1024 * 768 * 4, 200);
    auto* texture = new engine::Texture;
    texture->initWithRGBA(pixels.data(), 1024, 768, engine::PixelFormat::RGBA8888);
    texture->setAliasTexParameters();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // The sprite keeps the texture alive from here on.
    texture->release();
    sprite->setFlipY(true);
    sprite->setPosition(512, 384);
    // Neither the target nor the sprite is retained here, so a pool drain added to this loop could
    // take them away while they are still in use.
    for (auto _ : state) {
        target->beginWithClear(0, 0, 0, 0);
        target->drawNode(sprite);
        // The pixels are read between begin and end, while the target is still the one being drawn
        // to.
        benchmark::DoNotOptimize(target->readPixels(0, 0, 1024, 768));
        target->end();
    }
    engine::resetEngineForTests();
}
BENCHMARK(BM_RenderTextureCopyRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace

// The same paths set against their floors, side by side in one run.
namespace {

// An empty 1024 x 768 scene captured, against a memcpy of its 3 MB.
void BM_CaptureEmptySceneVsMemcpy(benchmark::State& state) {
    engine::resetEngineForTests();
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::Director::instance().mainLoop(0);
    const std::size_t bytes = 1024u * 768u * 4u;
    // Both buffers are filled at construction, so the first timed copy does not pay for touching
    // fresh memory.
    std::vector<std::uint8_t> from(bytes, 7), to(bytes);
    bench::versus(
        state,
        [&] {
            benchmark::DoNotOptimize(engine::captureScreen());
            engine::AutoreleasePool::current().drain();
        },
        [&] {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
        },
        bytes);
    engine::resetEngineForTests();
}
BENCHMARK(BM_CaptureEmptySceneVsMemcpy)
    ->Name("Raster/capture_empty_scene_vs_memcpy")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The plain loop a full-screen sprite comes down to: each texel (rows
// turned, the texture being stored top row first) blended over the pixel
// with the alpha rule, opaque texels copied and clear ones skipped.
void plainAlphaBlend(const std::vector<std::uint8_t>& texels, std::vector<std::uint8_t>& pixels, int w, int h) {
    for (int y = 0; y < h; ++y) {
        // Source rows are taken from the last to the first: with h = 768, canvas row 0 reads
        // texture row 767.
        const std::uint8_t* src = &texels[std::size_t(h - 1 - y) * std::size_t(w) * 4];
        std::uint8_t* dst = &pixels[std::size_t(y) * std::size_t(w) * 4];
        for (int x = 0; x < w; ++x, src += 4, dst += 4) {
            const unsigned a = src[3];
            // Both shortcuts give the same bytes as the formula below: alpha 0 would leave the
            // pixel as it is, and alpha 255 would yield the texel itself.
            if (a == 0) continue;
            if (a == 255) {
                std::memcpy(dst, src, 4);
                continue;
            }
            // Adding 127 rounds to the nearest value. Alpha is blended like the colours: a texel
            // of 200 in all channels over 0 gives (200 * 200 + 127) / 255 = 157. The sum stays
            // below 256 * 255, so the min is only a guard.
            for (int c = 0; c < 4; ++c)
                dst[c] = std::uint8_t(std::min(255u, (src[c] * a + dst[c] * (255 - a) + 127) / 255));
        }
    }
}

// The sprite and the plain loop first draw the same picture once, untimed, and their bytes are
// compared; the times only mean something if both do the same work.
void BM_FullScreenSpriteVsPlainLoop(benchmark::State& state) {
    engine::resetEngineForTests();
    const int w = 1024, h = 768;
    std::vector<std::uint8_t> texels(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &texels[(std::size_t(y) * w + x) * 4];
            p[0] = std::uint8_t(x);
            p[1] = std::uint8_t(y);
            p[2] = std::uint8_t(x ^ y);
            // Bands four pixels wide repeat every 12 pixels: x 0 to 3 opaque, 4 to 7 clear, 8 to
            // 11 with an alpha of 40 to 239 by row. Each row therefore takes all three branches of
            // the plain loop.
            p[3] = std::uint8_t((x / 4) % 3 == 0 ? 255 : (x / 4) % 3 == 1 ? 0 : 40 + (y % 200));
        }
    auto* texture = new engine::Texture;
    texture->initWithRGBA(texels.data(), w, h, engine::PixelFormat::RGBA8888);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    sprite->setPosition(float(w) / 2, float(h) / 2);
    engine::PixelCanvas canvas(w, h);
    std::vector<std::uint8_t> plain;
    auto drawSprite = [&] {
        // Clearing in each run keeps the blend from building up on the last picture, which would
        // also break the byte comparison.
        canvas.clear(engine::Color4B{30, 60, 90, 255});
        sprite->visit(canvas, engine::AffineTransform::identity());
    };
    auto drawPlain = [&] {
        // Only the first call allocates, and that is the untimed one below; later calls find the
        // size already right.
        plain.resize(std::size_t(w) * h * 4);
        const std::uint8_t background[4] = {30, 60, 90, 255};
        std::memcpy(plain.data(), background, 4);
        // The filled part doubles each time: 4, 8, 16 bytes and so on. At 2097152 only 1048576
        // bytes remain, and the min stops the last copy at the end. Source and destination never
        // overlap, as a copy is at most as long as the part already filled.
        for (std::size_t done = 4; done < plain.size(); done *= 2)
            std::memcpy(plain.data() + done, plain.data(), std::min(done, plain.size() - done));
        // The texture's creating reference is already gone, so this read relies on the sprite
        // still holding it.
        plainAlphaBlend(texture->getPixels(), plain, w, h);
    };
    drawSprite();
    drawPlain();
    if (canvas.pixels() != plain) state.SkipWithError("the plain loop does not give the sprite's bytes");
    bench::versus(state, drawSprite, drawPlain, plain.size());
    engine::resetEngineForTests();
}
BENCHMARK(BM_FullScreenSpriteVsPlainLoop)
    ->Name("Raster/fullscreen_sprite_vs_plain_loop")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The paint canvas's round trip against the copies it is made of: the
// clear, the picture blended in by the plain loop and the read-back (the
// texture shows the target's own pixels, so end() copies nothing).
void BM_RenderTextureRoundTripVsCopies(benchmark::State& state) {
    engine::resetEngineForTests();
    const int w = 1024, h = 768;
    engine::RenderTexture* target = engine::RenderTexture::create(w, h);
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 200);
    auto* texture = new engine::Texture;
    texture->initWithRGBA(pixels.data(), w, h, engine::PixelFormat::RGBA8888);
    texture->setAliasTexParameters();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setFlipY(true);
    sprite->setPosition(float(w) / 2, float(h) / 2);
    std::vector<std::uint8_t> canvas(pixels.size());
    // All bytes are equal, so the row turn in plainAlphaBlend changes the order of reading but not
    // the result.
    std::vector<std::uint8_t> flipped(pixels.size(), 200);
    bench::versus(
        state,
        [&] {
            target->beginWithClear(0, 0, 0, 0);
            target->drawNode(sprite);
            benchmark::DoNotOptimize(target->readPixels(0, 0, w, h));
            target->end();
        },
        [&] {
            std::memset(canvas.data(), 0, canvas.size());
            // With alpha 200 everywhere no texel takes a shortcut, so the floor pays the full
            // blend for each pixel.
            plainAlphaBlend(flipped, canvas, w, h);
            // A new vector in each run makes the floor pay for an allocation as well as the copy.
            std::vector<std::uint8_t> read(canvas);
            benchmark::DoNotOptimize(read.data());
        },
        pixels.size());
    texture->release();
    engine::resetEngineForTests();
}
BENCHMARK(BM_RenderTextureRoundTripVsCopies)
    ->Name("Raster/render_texture_round_trip_vs_copies")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
