// A hash dictionary of objects that remembers insertion order.
//
// Invariants: keys are all strings or all integers, fixed by the first
// insertion and never reset (not even when the dictionary empties); a key
// occurs once; no stored object is null. Every walk (allKeys, copies, the
// property-list writer, elements()) follows insertion order; replacing a
// key's object moves the key to the end.
#pragma once

#include "core/qvzorb/QVObject.h"
#include "core/qvzorb/QVString.h"

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qvzorb {

class QVArray;

// One entry, owned by its dictionary.
class QVDictElement {
public:
    QVDictElement(std::string key, QVObject* object);
    QVDictElement(int key, QVObject* object);

    // The whole key text (empty for an integer key).
    const std::string& getStrKey() const { return m_stringKey; }
    int getIntKey() const { return m_intKey; }       // 0 for a string key
    QVObject* getObject() const { return m_object; } // never null

private:
    friend class QVDictionary;
    std::string m_stringKey;
    int m_intKey = 0;
    QVObject* m_object; // retained once by the dictionary
};

class QVDictionary : public QVObject {
public:
    enum QVDictType { kQVDictUnknown = 0, kQVDictStr = 1, kQVDictInt = 2 };

    QVDictionary();
    ~QVDictionary() override;

    // ---- creation ------------------------------------------------------------
    static QVDictionary* create();
    // Deep copy of source, autoreleased.
    static QVDictionary* createWithDictionary(QVDictionary* source);
    // The root dictionary of a property-list file (autoreleased); null when none.
    static QVDictionary* createWithContentsOfFile(const char* path);
    // As above, owned by the caller (reference count 1, not in a pool).
    static QVDictionary* createWithContentsOfFileThreadSafe(const char* path);
    // The root dictionary of length bytes of property-list text in memory
    // (no terminator needed), autoreleased; null when none.
    static QVDictionary* createWithContentsOfFile(const char* text, unsigned int length);
    // Writes the dictionary as a property list; true when the file was saved.
    bool writeToFile(const char* path);

    // ---- queries -------------------------------------------------------------
    unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }
    QVDictType keyType() const { return m_dictType; }
    // Autoreleased arrays of QVString (or QVInteger) keys in insertion order;
    // null when the dictionary is empty.
    QVArray* allKeys();
    QVArray* allKeysForObject(QVObject* object);

    // Null when the key is missing. Keys are compared up to their first zero
    // byte, exactly and case-sensitively.
    QVObject* objectForKey(const std::string& key) const;
    QVObject* objectForKey(int key) const;
    QVObject* objectForKey(const std::string& key, QVObject* defaultObject) const;
    // The stored object when it is a T (QVString*, QVDictionary*, QVArray*);
    // null when missing or of another class.
    template <typename T> T objectForKey(const std::string& key) const { return dynamic_cast<T>(objectForKey(key)); }
    // The stored string; a new autoreleased empty string when the key is
    // missing or holds another class. Never null.
    QVString* valueForKey(const std::string& key) const;
    QVString* valueForKey(int key) const;
    bool doesKeyExist(const std::string& key) const { return objectForKey(key) != nullptr; }

    // Typed getters: the key's text converted as QVString converts it. A
    // missing key or a non-string value reads as an empty text (false, 0, "").
    bool boolForKey(const std::string& key) const;
    int intForKey(const std::string& key) const;
    float floatForKey(const std::string& key) const;
    std::string stringForKey(const std::string& key) const;
    // The default only when the key is missing; a present key, even with an
    // empty text, is converted.
    bool boolForKey(const std::string& key, bool defaultValue) const;
    int intForKey(const std::string& key, int defaultValue) const;
    float floatForKey(const std::string& key, float defaultValue) const;
    std::string stringForKey(const std::string& key, const std::string& defaultValue) const;

    // ---- changes ---------------------------------------------------------------
    // object must not be null. The same object again changes nothing.
    void setObject(QVObject* object, const std::string& key);
    void setObject(QVObject* object, int key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(int key);
    // keys: an array of QVString.
    void removeObjectsForKeys(QVArray* keys);
    // element must belong to this dictionary; it is destroyed.
    void removeObjectForElememt(QVDictElement* element);
    // First inserted first; the key kind stays fixed.
    void removeAllObjects();
    // Uses lrand48(); null when empty.
    QVObject* randomObject();

    // Same key kind, copy() of every value, in insertion order.
    QVObject* copyWithZone(QVZone* zone) override;

    // The entries in insertion order. Removing an entry invalidates iterators
    // to it only.
    const std::list<QVDictElement>& elements() const { return m_elements; }

    // Insertion without lookup: the caller knows the key is absent.
    void setObjectUnSafe(QVObject* object, const std::string& key);
    void setObjectUnSafe(QVObject* object, int key);

    // Building in one go (the property-list reader): appendForBuilding adds a
    // string-keyed entry at the end with neither a search nor the index, so a
    // repeated key stands twice until finishBuilding(). That keeps each key's
    // last setting, where setObject would have put it (the last value, at the
    // place of its last setting), and indexes the whole dictionary at once.
    // Nothing may read or change the dictionary in between. object must not
    // be null; an integer-keyed dictionary takes nothing.
    void appendForBuilding(QVObject* object, const std::string& key);
    void finishBuilding();

private:
    using ElementList = std::list<QVDictElement>;
    void eraseElement(ElementList::iterator element);
    ElementList::iterator find(const std::string& key);
    ElementList::iterator find(int key);
    static std::string_view keyText(const std::string& key);
    // setObject for either key kind: fixes the kind on first use, ignores a key
    // of the other kind, replaces (moving the key to the end) or appends.
    template <typename Key> void storeObject(QVObject* object, const Key& key, QVDictType keyKind);

    // A small dictionary (most of a property list's) is searched in order;
    // past kIndexFrom entries a hash index takes over. The string index views
    // the elements' own keys, which stay put in the list.
    static constexpr std::size_t kIndexFrom = 8;
    void index(ElementList::iterator element);

    ElementList m_elements; // insertion order
    std::unordered_map<std::string_view, ElementList::iterator> m_stringIndex;
    std::unordered_map<int, ElementList::iterator> m_intIndex;
    bool m_indexed = false; // the index holds every element
    QVDictType m_dictType = kQVDictUnknown;
};

} // namespace qvzorb
