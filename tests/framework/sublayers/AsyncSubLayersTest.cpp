// A sub-layer whose sprites load asynchronously stays hidden until the last
// of them has arrived, then shows and auto-plays; its loaded pictures
// become what its timelines restore.
#include "../FrameworkTest.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/sublayers/NQSubLayer.h"

#include <engine/Log.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

// Every test loads its sub-layers under the node named "holder" of one open screen, and the
// recorder collects the start events of three timelines.
class AsyncSubLayers : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Set before the screen is opened, because this is the picture a sprite shows while its
        // own is still on the way.
        NQSpriteBaseLoader::setEmptyTextureFilename("rgba_6x4.png");
        engine::Log::clear();
        screen = openScreen("sublayers/screen.ccbi");
        ASSERT_NE(screen, nullptr);
        holder = NQLayer::getChildByProperty(screen->getView(), "name", "holder");
        // The listening begins before any sub-layer is loaded, so a start posted too early, while
        // the layer is still hidden, would be recorded as well.
        starts.listen({"asyncIn.start", "albumIn.start", "failingIn.start"});
    }
    NQSubLayer* load(const std::string& file) {
        // The cast gives null both for a failed load and for a root that is not an NQSubLayer, so
        // the tests check the result before using it.
        return dynamic_cast<NQSubLayer*>(screen->tryLoadLayer(holder, "sublayers/" + file + ".ccbi", 0, false, true));
    }
    NQSpriteBase* sprite(engine::Node* layer, const std::string& name) {
        return dynamic_cast<NQSpriteBase*>(NQLayer::getChildByProperty(layer, "name", name));
    }
    // Only looks the picture up and never loads it, so null means that it has not reached the
    // cache.
    static engine::Texture* cached(const std::string& file) {
        return engine::TextureCache::instance().textureForKey(file);
    }

    TestScreen* screen = nullptr;
    engine::Node* holder = nullptr;
    Recorder starts;
};

TEST_F(AsyncSubLayers, TheLayerShowsAndAutoPlaysOnceWhenItsLastSpriteHasArrived) {
    NQSubLayer* layer = load("async");
    ASSERT_NE(layer, nullptr);
    NQSpriteBase* sprites[] = {sprite(layer, "one"), sprite(layer, "two"), sprite(layer, "three")};
    for (NQSpriteBase* s : sprites) ASSERT_TRUE(s != nullptr && s->isLoading());
    EXPECT_FALSE(layer->isVisible());
    // The nested sub-layer counts its own sprite and is not counted here.
    EXPECT_EQ(screen->getPendingSubLayers().at(layer), 3);
    EXPECT_TRUE(engine::Log::contains("Sub-layer sublayers/async.ccbi loaded with 3 async sprites: icon.png bar.png "
                                      "spark.png"));
    EXPECT_TRUE(starts.names().empty());

    // The completions one by one, as the texture cache would deliver them.
    auto arrive = [](NQSpriteBase* s) { s->loaded(engine::TextureCache::instance().addImage(s->getFilename())); };
    // The pictures are added synchronously here, without running a frame. The pending count goes
    // from 3 to 1 after two arrivals, and the third removes the layer's entry altogether instead
    // of leaving a 0.
    arrive(sprites[0]);
    arrive(sprites[1]);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(screen->getPendingSubLayers().at(layer), 1);
    EXPECT_TRUE(starts.names().empty());
    arrive(sprites[2]);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(screen->getPendingSubLayers().count(layer), 0u);
    EXPECT_TRUE(engine::Log::contains("Async sub-layer sublayers/async.ccbi loaded"));
    // The cache's own late callbacks find the layer no longer pending.
    frames(3);
    const Names posted = starts.names();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "asyncIn.start"), 1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "albumIn.start"), 1);
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(AsyncSubLayers, OneFailingLoadStillShowsTheLayer) {
    NQSubLayer* layer = load("failing");
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isVisible());
    // Nothing is delivered by hand in this test: the frames let the cache finish its loads, and a
    // failed one has to count as arrived or the layer would stay hidden for good.
    frames(2);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(starts.names(), Names{"failingIn.start"});
    EXPECT_TRUE(screen->getPendingSubLayers().empty());
}

TEST_F(AsyncSubLayers, UnloadingAWaitingLayerForgetsIt) {
    NQSubLayer* layer = load("failing");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(screen->tryUnloadLayer(holder, "failing"));
    EXPECT_TRUE(screen->getPendingSubLayers().empty());
    // The loads that were under way finish during these frames, when the layer is gone. They must
    // neither bring its entry back nor start its timeline.
    frames(2);
    EXPECT_TRUE(starts.names().empty());
}

TEST_F(AsyncSubLayers, ATimelineRestoringTheFrameShowsTheLoadedPicture) {
    NQSubLayer* layer = load("async");
    ASSERT_NE(layer, nullptr);
    frames(2);
    ASSERT_TRUE(layer->isVisible());
    NQSpriteBase* one = sprite(layer, "one");
    engine::Texture* icon = cached(one->getFilename());
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(one->getTexture(), icon);
    // The timeline gives the sprite another picture, so that the reset below has something to
    // restore.
    screen->runAnimation("swap");
    frame();
    EXPECT_NE(one->getTexture(), icon);
    screen->getAnimationManager(layer)->resetAnimations("swap", true);
    EXPECT_EQ(one->getTexture(), icon) << "not the placeholder it was read with";
    // The rectangle is checked along with the texture: the loaded picture shown with the
    // placeholder's rectangle would have the wrong size.
    EXPECT_EQ(one->getTextureRect().size.width, icon->getContentSize().width);
    EXPECT_EQ(one->getTextureRect().size.height, icon->getContentSize().height);
}

} // namespace
