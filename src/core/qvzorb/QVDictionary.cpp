#include "core/qvzorb/QVDictionary.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVFileUtils.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace qvzorb {

QVDictElement::QVDictElement(std::string key, QVObject* object) : m_stringKey(std::move(key)), m_object(object) {}

QVDictElement::QVDictElement(int key, QVObject* object) : m_intKey(key), m_object(object) {}

QVDictionary::QVDictionary() = default;

QVDictionary::~QVDictionary() { removeAllObjects(); }

QVDictionary* QVDictionary::create() {
    auto* dictionary = new QVDictionary();
    dictionary->autorelease();
    return dictionary;
}

QVDictionary* QVDictionary::createWithDictionary(QVDictionary* source) {
    QVObject* copied = source->copy();
    copied->autorelease();
    return static_cast<QVDictionary*>(copied);
}

QVDictionary* QVDictionary::createWithContentsOfFile(const char* path) {
    QVDictionary* dictionary = createWithContentsOfFileThreadSafe(path);
    if (dictionary) dictionary->autorelease();
    return dictionary;
}

QVDictionary* QVDictionary::createWithContentsOfFileThreadSafe(const char* path) {
    return QVFileUtils::sharedFileUtils()->createQVDictionaryWithContentsOfFile(path ? path : "");
}

QVDictionary* QVDictionary::createWithContentsOfFile(const char* text, unsigned int length) {
    QVDictionary* dictionary = QVFileUtils::sharedFileUtils()->createQVDictionaryWithContentsOfFile(text, length);
    if (dictionary) dictionary->autorelease();
    return dictionary;
}

bool QVDictionary::writeToFile(const char* path) {
    return QVFileUtils::sharedFileUtils()->writeToFile(this, path ? path : "");
}

std::string_view QVDictionary::keyText(const std::string& key) {
    // Keys end at their first zero byte, as C strings do.
    return std::string_view(key.c_str());
}

QVDictionary::ElementList::iterator QVDictionary::find(const std::string& key) {
    if (m_dictType != kQVDictStr || m_elements.empty()) return m_elements.end();
    const std::string_view text = keyText(key);
    if (m_indexed) {
        auto found = m_stringIndex.find(text);
        return found == m_stringIndex.end() ? m_elements.end() : found->second;
    }
    for (auto element = m_elements.begin(); element != m_elements.end(); ++element)
        if (element->m_stringKey == text) return element;
    return m_elements.end();
}

QVDictionary::ElementList::iterator QVDictionary::find(int key) {
    if (m_dictType != kQVDictInt || m_elements.empty()) return m_elements.end();
    if (m_indexed) {
        auto found = m_intIndex.find(key);
        return found == m_intIndex.end() ? m_elements.end() : found->second;
    }
    for (auto element = m_elements.begin(); element != m_elements.end(); ++element)
        if (element->m_intKey == key) return element;
    return m_elements.end();
}

void QVDictionary::index(ElementList::iterator element) {
    if (!m_indexed) {
        if (m_elements.size() <= kIndexFrom) return;
        // The dictionary has grown past searching: index every element.
        m_indexed = true;
        for (auto it = m_elements.begin(); it != element; ++it) index(it);
    }
    if (m_dictType == kQVDictInt)
        m_intIndex.emplace(element->m_intKey, element);
    else
        m_stringIndex.emplace(element->m_stringKey, element);
}

QVArray* QVDictionary::allKeys() {
    if (m_elements.empty()) return nullptr;
    QVArray* keys = QVArray::createWithCapacity(count());
    for (const QVDictElement& element : m_elements) {
        QVObject* key = m_dictType == kQVDictInt ? static_cast<QVObject*>(new QVInteger(element.m_intKey))
                                                 : static_cast<QVObject*>(new QVString(element.m_stringKey));
        keys->addObject(key);
        key->release();
    }
    return keys;
}

QVArray* QVDictionary::allKeysForObject(QVObject* object) {
    if (m_elements.empty()) return nullptr;
    QVArray* keys = QVArray::create();
    for (const QVDictElement& element : m_elements) {
        if (element.m_object != object) continue;
        QVObject* key = m_dictType == kQVDictInt ? static_cast<QVObject*>(new QVInteger(element.m_intKey))
                                                 : static_cast<QVObject*>(new QVString(element.m_stringKey));
        keys->addObject(key);
        key->release();
    }
    return keys;
}

QVObject* QVDictionary::objectForKey(const std::string& key) const {
    auto element = const_cast<QVDictionary*>(this)->find(key);
    return element == m_elements.end() ? nullptr : element->m_object;
}

QVObject* QVDictionary::objectForKey(int key) const {
    auto element = const_cast<QVDictionary*>(this)->find(key);
    return element == m_elements.end() ? nullptr : element->m_object;
}

QVObject* QVDictionary::objectForKey(const std::string& key, QVObject* defaultObject) const {
    QVObject* object = objectForKey(key);
    return object ? object : defaultObject;
}

QVString* QVDictionary::valueForKey(const std::string& key) const {
    if (auto* string = objectForKey<QVString*>(key)) return string;
    return QVString::create("");
}

QVString* QVDictionary::valueForKey(int key) const {
    if (auto* string = dynamic_cast<QVString*>(objectForKey(key))) return string;
    return QVString::create("");
}

namespace {
const QVString kEmptyText;
}

bool QVDictionary::boolForKey(const std::string& key) const {
    const QVString* string = objectForKey<QVString*>(key);
    return (string ? string : &kEmptyText)->boolValue();
}

int QVDictionary::intForKey(const std::string& key) const {
    const QVString* string = objectForKey<QVString*>(key);
    return (string ? string : &kEmptyText)->intValue();
}

float QVDictionary::floatForKey(const std::string& key) const {
    const QVString* string = objectForKey<QVString*>(key);
    return (string ? string : &kEmptyText)->floatValue();
}

std::string QVDictionary::stringForKey(const std::string& key) const {
    const QVString* string = objectForKey<QVString*>(key);
    return string ? string->m_string : std::string();
}

bool QVDictionary::boolForKey(const std::string& key, bool defaultValue) const {
    return objectForKey(key) ? boolForKey(key) : defaultValue;
}

int QVDictionary::intForKey(const std::string& key, int defaultValue) const {
    return objectForKey(key) ? intForKey(key) : defaultValue;
}

float QVDictionary::floatForKey(const std::string& key, float defaultValue) const {
    return objectForKey(key) ? floatForKey(key) : defaultValue;
}

std::string QVDictionary::stringForKey(const std::string& key, const std::string& defaultValue) const {
    return objectForKey(key) ? stringForKey(key) : defaultValue;
}

template <typename Key> void QVDictionary::storeObject(QVObject* object, const Key& key, QVDictType keyKind) {
    if (!object) return;
    if (m_dictType == kQVDictUnknown) m_dictType = keyKind;
    if (m_dictType != keyKind) return;
    auto element = find(key);
    if (element != m_elements.end()) {
        if (element->m_object == object) return;
        // The old object may be the only thing keeping the new one alive.
        QVObject* old = element->m_object;
        old->retain();
        eraseElement(element);
        setObjectUnSafe(object, key);
        old->release();
        return;
    }
    setObjectUnSafe(object, key);
}

void QVDictionary::setObject(QVObject* object, const std::string& key) { storeObject(object, key, kQVDictStr); }

void QVDictionary::setObject(QVObject* object, int key) { storeObject(object, key, kQVDictInt); }

void QVDictionary::setObjectUnSafe(QVObject* object, const std::string& key) {
    object->retain();
    const std::string_view text = keyText(key);
    m_elements.emplace_back(std::string(text), object);
    index(std::prev(m_elements.end()));
}

void QVDictionary::setObjectUnSafe(QVObject* object, int key) {
    object->retain();
    m_elements.emplace_back(key, object);
    index(std::prev(m_elements.end()));
}

void QVDictionary::appendForBuilding(QVObject* object, const std::string& key) {
    if (m_dictType == kQVDictUnknown) m_dictType = kQVDictStr;
    if (m_dictType != kQVDictStr) return;
    object->retain();
    m_elements.emplace_back(std::string(keyText(key)), object);
}

void QVDictionary::finishBuilding() {
    if (m_dictType != kQVDictStr) return;
    m_stringIndex.clear();
    m_indexed = false;
    // An earlier setting of a key found again is dropped: the later one is
    // where setObject would have left the key.
    auto dropEarlier = [this](ElementList::iterator earlier) {
        QVObject* object = earlier->m_object;
        m_elements.erase(earlier);
        object->release();
    };
    if (m_elements.size() <= kIndexFrom) {
        for (auto element = m_elements.begin(); element != m_elements.end(); ++element)
            for (auto earlier = m_elements.begin(); earlier != element; ++earlier)
                if (earlier->m_stringKey == element->m_stringKey) {
                    dropEarlier(earlier);
                    break;
                }
        return;
    }
    m_stringIndex.reserve(m_elements.size());
    for (auto element = m_elements.begin(); element != m_elements.end(); ++element) {
        auto [slot, added] = m_stringIndex.emplace(element->m_stringKey, element);
        if (added) continue;
        const auto earlier = slot->second;
        // The index views the key text of the entry it names.
        m_stringIndex.erase(slot);
        dropEarlier(earlier);
        m_stringIndex.emplace(element->m_stringKey, element);
    }
    m_indexed = true;
}

void QVDictionary::eraseElement(ElementList::iterator element) {
    QVObject* object = element->m_object;
    if (m_indexed) {
        if (m_dictType == kQVDictInt)
            m_intIndex.erase(element->m_intKey);
        else
            m_stringIndex.erase(element->m_stringKey);
    }
    m_elements.erase(element);
    // Released last: its destructor may look at this dictionary.
    object->release();
}

void QVDictionary::removeObjectForKey(const std::string& key) {
    auto element = find(key);
    if (element != m_elements.end()) eraseElement(element);
}

void QVDictionary::removeObjectForKey(int key) {
    auto element = find(key);
    if (element != m_elements.end()) eraseElement(element);
}

void QVDictionary::removeObjectsForKeys(QVArray* keys) {
    if (!keys) return;
    for (unsigned int i = 0; i < keys->count(); ++i)
        if (auto* key = dynamic_cast<QVString*>(keys->objectAtIndex(i))) removeObjectForKey(key->m_string);
}

void QVDictionary::removeObjectForElememt(QVDictElement* element) {
    if (!element) return;
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it)
        if (&*it == element) {
            eraseElement(it);
            return;
        }
}

void QVDictionary::removeAllObjects() {
    // The entries leave together, then their objects are released first
    // inserted first: a destructor that looks at this dictionary finds it
    // empty, never half torn down.
    ElementList leaving;
    leaving.swap(m_elements);
    m_stringIndex.clear();
    m_intIndex.clear();
    m_indexed = false;
    for (QVDictElement& element : leaving) element.m_object->release();
}

QVObject* QVDictionary::randomObject() {
    QVArray* keys = allKeys();
    if (!keys) return nullptr;
    QVObject* key = keys->randomObject();
    if (auto* integer = dynamic_cast<QVInteger*>(key)) return objectForKey(integer->getValue());
    return objectForKey(static_cast<QVString*>(key)->m_string);
}

QVObject* QVDictionary::copyWithZone(QVZone*) {
    auto* copied = new QVDictionary();
    copied->m_dictType = m_dictType;
    for (const QVDictElement& element : m_elements) {
        QVObject* value = element.m_object->copy();
        // Values without a copy (integers, plain objects) are shared instead.
        if (!value) value = element.m_object->retain();
        if (m_dictType == kQVDictInt)
            copied->setObjectUnSafe(value, element.m_intKey);
        else
            copied->setObjectUnSafe(value, element.m_stringKey);
        value->release();
    }
    return copied;
}

} // namespace qvzorb
