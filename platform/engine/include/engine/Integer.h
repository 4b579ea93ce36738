// A boxed int, for containers and notification payloads.
#pragma once

#include "engine/Object.h"

namespace engine {

class Integer : public Object {
public:
    explicit Integer(int value = {}) : m_value(value) {}
    static Integer* create(int value) {
        auto* o = new Integer(value);
        o->autorelease();
        return o;
    }
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    int m_value;
};

} // namespace engine
