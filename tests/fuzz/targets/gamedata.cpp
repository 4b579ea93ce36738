// The game-data file (scores, milestones, timed missions): loaded into a
// manager of its own, then every score it names is driven to the ends of
// int, as the Java side may set them, and every milestone asked for its
// progress.
#include "FuzzSupport.h"

#include "MemoryPersistency.h"

#include "core/time/TimeSource.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/PropertyList.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/gamedata/Milestone.h"
#include "nqs/services/Clock.h"

#include <climits>

// Builds a fresh manager from the input on every run, so no score carries over from one input to
// the next. The set-up runs once and fixes the time before any input is read. Section keys are
// then taken from the parsed file itself, not from the manager, and each id is checked with the
// manager before use. Milestone progress is asked again after every change of a score.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quiet();
    qvzorb::TimeSource::set(1780315200); // 2026-06-01 12:00 UTC
    return 0;
}

namespace {

// A null root, a missing section or one that is not a dictionary all give an empty list, so the
// callers' loops simply do not run.
std::vector<std::string> keysOf(const engine::Dictionary* root, const char* section) {
    auto* dictionary = root ? dynamic_cast<const engine::Dictionary*>(root->objectForKey(section)) : nullptr;
    return dictionary ? dictionary->allKeys() : std::vector<std::string>{};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* root = dynamic_cast<engine::Dictionary*>(engine::PropertyList::parse(text));
    gamedatatest::MemoryPersistency persistency;
    NQS::SecondResolutionClock clock;
    NQS::GameDataManager manager(persistency, clock);
    manager.loadConfiguration(root);
    const std::vector<std::string> milestones = keysOf(root, "Milestones");
    auto askProgress = [&] {
        for (const std::string& id : milestones) {
            if (!manager.milestones().exists(id)) continue;
            int current = 0, target = 0;
            float percent = 0;
            manager.milestones().getMilestone(id).getProgress(current, target, percent);
        }
    };
    askProgress();
    for (const std::string& id : keysOf(root, "Scores")) {
        if (!manager.scores().exists(id)) continue;
        NQS::ScoreInterface& score = manager.scores().getScore(id);
        for (int value : {INT_MIN, INT_MAX, 0, INT_MIN + 1}) {
            score.setValue(value);
            score.getPercentValue();
            askProgress();
        }
        // The last value set was INT_MIN + 1; if the score holds it, adding INT_MIN goes below the
        // range of int.
        score.increaseValue(INT_MIN);
        score.increaseValue(INT_MAX);
        askProgress();
    }
    manager.updateAllTimedMissions();
    // Drained last, since root is still read for the score keys above.
    engine::AutoreleasePool::current().drain();
    return 0;
}
