/*
 * Runs the image helpers on tiny pictures built in memory and compares single pixels, sizes and
 * areas of what comes back. Source pictures come from imageOf and are autoreleased, while images
 * returned by the ImageUtils functions are released by the tests. Helpers that work on file paths
 * get temporary PNG files, whose names the fixture collects and deletes in TearDown. Pixels are
 * addressed with rows from the top, whereas rectangles and offsets passed to or returned by the
 * helpers count from the bottom, so several expectations convert between the two.
 */
#include "framework/image/ImageUtils.h"

#include "../FrameworkTest.h"

#include <engine/Image.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <cstdio>
#include <vector>

namespace {

using Pixel = std::vector<std::uint8_t>; // r, g, b, a

// An autoreleased w x h image of one colour, or of `inside` within the
// rectangle [x0, x1) x [y0, y1) (rows from the top) and clear elsewhere.
engine::Image* imageOf(int w, int h, const Pixel& inside, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    // A negative end stands for the full width or height, so a call without a rectangle fills the
    // whole picture.
    if (x1 < 0) x1 = w;
    if (y1 < 0) y1 = h;
    // Starting from zeros makes everything outside the rectangle transparent black.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(w * h * 4), 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 4; ++k)
                data[static_cast<std::size_t>((y * w + x) * 4 + k)] = inside[static_cast<std::size_t>(k)];
    return engine::Image::createWithRawData(data.data(), w, h, true);
}

// Four bytes make a pixel and rows follow each other without gaps: in a picture 3 wide, (2, 1)
// starts at byte (1 * 3 + 2) * 4 = 20. The coordinates must lie inside the picture.
Pixel pixel(const engine::Image* image, int x, int y) {
    const auto& data = image->getData();
    const auto at = static_cast<std::size_t>((y * image->getWidth() + x) * 4);
    return Pixel(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at) + 4);
}

// Counts the rows of one column whose alpha is not zero; half-transparent pixels count as well.
int opaqueRows(const engine::Image* image, int column) {
    int rows = 0;
    for (int y = 0; y < image->getHeight(); ++y) rows += pixel(image, column, y)[3] != 0 ? 1 : 0;
    return rows;
}

class ImageUtilsTest : public FrameworkTest {
protected:
    // Gives a path without creating the file, and notes it for deletion at once, so the file is
    // also removed when a later assertion ends the test early.
    std::string temp(const std::string& name) {
        const std::string path = testing::TempDir() + "image_utils_" + name;
        m_files.push_back(path);
        return path;
    }
    void TearDown() override {
        // The result is ignored because a noted path may never have been written. The base fixture
        // is torn down last.
        for (const std::string& file : m_files) std::remove(file.c_str());
        FrameworkTest::TearDown();
    }
    std::vector<std::string> m_files;
};

} // namespace

TEST_F(ImageUtilsTest, FitsOrCoversTheTargetSize) {
    engine::Image* wide = imageOf(200, 100, {0, 0, 255, 255});
    // Fitting takes the smaller of 100 / 200 and 100 / 100, so the picture becomes 100 x 50 and is
    // centred on rows 25 to 74. Row 10 above it stays clear.
    engine::Image* fitted = ImageUtils::scaleImageToFitTargetSize(wide, engine::Size{100, 100}, 0);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->getWidth(), 100);
    EXPECT_EQ(opaqueRows(fitted, 50), 50); // scale 0.5: a centred band
    EXPECT_EQ(pixel(fitted, 50, 10)[3], 0);
    // Covering takes the larger ratio, 1, and cuts off 50 columns on either side instead of
    // leaving empty bands.
    engine::Image* covered = ImageUtils::cropAndScaleImageToTargetSize(wide, engine::Size{100, 100}, 0);
    EXPECT_EQ(opaqueRows(covered, 0), 100); // scale 1: the middle of the picture fills it
    // Already of the target size: copied at scale 1 whatever the margin.
    engine::Image* same = ImageUtils::scaleImageToFitTargetSize(wide, engine::Size{200, 100}, 30);
    EXPECT_EQ(opaqueRows(same, 0), 100);
    EXPECT_EQ(pixel(same, 199, 99), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(ImageUtils::scaleImageToFitTargetSize(nullptr, engine::Size{10, 10}, 0), nullptr);
    // Each result carries a reference that belongs to the caller.
    for (engine::Image* image : {fitted, covered, same}) image->release();
}

TEST_F(ImageUtilsTest, CropsToTheOpaqueArea) {
    engine::Image* one = imageOf(5, 4, {9, 8, 7, 255}, 3, 1, 4, 2); // one pixel at column 3, row 1 from the top
    const engine::Rect area = ImageUtils::getOpaqueArea(one);
    // The area counts y from the bottom: row 1 from the top of a picture 4 high becomes 4 - 1 - 1
    // = 2.
    EXPECT_EQ(area, (engine::Rect{3, 2, 1, 1}));
    engine::Image* cropped = ImageUtils::cropImage(one);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->getWidth(), 1);
    EXPECT_EQ(cropped->getHeight(), 1);
    EXPECT_EQ(pixel(cropped, 0, 0), (Pixel{9, 8, 7, 255}));
    cropped->release();

    engine::Image* block = imageOf(6, 6, {1, 2, 3, 255}, 1, 2, 4, 5);
    // Rows 2 to 4 from the top of 6 leave one row below them, hence y = 1.
    EXPECT_EQ(ImageUtils::getOpaqueArea(block), (engine::Rect{1, 1, 3, 3}));
    engine::Image* clear = imageOf(4, 4, {0, 0, 0, 0});
    // With no opaque pixel the area is the empty rectangle, and cropping gives null rather than an
    // image without size.
    EXPECT_EQ(ImageUtils::getOpaqueArea(clear), engine::Rect{});
    EXPECT_EQ(ImageUtils::cropImage(clear), nullptr);
    EXPECT_EQ(ImageUtils::cropImage(nullptr), nullptr);
}

TEST_F(ImageUtilsTest, ClampsChannels) {
    // The value is changed in place, so the pair is taken apart by copy to give the call a
    // variable it may write to.
    for (auto [in, out] : std::vector<std::pair<int, int>>{{300, 255}, {-4, 0}, {128, 128}}) {
        ImageUtils::fixRGBAValue(in);
        EXPECT_EQ(in, out);
    }
}

TEST_F(ImageUtilsTest, SplitsAPictureIntoShadeAndColour) {
    // Left column (255, 0, 0, 255), right column (0, 0, 0, 255).
    std::vector<std::uint8_t> data = {255, 0, 0, 255, 0, 0, 0, 255};
    const std::string source = temp("overlay_source.png");
    // The helper reads and writes files, so the picture is saved first and both results are loaded
    // back. PNG is lossless, which allows exact comparisons.
    ASSERT_TRUE(engine::Image::createWithRawData(data.data(), 2, 1, true)->saveToFile(source));
    const std::string shadePath = temp("shade.png");
    const std::string colourPath = temp("colour.png");
    ASSERT_TRUE(ImageUtils::createOverlayFromImage(source, shadePath, colourPath));
    engine::Image* shade = engine::Image::createWithFile(shadePath);
    engine::Image* colour = engine::Image::createWithFile(colourPath);
    ASSERT_NE(shade, nullptr);
    ASSERT_NE(colour, nullptr);
    // Full red needs no darkening: its shade pixel is wholly transparent and the colour is kept.
    // Black gives an opaque black shade pixel instead.
    EXPECT_EQ(pixel(shade, 0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(pixel(colour, 0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(shade, 1, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(pixel(colour, 1, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_FALSE(ImageUtils::createOverlayFromImage(source, "", colourPath));
    EXPECT_FALSE(ImageUtils::createOverlayFromImage("missing.png", shadePath, colourPath));
}

TEST_F(ImageUtilsTest, MakesGreyAndMaskedCopies) {
    auto* texture = new engine::Texture();
    ASSERT_TRUE(texture->initWithImage(imageOf(3, 2, {30, 60, 91, 255})));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // Drops the reference from new. The sprite has to hold its own, as the texture is still used
    // through it below.
    texture->release();
    engine::Image* grey = ImageUtils::createGrayScaleImage(sprite);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getWidth(), 3);
    // Grey is the plain mean of the channels, cut to a whole number: (30 + 60 + 91) / 3 = 60.33
    // gives 60. A weighting by brightness would give about 55. Alpha is kept.
    EXPECT_EQ(pixel(grey, 2, 1), (Pixel{60, 60, 60, 255}));
    grey->release();

    // The sprite's shape (3 x 2) filled from the picture's area at (1, 1):
    // columns 1..3, rows 1..2 from the bottom of a 5 x 4 picture.
    std::vector<std::uint8_t> data;
    // Each pixel stores its own column in red and its row from the top in green, so a copied pixel
    // tells where it was taken from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            data.insert(data.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    engine::Image* picture = engine::Image::createWithRawData(data.data(), 5, 4, true);
    engine::Image* masked = ImageUtils::createMaskedImageFromSprite(picture, sprite, engine::Point{1, 1});
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(pixel(masked, 0, 0), (Pixel{1, 1, 0, 255})); // top-left of the area: row 4 - 1 - 2 = 1
    // Column 1 + 2 = 3 and row 1 + 1 = 2 of the picture.
    EXPECT_EQ(pixel(masked, 2, 1), (Pixel{3, 2, 0, 255}));
    masked->release();
}

TEST_F(ImageUtilsTest, WritesAMaskWhereThePictureIsClear) {
    const std::string source = temp("mask_source.png");
    ASSERT_TRUE(imageOf(4, 2, {10, 20, 30, 255}, 0, 0, 2, 2)->saveToFile(source)); // left half opaque
    const std::string mask = temp("mask.png");
    // A size of 0 x 0 makes the mask as large as its source, 4 x 2. Opaque source pixels become
    // clear in the mask, and clear ones take the given colour.
    ASSERT_TRUE(ImageUtils::createMaskFromImage(source, mask, engine::Size{0, 0}, engine::Color4B{0, 255, 0, 255}));
    engine::Image* written = engine::Image::createWithFile(mask);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getWidth(), 4);
    EXPECT_EQ(pixel(written, 0, 0)[3], 0);
    EXPECT_EQ(pixel(written, 3, 1), (Pixel{0, 255, 0, 255}));
    EXPECT_FALSE(ImageUtils::createMaskFromImage("", mask, engine::Size{}, engine::Color4B{}));
}
