// Deferred-texture sprites read from a layout: what is loaded when, what is
// given back, and what a failed load leaves.
#include "framework/FrameworkTest.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sprites/NQSpriteBase.h"

#include <engine/Log.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <algorithm>

namespace {

// Records the deferred sprites' reports.
class SpriteScreen : public TestScreen {
public:
    // The base method runs first, so TestScreen still does its own handling. Entries keep the
    // order of the calls, which lets a test compare the whole vector.
    void spriteLoaded(NQDeferredSpriteInterface* sprite) override {
        TestScreen::spriteLoaded(sprite);
        reports.push_back("loaded " + name(sprite));
    }
    void asyncSpriteLoaded(NQDeferredSpriteInterface* sprite) override {
        TestScreen::asyncSpriteLoaded(sprite);
        reports.push_back("async " + name(sprite));
    }
    // Goes from the deferred interface to the sprite, then across to its property store. A sprite
    // without a store or without a "name" property becomes "?", so it still leaves an entry in the
    // reports.
    static std::string name(NQDeferredSpriteInterface* sprite) {
        auto* store = dynamic_cast<engine::CCBDynamicProperties*>(sprite->asSprite());
        engine::String* text = store != nullptr ? store->getCCStringProperty("name") : nullptr;
        return text != nullptr ? text->text() : "?";
    }
    std::vector<std::string> reports;
};

// The loader a dress-up sprite would use: always on demand.
class AlwaysOnDemandLoader : public NQSpriteBaseLoader {
public:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return NQSprite::create(); }

protected:
    // This answer alone is enough to put a sprite on demand, even when the read passes no flags;
    // the sub-layer test relies on that.
    bool isAlwaysOnDemand() const override { return true; }
};

// Tests call show() to read a layout, find sprites by their "name" property, then step frames to
// let draws and cache callbacks happen. A check made before the first frame() therefore sees the
// state left by reading and entering the stage alone.
class SpriteBaseTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The placeholder name is static and outlives a test. Setting it here undoes the changes
        // made by the test that tries other placeholders.
        NQSpriteBaseLoader::setEmptyTextureFilename("sprites/empty.png");
        // Messages from the set-up must not satisfy a later check of the log.
        engine::Log::clear();
    }

    // The sprite file read into a screen of the sprites folder, on stage.
    engine::Node* show(bool onDemand, bool async, const std::string& file = "sprites/deferred.ccbi") {
        m_screen = openScreen<SpriteScreen>("sprites/screen.ccbi");
        if (m_screen == nullptr) return nullptr;
        engine::Node* root = m_screen->loadNode(file, onDemand, async);
        // Joining the view puts the tree on stage, so loads done at entry have already happened
        // when show() returns. Loads done by drawing still wait for a frame.
        m_screen->getView()->addChild(root);
        m_root = root;
        return root;
    }
    NQSpriteBase* sprite(const std::string& name) const {
        // The result is null both when no node has the name and when the node found is not an
        // NQSpriteBase. The search starts at m_root, which must be set first.
        return dynamic_cast<NQSpriteBase*>(NQLayer::getChildByProperty(m_root, "name", name));
    }
    static bool showsPlaceholder(NQSpriteBase* sprite) {
        // Compares pointers: the sprite must share the cache's own placeholder texture, not merely
        // look the same.
        return sprite->getTexture() == engine::TextureCache::instance().textureForKey("sprites/empty.png");
    }
    static bool cached(const std::string& file) {
        // Only looks the key up and loads nothing, so asking does not disturb what is being
        // tested.
        return engine::TextureCache::instance().textureForKey("sprites/" + file) != nullptr;
    }

    // Both are set by show(), or by hand in the test that calls loadNode() itself.
    SpriteScreen* m_screen = nullptr;
    engine::Node* m_root = nullptr;
};

TEST_F(SpriteBaseTest, OnDemandSpritesLoadWhenFirstDrawnAndNeverWhenNotSeen) {
    ASSERT_NE(show(true, false), nullptr);
    NQSpriteBase* wide = sprite("wide");
    NQSpriteBase* unseen = sprite("unseen");
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(unseen, nullptr);
    EXPECT_TRUE(wide->isOnDemand());
    EXPECT_NE(wide->getFilename().find("sprites/wide.png"), std::string::npos) << wide->getFilename();
    // Read and on stage, but not drawn yet: the placeholder.
    EXPECT_FALSE(wide->isLoaded());
    EXPECT_TRUE(showsPlaceholder(wide));
    EXPECT_EQ(wide->getDrawStep(), NQSpriteBase::DrawStep::LoadAndDraw);
    EXPECT_FALSE(cached("wide.png"));

    // The draw itself does the load and then moves the step from LoadAndDraw to JustDraw, so later
    // frames skip the loading.
    frames(3);
    EXPECT_TRUE(wide->isLoaded());
    EXPECT_EQ(wide->getDrawStep(), NQSpriteBase::DrawStep::JustDraw);
    EXPECT_EQ(wide->getContentSize().width, 300);
    EXPECT_EQ(wide->getContentSize().height, 20);
    EXPECT_TRUE(logged("took"));
    // Under a hidden node it is never drawn and never loads.
    EXPECT_FALSE(unseen->isLoaded());
    EXPECT_TRUE(showsPlaceholder(unseen));
    // An unloaded sprite has the placeholder's size, here 1 wide, so code that measures it before
    // the load gets no picture size.
    EXPECT_EQ(unseen->getContentSize().width, 1);
}

TEST_F(SpriteBaseTest, HidingALargeOnDemandSpriteGivesItsTextureBackUntilDrawnAgain) {
    ASSERT_NE(show(true, false), nullptr);
    NQSpriteBase* wide = sprite("wide");
    NQSpriteBase* square = sprite("square");
    frame();
    ASSERT_TRUE(wide->isLoaded());
    ASSERT_TRUE(square->isLoaded());

    // Both are hidden after loading, but only one is large. The limit cannot be one of area: 300 x
    // 20 is 6,000 pixels and is given back, while 200 x 200 is 40,000 and stays.
    wide->setVisible(false);
    square->setVisible(false);
    EXPECT_FALSE(wide->isLoaded());
    EXPECT_TRUE(showsPlaceholder(wide));
    EXPECT_EQ(wide->getDrawStep(), NQSpriteBase::DrawStep::LoadAndDraw);
    // 200 x 200 is not above the limit: it keeps its picture.
    EXPECT_TRUE(square->isLoaded());
    EXPECT_EQ(square->getContentSize().width, 200);
    // The cache can now let the picture go.
    engine::TextureCache::instance().removeUnusedTextures();
    // The picture leaves the cache only if nothing else holds it, so this shows that the hidden
    // sprite really dropped its reference.
    EXPECT_FALSE(cached("wide.png"));

    wide->setVisible(true);
    EXPECT_FALSE(wide->isLoaded()); // showing alone does not load it
    // Hiding set the step back to LoadAndDraw, so the next draw loads the picture a second time.
    frame();
    EXPECT_TRUE(wide->isLoaded());
    EXPECT_EQ(wide->getContentSize().width, 300);
}

TEST_F(SpriteBaseTest, AVisibilityGroupSpriteLoadsWhenShownOrHiddenWhileUnloaded) {
    ASSERT_NE(show(true, false), nullptr);
    NQSpriteBase* grouped = sprite("grouped");
    frame();
    ASSERT_FALSE(grouped->isLoaded()); // hidden, so not drawn
    // Unlike "wide", which waits for a draw after being shown, this sprite loads inside
    // setVisible() itself. No frame() may come between the call and the check, or a draw could be
    // what loaded it.
    grouped->setVisible(true);
    EXPECT_TRUE(grouped->isLoaded()); // at once, before any draw
    EXPECT_EQ(grouped->getContentSize().width, 200);

    // Hiding an unloaded one loads it too.
    grouped->unload();
    ASSERT_FALSE(grouped->isLoaded());
    grouped->setVisible(false);
    EXPECT_TRUE(grouped->isLoaded());
}

// The read asks for both on demand and async, yet "now" is neither: the layout's setting wins over
// the flags passed to loadNode(). No frame is run, so the load cannot come from a draw.
TEST_F(SpriteBaseTest, AnInheritedLoadOnDemandFalseLoadsAtEntry) {
    ASSERT_NE(show(true, true), nullptr);
    NQSpriteBase* now = sprite("now");
    EXPECT_FALSE(now->isOnDemand());
    EXPECT_FALSE(now->isAsyncLoad());
    EXPECT_TRUE(now->isLoaded());
    EXPECT_EQ(now->getContentSize().width, 200);
}

TEST_F(SpriteBaseTest, WithoutDeferralOrPlaceholderPicturesLoadAtOnce) {
    struct Case {
        const char* what;
        bool onDemand;
        std::string placeholder;
    } cases[] = {
        {"a read that defers nothing", false, "sprites/empty.png"},
        {"no placeholder set", true, ""},
        {"a placeholder file that is missing", true, "sprites/nothing.png"},
    };
    // In each case the sprite is left without a filename and has its picture at once. Two cases do
    // ask for on demand, but with no placeholder to show there is no deferral. Without a filename
    // the sprite could not reload, so hiding must keep even the 300 wide picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NQSpriteBaseLoader::setEmptyTextureFilename(c.placeholder);
        ASSERT_NE(show(c.onDemand, false), nullptr);
        NQSpriteBase* wide = sprite("wide");
        EXPECT_TRUE(wide->getFilename().empty());
        EXPECT_TRUE(wide->isLoaded());
        EXPECT_EQ(wide->getContentSize().width, 300);
        // Nothing to give back: hiding keeps the picture.
        wide->setVisible(false);
        EXPECT_TRUE(wide->isLoaded());
        EXPECT_EQ(wide->getContentSize().width, 300);
        // Empties the scene between cases. m_root still points at the old tree until show() sets
        // it again, so nothing may use it in between.
        m_scene->removeAllChildren();
    }
}

TEST_F(SpriteBaseTest, JpegPicturesLoadAsRgb565AndTheDefaultFormatComesBack) {
    // The default format is global, so the closing check means something only if the test starts
    // from RGBA8888.
    ASSERT_EQ(engine::Texture::getDefaultPixelFormat(), engine::PixelFormat::RGBA8888);
    ASSERT_NE(show(false, false), nullptr);
    ASSERT_NE(sprite("photo")->getTexture(), nullptr);
    // RGB565 takes 2 bytes a pixel instead of 4, so a 200 x 200 picture needs 80,000 bytes rather
    // than 160,000. It has no alpha, which a JPEG lacks anyway.
    EXPECT_EQ(sprite("photo")->getTexture()->getPixelFormat(), engine::PixelFormat::RGB565);
    EXPECT_EQ(sprite("square")->getTexture()->getPixelFormat(), engine::PixelFormat::RGBA8888);
    // If RGB565 stayed the default, textures made later would lose their transparency.
    EXPECT_EQ(engine::Texture::getDefaultPixelFormat(), engine::PixelFormat::RGBA8888);
}

TEST_F(SpriteBaseTest, SheetFramesAreShownAsTheyAreWithoutDeferral) {
    ASSERT_NE(show(true, false), nullptr);
    NQSpriteBase* framed = sprite("framed");
    ASSERT_NE(framed, nullptr);
    // The name belongs to a frame in a sheet, so it must not be reported as a missing file. The
    // frame has its 50 x 40 size without any draw.
    EXPECT_FALSE(engine::Log::contains("Sprite File Not Found corner.png"));
    EXPECT_TRUE(framed->getFilename().empty());
    EXPECT_EQ(framed->getContentSize().width, 50);
    EXPECT_EQ(framed->getContentSize().height, 40);
}

TEST_F(SpriteBaseTest, AMissingPictureIsLoggedAndLeavesTheSpriteWithoutAFrame) {
    ASSERT_NE(show(true, false), nullptr);
    EXPECT_TRUE(engine::Log::contains("Sprite File Not Found missing.png"));
    NQSpriteBase* lost = sprite("lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->getFilename().empty());
    // A file found missing during the read is not deferred: there is no filename to retry and no
    // placeholder either, so callers must expect a null texture.
    EXPECT_EQ(lost->getTexture(), nullptr);
}

TEST_F(SpriteBaseTest, AsyncSpritesLoadWhenTheCacheCallsBack) {
    ASSERT_NE(show(false, true), nullptr);
    NQSpriteBase* wide = sprite("wide");
    EXPECT_TRUE(wide->isAsyncLoad());
    EXPECT_FALSE(wide->isOnDemand());
    EXPECT_TRUE(wide->isLoading());
    EXPECT_FALSE(wide->isLoaded()) << "loaded only when the cache calls back";
    EXPECT_TRUE(showsPlaceholder(wide));
    EXPECT_TRUE(logged("Async loading "));
    // A second request while one runs starts nothing.
    const std::size_t pending = engine::TextureCache::instance().pendingAsyncLoads();
    wide->load();
    wide->loadIfNotLoading();
    EXPECT_EQ(engine::TextureCache::instance().pendingAsyncLoads(), pending);

    frames(2);
    EXPECT_FALSE(wide->isLoading());
    EXPECT_TRUE(wide->isLoaded());
    EXPECT_EQ(wide->getContentSize().width, 300);
}

TEST_F(SpriteBaseTest, AFailedLoadKeepsThePlaceholderAndLeavesTheSpriteUnloaded) {
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "at once");
        ASSERT_NE(show(true, false), nullptr);
        // This sprite sits under a hidden node, so the frames below cannot draw it and start a
        // load of their own. The filename is changed after the read, because a file missing at
        // read time would never be deferred.
        NQSpriteBase* unseen = sprite("unseen");
        unseen->setFilename("sprites/gone.png");
        unseen->setAsyncLoad(async);
        unseen->load();
        frames(2);
        EXPECT_FALSE(unseen->isLoading());
        EXPECT_FALSE(unseen->isLoaded());
        EXPECT_TRUE(showsPlaceholder(unseen));
        // The step is JustDraw although nothing was loaded, so a bad file is not tried again on
        // every draw.
        EXPECT_EQ(unseen->getDrawStep(), NQSpriteBase::DrawStep::JustDraw);
        m_scene->removeAllChildren();
    }
}

TEST_F(SpriteBaseTest, AnAsyncLoadWhoseSpriteIsGoneIsIgnored) {
    auto* sprite = new NQSpriteBase(); // owned here alone, so release() ends it
    ASSERT_TRUE(sprite->init());
    sprite->setFilename("sprites/wide.png");
    sprite->setAsyncLoad(true);
    sprite->load();
    ASSERT_TRUE(sprite->isLoading());
    // The sprite ends while the cache still has its request. The callback arrives during the
    // frames below and must notice this without touching the sprite; the log line proves that it
    // ran.
    sprite->release();
    frames(2);
    EXPECT_EQ(engine::TextureCache::instance().pendingAsyncLoads(), 0u);
    EXPECT_TRUE(logged("after its sprite was gone"));
}

TEST_F(SpriteBaseTest, EveryCompletedLoadIsReportedToTheScreen) {
    ASSERT_NE(show(true, false), nullptr);
    frame();
    // At once: spriteLoaded only, for every sprite that drew.
    EXPECT_EQ(std::count(m_screen->reports.begin(), m_screen->reports.end(), "loaded wide"), 1);
    EXPECT_EQ(std::count(m_screen->reports.begin(), m_screen->reports.end(), "async wide"), 0);
    EXPECT_EQ(std::count(m_screen->reports.begin(), m_screen->reports.end(), "loaded unseen"), 0);

    // Asynchronously: both; a failure still reports asyncSpriteLoaded, so
    // that its sub-layer is not held hidden, but not spriteLoaded.
    NQSpriteBase* unseen = sprite("unseen");
    NQSpriteBase* grouped = sprite("grouped");
    unseen->setAsyncLoad(true);
    grouped->setAsyncLoad(true);
    grouped->setFilename("sprites/gone.png");
    // Drops the reports of the first frame, so the vector compared below holds only the two async
    // loads.
    m_screen->reports.clear();
    unseen->load();
    grouped->load();
    EXPECT_TRUE(m_screen->reports.empty());
    frames(2);
    // The order matters: requests finish in the order they were made, and for one sprite "loaded"
    // comes before "async". "grouped" fails, so it has only the second kind.
    EXPECT_EQ(m_screen->reports, (std::vector<std::string>{"loaded unseen", "async unseen", "async grouped"}));
    EXPECT_TRUE(unseen->isLoaded());
    EXPECT_FALSE(grouped->isLoaded());
}

TEST_F(SpriteBaseTest, ASubLayerRootOrTheLoaderCanAskForOnDemandSprites) {
    // The read asks for nothing; the sub-layer root's "loadOnDemand" does.
    m_screen = openScreen<SpriteScreen>("sprites/screen.ccbi");
    ASSERT_NE(m_screen, nullptr);
    // The tree is not added to the view, so neither entry nor a draw can load the sprites, and the
    // flags are seen as the read left them.
    m_root = m_screen->loadNode("sprites/sublayer.ccbi");
    EXPECT_NE(sprite("wide")->getFilename().find("wide.png"), std::string::npos);
    EXPECT_TRUE(sprite("wide")->isOnDemand());

    // A loader that says so: on demand in a read that asks for nothing.
    engine::NodeLoaderLibrary* library = m_screen->getLibrary();
    auto* loader = new AlwaysOnDemandLoader();
    loader->autorelease();
    // Takes over the name "NQSprite" in this screen's library, and must come before the loadNode()
    // call that is to use it.
    library->registerNodeLoader("NQSprite", loader);
    m_root = m_screen->loadNode("sprites/deferred.ccbi");
    EXPECT_TRUE(sprite("square")->isOnDemand());
    // On demand does not imply async; the two settings are independent.
    EXPECT_FALSE(sprite("square")->isAsyncLoad());
    EXPECT_TRUE(showsPlaceholder(sprite("square")));
}

TEST_F(SpriteBaseTest, PressableAndRubbableSpritesAreDeferredSpritesToo) {
    ASSERT_NE(show(true, false), nullptr);
    auto* button = dynamic_cast<NQPressableSprite*>(sprite("button"));
    auto* belly = dynamic_cast<NQRubbableSprite*>(sprite("belly"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(belly, nullptr);
    EXPECT_FALSE(button->isLoaded());
    // The tool id is set by the read, so it can be used while the picture is still unloaded.
    EXPECT_EQ(button->getToolId(), "button");
    frame();
    EXPECT_TRUE(button->isLoaded());
    EXPECT_TRUE(belly->isLoaded());
    EXPECT_EQ(belly->getContentSize().width, 200);
}

} // namespace
