// Cross-casts for the screens' per-node look-ups (a node's property store, a
// sprite's loading interface, a screen's root layer), answered exactly as
// dynamic_cast answers them but found once for each dynamic type. These
// look-ups run over whole trees at every screen entry, and a cross-cast
// through the node classes' many bases compares type names at each base it
// passes.
//
// Where the target lies relative to the pointer depends only on the object's
// dynamic type and on which of its subobjects the pointer names (its offset
// from the whole object), so that pair is the key and the offset (or "none")
// the answer. This holds for classes without virtual bases, as all of the
// engine's and the framework's node classes are. Each thread keeps its own
// table (nodes live on the GL thread), so there is no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace nodecast {

namespace detail {

struct Key {
    const std::type_info* type;
    std::ptrdiff_t fromWhole;
    bool operator==(const Key& other) const { return type == other.type && fromWhole == other.fromWhole; }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<const void*>()(key.type) ^ (std::hash<std::ptrdiff_t>()(key.fromWhole) << 1);
    }
};

constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

} // namespace detail

// dynamic_cast<To*>(object), null for null.
template <class To, class From> To* cast(From* object) {
    static_assert(std::is_polymorphic_v<From>, "a cross-cast needs a polymorphic source");
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "a cast cannot drop const");
    if (object == nullptr) return nullptr;
    thread_local std::unordered_map<detail::Key, std::ptrdiff_t, detail::KeyHash> offsets;
    const char* self = reinterpret_cast<const char*>(object);
    const char* whole = static_cast<const char*>(dynamic_cast<const void*>(object));
    const detail::Key key{&typeid(*object), self - whole};
    auto found = offsets.find(key);
    if (found == offsets.end()) {
        To* target = dynamic_cast<To*>(object);
        const std::ptrdiff_t offset = target != nullptr ? reinterpret_cast<const char*>(target) - self : detail::kNone;
        found = offsets.emplace(key, offset).first;
    }
    if (found->second == detail::kNone) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    return reinterpret_cast<To*>(reinterpret_cast<Byte*>(object) + found->second);
}

} // namespace nodecast
