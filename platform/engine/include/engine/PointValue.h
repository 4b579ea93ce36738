// A boxed point.
#pragma once

#include "engine/BoxedValue.h"
#include "engine/Point.h"

namespace engine {

class PointValue final : public BoxedValue<PointValue, Point> {
public:
    using BoxedValue::BoxedValue;
};

} // namespace engine
