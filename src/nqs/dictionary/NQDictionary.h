// The engine's dictionary with typed getters, for configuration loaded with
// the engine's property-list loader. Lives in the engine's object world
// (engine reference counting and the engine's autorelease pool).
//
// Getters without a default require the key: a missing key is a programming
// error (NQS::qv_assert "Key not found in dictionary: '<key>'"). The forms
// with a default give it only when the key is absent; a present key is
// always converted. A value that is not an engine string reads as an empty
// text (false, 0, "").
#pragma once

#include "engine/Color.h"
#include "engine/Dictionary.h"

#include <string>

namespace engine {
class Array;
class String;
} // namespace engine

class NQDictionary : public engine::Dictionary {
public:
    // The entries of the property list that the content manager finds for path,
    // in the file's order; empty when nothing could be loaded. Autoreleased.
    static NQDictionary* createWithContentsOfFile(const char* path);
    // The same objects (retained, not copied); null for null. Autoreleased.
    static NQDictionary* createWithDictionary(engine::Dictionary* dictionary);

    // createWithDictionary of the dictionary under key (which must exist);
    // null when the value is not a dictionary.
    virtual NQDictionary* dictionaryForKey(const std::string& key);
    virtual bool doesKeyExist(const std::string& key);
    virtual engine::Object* objectForKey(const std::string& key);
    virtual engine::Object* objectForKey(const std::string& key, engine::Object* defaultObject);
    virtual std::string stringForKey(const std::string& key);
    virtual std::string stringForKey(const std::string& key, const std::string& defaultValue);
    virtual bool boolForKey(const std::string& key);
    virtual bool boolForKey(const std::string& key, bool defaultValue);
    virtual int intForKey(const std::string& key);
    virtual int intForKey(const std::string& key, int defaultValue);
    virtual float floatForKey(const std::string& key);
    virtual float floatForKey(const std::string& key, float defaultValue);

    // The object under key as a T (engine::String*, engine::Array*,
    // engine::Dictionary*); null when the key is missing, and null with a log
    // line ("object cannot be converted to target type!") when the value is
    // of another class: data read from files must not end the game.
    template <typename T> T objectForKey(const std::string& key);

    // "r,g,b" with each component the low 8 bits of its atoi. A text without
    // exactly three fields is logged; missing components read as 0.
    static engine::Color3B colorFromString(engine::String* text);
    engine::Color3B colorForKey(const std::string& key);
    engine::Color3B colorForKey(const std::string& key, const engine::Color3B& defaultValue);

private:
    engine::String* stringObject(const std::string& key);
    void wrongType(const std::string& key) const;
};

template <typename T> T NQDictionary::objectForKey(const std::string& key) {
    if (!doesKeyExist(key)) return nullptr;
    engine::Object* object = engine::Dictionary::objectForKey(key);
    if (T typed = dynamic_cast<T>(object)) return typed;
    wrongType(key);
    return nullptr;
}

template <> engine::Array* NQDictionary::objectForKey<engine::Array*>(const std::string& key);
