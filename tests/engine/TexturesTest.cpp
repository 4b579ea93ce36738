// Images, textures, the texture cache, sprite frames and what a sprite draws.
#include "EngineTestSupport.h"

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <cstdio>
#include <unistd.h>

using namespace engine;

namespace {

class Textures : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Bare file names in the tests below are looked up in the fixtures folder.
        FileUtils::instance().setContentRoot(enginetest::fixturesFolder());
    }
    TextureCache& cache() { return TextureCache::instance(); }
};

// Colours are packed as red, green, blue, alpha from the highest byte down: 0xC86432FF is 200,
// 100, 50 and opaque. The last one has alpha 0x80, which is 128 of 255.
constexpr std::uint32_t kRedPixel = 0xFF0000FF, kBluePixel = 0x0000FFFF, kGrey = 0xC86432FF, kHalfGreen = 0x00FF0080;

// Reads one texel in the same packed form. Pixels are stored row by row with four bytes each, even
// for RGB565 textures, so in a texture 6 wide (1,1) starts at byte (1 * 6 + 1) * 4 = 28. The
// caller must keep x and y inside the texture.
std::uint32_t texel(const Texture* t, int x, int y) {
    const auto& p = t->getPixels();
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t->getPixelsWide()) + std::size_t(x)) * 4;
    return (std::uint32_t(p[i]) << 24) | (std::uint32_t(p[i + 1]) << 16) | (std::uint32_t(p[i + 2]) << 8) | p[i + 3];
}

// The process id keeps test runs going on at the same time from writing to each other's files. The
// argument is simply the tail of the name, so it can hold more than an extension.
std::string tempPath(const char* ext) { return "/tmp/engine_image_" + std::to_string(::getpid()) + ext; }

} // namespace

TEST_F(Textures, ImagesLoadFromRealFilesWithTheirTrueSizes) {
    Image png;
    ASSERT_TRUE(png.initWithImageFile("rgba_6x4.png"));
    EXPECT_EQ(png.getWidth(), 6);
    EXPECT_EQ(png.getHeight(), 4);
    EXPECT_TRUE(png.hasAlpha());
    EXPECT_EQ(png.getBitsPerComponent(), 8);
    EXPECT_EQ(png.pixelAt(0, 0), kRedPixel); // first row at the top
    EXPECT_EQ(png.pixelAt(3, 3), kBluePixel);
    EXPECT_EQ(png.pixelAt(1, 1), kGrey);
    EXPECT_EQ(png.pixelAt(5, 1), kHalfGreen);

    Image jpeg;
    ASSERT_TRUE(jpeg.initWithImageFile("blue_5x3.jpg"));
    EXPECT_EQ(jpeg.getWidth(), 5);
    EXPECT_EQ(jpeg.getHeight(), 3);
    EXPECT_FALSE(jpeg.hasAlpha());
    std::uint32_t p = jpeg.pixelAt(2, 1);
    // JPEG is lossy, so the colours are only close to 40, 160, 220. Alpha is not stored in the
    // file but filled in, which is why it is compared exactly.
    EXPECT_NEAR(int(p >> 24), 40, 4);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 160, 4);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 220, 4);
    EXPECT_EQ(p & 0xFF, 0xFFu);

    Image bad;
    EXPECT_FALSE(bad.initWithImageFile("broken.png"));
    EXPECT_FALSE(bad.initWithImageFile("missing.png"));
    const unsigned char notAJpeg[] = {0xFF, 0xD8, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    EXPECT_FALSE(bad.initWithImageData(notAJpeg, sizeof notAJpeg));
    // Headers claiming a picture too large to hold are refused, not allocated.
    EXPECT_FALSE(bad.initWithImageFile("huge_header.png"));
    EXPECT_FALSE(bad.initWithImageFile("huge_header.jpg"));
    EXPECT_TRUE(Log::contains("PNG of 100000 x 100000 pixels is too large"));
    EXPECT_TRUE(Log::contains("JPEG of 60000 x 60000 pixels is too large"));
    // The same image went through each failed load above, and none of them left a size behind.
    EXPECT_EQ(bad.getWidth(), 0);
}

TEST_F(Textures, ImagesSaveAsPngAndJpeg) {
    Image source;
    ASSERT_TRUE(source.initWithImageFile("rgba_6x4.png"));
    // The upper case extension shows that the file type is picked without regard to case.
    for (const char* ext : {".png", ".JPG"}) {
        const std::string path = tempPath(ext);
        ASSERT_TRUE(source.saveToFile(path)) << ext;
        Image back;
        ASSERT_TRUE(back.initWithImageFile(path)) << ext;
        std::remove(path.c_str());
        EXPECT_EQ(back.getWidth(), 6);
        EXPECT_EQ(back.getHeight(), 4);
        if (std::string(ext) == ".png") {
            // Only PNG gives back the exact bytes; for JPEG the size is all that can be compared.
            EXPECT_EQ(back.getData(), source.getData());
        }
    }
    // The format follows from the extension, so one that is neither PNG nor JPEG is refused, as is
    // a folder that does not exist.
    EXPECT_FALSE(source.saveToFile(tempPath(".bmp")));
    EXPECT_FALSE(source.saveToFile("/no/such/folder/x.png"));

    const unsigned char raw[] = {1, 2, 3, 4, 5, 6, 7, 8};
    Image two;
    ASSERT_TRUE(two.initWithRawData(raw, 2, 1));
    // Two pixels of four bytes: the second is made of bytes 5 to 8, the first of them ending up
    // highest.
    EXPECT_EQ(two.pixelAt(1, 0), 0x05060708u);
    EXPECT_FALSE(two.initWithRawData(raw, 0, 1));
    EXPECT_EQ(two.getWidth(), 2); // a failed init changes nothing
}

TEST_F(Textures, PngWrittenRowByRowIsTheWholePicturesFile) {
    Image source;
    ASSERT_TRUE(source.initWithImageFile("rgba_6x4.png"));
    const std::string whole = tempPath(".png"), rows = tempPath("_rows.png");
    ASSERT_TRUE(source.saveToFile(whole));
    PngRowWriter writer;
    ASSERT_TRUE(writer.open(rows, 6, 4));
    // A row is 6 * 4 = 24 bytes, so row 2 starts at byte 48. Rows go in from the top, in the order
    // in which the image stores them.
    for (int y = 0; y < 4; ++y) ASSERT_TRUE(writer.writeRow(&source.getData()[std::size_t(y) * 6 * 4]));
    ASSERT_TRUE(writer.finish());
    std::vector<unsigned char> wholeBytes, rowBytes;
    ASSERT_TRUE(FileUtils::instance().readFile(whole, wholeBytes));
    ASSERT_TRUE(FileUtils::instance().readFile(rows, rowBytes));
    // Compares the files and not just the pictures, so both ways of writing must also agree on how
    // the data is packed, not only on the pixels.
    EXPECT_EQ(rowBytes, wholeBytes);
    std::remove(whole.c_str());
    std::remove(rows.c_str());

    // A file short of rows, or given up on, is not left behind.
    for (const bool finished : {true, false}) {
        {
            // The inner block ends the writer's life before the file is looked for. The first
            // round asks to finish after one row of four and is refused; the second never asks, so
            // clearing up is left to the destructor.
            PngRowWriter partial;
            ASSERT_TRUE(partial.open(rows, 6, 4));
            ASSERT_TRUE(partial.writeRow(source.getData().data()));
            if (finished) {
                EXPECT_FALSE(partial.finish());
            }
        }
        EXPECT_FALSE(FileUtils::instance().isFileExist(rows)) << finished;
    }
    PngRowWriter nowhere;
    EXPECT_FALSE(nowhere.open("/no/such/folder/x.png", 6, 4));
    // Writing after a failed open reports failure, so a caller that missed the first result still
    // learns of it.
    EXPECT_FALSE(nowhere.writeRow(source.getData().data()));
    EXPECT_FALSE(nowhere.open(rows, 0, 4));
}

TEST_F(Textures, PixelSizeAndContentSizeFollowTheContentScale) {
    Director::instance().setContentScaleFactor(2);
    Texture* t = cache().addImage("rgba_6x4.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 6);
    EXPECT_EQ(t->getPixelsHigh(), 4);
    // Six by four pixels at scale 2 are 3 by 2 points; the pixel size itself does not change with
    // the scale.
    EXPECT_EQ(t->getContentSize(), Size(3, 2));
    EXPECT_EQ(t->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(t->getBitsPerPixel(), 32u);
    // A bare name and the full path lead to the same cache entry, because the entry is kept under
    // the resolved path.
    EXPECT_EQ(cache().addImage(enginetest::fixture("rgba_6x4.png")), t); // same file, same texture
    EXPECT_EQ(cache().textureForKey("rgba_6x4.png"), t);
    EXPECT_EQ(cache().addImage("missing.png"), nullptr);
    EXPECT_TRUE(Log::contains("missing.png"));
}

TEST_F(Textures, Rgb565AsDefaultFormatAndRestored) {
    const PixelFormat before = Texture::getDefaultPixelFormat();
    Texture::setDefaultPixelFormat(PixelFormat::RGB565);
    Texture* narrow = cache().addImage("rgba_6x4.png");
    // The default is a global that applies when a texture is made. Putting it back at once keeps
    // it from the next image, and the texture already made stays RGB565.
    Texture::setDefaultPixelFormat(before);
    Texture* wide = cache().addImage("blue_5x3.jpg");
    ASSERT_NE(narrow, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(narrow->getPixelFormat(), PixelFormat::RGB565);
    EXPECT_EQ(narrow->getBitsPerPixel(), 16u);
    EXPECT_FALSE(narrow->hasAlpha());
    // 200,100,50 kept to 5,6,5 bits; the half-transparent pixel turns opaque.
    EXPECT_EQ(texel(narrow, 1, 1), 0xCE6531FFu);
    EXPECT_EQ(texel(narrow, 5, 1), 0x00FF00FFu);
    EXPECT_EQ(texel(narrow, 0, 0), kRedPixel);
    EXPECT_EQ(wide->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(Texture::getDefaultPixelFormat(), PixelFormat::RGBA8888);
}

TEST_F(Textures, AsyncAddCompletesOnALaterFrame) {
    std::vector<std::pair<std::uint64_t, Texture*>> done;
    // Storing the frame count with the texture lets the checks tell on which frame each answer
    // came.
    auto record = [&](Texture* t) { done.emplace_back(Director::instance().getTotalFrames(), t); };
    const std::uint64_t start = Director::instance().getTotalFrames();
    cache().addImageAsync("rgba_6x4.png", record);
    cache().addImageAsync("missing.png", record);
    EXPECT_TRUE(done.empty());
    // Nothing is entered in the cache before the answer is given, so a lookup in between finds no
    // texture.
    EXPECT_EQ(cache().textureForKey("rgba_6x4.png"), nullptr);

    // A request made during a frame waits for the next frame.
    Director::instance().getScheduler()->scheduleOnce(
        this, "ask", [&](float) { cache().addImageAsync("blue_5x3.jpg", record); }, 0);
    Director::instance().mainLoop(0.1f);
    // Both early requests are answered in this frame, in the order they were made and including
    // the failed one. The request made by the timer during the frame is not among them.
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].first, start + 1);
    EXPECT_EQ(done[0].second, cache().textureForKey("rgba_6x4.png"));
    EXPECT_EQ(done[1].second, nullptr); // missing file
    Director::instance().mainLoop(0.1f);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2].first, start + 2);
    EXPECT_EQ(done[2].second->getPixelsWide(), 5);
    EXPECT_EQ(cache().pendingAsyncLoads(), 0u);

    // Already in the cache: still answered on the next frame, never inside the call.
    cache().addImageAsync("rgba_6x4.png", record);
    EXPECT_EQ(done.size(), 3u);
    Director::instance().mainLoop(0.1f);
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[3].first, start + 3);
    // The answer is the texture already held, not a second one loaded from the file.
    EXPECT_EQ(done[3].second, done[0].second);
}

TEST_F(Textures, RemoveUnusedDropsOnlyUnreferencedTextures) {
    Texture* used = cache().addImage("rgba_6x4.png");
    cache().addImage("blue_5x3.jpg");
    Sprite* sprite = Sprite::createWithTexture(used);
    // Keeps the sprite, and through it the texture, in use until the test lets go.
    sprite->retain();
    cache().removeUnusedTextures();
    // The JPEG had no holder but the cache and is gone. The key that stays is the full path, not
    // the name passed in.
    EXPECT_EQ(cache().keys(), std::vector<std::string>{enginetest::fixture("rgba_6x4.png")});
    sprite->release();
    // Until the pool has let go of the sprite, its texture still counts as used and would survive
    // the next call.
    Director::instance().mainLoop(0); // the sprite's creation reference drains too
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(Textures, DecodedBytesFollowWhatTheCacheHoldsAndKeepTheirPeak) {
    EXPECT_EQ(cache().decodedBytes(), 0u);
    EXPECT_EQ(cache().peakDecodedBytes(), 0u);
    cache().addImage("rgba_6x4.png");
    cache().addImage("rgba_6x4.png"); // held once
    cache().addImage("blue_5x3.jpg");
    // 24 and 15 pixels make 39, or 156 bytes. The image added twice counts once.
    constexpr std::size_t kBoth = (6 * 4 + 5 * 3) * 4; // RGBA8888 whatever the format
    EXPECT_EQ(cache().decodedBytes(), kBoth);
    cache().removeTextureForKey("blue_5x3.jpg");
    EXPECT_EQ(cache().decodedBytes(), std::size_t(6 * 4 * 4));
    // The current total falls to 96 on removal, while the peak stays at 156.
    EXPECT_EQ(cache().peakDecodedBytes(), kBoth);
    cache().reloadAllTextures();
    // Reloading replaces the pixels of what is held, so the total must not grow.
    EXPECT_EQ(cache().decodedBytes(), std::size_t(6 * 4 * 4));
    cache().resetPeakDecodedBytes();
    // Resetting takes the peak down to what is held now, not to zero.
    EXPECT_EQ(cache().peakDecodedBytes(), std::size_t(6 * 4 * 4));
    cache().removeAllTextures();
    EXPECT_EQ(cache().decodedBytes(), 0u);
}

TEST_F(Textures, SheetFramesAreFoundByNameInPoints) {
    Director::instance().setContentScaleFactor(2);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* top = SpriteFrameCache::instance().spriteFrameByName("top.png");
    SpriteFrame* middle = SpriteFrameCache::instance().spriteFrameByName("middle.png");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(middle, nullptr);
    // Frames are measured in points, so at scale 2 a width of 3 and a height of 0.5 stand for 6 by
    // 1 pixels.
    EXPECT_EQ(top->getRect(), Rect(0, 0, 3, 0.5f));
    EXPECT_EQ(middle->getRectInPixels(), Rect(1, 1, 4, 2));
    // Loading the sheet brings its texture in through the shared cache, so other users of that
    // file get the same one.
    EXPECT_EQ(top->getTexture(), TextureCache::instance().textureForKey("rgba_6x4.png"));
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("nope.png"), nullptr);

    Sprite* sprite = Sprite::createWithSpriteFrameName("middle.png");
    ASSERT_NE(sprite, nullptr);
    // The frame's 4 by 2 pixels come to 2 by 1 points at this scale.
    EXPECT_EQ(sprite->getContentSize(), Size(2, 1));
    EXPECT_TRUE(sprite->isFrameDisplayed(middle));
    middle->retain(); // held elsewhere, as an animation would
    // This frame drops the sprite, which nobody else holds. From here only the test's own
    // reference keeps the middle frame in use, and the top frame has none outside the cache.
    Director::instance().mainLoop(0);
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("top.png"));
    EXPECT_TRUE(SpriteFrameCache::instance().hasSpriteFrame("middle.png"));
    middle->release();
    // With the frame gone from the cache, creating a sprite by its name gives null and no empty
    // sprite.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("top.png"), nullptr);
}

namespace {
// Takes the place of a real canvas and keeps a copy of each quad, so what a sprite would draw can
// be checked without a screen.
struct QuadRecorder : Canvas {
    std::vector<TexturedQuad> quads;
    void drawTexturedQuad(const Texture&, const TexturedQuad& q) override { quads.push_back(q); }
};

// Corners and texels come out of float arithmetic, so they are compared within a small tolerance.
bool near(const Point& a, const Point& b) { return a.fuzzyEquals(b, 1e-4f); }
} // namespace

TEST_F(Textures, ASpriteDrawsItsRegionWithFlipsTintAndOpacity) {
    Sprite* sprite = Sprite::create("rgba_6x4.png", Rect{1, 1, 4, 2});
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(Point{100, 100}); // centre, the default anchor
    sprite->setFlipX(true);
    sprite->setColor(Color3B{255, 128, 0});
    sprite->setOpacity(128);
    QuadRecorder canvas;
    // Visiting the sprite directly is enough to draw it; it needs neither a parent nor a running
    // scene.
    sprite->visit(canvas);
    ASSERT_EQ(canvas.quads.size(), 1u);
    const TexturedQuad& q = canvas.quads[0];
    // The 4 by 2 region is centred on (100,100), so it reaches from (98,99) to (102,101).
    EXPECT_TRUE(near(q.corners.bl, Point(98, 99)));
    EXPECT_TRUE(near(q.corners.tr, Point(102, 101)));
    // Flipped: the left edge shows the region's right texels; y down in the texture.
    EXPECT_TRUE(near(q.texels.bl, Point(5, 3)));
    EXPECT_TRUE(near(q.texels.tr, Point(1, 1)));
    // Tint and opacity travel side by side in one colour. The opacity of 128 goes into alpha alone
    // and does not darken the red, green and blue.
    EXPECT_EQ(q.color, Color4B(255, 128, 0, 128));
    EXPECT_EQ(q.blend, kBlendAlpha);
    // No parent holds the sprite, so draining the pool here lets go of it and of its hold on the
    // texture.
    Director::instance().mainLoop(0);
}
