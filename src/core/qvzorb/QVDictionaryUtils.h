// Validated reads of one configuration value from a QVDictionary into a
// caller's variable.
//
// Each reader takes (dictionary, dictName, key, optional, out): dictName names
// the dictionary in messages. A missing required key or a value of the wrong
// class is one console alert (NQS::qv_alert_user) and false; an absent
// optional key is true and leaves out untouched, so it keeps the caller's
// default; a present optional key reads as a required one.
#pragma once

#include <map>
#include <string>

namespace qvzorb {
class QVDictionary;
class QVString;
} // namespace qvzorb

namespace QVDictUtils {

// out receives the string object itself (not retained).
bool readQVStringFromDictionary(qvzorb::QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                                bool optional, qvzorb::QVString*& out);
bool readIntFromDictionary(qvzorb::QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                           bool optional, int& out);
bool readBoolFromDictionary(qvzorb::QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                            bool optional, bool& out);
bool readStringFromDictionary(qvzorb::QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                              bool optional, std::string& out);
bool readFloatFromDictionary(qvzorb::QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                             bool optional, float& out);
// One pair per entry of the sub-dictionary under key, in its key order, each
// read as a required integer. False without an alert for an empty
// sub-dictionary. A failing entry stops the walk (pairs taken so far stay);
// a key that out already holds keeps its earlier value.
// NQS::qv_assert when dictionary is null.
bool readStrToIntDictFromDictionary(qvzorb::QVDictionary* dictionary, const std::string& dictName,
                                    const std::string& key, bool optional, std::map<std::string, int>& out);

// The root dictionary of property-list text, parsed from memory
// (autoreleased); null when the text holds none.
qvzorb::QVDictionary* xmlToDictionary(const std::string& plistText);

} // namespace QVDictUtils
