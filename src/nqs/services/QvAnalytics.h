// Analytics events, timed events and screen views, forwarded to the Java
// analytics service. A null text argument skips the call; a Java-side
// failure makes the call do nothing. GL thread.
#pragma once

#include <string>
#include <vector>

namespace NQS {
namespace qvAnalytics {

class QvAnalytics {
public:
    // No effect.
    static void initialize();
    static void start();
    static void stop();

    // timed: the event starts a timed event that endTimedEvent(event) ends.
    static void logEvent(bool timed, const char* event);
    static void logEventWithParam(bool timed, const char* event, const char* name, const char* value);
    static void logEventWith2Params(bool timed, const char* event, const char* name1, const char* value1,
                                    const char* name2, const char* value2);
    static void logEventWith3Params(bool timed, const char* event, const char* name1, const char* value1,
                                    const char* name2, const char* value2, const char* name3, const char* value3);
    // Sends each list joined with every item followed by ","; sends nothing
    // when the lists differ in length or either joins to empty text.
    static void logEventWithParams(bool timed, const char* event, const std::vector<std::string>& names,
                                   const std::vector<std::string>& values);
    static void endTimedEvent(const char* event);
    // These end the timed event as endTimedEvent(event); the parameters are ignored.
    static void endTimedEventWithParam(const char* event, const char* name, const char* value);
    static void endTimedEventWithParams(const char* event, const std::vector<std::string>& names,
                                        const std::vector<std::string>& values);
    static void endTimedEventWith2Params(const char* event, const char* name1, const char* value1, const char* name2,
                                         const char* value2);
    static void endTimedEventWith3Params(const char* event, const char* name1, const char* value1, const char* name2,
                                         const char* value2, const char* name3, const char* value3);
    static void sendView(const char* name);
};

} // namespace qvAnalytics
} // namespace NQS
