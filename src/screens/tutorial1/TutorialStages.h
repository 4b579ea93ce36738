// The first tutorial's stage file "tutorial.plist": a root dictionary whose
// "stages" array lists, in order, each stage's "stageName" (the state that
// runs it), its timed "animations" ({"name", "startAt", "repeateEvery"}),
// its "leaveAnimations" and "eventsAnimations" ({"name"}). The file is read
// again for every stage, so a changed file is seen at the next stage.
//
// Bad input never stops the game: a missing file, a root without "stages",
// a stage that is no dictionary give an empty stage; a value of the wrong
// type reads as its default; an array stops at its first element that is no
// dictionary; an entry whose "startAt" or "repeateEvery" is negative or not
// finite is skipped. Each of these is one log line.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
}

struct TutorialAnimationEntry {
    std::string name;
    float startAt = 0;
    float repeatEvery = 0; // seconds; 0 = once
    int fired = 0;
};

struct StageConfig {
    std::string stageName;
    std::vector<TutorialAnimationEntry> animations;
    std::vector<TutorialAnimationEntry> leaveAnimations;
    std::vector<TutorialAnimationEntry> eventAnimations;
};

namespace TutorialStages {

constexpr const char* kFile = "tutorial.plist";

// Stage index of the parsed file root (any object, null too); an empty
// configuration when there is no such stage.
StageConfig readStage(const engine::Object* root, int index);
// The number of stages of the root (0 for a bad one).
int stageCount(const engine::Object* root);
// Stage index of "tutorial.plist" found through the content manager.
StageConfig loadStage(int index);

} // namespace TutorialStages
