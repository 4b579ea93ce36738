#include "engine/AutoreleasePool.h"

#include "engine/Log.h"
#include "engine/Object.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

std::vector<std::unique_ptr<AutoreleasePool>>& stack() {
    // Leaked on purpose: releasing objects during static destruction would
    // run their destructors against already destroyed singletons.
    static auto* s = [] {
        auto* v = new std::vector<std::unique_ptr<AutoreleasePool>>;
        v->push_back(std::make_unique<AutoreleasePool>());
        return v;
    }();
    return *s;
}

} // namespace

AutoreleasePool::~AutoreleasePool() { drain(); }

void AutoreleasePool::add(Object* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects into this pool; they wait for
    // the next drain.
    std::vector<Object*> batch;
    batch.swap(m_objects);
    for (Object* o : batch) o->release();
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

AutoreleasePool& AutoreleasePool::current() { return *stack().back(); }

void AutoreleasePool::push() { stack().push_back(std::make_unique<AutoreleasePool>()); }

void AutoreleasePool::pop() {
    auto& s = stack();
    if (s.size() <= 1) {
        Log::write("AutoreleasePool::pop: the bottom pool stays on the stack");
        return;
    }
    std::unique_ptr<AutoreleasePool> top = std::move(s.back());
    s.pop_back();
    top->drain(); // objects autoreleased now go into the pool below
}

std::size_t AutoreleasePool::depth() { return stack().size(); }

} // namespace engine
