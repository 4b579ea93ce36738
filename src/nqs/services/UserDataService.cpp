/*
 * Forwards each operation to the Java service and keeps no copy of the data on this side. An
 * operation builds a ServiceMethod from the class path, method name, JNI signature and error
 * texts, stops if ok() is false, and otherwise turns its arguments into Java strings and makes the
 * call. A failed lookup is not reported to the caller: reads return an empty string or false, and
 * the other operations do nothing.
 */
#include "nqs/services/UserDataService.h"

#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"

namespace NQS {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/UserDataService";
constexpr const char* kClassMissing = "ERROR userDataServiceClass is null\n";
constexpr const char* kObjectMissing = "ERROR userDataService is null\n";

// The class and object texts are shared by all operations; only the text for a missing method
// varies.
jni::MissingLines lines(const char* methodMissing) { return {kClassMissing, kObjectMissing, methodMissing}; }

} // namespace

UserDataService* UserDataService::instance() {
    static UserDataService* service = new UserDataService();
    return service;
}

std::string UserDataService::get(const std::string& key) {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::get(Key: %s) -->", key.c_str());
    jni::ServiceMethod call(kClassPath, "get", "(Ljava/lang/String;)Ljava/lang/String;",
                            lines("ERROR getMethod is null\n"));
    // The empty result looks the same as an absent key, so TimeTracking takes an unreachable
    // service for a value that was not recorded.
    if (!call.ok()) {
        return {};
    }
    std::string value = call.callString(call.string(key));
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::get(1)  %s<--", value.c_str());
    return value;
}

std::string UserDataService::get(const std::string& key, const std::string& parentKey) {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::get(key: %s, parentKey: %s) -->", key.c_str(), parentKey.c_str());
    // Both reads use the Java name get, so the signature with two strings is what selects the
    // nested one.
    jni::ServiceMethod call(kClassPath, "get", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                            lines("ERROR getMethod is null\n"));
    if (!call.ok()) {
        return {};
    }
    // Key first, then parent. Both are strings, so the signature would not reveal a swap.
    std::string value = call.callString(call.string(key), call.string(parentKey));
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::get(2): %s <--", value.c_str());
    return value;
}

void UserDataService::put(const std::string& key, const std::string& value) {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::put(%s, %s) -->", key.c_str(), value.c_str());
    jni::ServiceMethod call(kClassPath, "put", "(Ljava/lang/String;Ljava/lang/String;)V",
                            lines("ERROR putMethod is null\n"));
    if (!call.ok()) {
        return;
    }
    call.callVoid(call.string(key), call.string(value));
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::put(2) <--");
}

void UserDataService::put(const std::string& key, const std::string& value, const std::string& parentKey) {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::put(%s, %s, %s) -->\n", key.c_str(), value.c_str(),
          parentKey.c_str());
    // The third string in the signature selects the nested put; the parent key goes last, as in
    // the C++ parameters.
    jni::ServiceMethod call(kClassPath, "put", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                            lines("ERROR putMethod is null\n"));
    if (!call.ok()) {
        return;
    }
    call.callVoid(call.string(key), call.string(value), call.string(parentKey));
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::put(3) <--");
}

void UserDataService::remove(const std::string& key) {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::remove(%s) --->", key.c_str());
    jni::ServiceMethod call(kClassPath, "remove", "(Ljava/lang/String;)V", lines("ERROR removeMethod is null\n"));
    if (!call.ok()) {
        return;
    }
    call.callVoid(call.string(key));
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::remove <---\n");
}

void UserDataService::save() {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::save --->\n");
    // One save covers a group of puts, as TimeTracking uses it; a put made after it waits for the
    // next save.
    jni::ServiceMethod call(kClassPath, "save", "()V", lines("ERROR saveMethod is null\n"));
    if (!call.ok()) {
        return;
    }
    call.callVoid();
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::save <---\n");
}

bool UserDataService::isUpdate() {
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::isUpdate --->");
    jni::ServiceMethod call(kClassPath, "isUpdate", "()Z", lines("ERROR isUpdateMethod is null"));
    // false also covers a service that could not be reached, so it is no proof that the answer was
    // no.
    if (!call.ok()) {
        return false;
    }
    bool update = call.callBool();
    qvLog(QvLogLevel::Debug, "QV", "UserDataService::isUpdate <---");
    return update;
}

} // namespace NQS
