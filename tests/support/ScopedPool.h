// An engine autorelease pool for one scope: pushed when built, popped (and
// its objects released) when destroyed.
#pragma once

#include <engine/AutoreleasePool.h>

namespace testsupport {

class ScopedPool {
public:
    ScopedPool() { engine::AutoreleasePool::push(); }
    ~ScopedPool() { engine::AutoreleasePool::pop(); }
    ScopedPool(const ScopedPool&) = delete;
    ScopedPool& operator=(const ScopedPool&) = delete;
};

} // namespace testsupport
