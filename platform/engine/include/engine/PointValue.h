// A boxed point, for containers and notification payloads.
#pragma once

#include "engine/Object.h"
#include "engine/Point.h"

namespace engine {

class PointValue : public Object {
public:
    explicit PointValue(const Point& value = {}) : m_value(value) {}
    static PointValue* create(const Point& value) {
        auto* o = new PointValue(value);
        o->autorelease();
        return o;
    }
    const Point& getValue() const { return m_value; }
    void setValue(const Point& value) { m_value = value; }

private:
    Point m_value;
};

} // namespace engine
