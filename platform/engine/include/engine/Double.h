// A boxed double.
#pragma once

#include "engine/BoxedValue.h"

namespace engine {

class Double final : public BoxedValue<Double, double> {
public:
    using BoxedValue::BoxedValue;
};

} // namespace engine
