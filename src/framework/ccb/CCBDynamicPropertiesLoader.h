// A node loader that moves a layout file's custom properties ("$" before the
// name) of the four kinds float, integer, check and string into the node's
// property store, without the "$". Every other property, and a "$" property
// of another kind (a position, a colour), goes to the base loader L exactly
// as L would handle it.
#pragma once

#include "framework/ccb/NodeCast.h"
#include <android/log.h>
#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/LayoutReader.h>

#include <string>

namespace ccbdetail {

// The store of node; null (and an error in the Android log) when the node
// is absent or keeps no custom properties, in which case the property is
// dropped.
inline engine::CCBDynamicProperties* storeFor(engine::Node* node, const std::string& name) {
    auto* store = nodecast::cast<engine::CCBDynamicProperties>(node);
    if (store == nullptr) {
        __android_log_print(ANDROID_LOG_ERROR, "QV", "onHandlePropT: no property store for %s on %s", name.c_str(),
                            node ? "a node without one" : "no node");
    }
    return store;
}

inline bool isCustom(const std::string& name) { return !name.empty() && name[0] == '$'; }

} // namespace ccbdetail

template <class L> class CCBDynamicPropertiesLoader : public L {
public:
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override {
        if (!take(node, name, value)) L::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::LayoutReader* reader) override {
        if (!take(node, name, value)) L::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override {
        if (!take(node, name, value)) L::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override {
        if (!take(node, name, value)) L::onHandlePropTypeString(node, parent, name, value, reader);
    }

private:
    // True when the property was a custom one (stored, or dropped for want
    // of a store): L must not see it.
    template <class V> static bool take(engine::Node* node, const std::string& name, const V& value) {
        if (!ccbdetail::isCustom(name)) return false;
        if (engine::CCBDynamicProperties* store = ccbdetail::storeFor(node, name)) {
            engine::CCBDynamicPropertyCreator::create(store, name.substr(1), value);
        }
        return true;
    }
};
