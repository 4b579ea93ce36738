// The engine's own notification centre: named notifications delivered at
// once, on the posting thread, to the observers registered under that name,
// in registration order.
//
// A target is only a key for removal (any pointer, not retained). One target
// observes a name at most once: adding again is ignored. Observers added
// while a notification is being delivered are not called for it; observers
// removed during a delivery are not called after their removal.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

class NotificationCenter {
public:
    using Callback = std::function<void(Object* object)>;

    static NotificationCenter& instance();
    // Drops every observer (for tests).
    static void resetForTests();

    void addObserver(const void* target, Callback callback, const std::string& name);
    void removeObserver(const void* target, const std::string& name);
    // Removes every registration of target; returns how many there were.
    std::size_t removeAllObservers(const void* target);
    // object may be null; it is retained while the notification is delivered.
    void postNotification(const std::string& name, Object* object = nullptr);

    std::size_t observerCount(const std::string& name) const;

private:
    NotificationCenter() = default;
    struct Observer {
        const void* target;
        Callback callback;
        std::string name;
        bool removed = false;
    };
    void sweep();
    std::vector<Observer> m_observers; // registration order
    int m_delivering = 0;
};

} // namespace engine
