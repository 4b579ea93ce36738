/*
 * Maps string keys to retained objects and keeps them in insertion order. The entries live in a
 * vector that is searched from the front while small; past kIndexFrom entries an index from key to
 * position takes over. Every change to the vector must therefore keep the index in step, as find()
 * trusts it whenever it isn't empty.
 */
#include "engine/Dictionary.h"

#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"

namespace engine {

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() {
    auto* d = new Dictionary;
    d->autorelease();
    return d;
}

Dictionary* Dictionary::createWithDictionary(const Dictionary* other) {
    Dictionary* d = create();
    if (other)
        for (const auto& [key, object] : other->m_entries) d->setObject(object, key);
    return d;
}

Dictionary* Dictionary::createWithContentsOfFile(const std::string& nameOrPath) {
    return PropertyList::dictionaryFromFile(nameOrPath);
}

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!object) {
        Log::format("Dictionary::setObject: null object for key '%s' refused", key.c_str());
        return;
    }
    // Retained before the old object is released, so setting the same object again under its key
    // can't destroy it.
    object->retain();
    const std::size_t at = find(key);
    if (at != kMissing) {
        Object*& slot = m_entries[at].second;
        slot->release();
        slot = object;
        return;
    }
    m_entries.emplace_back(key, object);
    // An existing index just gains the new entry; the entry that crosses the limit builds it for
    // all. Removals don't drop the index when the count falls below the limit again.
    if (!m_index.empty()) {
        m_index.emplace(key, m_entries.size() - 1);
    } else if (m_entries.size() > kIndexFrom) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    }
}

std::size_t Dictionary::find(const std::string& key) const {
    if (!m_index.empty()) {
        auto it = m_index.find(key);
        return it == m_index.end() ? kMissing : it->second;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first == key) return i;
    return kMissing;
}

Object* Dictionary::objectForKey(const std::string& key) const {
    const std::size_t at = find(key);
    return at == kMissing ? nullptr : m_entries[at].second;
}

// Null means either a missing key or an object that isn't a String.
String* Dictionary::valueForKey(const std::string& key) const { return dynamic_cast<String*>(objectForKey(key)); }

void Dictionary::removeObjectForKey(const std::string& key) {
    const std::size_t at = find(key);
    if (at == kMissing) return;
    Object* object = m_entries[at].second;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    if (!m_index.empty()) {
        m_index.erase(key);
        // Entries behind the gap have moved down by one: removing position 1 of 4 turns positions
        // 2 and 3 into 1 and 2.
        for (std::size_t i = at; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
    }
    object->release(); // last, in case its destructor looks at this dictionary
}

void Dictionary::removeAllObjects() {
    // Emptied before the releases, so a destructor that looks at this dictionary finds no dying
    // entries.
    std::vector<Entry> old;
    old.swap(m_entries);
    m_index.clear();
    for (auto& entry : old) entry.second->release();
}

void Dictionary::reserve(std::size_t count) {
    m_entries.reserve(count);
    if (count > kIndexFrom) m_index.reserve(count);
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries) keys.push_back(entry.first);
    return keys;
}

Dictionary* Dictionary::copy() const { return createWithDictionary(this); }

} // namespace engine
