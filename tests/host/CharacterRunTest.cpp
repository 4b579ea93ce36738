// The character script: in the bedroom the lamp puts the pet to sleep and
// wakes it with an XP reward that waits in the landing area, flies to the
// header once touched and raises the XP; then, idle, the pet asks for food in
// a bubble whose press leads to the kitchen a second later.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using hostrun::has;

// The script runs once for the whole suite; each test reads its own part.
class CharacterRun : public hostrun::ScriptSuite<CharacterRun> {
public:
    static constexpr const char* kScript = "character.txt";
    static constexpr const char* kTag = "character";
};

TEST_F(CharacterRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0);
    EXPECT_EQ(count("refused"), 0);
    EXPECT_EQ(count("] alert "), 0) << "the reward templates name their sounds, sparkle and font";
    for (const char* picture :
         {"asleep.png", "reward-landed.png", "reward-flying.png", "wants.png", "wanted-room.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(CharacterRun, TheLampPutsThePetToSleepAndWakesItWithAnXpRewardThatFliesOnATouch) {
    const int off = find("notification NotifLampOff ");
    ASSERT_GE(off, 0);
    EXPECT_GT(find("ConsumeTool toolId=SleepModePerSec", off), off);
    EXPECT_GT(find("bedroomLightsOut.start", off), off) << "the room goes dark";
    // Asleep: the wall under the night and the lamp's dark shade.
    EXPECT_EQ(pixelAt("200 600"), "84 77 123 255");
    EXPECT_EQ(pixelAt("680 350"), "120 110 130 255");

    const int on = find("notification NotifLampOn ", off);
    ASSERT_GT(on, off);
    const int created = find("CreateInfluence influenceId=2 influenceeId=xp influenceValue=15 influenceSize=1", on);
    ASSERT_GT(created, on) << "the Energy won asleep, as XP";
    EXPECT_GT(find("notification lightsOn ", on), on);
    // It waits in the landing area, above the pet in the room, until the
    // touch where it landed.
    const int touched = find("step         touch-at 420 649", created);
    ASSERT_GT(touched, created);
    EXPECT_GT(find("ApplyInfluence influenceeId=xp influenceValue=15"), touched) << "nothing applied before the touch";
    EXPECT_GT(find("eventName=Influence_Clicked Influencee_ID=xp", touched), touched);
    // Mid-flight: the star on its way up from the room to the XP star.
    EXPECT_EQ(pixelAt("291 766"), "250 200 40 255");
    const int arrived = find("notification xpInfluenceArived ", touched);
    ASSERT_GT(arrived, touched);
    EXPECT_GT(find("ApplyInfluence influenceeId=xp influenceValue=15", arrived), arrived);
    EXPECT_GT(find("XP 15/100", arrived), arrived);
    EXPECT_EQ(find("XP 15/100"), find("XP 15/100", arrived)) << "no XP before the arrival";
}

TEST_F(CharacterRun, AWantsBubbleAfterIdleTimeLeadsToItsRoomASecondAfterThePress) {
    const int idle = find("step         wait 34");
    ASSERT_GE(idle, 0);
    const int shown = find("notification babyWants.kitchen ", idle);
    ASSERT_GT(shown, idle) << "a want of its own, not the one on waking";
    EXPECT_GT(find("babyWants.in.bedroom", shown), shown);
    EXPECT_EQ(pixelAt("620 740"), "255 255 255 255") << "the bubble";

    const int press = find("step         touch wantsButton", shown);
    ASSERT_GT(press, shown);
    EXPECT_GT(find("eventName=Baby_Wants_Clicked Location_Name=kitchen", press), press);
    // Not within 0.9 s of the press, but by 1.2 s.
    const int early = find("step         wait 0.9", press);
    const int late = find("step         wait 0.3", early);
    ASSERT_GT(late, early);
    const int entered = find("notification kitchen.enter ", press);
    EXPECT_GT(entered, late);
    EXPECT_LT(entered, find("step         screenshot wanted-room.png", late));
    EXPECT_GT(find("Location_Transition=bedroom->kitchen", press), press);
}

} // namespace
