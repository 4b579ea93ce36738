// A dictionary of engine objects under text keys, in a stable order.
//
// Keys keep the order in which they were first set: replacing the object of
// an existing key keeps its place, removing a key closes the gap. The
// dictionary holds one reference to each object. Copies are shallow: the
// copy shares (and retains) the same objects.
#pragma once

#include "engine/Object.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class String;

class Dictionary : public Object {
public:
    using Entry = std::pair<std::string, Object*>;

    Dictionary() = default;
    ~Dictionary() override;

    static Dictionary* create();
    // A shallow copy of other (an empty dictionary when other is null).
    static Dictionary* createWithDictionary(const Dictionary* other);
    // Loads an XML property list whose root is a dictionary (see
    // PropertyList.h); null when the file is missing or malformed.
    static Dictionary* createWithContentsOfFile(const std::string& nameOrPath);

    // A null object is refused with a log line (use removeObjectForKey).
    void setObject(Object* object, const std::string& key);
    Object* objectForKey(const std::string& key) const;
    // The object under key when it is a String, else null.
    String* valueForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const { return find(key) != kMissing; }
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    // Room for count entries in all, so that filling up to it moves nothing.
    void reserve(std::size_t count);

    std::size_t count() const { return m_entries.size(); }
    // Keys in order.
    std::vector<std::string> allKeys() const;
    // Entries in order; transient: invalidated by any change.
    const std::vector<Entry>& entries() const { return m_entries; }

    // Autoreleased shallow copy.
    Dictionary* copy() const;

private:
    // A small dictionary (most of a property list's) is searched in order;
    // past kIndexFrom entries an index of positions takes over.
    static constexpr std::size_t kIndexFrom = 8;
    static constexpr std::size_t kMissing = std::size_t(-1);
    std::size_t find(const std::string& key) const; // position in m_entries, or kMissing

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index; // key -> position; empty while searched in order
};

} // namespace engine
