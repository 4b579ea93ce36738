// A registry of listeners, newest first, each with a name and an owned flag.
//
// Delivery walks a snapshot of the registry and hands a listener the event
// only while it is still registered: a listener may remove itself or another
// one (or be destroyed and detach itself) from inside a delivery, and the
// removed one is never called again. A listener attached during a delivery
// hears the next event, not the current one. GL thread only.
#pragma once

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace Morvable {

template <typename Listener, typename Key> class ListenerManager {
public:
    ListenerManager() = default;
    ListenerManager(const ListenerManager&) = delete;
    ListenerManager& operator=(const ListenerManager&) = delete;

    // Deletes the owned listeners (taken out of the registry first, so a
    // listener that detaches itself in its destructor finds nothing to do).
    virtual ~ListenerManager() {
        std::list<Entry> entries;
        entries.swap(m_entries);
        for (Entry& entry : entries) {
            if (entry.owned) delete entry.listener;
        }
    }

    // A null listener is ignored; otherwise the listener goes to the front,
    // so the newest hears events first. The name is kept with the entry and
    // plays no further role. Attaching the same listener twice makes two
    // entries (and two deliveries).
    void attachListener(Listener* listener, const Key& name, bool owned) {
        if (listener == nullptr) return;
        m_entries.push_front(Entry{listener, name, owned, ++m_lastSerial});
    }

    // Removes the listener's first entry (its owned flag no longer counts:
    // the caller has it back). Nothing when it is not attached.
    void removeListener(Listener* listener) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->listener == listener) {
                m_entries.erase(it);
                return;
            }
        }
    }

    bool isAttached(const Listener* listener) const {
        for (const Entry& entry : m_entries) {
            if (entry.listener == listener) return true;
        }
        return false;
    }

    // The listeners in registry order (newest first); transient, do not store.
    std::vector<Listener*> listeners() const {
        std::vector<Listener*> all;
        all.reserve(m_entries.size());
        for (const Entry& entry : m_entries) all.push_back(entry.listener);
        return all;
    }

protected:
    // Calls visit(listener) for each entry in registry order, skipping every
    // entry removed since the walk began.
    template <typename Visit> void forEachListener(Visit&& visit) {
        std::vector<std::uint64_t> serials;
        serials.reserve(m_entries.size());
        for (const Entry& entry : m_entries) serials.push_back(entry.serial);
        for (std::uint64_t serial : serials) {
            Listener* listener = find(serial);
            if (listener != nullptr) visit(*listener);
        }
    }

    // Removes every entry of the listener (the listener is going away).
    void removeAllEntriesOf(const Listener* listener) {
        m_entries.remove_if([listener](const Entry& entry) { return entry.listener == listener; });
    }

private:
    struct Entry {
        Listener* listener; // never null
        Key name;
        bool owned;
        std::uint64_t serial; // unique per attach, never reused
    };

    Listener* find(std::uint64_t serial) const {
        for (const Entry& entry : m_entries) {
            if (entry.serial == serial) return entry.listener;
        }
        return nullptr;
    }

    std::list<Entry> m_entries;
    std::uint64_t m_lastSerial = 0;
};

} // namespace Morvable
