/*
 * Builds autoreleased dictionaries from files or from other dictionaries, and converts the strings
 * in them to text, numbers, flags and colours. A scalar getter finds the object, casts it to
 * engine::String and leaves the conversion to that class. Getters without a default end in the
 * asserting objectForKey; those with one ask doesKeyExist first, so an absent key skips the
 * assert. The qualified engine::Dictionary::objectForKey calls are the quiet lookup beneath both.
 */
#include "nqs/dictionary/NQDictionary.h"

#include "core/utils/cUtilities.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

NQDictionary* NQDictionary::createWithContentsOfFile(const char* path) {
    // Handed to the pool before the first return, so every path gives a non-null autoreleased
    // object, and a caller that keeps it longer must retain it.
    auto* result = new NQDictionary();
    result->autorelease();
    if (!path) return result;
    const std::string found = NQS::CMService::lookForFile(path);
    if (found.empty()) return result;
    // An entry is a key and its object, while setObject takes the object first, hence second
    // before first.
    if (engine::Dictionary* loaded = engine::Dictionary::createWithContentsOfFile(found))
        for (const auto& entry : loaded->entries()) result->setObject(entry.second, entry.first);
    return result;
}

NQDictionary* NQDictionary::createWithDictionary(engine::Dictionary* dictionary) {
    if (!dictionary) return nullptr;
    auto* result = new NQDictionary();
    for (const auto& entry : dictionary->entries()) result->setObject(entry.second, entry.first);
    result->autorelease();
    return result;
}

// The qualified call bypasses this class's objectForKey, which would assert on the very absence
// being tested.
bool NQDictionary::doesKeyExist(const std::string& key) { return engine::Dictionary::objectForKey(key) != nullptr; }

engine::Object* NQDictionary::objectForKey(const std::string& key) {
    engine::Object* object = engine::Dictionary::objectForKey(key);
    if (!object) {
        const std::string message = "Key not found in dictionary: '" + key + "'";
        NQS::qv_assert(__FILE__, __LINE__, message.c_str());
    }
    // Still null for a missing key if the assert returns, so the getters below check before
    // converting.
    return object;
}

engine::Object* NQDictionary::objectForKey(const std::string& key, engine::Object* defaultObject) {
    engine::Object* object = engine::Dictionary::objectForKey(key);
    return object ? object : defaultObject;
}

void NQDictionary::wrongType(const std::string& key) const {
    qvPrint(QvLogLevel::Error, "QV", "NQDictionary::objectForKey(%s): object cannot be converted to target type!",
            key.c_str());
}

template <> engine::Array* NQDictionary::objectForKey<engine::Array*>(const std::string& key) {
    if (!doesKeyExist(key)) return nullptr;
    if (auto* array = dynamic_cast<engine::Array*>(engine::Dictionary::objectForKey(key))) return array;
    wrongType(key);
    return nullptr;
}

engine::String* NQDictionary::stringObject(const std::string& key) {
    // Absence is reported by objectForKey; a present object of another class becomes null here
    // without a log line.
    return dynamic_cast<engine::String*>(objectForKey(key));
}

NQDictionary* NQDictionary::dictionaryForKey(const std::string& key) {
    // The result is a new container: adding or removing keys in it leaves the nested dictionary as
    // it was, though both share the values.
    return createWithDictionary(dynamic_cast<engine::Dictionary*>(objectForKey(key)));
}

std::string NQDictionary::stringForKey(const std::string& key) {
    // The typed lookup logs a value of another class. For such a value the second lookup gives
    // null again without asserting, so the result is an empty text.
    engine::String* string = objectForKey<engine::String*>(key);
    if (!string) // absent: the required form still reports it
        string = stringObject(key);
    return string ? string->text() : std::string();
}

int NQDictionary::intForKey(const std::string& key) {
    engine::String* string = objectForKey<engine::String*>(key);
    if (!string) string = stringObject(key);
    return string ? string->intValue() : 0;
}

bool NQDictionary::boolForKey(const std::string& key) {
    engine::String* string = stringObject(key);
    return string ? string->boolValue() : false;
}

float NQDictionary::floatForKey(const std::string& key) {
    engine::String* string = stringObject(key);
    return string ? string->floatValue() : 0.0f;
}

std::string NQDictionary::stringForKey(const std::string& key, const std::string& defaultValue) {
    // The default covers absence only: an array under key gives "" here, not defaultValue.
    return doesKeyExist(key) ? stringForKey(key) : defaultValue;
}

bool NQDictionary::boolForKey(const std::string& key, bool defaultValue) {
    return doesKeyExist(key) ? boolForKey(key) : defaultValue;
}

int NQDictionary::intForKey(const std::string& key, int defaultValue) {
    return doesKeyExist(key) ? intForKey(key) : defaultValue;
}

float NQDictionary::floatForKey(const std::string& key, float defaultValue) {
    return doesKeyExist(key) ? floatForKey(key) : defaultValue;
}

engine::Color3B NQDictionary::colorFromString(engine::String* text) {
    const std::string value = text ? text->text() : std::string();
    std::vector<std::string> fields;
    size_t start = 0;
    // For "10,20,30" the commas at 2 and 5 move start to 3 and then 6, and the last field runs to
    // the end. An empty or null text still gives one empty field, so it is logged too.
    while (true) {
        const size_t comma = value.find(',', start);
        fields.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (fields.size() != 3)
        qvLog(QvLogLevel::Error, "QV", "Could not parse color value from dictionary: %s", value.c_str());
    // A component beyond 0..255 is held at the nearer end, never wrapped.
    auto component = [&fields](size_t i) {
        // The index check lets a short text through: "10,20" gives blue 0. Fields after the third
        // are ignored.
        return static_cast<uint8_t>(i < fields.size() ? std::clamp(qvUtils::stoi(fields[i]), 0, 255) : 0);
    };
    return engine::Color3B(component(0), component(1), component(2));
}

engine::Color3B NQDictionary::colorForKey(const std::string& key) { return colorFromString(stringObject(key)); }

engine::Color3B NQDictionary::colorForKey(const std::string& key, const engine::Color3B& defaultValue) {
    return doesKeyExist(key) ? colorForKey(key) : defaultValue;
}
