// The host's tools script: every kind of tool of the pet screen used twice
// in a row, each picked up again once its timeline has carried it home, with
// the need it cares for up after each use.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hostrun::has;

class ToolsRun : public hostrun::ScriptSuite<ToolsRun> {
public:
    static constexpr const char* kScript = "tools.txt";
    static constexpr const char* kTag = "tools";
};

// The need's value in a status line ("Hunger 75 (75%)" reads 75); -1
// without it.
int needIn(const std::string& line, const std::string& need) {
    const std::size_t at = line.find(" " + need + " ");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + need.size() + 2));
}

TEST_F(ToolsRun, EveryKindOfToolWorksTwiceInARow) {
    ASSERT_EQ(s_run.status, 0) << all();
    struct Use {
        const char* step;
        const char* toolId;
        const char* need;
        bool consumed; // the second apple: the lazy group's rule refuses it
    };
    const std::vector<Use> uses = {
        {"drag Apple mouth", "Apple", "Hunger", true},
        {"drag Apple mouth", "Apple", "Hunger", false},
        {"drag Bottle mouth", "Bottle", "Hunger", true},
        {"drag Bottle mouth", "Bottle", "Hunger", true},
        {"drag Kiss body", "Kiss", "Love", true},
        {"drag Kiss body", "Kiss", "Love", true},
        {"rub Sponge DirtLeg 6", "Sponge", "Hygiene", true},
        {"rub Sponge DirtArm 6", "Sponge", "Hygiene", true},
        {"drag Tweezers Spike2 tray", "Tweezers", "Health", true},
        {"drag Tweezers Spike1 tray", "Tweezers", "Health", true},
    };
    int at = 0;
    for (const Use& use : uses) {
        SCOPED_TRACE(use.step);
        const int step = find(std::string("step         ") + use.step, at);
        ASSERT_GT(step, at);
        const int before = findBefore("status       needs:", step);
        const int after = find("status       needs:", step);
        ASSERT_GE(before, 0);
        ASSERT_GT(after, step);
        const std::string tool = use.toolId;
        const int picked = find("notification " + tool + ".toolpickedup ", step);
        EXPECT_GT(picked, step);
        EXPECT_LT(picked, find("step ", step + 1)) << "the touch picks the tool up";
        const int consumed = find("notification " + tool + ".consumed ", step);
        const int was = needIn(line(before), use.need);
        const int is = needIn(line(after), use.need);
        if (use.consumed) {
            EXPECT_GT(consumed, step);
            EXPECT_LT(consumed, after);
            EXPECT_GT(is, was) << line(before) << "\n" << line(after);
        } else {
            EXPECT_TRUE(consumed < 0 || consumed > after) << "not eaten";
            EXPECT_EQ(is, was) << line(after);
        }
        at = after;
    }
    EXPECT_EQ(find("refused"), -1) << "every touch found its tool";
}

} // namespace
