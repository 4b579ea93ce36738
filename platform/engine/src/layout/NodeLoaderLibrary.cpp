#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/Log.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/WidgetLoaders.h"

namespace engine {

NodeLoaderLibrary::~NodeLoaderLibrary() {
    for (auto& [name, loader] : m_loaders) loader->release();
}

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    NodeLoaderLibrary* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("ColorLayer", ColorLayerLoader::create());
    registerNodeLoader("LabelTTF", LabelTTFLoader::create());
    registerNodeLoader("LabelBMFont", LabelBMFontLoader::create());
    registerNodeLoader("Menu", MenuLoader::create());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::create());
    registerNodeLoader("NinePatchSprite", NinePatchSpriteLoader::create());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::create());
    registerNodeLoader("ScrollView", ScrollViewLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) {
        Log::format("Layout: no loader given for class %s", className.c_str());
        return;
    }
    loader->retain();
    loader->setClassName(className);
    auto it = m_loaders.find(className);
    if (it != m_loaders.end()) {
        it->second->release();
        it->second = loader;
    } else {
        m_loaders.emplace(className, loader);
    }
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second;
}

} // namespace engine
