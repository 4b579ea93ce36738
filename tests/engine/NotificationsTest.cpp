// The engine's notification centre, message box and log.
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/String.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NotificationCenter, DeliversInOrderAndToleratesChangesDuringDelivery) {
    // The centre is one shared instance, so observers from elsewhere in the process could
    // otherwise join in.
    NotificationCenter::resetForTests();
    NotificationCenter& c = NotificationCenter::instance();
    std::vector<std::string> calls;
    int a = 0, b = 0, late = 0;
    c.addObserver(
        &a,
        [&](Object* o) {
            calls.push_back("a:" + static_cast<String*>(o)->text());
            c.removeObserver(&b, "ping"); // b is not called after this
            c.addObserver(
                &late, [&](Object*) { calls.push_back("late"); }, "ping"); // not in this delivery
        },
        "ping");
    c.addObserver(
        &b, [&](Object*) { calls.push_back("b"); }, "ping");
    c.addObserver(
        &a, [&](Object*) { calls.push_back("a again"); }, "ping"); // duplicate: ignored
    c.addObserver(
        &b, [&](Object*) { calls.push_back("other"); }, "other");

    String payload("x");
    c.postNotification("ping", &payload);
    // Only the first callback ran: b was removed before its turn, late came after the delivery had
    // begun, and the second entry for a was dropped because target and name were already taken.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x"}));
    EXPECT_EQ(payload.retainCount(), 1u);

    calls.clear();
    c.postNotification("ping", &payload);
    // The first callback adds late again on this round too. That is a duplicate by now, so late is
    // still called once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "late"}));
    // Removing b from "ping" left its "other" entry in place, and that is the one counted here.
    EXPECT_EQ(c.removeAllObservers(&b), 1u);
    c.postNotification("other");
    EXPECT_EQ(c.observerCount("other"), 0u);
    // The callbacks still registered refer to locals of this test and must not outlive it.
    NotificationCenter::resetForTests();
}

TEST(MessageBox, RecordsWhatWasShownAndCallsTheHostHandler) {
    MessageBox::clear();
    std::string seen;
    MessageBox::setHandler([&](const MessageBox::Message& m) { seen = m.title + "|" + m.text; });
    MessageBox::show("Method not supported", "This method is for debug only");
    // The handler writes to a local of this test, so it is taken off once it has served.
    MessageBox::setHandler(nullptr);
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(MessageBox::shown()[0], (MessageBox::Message{"Method not supported", "This method is for debug only"}));
    EXPECT_EQ(seen, "Method not supported|This method is for debug only");
    EXPECT_TRUE(Log::contains("This method is for debug only"));
    MessageBox::clear();
    EXPECT_TRUE(MessageBox::shown().empty());
}

TEST(Log, KeepsTheMostRecentLines) {
    Log::clear();
    for (std::size_t i = 0; i < Log::kKeptLines + 5; ++i) Log::format("line %zu", i);
    auto lines = Log::lines();
    ASSERT_EQ(lines.size(), Log::kKeptLines);
    EXPECT_EQ(lines.front(), "line 5");
    Log::clear();
}
