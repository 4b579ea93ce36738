/*
 * Fetches configuration values from a Java service and converts them to numbers and flags on the
 * native side. The Java-backed methods share one pattern: describe the target by class path, name
 * and JNI signature, return early unless ok(), then make the call that matches the signature's
 * return type. The typed getters build on get() and take an empty string as no value, so a failed
 * lookup also ends in the caller's default. The remaining methods return constants or only log.
 */
#include "nqs/services/ConfigurationService.h"

#include "core/utils/cUtilities.h"
#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"

#include <cstdlib>
#include <strings.h>

namespace NQS {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/ConfigurationService";

// The class and instance messages are the same for every call in this file; only the message for a
// missing method varies.
jni::MissingLines lines(const char* methodMissing) {
    return {"ERROR configurationServiceClass is null", "ERROR configurationService is null", methodMissing};
}

} // namespace

ConfigurationService* ConfigurationService::instance() {
    // The static is initialised once even if several threads arrive together. The object is never
    // deleted, so it stays usable by code that runs during process exit.
    static ConfigurationService* service = new ConfigurationService();
    return service;
}

std::string ConfigurationService::get(const char* key) {
    // A null key is looked up as the empty string, because both the log format and the string
    // conversion below need a real C string.
    const char* k = key ? key : "";
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::get(%s) --->", k);
    jni::ServiceMethod call(kClassPath, "get", "(Ljava/lang/String;)Ljava/lang/String;",
                            lines("ERROR getMethod is null"));
    if (!call.ok()) {
        return {};
    }
    std::string value = call.callString(call.string(k));
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::get(%s) <---", k);
    return value;
}

// The typed getters ask through the virtual get(), so a subclass's answers count.
int ConfigurationService::getInt(const char* key, int defaultValue) {
    std::string value = get(key);
    // Only an empty answer selects the default: a stored "0" returns 0 even when defaultValue is
    // 5.
    return value.empty() ? defaultValue : qvUtils::stoi(value);
}

float ConfigurationService::getFloat(const char* key, float defaultValue) {
    std::string value = get(key);
    // atof reports no error, so text without a leading number gives 0 and not the default.
    return value.empty() ? defaultValue : static_cast<float>(std::atof(value.c_str()));
}

bool ConfigurationService::getBool(const char* key, bool defaultValue) {
    std::string value = get(key);
    if (value.empty()) {
        return defaultValue;
    }
    // The word is compared first because "yes" has no leading digits and would convert to 0. So
    // "YES" and "2" are true, while "no" and "0" are false.
    return strcasecmp(value.c_str(), "yes") == 0 || qvUtils::stoi(value) != 0;
}

std::string ConfigurationService::getApplicationLink() {
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::getApplicationLink --->");
    jni::ServiceMethod call(kClassPath, "getApplicationLink", "()Ljava/lang/String;", lines("ERROR getMethod is null"));
    if (!call.ok()) {
        return {};
    }
    std::string link = call.callString();
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::getApplicationLink final link is %s <---", link.c_str());
    return link;
}

std::string ConfigurationService::getS3ConfigPath() {
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::getgetS3ConfigPath() <---");
    jni::ServiceMethod call(kClassPath, "getS3ConfigPath", "()Ljava/lang/String;",
                            lines("ERROR getS3ConfigPathMethod is null"));
    if (!call.ok()) {
        return {};
    }
    std::string path = call.callString();
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::getS3ConfigPath() <---");
    return path;
}

bool ConfigurationService::gotAllConfigurationFiles() {
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::gotAllConfigurationFiles() --->");
    jni::ServiceMethod call(kClassPath, "gotAllConfigurationFiles", "()Z",
                            lines("ERROR gotAllConfigurationFiles is null"));
    if (!call.ok()) {
        // False also covers a Java side that could not be asked, so a caller cannot tell that from
        // files still on their way.
        return false;
    }
    bool all = call.callBool();
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::gotAllConfigurationFiles() <---");
    return all;
}

void ConfigurationService::loadExteranlConfigFiles() {
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::loadExteranlConfigFiles() --->");
    jni::ServiceMethod call(kClassPath, "loadExteranlConfigFiles", "()V",
                            lines("ERROR loadExteranlConfigFiles is null"));
    if (!call.ok()) {
        return;
    }
    // No status comes back, so the caller cannot see whether the request was made;
    // gotAllConfigurationFiles() is the way to ask about the result.
    call.callVoid();
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::loadExteranlConfigFiles() <---");
}

std::string ConfigurationService::getSendMailEnabled() { return "no"; }

std::string ConfigurationService::getConfigValuesAsString() { return {}; }

std::vector<std::string> ConfigurationService::getArray(const char* key) {
    // The key serves the log line alone, and null is replaced because %s needs a valid string.
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::getArray(%s): no arrays in this configuration",
          key ? key : "");
    return {};
}

void ConfigurationService::setBookConfigFilePath(const char* path) {
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::setBookConfigFilePath(%s)", path ? path : "");
}

void ConfigurationService::loadLocalConfigFile() {
    qvLog(QvLogLevel::Debug, "QV", "ConfigurationService::loadLocalConfigFile");
}

} // namespace NQS
