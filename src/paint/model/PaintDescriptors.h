// What the painting's configuration describes: a colour of the colour menu
// or the background list, a brush texture, a colouring-page category, and
// the brush modes. Engine objects, created autoreleased.
#pragma once

#include <engine/Color.h>
#include <engine/Object.h>

#include <string>

// The values are the brush's size step; 3 is not used.
enum eBrushMode { kBrushModeBucket = 0, kBrushModeSmall = 1, kBrushModeMedium = 2, kBrushModeBig = 4 };

class ColorDescriptor : public engine::Object {
public:
    // A plain colour (sprite names empty).
    static ColorDescriptor* create(const std::string& name, const engine::Color4B& color);
    // A colour drawn by its own sprites; its colour is (0, 0, 0, 0).
    static ColorDescriptor* create(const std::string& name, const std::string& customOverlaySpriteName,
                                   const std::string& customColorSpriteName);

    const std::string& getName() const { return m_name; }
    const engine::Color4B& getColor() const { return m_color; }
    engine::Color3B getColor3B() const { return engine::Color3B{m_color.r, m_color.g, m_color.b}; }
    const std::string& getCustomOverlaySpriteName() const { return m_customOverlaySpriteName; }
    const std::string& getCustomColorSpriteName() const { return m_customColorSpriteName; }

private:
    std::string m_name;
    engine::Color4B m_color{0, 0, 0, 0};
    std::string m_customOverlaySpriteName;
    std::string m_customColorSpriteName;
};

class TextureDescriptor : public engine::Object {
public:
    static TextureDescriptor* create(const std::string& name, bool hasSelectedImage);
    const std::string& getName() const { return m_name; }
    bool getHasSelectedImage() const { return m_hasSelectedImage; }

private:
    std::string m_name;
    bool m_hasSelectedImage = false;
};

class DrawingCategoryDescriptor : public engine::Object {
public:
    static DrawingCategoryDescriptor* create(const std::string& name, int numOfItems);
    const std::string& getName() const { return m_name; }
    // The number of pages in the category.
    int getNumOfItems() const { return m_numOfItems; }

private:
    std::string m_name;
    int m_numOfItems = 0;
};
