// A boxed int.
#pragma once

#include "engine/BoxedValue.h"

namespace engine {

class Integer final : public BoxedValue<Integer, int> {
public:
    using BoxedValue::BoxedValue;
};

} // namespace engine
