// Helpers that make new engine images (RGBA, 8 bits a channel) by drawing
// sprites into off-screen render textures and by editing pixels. Sizes are in
// points (one pixel each at content scale 1); images hold their first row at
// the top. Every image returned is new: the caller owns one reference and
// releases it. Nothing here keeps state.
#pragma once

#include <engine/Color.h>
#include <engine/Point.h>
#include <engine/Rect.h>
#include <engine/Size.h>

#include <string>

namespace engine {
class Image;
class Node;
class Sprite;
} // namespace engine

class ImageUtils {
public:
    // The picture scaled by one factor and centred in a new image of size:
    // scale 1 when the image already has that size, else the smaller (fit)
    // or the larger (cover) of (size - 2 margin) / image size on each axis.
    // Null for a missing, empty or zero-size image or target.
    static engine::Image* scaleImageToTargetSize(engine::Image* image, const engine::Size& size, bool fit, int margin);
    static engine::Image* scaleImageToFitTargetSize(engine::Image* image, const engine::Size& size, int margin);
    static engine::Image* cropAndScaleImageToTargetSize(engine::Image* image, const engine::Size& size, int margin);

    // The smallest rectangle holding every pixel whose alpha is not 0, in
    // pixels with the origin at the image's bottom-left (y up); (0, 0, 0, 0)
    // for a missing, empty or fully transparent image.
    static engine::Rect getOpaqueArea(engine::Image* image);
    // A new image of the opaque area; null when there is none.
    static engine::Image* cropImage(engine::Image* image);

    // Writes an image of size (each side not above 0 takes the picture's)
    // filled with colour where the picture is transparent and clear where it
    // is opaque. False when a path is empty, the picture cannot be loaded or
    // the file cannot be written.
    static bool createMaskFromImage(const std::string& imagePath, const std::string& outputPath,
                                    const engine::Size& size, const engine::Color4B& colour);

    // Clamps a channel value into 0..255.
    static void fixRGBAValue(int& value);

    // Splits the picture into a shade layer (black with the darkness as
    // alpha, written to shadePath) and a colour layer (written to colourPath)
    // such that the colour drawn over the shade gives the picture back.
    // False when a path is empty, the picture cannot be loaded or a file
    // cannot be written.
    static bool createOverlayFromImage(const std::string& imagePath, const std::string& shadePath,
                                       const std::string& colourPath);

    // Draws scene with point (scene's own points) at the output's centre and
    // the given scales, keeps it only where the mask is transparent, and
    // writes it (cropped to its opaque area and fitted into 100 x 120 with a
    // margin of 5 when crop is set). The scene's position, scales and anchor
    // are restored. False when a path is empty or the mask cannot be loaded.
    static bool createMaskedImageFromScene(engine::Node* scene, const std::string& maskPath,
                                           const std::string& outputPath, const engine::Point& point, float scaleX,
                                           float scaleY, const engine::Size& size, bool crop);

    // The sprite drawn at its texture's size, each pixel's red, green and
    // blue replaced by their integer mean. Null without a sprite.
    static engine::Image* createGrayScaleImage(engine::Sprite* sprite);

    // The sprite's shape (its bounding box drawn), each pixel with alpha
    // filled with the colour of image at the same place; the sprite's area in
    // image starts at point (pixels from the image's bottom-left). Pixels of
    // the area outside image keep the sprite's colour. Null without both.
    static engine::Image* createMaskedImageFromSprite(engine::Image* image, engine::Sprite* sprite,
                                                      const engine::Point& point);
};
