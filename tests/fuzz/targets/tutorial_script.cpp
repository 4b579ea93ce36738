// The second edition's tutorial script: the input as "tutorial.plist" in a
// content folder of its own (the edition's layouts linked in), loaded on one
// fixture tutorial screen, then its first stage entered, ticks and every
// stage event, the back step among them. A faulty script's assertion (a
// thrown std::logic_error) is an accepted end; a sanitizer report or a
// runaway allocation is not. The tutorial pet stands in for the real one.
#include "JavaFuzzSupport.h"

#include "screens/tutorial2/MoplinTovikTutorialViewController.h"
#include "screens/tutorial2/TutorialGameCharacter.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

const char* const kFixtureScript = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                   "<key>guideName</key><string>guide</string></dict></plist>";

fs::path g_root;
TutorialGameCharacter g_pet;
MoplinTovikTutorialViewController* g_screen = nullptr;

void writeScript(const std::string& text) { std::ofstream(g_root / "tutorial.plist", std::ios::binary) << text; }

void setUp() {
    fuzzsupport::javaSetUp();
    g_root = fs::temp_directory_path() / ("tutorialScriptFuzz" + std::to_string(::getpid()));
    fs::remove_all(g_root);
    fs::create_directories(g_root);
    const fs::path content = fs::path(fuzzsupport::treeFile("content/edition2"));
    for (const char* folder : {"ccb", "fonts", "sounds", "particles"}) {
        fs::create_directory_symlink(content / folder, g_root / folder);
    }
    javaside::setState("RepositoryService.assetsDir", g_root.string());
    engine::FileUtils::instance().setContentRoot(g_root.string());
    writeScript(kFixtureScript);
    g_screen = MoplinTovikTutorialViewController::create(g_pet);
    if (g_screen != nullptr) g_screen->retain();
}

void play(MoplinTovikTutorialViewController& screen) {
    if (TovikTutorialStage* first = screen.getCurrentStage()) first->onEnter();
    for (int i = 0; i < 30; ++i) screen.tutorialTick();
    auto each = [&](auto event) {
        if (TovikTutorialStage* stage = screen.getCurrentStage()) event(*stage);
    };
    each([](TovikTutorialStage& stage) { stage.onToolUse("veg1", 1); });
    each([](TovikTutorialStage& stage) { stage.onToolVisit("towel"); });
    each([](TovikTutorialStage& stage) { stage.onEnterLocation("kitchen"); });
    each([](TovikTutorialStage& stage) { stage.onCollectXp(); });
    each([](TovikTutorialStage& stage) { stage.onEnterMap(); });
    each([](TovikTutorialStage& stage) { stage.onPressNeed("bathroom"); });
    each([](TovikTutorialStage& stage) { stage.onPressHome(); });
    each([](TovikTutorialStage& stage) { stage.onPressMainHouse(); });
    each([](TovikTutorialStage& stage) { stage.onClickNext(); });
    screen.moveToPrevStage();
    for (int i = 0; i < 30; ++i) screen.tutorialTick();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (g_screen == nullptr) return 0;
    writeScript(std::string(reinterpret_cast<const char*>(data), size));
    g_screen->clearStateFactory();
    try {
        g_screen->loadGuide("tutorial.plist");
        play(*g_screen);
    } catch (const std::logic_error&) {
        // A faulty script stops with its message.
    }
    g_screen->clearStateFactory();
    fuzzsupport::engineEndOfInput([] {});
    return 0;
}
