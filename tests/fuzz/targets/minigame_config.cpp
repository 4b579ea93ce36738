// The mini-games' level data, as the launcher hands it over: the input read
// as a property list and given as the configuration of every game plugged
// into the launcher's table, at level 1 and at level 2; what starts is shown,
// run for a few frames, touched at the window's centre and ended as the
// launcher ends it (destroy, then the game freed). Pictures, layouts and
// sounds come from the sample content.
#include "FrameworkFuzzSupport.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "screens/minigames/MiniGameTable.h"

#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

namespace {

class SampleContent : public NQS::CMService {
public:
    std::string resolveFilename(const std::string& path, bool) override {
        if (path.empty() || path[0] == '/') return {};
        const std::string file = fuzzsupport::treeFile("content/" + path);
        struct stat info;
        return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? path : std::string();
    }
};

void setUp() {
    static SampleContent content;
    fuzzsupport::engineSetUp();
    NQS::CMService::setInstance(&content);
    engine::FileUtils::instance().setSearchPaths({fuzzsupport::treeFile("content/")});
}

struct Reader : IExternalLayerCallback {
    void notify(const ExternalLayerResults&, IExternalLayer*) override {}
    void notifyGameStart() override {}
};

void tap(const engine::Point& at) {
    engine::Touch touch(1);
    touch.setLocations(at, at);
    engine::TouchDispatcher* dispatcher = engine::Director::instance().getTouchDispatcher();
    dispatcher->dispatch(engine::TouchPhase::Began, {&touch});
    dispatcher->dispatch(engine::TouchPhase::Ended, {&touch});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    qvzorb::QVDictionary* configuration =
        QVDictUtils::xmlToDictionary(std::string(reinterpret_cast<const char*>(data), size));
    engine::Director& director = engine::Director::instance();
    for (const MiniGameEntry& row : MiniGameTable::instance().entries()) {
        if (!row.makeGame) continue;
        for (int level : {1, 2}) {
            ExternalLayerConfig config;
            config.configuration = configuration;
            config.parameters = row.fixedParameters;
            config.parameters[row.levelKey] = std::to_string(level);
            config.parameters["showTutorial"] = "0";
            Reader reader;
            ExternalLayerOwner game = row.makeGame();
            if (engine::Node* node = game->create(config, &reader)) {
                director.getRunningScene()->addChild(node);
                for (float dt : {0.0f, 1.0f / 60, 0.5f, 1.0f}) director.mainLoop(dt);
                const engine::Size window = director.getWinSize();
                tap({window.width / 2, window.height / 2});
                director.mainLoop(0.5f);
                node->removeFromParent(true);
            }
            game->destroy();
        }
    }
    fuzzsupport::engineEndOfInput(setUp);
    return 0;
}
