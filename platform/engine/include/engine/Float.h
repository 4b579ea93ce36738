// A boxed float, for containers and notification payloads.
#pragma once

#include "engine/Object.h"

namespace engine {

class Float : public Object {
public:
    explicit Float(float value = {}) : m_value(value) {}
    static Float* create(float value) {
        auto* o = new Float(value);
        o->autorelease();
        return o;
    }
    float getValue() const { return m_value; }
    void setValue(float value) { m_value = value; }

private:
    float m_value;
};

} // namespace engine
