// The system's synchronous publish/subscribe hub (not the engine's own
// notification centre): named notifications delivered at once, on the
// posting thread, to the callbacks registered under the name.
//
// A registration is the pair (name, owner); the owner is an opaque handle
// (normally the observer's own object pointer) that is never dereferenced.
// Every observer removes its registrations before its owner goes away: an
// observer that registers with a `this` keeps the NotificationRegistration
// that observe() returns as a member, and the removal follows its lifetime.
#pragma once

#include "nqs/notification/RecursiveMutex.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Dictionary;
}

namespace NQS {

// The payload of a notification; never copied or kept by the centre.
struct NotificationData {
    NotificationData(engine::Dictionary* dictionary_ = nullptr, void* object_ = nullptr)
        : dictionary(dictionary_), object(object_) {}
    // Named values, owned by the poster (normally autoreleased, alive until the
    // post returns); may be null. By convention it also carries the
    // notification's name under "notificationId"; the centre reads no key.
    engine::Dictionary* dictionary;
    // The poster's object (such as the score that changed); may be null.
    void* object;
};

// Called with (notification name, payload); the name and payload are
// transient: copy what must outlive the call.
using NotificationCallback = std::function<void(const std::string&, const NotificationData&)>;

class NotificationCenter;

// One (name, owner) registration, removed when this object is destroyed or
// reset. Movable, not copyable; an empty one (default-built, moved from, or
// returned for a registration the centre refused) removes nothing. It removes
// only the registration it made: if that one was already removed (through
// removeObserver) and the pair registered again by other means, the new one
// stays. Outliving its centre is harmless: it then removes nothing.
class NotificationRegistration {
public:
    NotificationRegistration() = default;
    ~NotificationRegistration() { reset(); }
    NotificationRegistration(NotificationRegistration&& other) noexcept;
    NotificationRegistration& operator=(NotificationRegistration&& other) noexcept;
    NotificationRegistration(const NotificationRegistration&) = delete;
    NotificationRegistration& operator=(const NotificationRegistration&) = delete;

    // Removes the registration now; the object is empty afterwards.
    void reset();
    // Whether it holds a registration (which may since have been removed
    // through removeObserver).
    explicit operator bool() const { return m_id != 0; }

private:
    friend class NotificationCenter;
    NotificationRegistration(NotificationCenter* center, std::weak_ptr<void> centerAlive, std::string name, void* owner,
                             std::uint64_t id)
        : m_center(center), m_centerAlive(std::move(centerAlive)), m_name(std::move(name)), m_owner(owner), m_id(id) {}

    NotificationCenter* m_center = nullptr;
    std::weak_ptr<void> m_centerAlive; // expires with the centre
    std::string m_name;
    void* m_owner = nullptr;
    std::uint64_t m_id = 0; // 0: empty
};

class NotificationCenter {
public:
    // The one centre of the system. Tests may build their own.
    static NotificationCenter m_sharedInstance;
    // Drops every registration of the shared centre.
    static void resetForTests();

    NotificationCenter();
    virtual ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // False, storing nothing, for an empty name, a null owner or a pair that
    // is already registered (the first callback stays).
    virtual bool addObserver(const std::string& name, void* owner, NotificationCallback callback);
    // As addObserver, the registration being removed when the returned object
    // goes; an empty object when addObserver would return false. Keep it:
    // a discarded result removes the registration at once.
    [[nodiscard]] NotificationRegistration observe(const std::string& name, void* owner, NotificationCallback callback);
    // Every registration of owner; nothing when it has none.
    virtual void removeObserver(void* owner);
    // The one registration (name, owner); nothing when absent.
    virtual void removeObserver(void* owner, const std::string& name);

    // Calls the callbacks of name in ascending order of the owner's address
    // (only target's when target is not null) and returns when all returned.
    // The centre's lock is held throughout, so callbacks may add, remove
    // (themselves or others) and post, nested posts being delivered at once;
    // other threads wait until the outermost delivery ends. A registration
    // removed before its turn is skipped; one added during the delivery is
    // called only if its owner sorts after the owner being served. An
    // exception from a callback ends the delivery and passes to the poster.
    // An empty name is a programming error (NQS::qv_assert "!id.empty()").
    virtual void postNotification(const std::string& name, void* target = nullptr);
    virtual void postNotification(const std::string& name, const NotificationData& data, void* target = nullptr);

    // A diagnostic tap that sees every post's name and data (under the
    // centre's lock, before the delivery; observers or none); delivery is
    // unchanged. One tap at a time; an empty one removes it. The host sets it.
    void setPostTap(NotificationCallback tap);

    // Names with at least one registration.
    int getRegisteredNotificationsCount();
    // Distinct owners with at least one registration.
    int getObserverObjectsCount();
    // (name, owner) registrations.
    int getTotalRegistrationsCount();

private:
    friend class NotificationRegistration;

    struct Registration {
        void* owner;
        std::uint64_t id; // never 0; tells a NotificationRegistration its own entry
        NotificationCallback callback;
        bool removed; // removed while a delivery of its name was running
    };

    // The registrations of one name in ascending owner order. Each sits in
    // its own allocation, so a callback that is running stays where it is
    // while others are added. A removal during a delivery of the name only
    // marks the entry (the callback may be the one running); the outermost
    // delivery drops the marked entries when it ends. A channel stays when
    // its last observer goes: the screens observe the same names again at
    // every switch, and the names are the program's own, so few.
    struct Channel {
        std::vector<std::unique_ptr<Registration>> registrations;
        int live = 0;                 // entries not marked removed
        int deliveries = 0;           // deliveries of this name running (nested ones too)
        std::uint64_t insertions = 0; // tells a running delivery that entries moved
    };
    class Delivery;

    // The registration (name, owner) if its id is still id.
    void removeRegistration(void* owner, const std::string& name, std::uint64_t id);
    // Removes the live entry of owner from the name's channel, and the
    // channel once it is empty and no delivery runs; false when absent.
    bool removeFromChannel(const std::string& name, void* owner);
    static std::vector<std::unique_ptr<Registration>>::iterator liveEntry(Channel& channel, void* owner);
    // Drops the marked entries, and the channel when nothing is left.
    void deliveryEnded(const std::string& name, Channel& channel);

    // (name, owner) is live in the channel of name exactly when name is in
    // owner's set below; no channel without live entries is kept outside a
    // delivery, and no empty name set is ever kept.
    std::unordered_map<std::string, std::unique_ptr<Channel>> m_channels;
    std::map<void*, std::set<std::string>> m_observersDictionary;
    std::uint64_t m_lastRegistrationId = 0;
    RecursiveMutex m_mutex;         // guards the channels, the owners' sets and the last id
    NotificationCallback m_postTap; // guarded by m_mutex
    // Expires when the centre is destroyed, so a registration that outlives
    // it knows not to reach it.
    std::shared_ptr<void> m_alive{std::make_shared<char>(0)};
};

} // namespace NQS
