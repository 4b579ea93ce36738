// A factory of cloneable objects by key: each key maps to a prototype, and
// `get` hands out a fresh clone of it. The factory owns its prototypes; the
// clones belong to whoever asked for them.
#pragma once

#include <map>

// What a prototype offers: a new object of its kind, owned by the caller.
template <class I> class TClonerBase {
public:
    virtual ~TClonerBase() = default;
    virtual I* clone() = 0;
};

// A prototype that is itself a loader L (an I) and clones by making a new L.
template <class L, class I> class TClonerClone : public L, public TClonerBase<I> {
public:
    I* clone() override { return new L(); }
};

template <class K, class I> class TFactoryProtocol {
public:
    virtual ~TFactoryProtocol() = default;
};

template <class K, class I> class TFactory : public TFactoryProtocol<K, I> {
public:
    TFactory() = default;
    TFactory(const TFactory&) = delete;
    TFactory& operator=(const TFactory&) = delete;

    // Registers the factory's prototypes; the base has none. 0 on success.
    virtual int init() { return 0; }

    // A new object cloned from name's prototype (the caller deletes it), or
    // null for a name never registered. Keys compare exactly (letter case
    // counts).
    virtual I* get(const K& name) {
        auto found = m_prototypes.find(name);
        return found == m_prototypes.end() ? nullptr : found->second->clone();
    }

    ~TFactory() override {
        for (auto& entry : m_prototypes) delete entry.second;
    }

    // Registers prototype under name and takes ownership of it (true). A
    // name already registered keeps its first prototype: the new one is not
    // inserted, false is returned and it stays the caller's to delete. A
    // null prototype registers nothing (false).
    bool add(const K& name, TClonerBase<I>* prototype) {
        if (prototype == nullptr) return false;
        return m_prototypes.emplace(name, prototype).second;
    }

protected:
    std::map<K, TClonerBase<I>*> m_prototypes; // owned, never null
};
