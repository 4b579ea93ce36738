// The script of the second edition's tutorial: "tutorial.plist" read into
// stages, the 0.1 s tick and the steps forward and back.
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/PropertyList.h>
#include <engine/String.h>

namespace {

// __FILE__ and __LINE__ here are those of this helper, so the message text is what tells one
// failure from another. The functions below use a pointer straight after its null check has called
// fail, so they rely on it never returning.
[[noreturn]] void fail(const std::string& message) { NQS::qv_assert(__FILE__, __LINE__, message.c_str()); }

// Gives null both for an absent key and for a value of another class, so the readers built on it
// treat the two alike.
const engine::String* scalar(const engine::Dictionary& dictionary, const char* key) {
    return dynamic_cast<const engine::String*>(dictionary.objectForKey(key));
}

std::string text(const engine::Dictionary& dictionary, const char* key) {
    const engine::String* value = scalar(dictionary, key);
    return value != nullptr ? value->text() : std::string();
}

// The type of fallback picks the conversion: -9999 reads an int, 3.7f a float, false a bool. Any
// other T would end up at boolValue, so a new type needs its own branch.
template <class T> T number(const engine::Dictionary& dictionary, const char* key, T fallback) {
    const engine::String* value = scalar(dictionary, key);
    if (value == nullptr) return fallback;
    if constexpr (std::is_same_v<T, int>) return value->intValue();
    if constexpr (std::is_same_v<T, float>) return value->floatValue();
    return value->boolValue();
}

// Keeps empty parts and does not trim: "a,,b" gives "a", "", "b", and "a, b" gives "a" and " b"
// with its space. An empty list gives one empty part, not none.
std::vector<std::string> splitAtCommas(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// Reads one action list into list; the last action read sets exitSound.
void readActions(const engine::Dictionary& stage, const char* key, std::vector<TutorialAction>& list,
                 TutorialStageConfig& config, std::string& exitSound) {
    const auto* array = dynamic_cast<const engine::Array*>(stage.objectForKey(key));
    // A stage may lack either list; nothing that was read before is touched then.
    if (array == nullptr) return;
    for (engine::Object* element : *array) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(element);
        if (entry == nullptr) continue;
        TutorialAction action;
        action.type = text(*entry, "type");
        action.name = text(*entry, "name");
        action.node = text(*entry, "node");
        action.sound = text(*entry, "sound");
        // Passing kNoValue as the fallback keeps "absent" apart from a value of 0 written in the
        // file.
        action.value = number(*entry, "value", TutorialAction::kNoValue);
        // The fallback is the member's own default, so an entry without "duration" keeps 3.7.
        // Changing the default in the struct changes what the file means.
        action.duration = number(*entry, "duration", action.duration);
        action.size = number(*entry, "size", action.size);
        action.startAt = number(*entry, "startAt", action.startAt);
        action.repeateEvery = number(*entry, "repeateEvery", action.repeateEvery);
        action.allowSuspend = number(*entry, "allowSuspend", false);
        action.preventStop = number(*entry, "preventStop", false);
        list.push_back(action);
        // Both action lists of a stage feed this one list, so onExit also stops names that occur
        // only in actionsAfterBack. Names are not made unique.
        if (!action.preventStop) config.namesToStop.push_back(action.name);
        exitSound = text(*entry, "exitSound");
    }
}

// The end condition of the stage's "stageEndType"; an unknown type gives none.
void readEnd(const engine::Dictionary& entry, const std::string& stageName, TutorialStageConfig& config) {
    const std::string type = text(entry, "stageEndType");
    const std::string prefix = "Failed to read tutorial stage: ";
    // A missing type stops the load, unlike a type that merely matches no branch below.
    if (type.empty()) fail(prefix + "no stageEndType value for stage " + stageName);
    const std::string typed = prefix + "stageEndType=" + type;
    if (type == "clickNext") {
        config.clickNext = true;
    } else if (type == "automatic") {
        const engine::String* time = scalar(entry, "stageEndTime");
        if (time == nullptr) fail(typed + " with no stageEndTime value for stage " + stageName);
        config.stageEndTime = time->floatValue();
        // Also refuses a time that is not a number: it would never end.
        if (!(config.stageEndTime > 0)) fail(typed + " with illegal stageEndTime value for stage " + stageName);
        config.automatic = true;
    } else if (type == "toolUse" || type == "toolVisit") {
        const engine::String* tools = scalar(entry, "stageEndTools");
        if (tools == nullptr) fail(typed + " with no stageEndTools value for stage " + stageName);
        // Both types set the same flag, so either kind of tool event can end the stage once the id
        // is in the list.
        config.toolEnd = true;
        // Ids are later compared for equality, so a space after a comma in the file becomes part
        // of the id.
        config.stageEndTools = splitAtCommas(tools->text());
    } else if (type == "enterLocation" || type == "pressNeed") {
        const engine::String* location = scalar(entry, "stageEndLocation");
        if (location == nullptr) fail(typed + " with no stageEndLocation value for stage " + stageName);
        // The location goes into a different field for each type, because onEnterLocation and
        // onPressNeed each check their own flag and name.
        if (type == "enterLocation") {
            config.enterLocation = true;
            config.stageEndLocation = location->text();
        } else {
            config.pressNeed = true;
            config.needLocation = location->text();
        }
    } else if (type == "collectXp") {
        config.collectXp = true;
    } else if (type == "enterMap") {
        config.enterMap = true;
    } else if (type == "pressHome") {
        config.pressHome = true;
    } else if (type == "pressMainHouse") {
        config.pressMainHouse = true;
    }
}

} // namespace

// Adds to m_stages without emptying it first. Loading the same file twice therefore fails on the
// duplicate name unless clearStateFactory runs in between.
void MoplinTovikTutorialViewController::loadGuide(const std::string& fileName) {
    const std::string path = NQS::CMService::lookForFile(fileName);
    if (path.empty()) fail("Tovik tutorial - failed to load plist file");
    engine::Dictionary* root = engine::PropertyList::dictionaryFromFile(path);
    if (root == nullptr) fail("Tovik tutorial - failed to load plist file");
    const std::string guideName = text(*root, "guideName");
    if (guideName.empty()) fail("Failed to load tutorial.plist - missing guideName");
    const auto* stages = dynamic_cast<const engine::Array*>(root->objectForKey("stages"));
    // Without a "stages" array no stage is made and the current stage is left as it was.
    if (stages == nullptr) return;
    TovikTutorialStage* last = nullptr;
    int count = 0;
    for (engine::Object* element : *stages) {
        // Counted from 1; the same number appears in the failure messages and in analyticsName, so
        // the first stage reports as "01." plus its name.
        ++count;
        const auto* entry = dynamic_cast<const engine::Dictionary*>(element);
        const std::string name = entry != nullptr ? text(*entry, "stageName") : std::string();
        // An element that is not a dictionary has an empty name and stops here too, which is why
        // *entry can be used below without another check.
        if (name.empty()) fail("Failed to load tutorial.plist - missing stageName for stage #" + std::to_string(count));
        if (m_stages.count(name) != 0) {
            fail("Failed to load tutorial.plist - found more then one stage with the name " + name);
        }
        auto owned = std::make_unique<TovikTutorialStage>(count, this);
        // The raw pointer stays valid after the move into the map, since only ownership moves and
        // not the stage itself. The same holds for next, previous and m_currentTutorialStage.
        TovikTutorialStage* stage = owned.get();
        stage->guideName = guideName;
        m_stages[name] = std::move(owned);

        TutorialStageConfig config;
        config.stageName = name;
        readEnd(*entry, name, config);
        stage->goPrevOnBackButton = number(*entry, "goPrevOnBackButton", false);
        // "actions" is read before "actionsAfterBack", which fixes the order of namesToStop.
        readActions(*entry, "actions", config.actions, config, stage->exitSound);
        readActions(*entry, "actionsAfterBack", config.actionsAfterBack, config, stage->exitSound);
        stage->config = config;
        // Stages are chained in file order: for A, B, C the current stage is A, A.next is B and
        // C.previous is B. The first stage becomes current here without its onEnter being called.
        if (last == nullptr) {
            m_currentTutorialStage = stage;
        } else {
            last->next = stage;
            stage->previous = last;
        }
        last = stage;
    }
}

// The map keeps ownership; the pointer is good until clearStateFactory. An unknown name gives
// null.
TovikTutorialStage* MoplinTovikTutorialViewController::getStage(const std::string& name) const {
    const auto found = m_stages.find(name);
    return found != m_stages.end() ? found->second.get() : nullptr;
}

void MoplinTovikTutorialViewController::clearStateFactory() {
    // Cleared before the stages are destroyed, so the pointer never refers to a dead stage.
    // Afterwards tutorialTick does nothing and moveToNextStage goes straight to endTutorial.
    m_currentTutorialStage = nullptr;
    m_stages.clear();
}

void MoplinTovikTutorialViewController::tutorialTick() {
    if (m_currentTutorialStage != nullptr) m_currentTutorialStage->tick();
}

void MoplinTovikTutorialViewController::moveToNextStage() {
    if (m_currentTutorialStage == nullptr) {
        endTutorial();
        return;
    }
    // Must run while the old stage is still current, because it pops out that stage's guide and
    // stops its animations.
    m_currentTutorialStage->onExit();
    m_hintSuspended = false;
    m_hintAnimation.clear();
    TovikTutorialStage* next = m_currentTutorialStage->next;
    if (next == nullptr) {
        // The last stage stays current: the screen is replaced.
        endTutorial();
        return;
    }
    // Switched before onEnter, so whatever reacts to the entry already finds the new stage as the
    // current one.
    m_currentTutorialStage = next;
    next->onEnter();
}

// Leaves the current stage, then walks back while the stage reached has goPrevOnBackButton set.
// With A unset and B and C set, a step back from C passes B and enters A. A stage without the flag
// is simply restarted from time 0.
void MoplinTovikTutorialViewController::moveToPrevStage() {
    m_hintSuspended = false;
    m_hintAnimation.clear();
    TovikTutorialStage* stage = m_currentTutorialStage;
    if (stage == nullptr) return;
    stage->onExit();
    // The stage being left is reset as well, so it starts from time 0 when the player comes
    // forward to it again.
    stage->resetStageOnPrev(false);
    while (stage->goPrevOnBackButton) {
        // The first stage has no previous one, so setting goPrevOnBackButton on it stops the
        // program's walk here.
        if (stage->previous == nullptr) fail("GoPrev on BackButton click - returned to before first stage!");
        stage = stage->previous;
        m_currentTutorialStage = stage;
        stage->resetStageOnPrev(true);
    }
    // Only the stage where the walk ends is entered; those passed on the way are reset but post no
    // analytics event.
    stage->onEnter();
}

// Reached when there is no current stage or when the last one has exited. It leaves
// m_currentTutorialStage as it is.
void MoplinTovikTutorialViewController::endTutorial() {
    runAnimation("hideSkip");
    preLoadViewController(0);
    moveToViewController();
}

void MoplinTovikTutorialViewController::playSound(const std::string& sound) {
    // The stage name is looked up at the time of the call; with no current stage an empty name is
    // passed on.
    tutorialActionPlaySound(m_currentTutorialStage != nullptr ? m_currentTutorialStage->config.stageName : "", sound);
}
