// Node loaders by class name: the layout reader creates each node of a file
// through the loader registered under the node's "class".
#pragma once

#include "engine/Object.h"

#include <map>
#include <string>

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Object {
public:
    ~NodeLoaderLibrary() override;
    // An empty library.
    static NodeLoaderLibrary* create();
    // A library that already knows the engine's kinds (see NodeLoader.h).
    static NodeLoaderLibrary* createDefault();
    void registerDefaultNodeLoaders();

    // Retains loader and tells it its class name; replaces a loader of the
    // same name. A null loader is refused with a log line.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    // Null when the name is unknown.
    NodeLoader* getNodeLoader(const std::string& className) const;

private:
    std::map<std::string, NodeLoader*> m_loaders; // retained
};

} // namespace engine
