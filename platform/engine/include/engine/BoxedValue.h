// One value held by an engine object, for containers and notification
// payloads. Each boxed kind (Bool.h, Integer.h, Float.h, Double.h,
// PointValue.h) is its own class, so run-time kind checks tell them apart.
#pragma once

#include "engine/Object.h"

namespace engine {

template <class Self, class T> class BoxedValue : public Object {
public:
    explicit BoxedValue(const T& value = {}) : m_value(value) {}
    // Autoreleased.
    static Self* create(const T& value) {
        auto* o = new Self(value);
        o->autorelease();
        return o;
    }
    T getValue() const { return m_value; }
    void setValue(const T& value) { m_value = value; }

private:
    T m_value;
};

} // namespace engine
