/*
 * Counts references and keeps a registry of live objects by id. Code can hold an id and ask later
 * whether the object still exists.
 */
#include "engine/Object.h"

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<Object::Id, Object*> live;
    Object::Id next = 1;
};

Registry& registry() {
    static auto* r = new Registry; // objects may die during static destruction
    return *r;
}

} // namespace

Object::Object() : m_id(registry().next++) { registry().live.emplace(m_id, this); }

// Runs after the derived destructors, so an object still counts as alive while they run.
Object::~Object() { registry().live.erase(m_id); }

void Object::retain() { ++m_references; }

void Object::release() {
    if (m_references == 0) {
        Log::format("Object %llu released with no reference left", static_cast<unsigned long long>(m_id));
        return;
    }
    // May destroy the object, so nothing here may touch a member afterwards.
    if (--m_references == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

bool Object::isAlive(Id id) { return registry().live.count(id) != 0; }

Object* Object::find(Id id) {
    auto& live = registry().live;
    auto it = live.find(id);
    // The pointer comes without a reference; a caller that keeps it must retain it.
    return it == live.end() ? nullptr : it->second;
}

std::size_t Object::liveCount() { return registry().live.size(); }

} // namespace engine
