/*
 * Turns the parsed stage file into one StageConfig at a time. loadStage finds and parses the file,
 * then readStage picks the stage by index and reads its name and three lists through the helpers
 * below. The helpers log bad values and return defaults instead of failing, so callers get a
 * usable, possibly empty configuration. No state is kept between calls.
 */
#include "screens/tutorial1/TutorialStages.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/PropertyList.h>
#include <engine/String.h>

#include <cmath>

namespace {

void logBad(const char* what, const std::string& detail) {
    qvLog(QvLogLevel::Error, "QV", "tutorial.plist: %s%s", what, detail.c_str());
}

// A null root fails the cast just as a wrong type does, so both take the same logged path and
// callers need to check only for null.
const engine::Array* stagesOf(const engine::Object* root) {
    const auto* dictionary = dynamic_cast<const engine::Dictionary*>(root);
    if (dictionary == nullptr) {
        logBad("no property list with a root dictionary", "");
        return nullptr;
    }
    engine::Object* stages = dictionary->objectForKey("stages");
    auto* array = dynamic_cast<engine::Array*>(stages);
    // The cast gives null for a missing key as well as for a wrong type; the raw value tells the
    // two apart in the log.
    if (array == nullptr) logBad(stages == nullptr ? "no \"stages\"" : "\"stages\" is no array", "");
    return array;
}

// The text under key, or empty (a value of another kind logged).
std::string textOf(const engine::Dictionary& dictionary, const char* key) {
    engine::Object* value = dictionary.objectForKey(key);
    if (value == nullptr) return {};
    auto* text = dynamic_cast<engine::String*>(value);
    if (text == nullptr) {
        logBad("a value of the wrong type: ", key);
        return {};
    }
    return text->text();
}

// The number under key (0 when absent); false for a wrong type, a negative
// or a non-finite value (logged).
bool secondsOf(const engine::Dictionary& dictionary, const char* key, float& seconds) {
    // Set first, so an absent or wrongly typed value leaves 0 and still returns true: the entry is
    // kept. Only a number that was read and is out of range rejects it, so "-1" returns false.
    seconds = 0;
    engine::Object* value = dictionary.objectForKey(key);
    if (value == nullptr) return true;
    auto* text = dynamic_cast<engine::String*>(value);
    if (text == nullptr) {
        logBad("a value of the wrong type: ", key);
        return true;
    }
    seconds = text->floatValue();
    // The finite test is needed beside the sign test, because positive infinity would pass seconds
    // >= 0.
    if (std::isfinite(seconds) && seconds >= 0) return true;
    logBad("an entry skipped for its ", key + std::string("=") + text->text());
    return false;
}

// Only "animations" is read as timed; for the other two lists the times stay at 0 and their keys
// are not looked at.
std::vector<TutorialAnimationEntry> readList(const engine::Dictionary& stage, const char* key, bool timed) {
    std::vector<TutorialAnimationEntry> entries;
    engine::Object* value = stage.objectForKey(key);
    if (value == nullptr) return entries;
    auto* array = dynamic_cast<engine::Array*>(value);
    if (array == nullptr) {
        logBad("a value of the wrong type: ", key);
        return entries;
    }
    for (engine::Object* element : *array) {
        auto* dictionary = dynamic_cast<engine::Dictionary*>(element);
        if (dictionary == nullptr) {
            logBad("a list stops at an element that is no dictionary: ", key);
            // Ends the list but keeps what came before: dictionary, string, dictionary gives one
            // entry. A bad time below skips just its own entry and reading goes on.
            break;
        }
        TutorialAnimationEntry entry;
        entry.name = textOf(*dictionary, "name");
        // A bad "startAt" short-circuits the second read, so the entry gives one log line even
        // when both times are bad.
        if (timed && (!secondsOf(*dictionary, "startAt", entry.startAt) ||
                      !secondsOf(*dictionary, "repeateEvery", entry.repeatEvery))) {
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

int TutorialStages::stageCount(const engine::Object* root) {
    const engine::Array* stages = stagesOf(root);
    return stages != nullptr ? static_cast<int>(stages->count()) : 0;
}

StageConfig TutorialStages::readStage(const engine::Object* root, int index) {
    StageConfig config;
    const engine::Array* stages = stagesOf(root);
    // Valid indexes run from 0 to count - 1: with 3 stages, index 3 gives an empty configuration,
    // and no log line for the index itself.
    if (stages == nullptr || index < 0 || static_cast<std::size_t>(index) >= stages->count()) return config;
    auto* stage = dynamic_cast<engine::Dictionary*>(stages->objectAtIndex(static_cast<std::size_t>(index)));
    if (stage == nullptr) {
        logBad("a stage that is no dictionary at ", std::to_string(index));
        return config;
    }
    config.stageName = textOf(*stage, "stageName");
    // A stage without a name is returned empty before its lists are read, so an empty stageName
    // means there is no stage to run.
    if (config.stageName.empty()) return config;
    config.animations = readList(*stage, "animations", true);
    config.leaveAnimations = readList(*stage, "leaveAnimations", false);
    config.eventAnimations = readList(*stage, "eventsAnimations", false);
    return config;
}

StageConfig TutorialStages::loadStage(int index) {
    const std::string path = NQS::CMService::lookForFile(kFile);
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "tutorial.plist: not in the content");
        return {};
    }
    return readStage(engine::PropertyList::dictionaryFromFile(path), index);
}
