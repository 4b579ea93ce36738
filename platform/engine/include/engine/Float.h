// A boxed float.
#pragma once

#include "engine/BoxedValue.h"

namespace engine {

class Float final : public BoxedValue<Float, float> {
public:
    using BoxedValue::BoxedValue;
};

} // namespace engine
