// A frame's step of the pop-the-balloons layer's world: the Box2D step with
// its one-sided walls, every balloon's sprite moved and turned from its
// body (PhysicalWorld::update), set against a bare Box2D world of the same
// bodies and walls stepped with the same time step, copying each body's
// position and angle into as many engine sprites.
//
// The balloons are the layer's own (BalloonsHelper::addBalloon over the
// sample content, 768 x 1024 window), stepped 10 s first so that they are in
// and bouncing; the floor's bodies are copies of theirs at that moment
// (place, speed, mass, box, filter, restitution), so both worlds then move
// alike.
#include "Versus.h"

#include "framework/physics/PhysicalWorld.h"
#include "games/balloons/BalloonsHelper.h"
#include "games/balloons/SpriteWithPhysicalObject.h"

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
#include <vector>

namespace {

constexpr float kStep = 1.0f / 60;
constexpr float kPi = 3.14159265358979f;

// The floor: Box2D and plain sprites.
struct BareWorld {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, 0));
    std::vector<std::pair<b2Body*, engine::Sprite*>> balloons; // sprites retained
    float ratio = 32;

    ~BareWorld() {
        for (auto& [body, sprite] : balloons) sprite->release();
    }

    static b2Body* copyOf(b2World* into, const b2Body* from) {
        b2BodyDef definition;
        definition.type = from->GetType();
        definition.position = from->GetPosition();
        definition.angle = from->GetAngle();
        definition.linearVelocity = from->GetLinearVelocity();
        definition.angularVelocity = from->GetAngularVelocity();
        b2Body* body = into->CreateBody(&definition);
        for (const b2Fixture* f = from->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
        }
        if (from->GetType() == b2_dynamicBody) {
            b2MassData mass;
            from->GetMassData(&mass);
            body->SetMassData(&mass);
        }
        return body;
    }

    void step() {
        world->Step(kStep, 8, 3);
        for (auto& [body, sprite] : balloons) {
            const b2Vec2 p = body->GetPosition();
            sprite->setRotation(-body->GetAngle() * 180.0f / kPi);
            sprite->setPosition(engine::Point{ratio * p.x, ratio * p.y});
        }
    }
};

void BM_BalloonsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::resetEngineForTests();
    engine::FileUtils::instance().setContentRoot(PET_CONTENT_DIR);
    engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::Director::instance().mainLoop(0);
    {
        BalloonsHelper* layer = BalloonsHelper::create();
        layer->retain();
        while (static_cast<int>(layer->getBalloons().size()) < count) layer->addBalloon();
        PhysicalWorld* world = layer->getWorld();
        world->stop(); // stepped here only
        for (int i = 0; i < 600; ++i) world->update(kStep);

        BareWorld bare;
        BareWorld::copyOf(bare.world.get(), world->getBoundaryBody());
        for (SpriteWithPhysicalObject* balloon : layer->getBalloons()) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(balloon->getTexture());
            sprite->retain();
            sprite->setScale(balloon->getScale());
            bare.balloons.emplace_back(BareWorld::copyOf(bare.world.get(), balloon->getPhysicalObject()->getBody()),
                                       sprite);
        }
        engine::AutoreleasePool::current().drain();

        bench::versus(
            state, [&] { world->update(kStep); }, [&] { bare.step(); });
        state.SetLabel(std::to_string(layer->getBalloons().size()) + " balloons");
        layer->release();
    }
    engine::AutoreleasePool::current().drain();
    engine::resetEngineForTests();
}

} // namespace

BENCHMARK(BM_BalloonsStep)->Name("BalloonsStep")->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
