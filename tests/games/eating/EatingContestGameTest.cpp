#include "EatingTest.h"

namespace {

using namespace eatingtest;
using EatingContestGame::GameState;

class EatingContestGameTest : public EatingTest {};

TEST_F(EatingContestGameTest, TheTutorialItemStartsPlayWithoutCounting) {
    ASSERT_TRUE(start(1, {{"showTutorial", "1"}}));
    EXPECT_EQ(reader.starts, 1); // start 1 announces at once
    run(0.6f);
    EXPECT_EQ(view().getGameState(), EatingContestGame::kTutorialHelp);
    dragToPlate();
    ASSERT_NE(view().getPlayerItem(), nullptr);
    EXPECT_EQ(view().getGameState(), EatingContestGame::kTutorialTap);
}

} // namespace
