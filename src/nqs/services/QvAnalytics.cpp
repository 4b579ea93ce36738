/*
 * Sends events, ends of timed events and screen views to the Java service, keeping no state
 * between calls. Each sending method takes the same path: check the pointers, name the Java method
 * and its signature in a ServiceMethod, turn the texts into Java strings through that object, and
 * call. The checks come first, so a rejected call never builds the ServiceMethod. The variants
 * that end a timed event with parameters all lead into endTimedEvent.
 */
#include "nqs/services/QvAnalytics.h"

#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"

#include <initializer_list>

namespace NQS {
namespace qvAnalytics {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/AnalyticsService";

// Stops at the first null. Only null fails: an empty text counts as given and is sent.
bool allGiven(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        if (text == nullptr) {
            return false;
        }
    }
    return true;
}

// The log lines for a missing class, service object and method, in that order. Every operation
// shares them, so the line alone doesn't tell which one failed.
jni::MissingLines lines() {
    return {"QvAnalytics: ERROR analyticsServiceClass is null\n", "QvAnalytics: ERROR analyticsService is null\n",
            "QvAnalytics: ERROR analytics method is null\n"};
}

// The comma also follows the last item: {"a", "b"} gives "a,b,". An empty list gives empty text
// while {""} gives ",", so empty text means there were no items.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += item;
        text += ",";
    }
    return text;
}

// The Java methods take the flag as their last parameter (Z), though it comes first in the C++
// ones.
jboolean flag(bool timed) { return timed ? JNI_TRUE : JNI_FALSE; }

} // namespace

void QvAnalytics::initialize() {}
void QvAnalytics::start() {}
void QvAnalytics::stop() {}

void QvAnalytics::logEvent(bool timed, const char* event) {
    if (!allGiven({event})) {
        return;
    }
    // Name and signature are plain strings the compiler can't check against Java or against the
    // arguments below, so all of these have to change together.
    jni::ServiceMethod call(kClassPath, "logEvent", "(Ljava/lang/String;Z)V", lines());
    call.callVoid(call.string(event), flag(timed));
}

void QvAnalytics::logEventWithParam(bool timed, const char* event, const char* name, const char* value) {
    // One null among the three drops the whole event; it isn't sent without its parameter.
    if (!allGiven({event, name, value})) {
        return;
    }
    jni::ServiceMethod call(kClassPath, "logEventWithParam",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", lines());
    call.callVoid(call.string(event), call.string(name), call.string(value), flag(timed));
}

void QvAnalytics::logEventWith2Params(bool timed, const char* event, const char* name1, const char* value1,
                                      const char* name2, const char* value2) {
    if (!allGiven({event, name1, value1, name2, value2})) {
        return;
    }
    // The Java name ends in "Param2" where the C++ one has "With2Params"; the lookup goes by this
    // string.
    jni::ServiceMethod call(
        kClassPath, "logEventWithParam2",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", lines());
    call.callVoid(call.string(event), call.string(name1), call.string(value1), call.string(name2), call.string(value2),
                  flag(timed));
}

void QvAnalytics::logEventWith3Params(bool timed, const char* event, const char* name1, const char* value1,
                                      const char* name2, const char* value2, const char* name3, const char* value3) {
    if (!allGiven({event, name1, value1, name2, value2, name3, value3})) {
        return;
    }
    jni::ServiceMethod call(kClassPath, "logEventWithParam3",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                            "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                            lines());
    // Names and values alternate here, pair by pair, whereas logEventWithParams sends all names in
    // one text and all values in another.
    call.callVoid(call.string(event), call.string(name1), call.string(value1), call.string(name2), call.string(value2),
                  call.string(name3), call.string(value3), flag(timed));
}

void QvAnalytics::logEventWithParams(bool timed, const char* event, const std::vector<std::string>& names,
                                     const std::vector<std::string>& values) {
    // Names and values belong together by index, so unequal lists can't be paired: 2 names with 3
    // values are logged and dropped.
    if (names.size() != values.size()) {
        qvLog(QvLogLevel::Debug, "QV", "QvAnalytics::logEventWithParams: %zu names for %zu values, nothing sent",
              names.size(), values.size());
        return;
    }
    // Names {"level", "mode"} with values {"3", "hard"} travel as "level,mode," and "3,hard,".
    std::string joinedNames = joined(names);
    std::string joinedValues = joined(values);
    // The sizes are equal by now, so both texts are empty together, when the lists have no items.
    // That case and a null event are dropped without a log line.
    if (event == nullptr || joinedNames.empty() || joinedValues.empty()) {
        return;
    }
    // The signature is the same as for logEventWithParam; only the method name tells the two
    // apart.
    jni::ServiceMethod call(kClassPath, "logEventWithParams",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", lines());
    call.callVoid(call.string(event), call.string(joinedNames), call.string(joinedValues), flag(timed));
}

void QvAnalytics::endTimedEvent(const char* event) {
    if (!allGiven({event})) {
        return;
    }
    jni::ServiceMethod call(kClassPath, "endTimedEvent", "(Ljava/lang/String;)V", lines());
    call.callVoid(call.string(event));
}

// The ignored parameters aren't checked either, so a null name or value doesn't keep the event
// from ending.
void QvAnalytics::endTimedEventWithParam(const char* event, const char*, const char*) { endTimedEvent(event); }

void QvAnalytics::endTimedEventWithParams(const char* event, const std::vector<std::string>&,
                                          const std::vector<std::string>&) {
    endTimedEvent(event);
}

void QvAnalytics::endTimedEventWith2Params(const char* event, const char*, const char*, const char*, const char*) {
    endTimedEvent(event);
}

void QvAnalytics::endTimedEventWith3Params(const char* event, const char*, const char*, const char*, const char*,
                                           const char*, const char*) {
    endTimedEvent(event);
}

// An empty name passes the check and is sent as it is.
void QvAnalytics::sendView(const char* name) {
    if (!allGiven({name})) {
        return;
    }
    jni::ServiceMethod call(kClassPath, "sendView", "(Ljava/lang/String;)V", lines());
    call.callVoid(call.string(name));
}

} // namespace qvAnalytics
} // namespace NQS
