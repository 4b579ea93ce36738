// The mini-games' level data: the input as a game's configuration
// dictionary (a property list) handed to the create of every game plugged
// into the launcher's table, as the launcher hands the configuration it
// fetched; then a few frames of play with touches (the eating contest's
// stack and plate, the window's centre), a pause and resume, and destroy, as
// the launcher ends a game. Layouts and pictures come from the sample
// content; the level is 1 or 2 and the tutorial on or off by the input's
// length. Each refusal must answer null.
#include "JavaFuzzSupport.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

namespace {

// Reports are read and dropped.
struct Reader : IExternalLayerCallback {
    void notify(const ExternalLayerResults&, IExternalLayer*) override {}
    void notifyGameStart() override {}
};

void touch(engine::TouchPhase phase, const engine::Point& at) {
    engine::Touch finger(1);
    finger.setLocations(at, engine::Point{at.x, 1024 - at.y});
    engine::Director::instance().getTouchDispatcher()->dispatch(phase, {&finger});
}

void play(const MiniGameEntry* row, qvzorb::QVDictionary* configuration, std::size_t size) {
    ExternalLayerOwner layer = row->makeGame();
    Reader reader;
    ExternalLayerConfig config;
    config.configuration = configuration;
    config.parameters = row->fixedParameters;
    config.parameters[row->levelKey] = size % 3 == 0 ? "2" : "1";
    config.parameters["showTutorial"] = size % 2 == 0 ? "1" : "0";
    engine::Node* root = layer->create(config, &reader);
    if (root != nullptr) {
        engine::Director& director = engine::Director::instance();
        director.getRunningScene()->addChild(root);
        for (int i = 0; i < 4; ++i) director.mainLoop(0.5f);
        touch(engine::TouchPhase::Began, engine::Point{150, 250});
        touch(engine::TouchPhase::Moved, engine::Point{440, 250});
        touch(engine::TouchPhase::Ended, engine::Point{440, 250});
        for (int i = 0; i < 3; ++i) {
            director.mainLoop(0.3f);
            touch(engine::TouchPhase::Began, engine::Point{440, 250});
            touch(engine::TouchPhase::Ended, engine::Point{440, 250});
        }
        const engine::Size window = director.getWinSize();
        touch(engine::TouchPhase::Began, engine::Point{window.width / 2, window.height / 2});
        touch(engine::TouchPhase::Ended, engine::Point{window.width / 2, window.height / 2});
        layer->pause();
        director.mainLoop(1);
        layer->resume();
        for (int i = 0; i < 8; ++i) director.mainLoop(1.5f);
        root->removeFromParent(true);
    }
    layer->destroy();
    if (row->releaseModelConfiguration) row->releaseModelConfiguration();
}

void setUp() {
    fuzzsupport::javaSetUp();
    javaside::setState("RepositoryService.assetsDir", fuzzsupport::treeFile("content"));
    engine::FileUtils::instance().setContentRoot(fuzzsupport::treeFile("content"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    qvzorb::QVDictionary* configuration = QVDictUtils::xmlToDictionary(text);
    if (configuration != nullptr) {
        for (const MiniGameEntry& row : MiniGameTable::instance().entries()) {
            if (row.makeGame) play(&row, configuration, size);
        }
    }
    fuzzsupport::engineEndOfInput([] {});
    return 0;
}
