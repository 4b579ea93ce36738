// Typed reads of configuration values from an engine dictionary, with the
// game data's alerts. Every scalar of a property list arrives as an
// engine::String and is converted with its conversions. Each reader returns
// false (after an alert) when a required value is missing or a value has the
// wrong kind, and writes its out-parameter only when the value is present and
// of the right kind. owner names the entry in messages.
#pragma once

#include <map>
#include <string>

namespace engine {
class Dictionary;
class String;
} // namespace engine

namespace NQS {

// The common step: absent is fine when optional ("Could not find <key> inside
// <owner>" otherwise); present but not a string is "<key> inside <owner> is of
// a wrong data type.". value is set only when found.
bool readValueFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                             bool optional, engine::String*& value);

bool readIntFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                           bool optional, int& value);
bool readBoolFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                            bool optional, bool& value);
bool readStringFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                              bool optional, std::string& value);
bool readFloatFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                             bool optional, float& value);
// The value under key must be a dictionary of integers; each is required.
bool readStrToIntDictFromDictionary(const engine::Dictionary* dict, const std::string& owner, const std::string& key,
                                    bool optional, std::map<std::string, int>& values);

} // namespace NQS
