/*
 * Checks what the analytics and language wrappers hand to Java and what they make of its answers.
 * The analytics calls return nothing here, so they are judged by the harness's record of calls,
 * with every argument written as text. The language call is judged by the pointer it returns.
 */
#include "../jni/JavaServiceTest.h"

#include "nqs/services/LanguageService.h"
#include "nqs/services/QvAnalytics.h"

namespace {

using NQS::qvAnalytics::QvAnalytics;
using Args = std::vector<std::string>;

using Analytics = JavaServiceTest;

// The flag comes first in C++ but last in Java, as "true" or "false". Ending a timed event passes
// on the event's name alone; the parameter and its value are dropped.
TEST_F(Analytics, EventsReachJavaWithTheirArgumentsInOrder) {
    QvAnalytics::logEvent(true, "App Opened");
    QvAnalytics::logEventWithParam(false, "Tool Used", "tool", "soap");
    QvAnalytics::logEventWith2Params(false, "App Closed", "Current Scene", "Kitchen", "State", "bg");
    QvAnalytics::logEventWith3Params(true, "E", "a", "1", "b", "2", "c", "3");
    QvAnalytics::endTimedEventWithParam("App Opened", "ignored", "x");
    QvAnalytics::sendView("Kitchen");
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEvent")[0].args, (Args{"App Opened", "true"}));
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParam")[0].args,
              (Args{"Tool Used", "tool", "soap", "false"}));
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParam2")[0].args,
              (Args{"App Closed", "Current Scene", "Kitchen", "State", "bg", "false"}));
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParam3")[0].args,
              (Args{"E", "a", "1", "b", "2", "c", "3", "true"}));
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "endTimedEvent")[0].args, Args{"App Opened"});
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "sendView")[0].args, Args{"Kitchen"});
}

// Each item is followed by a comma, so a and b become "a,b,". Lists of different lengths are not
// sent, nor are empty ones, whose joined text is empty.
TEST_F(Analytics, ListsAreJoinedWithATrailingComma) {
    struct Case {
        Args names, values;
        bool sent;
    } cases[] = {
        {{"a", "b"}, {"1", "2"}, true},
        {{"a", "b"}, {"1"}, false},
        {{}, {}, false},
        {{""}, {"1"}, true}, // "," is not empty text
    };
    for (const Case& c : cases) {
        // The record adds up over calls, so without this a case would also count the events of the
        // cases before it.
        javatest::clearCalls();
        QvAnalytics::logEventWithParams(false, "E", c.names, c.values);
        EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParams").size(), c.sent ? 1u : 0u);
    }
    javatest::clearCalls();
    QvAnalytics::logEventWithParams(true, "E", {"a", "b"}, {"1", "2"});
    EXPECT_EQ(javatest::callsTo("AnalyticsService", "logEventWithParams")[0].args, (Args{"E", "a,b,", "1,2,", "true"}));
}

// One null among the texts is enough to drop the event, and no call of any kind may reach Java in
// its place.
TEST_F(Analytics, ANullTextSkipsTheCall) {
    QvAnalytics::logEventWithParam(false, "E", "name", nullptr);
    QvAnalytics::logEvent(false, nullptr);
    QvAnalytics::logEventWithParams(false, nullptr, {"a"}, {"1"});
    EXPECT_TRUE(javatest::calls().empty());
}

TEST_F(Analytics, PreferredLanguage) {
    const char* language = NQS::LanguageService::getPreferredLanguage();
    ASSERT_NE(language, nullptr);
    EXPECT_STREQ(language, "en");
    // An empty language from Java comes out as a null pointer, not as "".
    javatest::setState("LanguageService.preferredLanguage", "");
    EXPECT_EQ(NQS::LanguageService::getPreferredLanguage(), nullptr);
    javatest::setInstanceNull("com/brevlin/mobile/services/LanguageService");
    EXPECT_EQ(NQS::LanguageService::getPreferredLanguage(), nullptr);
    // The answer was already null for the empty language, so this line is what tells the missing
    // service object apart.
    EXPECT_TRUE(logged("LanguageService::getPreferredLanguage: ERROR languageService is null"));
}

} // namespace
