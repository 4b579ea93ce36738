/*
 * Checks a container of named variables: its dirty flag, floats kept as text, the walk in name
 * order and the log line written on a set. The tests fill containers of their own and use the
 * shared instance only to compare pointers. The walk keeps its position outside the container: the
 * caller passes the last name back in to get the next.
 */
#include "core/log/CVarsContainer.h"
#include "core/log/Logger.h"

#include <gtest/gtest.h>

#include <vector>

using NQS::CVarsContainer;

TEST(CVarsContainer, DirtyFlagFollowsRealChanges) {
    CVarsContainer vars;
    EXPECT_FALSE(vars.varChanged(false));
    vars.setVar("mode", "on", false);
    // Passing true clears the flag as it is read, which is why the next call already answers
    // false.
    EXPECT_TRUE(vars.varChanged(true));
    EXPECT_FALSE(vars.varChanged(false));
    vars.setVar("mode", "on", false); // same value: no change
    EXPECT_FALSE(vars.varChanged(true));
    vars.setVar("mode", "On", false); // byte-for-byte comparison
    EXPECT_TRUE(vars.varChanged(true));
    EXPECT_FALSE(vars.varChanged(true));
    // The flag can also be raised by hand, with no value changed.
    vars.setDirty(true);
    EXPECT_TRUE(vars.varChanged(false));
}

TEST(CVarsContainer, FloatsAsText) {
    CVarsContainer vars;
    // Six significant digits are kept, so a large float loses precision: 1234567 is stored as
    // 1.23457e+06, which stands for 1234570.
    const std::vector<std::pair<float, std::string>> stored = {
        {1.0f, "1"}, {0.5f, "0.5"}, {0.0f, "0"}, {-2.25f, "-2.25"}, {1234567.0f, "1.23457e+06"}};
    for (const auto& [value, text] : stored) {
        vars.setVar("v", value);
        EXPECT_EQ(vars.getStringVar("v"), text);
    }
    vars.setVar("word", "abc", false);
    vars.setVar("lead", "3.5x", false);
    // Text is read as far as it forms a number. A 0 can therefore mean a stored zero, unreadable
    // text or a missing variable; containsVar tells the last one apart.
    EXPECT_EQ(vars.getFloatVar("word"), 0.0f);
    EXPECT_EQ(vars.getFloatVar("lead"), 3.5f);
    EXPECT_EQ(vars.getFloatVar("missing"), 0.0f);
    EXPECT_EQ(vars.getStringVar("missing"), "");
    EXPECT_FALSE(vars.containsVar("missing"));
    EXPECT_TRUE(vars.containsVar("word"));
}

TEST(CVarsContainer, WalkInNameOrder) {
    CVarsContainer vars;
    std::string name = "start", value;
    // An empty name asks for the first entry. With nothing stored the call still answers 0 and
    // marks the end by emptying the name.
    EXPECT_EQ(vars.getNextStringVar("", name, value), 0);
    EXPECT_EQ(name, "");

    vars.setVar("b", "2", false);
    vars.setVar("a", "1", false);
    vars.setVar("c", "3", false);
    std::vector<std::string> visited;
    std::string current;
    // The variables were set as b, a, c, so the order visited comes from the container.
    while (true) {
        ASSERT_EQ(vars.getNextStringVar(current, name, value), 0);
        if (name.empty()) break;
        visited.push_back(name + "=" + value);
        current = name;
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a=1", "b=2", "c=3"}));
    // An unknown starting name gives -1, unlike the end of the walk, which is 0 with an empty
    // name.
    EXPECT_EQ(vars.getNextStringVar("zz", name, value), -1);

    float number = -1.0f;
    EXPECT_EQ(vars.getNextFloatVar("a", name, &number), 0);
    EXPECT_EQ(name, "b");
    EXPECT_EQ(number, 2.0f);
}

TEST(CVarsContainer, LoggedSetReachesLogger) {
    struct Observer : IDebugLayerObserver {
        void onLogEvent(int module, const std::string& text, const std::string& level) override {
            seen.push_back(std::to_string(module) + " " + level + " " + text);
        }
        std::vector<std::string> seen;
    } observer;
    NQS::Logger::instance()->registerObserver(&observer);
    CVarsContainer vars;
    vars.setVar("tutorialModeTovik", "1", true);
    vars.setVar("quiet", "1", false);
    // Removed before the checks, since the logger outlives this stack frame and the observer does
    // not.
    NQS::Logger::instance()->unregisterObserver(&observer);
    EXPECT_EQ(observer.seen, std::vector<std::string>{"2 Trace tutorialModeTovik was set to 1"});
    EXPECT_EQ(CVarsContainer::instance(), CVarsContainer::instance());
    EXPECT_EQ(CVarsContainer::m_pThis, CVarsContainer::instance());
}
