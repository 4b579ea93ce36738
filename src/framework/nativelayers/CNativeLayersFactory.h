// The layers a host that embeds the library opens by name: it asks the
// factory for a loader, lets the loader build the layer's root node, adds
// that node to its own layer and deletes the loader.
//
//   CNativeLayersFactory factory;
//   factory.init();
//   std::unique_ptr<INativeLayer> loader(factory.get("pintaluma"));
//   if (loader) hostLayer->addChild(loader->create(hostLayer, parameters));
#pragma once

#include "framework/nativelayers/TFactory.h"

#include <functional>
#include <string>

// The host's own layer; the loaders here do not use it.
class QvLayer;

namespace engine {
class Dictionary;
class Node;
} // namespace engine

// A loader of one content layer.
class INativeLayer {
public:
    virtual ~INativeLayer() = default;
    // The new layer's root node (autoreleased, for the host to add), or null
    // when the layer cannot be built. host: the host's layer; parameters: an
    // engine dictionary, may be null.
    virtual engine::Node* create(QvLayer* host, engine::Dictionary* parameters) = 0;
};

// The painting activity: its screen controller's view.
class CNativePintalumaLoader : public INativeLayer {
public:
    // Builds the painting screen and answers its view (autoreleased). The
    // painting work installs it; until then create answers null (logged).
    using Creator = std::function<engine::Node*()>;
    static void setCreator(Creator creator);

    engine::Node* create(QvLayer* host, engine::Dictionary* parameters) override;
};

// The balloon-popping layer.
class CNativePopTheBalloonsLoader : public INativeLayer {
public:
    // Answers a new balloons layer (autoreleased); installed by the balloon
    // work, null (logged) until then.
    using Creator = std::function<engine::Node*()>;
    static void setCreator(Creator creator);

    engine::Node* create(QvLayer* host, engine::Dictionary* parameters) override;
};

class CNativeLayersFactory : public TFactory<std::string, INativeLayer> {
public:
    // Registers "pintaluma" and "balloonsHelper", in that order; answers 0.
    int init() override;
};
