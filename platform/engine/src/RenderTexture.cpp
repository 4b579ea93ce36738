/*
 * Draws nodes into an off-screen pixel canvas and shows the result through a texture on a child
 * sprite. begin() or beginWithClear() opens a pass, drawNode() fills the canvas and end()
 * publishes it. With RGBA8888 the texture looks straight at the canvas's pixels; other formats are
 * copied across and read back. Drawing, clearing and reading use m_canvas unchecked, so
 * initWithSize() must have succeeded first.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <cmath>

namespace engine {
namespace {

std::uint8_t toByte(float v) {
    // Written as a negated test so that NaN gives 0 as well. In between, values are rounded: 0.5
    // gives 127.5 and then 128.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return std::uint8_t(std::lround(v * 255));
}

// Relative paths go under the writable folder, with one slash added if it lacks it. Empty and
// absolute paths pass through unchanged.
std::string resolve(const std::string& path) {
    if (path.empty() || FileUtils::isAbsolutePath(path)) return path;
    std::string folder = FileUtils::instance().writablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + path;
}

} // namespace

// Shared pixels belong to m_canvas, which goes away with this object, so sharing has to end here,
// before the members are destroyed.
RenderTexture::~RenderTexture() {
    // The texture may outlive the target (a sprite made from it).
    if (m_texture) m_texture->unsharePixels();
    safeRelease(m_texture);
}

RenderTexture* RenderTexture::create(int widthPoints, int heightPoints, PixelFormat format) {
    return createAutoreleased(new RenderTexture,
                              [&](RenderTexture& t) { return t.initWithSize(widthPoints, heightPoints, format); });
}

bool RenderTexture::initWithSize(int widthPoints, int heightPoints, PixelFormat format) {
    const float scale = Director::instance().getContentScaleFactor();
    // Fractions of a pixel are cut off: 3 points at scale 1.5 give 4 pixels. A small size can thus
    // reach zero, which the next test refuses.
    const int wide = int(float(widthPoints) * scale), high = int(float(heightPoints) * scale);
    if (wide <= 0 || high <= 0) {
        Log::format("RenderTexture: %d x %d points give no pixels", widthPoints, heightPoints);
        return false;
    }
    m_format = format;
    m_canvas = std::make_unique<PixelCanvas>(wide, high, scale);
    auto* texture = new Texture;
    if (!texture->initWithRGBA(m_canvas->pixels().data(), wide, high, format)) {
        texture->release();
        return false;
    }
    // Takes over the reference from new; the destructor releases it, even if a later step here
    // fails.
    m_texture = texture;
    // RGBA8888 holds every drawn byte: the texture shows the pixels in place,
    // so end() copies nothing.
    if (format == PixelFormat::RGBA8888) m_texture->sharePixels(&m_canvas->pixels());
    m_sprite = Sprite::createWithTexture(m_texture);
    if (!m_sprite) return false;
    m_sprite->setFlipY(true);
    addChild(m_sprite);
    return true;
}

void RenderTexture::setColor(const Color3B& color) {
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}

void RenderTexture::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

void RenderTexture::begin() {
    // A second begin() only logs and carries on in the same pass. Passes are not counted, so one
    // end() closes them.
    if (m_drawing) Log::write("RenderTexture::begin: already drawing");
    m_drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    m_canvas->clear(Color4B{toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Outside a pass the cleared pixels are published at once; inside one, that is left to end().
    const bool wasDrawing = m_drawing;
    m_canvas->clear(Color4B{toByte(r), toByte(g), toByte(b), toByte(a)});
    if (!wasDrawing) publish();
}

void RenderTexture::end() {
    if (!m_drawing) {
        Log::write("RenderTexture::end: not drawing");
        return;
    }
    m_drawing = false;
    publish();
}

void RenderTexture::publish() {
    if (m_format == PixelFormat::RGBA8888) {
        // Shared: nothing to copy, unless replacePixels gave the texture
        // pixels of its own since.
        if (!m_texture->sharesPixels()) m_texture->sharePixels(&m_canvas->pixels());
        return;
    }
    // The texture's format decides what the pixels can hold; read-back
    // gives the same bytes as the texture.
    m_texture->replacePixels(m_canvas->pixels());
    // Later drawing and readPixels() therefore start from the values the format could hold, not
    // from those first drawn.
    m_canvas->pixels() = m_texture->getPixels();
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    if (!m_drawing) {
        Log::write("RenderTexture::drawNode: call begin() first");
        return;
    }
    // The identity transform places the node directly in canvas space; its parents' transforms are
    // not applied.
    node->visit(*m_canvas, AffineTransform::identity());
}

Image* RenderTexture::createImage() const {
    const std::vector<std::uint8_t> rows = m_canvas->topFirstRows();
    return Image::createWithRawData(rows.data(), m_canvas->width(), m_canvas->height(), true);
}

std::vector<std::uint8_t> RenderTexture::readPixels(int x, int y, int w, int h) const {
    return m_canvas->readPixels(x, y, w, h);
}

bool RenderTexture::saveToFile(const std::string& path) const { return saveToFile(path, 90); }

bool RenderTexture::saveToFile(const std::string& path, int jpegQuality) const {
    Image* image = createImage();
    if (!image) {
        Log::format("RenderTexture: cannot save '%s'", path.c_str());
        return false;
    }
    return image->saveToFile(resolve(path), jpegQuality);
}

} // namespace engine
