/*
 * Messages sent through the Android log functions are caught by a sink, and the tests read them
 * back with priority, tag and text. The sink is shared by the tests, so each one clears it before
 * logging.
 */
#include <android/log.h>
#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <string>

TEST(AndroidLog, SinkReceivesPriorityTagAndText) {
    androidlog::clear();
    __android_log_print(ANDROID_LOG_ERROR, "QV", "value %d of %s", 7, "xp");
    __android_log_write(ANDROID_LOG_DEBUG, "GameLevelData", "plain");

    auto lines = androidlog::lines();
    ASSERT_EQ(lines.size(), 2u);
    // Priorities keep the platform's numbers: error is 6, debug is 3.
    EXPECT_EQ(lines[0].priority, 6);
    EXPECT_EQ(lines[0].tag, "QV");
    EXPECT_EQ(lines[0].text, "value 7 of xp");
    EXPECT_EQ(lines[1].priority, 3);
    // The text may match in part, but only under the given tag.
    EXPECT_TRUE(androidlog::contains("GameLevelData", "pla"));
    EXPECT_FALSE(androidlog::contains("QV", "plain"));

    androidlog::clear();
    EXPECT_TRUE(androidlog::lines().empty());
}

TEST(AndroidLog, LongMessagesAreKeptWhole) {
    androidlog::clear();
    std::string text(5000, 'x');
    __android_log_print(ANDROID_LOG_INFO, "QV", "%s!", text.c_str());
    ASSERT_EQ(androidlog::lines().size(), 1u);
    EXPECT_EQ(androidlog::lines()[0].text, text + "!");
}

TEST(AndroidLog, OnlyTheMostRecentWindowIsKept) {
    androidlog::clear();
    androidlog::setEcho(false);
    for (std::size_t i = 0; i < androidlog::kKeptLines + 5; ++i)
        __android_log_print(ANDROID_LOG_INFO, "QV", "line %zu", i);
    // Echo is a shared setting, so it is switched back on for later tests.
    androidlog::setEcho(true);
    auto lines = androidlog::lines();
    ASSERT_EQ(lines.size(), androidlog::kKeptLines);
    EXPECT_EQ(lines.front().text, "line 5");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(androidlog::kKeptLines + 4));
    androidlog::clear();
}
