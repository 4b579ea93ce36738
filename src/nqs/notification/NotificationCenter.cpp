/*
 * Delivers named notifications synchronously to callbacks held in one channel per name, each
 * channel sorted by owner address. A second index, from owner to names, lets everything of one
 * owner be removed without scanning the channels, so adding and removing must change both under
 * the same recursive mutex. A post counts itself on its channel. While that count is above zero,
 * removals only mark entries, and the end of the outermost delivery sweeps the marked ones out. A
 * NotificationRegistration refers back to its entry by id, which keeps it from removing a later
 * one.
 */
#include "nqs/notification/NotificationCenter.h"

#include "core/log/qvAssert.h"
#include "core/testing/ResetForTests.h"

#include <algorithm>

namespace NQS {

NotificationCenter NotificationCenter::m_sharedInstance;

namespace {
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::NotificationCenter",
                                   [] { NotificationCenter::resetForTests(); });
}

void NotificationCenter::resetForTests() {
    NotificationCenter& shared = m_sharedInstance;
    LockGuard guard(shared.m_mutex);
    // The id counter is left alone, so a NotificationRegistration made before the reset can't
    // match an entry made after it.
    shared.m_channels.clear();
    shared.m_observersDictionary.clear();
    shared.m_postTap = nullptr;
}

void NotificationCenter::setPostTap(NotificationCallback tap) {
    LockGuard guard(m_mutex);
    m_postTap = std::move(tap);
}

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter() {
    LockGuard guard(m_mutex);
    m_channels.clear();
    m_observersDictionary.clear();
}

namespace {

// Binary search for the first entry sorting after owner. With owners 10, 20, 20, 30 and owner 20
// this gives index 3, while firstAtOrAfter gives 1. std::less is used because it orders unrelated
// pointers consistently, which the built-in < does not promise.
template <typename Entries> auto firstAfter(Entries& entries, void* owner) {
    return std::upper_bound(entries.begin(), entries.end(), owner,
                            [](void* o, const auto& entry) { return std::less<void*>()(o, entry->owner); });
}

template <typename Entries> auto firstAtOrAfter(Entries& entries, void* owner) {
    return std::lower_bound(entries.begin(), entries.end(), owner,
                            [](const auto& entry, void* o) { return std::less<void*>()(entry->owner, o); });
}

} // namespace

// At most one entry can match, since addObserver refuses a pair that is still live. The caller
// must hold the mutex.
std::vector<std::unique_ptr<NotificationCenter::Registration>>::iterator NotificationCenter::liveEntry(Channel& channel,
                                                                                                       void* owner) {
    auto& entries = channel.registrations;
    // Entries marked removed may share the owner with the live one.
    for (auto entry = firstAtOrAfter(entries, owner); entry != entries.end() && (*entry)->owner == owner; ++entry)
        if (!(*entry)->removed) return entry;
    return entries.end();
}

bool NotificationCenter::addObserver(const std::string& name, void* owner, NotificationCallback callback) {
    // A null owner could not be addressed by a post, where a null target stands for all owners.
    if (name.empty() || !owner) return false;
    LockGuard guard(m_mutex);
    std::unique_ptr<Channel>& channel = m_channels[name];
    if (!channel) channel = std::make_unique<Channel>();
    auto& entries = channel->registrations;
    if (liveEntry(*channel, owner) != entries.end()) return false;
    // Inserted behind every entry of the same owner, marked ones included, which keeps the order
    // the binary searches need. The id is incremented before use, so the first is 1 and 0 stays
    // free to mean an empty registration.
    entries.insert(firstAfter(entries, owner), std::make_unique<Registration>(Registration{
                                                   owner, ++m_lastRegistrationId, std::move(callback), false}));
    ++channel->live;
    // Tells a delivery running further up the stack that its index may now point at another entry.
    ++channel->insertions;
    const bool insertedSuccessfully = m_observersDictionary[owner].insert(name).second;
    NQS_ASSERT(insertedSuccessfully);
    return true;
}

NotificationRegistration NotificationCenter::observe(const std::string& name, void* owner,
                                                     NotificationCallback callback) {
    // Held across both steps so that m_lastRegistrationId is still the id of this registration
    // when it is read. addObserver locks again, which the recursive mutex allows.
    LockGuard guard(m_mutex);
    if (!NotificationCenter::addObserver(name, owner, std::move(callback))) return {};
    return NotificationRegistration(this, m_alive, name, owner, m_lastRegistrationId);
}

// Updates the channel only. The callers hold the mutex and take the name out of the owner's set
// themselves.
bool NotificationCenter::removeFromChannel(const std::string& name, void* owner) {
    auto found = m_channels.find(name);
    if (found == m_channels.end()) return false;
    Channel& channel = *found->second;
    auto entry = liveEntry(channel, owner);
    if (entry == channel.registrations.end()) return false;
    // Lowered for marked entries too: the gap between live and the vector's size is how
    // deliveryEnded notices that there is something to sweep.
    --channel.live;
    if (channel.deliveries > 0) {
        // The callback may be the one running; the delivery drops it.
        (*entry)->removed = true;
        return true;
    }
    channel.registrations.erase(entry);
    return true;
}

void NotificationCenter::removeObserver(void* owner) {
    LockGuard guard(m_mutex);
    auto observersDictIter = m_observersDictionary.find(owner);
    if (observersDictIter == m_observersDictionary.end()) return;
    // Walking the set is fine here because removeFromChannel touches only the channels. The set
    // itself goes after the loop.
    for (const std::string& name : observersDictIter->second) {
        const bool removed = removeFromChannel(name, owner);
        NQS_ASSERT(removed);
    }
    m_observersDictionary.erase(observersDictIter);
}

void NotificationCenter::removeObserver(void* owner, const std::string& name) {
    LockGuard guard(m_mutex);
    if (!removeFromChannel(name, owner)) return;
    auto observersDictIter = m_observersDictionary.find(owner);
    NQS_ASSERT(observersDictIter != m_observersDictionary.end());
    const size_t erasedCount = observersDictIter->second.erase(name);
    NQS_ASSERT(erasedCount > 0);
    // An owner without names must not stay, as getObserverObjectsCount simply returns the size of
    // this map.
    if (observersDictIter->second.empty()) m_observersDictionary.erase(observersDictIter);
}

void NotificationCenter::removeRegistration(void* owner, const std::string& name, std::uint64_t id) {
    LockGuard guard(m_mutex);
    auto found = m_channels.find(name);
    if (found == m_channels.end()) return;
    auto entry = liveEntry(*found->second, owner);
    // If registration 5 was removed and the pair added again as 6, a late reset carrying 5 stops
    // here and leaves 6 in place.
    if (entry == found->second->registrations.end() || (*entry)->id != id) return;
    NotificationCenter::removeObserver(owner, name);
}

void NotificationCenter::deliveryEnded(const std::string&, Channel& channel) {
    // A nested post brings the count from 2 to 1 and returns: the outer delivery still walks the
    // vector by index, so nothing may be erased yet.
    if (--channel.deliveries > 0) return;
    if (channel.live != static_cast<int>(channel.registrations.size())) {
        auto& entries = channel.registrations;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& entry) { return entry->removed; }),
                      entries.end());
    }
}

// One delivery of a name: counted on its channel while it runs, also when a
// callback throws.
class NotificationCenter::Delivery {
public:
    Delivery(NotificationCenter& center, const std::string& name, Channel& channel)
        : m_center(center), m_name(name), m_channel(channel) {
        ++m_channel.deliveries;
    }
    ~Delivery() { m_center.deliveryEnded(m_name, m_channel); }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    NotificationCenter& m_center;
    const std::string& m_name;
    Channel& m_channel;
};

void NotificationCenter::postNotification(const std::string& name, void* target) {
    postNotification(name, NotificationData(), target);
}

void NotificationCenter::postNotification(const std::string& id, const NotificationData& data, void* target) {
    NQS_ASSERT(!id.empty());
    LockGuard guard(m_mutex);
    if (m_postTap) m_postTap(id, data);
    auto found = m_channels.find(id);
    if (found == m_channels.end() || found->second->live == 0) return;
    Channel& channel = *found->second; // stays while the delivery runs
    // Declared after the lock guard and so destroyed before it: the sweep still runs under the
    // lock.
    const Delivery delivery(*this, id, channel);
    auto& entries = channel.registrations;
    std::size_t next = target ? std::size_t(firstAtOrAfter(entries, target) - entries.begin()) : 0;
    std::uint64_t insertions = channel.insertions;
    while (next < entries.size()) {
        Registration& registration = *entries[next];
        // Entries are sorted by owner, so the first foreign one ends a targeted delivery.
        if (target && registration.owner != target) return;
        if (registration.removed) {
            ++next;
            continue;
        }
        // Removals during the call only mark entries and additions leave
        // this entry where it is, so the callback is called in place.
        registration.callback(id, data);
        // Without insertions the index still holds, as nothing is erased while the delivery count
        // is above zero.
        if (channel.insertions == insertions) {
            ++next;
        } else {
            // Entries were added: go on after this owner, wherever it now is.
            insertions = channel.insertions;
            // Example: owners 10, 20, 30, with 20 being served at index 1, and its callback adds 5
            // and 25. The vector is now 5, 10, 20, 25, 30 and the search gives index 3, so 25 and
            // 30 follow. Stepping to index 2 would call 20 a second time.
            next = std::size_t(firstAfter(entries, registration.owner) - entries.begin());
        }
    }
}

int NotificationCenter::getRegisteredNotificationsCount() {
    // Locked although the counts are only diagnostics: walking a map that
    // another thread changes could crash.
    LockGuard guard(m_mutex);
    int names = 0;
    // Channels outlast their last observer, so the size of the map would count too many.
    for (const auto& entry : m_channels) names += entry.second->live > 0 ? 1 : 0;
    return names;
}

int NotificationCenter::getObserverObjectsCount() {
    LockGuard guard(m_mutex);
    return static_cast<int>(m_observersDictionary.size());
}

int NotificationCenter::getTotalRegistrationsCount() {
    LockGuard guard(m_mutex);
    int total = 0;
    for (const auto& entry : m_channels) total += entry.second->live;
    return total;
}

NotificationRegistration::NotificationRegistration(NotificationRegistration&& other) noexcept
    : m_center(other.m_center), m_centerAlive(std::move(other.m_centerAlive)), m_name(std::move(other.m_name)),
      m_owner(other.m_owner), m_id(other.m_id) {
    // An id of 0 is what makes the source empty; reset looks at it before any other field.
    other.m_id = 0;
}

NotificationRegistration& NotificationRegistration::operator=(NotificationRegistration&& other) noexcept {
    // Without this test a self-move would drop the registration in reset.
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
    // Cleared before the removal, so a further reset finds the object already empty.
    m_id = 0;
    // m_center alone can't tell whether the centre still exists; the weak pointer can.
    if (m_centerAlive.lock()) m_center->removeRegistration(m_owner, m_name, id);
    m_centerAlive.reset();
}

} // namespace NQS
