/*
 * Looks up one configuration value, checks its class, and stores it converted to the caller's
 * type. The scalar readers pass a conversion lambda to readConverted, which relies on
 * readValueFromDictionary for the lookup and the alerts. The map reader does its own lookup,
 * because its value is a dictionary, and then runs the integer reader on each entry.
 */
#include "nqs/gamedata/DictionaryReaders.h"

#include "nqs/gamedata/GameDataSupport.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

namespace NQS {

bool readValueFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                             bool optional, engine::String*& value) {
    // A null dictionary counts as one without the key, so optional reads succeed on it and
    // required ones alert.
    engine::Object* object = dict != nullptr ? dict->objectForKey(key) : nullptr;
    if (object == nullptr) {
        if (!optional) {
            gamedata::alertLine("Could not find " + key + " inside " + owner);
        }
        // Absence succeeds only for an optional key. value is left alone, so callers set their
        // default before the call.
        return optional;
    }
    auto* text = dynamic_cast<engine::String*>(object);
    if (text == nullptr) {
        gamedata::alertLine(key + " inside " + owner + " is of a wrong data type.");
        return false;
    }
    value = text;
    return true;
}

namespace {

// The common read step, then convert(text) into value when a text was found.
template <typename T, typename Convert>
bool readConverted(const engine::Dictionary* dict, const std::string& owner, const std::string& key, bool optional,
                   T& value, Convert convert) {
    // Staying null after a successful read marks an absent optional key, in which case value must
    // keep the caller's default.
    engine::String* text = nullptr;
    if (!readValueFromDictionary(dict, owner, key, optional, text)) {
        return false;
    }
    if (text != nullptr) {
        value = convert(*text);
    }
    return true;
}

} // namespace

bool readIntFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                           bool optional, int& value) {
    return readConverted(dict, owner, key, optional, value, [](const engine::String& s) { return s.intValue(); });
}

bool readBoolFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                            bool optional, bool& value) {
    return readConverted(dict, owner, key, optional, value, [](const engine::String& s) { return s.boolValue(); });
}

bool readStringFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                              bool optional, std::string& value) {
    return readConverted(dict, owner, key, optional, value, [](const engine::String& s) { return s.text(); });
}

bool readFloatFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                             bool optional, float& value) {
    return readConverted(dict, owner, key, optional, value, [](const engine::String& s) { return s.floatValue(); });
}

bool readStrToIntDictFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                                    bool optional, std::map<std::string, int>& values) {
    engine::Object* object = dict != nullptr ? dict->objectForKey(key) : nullptr;
    if (object == nullptr) {
        if (!optional) {
            gamedata::alertLine("Could not find " + key + " inside " + owner);
        }
        return optional;
    }
    auto* inner = dynamic_cast<engine::Dictionary*>(object);
    if (inner == nullptr) {
        gamedata::alertLine(key + " key for " + owner + " is not a dictionary");
        return false;
    }
    // A bad entry does not stop the loop, so one pass alerts them all. With a = "1", b an array
    // and c = "3", values gains a and c and the result is false. Entries already in values are
    // kept unless a key repeats.
    bool ok = true;
    for (const auto& entry : inner->entries()) {
        int number = 0;
        // The key comes from the dictionary being walked, so required mainly means that its value
        // must be a string; key serves as the owner in the alert.
        if (readIntFromDictionary(inner, key, entry.first, false, number)) {
            values[entry.first] = number;
        } else {
            ok = false;
        }
    }
    return ok;
}

} // namespace NQS
