// A boxed bool.
#pragma once

#include "engine/BoxedValue.h"

namespace engine {

class Bool final : public BoxedValue<Bool, bool> {
public:
    using BoxedValue::BoxedValue;
};

} // namespace engine
