// The slicing game's fixed physics step with items in flight
// (GameController::updatePhysics): the world stepped at the level's time
// scale, every item's node moved and turned from its body, the off-screen
// checks and the level's status test; set against a bare Box2D world of the
// same bodies stepped with the same step, copying each body's position and
// angle into as many engine sprites.
//
// The items are the sample content's apples (the "trio" emitter of level 1),
// launched until the wanted number fly, then held inside the 768 x 1024
// window: gravity and speeds are set to 0 in both worlds, so nothing leaves
// and every step does the same work.
#include "Versus.h"

#include "JavaSide.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/testing/ResetForTests.h"
#include "games/slicing/GameController.h"
#include "games/slicing/GameModel.h"
#include "games/slicing/SlicingItem.h"
#include "screens/minigames/MiniGameTable.h"

#include <android/log_sink.h>
#include <box2d/box2d.h>
#include <engine/AutoreleasePool.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 1.0f / 60;

struct Reader : IExternalLayerCallback {
    void notify(const ExternalLayerResults&, IExternalLayer*) override {}
    void notifyGameStart() override {}
};

// The floor: Box2D and plain sprites.
struct BareWorld {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, 0));
    std::vector<std::pair<b2Body*, engine::Sprite*>> items; // sprites retained

    // The game's world settings: no sleeping (a still body would drop out
    // of the step), no continuous collision, forces kept.
    BareWorld() {
        world->SetAllowSleeping(false);
        world->SetContinuousPhysics(false);
        world->SetAutoClearForces(false);
    }
    ~BareWorld() {
        for (auto& [body, sprite] : items) sprite->release();
    }
    void add(const b2Body* from, engine::Sprite* sprite) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = from->GetPosition();
        definition.angle = from->GetAngle();
        b2Body* body = world->CreateBody(&definition);
        b2MassData mass;
        from->GetMassData(&mass);
        body->SetMassData(&mass);
        sprite->retain();
        items.emplace_back(body, sprite);
    }
    void step() {
        world->Step(kStep, 1, 1);
        for (auto& [body, sprite] : items) {
            const b2Vec2 p = body->GetPosition();
            sprite->setPosition(engine::Point{p.x * 768, p.y * 768});
            sprite->setRotation(-body->GetAngle() * 57.29578f);
        }
    }
};

void BM_SlicingStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string error;
    androidlog::setEcho(false);
    if (!javaside::start(PET_STANDIN_JAR, {}, &error) || !javaside::loadLibrary(PET_LIBRARY_PATH, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    NQS::resetLibraryForTests();
    engine::resetEngineForTests();
    javaside::setState("RepositoryService.assetsDir", PET_CONTENT_DIR, &error);
    engine::FileUtils::instance().setContentRoot(PET_CONTENT_DIR);
    engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(0);
    {
        Reader reader;
        ExternalLayerOwner game = MiniGameTable::instance().find(MiniGameNames::kSlicing)->makeGame();
        ExternalLayerConfig config;
        config.configuration =
            qvzorb::QVDictionary::createWithContentsOfFile(PET_CONTENT_DIR "/slicingConfiguration.plist");
        config.parameters = {{"level", "1"}};
        engine::Node* root = game->create(config, &reader);
        if (root == nullptr) {
            state.SkipWithError("the sample level was refused");
            return;
        }
        scene->addChild(root);
        auto& controller = *static_cast<slicing::GameController*>(game.get());
        slicing::GameModel::sharedModel()->setMaxScreenItems(count);
        while (controller.getOnScreenCount() < count) controller.launchEmitter("trio", false);
        for (int i = 0; i < 12; ++i) engine::Director::instance().mainLoop(kStep);
        controller.getGameClock()->stop(); // no more waves
        b2World* world = controller.getWorld();
        world->SetGravity(b2Vec2(0, 0));
        BareWorld bare;
        for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
            body->SetLinearVelocity(b2Vec2(0, 0));
            bare.add(body, engine::Sprite::create(PET_CONTENT_DIR "/miniGames/slicing/apple.png"));
        }
        engine::AutoreleasePool::current().drain();

        bench::versus(
            state, [&] { controller.updatePhysics(kStep); }, [&] { bare.step(); });
        state.SetLabel(std::to_string(world->GetBodyCount()) + " items");
        root->removeFromParent(true);
        game->destroy();
    }
    engine::AutoreleasePool::current().drain();
    engine::resetEngineForTests();
}

} // namespace

BENCHMARK(BM_SlicingStep)->Name("SlicingStep")->Arg(10)->Arg(50)->Arg(200)->UseManualTime();
