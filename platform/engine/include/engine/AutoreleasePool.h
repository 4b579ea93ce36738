// Autorelease pools and their stack.
//
// autorelease() puts an object into the pool on top of the stack; draining a
// pool releases each entry once, in the order they were added. The stack
// always has a bottom pool, which the director drains at the end of every
// frame; push() and pop() add and remove nested pools (pop drains the pool it
// removes). Objects autoreleased while a pool drains go into the same pool
// and are released at its next drain.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
public:
    AutoreleasePool() = default;
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void add(Object* object);
    void drain();
    std::size_t size() const { return m_objects.size(); }
    bool contains(const Object* object) const;

    // The stack ----------------------------------------------------------
    // The pool on top of the stack (the bottom pool when nothing is pushed).
    static AutoreleasePool& current();
    static void push();
    // Drains and removes the top pool; the bottom pool is never removed.
    static void pop();
    // Number of pools on the stack, the bottom pool included.
    static std::size_t depth();

private:
    std::vector<Object*> m_objects;
};

} // namespace engine
