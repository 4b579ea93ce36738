/*
 * An ordered list that holds one reference per slot: inserting retains, removing releases. Null
 * objects are refused, so stored pointers are never null, and an object added twice is retained
 * twice.
 */
#include "engine/Array.h"

#include "engine/Log.h"
#include "engine/PropertyList.h"

#include <algorithm>

namespace engine {

Array::~Array() { removeAllObjects(); }

// The result is autoreleased, so a caller that keeps it must retain it before the pool drains.
Array* Array::create() {
    auto* a = new Array;
    a->autorelease();
    return a;
}

Array* Array::createWithArray(const Array* other) {
    Array* a = create();
    if (other)
        for (Object* o : other->m_objects) a->addObject(o);
    return a;
}

Array* Array::createWithContentsOfFile(const std::string& nameOrPath) {
    return PropertyList::arrayFromFile(nameOrPath);
}

void Array::addObject(Object* object) { insertObject(object, m_objects.size()); }

void Array::insertObject(Object* object, std::size_t index) {
    if (!object) {
        Log::write("Array: null object refused");
        return;
    }
    // An index equal to the count is valid and appends, which addObject() relies on: with 3
    // objects, 3 is accepted and 4 refused.
    if (index > m_objects.size()) {
        Log::format("Array: insert at %zu beyond count %zu refused", index, m_objects.size());
        return;
    }
    object->retain();
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(index), object);
}

Object* Array::objectAtIndex(std::size_t index) const { return index < m_objects.size() ? m_objects[index] : nullptr; }

void Array::removeObject(Object* object) {
    // Takes out the first occurrence only; duplicates further on stay.
    std::size_t at = indexOfObject(object);
    if (at != npos) removeObjectAtIndex(at);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= m_objects.size()) return;
    Object* o = m_objects[index];
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    // Comes after the erase because the release may run a destructor that uses this array again.
    o->release();
}

void Array::removeAllObjects() {
    // Emptied before the releases for the same reason: a destructor that comes back finds a
    // consistent, empty list.
    std::vector<Object*> old;
    old.swap(m_objects);
    for (Object* o : old) o->release();
}

std::size_t Array::indexOfObject(const Object* object) const {
    auto it = std::find(m_objects.begin(), m_objects.end(), object);
    return it == m_objects.end() ? npos : static_cast<std::size_t>(it - m_objects.begin());
}

} // namespace engine
