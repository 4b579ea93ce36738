/*
 * Scales, crops, masks, splits and greys pictures, with an off-screen render texture for the
 * drawing and loops over 4-byte RGBA pixels for the rest. A file or image becomes a sprite, the
 * sprite is drawn into a target of the wanted size, and the target is saved or read back as an
 * image. Pixel rows run from the top while points and rectangles start at the bottom, so the code
 * converts between the two. A returned image carries a reference that the caller must release.
 */
#include "framework/image/ImageUtils.h"

#include "core/log/qvLog.h"

#include <engine/BlendFunc.h>
#include <engine/Image.h>
#include <engine/Node.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

bool usable(const engine::Image* image) { return image != nullptr && image->getWidth() > 0 && image->getHeight() > 0; }

// An autoreleased sprite showing image at its own size.
engine::Sprite* spriteOf(const engine::Image* image) {
    auto* texture = new engine::Texture();
    engine::Sprite* sprite = texture->initWithImage(image) ? engine::Sprite::createWithTexture(texture) : nullptr;
    // Gives up the reference from new: the sprite keeps the texture alive, and a texture that
    // failed to load goes away here.
    texture->release();
    return sprite;
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// A cleared render texture of w x h points (autoreleased); null for an empty
// size.
engine::RenderTexture* target(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    return engine::RenderTexture::create(w, h);
}

// What was drawn, as an image the caller owns.
engine::Image* ownedImage(engine::RenderTexture* texture) {
    engine::Image* image = texture->createImage();
    // The extra reference makes the image the caller's, so each user of this helper has to release
    // it.
    if (image != nullptr) image->retain();
    return image;
}

// The last step of scaling, cropping and greying. It moves the sprite and leaves it moved, so a
// caller that was lent the sprite saves and restores the position. The position places the anchor
// point, so the picture is centred only while the anchor is at its middle; cropImage shifts the
// anchor to centre another part.
engine::Image* drawCentred(engine::Sprite* sprite, int w, int h) {
    engine::RenderTexture* texture = target(w, h);
    if (texture == nullptr || sprite == nullptr) return nullptr;
    sprite->setPosition(engine::Point{static_cast<float>(w) / 2, static_cast<float>(h) / 2});
    texture->beginWithClear(0, 0, 0, 0);
    texture->drawNode(sprite);
    texture->end();
    return ownedImage(texture);
}

// Returns a copy, so the pixels can be changed and outlive the image they came from.
std::vector<std::uint8_t> pixelsOf(const engine::Image* image) { return image->getData(); }

engine::Image* ownedImageFrom(const std::vector<std::uint8_t>& pixels, int w, int h) {
    engine::Image* image = engine::Image::createWithRawData(pixels.data(), w, h, true);
    if (image != nullptr) image->retain();
    return image;
}

bool savePixels(const std::vector<std::uint8_t>& pixels, int w, int h, const std::string& path) {
    engine::Image* image = engine::Image::createWithRawData(pixels.data(), w, h, true);
    return image != nullptr && image->saveToFile(path);
}

// Adds nothing of the source and keeps 1 - alpha of what is already there: an opaque pixel erases
// the target, a transparent one leaves it, and an alpha of 0.25 leaves three quarters.
const engine::BlendFunc kCutOut{engine::blend::kZero, engine::blend::kOneMinusSrcAlpha};

} // namespace

engine::Image* ImageUtils::scaleImageToTargetSize(engine::Image* image, const engine::Size& size, bool fit,
                                                  int margin) {
    if (!usable(image) || size.width < 1 || size.height < 1) return nullptr;
    const float w = static_cast<float>(image->getWidth());
    const float h = static_cast<float>(image->getHeight());
    float scale = 1.0f;
    // An image that already has the target size is drawn at scale 1, and the margin is ignored.
    if (w != size.width || h != size.height) {
        // The margin is taken off both sides and must stay below half of each side, or the scale
        // drops to 0 or less. For a 200 x 100 image, a 100 x 100 target and margin 10, sx is 0.4
        // and sy 0.8: fitting gives 80 x 40, while filling gives 160 x 80 with the sides cut off.
        const float sx = (size.width - 2.0f * static_cast<float>(margin)) / w;
        const float sy = (size.height - 2.0f * static_cast<float>(margin)) / h;
        scale = fit ? std::min(sx, sy) : std::max(sx, sy);
    }
    engine::Sprite* sprite = spriteOf(image);
    if (sprite == nullptr) return nullptr;
    sprite->setScale(scale);
    return drawCentred(sprite, rounded(size.width), rounded(size.height));
}

engine::Image* ImageUtils::scaleImageToFitTargetSize(engine::Image* image, const engine::Size& size, int margin) {
    return scaleImageToTargetSize(image, size, true, margin);
}

engine::Image* ImageUtils::cropAndScaleImageToTargetSize(engine::Image* image, const engine::Size& size, int margin) {
    return scaleImageToTargetSize(image, size, false, margin);
}

// Any alpha above 0 counts as opaque, so faint edge pixels widen the area. In an image 100 rows
// high with rows 10 to 29 in use, the answer has y = 100 - 1 - 29 = 70 and height 20.
engine::Rect ImageUtils::getOpaqueArea(engine::Image* image) {
    if (!usable(image)) return engine::Rect{};
    const int w = image->getWidth();
    const int h = image->getHeight();
    const std::vector<std::uint8_t>& data = image->getData();
    // The bounds start inside out, so the first pixel found sets all four, and maxX still at -1
    // afterwards means there was none.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (data[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 +
                     3] == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return engine::Rect{};
    // Rows were counted from the top; the rectangle's origin is its bottom.
    return engine::Rect{static_cast<float>(minX), static_cast<float>(h - 1 - maxY), static_cast<float>(maxX - minX + 1),
                        static_cast<float>(maxY - minY + 1)};
}

engine::Image* ImageUtils::cropImage(engine::Image* image) {
    // An image that is null or has no size gives an empty area, so it leaves at the next test
    // before being used.
    const engine::Rect area = getOpaqueArea(image);
    if (area.size.width <= 0 || area.size.height <= 0) {
        qvLog(QvLogLevel::Error, "QV", "ImageUtils::cropImage: the image has no opaque area");
        return nullptr;
    }
    engine::Sprite* sprite = spriteOf(image);
    if (sprite == nullptr) return nullptr;
    // The area's centre goes to the centre of a target of the area's size,
    // whole pixels onto whole pixels.
    const float w = static_cast<float>(image->getWidth());
    const float h = static_cast<float>(image->getHeight());
    // The anchor is a fraction of the whole image: an area at (20, 70) of size 30 x 20 in a 100 x
    // 100 image has its centre at (35, 80), which gives (0.35, 0.8).
    sprite->setAnchorPoint(
        engine::Point{(area.origin.x + area.size.width / 2) / w, (area.origin.y + area.size.height / 2) / h});
    return drawCentred(sprite, rounded(area.size.width), rounded(area.size.height));
}

// Fills the target with the colour and cuts the picture's shape out of it, so the result is
// see-through where the picture is opaque.
bool ImageUtils::createMaskFromImage(const std::string& imagePath, const std::string& outputPath,
                                     const engine::Size& size, const engine::Color4B& colour) {
    if (imagePath.empty() || outputPath.empty()) return false;
    engine::Sprite* sprite = engine::Sprite::create(imagePath);
    if (sprite == nullptr) return false;
    const engine::Size own = sprite->getContentSize();
    // Each side falls back to the picture's own on its own. The picture is not scaled to a given
    // size: a larger target keeps a border of plain colour, a smaller one cuts the picture.
    const int w = rounded(size.width > 0 ? size.width : own.width);
    const int h = rounded(size.height > 0 ? size.height : own.height);
    engine::RenderTexture* texture = target(w, h);
    if (texture == nullptr) return false;
    sprite->setBlendFunc(kCutOut);
    sprite->setPosition(engine::Point{static_cast<float>(w) / 2, static_cast<float>(h) / 2});
    texture->beginWithClear(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
    texture->drawNode(sprite);
    texture->end();
    return texture->saveToFile(outputPath);
}

void ImageUtils::fixRGBAValue(int& value) { value = std::clamp(value, 0, 255); }

// Splits a picture into a black shade layer and a brightened colour layer. The shade laid over the
// colour gives the picture back, apart from rounding and clamping, because the alphas combine as u
// + v * (1 - u) = a.
bool ImageUtils::createOverlayFromImage(const std::string& imagePath, const std::string& shadePath,
                                        const std::string& colourPath) {
    if (imagePath.empty() || shadePath.empty() || colourPath.empty()) return false;
    engine::Sprite* sprite = engine::Sprite::create(imagePath);
    if (sprite == nullptr) return false;
    const engine::Size own = sprite->getContentSize();
    engine::Image* drawn = drawCentred(sprite, rounded(own.width), rounded(own.height));
    if (drawn == nullptr) return false;
    const int w = drawn->getWidth();
    const int h = drawn->getHeight();
    std::vector<std::uint8_t> shade = pixelsOf(drawn);
    std::vector<std::uint8_t> colour = shade;
    drawn->release();
    for (std::size_t i = 0; i < shade.size(); i += 4) {
        // Fully transparent pixels stay as they were drawn in both layers.
        if (shade[i + 3] == 0) continue;
        float r = shade[i] / 255.0f, g = shade[i + 1] / 255.0f, b = shade[i + 2] / 255.0f, a = shade[i + 3] / 255.0f;
        const float m = std::max({r, g, b});
        // The shade takes as much darkness as the brightest channel allows, but no more than the
        // pixel's alpha. An opaque pixel of (0.5, 0.25, 0) gives m = 0.5 and u = 0.5, then v = 1
        // and gain = 2, so its colour becomes (1, 0.5, 0).
        const float u = std::min(1.0f - m, a);
        shade[i] = shade[i + 1] = shade[i + 2] = 0;
        shade[i + 3] = static_cast<std::uint8_t>(u * 255.0f);
        // u is 1 only for opaque black, where the division by 1 - u would fail; the colour layer
        // then keeps the black pixel.
        if (u != 1.0f) {
            const float v = (a - u) / (1.0f - u);
            // v is 0 when the shade carries the whole alpha; the gain would divide by zero, and
            // the colour pixel is fully transparent anyway.
            if (v > 0) {
                const float gain = a / (v * (1.0f - u));
                r *= gain;
                g *= gain;
                b *= gain;
            }
            a = v;
        }
        const float channels[4] = {r, g, b, a};
        for (int k = 0; k < 4; ++k) {
            int value = rounded(channels[k] * 255.0f);
            // Needed for translucent pixels: a channel of 0.8 with alpha 0.5 gets a gain of 1.667
            // and comes to 340, which is cut to 255.
            fixRGBAValue(value);
            colour[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value);
        }
    }
    // The colour file is written only after the shade file succeeded, so a false answer can leave
    // the shade file behind.
    return savePixels(shade, w, h, shadePath) && savePixels(colour, w, h, colourPath);
}

// Draws the scene into a target and erases it where the mask is opaque, so the scene remains where
// the mask is transparent. A file made by createMaskFromImage with an opaque colour therefore
// keeps the scene inside the picture's shape.
bool ImageUtils::createMaskedImageFromScene(engine::Node* scene, const std::string& maskPath,
                                            const std::string& outputPath, const engine::Point& point, float scaleX,
                                            float scaleY, const engine::Size& size, bool crop) {
    if (scene == nullptr || maskPath.empty() || outputPath.empty()) return false;
    engine::Sprite* mask = engine::Sprite::create(maskPath);
    if (mask == nullptr) return false;
    const engine::Size own = mask->getContentSize();
    const int w = rounded(size.width > 0 ? size.width : own.width);
    const int h = rounded(size.height > 0 ? size.height : own.height);
    engine::RenderTexture* texture = target(w, h);
    if (texture == nullptr) return false;

    // The scene is lent by the caller, so its placement is saved here and put back right after its
    // drawing; nothing between the two may return early.
    const engine::Point position = scene->getPosition();
    const engine::Point anchor = scene->getAnchorPoint();
    const float oldScaleX = scene->getScaleX();
    const float oldScaleY = scene->getScaleY();
    // Measured before the placement changes, since the anchor below is a fraction of this box:
    // (50, 30) in a box of 200 x 120 gives (0.25, 0.25).
    const engine::Size box = scene->boundingBox().size;
    texture->beginWithClear(0, 0, 0, 0);
    scene->setAnchorPoint(
        engine::Point{box.width > 0 ? point.x / box.width : 0, box.height > 0 ? point.y / box.height : 0});
    scene->setPosition(engine::Point{static_cast<float>(w) / 2 - point.x, static_cast<float>(h) / 2 - point.y});
    scene->setScaleX(scaleX);
    scene->setScaleY(scaleY);
    texture->drawNode(scene);
    scene->setPosition(position);
    scene->setScaleX(oldScaleX);
    scene->setScaleY(oldScaleY);
    scene->setAnchorPoint(anchor);

    mask->setBlendFunc(kCutOut);
    mask->setPosition(engine::Point{static_cast<float>(w) / 2, static_cast<float>(h) / 2});
    // Drawn before end, so that it blends with the scene's pixels already in the target.
    texture->drawNode(mask);
    texture->end();
    if (!crop) return texture->saveToFile(outputPath);

    // Each step runs only if the one before gave an image, so a result with nothing opaque in it
    // returns false and writes no file. A cropped 180 x 110 is scaled by 0.5 to 90 x 55 and
    // centred in 100 x 120.
    engine::Image* drawn = ownedImage(texture);
    engine::Image* cropped = drawn != nullptr ? cropImage(drawn) : nullptr;
    engine::Image* fitted =
        cropped != nullptr ? scaleImageToFitTargetSize(cropped, engine::Size{100, 120}, 5) : nullptr;
    const bool saved = fitted != nullptr && fitted->saveToFile(outputPath);
    // All three carry a reference of their own, whether or not the saving worked.
    for (engine::Image* image : {drawn, cropped, fitted}) {
        if (image != nullptr) image->release();
    }
    return saved;
}

engine::Image* ImageUtils::createGrayScaleImage(engine::Sprite* sprite) {
    if (sprite == nullptr || sprite->getTexture() == nullptr) return nullptr;
    const engine::Size own = sprite->getTexture()->getContentSize();
    const engine::Point position = sprite->getPosition();
    engine::Image* drawn = drawCentred(sprite, rounded(own.width), rounded(own.height));
    // Put back before the null test, so a failed drawing does not leave the caller's sprite moved.
    sprite->setPosition(position);
    if (drawn == nullptr) return nullptr;
    std::vector<std::uint8_t> pixels = pixelsOf(drawn);
    const int w = drawn->getWidth();
    const int h = drawn->getHeight();
    drawn->release();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The sum is an int and cannot overflow a byte; the division cuts the fraction, so (200,
        // 100, 50) gives 116. Alpha is left as it is.
        const auto mean = static_cast<std::uint8_t>((pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3);
        pixels[i] = pixels[i + 1] = pixels[i + 2] = mean;
    }
    return ownedImageFrom(pixels, w, h);
}

// The sprite gives the size, shape and alpha, and the image gives the colours; point is the lower
// left corner of the covered area in the image.
engine::Image* ImageUtils::createMaskedImageFromSprite(engine::Image* image, engine::Sprite* sprite,
                                                       const engine::Point& point) {
    if (!usable(image) || sprite == nullptr) return nullptr;
    const engine::Size box = sprite->boundingBox().size;
    const engine::Point position = sprite->getPosition();
    engine::Image* drawn = drawCentred(sprite, rounded(box.width), rounded(box.height));
    sprite->setPosition(position);
    if (drawn == nullptr) return nullptr;
    std::vector<std::uint8_t> pixels = pixelsOf(drawn);
    const int sw = drawn->getWidth();
    const int sh = drawn->getHeight();
    drawn->release();
    const int iw = image->getWidth();
    const int ih = image->getHeight();
    const std::vector<std::uint8_t>& source = image->getData();
    const int left = static_cast<int>(std::floor(point.x));
    // For an image 200 rows high, point.y 30 and a sprite 50 rows high, the first row is 200 - 30
    // - 50 = 120 and the last 169, with 30 rows below it.
    const int top = ih - static_cast<int>(std::floor(point.y)) - sh; // the area's first row, from the top
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)) * 4;
            if (pixels[i + 3] == 0) continue;
            const int ix = left + x;
            const int iy = top + y;
            // The area may reach past the image; pixels out there keep the sprite's own colour,
            // and nothing outside the source is read.
            if (ix < 0 || iy < 0 || ix >= iw || iy >= ih) continue;
            const std::size_t j =
                (static_cast<std::size_t>(iy) * static_cast<std::size_t>(iw) + static_cast<std::size_t>(ix)) * 4;
            pixels[i] = source[j];
            pixels[i + 1] = source[j + 1];
            pixels[i + 2] = source[j + 2];
        }
    }
    return ownedImageFrom(pixels, sw, sh);
}
