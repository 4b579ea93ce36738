/*
 * Keeps a process-wide table of reset functions that hook objects enter on construction and leave
 * on destruction. A run copies the table under its mutex, sorts the copy and calls the functions
 * with the mutex released.
 */
#include "core/testing/ResetForTests.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

namespace NQS {

namespace {

struct Hook {
    ResetLayer layer;
    std::string name;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    // Ids only grow, so they also record the order of registration.
    unsigned long nextId = 1;
    std::map<unsigned long, Hook> hooks;
};

// Never destroyed: static hook objects of other files unregister during exit,
// in an order nobody controls.
Registry& registry() {
    // Built on first use, so a static hook in another source file can register whatever the order
    // of static initialization.
    static Registry* const instance = new Registry();
    return *instance;
}

// Higher layers first, then by name, then by registration.
std::vector<Hook> hooksInRunOrder() {
    Registry& r = registry();
    std::vector<std::pair<unsigned long, Hook>> entries;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        entries.assign(r.hooks.begin(), r.hooks.end());
    }
    // The layer is negated to sort downwards while name and id sort upwards: paint, the last
    // enumerator, gives -7 and comes before core at 0.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(-static_cast<int>(a.second.layer), std::cref(a.second.name), a.first) <
               std::make_tuple(-static_cast<int>(b.second.layer), std::cref(b.second.name), b.first);
    });
    std::vector<Hook> ordered;
    ordered.reserve(entries.size());
    for (auto& entry : entries) ordered.push_back(std::move(entry.second));
    return ordered;
}

} // namespace

ResetForTestsHook::ResetForTestsHook(ResetLayer layer, std::string name, std::function<void()> reset) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    m_id = r.nextId++;
    r.hooks.emplace(m_id, Hook{layer, std::move(name), std::move(reset)});
}

ResetForTestsHook::~ResetForTestsHook() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.hooks.erase(m_id);
}

void resetLibraryForTests() {
    for (const Hook& hook : hooksInRunOrder()) {
        // Calling an empty std::function would throw, so such a hook is passed over.
        if (hook.reset) hook.reset();
    }
}

std::vector<std::string> resetForTestsHookNames() {
    std::vector<std::string> names;
    for (const Hook& hook : hooksInRunOrder()) names.push_back(hook.name);
    return names;
}

} // namespace NQS
