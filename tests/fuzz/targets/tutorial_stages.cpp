// The first tutorial's stage file: the input as "tutorial.plist" beside the
// tutorial tests' small layout (tests/screens/tutorial1/fixtures/small),
// read as its stages, then the tutorial screen built on it, every stage
// (up to 32) entered and ticked 100 times, and the screen taken off the
// stage. Bad input must never stop the tutorial.
#include "JavaFuzzSupport.h"

#include "framework/FakeGameCharacter.h"
#include "framework/view/NQLayer.h"
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"

#include <engine/PropertyList.h>

#include <algorithm>

namespace {

constexpr int kMaxStages = 32;
constexpr int kTicks = 100;

FakeGameCharacter& model() {
    static FakeGameCharacter pet;
    return pet;
}

void play(const std::string& text) {
    // The reader alone, on the parsed root.
    engine::Object* root = engine::PropertyList::parse(text);
    const int stages = std::min(TutorialStages::stageCount(root), kMaxStages);
    for (int i = 0; i <= stages; ++i) (void)TutorialStages::readStage(root, i);

    // The screen on the file.
    fuzzsupport::writeFile(fuzzsupport::assetsFolder() + "/" + TutorialStages::kFile, text);
    MoplinMibbiTutorialViewController* screen = MoplinMibbiTutorialViewController::create(model());
    if (screen == nullptr) return;
    engine::Director& director = engine::Director::instance();
    director.getRunningScene()->addChild(screen->getView());
    fuzzsupport::frames(2, 0);
    for (int stage = 0; stage < stages && screen->getCurrentState() != nullptr; ++stage) {
        for (int tick = 0; tick < kTicks; ++tick) screen->tutorialTick();
        screen->moveToNextStage();
    }
    fuzzsupport::frames(2, 0.1f);
    screen->getView()->removeFromParent(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::javaSetUp();
    std::filesystem::copy(fuzzsupport::treeFile("tests/screens/tutorial1/fixtures/small"), fuzzsupport::assetsFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    play(std::string(reinterpret_cast<const char*>(data), size));
    fuzzsupport::javaEndOfInput();
    return 0;
}
