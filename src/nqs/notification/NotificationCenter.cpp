#include "nqs/notification/NotificationCenter.h"

#include "core/log/qvAssert.h"
#include "core/testing/ResetForTests.h"

namespace NQS {

NotificationCenter NotificationCenter::m_sharedInstance;

namespace {
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::NotificationCenter",
                                   [] { NotificationCenter::resetForTests(); });
}

void NotificationCenter::resetForTests() {
    NotificationCenter& shared = m_sharedInstance;
    LockGuard guard(shared.m_mutex);
    shared.m_notificationsDictionary.clear();
    shared.m_observersDictionary.clear();
}

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter() {
    LockGuard guard(m_mutex);
    m_notificationsDictionary.clear();
    m_observersDictionary.clear();
}

bool NotificationCenter::addObserver(const std::string& name, void* owner, NotificationCallback callback) {
    if (name.empty() || !owner) return false;
    LockGuard guard(m_mutex);
    auto& owners = m_notificationsDictionary[name];
    const bool added = owners.emplace(owner, Registration{std::move(callback), m_lastRegistrationId + 1}).second;
    if (!added) return false;
    ++m_lastRegistrationId;
    const bool insertedSuccessfully = m_observersDictionary[owner].insert(name).second;
    NQS_ASSERT(insertedSuccessfully);
    return true;
}

NotificationRegistration NotificationCenter::observe(const std::string& name, void* owner,
                                                     NotificationCallback callback) {
    LockGuard guard(m_mutex);
    if (!NotificationCenter::addObserver(name, owner, std::move(callback))) return {};
    return NotificationRegistration(this, m_alive, name, owner, m_lastRegistrationId);
}

void NotificationCenter::removeObserver(void* owner) {
    LockGuard guard(m_mutex);
    auto observersDictIter = m_observersDictionary.find(owner);
    if (observersDictIter == m_observersDictionary.end()) return;
    for (const std::string& name : observersDictIter->second) {
        auto notifDictItr = m_notificationsDictionary.find(name);
        NQS_ASSERT(notifDictItr != m_notificationsDictionary.end());
        const size_t erasedCount = notifDictItr->second.erase(owner);
        NQS_ASSERT(erasedCount > 0);
        if (notifDictItr->second.empty()) m_notificationsDictionary.erase(notifDictItr);
    }
    m_observersDictionary.erase(observersDictIter);
}

void NotificationCenter::removeObserver(void* owner, const std::string& name) {
    LockGuard guard(m_mutex);
    auto notifDictItr = m_notificationsDictionary.find(name);
    if (notifDictItr == m_notificationsDictionary.end() || notifDictItr->second.erase(owner) == 0) return;
    auto observersDictIter = m_observersDictionary.find(owner);
    NQS_ASSERT(observersDictIter != m_observersDictionary.end());
    const size_t erasedCount = observersDictIter->second.erase(name);
    NQS_ASSERT(erasedCount > 0);
    if (observersDictIter->second.empty()) m_observersDictionary.erase(observersDictIter);
    if (notifDictItr->second.empty()) m_notificationsDictionary.erase(notifDictItr);
}

void NotificationCenter::removeRegistration(void* owner, const std::string& name, std::uint64_t id) {
    LockGuard guard(m_mutex);
    auto notifDictItr = m_notificationsDictionary.find(name);
    if (notifDictItr == m_notificationsDictionary.end()) return;
    auto registration = notifDictItr->second.find(owner);
    if (registration == notifDictItr->second.end() || registration->second.id != id) return;
    NotificationCenter::removeObserver(owner, name);
}

void NotificationCenter::postNotification(const std::string& name, void* target) {
    postNotification(name, NotificationData(), target);
}

void NotificationCenter::postNotification(const std::string& id, const NotificationData& data, void* target) {
    NQS_ASSERT(!id.empty());
    LockGuard guard(m_mutex);
    auto notifDictItr = m_notificationsDictionary.find(id);
    if (notifDictItr == m_notificationsDictionary.end()) return;
    auto observer = notifDictItr->second.begin();
    while (true) {
        void* const owner = observer->first;
        if (!target || target == owner) {
            // Call a copy: the callback may remove its own registration.
            NotificationCallback callback = observer->second.callback;
            callback(id, data);
        }
        // Look again: the callback may have changed the registrations.
        notifDictItr = m_notificationsDictionary.find(id);
        if (notifDictItr == m_notificationsDictionary.end()) return;
        observer = notifDictItr->second.upper_bound(owner);
        if (observer == notifDictItr->second.end()) return;
    }
}

int NotificationCenter::getRegisteredNotificationsCount() {
    // Locked although the counts are only diagnostics: walking a map that
    // another thread changes could crash.
    LockGuard guard(m_mutex);
    return static_cast<int>(m_notificationsDictionary.size());
}

int NotificationCenter::getObserverObjectsCount() {
    LockGuard guard(m_mutex);
    return static_cast<int>(m_observersDictionary.size());
}

int NotificationCenter::getTotalRegistrationsCount() {
    LockGuard guard(m_mutex);
    int total = 0;
    for (const auto& entry : m_notificationsDictionary) total += static_cast<int>(entry.second.size());
    return total;
}

NotificationRegistration::NotificationRegistration(NotificationRegistration&& other) noexcept
    : m_center(other.m_center), m_centerAlive(std::move(other.m_centerAlive)), m_name(std::move(other.m_name)),
      m_owner(other.m_owner), m_id(other.m_id) {
    other.m_id = 0;
}

NotificationRegistration& NotificationRegistration::operator=(NotificationRegistration&& other) noexcept {
    if (this != &other) {
        reset();
        m_center = other.m_center;
        m_centerAlive = std::move(other.m_centerAlive);
        m_name = std::move(other.m_name);
        m_owner = other.m_owner;
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

void NotificationRegistration::reset() {
    if (m_id == 0) return;
    const std::uint64_t id = m_id;
    m_id = 0;
    if (m_centerAlive.lock()) m_center->removeRegistration(m_owner, m_name, id);
    m_centerAlive.reset();
}

} // namespace NQS
