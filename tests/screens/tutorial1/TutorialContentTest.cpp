// The sample content's stage file: every stage names one of the tutorial's
// states, each state once, in the tutorial's order, and every timeline an
// entry names is one that some layout of the content has.
#include "TutorialScreenTest.h"

#include "screens/tutorial1/TutorialStages.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tutorialtest {
namespace {

// Every timeline name of the content's layouts.
std::set<std::string> contentTimelines() {
    // A set, because the caller asks only whether some layout has a name; the same name in several
    // layouts counts once.
    std::set<std::string> names;
    // The layouts are searched as plain text, not parsed. The name has to be the first attribute,
    // right after the element's name: <timeline name="storkOut" gives storkOut, the text between
    // the quotes.
    const std::regex timeline("<timeline name=\"([^\"]+)\"");
    // Goes through the subfolders as well. If the folder is missing the iterator throws, so the
    // test fails instead of going on with an empty set.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(javatest::contentDir() + "/ccb")) {
        if (entry.path().extension() != ".ccbi") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // Kept in a variable of its own because the regex iterator only points into the text; a
        // temporary string would be gone before the loop's first step.
        const std::string layout = text.str();
        // A default-made iterator marks the end of the matches, which is all that "end" is for.
        for (std::sregex_iterator it(layout.begin(), layout.end(), timeline), end; it != end; ++it) {
            names.insert((*it)[1]);
        }
    }
    return names;
}

using TutorialContentTest = TutorialScreenTest;

// Checks the content against the code in both directions: each stage's name must have a state on
// the screen, and each timeline an entry names must be in some layout. The checks in the loop do
// not stop the test, so one run reports every wrong name along with its stage.
TEST_F(TutorialContentTest, EveryStateOnceInTheTutorialsOrderWithTimelinesTheLayoutsHave) {
    useSampleContent();
    MoplinMibbiTutorialViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    const std::set<std::string> timelines = contentTimelines();
    std::vector<std::string> names;
    // The file gives no count, so the loop runs until a stage comes back without a name. A gap in
    // the middle would end it early, and the comparison with the full list below would then fail.
    for (int index = 0;; ++index) {
        const StageConfig config = TutorialStages::loadStage(index);
        if (config.stageName.empty()) break;
        EXPECT_NE(screen->stateNamed(config.stageName), nullptr) << "stage " << index << ": " << config.stageName;
        // The three lists are those a stage may name timelines in, and all are held to the same
        // rule. Pointers are used so that the lists are not copied.
        for (const auto* list : {&config.animations, &config.leaveAnimations, &config.eventAnimations}) {
            for (const TutorialAnimationEntry& entry : *list) {
                EXPECT_EQ(timelines.count(entry.name), 1u) << config.stageName << " names no layout's " << entry.name;
            }
        }
        names.push_back(config.stageName);
    }
    // The order matters beyond this file, as rooms open by stage index: babyWantsDressUp is index
    // 4, where the dress-up room may be entered, and babyWantsSleep is index 7, where the bedroom
    // may. A stage added before them shifts both. homeDialog must also follow openHomeDialog,
    // without which it does not hand over.
    const std::vector<std::string> expected = {"wellcom",
                                               "food",
                                               "foodDone",
                                               "collectHeartsKitchen",
                                               "babyWantsDressUp",
                                               "dressUp",
                                               "collectHeartsDressUp",
                                               "babyWantsSleep",
                                               "energyWellcom",
                                               "bedLampOpen",
                                               "bedLampClose",
                                               "levelUp",
                                               "chooseName",
                                               "touchHeart",
                                               "nameDialog",
                                               "currency",
                                               "buyPacifier",
                                               "usePacifier",
                                               "fullHeader",
                                               "help",
                                               "wantsPlayGround",
                                               "playGround",
                                               "end",
                                               "moveToGames",
                                               "showHome",
                                               "openHomeDialog",
                                               "homeDialog"};
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace tutorialtest
