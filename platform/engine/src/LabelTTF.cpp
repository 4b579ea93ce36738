/*
 * Shows text by rasterising it into a texture that the Sprite base displays. The setters store
 * their value and call render, which draws the whole text afresh in pixels and hands the sprite a
 * new texture with a rectangle in points. Several changes in a row therefore cost several full
 * renders.
 */
#include "engine/LabelTTF.h"

#include "FontRenderer.h"
#include "Utf8.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

bool isFontFileName(const std::string& name) {
    const std::string ext = FileUtils::lowerExtension(name);
    return ext == ".ttf" || ext == ".otf";
}

// Falls back to the default font unless the name ends in .ttf or .otf and the file exists, so a
// bare family name gets the default.
std::string fontFileFor(const std::string& fontName) {
    if (isFontFileName(fontName) && FileUtils::instance().isFileExist(fontName))
        return FileUtils::instance().fullPathForFilename(fontName);
    return LabelTTF::defaultFontFile();
}

} // namespace

const char* LabelTTF::defaultFontFile() { return ENGINE_DEFAULT_FONT; }

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createAutoreleased(new LabelTTF, [&](LabelTTF& l) { return l.initWithString(text, fontName, fontSize); });
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    return createAutoreleased(new LabelTTF, [&](LabelTTF& l) {
        return l.initWithString(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
    });
}

bool LabelTTF::init() { return initWithString("", "", 12); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment,
                              VerticalTextAlignment verticalAlignment) {
    Sprite::init();
    m_text = text;
    m_fontName = fontName;
    m_fontFile = fontFileFor(fontName);
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_alignment = alignment;
    m_verticalAlignment = verticalAlignment;
    return render();
}

void LabelTTF::setString(const std::string& text) {
    // Setting the same text again stops here and saves a full render.
    if (text == m_text) return;
    m_text = text;
    render();
}

void LabelTTF::setFontName(const std::string& fontName) {
    m_fontName = fontName;
    m_fontFile = fontFileFor(fontName);
    render();
}

void LabelTTF::setFontSize(float size) {
    m_fontSize = size;
    render();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    render();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    render();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    m_verticalAlignment = alignment;
    render();
}

bool LabelTTF::render() {
    const float scale = Director::instance().getContentScaleFactor();
    RenderedText picture;
    // Rendering is done in pixels: size 12 at scale 2 is rasterised at 24.
    const int pixelSize = int(std::lround(m_fontSize * scale));
    const int boxW = int(std::lround(m_dimensions.width * scale)), boxH = int(std::lround(m_dimensions.height * scale));
    // A failed render returns before the sprite is touched, so the previous picture stays.
    if (!renderText(m_fontFile, utf8::decode(m_text), pixelSize, boxW, boxH, m_alignment, m_verticalAlignment, picture))
        return false;
    if (picture.width == 0 || picture.height == 0) {
        setTexture(nullptr);
        // An empty picture gets no texture, yet a side that is not zero still counts in the
        // rectangle.
        setTextureRect(Rect{0, 0, float(picture.width) / scale, float(picture.height) / scale});
        return true;
    }
    auto* texture = new Texture;
    const bool made = texture->initWithCoverage(std::move(picture.coverage), picture.width, picture.height);
    if (made) {
        setTexture(texture);
        // Moving the coverage away left width and height intact. A picture of 200 by 40 pixels at
        // scale 2 gives 100 by 20 points.
        setTextureRect(Rect{0, 0, float(picture.width) / scale, float(picture.height) / scale});
    }
    // Gives up the reference that came with new, on success and failure alike; the texture then
    // lives on through whatever setTexture kept.
    texture->release();
    return made;
}

} // namespace engine
