// An ordered list of engine objects; holds one reference to each.
#pragma once

#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {

class Array : public Object {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    Array() = default;
    ~Array() override;

    static Array* create();
    // Shallow copy (an empty array when other is null).
    static Array* createWithArray(const Array* other);
    // Loads an XML property list whose root is an array; null on failure.
    static Array* createWithContentsOfFile(const std::string& nameOrPath);

    // Null objects are refused with a log line.
    void addObject(Object* object);
    // index may equal count() (append); beyond that the call is refused.
    void insertObject(Object* object, std::size_t index);
    // Null when index is out of range.
    Object* objectAtIndex(std::size_t index) const;
    Object* lastObject() const { return m_objects.empty() ? nullptr : m_objects.back(); }
    // Removes the first occurrence.
    void removeObject(Object* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();
    // Room for count objects in all, so that filling up to it moves nothing.
    void reserve(std::size_t count) { m_objects.reserve(count); }

    std::size_t count() const { return m_objects.size(); }
    bool containsObject(const Object* object) const { return indexOfObject(object) != npos; }
    std::size_t indexOfObject(const Object* object) const;

    // Transient: invalidated by any change.
    const std::vector<Object*>& objects() const { return m_objects; }
    std::vector<Object*>::const_iterator begin() const { return m_objects.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_objects.end(); }

private:
    std::vector<Object*> m_objects;
};

} // namespace engine
