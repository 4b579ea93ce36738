// The pop-the-balloons layer's configuration ("PopTheBalloonsConfig.plist"):
// the input is the file; the layer is built over the sample content's
// pictures in a 768 x 1024 window, each stage is played a few frames and
// touched at points drawn from the input (some of them on balloons), the
// next stage asked for, and the layer removed.
#include "EngineFuzzSupport.h"

#include "games/balloons/BalloonsHelper.h"
#include "games/balloons/SpriteWithPhysicalObject.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"

#include <engine/GLView.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <sys/stat.h>

namespace {

// Names in the scratch folder (the input) or the sample content.
class SampleContent : public NQS::CMService {
public:
    std::string resolveFilename(const std::string& path, bool) override {
        if (path.empty() || path[0] == '/') return {};
        for (const std::string& folder : {fuzzsupport::scratch() + "/", fuzzsupport::treeFile("content/")}) {
            struct stat info;
            if (stat((folder + path).c_str(), &info) == 0 && S_ISREG(info.st_mode)) return folder + path;
        }
        return {};
    }
};

void setUp() {
    static SampleContent content;
    fuzzsupport::engineSetUp();
    NQS::CMService::setInstance(&content);
    engine::FileUtils::instance().setSearchPaths({fuzzsupport::scratch() + "/", fuzzsupport::treeFile("content/")});
    engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
}

// Points from the input's bytes, over and over.
struct Points {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    unsigned next() {
        if (size == 0) return 0;
        const unsigned value = data[at % size] | (data[(at + 1) % size] << 8);
        at += 2;
        return value;
    }
};

void tap(engine::Touch* touch, const engine::Point& at) {
    touch->setLocations(at, engine::Point{at.x, 1024 - at.y});
    engine::TouchDispatcher* dispatcher = engine::Director::instance().getTouchDispatcher();
    dispatcher->dispatch(engine::TouchPhase::Began, {touch});
    dispatcher->dispatch(engine::TouchPhase::Ended, {touch});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::writeScratch(BalloonsHelper::kConfigurationFile, data, size);
    engine::Director& director = engine::Director::instance();
    BalloonsHelper* layer = BalloonsHelper::create();
    director.getRunningScene()->addChild(layer);
    auto* touch = new engine::Touch(0);
    Points points{data, size};
    for (int stage = 0; stage < 3; ++stage) {
        for (int frame = 0; frame < 12; ++frame) {
            director.mainLoop(frame % 4 == 0 ? 0.5f : 1.0f / 60);
            const unsigned pick = points.next();
            const auto& balloons = layer->getBalloons();
            if (pick % 3 == 0 && !balloons.empty()) {
                engine::Node* balloon = balloons[pick % balloons.size()];
                const engine::Size box = balloon->getContentSize();
                tap(touch, balloon->convertToWorldSpace(engine::Point{box.width / 2, box.height / 2}));
            } else {
                tap(touch, engine::Point{static_cast<float>(pick % 800), static_cast<float>(points.next() % 1100)});
            }
        }
        NQS::NotificationCenter::m_sharedInstance.postNotification(stage == 1 ? BalloonsHelper::kSameLevelNotification
                                                                              : BalloonsHelper::kNextLevelNotification);
    }
    touch->release();
    layer->removeFromParent(true);
    director.mainLoop(1.0f / 60);
    fuzzsupport::engineEndOfInput(setUp);
    return 0;
}
