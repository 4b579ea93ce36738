// Internal: the shared answer of actions that cannot be reversed.
#pragma once

#include "engine/Log.h"

namespace engine {

template <class T> T* noReverse(const char* action) {
    Log::format("%s has no reverse", action);
    return nullptr;
}

} // namespace engine
