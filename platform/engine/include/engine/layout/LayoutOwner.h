// What the owner of a layout read (and a document root) can offer the
// reader: binding named nodes to its members, resolving named handlers of
// menu items and controls, and hearing of the animation managers of nested
// layout files.
//
// The reader asks, for a member or a handler written with target "owner",
// the owner given to the read; with target "root", the document root node.
// Each is asked only when it implements the interface (found with
// dynamic_cast), with itself as the target argument.
#pragma once

#include <string>

namespace engine {

class Node;
class Object;
class NQCCBAnimationManager;

// A handler of a menu item: a member function of the target, given the item.
using MenuHandler = void (Object::*)(Object* sender);
// A handler of a control: given the control and the control event.
using ControlHandler = void (Object::*)(Object* sender, unsigned controlEvent);

class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    // True when the name was taken (even if the node's type did not fit and
    // the member stays unset).
    virtual bool onAssignCCBMemberVariable(Object* target, const char* memberVariableName, Node* node) = 0;
};

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    // Null when the name is unknown.
    virtual MenuHandler onResolveCCBCCMenuItemSelector(Object* target, const char* selectorName) = 0;
    virtual ControlHandler onResolveCCBCCControlSelector(Object* target, const char* selectorName) = 0;
};

// An owner that reads layouts from a folder of its own and keeps their
// animation managers. The reader calls registerAnimationManager for every
// nested layout file it reads (the caller of the read registers the top
// file's manager itself).
class NQCCBLoaderInterface {
public:
    virtual ~NQCCBLoaderInterface() = default;
    // The folder (ending in "/", or empty) the owner's resources are in.
    virtual std::string getDirectory() { return {}; }
    virtual void registerAnimationManager(NQCCBAnimationManager* manager, const std::string& name) {}
    virtual bool unregisterAnimationManager(const std::string& name) { return false; }
    // The folder part of path including its last "/" ("" without one).
    static std::string extractDirectory(const std::string& path);
};

} // namespace engine
