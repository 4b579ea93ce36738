// Sub-layers: the screen loads layout files into itself as layers and
// unloads them, hears of them through handlers named after them, and the
// sub-layer nodes load, unload and take touches by their properties.
#include "../touch/TouchTest.h"
#include "framework/sublayers/NQDynamicLayer.h"
#include "framework/sublayers/NQLayerLoader.h"
#include "framework/sublayers/NQSubLayer.h"

#include <engine/TouchDispatcher.h>

namespace {

using Names = std::vector<std::string>;

// A screen that records its layer handlers and idle-animation requests.
class SubLayerScreen : public NQViewController {
public:
    // The node loader is registered before initWithCcbNamed reads the layout, which needs it to
    // build the recording nodes. The handler names are put together from a layer's name, so
    // "header" gives "headerLayerLoaded" and "headerLayerUnloaded". "plain" is left out on
    // purpose, for the case of a layer without handlers.
    SubLayerScreen() {
        RecordingNode::registerCcbNodeLoader(getLibrary());
        for (const char* name : {"header", "panel", "panelBase", "lonely", "popup"}) {
            addMenuHandler(std::string(name) + "LayerLoaded", &SubLayerScreen::onLoaded);
            addMenuHandler(std::string(name) + "LayerUnloaded", &SubLayerScreen::onUnloaded);
        }
    }
    std::string getLocationName() const override { return "sublayers"; }
    bool isBackgroundMusicOff() const override { return true; }
    // Only counts the requests; a test sets the counter back to 0 before the part it measures.
    bool runIdleAnimation() override {
        ++idleRuns;
        return true;
    }
    void onLoaded(engine::Object* sender) { handled.push_back("loaded " + nameOf(sender)); }
    void onUnloaded(engine::Object* sender) { handled.push_back("unloaded " + nameOf(sender)); }
    // Gives the short file name of the layer, not the name of the handler that ran: a layer from
    // panel.ccbi is recorded as "panel" even when its handler is named after "panelBase". A null
    // sender or one that is not a sub-layer gives "?".
    static std::string nameOf(engine::Object* sender) {
        auto* layer = dynamic_cast<NQSubLayer*>(sender);
        return layer ? layer->getShortCcbiFilename() : "?";
    }

    Names handled;
    int idleRuns = 0;
};

class SubLayers : public TouchTest {
protected:
    // The screen is made by hand because the tests need the SubLayerScreen type. Once its view is
    // in the scene the reference from new is released, so the plain pointer kept here does not own
    // the screen.
    void SetUp() override {
        TouchTest::SetUp();
        screen = new SubLayerScreen();
        ASSERT_TRUE(screen->initWithCcbNamed("sublayers/screen.ccbi"));
        m_scene->addChild(screen->getView());
        screen->release();
        holder = NQLayer::getChildByProperty(screen->getView(), "name", "holder");
        ASSERT_NE(holder, nullptr);
    }
    engine::Layer* load(const std::string& file, int z = 0) {
        return screen->tryLoadLayer(holder, "sublayers/" + file + ".ccbi", z);
    }
    static int loadsOf(const std::string& file) {
        int count = 0;
        for (const androidlog::Line& line : androidlog::lines()) {
            if (line.tag == "QV" && line.text.find("Loading " + file + " took") == 0) ++count;
        }
        return count;
    }
    // Lists the z-orders in the order of the children, as strings so that they compare directly
    // with a Names list.
    static Names zOrders(engine::Node* parent) {
        Names out;
        for (engine::Node* child : parent->getChildren()) out.push_back(std::to_string(child->getZOrder()));
        return out;
    }

    SubLayerScreen* screen = nullptr;
    engine::Node* holder = nullptr;
};

TEST_F(SubLayers, ALoadedSubLayerKnowsItsFileAndAutoPlaysOnce) {
    // The recorder has to listen before the load, because the auto-play starts within it: the
    // event is expected before any frame has run.
    Recorder starts;
    starts.listen({"headerIn.start"});
    engine::Layer* layer = load("header", 3);
    ASSERT_NE(layer, nullptr);
    auto* header = dynamic_cast<NQSubLayer*>(layer);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getCcbiFilename(), "sublayers/header.ccbi");
    EXPECT_EQ(header->getParent(), holder);
    EXPECT_EQ(header->getZOrder(), 3);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(starts.names(), Names{"headerIn.start"});
    // Ten more frames would bring a second start to light.
    frames(10);
    EXPECT_EQ(starts.names(), Names{"headerIn.start"});
    EXPECT_TRUE(screen->getPendingSubLayers().empty());
}

TEST_F(SubLayers, HandlersAreNamedAfterTheLayer) {
    const struct {
        std::string file;
        Names handled;
    } cases[] = {
        {"header", {"loaded header", "unloaded header"}},
        {"panel", {"loaded panel", "unloaded panel"}}, // "nameForUnload" in place of "name"
        {"lonely", {"unloaded lonely"}},               // "nameForUnload" alone: no loaded handler
        {"plain", {}},                                 // no handler registered: loaded all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        screen->handled.clear();
        engine::Layer* layer = load(c.file);
        ASSERT_NE(layer, nullptr);
        // Taking the layer out of its parent is enough to call the unloaded handler;
        // tryUnloadLayer is not needed for it.
        layer->removeFromParent(true);
        EXPECT_EQ(screen->handled, c.handled);
        EXPECT_EQ(holder->getChildren().size(), 0u);
    }
}

TEST_F(SubLayers, APopUpDialogTellsTheBackKeyTrackerOnceOnAndOnceOff) {
    auto& tracker = ScreenSeams::instance().standInBackKeyTracker();
    ScreenSeams::instance().setBackKeyTracker(&tracker); // the pet screens' tracker is plugged in at load
    // The tracker is shared, so the test compares with the count it finds and does not assume 0.
    const int before = tracker.openPopups();
    ASSERT_NE(load("popup"), nullptr);
    EXPECT_EQ(tracker.openPopups(), before + 1);
    EXPECT_EQ(tracker.lastEvent(), popUpOn);
    EXPECT_TRUE(screen->tryUnloadLayer(holder, "popup"));
    EXPECT_EQ(tracker.openPopups(), before);
    EXPECT_EQ(tracker.lastEvent(), popUpOff);
}

// The z-orders 5, 7, 9 and 11 leave gaps on purpose. After "popup" (7) is unloaded, the other
// three keep their order but are numbered from 0: 5, 9, 11 become 0, 1, 2. Code that remembers a
// z-order across an unload would therefore hold a stale number.
TEST_F(SubLayers, UnloadingRenumbersTheRemainingLayers) {
    load("plain", 5);
    load("popup", 7);
    load("header", 9);
    load("panel", 11);
    EXPECT_EQ(zOrders(holder), (Names{"5", "7", "9", "11"}));
    EXPECT_TRUE(screen->tryUnloadLayer(holder, "popup"));
    EXPECT_EQ(zOrders(holder), (Names{"0", "1", "2"}));
    EXPECT_EQ(screen->listOfAllSubLayers(), "plain, header, panel, plain") << "the last is the layer loader's";
    // The layer is already gone, so a second unload finds nothing and reports false.
    EXPECT_FALSE(screen->tryUnloadLayer(holder, "popup"));
    EXPECT_FALSE(screen->tryUnloadLayer(holder, "holder")) << "a node that is not a layer";
    EXPECT_TRUE(screen->tryUnloadLayer(holder, "panelBase")) << "found by \"name\", not \"nameForUnload\"";
    EXPECT_EQ(zOrders(holder), (Names{"0", "1"}));
}

// The layout "room" nests another file, whose timeline "innerSpin" is known to the same screen.
// Unloading the outer layer must stop and forget both timelines.
TEST_F(SubLayers, UnloadingStopsTheLayersTimelinesAndForgetsThemWithThoseOfItsNestedFiles) {
    Recorder ends;
    ends.listen({"roomIn.end", "innerSpin.end"});
    ASSERT_NE(load("room"), nullptr);
    EXPECT_TRUE(screen->isAnimationRunning("roomIn"));
    EXPECT_TRUE(screen->isAnimationRunning("innerSpin")) << "the nested file started at its read";
    EXPECT_TRUE(screen->tryUnloadLayer(holder, "room"));
    EXPECT_FALSE(screen->hasAnimation("roomIn"));
    EXPECT_FALSE(screen->hasAnimation("innerSpin"));
    EXPECT_TRUE(screen->getRunningAnimations().empty());
    // Ten seconds pass, time for a timeline that was still running to reach its end. No end event
    // may come from a layer that was unloaded.
    frames(10, 1.0f);
    EXPECT_TRUE(ends.names().empty());
    EXPECT_TRUE(logged("layerUnloaded room"));
}

TEST_F(SubLayers, AFileThatCannotBeLoadedChangesNothing) {
    // Three ways to fail: a file that does not exist, one that cannot be read, and one that reads
    // well but has a root that is not a layer. In the last case "innerSpin" starts at the read, so
    // the refusal also has to take the timeline back.
    for (const std::string file : {"sublayers/missing.ccbi", "broken.ccbi", "sublayers/inner.ccbi"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(screen->tryLoadLayer(holder, file, 0), nullptr);
        EXPECT_TRUE(holder->getChildren().empty());
        EXPECT_FALSE(screen->hasAnimation("innerSpin")) << "a root that is not a layer leaves no timelines";
        EXPECT_TRUE(screen->getRunningAnimations().empty());
    }
    // A null parent is refused with a log line, and the file's timelines are not left with the
    // screen.
    EXPECT_EQ(screen->tryLoadLayer(nullptr, "sublayers/header.ccbi", 0), nullptr);
    EXPECT_TRUE(logged("parent is null in tryLoadLayer"));
    EXPECT_FALSE(screen->hasAnimation("headerIn"));
}

// Each pass loads "dialog" anew, since the pass before ended with the layer unloaded. Both names
// listed for the layer have to work, while "wiggle" only asks for the idle animation.
TEST_F(SubLayers, UnloadAfterEitherListedTimelineUnloadsTheLayer) {
    for (const std::string timeline : {"close", "dismiss"}) {
        SCOPED_TRACE(timeline);
        ASSERT_NE(load("dialog"), nullptr);
        // Reset after the load, so that only requests made by the timelines below are counted.
        screen->idleRuns = 0;
        screen->runAnimation("wiggle");
        frames(10);
        EXPECT_EQ(holder->getChildren().size(), 1u) << "another timeline keeps it";
        EXPECT_EQ(screen->idleRuns, 1) << "\"runIdleAnimation\"";
        screen->runAnimation(timeline);
        frames(10);
        EXPECT_TRUE(holder->getChildren().empty());
        EXPECT_FALSE(screen->hasAnimation(timeline));
        // Still 1: the closing timeline unloads the layer without asking for an idle animation.
        EXPECT_EQ(screen->idleRuns, 1);
        EXPECT_TRUE(logged("completedAnimationSequenceNamed " + timeline + " ($unloadAfter triggered)"));
    }
}

// The short name is what stands between the last slash and the extension:
// "ccb/CCBs/UI/UI_footer.ccbi" gives "UI_footer". A layer without a file gives an empty name. For
// "isScreen" the value counts, not the mere presence of the property.
TEST_F(SubLayers, ShortFileNamesAndTheScreenFlag) {
    NQSubLayer* layer = NQSubLayer::create();
    EXPECT_EQ(layer->getShortCcbiFilename(), "");
    layer->setCcbiFilename("ccb/CCBs/UI/UI_footer.ccbi");
    EXPECT_EQ(layer->getShortCcbiFilename(), "UI_footer");
    layer->setCcbiFilename("UI_footer.ccbi");
    EXPECT_EQ(layer->getShortCcbiFilename(), "UI_footer");
    EXPECT_FALSE(layer->isScreen());
    layer->setProperty("isScreen", false);
    EXPECT_FALSE(layer->isScreen());
    layer->setProperty("isScreen", true);
    EXPECT_TRUE(layer->isScreen());
}

// Layers without a file name cannot be listed by name, so they are only counted at the end:
// "header" and "plain" are named, and the two created here make "2 other".
TEST_F(SubLayers, TheListOfSubLayersCountsTheUnnamed) {
    load("header");
    NQSubLayer* anonymous = NQSubLayer::create();
    holder->addChild(anonymous);
    holder->addChild(NQSubLayer::create());
    EXPECT_EQ(screen->listOfAllSubLayers(), "header, plain and 2 other pre-loaded layers")
        << "the layer loader's plain.ccbi is one of them";
}

// A delegate below the sub-layer that takes every touch it is offered.
struct BelowDelegate : engine::TouchDelegate {
    // Claims every touch, so the counter shows exactly which touches the sub-layer let through.
    bool onTouchBegan(engine::Touch*, engine::TouchEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(SubLayers, ATouchPrioritySubLayerClaimsItsButtonsAndPassesEmptySpaceOn) {
    BelowDelegate below;
    // Priority 10 puts this delegate behind the sub-layer, whose priority is 5: the lower number
    // is asked first.
    engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(&below, 10, true);
    engine::Layer* layer = load("buttons");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getTouchPriority(), 5);
    tap({150, 150});
    EXPECT_EQ(touchLog(), (Names{"ok began", "ok ended"}));
    EXPECT_EQ(below.began, 0) << "claimed and swallowed by the sub-layer";
    touchLog().clear();
    tap({600, 600});
    EXPECT_TRUE(touchLog().empty());
    EXPECT_EQ(below.began, 1);
    layer->removeFromParent(true);
    // The delegate lives on the stack, so it must be out of the dispatcher before the test
    // returns.
    engine::Director::instance().getTouchDispatcher()->removeDelegate(&below);
}

TEST_F(SubLayers, ATouchPrioritySubLayerThatLeavesWithAFingerDownLetsTheScreenGoOfIt) {
    Recorder ends;
    ends.listen({"touchPointEndedNotification"});
    // A dialog closed under the finger: it hears no end of it off the stage,
    // so the screen hears the finger cancelled.
    engine::Layer* layer = load("buttons");
    began(1, {150, 150});
    layer->removeFromParent(true);
    // One end is posted by the removal itself. The real lift of finger 1 that follows must add
    // none, which the total of 2 further down confirms: one for this dialog and one for the next.
    EXPECT_EQ(ends.posts.size(), 1u);
    ended(1, {150, 150});
    // A dialog closed by its own button's end: that end is the only one.
    layer = load("buttons");
    auto* ok = dynamic_cast<RecordingNode*>(NQLayer::getChildByProperty(layer, "toolId", "ok"));
    ASSERT_NE(ok, nullptr);
    // The layer removes itself in the middle of its button's end, while the screen is still
    // handling that touch. The screen must not add a cancel to the end it is already posting.
    ok->onEnded = [layer] { layer->removeFromParent(true); };
    tap({150, 150}, 2);
    EXPECT_EQ(ends.posts.size(), 2u);
    EXPECT_EQ(layer->getParent(), nullptr);
    // Either way the screen takes the next finger.
    load("buttons");
    touchLog().clear();
    tap({150, 150}, 3);
    EXPECT_EQ(touchLog(), (Names{"ok began", "ok ended"}));
}

TEST_F(SubLayers, WithoutATouchPriorityNothingIsRegistered) {
    engine::Layer* layer = load("plain");
    EXPECT_FALSE(layer->isTouchEnabled());
    // Without the "touchPriority" property the call to register does nothing; with it the same
    // call registers the layer at the given priority.
    NQSubLayer* lone = NQSubLayer::create();
    lone->registerWithTouchDispatcher();
    EXPECT_FALSE(engine::Director::instance().getTouchDispatcher()->isRegistered(lone));
    lone->setProperty("touchPriority", 7);
    lone->registerWithTouchDispatcher();
    EXPECT_TRUE(engine::Director::instance().getTouchDispatcher()->isRegistered(lone));
    EXPECT_EQ(lone->getTouchPriority(), 7);
    engine::Director::instance().getTouchDispatcher()->removeDelegate(lone);
    engine::Touch* touch = nullptr;
    // The null touch works here because a layer without a root view refuses before it looks at the
    // touch.
    EXPECT_FALSE(lone->onTouchBegan(touch, nullptr)) << "no root view: refused";
}

TEST_F(SubLayers, TheLayerLoaderLoadsReplacesAndUnloads) {
    auto* loader = dynamic_cast<NQLayerLoader*>(NQLayer::getChildByProperty(screen->getView(), "name", "loader"));
    ASSERT_NE(loader, nullptr);
    // Gives the name of the single child, or the number of children when it is not exactly one, so
    // that a failed check tells what the loader really held.
    auto only = [&]() -> std::string {
        if (loader->getChildren().size() != 1) return std::to_string(loader->getChildren().size()) + " children";
        return SubLayerScreen::nameOf(loader->getChildren()[0]);
    };
    EXPECT_EQ(only(), "plain") << "\"autoLoad\"";
    // The loader is driven by notifications alone. The new content replaces the old, so there is
    // one child afterwards and not two.
    NQLayer::notify("swapLoader");
    EXPECT_EQ(only(), "panel");
    NQLayer::notify("brokenLoader");
    EXPECT_EQ(only(), "panel") << "a file that cannot be read keeps the content";
    NQLayer::notify("clearLoader");
    EXPECT_EQ(only(), "0 children");
    // Clearing the loader also makes the screen forget the timelines of the layer it held.
    EXPECT_FALSE(screen->hasAnimation("panel"));
    // Without a screen it keeps what it holds.
    NQLayerLoader* orphan = NQLayerLoader::create();
    orphan->addChild(engine::Node::create());
    // The child put in by hand must survive: without a screen nothing can be loaded, so nothing
    // may be removed either.
    orphan->load("sublayers/plain.ccbi");
    EXPECT_EQ(orphan->getChildren().size(), 1u);
}

TEST_F(SubLayers, TheDynamicLayerLoadsOnce) {
    auto* dynamic = dynamic_cast<NQDynamicLayer*>(NQLayer::getChildByProperty(screen->getView(), "name", "dynamic"));
    ASSERT_NE(dynamic, nullptr);
    // Unlike the layer loader with its "autoLoad", this node stays empty until load is called.
    EXPECT_EQ(dynamic->getDynamicLayer(), nullptr);
    dynamic->load();
    engine::Node* first = dynamic->getDynamicLayer();
    ASSERT_NE(first, nullptr);
    dynamic->load();
    EXPECT_EQ(dynamic->getDynamicLayer(), first);
    EXPECT_EQ(dynamic->getChildren().size(), 1u);
    // The same pointer and a single child could also come from a reload that replaced the layer;
    // the log proves that the file was read just once.
    EXPECT_EQ(loadsOf("sublayers/loaded.ccbi"), 1);
    dynamic->unload();
    EXPECT_EQ(dynamic->getDynamicLayer(), nullptr);
    EXPECT_TRUE(dynamic->getChildren().empty());
    // Without a screen, or with a file that cannot be read: logged, nothing loaded.
    NQDynamicLayer* orphan = NQDynamicLayer::create();
    orphan->setProperty("ccbFilename", "sublayers/loaded.ccbi");
    orphan->load();
    EXPECT_EQ(orphan->getDynamicLayer(), nullptr);
    // The node was unloaded above, so this load does try the new file name instead of returning at
    // once because of a layer it already holds.
    dynamic->setProperty("ccbFilename", "broken.ccbi");
    dynamic->load();
    EXPECT_EQ(dynamic->getDynamicLayer(), nullptr);
    EXPECT_TRUE(logged("NQDynamicLayer::load broken.ccbi: not loaded"));
}

} // namespace
