// The owner side of a layout read: the outlet, menu-handler and
// control-handler tables an owner fills in its init, before the layout file
// is read, and that the reader consults while it reads.
//
// Outlets are weak: the owner's typed member points into its own node tree,
// which the owner (or its root view) keeps alive. GL thread.
#pragma once

#include "core/log/qvAssert.h"

#include <engine/Node.h>
#include <engine/layout/LayoutOwner.h>

#include <map>
#include <memory>
#include <string>

// Holds the address of one owner member and stores a node into it.
class PolymorphicTypeSafeNodeContainer {
public:
    virtual ~PolymorphicTypeSafeNodeContainer() = default;
    // Stores node, or null when node is not of the member's type.
    virtual void safeAssign(engine::Node* node) = 0;
    // The node the member holds now (null before the read binds it).
    virtual engine::Node* node() const = 0;
};

template <class T> class TypeSafeNodeContainer : public PolymorphicTypeSafeNodeContainer {
public:
    explicit TypeSafeNodeContainer(T** member) : m_member(member) {}
    void safeAssign(engine::Node* node) override {
        if constexpr (std::is_same_v<T, engine::Node>) {
            *m_member = node;
        } else {
            *m_member = dynamic_cast<T*>(node);
        }
    }
    engine::Node* node() const override { return *m_member; }

private:
    T** m_member; // never null; a member of the owner
};

class CcbObject : public engine::LayoutSelectorResolver, public engine::LayoutMemberAssigner {
public:
    using MenuHandler = engine::MenuHandler;
    using ControlHandler = engine::ControlHandler;

    CcbObject() = default;
    ~CcbObject() override = default;
    CcbObject(const CcbObject&) = delete;
    CcbObject& operator=(const CcbObject&) = delete;

    // Registration (from the owner's init) ----------------------------------
    // A name already registered is a programming error ("inserted", the
    // throwing NQS form).
    void addMenuHandler(const std::string& name, MenuHandler handler);
    template <class Owner> void addMenuHandler(const std::string& name, void (Owner::*handler)(engine::Object*)) {
        addMenuHandler(name, static_cast<MenuHandler>(handler));
    }
    void addControlHandler(const std::string& name, ControlHandler handler);
    template <class Owner>
    void addControlHandler(const std::string& name, void (Owner::*handler)(engine::Object*, unsigned)) {
        addControlHandler(name, static_cast<ControlHandler>(handler));
    }
    // member: the address of the owner's T pointer, which the read sets to
    // the node of that name (null when the node is not a T). A name already
    // registered ends the program ("inserted").
    template <class T> void addOutlet(const std::string& name, T** member) {
        if (m_outlets.count(name) != 0) ::qv_assert(__FILE__, __LINE__, "inserted");
        m_outlets.emplace(name, std::make_unique<TypeSafeNodeContainer<T>>(member));
    }

    // What the reader asks ---------------------------------------------------
    // Null when target is not this owner or the name is unknown; a missing
    // name is a programming error ("pSelectorName").
    MenuHandler onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;
    // False when target is not this owner or the name is not an outlet;
    // otherwise the outlet takes node (or null for a node of another type)
    // and the answer is true. Missing arguments: "pMemberVariableName",
    // "pNode".
    bool onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) override;

    // Whether object's owner part is this one (false for null).
    bool isThis(const engine::Object* object) const;

    bool hasMenuHandler(const std::string& name) const { return m_menuHandlers.count(name) != 0; }
    // The node bound to the outlet called name; null when there is no such
    // outlet or the read left it empty.
    engine::Node* outletNode(const std::string& name) const {
        const auto outlet = m_outlets.find(name);
        return outlet != m_outlets.end() ? outlet->second->node() : nullptr;
    }

private:
    std::map<std::string, MenuHandler> m_menuHandlers;
    std::map<std::string, ControlHandler> m_controlHandlers;
    std::map<std::string, std::unique_ptr<PolymorphicTypeSafeNodeContainer>> m_outlets;
};

inline bool equalVoidPtrs(const void* a, const void* b) { return a == b; }
