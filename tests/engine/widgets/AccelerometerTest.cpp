// Accelerometer samples fed by tests reach the layers that enabled it while
// they are on stage.
#include "engine/EngineTestSupport.h"

#include "engine/Accelerometer.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Feeds samples to the shared Accelerometer and checks that a layer gets them only while it is
// both enabled and in the running scene. The layer records what arrives, and the test takes it
// through three states: enabled off stage, enabled on stage, and disabled on stage.
class TiltLayer : public Layer {
public:
    void onAcceleration(const Acceleration& sample) override { samples.push_back(sample); }
    std::vector<Acceleration> samples;
};

class AccelerometerTest : public enginetest::EngineTest {};

TEST_F(AccelerometerTest, FedSamplesReachEnabledLayersOnStageOnly) {
    auto* layer = new TiltLayer;
    layer->init();
    layer->autorelease();
    layer->setAccelerometerEnabled(true);
    layer->setAccelerometerInterval(0.1);
    EXPECT_DOUBLE_EQ(Accelerometer::instance().getInterval(), 0.1);
    Accelerometer::instance().feed(Acceleration{1, 0, 0, 0});
    EXPECT_TRUE(layer->samples.empty()); // not on stage yet

    Scene* scene = Scene::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);
    Accelerometer::instance().feed(Acceleration{0.5, -0.25, -1, 2});
    ASSERT_EQ(layer->samples.size(), 1u);
    EXPECT_DOUBLE_EQ(layer->samples[0].y, -0.25);
    EXPECT_DOUBLE_EQ(layer->samples[0].timestamp, 2);

    // The layer stays on stage, so the switch alone has to stop the samples.
    layer->setAccelerometerEnabled(false);
    Accelerometer::instance().feed(Acceleration{0, 0, 1, 3});
    // The one sample is still the earlier one from the stage.
    EXPECT_EQ(layer->samples.size(), 1u);
}

} // namespace
