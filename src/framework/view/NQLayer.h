// The root view of every screen: the engine layer at the root of a screen's
// layout file. It holds the screen controller (retained: a screen lives as
// long as its root view), forwards the stage events and every touch to it,
// and registers with the touch dispatch at 1000 minus its z order,
// swallowing what it accepts. Without a controller it behaves as a plain
// layer.
//
// Beside this it carries the framework's static helpers over node trees.
// "Property" there means a custom property of the node's store; nodes
// without a store have none. GL thread.
#pragma once

#include "framework/ccb/NodeCast.h"
#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <string>

class NQViewController;

class NQLayer : public engine::Layer {
public:
    NQLayer() = default;
    ~NQLayer() override;
    // Constructed, initialised and autoreleased; null when init fails.
    static NQLayer* create();

    bool init() override;

    // The controller --------------------------------------------------------
    virtual NQViewController* getViewController() const { return m_viewController; }
    // Releases the current one, retains the new one (null allowed).
    virtual void setViewController(NQViewController* controller);

    // Stage and touches (forwarded while a controller is set) ---------------
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // Priority 1000 minus the z order at registration time; swallowing.
    void registerWithTouches() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // Node-tree helpers -----------------------------------------------------
    // The nearest of node and its ancestors that is an NQLayer; null if none.
    static NQLayer* getRootView(engine::Node* node);
    // The screen controller of node's root view; null outside a screen.
    static NQViewController* getRootViewController(engine::Node* node);
    // The first of node and its descendants (depth-first, a node before its
    // children) whose string property equals value; null (logged for a
    // null node) if none.
    static engine::Node* getChildByProperty(engine::Node* node, const std::string& property, const std::string& value);
    // New autoreleased arrays of node and its descendants, in that order,
    // that have the property (and whose string property equals value).
    static engine::Array* getChildrenWithProperty(engine::Node* node, const std::string& property);
    static engine::Array* getChildrenWithProperty(engine::Node* node, const std::string& property,
                                                  const std::string& value);
    static void getChildrenWithProperty(engine::Array* array, engine::Node* node, const std::string& property);
    static void getChildrenWithProperty(engine::Array* array, engine::Node* node, const std::string& property,
                                        const std::string& value);
    // True when node and every ancestor are visible (true for null).
    static bool isVisibleIncludingParents(engine::Node* node);
    // target shows source's texture anew, with its opacity, colour, blend,
    // flips and opacity-modifies-colour.
    static void copySprite(engine::Sprite* source, engine::Sprite* target);
    // target takes source's geometry, tag and visibility (and its sprite
    // look when both are sprites), then joins source's parent at source's z.
    static void copyNode(engine::Node* source, engine::Node* target);
    // Null for tag -1 or no node; else child by child, the child itself or
    // the first match in its subtree.
    static engine::Node* getFirstChildWithTag(engine::Node* node, int tag, bool visibleOnly);
    // A direct child first; else the first match in each child's subtree.
    static engine::Node* getChildByTagRecursive(engine::Node* node, int tag);
    // node and every descendant: opacity 0 at once, then back over duration
    // seconds to the opacity each had.
    static void fadeInAllChildren(engine::Node* node, float duration);
    static void setOpacityTree(engine::Node* node, std::uint8_t opacity);
    // The nearest of node and its ancestors that has the property.
    static engine::Node* getNodeForInheritedProperty(engine::Node* node, const std::string& property);
    // The texture-memory report: a header line, then one line per texture
    // size from the largest down.
    static std::string textureCacheStatistics();
    // Posts notificationId with a copy of dictionary (empty when null) plus
    // "notificationId"; dictionary itself is left alone.
    static void notify(const std::string& notificationId, engine::Dictionary* dictionary = nullptr);

    // Typed lookups (by run-time type check).
    template <class T> static T* getParentOfType(engine::Node* node) {
        for (; node != nullptr; node = node->getParent()) {
            if (T* typed = nodecast::cast<T>(node)) return typed;
        }
        return nullptr;
    }
    template <class T> static T* getFirstChildOfType(engine::Node* node) {
        if (node == nullptr) return nullptr;
        if (T* typed = nodecast::cast<T>(node)) return typed;
        for (engine::Node* child : node->getChildren()) {
            if (T* found = getFirstChildOfType<T>(child)) return found;
        }
        return nullptr;
    }
    template <class T> static void getChildrenOfType(engine::Array* array, engine::Node* node) {
        if (array == nullptr || node == nullptr) return;
        if (dynamic_cast<T*>(node) != nullptr) array->addObject(node);
        for (engine::Node* child : node->getChildren()) getChildrenOfType<T>(array, child);
    }

private:
    NQViewController* m_viewController = nullptr; // retained
};

namespace HalcyraMacros {
// Sets node's horizontal scale to its vertical scale times (frame width /
// design width) / (frame height / design height); the design size is
// 1024 x 768 when the configuration's "orientation" is "landscape", else
// 768 x 1024. Undoes, for one node, the stretch of the design resolution.
void _makeNodeProportionalByX(engine::Node* node);
} // namespace HalcyraMacros
