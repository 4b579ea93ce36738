// A drawing target: nodes are drawn into its pixels on the CPU rasteriser,
// and the result is shown by its own sprite, read back or saved.
//
// Size in points; the pixel size is points × the content scale factor. The
// texture holds the pixels as drawn, row 0 at the bottom, which is the
// top row as a texture sees it: the target's own sprite is therefore flipped
// vertically, and a sprite made from getTexture() must be flipped the same
// way to show the picture upright.
//
// Drawing: between begin() (or beginWithClear) and end(), drawNode(node)
// draws node and its subtree with the node's own transform, as if its
// parent's origin were the target's bottom-left corner (the node's actual
// parents do not matter). The texture and sprite show the new pixels after
// end() at the latest (see below). Outside begin/end, drawNode does nothing (with a log line); clear()
// is a complete begin, clear, end of its own.
//
// In RGBA8888 (the default) the texture shares the target's pixels, as a
// framebuffer's texture is the memory drawn into: end() copies nothing, and
// what is drawn shows in the texture at once; drawn into the target itself,
// the texture is sampled as the pixels are at that draw. A narrower format
// takes a quantised copy at end().
//
// The node itself is placed by its position: the sprite is centred on it.
// Its colour and opacity are passed to the sprite.
#pragma once

#include "engine/Node.h"
#include "engine/PixelCanvas.h"
#include "engine/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;

class RenderTexture : public Node {
public:
    ~RenderTexture() override;

    // Null (with a log line) for a size that gives no pixels.
    static RenderTexture* create(int widthPoints, int heightPoints, PixelFormat format = PixelFormat::RGBA8888);
    bool initWithSize(int widthPoints, int heightPoints, PixelFormat format);

    // Colour values 0..1.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return m_drawing; }
    void drawNode(Node* node);
    // The rasteriser under the target, for code that visits by itself.
    PixelCanvas& canvas() { return *m_canvas; }
    // Which channels drawing and clearing write (all by default); kept
    // until changed.
    void setColorMask(const ColorMask& mask) { m_canvas->setColorMask(mask); }
    const ColorMask& getColorMask() const { return m_canvas->colorMask(); }

    Sprite* getSprite() const { return m_sprite; }
    // Colour and opacity of the target are those of its sprite, so fading
    // or tinting the target shows on screen.
    void setColor(const Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    Texture* getTexture() const { return m_texture; }
    int getPixelsWide() const { return m_canvas->width(); }
    int getPixelsHigh() const { return m_canvas->height(); }

    // Read-back of the pixels drawn so far (also while drawing).
    // The whole picture, first row at the top (autoreleased); null when
    // the image cannot be made.
    Image* createImage() const;
    // The pixel rectangle x, y (from the bottom), w × h, RGBA, rows
    // bottom-up as a graphics read-back gives them.
    std::vector<std::uint8_t> readPixels(int x, int y, int w, int h) const;
    // PNG or JPEG by the extension (see Image::saveToFile); a relative path
    // is taken inside FileUtils' writable folder. False with a log line on
    // failure.
    bool saveToFile(const std::string& path) const;
    bool saveToFile(const std::string& path, int jpegQuality) const;

private:
    void publish();

    std::unique_ptr<PixelCanvas> m_canvas;
    Texture* m_texture = nullptr; // retained
    Sprite* m_sprite = nullptr;   // child
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_drawing = false;
};

} // namespace engine
