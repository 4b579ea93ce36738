// What makes a class creatable from a layout file: CcbNode over the class T
// and an engine loader kind L gives T its loader (which creates nodes with
// T::create()) and its registration under T's class name (without
// namespace). Because it derives from CcbObject, a layout-built node is
// also an owner that can take outlets and handlers of a nested file.
//
// The pattern every layout class follows:
//
//   class NQNode : public NQObserverNodeT<engine::Node>,
//                  public CcbNode<NQNode, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
//                  public engine::CCBDynamicProperties {
//   public:
//       static NQNode* create();   // construct, init, autorelease; null when init fails
//   };
//
// and one line in the ordered list of layout classes (LayoutClasses.cpp).
#pragma once

#include "core/log/Demangle.h"
#include "core/log/qvAssert.h"
#include "framework/ccb/CcbObject.h"

#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <string>
#include <typeinfo>

namespace ccbdetail {
// "NQNode" for NQNode, "NQBasicToolNode" for Moplin::NQBasicToolNode.
inline std::string shortClassName(const std::type_info& type) {
    std::string name = demangle(type.name());
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace ccbdetail

template <class T, class L> class CcbNode : public CcbObject {
public:
    class Loader : public L {
    public:
        static Loader* create() {
            auto* loader = new Loader();
            loader->autorelease();
            return loader;
        }
        engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
    };

    // Worked out once per process: every controller registers every class.
    static const std::string& layoutClassName() {
        static const std::string name = ccbdetail::shortClassName(typeid(T));
        return name;
    }

    // Registers T's loader under its class name (the library retains it). A
    // missing library ends the program ("library").
    static void registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
        if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
        library->registerNodeLoader(layoutClassName(), Loader::create());
    }
};

// The plain forms, without custom properties.
template <class T> using CcbLayer = CcbNode<T, engine::LayerLoader>;
template <class T> using CcbSprite = CcbNode<T, engine::SpriteLoader>;
