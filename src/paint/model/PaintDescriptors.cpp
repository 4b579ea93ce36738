/*
 * Builds the small objects that describe the painting's colours, textures and categories; each is
 * filled in by its create method and has no setters.
 */
#include "paint/model/PaintDescriptors.h"

namespace {
// Leaves the reference from new to the autorelease pool, so whoever wants to keep the descriptor
// must retain it or put it in a container that does.
template <class T> T* autoreleased(T* object) {
    object->autorelease();
    return object;
}
} // namespace

ColorDescriptor* ColorDescriptor::create(const std::string& name, const engine::Color4B& color) {
    auto* descriptor = new ColorDescriptor();
    descriptor->m_name = name;
    descriptor->m_color = color;
    return autoreleased(descriptor);
}

// m_color keeps its initial zeros here, so a caller has to go by the sprite names.
ColorDescriptor* ColorDescriptor::create(const std::string& name, const std::string& customOverlaySpriteName,
                                         const std::string& customColorSpriteName) {
    auto* descriptor = new ColorDescriptor();
    descriptor->m_name = name;
    descriptor->m_customOverlaySpriteName = customOverlaySpriteName;
    descriptor->m_customColorSpriteName = customColorSpriteName;
    return autoreleased(descriptor);
}

TextureDescriptor* TextureDescriptor::create(const std::string& name, bool hasSelectedImage) {
    auto* descriptor = new TextureDescriptor();
    descriptor->m_name = name;
    descriptor->m_hasSelectedImage = hasSelectedImage;
    return autoreleased(descriptor);
}

DrawingCategoryDescriptor* DrawingCategoryDescriptor::create(const std::string& name, int numOfItems) {
    auto* descriptor = new DrawingCategoryDescriptor();
    descriptor->m_name = name;
    descriptor->m_numOfItems = numOfItems;
    return autoreleased(descriptor);
}
