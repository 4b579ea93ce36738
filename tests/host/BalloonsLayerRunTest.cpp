// The host's pop-the-balloons script: the layer opened by name over the
// cover, stage 1's two batches popped where the seeded run puts the
// balloons, stage 2 by its notification, the same stage again, the close.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using hostrun::has;

class BalloonsLayerRun : public hostrun::ScriptSuite<BalloonsLayerRun> {
public:
    static constexpr const char* kScript = "games/balloons-layer.txt";
    static constexpr const char* kTag = "balloons";
};

constexpr const char* kRed = "230 70 80 255";   // bubble_1's face
constexpr const char* kBlue = "70 140 230 255"; // bubble_0's face

TEST_F(BalloonsLayerRun, StageOneIsPoppedBatchByBatchThenStageTwoComesAndIsPlayedAgain) {
    ASSERT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0) << all();
    const int open = find("layer        layer balloonsHelper opened");
    ASSERT_GE(open, 0) << all();

    // Stage 1: a balloon of the first batch, the sky beside it.
    int at = find("pixel 340 292:", open);
    ASSERT_GT(at, open);
    EXPECT_TRUE(has(line(at), kRed)) << line(at);
    EXPECT_TRUE(has(line(find("pixel 650 100:", at)), "182 219 248 255")) << "the sky";
    // Popped: the sky at its place.
    at = find("pixel 340 292:", at + 1);
    ASSERT_GT(at, 0);
    EXPECT_FALSE(has(line(at), kRed)) << line(at);
    // The second batch, popped in turn: then nothing more of stage 1.
    at = find("pixel 438 408:", at);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(has(line(at), kBlue)) << "a balloon of the second batch: " << line(at);
    const int next = find("notification BUBBLES CONTINUE TO NEXT LEVEL", at);
    ASSERT_GT(next, at);
    const int empty = findBefore("pixel 438 408:", next);
    ASSERT_GT(empty, at);
    EXPECT_TRUE(has(line(empty), "155 200 242 255")) << "the popped balloon's place is sky: " << line(empty);

    // Stage 2's first batch, then the same stage again clears it.
    const int again = find("notification BUBBLES PLAY LEVEL AGAIN", next);
    ASSERT_GT(again, next);
    const int stageTwo = findBefore("pixel 531 433:", again);
    ASSERT_GT(stageTwo, next);
    EXPECT_TRUE(has(line(stageTwo), kBlue)) << line(stageTwo);
    const int cleared = find("pixel 531 433:", again);
    ASSERT_GT(cleared, again);
    EXPECT_FALSE(has(line(cleared), kBlue)) << "the balloons on screen go: " << line(cleared);

    const int closed = find("layer        layer balloonsHelper closed", again);
    ASSERT_GT(closed, again);
    EXPECT_FALSE(has(line(find("pixel 384 512:", closed)), "155 200 242")) << "the cover shows again";
    for (const char* shot : {"balloons-arriving.png", "balloons-half.png", "balloons-empty.png", "balloons-stage2.png",
                             "balloons-again.png"})
        EXPECT_TRUE(exists(shot)) << shot;
}

TEST_F(BalloonsLayerRun, ASecondRunIsTheSameFromTheLayerStepOn) {
    expectTheSameFromTheGameOn("balloons-layer-again", "step         layer balloonsHelper");
}

} // namespace
