// The system's synchronous publish/subscribe hub (not the engine's own
// notification centre): named notifications delivered at once, on the
// posting thread, to the callbacks registered under the name.
//
// A registration is the pair (name, owner); the owner is an opaque handle
// (normally the observer's own object pointer) that is never dereferenced.
// Every observer removes its registrations before its owner goes away.
#pragma once

#include "nqs/notification/RecursiveMutex.h"

#include <functional>
#include <map>
#include <set>
#include <string>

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

class NotificationCenter {
public:
    // The one centre of the system. Tests may build their own.
    static NotificationCenter m_sharedInstance;

    NotificationCenter();
    virtual ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // False, storing nothing, for an empty name, a null owner or a pair that
    // is already registered (the first callback stays).
    virtual bool addObserver(const std::string& name, void* owner, NotificationCallback callback);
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

    // Names with at least one registration.
    int getRegisteredNotificationsCount();
    // Distinct owners with at least one registration.
    int getObserverObjectsCount();
    // (name, owner) registrations.
    int getTotalRegistrationsCount();

private:
    // (name, owner) is here exactly when name is in owner's set below; no
    // empty owner map and no empty name set is ever kept.
    std::map<std::string, std::map<void*, NotificationCallback>> m_notificationsDictionary;
    std::map<void*, std::set<std::string>> m_observersDictionary;
    RecursiveMutex m_mutex; // guards both maps
};

} // namespace NQS
