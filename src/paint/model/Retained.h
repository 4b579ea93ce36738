// A reference to an engine object held by a delayed call or a callback that
// may outlive its owner's own reference: the object stays alive until the
// holder goes. GL thread.
#pragma once

#include <memory>

namespace painting {

template <class T> std::shared_ptr<T> retained(T* object) {
    if (object != nullptr) object->retain();
    return std::shared_ptr<T>(object, [](T* held) {
        if (held != nullptr) held->release();
    });
}

} // namespace painting
