/*
 * Fills a node on request with one layout read through the screen controller of its root view.
 * load takes its own reference to the layer besides adding it as a child; unload, init or the
 * destructor gives that reference back. The pointer doubles as the loaded flag, so a changed file
 * name takes effect only after unload.
 */
#include "framework/sublayers/NQDynamicLayer.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/String.h>

NQDynamicLayer* NQDynamicLayer::create() {
    return engine::createAutoreleased(new NQDynamicLayer(), [](NQDynamicLayer& node) { return node.init(); });
}

NQDynamicLayer::~NQDynamicLayer() { engine::safeRelease(m_dynamicLayer); }

bool NQDynamicLayer::init() {
    engine::safeRelease(m_dynamicLayer);
    m_dynamicLayer = nullptr;
    return engine::Node::init();
}

void NQDynamicLayer::load() {
    if (m_dynamicLayer != nullptr) return;
    NQViewController* screen = NQLayer::getRootViewController(this);
    engine::String* file = getCCStringProperty("ccbFilename");
    const std::string name = file ? file->text() : std::string();
    if (screen == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQDynamicLayer::load %s: no screen controller", name.c_str());
        return;
    }
    engine::Node* layer = screen->tryLoadNode(name, false, false);
    if (layer == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQDynamicLayer::load %s: not loaded", name.c_str());
        return;
    }
    layer->retain();
    m_dynamicLayer = layer;
    addChild(layer);
}

void NQDynamicLayer::unload() {
    if (m_dynamicLayer == nullptr) return;
    // Detached before the release, so this node's own reference keeps the layer alive during the
    // removal.
    m_dynamicLayer->removeFromParent(true);
    engine::safeRelease(m_dynamicLayer);
    m_dynamicLayer = nullptr;
}
