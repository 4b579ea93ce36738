// The pet screen set against the engine alone:
//
// - A screen switch: the sample pet screen created in its first room (the
//   controller, the layout classes and glue, the outlets, handlers and
//   observers, the room's sub-layers, the pet's visual state), put on the
//   running scene (its entry) and taken off again, the pool drained. The
//   floor: the engine's layout reader reads the same five files (the
//   sample content's "ccb/main.ccbi" with its header, the first room's
//   background, foreground and tool bar, the pet's visual state) with a
//   plain owner (it keeps the named nodes, nothing else) and plain engine
//   classes registered under the screen's class names, puts the room's
//   layers and the visual state under the same nodes, and the tree goes on
//   the running scene and off again, the pool drained.
// - A frame at rest: the engine's frame loop with the screen entered and
//   settled (scheduler, actions, observers, the pet model's tick), against
//   the engine's frame steps alone (an empty scheduler and action manager
//   stepped, the visit pass, the pool drained) over the same node tree: the
//   running scene with the screen on it, as the screen left it (the
//   nodes it shows and hides are the same on both sides). No canvas:
//   nothing is drawn on either side. Each stretch is 5 s of 1/60 s frames,
//   so it takes in the screen's 5 s timers once; the figures are per frame.
//   The row's argument multiplies the nodes: the screen loads the room's
//   three layers again, as it loads a room, until the tree has that many
//   times the nodes of the one-room tree.
//
// Both sides share one process: the real pet model built from the sample
// content over the stand-in Java side, as the app's launch builds it. The
// pictures stay in the texture cache throughout (held here), so neither
// side decodes them: a controller frees the unused textures when it goes,
// which would otherwise leave the next side a cold cache.
#include "Versus.h"

#include "SamplePetScreen.h"
#include "framework/view/NQLayer.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/testing/ResetForTests.h"
#include "model/GameCharacter.h"
#include "nqs/services/GameLevelData.h"
#include "screens/scenes/BackButtonHelper.h"
#include "shell/app/AppStarter.h"

#include <JavaSide.h>
#include <android/log_sink.h>
#include <engine/ActionManager.h>
#include <engine/AutoreleasePool.h>
#include <engine/Canvas.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/layout/LayoutOwner.h>
#include <engine/layout/LayoutProperties.h>
#include <engine/layout/LayoutReader.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kRoom = "kitchen";
constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerStretch = 300; // 5 s: the screen's periodic steps once
constexpr int kWarmUpSwitches = 200;

// The screen's outlets the rooms go into (the members are the base's own).
struct Outlets : SamplePetScreen {
    static constexpr auto background = &Outlets::m_background;
    static constexpr auto foreground = &Outlets::m_foreground;
    static constexpr auto tools = &Outlets::m_tools;
};

// The room's layers: the outlet they go under and the file.
std::vector<std::pair<std::string, std::string>> roomLayers() {
    return {{"_background", SamplePetScreen::backgroundFile(kRoom)},
            {"_foreground", SamplePetScreen::foregroundFile(kRoom)},
            {"_tools", SamplePetScreen::toolsFile(kRoom)}};
}

std::size_t countNodes(const engine::Node* node) {
    std::size_t count = 1;
    for (const engine::Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

// The sprites of a tree, and those of them without a picture.
struct Sprites {
    std::size_t all = 0;
    std::size_t withoutPicture = 0;
};
Sprites countSprites(const engine::Node* node) {
    Sprites count;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        ++count.all;
        if (sprite->getTexture() == nullptr) ++count.withoutPicture;
    }
    for (const engine::Node* child : node->getChildren()) {
        const Sprites below = countSprites(child);
        count.all += below.all;
        count.withoutPicture += below.withoutPicture;
    }
    return count;
}

// Plain engine loaders: the custom ("$") properties, which a plain engine
// node has nowhere to keep, are passed over without a word.
template <class L> class PlainLoader : public L {
public:
    static PlainLoader* create() {
        auto* loader = new PlainLoader();
        loader->autorelease();
        return loader;
    }
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override {
        if (!custom(name)) L::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::LayoutReader* reader) override {
        if (!custom(name)) L::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override {
        if (!custom(name)) L::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override {
        if (!custom(name)) L::onHandlePropTypeString(node, parent, name, value, reader);
    }

private:
    static bool custom(const std::string& name) { return !name.empty() && name[0] == '$'; }
};

// The engine's default classes, and under each class name the screen's files
// use, the plain engine class it is made of.
engine::NodeLoaderLibrary* plainLibrary() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    for (const char* name : {"Node", "NQNode", "NQPressableNode", "GiftNode", "NQProgressBar", "NQLayerLoader"})
        library->registerNodeLoader(name, PlainLoader<engine::NodeLoader>::create());
    for (const char* name : {"Sprite", "NQSprite", "NQPressableSprite", "NQBasicToolSprite", "NQLazyBasicToolSprite",
                             "NQRubbingToolSprite", "NQDressUpSprite"})
        library->registerNodeLoader(name, PlainLoader<engine::SpriteLoader>::create());
    for (const char* name : {"Layer", "NQLayerView", "NQSubLayer"})
        library->registerNodeLoader(name, PlainLoader<engine::LayerLoader>::create());
    for (const char* name : {"ColorLayer", "NQLayerColor", "NQPressableLayerColor"})
        library->registerNodeLoader(name, PlainLoader<engine::ColorLayerLoader>::create());
    for (const char* name : {"LabelBMFont", "NQLabelBMFont"})
        library->registerNodeLoader(name, PlainLoader<engine::LabelBMFontLoader>::create());
    return library;
}

// The plain owner: keeps the named nodes by name, and gives the layout's
// folder as the one its pictures are in (the files name them from there), so
// the engine's loaders find every picture the screen's loaders find.
class PlainOwner : public engine::Object, public engine::LayoutMemberAssigner, public engine::NQCCBLoaderInterface {
public:
    static PlainOwner* create() {
        auto* owner = new PlainOwner();
        owner->autorelease();
        return owner;
    }
    bool onAssignCCBMemberVariable(engine::Object*, const char* name, engine::Node* node) override {
        m_members[name] = node;
        return true;
    }
    std::string getDirectory() override {
        return engine::NQCCBLoaderInterface::extractDirectory(SamplePetScreen::kLayout);
    }
    engine::Node* member(const std::string& name) const {
        const auto found = m_members.find(name);
        return found != m_members.end() ? found->second : nullptr;
    }

private:
    std::map<std::string, engine::Node*> m_members;
};

// The floor's tree: the screen's layout, the room's layers and the pet's
// visual state, read by the engine's reader. Null when a read fails.
engine::Node* readPlainTree(engine::NodeLoaderLibrary* library, const std::string& visualStateFile) {
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    PlainOwner* owner = PlainOwner::create();
    engine::Node* root = reader->readFile(SamplePetScreen::kLayout, owner);
    if (root == nullptr) return nullptr;
    std::vector<std::pair<std::string, std::string>> layers = roomLayers();
    layers.emplace_back("_character", visualStateFile);
    for (const auto& [outlet, file] : layers) {
        engine::Node* parent = owner->member(outlet);
        engine::Node* layer = reader->readFile(file, owner);
        if (parent == nullptr || layer == nullptr) return nullptr;
        parent->addChild(layer);
    }
    return root;
}

// The process's one set-up: the stand-in Java side with the game library
// loaded, the sample content as the app's assets, the pet model built from
// it, a running scene in a 768 x 1024 window.
struct World {
    bool ok = false;
    std::string error;
    engine::Scene* scene = nullptr;
    GameCharacter* model = nullptr;
    std::vector<engine::Texture*> heldTextures;

    World() {
        androidlog::setEcho(false);
        if (!javaside::start(PET_STANDIN_JAR, {}, &error) || !javaside::loadLibrary(PET_LIBRARY_PATH, &error)) return;
        // The library and the engine as a test starts them: a window installed
        // (the app's surface would create it), every singleton fresh.
        NQS::resetLibraryForTests();
        engine::resetEngineForTests();
        if (!javaside::setState("RepositoryService.assetsDir", PET_CONTENT_DIR, &error)) return;
        engine::FileUtils::instance().setContentRoot(PET_CONTENT_DIR);
        engine::GLView* view = engine::Director::instance().getOpenGLView();
        view->setFrameSize(engine::Size{768, 1024});
        view->setDesignResolutionSize(768, 1024);
        GameLevelData::setVM(javaside::vm());
        Player::AppStarter::loadGameData();
        const std::string properties = PET_CONTENT_DIR "/properties.plist";
        engine::LayoutProperties::setDictionary(engine::Dictionary::createWithContentsOfFile(properties));
        model = GameCharacter::instance();
        qvzorb::QVDictionary* configuration = GameLevelData::getData("GameModelConfiguration");
        if (configuration == nullptr || !model->build(configuration)) {
            error = "the pet model could not be built from the sample content";
            return;
        }
        model->applicationDidFinishLaunching();
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::instance().runWithScene(scene);
        frames(1);
        BackButtonHelper::getInstance(); // as the first screen does
        ok = true;
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(kFrame);
    }
    // Every picture loaded so far stays in the cache.
    void holdTextures() {
        engine::TextureCache& cache = engine::TextureCache::instance();
        for (const std::string& key : cache.keys()) {
            engine::Texture* texture = cache.textureForKey(key);
            if (texture == nullptr) continue;
            bool held = false;
            for (engine::Texture* known : heldTextures) held = held || known == texture;
            if (held) continue;
            texture->retain();
            heldTextures.push_back(texture);
        }
    }
    // The Java side records every call; long runs empty the record now and then.
    static void forgetJavaCalls() {
        javaside::clearCalls();
        androidlog::clear();
        engine::Log::clear();
    }
};

World& world() {
    static World* shared = new World();
    return *shared;
}

SamplePetScreen* showScreen(World& w) {
    SamplePetScreen* screen = SamplePetScreen::create(*w.model, 0);
    if (screen != nullptr) w.scene->addChild(screen->getView());
    return screen;
}

// The two sides of a switch, kept out of line so that a profile tells them
// apart.
[[gnu::noinline]] bool screenSwitch(World& w) {
    SamplePetScreen* screen = showScreen(w);
    if (screen != nullptr) w.scene->removeChild(screen->getView());
    engine::AutoreleasePool::current().drain();
    return screen != nullptr;
}

[[gnu::noinline]] bool plainSwitch(World& w, engine::NodeLoaderLibrary* library, const std::string& visualState) {
    engine::Node* root = readPlainTree(library, visualState);
    if (root != nullptr) {
        w.scene->addChild(root);
        w.scene->removeChild(root);
    }
    engine::AutoreleasePool::current().drain();
    return root != nullptr;
}

void BM_SwitchVsEngineReader(benchmark::State& state) {
    World& w = world();
    if (!w.ok) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    engine::NodeLoaderLibrary* library = plainLibrary();
    library->retain();

    // One of each first: the model's first-play reset, the files' first
    // reads and the pictures all happen here.
    SamplePetScreen* first = showScreen(w);
    const std::string visualState =
        first != nullptr ? first->getVisualStateFileName(w.model->getVisualState()) : std::string();
    engine::Node* plain = first != nullptr ? readPlainTree(library, visualState) : nullptr;
    if (first == nullptr || plain == nullptr) {
        state.SkipWithError("the screen or the plain tree could not be built");
        library->release();
        return;
    }
    state.counters["nodes_system"] = double(countNodes(first->getView()));
    state.counters["nodes_floor"] = double(countNodes(plain));
    // Both sides read every picture the files name: a floor that missed
    // some would do less than the screen.
    const Sprites screenSprites = countSprites(first->getView()), plainSprites = countSprites(plain);
    state.counters["sprites_system"] = double(screenSprites.all);
    state.counters["sprites_floor"] = double(plainSprites.all);
    if (screenSprites.withoutPicture != 0 || plainSprites.withoutPicture != 0) {
        state.SkipWithError("a sprite of the screen or of the plain tree has no picture");
        library->release();
        return;
    }
    w.holdTextures();
    w.scene->removeChild(first->getView());
    engine::AutoreleasePool::current().drain();
    World::forgetJavaCalls();

    // The Java side's code compiles while it is called: a steady state first.
    for (int i = 0; i < kWarmUpSwitches; ++i) {
        screenSwitch(w);
        plainSwitch(w, library, visualState);
    }
    World::forgetJavaCalls();

    bool ok = true;
    int runs = 0;
    bench::versus(
        state,
        [&] {
            ok = screenSwitch(w) && ok;
            if (++runs % 256 == 0) World::forgetJavaCalls();
        },
        [&] { ok = plainSwitch(w, library, visualState) && ok; });
    library->release();
    World::forgetJavaCalls();
    if (!ok) state.SkipWithError("a build failed during the run");
}

// The engine's frame steps alone, with a scheduler and an action manager of
// their own that hold nothing, over the running scene: what a frame of the
// screen's tree costs when nothing but the engine runs.
class PlainFrame {
public:
    void frame(float dt) {
        m_scheduler.beginFrame();
        m_actions.beginFrame();
        m_scheduler.update(dt);
        m_actions.update(dt);
        engine::Canvas none;
        engine::Director::instance().getRunningScene()->visit(none, engine::AffineTransform::identity());
        m_scheduler.endFrame();
        m_actions.endFrame();
        engine::AutoreleasePool::current().drain();
    }

private:
    engine::Scheduler m_scheduler;
    engine::ActionManager m_actions;
};

void BM_FrameVsEngineFrame(benchmark::State& state) {
    World& w = world();
    if (!w.ok) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    const auto times = static_cast<std::size_t>(state.range(0));
    SamplePetScreen* screen = showScreen(w);
    if (screen == nullptr) {
        state.SkipWithError("the screen could not be built");
        return;
    }
    // The room's layers again, as many times as make the nodes `times` over.
    const std::size_t oneRoom = countNodes(screen->getView());
    engine::Node* parents[] = {screen->*Outlets::background, screen->*Outlets::foreground, screen->*Outlets::tools};
    while (countNodes(screen->getView()) < times * oneRoom) {
        std::size_t i = 0;
        for (const auto& [outlet, file] : roomLayers()) screen->tryLoadLayer(parents[i++], file, 0);
    }
    // Settled: the pet shown, the header in, the steps after the entry run.
    World::frames(180);
    w.holdTextures();
    World::forgetJavaCalls();
    state.counters["nodes"] = double(countNodes(screen->getView()));
    state.counters["timers"] = double(engine::Director::instance().getScheduler()->timerCount());

    PlainFrame floor;
    bench::versus(
        state, [&] { engine::Director::instance().mainLoop(kFrame); }, [&] { floor.frame(kFrame); }, 0,
        kFramesPerStretch);
    w.scene->removeChild(screen->getView());
    engine::AutoreleasePool::current().drain();
    World::forgetJavaCalls();
}

} // namespace

BENCHMARK(BM_SwitchVsEngineReader)
    ->Name("PetScreen/switch_vs_engine_reader")
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameVsEngineFrame)
    ->Name("PetScreen/frame_vs_engine_frame")
    ->ArgName("nodes_times")
    ->Arg(1)
    ->Arg(16)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
