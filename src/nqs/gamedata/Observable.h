// Callbacks registered by owner (an opaque handle, never dereferenced),
// called in ascending order of the owner's address. A callback may remove
// itself or others while being called; removed ones are not called later in
// the same delivery.
#pragma once

#include <functional>
#include <map>

namespace NQS {

template <typename Argument> class Observable {
public:
    using Callback = std::function<void(Argument&)>;

    // false, and nothing stored, when owner is null or already registered.
    bool addObserver(const void* owner, Callback callback) {
        if (owner == nullptr || !callback) {
            return false;
        }
        return m_observers.emplace(owner, std::move(callback)).second;
    }

    void removeObserver(const void* owner) { m_observers.erase(owner); }

    void notify(Argument& argument) {
        auto itr = m_observers.begin();
        while (itr != m_observers.end()) {
            const void* owner = itr->first;
            Callback callback = itr->second; // the copy survives its own removal
            callback(argument);
            itr = m_observers.upper_bound(owner);
        }
    }

    bool empty() const { return m_observers.empty(); }

private:
    std::map<const void*, Callback> m_observers;
};

} // namespace NQS
