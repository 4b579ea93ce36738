#include "core/qvzorb/QVDictionaryUtils.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "core/log/qvAssert.h"

namespace QVDictUtils {

using qvzorb::QVDictionary;
using qvzorb::QVString;

namespace {

const char* const kAlertTitle = "TossBallToTarget Configuration Error";

void alertMissing(const std::string& key, const std::string& dictName) {
    NQS::qv_alert_user(kAlertTitle, "Could not find " + key + " inside " + dictName + "\n");
}

} // namespace

bool readQVStringFromDictionary(QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                                bool optional, QVString*& out) {
    qvzorb::QVObject* object = dictionary ? dictionary->objectForKey(key) : nullptr;
    if (object) {
        if (auto* string = dynamic_cast<QVString*>(object)) {
            out = string;
            return true;
        }
        NQS::qv_alert_user(kAlertTitle, key + " inside " + dictName + " is of a wrong data type.\n");
        return false;
    }
    if (optional) return true;
    alertMissing(key, dictName);
    return false;
}

namespace {

template <typename T, typename Convert>
bool readConverted(QVDictionary* dictionary, const std::string& dictName, const std::string& key, bool optional, T& out,
                   Convert convert) {
    QVString* string = nullptr;
    if (!readQVStringFromDictionary(dictionary, dictName, key, optional, string)) return false;
    if (string) out = convert(*string);
    return true;
}

} // namespace

bool readIntFromDictionary(QVDictionary* dictionary, const std::string& dictName, const std::string& key, bool optional,
                           int& out) {
    return readConverted(dictionary, dictName, key, optional, out, [](const QVString& s) { return s.intValue(); });
}

bool readBoolFromDictionary(QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                            bool optional, bool& out) {
    return readConverted(dictionary, dictName, key, optional, out, [](const QVString& s) { return s.boolValue(); });
}

bool readStringFromDictionary(QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                              bool optional, std::string& out) {
    return readConverted(dictionary, dictName, key, optional, out, [](const QVString& s) { return s.getString(); });
}

bool readFloatFromDictionary(QVDictionary* dictionary, const std::string& dictName, const std::string& key,
                             bool optional, float& out) {
    return readConverted(dictionary, dictName, key, optional, out, [](const QVString& s) { return s.floatValue(); });
}

bool readStrToIntDictFromDictionary(QVDictionary* dict, const std::string& dictName, const std::string& key,
                                    bool optional, std::map<std::string, int>& out) {
    NQS_ASSERT(dict);
    qvzorb::QVObject* object = dict->objectForKey(key);
    if (!object) {
        if (optional) return true;
        alertMissing(key, dictName);
        return false;
    }
    auto* inner = dynamic_cast<QVDictionary*>(object);
    if (!inner) {
        NQS::qv_alert_user(kAlertTitle, key + " key for " + dictName + " is not a dictionary\n");
        return false;
    }
    if (inner->count() == 0) return false;
    for (const qvzorb::QVDictElement& element : inner->elements()) {
        const bool innerKey = inner->keyType() == QVDictionary::kQVDictStr;
        NQS_ASSERT(innerKey);
        int value = 0;
        if (!readIntFromDictionary(inner, dictName, element.getStrKey(), false, value)) return false;
        out.emplace(element.getStrKey(), value);
    }
    return true;
}

QVDictionary* xmlToDictionary(const std::string& plistText) {
    // Parsed in memory: a shared temporary file would race between callers.
    return QVDictionary::createWithContentsOfFile(plistText.data(), static_cast<unsigned int>(plistText.size()));
}

} // namespace QVDictUtils
