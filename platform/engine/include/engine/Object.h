// The reference-counted base of every engine object.
//
// An object starts with one reference owned by whoever created it. release()
// drops a reference and deletes the object when none is left; autorelease()
// hands one reference to the current autorelease pool, which releases it when
// the pool drains (the director drains the current pool at the end of every
// frame). Every object also has an id, never reused, that stays answerable
// after the object died: code that keeps a pointer across frames without
// owning a reference keeps the id and asks isAlive() first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Object {
public:
    using Id = std::uint64_t;

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Reference counting -------------------------------------------------
    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the current pool; returns this for chaining.
    Object* autorelease();
    unsigned retainCount() const { return m_references; }

    // Identity ------------------------------------------------------------
    Id objectId() const { return m_id; }
    // True while an object with this id exists.
    static bool isAlive(Id id);
    // The live object with this id, or null.
    static Object* find(Id id);
    // Number of live engine objects (for leak checks in tests).
    static std::size_t liveCount();

private:
    unsigned m_references = 1;
    Id m_id;
};

// Two-phase creation helper: takes a new object, runs init, and returns it
// autoreleased, or deletes it and returns null when init fails.
template <class T, class Init> T* createAutoreleased(T* object, Init&& init) {
    if (!init(*object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Null-safe helpers for owned pointers held in members.
inline void safeRetain(Object* o) {
    if (o) o->retain();
}
inline void safeRelease(Object* o) {
    if (o) o->release();
}

// Replaces an owned pointer: retains the new object first, so assigning the
// same object is safe.
template <class T, class U> void assignRetained(T*& slot, U* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine
