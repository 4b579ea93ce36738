/*
 * Follows a message from the logging call to its two destinations, the Android log and the
 * observers of the shared logger. The fixture registers an observer and empties the recorded
 * Android lines before each test. Afterwards it removes the observer and switches logging off,
 * because the logger and the switch are process-wide. qvLog obeys that switch and qvPrint does
 * not; the Android log gets the whole text, the logger one cut to at most 1023 bytes.
 */
#include "core/log/Logger.h"
#include "core/log/qvLog.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One logger callback, copied so that it can be checked after the call has returned.
struct Recorded {
    int module;
    std::string text;
    std::string level;
};

class RecordingObserver : public IDebugLayerObserver {
public:
    void onLogEvent(int module, const std::string& text, const std::string& levelName) override {
        events.push_back({module, text, levelName});
    }
    std::vector<Recorded> events;
};

class QvLogTest : public testing::Test {
protected:
    void SetUp() override {
        NQS::Logger::instance()->registerObserver(&observer);
        androidlog::clear();
    }
    // The observer dies with the fixture, so it has to leave the logger here. Logging goes off
    // because the first test expects to start with it disabled.
    void TearDown() override {
        NQS::Logger::instance()->unregisterObserver(&observer);
        qvLogEnable(false);
    }
    RecordingObserver observer;
};

// A formatting argument that counts how often it is formatted, to show that a
// disabled qvLog does no formatting at all.
int g_formatted = 0;
const char* counted() {
    ++g_formatted;
    return "x";
}

} // namespace

TEST_F(QvLogTest, DisabledLogsNothingAndPrintAlwaysLogs) {
    ASSERT_FALSE(QVLOG_ENABLED);
    qvLog(QvLogLevel::Debug, "QV", "hidden %d", 1);
    EXPECT_TRUE(androidlog::lines().empty());
    EXPECT_TRUE(observer.events.empty());

    qvPrint(QvLogLevel::Error, "QV", "SDK BUILD %s %s\n", "a", "b");
    ASSERT_EQ(androidlog::lines().size(), 1u);
    // Priority 6 is Android's error level. The logger is told Info for the same message, so
    // observers cannot see that it was an error.
    EXPECT_EQ(androidlog::lines()[0].priority, 6);
    EXPECT_EQ(androidlog::lines()[0].tag, "QV");
    // Searched for rather than compared whole, unlike the logger's text below, which is exactly
    // the formatted message with its newline.
    EXPECT_NE(androidlog::lines()[0].text.find("SDK BUILD a b"), std::string::npos);
    ASSERT_EQ(observer.events.size(), 1u);
    EXPECT_EQ(observer.events[0].module, 5);
    EXPECT_EQ(observer.events[0].level, "Info");
    EXPECT_EQ(observer.events[0].text, "SDK BUILD a b\n");

    qvLogEnable(true);
    qvLog(QvLogLevel::Debug, "QV", "shown %d %s", 7, "y");
    EXPECT_TRUE(androidlog::contains("QV", "shown 7 y"));
    EXPECT_EQ(observer.events.back().text, "shown 7 y");
}

TEST_F(QvLogTest, DisabledLogDoesNotEvaluateFormatting) {
    g_formatted = 0;
    qvLog(QvLogLevel::Debug, "QV", "%s", "plain");
    EXPECT_TRUE(observer.events.empty());
    qvLogEnable(true);
    qvLog(QvLogLevel::Debug, "QV", "%s", counted());
    EXPECT_EQ(g_formatted, 1); // argument evaluated by the caller, formatted once into each sink
    EXPECT_EQ(observer.events.back().text, "x");
}

TEST_F(QvLogTest, LongMessageIsWholeInAndroidLogAndShortenedForLogger) {
    qvLogEnable(true);
    const std::string longText(5000, 'a');
    qvLog(QvLogLevel::Debug, "QV", "%s|%d", longText.c_str(), 42);
    ASSERT_EQ(androidlog::lines().size(), 1u);
    // 5000 letters and "|42" make 5003 characters; the tail reaches the Android log but lies far
    // beyond what the logger keeps.
    EXPECT_EQ(androidlog::lines()[0].text.substr(0, 5003), longText + "|42");
    ASSERT_EQ(observer.events.size(), 1u);
    EXPECT_EQ(observer.events[0].text, std::string(1023, 'a'));
}

TEST_F(QvLogTest, ShortenedMessageNeverEndsInHalfACharacter) {
    qvLogEnable(true);
    // 1022 ASCII bytes then a 3-byte character straddling the buffer's end.
    const std::string text = std::string(1022, 'b') + "\xE2\x82\xAC" + "tail";
    qvLog(QvLogLevel::Debug, "QV", "%s", text.c_str());
    ASSERT_EQ(observer.events.size(), 1u);
    // One of the character's three bytes would still fit into 1023, but a cut there would leave
    // invalid UTF-8, so the whole character goes and 1022 bytes remain.
    EXPECT_EQ(observer.events[0].text, std::string(1022, 'b'));
}

TEST(Logger, LevelNamesAndObserverList) {
    // Callers pass the number and observers receive the name, as the 40 below arriving as
    // "Warning" shows.
    const std::vector<std::pair<int, std::string>> names = {
        {0, "Trace"}, {10, "Info"}, {20, "Debug"}, {30, "Notice"}, {40, "Warning"}, {50, "Error"}, {60, "Critical"}};
    for (const auto& [level, name] : names) EXPECT_EQ(NQS::Logger::levelName(level), name) << level;

    RecordingObserver a, b;
    NQS::Logger* logger = NQS::Logger::instance();
    logger->registerObserver(&a);
    logger->registerObserver(&b);
    logger->registerObserver(&a); // duplicates are kept: a hears twice
    logger->logEvent(2, "first", 40);
    EXPECT_EQ(a.events.size(), 2u);
    ASSERT_EQ(b.events.size(), 1u);
    EXPECT_EQ(b.events[0].level, "Warning");
    EXPECT_EQ(b.events[0].module, 2);

    logger->unregisterObserver(&a); // every entry of a goes
    logger->logEvent(2, "second", 0);
    EXPECT_EQ(a.events.size(), 2u);
    EXPECT_EQ(b.events.size(), 2u);
    // b lives on this stack frame and the logger outlives it, so it must be removed before the
    // test returns.
    logger->unregisterObserver(&b);
}
