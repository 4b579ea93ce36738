// A boxed bool, for containers and notification payloads.
#pragma once

#include "engine/Object.h"

namespace engine {

class Bool : public Object {
public:
    explicit Bool(bool value = {}) : m_value(value) {}
    static Bool* create(bool value) {
        auto* o = new Bool(value);
        o->autorelease();
        return o;
    }
    bool getValue() const { return m_value; }
    void setValue(bool value) { m_value = value; }

private:
    bool m_value;
};

} // namespace engine
