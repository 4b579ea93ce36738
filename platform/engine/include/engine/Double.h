// A boxed double, for containers and notification payloads.
#pragma once

#include "engine/Object.h"

namespace engine {

class Double : public Object {
public:
    explicit Double(double value = {}) : m_value(value) {}
    static Double* create(double value) {
        auto* o = new Double(value);
        o->autorelease();
        return o;
    }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    double m_value;
};

} // namespace engine
