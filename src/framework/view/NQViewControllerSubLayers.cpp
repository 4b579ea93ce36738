// The controller's sub-layer side: loading layout files into the screen as
// layers and unloading them, the handlers named after each layer, and the
// sub-layers held hidden until their deferred sprites have arrived.
//
// The sub-layers and their deferred sprites sit above the framework's base:
// they are reached through the interfaces they implement
// (NQScreenNodeInterfaces.h).
#include "core/log/qvLog.h"
#include "framework/ccb/NodeCast.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "nqs/services/CMService.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrame.h>
#include <engine/String.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/layout/CCBDynamicProperties.h>

namespace {

// The scheduler entry's name, paired with the controller as target in layerUnloaded.
const char* kUnusedTexturesKey = "layerUnloaded.removeUnusedTextures";

// A null result stands for a node without properties. stringProperty and boolProperty accept it;
// handlerBase does not, so its callers test first.
const engine::CCBDynamicProperties* storeOf(const engine::Node* node) {
    return nodecast::cast<const engine::CCBDynamicProperties>(node);
}

std::string stringProperty(const engine::CCBDynamicProperties* store, const std::string& name) {
    // A missing store, a missing property and an empty value all read as "", so callers that must
    // tell them apart ask hasProperty first.
    engine::String* value = store ? store->getCCStringProperty(name) : nullptr;
    return value ? value->text() : std::string();
}

bool boolProperty(const engine::CCBDynamicProperties* store, const std::string& name) {
    return store && store->hasProperty(name) && store->getBoolProperty(name);
}

// "nameForUnload" when the layer has it, else "name".
std::string handlerBase(const engine::CCBDynamicProperties* store) {
    // store must not be null. With "name" Shop and "nameForUnload" ShopPopup the base is
    // ShopPopup, for the loaded handler as well as the unloaded one.
    return store->hasProperty("nameForUnload") ? stringProperty(store, "nameForUnload") : stringProperty(store, "name");
}

// Depth-first, a node before its children.
engine::Layer* findLayerNamed(engine::Node* node, const std::string& name) {
    // Accepting null here lets tryUnloadLayer answer false for a null parent before it retains it.
    if (node == nullptr) return nullptr;
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) {
        const engine::CCBDynamicProperties* store = storeOf(node);
        // Without the hasProperty test, a search for "" would match a layer that has no name at
        // all.
        if (store && store->hasProperty("name") && stringProperty(store, "name") == name) return layer;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Layer* found = findLayerNamed(child, name)) return found;
    }
    return nullptr;
}

// The deferred sprites of node's subtree still loading, a node before its
// children; nested sub-layers count their own.
void collectLoadingSprites(engine::Node* node, std::vector<NQDeferredSpriteInterface*>& out) {
    for (engine::Node* child : node->getChildren()) {
        // Skips the nested sub-layer's whole subtree. asyncSpriteLoaded credits a sprite to its
        // nearest sub-layer, so one counted here as well would never be counted down and the outer
        // layer would stay pending.
        if (nodecast::cast<NQSubLayerInterface>(child) != nullptr) continue;
        auto* sprite = nodecast::cast<NQDeferredSpriteInterface>(child);
        // A sprite that is no longer loading has no report to come, so counting it would leave the
        // total above zero.
        if (sprite != nullptr && sprite->isLoading()) out.push_back(sprite);
        collectLoadingSprites(child, out);
    }
}

// The nearest sub-layer at or above node, as a layer; null when none.
engine::Layer* nearestSubLayer(engine::Node* node) {
    NQSubLayerInterface* subLayer = NQLayer::getParentOfType<NQSubLayerInterface>(node);
    return subLayer != nullptr ? subLayer->asLayer() : nullptr;
}

// The sub-layer's name in messages: its short file name, else its "name".
std::string subLayerName(NQSubLayerInterface* layer) {
    std::string name = layer->getShortCcbiFilename();
    return name.empty() ? stringProperty(storeOf(layer->asLayer()), "name") : name;
}

} // namespace

// Loading and unloading ------------------------------------------------------------------

engine::Layer* NQViewController::tryLoadLayer(engine::Node* parent, const std::string& file, int zOrder,
                                              bool spriteOnDemand, bool spriteAsync) {
    if (parent == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "parent is null in %s", "tryLoadLayer");
        return nullptr;
    }
    // Looked up before anything is touched, so a file that is not found costs neither a texture
    // sweep nor a read.
    if (NQS::CMService::lookForFile(file).empty()) return nullptr;
    // The old textures go before the new file's come in.
    engine::TextureCache::instance().removeUnusedTextures();
    // The layer comes back without a parent. When newLayer refuses the file, null is passed on,
    // though the texture sweep has already run.
    engine::Layer* layer = newLayer(file, spriteOnDemand, spriteAsync);
    if (layer != nullptr) parent->addChild(layer, zOrder);
    return layer;
}

bool NQViewController::tryUnloadLayer(engine::Node* parent, const std::string& name) {
    engine::Layer* layer = findLayerNamed(parent, name);
    // Leaving here also covers a null parent, which the lines below could not handle.
    if (layer == nullptr) return false;
    // The parent itself may be the layer; keep it for the renumbering.
    parent->retain();
    unloadLayer(layer);
    // A copy, because reorderChild may change the parent's own list during the walk. Children with
    // z orders 5, 5, 9 end up with 0, 1, 2.
    const std::vector<engine::Node*> children = parent->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) parent->reorderChild(children[i], static_cast<int>(i));
    parent->release();
    return true;
}

void NQViewController::unloadLayer(engine::Layer* layer) {
    if (layer == nullptr) return;
    // Resetting has to come before the removal: a sub-layer that leaves the stage reports to
    // layerUnloaded, which unregisters this very manager.
    if (engine::NQCCBAnimationManager* manager = getAnimationManager(layer)) {
        for (const std::string& name : getAnimationsRunningOnLayer(layer)) manager->resetAnimations(name, true);
    }
    // May destroy the layer, so nothing below uses the pointer.
    layer->removeFromParent(true);
    engine::TextureCache::instance().removeUnusedTextures();
}

void NQViewController::unregisterLayoutManagers(engine::NQCCBAnimationManager* manager) {
    if (manager == nullptr) return;
    // The outer manager keeps the nested ones alive until it goes itself.
    for (engine::NQCCBAnimationManager* nested : manager->getNestedManagers()) unregisterLayoutManagers(nested);
    // Reached after the recursion, so a file A that nests B, which nests C, is unregistered in the
    // order C, B, A. This gives up the controller's reference, so manager may be gone afterwards.
    unregisterAnimationManager(manager);
}

// Reports of the layers ------------------------------------------------------------------

void NQViewController::layerLoaded(engine::Layer* layer) {
    if (layer == nullptr) return;
    // Must run first: it enters the layer in m_pendingSubLayers with its count, which the next
    // lines read. A layer that is not a sub-layer gets no entry and is not auto-played here.
    handleAsyncSprites(layer);
    auto pending = m_pendingSubLayers.find(layer);
    // A count of 0 means nothing to wait for. Otherwise asyncSpriteLoaded makes this call when the
    // last sprite arrives. The call erases the entry, so pending must not be used after it.
    if (pending != m_pendingSubLayers.end() && pending->second == 0) asyncLayerLoaded(layer);
    const engine::CCBDynamicProperties* store = storeOf(layer);
    if (store != nullptr && store->hasProperty("name")) {
        // A layer named Shop, without "nameForUnload", calls ShopLayerLoaded. A missing handler is
        // passed over silently, unlike in callMenuHandlerNamed. The handler may run while the
        // layer is still hidden and waiting for sprites.
        if (MenuHandler handler = onResolveCCBCCMenuItemSelector(this, (handlerBase(store) + "LayerLoaded").c_str())) {
            (static_cast<engine::Object*>(this)->*handler)(layer);
        }
    }
    // Reads the same property as layerUnloaded, so the tracker's loaded and unloaded reports pair
    // up.
    if (boolProperty(store, "isPopupDialog")) notifyDialogLoaded(true);
}

void NQViewController::layerUnloaded(engine::Layer* layer) {
    if (layer == nullptr) return;
    const engine::CCBDynamicProperties* store = storeOf(layer);
    // Either property is enough here, while layerLoaded requires "name". The handler runs before
    // the timelines are unregistered, so it can still reach them.
    if (store != nullptr && (store->hasProperty("name") || store->hasProperty("nameForUnload"))) {
        if (MenuHandler handler =
                onResolveCCBCCMenuItemSelector(this, (handlerBase(store) + "LayerUnloaded").c_str())) {
            (static_cast<engine::Object*>(this)->*handler)(layer);
        }
    }
    if (boolProperty(store, "isPopupDialog")) notifyDialogLoaded(false);
    // The map does not retain its keys, so the entry must go before the layer can die. A sprite
    // that arrives later finds no entry and is ignored by asyncSpriteLoaded.
    m_pendingSubLayers.erase(layer);
    unregisterLayoutManagers(getAnimationManager(layer));
    // The layer is still alive during this report and can hold its textures, so an immediate sweep
    // could miss them. The callback captures nothing and so does not depend on the layer.
    engine::Director::instance().getScheduler()->scheduleOnce(
        this, kUnusedTexturesKey, [](float) { engine::TextureCache::instance().removeUnusedTextures(); }, 0.01f);
    if (auto* subLayer = dynamic_cast<NQSubLayerInterface*>(layer)) {
        qvLog(QvLogLevel::Debug, "QV", "%s %s", "layerUnloaded", subLayerName(subLayer).c_str());
    }
}

// Deferred sprites -----------------------------------------------------------------------

void NQViewController::asyncLayerLoaded(engine::Layer* layer) {
    if (layer == nullptr) return;
    // A subclass that refuses only prevents the auto-play; the layer still stops being pending
    // below.
    if (canAutoPlayLayer(layer)) autoPlayLayer(layer);
    if (auto* subLayer = dynamic_cast<NQSubLayerInterface*>(layer)) {
        engine::Log::format("Async sub-layer %s loaded", subLayer->getCcbiFilename().c_str());
    }
    m_pendingSubLayers.erase(layer);
}

void NQViewController::handleAsyncSprites(engine::Layer* layer) {
    auto* subLayer = dynamic_cast<NQSubLayerInterface*>(layer);
    if (subLayer == nullptr) return;
    std::vector<NQDeferredSpriteInterface*> loading;
    collectLoadingSprites(layer, loading);
    const int count = static_cast<int>(loading.size());
    // Stored even when it is 0, which is how layerLoaded recognises a sub-layer that is ready at
    // once. Assigning also replaces any count left from an earlier load.
    m_pendingSubLayers[layer] = count;
    if (count == 0) return;
    std::string names;
    for (NQDeferredSpriteInterface* sprite : loading) {
        const std::string& file = sprite->getFilename();
        if (!names.empty()) names += " ";
        // "ui/shop/coin.png" is logged as "coin.png". Without a slash, rfind gives npos, and npos
        // + 1 wraps to 0, which keeps the whole name.
        names += file.substr(file.rfind('/') + 1);
    }
    // Shown, with its auto-play timeline, once the last of them is in.
    layer->setVisible(false);
    engine::Log::format("Sub-layer %s loaded with %d async sprites: %s", subLayer->getCcbiFilename().c_str(), count,
                        names.c_str());
}

void NQViewController::asyncSpriteLoaded(NQDeferredSpriteInterface* sprite) {
    engine::Layer* parent = nearestSubLayer(sprite != nullptr ? sprite->asSprite() : nullptr);
    auto pending = m_pendingSubLayers.find(parent);
    // A sprite that finishes before its layer was counted finds no entry here. That is harmless to
    // the total, since handleAsyncSprites counts only sprites still loading.
    if (parent == nullptr || pending == m_pendingSubLayers.end()) return;
    // The entry holds the sprites outstanding including this one. With three, the reports see 3, 2
    // and 1, and the third completes the layer. asyncLayerLoaded erases the entry, so it is not
    // decremented on that path.
    if (pending->second <= 1) {
        asyncLayerLoaded(parent);
    } else {
        --pending->second;
    }
}

void NQViewController::spriteLoaded(NQDeferredSpriteInterface* deferred) {
    engine::Sprite* sprite = deferred != nullptr ? deferred->asSprite() : nullptr;
    if (sprite == nullptr || sprite->getTexture() == nullptr) return;
    // The base value belongs to the manager of the sub-layer's own file, so the nearest sub-layer
    // decides which manager is told.
    engine::NQCCBAnimationManager* manager = getAnimationManager(nearestSubLayer(sprite));
    if (manager == nullptr) return;
    // Timelines that restore the sprite's frame show the loaded picture, not
    // the placeholder it was read with.
    engine::Texture* texture = sprite->getTexture();
    const engine::Size size = texture->getContentSize();
    // The new frame covers the whole texture: a 128 by 64 picture gives the rectangle (0, 0, 128,
    // 64).
    manager->setBaseValue(engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height)), sprite,
                          "displayFrame");
}

// Diagnostics ----------------------------------------------------------------------------

std::string NQViewController::listOfAllSubLayers() {
    engine::Array* layers = engine::Array::create();
    NQLayer::getChildrenOfType<NQSubLayerInterface>(layers, getView());
    std::string joined;
    int unnamed = 0;
    for (std::size_t i = 0; i < layers->count(); ++i) {
        // The cast result is used unchecked because the array was filled with nodes of this
        // interface only.
        const std::string name = subLayerName(dynamic_cast<NQSubLayerInterface*>(layers->objectAtIndex(i)));
        if (name.empty()) {
            ++unnamed;
            continue;
        }
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    // Two named layers, Shop and Map, with two unnamed ones give "Shop, Map and 2 other pre-loaded
    // layers".
    if (unnamed > 0) joined += " and " + std::to_string(unnamed) + " other pre-loaded layers";
    return joined;
}
