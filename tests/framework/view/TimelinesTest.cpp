// Timelines by name: the screen keeps the managers of every file it read
// and turns each start and end into a notification.
#include "../FrameworkTest.h"
#include "framework/view/NodeRef.h"

namespace {

using Names = std::vector<std::string>;

class Timelines : public FrameworkTest {};

// Plays the screen's own timelines from start to end and checks that posts and hooks tell the same
// story in the same order.
TEST_F(Timelines, TheScreensAutoPlayPostsStartOnceThenEnd) {
    Recorder recorder;
    // Listening has to begin before openScreen, because both starts are already recorded when it
    // returns. A later listen would miss them.
    recorder.listen({"intro.start", "intro.end", "headerIn.start", "headerIn.end"});
    TestScreen* screen = openScreen("screen.ccbi");
    // Nested file first, each started once by the screen.
    EXPECT_EQ(recorder.names(), (Names{"headerIn.start", "intro.start"}));
    EXPECT_EQ(recorder.posts[1].second->valueForKey("animationName")->text(), "intro");
    EXPECT_EQ(recorder.posts[1].second->valueForKey("layerName")->text(), "main");
    EXPECT_EQ(recorder.posts[0].second->valueForKey("layerName")->text(), "header");
    EXPECT_FALSE(recorder.posts[1].second->hasKey("node"));
    EXPECT_TRUE(screen->isAnimationRunning("intro"));
    // 40 frames of 0.02 s make 0.8 s, long enough for both timelines to end.
    frames(40, 0.02f);
    EXPECT_EQ(recorder.names(), (Names{"headerIn.start", "intro.start", "headerIn.end", "intro.end"}));
    // Both "will" hooks come before either "did", just as both starts are posted before either
    // end.
    EXPECT_EQ(screen->hooks, (Names{"will headerIn", "will intro", "did headerIn", "did intro"}));
    EXPECT_FALSE(screen->isAnimationRunning("intro"));
    EXPECT_FLOAT_EQ(screen->m_box->getPosition().x, 100);
}

// The start payload carries a reference to the target that NodeRef::find resolves at each lookup,
// so the payload may outlive the node.
TEST_F(Timelines, ATargetedRunNamesItsNodeByIdOnStartOnly) {
    TestScreen* screen = openScreen("screen.ccbi");
    Recorder recorder;
    recorder.listen({"bounce.start", "bounce.end"});
    engine::Node* other = engine::Node::create();
    // The test takes no retain of its own on this node, so removing it from the view further down
    // can end its life.
    screen->getView()->addChild(other);
    EXPECT_TRUE(screen->runAnimation("bounce", other));
    frames(20, 0.02f);
    ASSERT_EQ(recorder.names(), (Names{"bounce.start", "bounce.end"}));
    EXPECT_EQ(NodeRef::find(recorder.posts[0].second, "node"), other);
    EXPECT_FALSE(recorder.posts[1].second->hasKey("node"));
    // bounce scaled the node passed in. Run without a target, it scales the screen's own box, as
    // AStoppedTimelineNoLongerRuns shows.
    EXPECT_FLOAT_EQ(other->getScaleX(), 2);
    // A payload kept past its node's life resolves to nothing.
    engine::Dictionary* kept = recorder.posts[0].second;
    screen->getView()->removeChild(other, true);
    frame();
    EXPECT_EQ(NodeRef::find(kept, "node"), nullptr);
    EXPECT_TRUE(logged("is gone"));

    EXPECT_FALSE(screen->runAnimation("noSuchTimeline"));
    // The whole alert list is compared, so this also proves that the targeted run before it raised
    // no alert.
    EXPECT_EQ(alerts, Names{"Animation Not Found: noSuchTimeline"});
}

// The key is the file name without folder and extension: "rooms/kitchen.ccbi" and
// "other/kitchen.ccbi" both give "kitchen", so loading the second takes the place of the first.
TEST_F(Timelines, AFileOfTheSameNameReplacesTheManagerUnderItsKey) {
    TestScreen* screen = openScreen("screen.ccbi");
    engine::Node* first = screen->loadNode("rooms/kitchen.ccbi");
    // On the view the first node stays alive through the replacement. The null result for it
    // further down therefore means that its manager was dropped, not that the node is gone.
    screen->getView()->addChild(first);
    ASSERT_NE(screen->getAnimationManager("kitchen"), nullptr);
    EXPECT_TRUE(screen->hasAnimation("boil"));
    // A run and a data entry are put in place before the second load, so that the checks after it
    // have something that must be forgotten.
    screen->runAnimation("boil");
    screen->setAnimationData("boil", engine::Dictionary::create());
    engine::Node* second = screen->loadNode("other/kitchen.ccbi");
    EXPECT_EQ(screen->getAnimationManager("kitchen")->getRootNode(), second);
    EXPECT_EQ(screen->getAnimationManager(first), nullptr);
    EXPECT_FALSE(screen->hasAnimation("boil"));
    EXPECT_FALSE(screen->isAnimationRunning("boil")) << "the replaced manager's runs are forgotten";
    // The false result is how the test sees that no entry is left under this name.
    EXPECT_FALSE(screen->clearAnimationData("boil")) << "and so is their data";
    EXPECT_TRUE(screen->hasAnimation("stir"));
    EXPECT_EQ(screen->getAnimationManager("nothing"), nullptr);
    EXPECT_TRUE(logged("getAnimationManager: no layout nothing"));
    EXPECT_TRUE(logged("Loading rooms/kitchen.ccbi took"));
    EXPECT_TRUE(screen->unregisterAnimationManager("kitchen"));
    // The key went with the first call, so a second one finds nothing to remove and answers false.
    EXPECT_FALSE(screen->unregisterAnimationManager("kitchen"));
}

// Data is stored per timeline name, so dropping one manager has to clear an entry for each of its
// timelines, not just for one.
TEST_F(Timelines, UnregisteringClearsTheDataOfEveryTimelineOfTheManager) {
    TestScreen* screen = openScreen("screen.ccbi");
    engine::Node* room = screen->loadNode("collide.ccbi");
    screen->getView()->addChild(room);
    for (const char* name : {"wave", "fade"}) {
        engine::Dictionary* data = engine::Dictionary::create();
        // Gives "why.wave" and "why.fade", the texts that notificationForAnimation returns until
        // the manager goes.
        data->setObject(engine::String::create(std::string("why.") + name), "notificationId");
        screen->setAnimationData(name, data);
        screen->runAnimation(name);
    }
    EXPECT_EQ(screen->notificationForAnimation("fade"), "why.fade");
    // The names come out in alphabetical order, not in start order: wave was started first, yet
    // the string is "fade,wave".
    EXPECT_EQ(screen->getAnimationsRunningOnLayerAsString(room), "fade,wave");
    // A manager can be named by its root node as well as by its key.
    EXPECT_TRUE(screen->unregisterAnimationManager(room));
    EXPECT_EQ(screen->notificationForAnimation("wave"), "");
    EXPECT_EQ(screen->notificationForAnimation("fade"), "");
    // The room is still on the view here. Only its runs are forgotten.
    EXPECT_FALSE(screen->isAnyAnimationRunningOnLayer(room));
}

// The last argument picks between asking and acting: true only reports a collision, false also
// ends the colliding runs. Both answer true when something collides.
TEST_F(Timelines, CollisionsAreCheckedOnlyOrResetWithoutAnEnd) {
    TestScreen* screen = openScreen("screen.ccbi");
    engine::Node* room = screen->loadNode("collide.ccbi");
    screen->getView()->addChild(room);
    frames(30, 0.02f); // the screen's own timelines end
    Recorder recorder;
    recorder.listen({"wave.end", "fade.end", "spin.end"});
    screen->runAnimation("wave");
    screen->runAnimation("fade");
    // Drops the hook entries of the runs started so far, so that the checks below see only what
    // the two reset calls add.
    screen->hooks.clear();

    // spin animates a and b: wave (a) and fade (b) collide with it.
    EXPECT_TRUE(screen->resetCollidingAnimations("spin", room, true));
    // Both runs go on and no hook was called, so the check-only call changed nothing.
    EXPECT_TRUE(screen->isAnimationRunning("wave"));
    EXPECT_TRUE(screen->isAnimationRunning("fade"));
    EXPECT_TRUE(screen->hooks.empty());

    EXPECT_TRUE(screen->resetCollidingAnimations("spin", room, false));
    EXPECT_FALSE(screen->isAnimationRunning("wave"));
    EXPECT_FALSE(screen->isAnimationRunning("fade"));
    // A reset still calls the "did" hooks, although it posts no end. They come in name order, fade
    // before wave, not in the order of the runs.
    EXPECT_EQ(screen->hooks, (Names{"did fade", "did wave"}));
    EXPECT_TRUE(logged("Colliding new spin running fade with 1 nodes"));
    // 60 frames of 0.02 s are 1.2 s, which gives an end still pending the time to show up in the
    // recorder.
    frames(60, 0.02f);
    EXPECT_TRUE(recorder.posts.empty()) << "reset runs post no end";

    // A run with a target node of its own never collides.
    engine::Node* target = engine::Node::create();
    room->addChild(target);
    screen->runAnimation("wave", target);
    // wave is running again, and it collided with spin above. The separate target alone makes the
    // answer false this time.
    EXPECT_FALSE(screen->resetCollidingAnimations("spin", room, true));
    // Without a layer there is nothing to collide with, so null answers false.
    EXPECT_FALSE(screen->resetCollidingAnimations("spin", nullptr, false));
}

TEST_F(Timelines, AStoppedTimelineNoLongerRuns) {
    TestScreen* screen = openScreen("screen.ccbi");
    // Lets the screen's own timelines finish first, so that they do not touch the box while bounce
    // is checked.
    frames(30, 0.02f);
    Recorder recorder;
    recorder.listen({"bounce.end"});
    screen->setAnimationData("bounce", engine::Dictionary::create());
    screen->runAnimation("bounce");
    // One short step leaves bounce part way, so the stop meets a run that is really under way.
    frame(0.05f);
    ASSERT_TRUE(screen->isAnimationRunning("bounce"));
    EXPECT_TRUE(screen->stopAnimationIfRunning("bounce"));
    EXPECT_FALSE(screen->isAnimationRunning("bounce"));
    // The stop already removed the data set above, so nothing is left to clear.
    EXPECT_FALSE(screen->clearAnimationData("bounce"));
    // The same 20 frames are enough for bounce to post its end in the targeted test, so silence
    // here shows that the stop cancelled it.
    frames(20, 0.02f);
    EXPECT_TRUE(recorder.posts.empty());
    EXPECT_FLOAT_EQ(screen->m_box->getScaleX(), 1) << "back to its start";
    EXPECT_FALSE(screen->stopAnimationIfRunning("noSuchTimeline"));
}

TEST_F(Timelines, LeavingTheStageReleasesEveryManager) {
    TestScreen* screen = openScreen("screen.ccbi");
    engine::NQCCBAnimationManager* manager = screen->getAnimationManager("screen");
    ASSERT_NE(manager, nullptr);
    // The manager and the view are both retained because the checks come after the removal, which
    // could otherwise destroy them. Each retain is paired with a release at the end.
    manager->retain();
    NQLayer* view = screen->getView();
    view->retain();
    m_scene->removeChild(view, true);
    // A manager that outlives the stage must not keep a delegate, or it would go on calling a
    // screen that has let it go.
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_FALSE(screen->hasAnimation("intro"));
    EXPECT_FALSE(screen->isAnimationRunning("intro"));
    manager->release();
    view->release();
}

} // namespace

namespace {

TEST_F(Timelines, AutoPlayLayerShowsTheLayerAndRunsItsAutoPlay) {
    TestScreen* screen = openScreen("same_music.ccbi");
    engine::Node* header = screen->loadNode("header.ccbi");
    screen->getView()->addChild(header);
    frames(30, 0.02f);
    header->setVisible(false);
    Recorder recorder;
    // Listening starts only now, so the single start checked below comes from autoPlayLayer and
    // not from anything the header played while it was loaded.
    recorder.listen({"headerIn.start"});
    screen->autoPlayLayer(header);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(recorder.names(), Names{"headerIn.start"});
    EXPECT_EQ(screen->getLayerForAnimation("headerIn"), header);
}

} // namespace

namespace {

// Two files may hold a timeline of the same name. The screen remembers one layer per name, and
// that entry moves when the other file's manager starts the timeline.
TEST_F(Timelines, ASharedNameRunsInTheFirstManagerUntilTheOtherStartsIt) {
    TestScreen* screen = openScreen("same_music.ccbi");
    engine::Node* a = screen->loadNode("twin_a.ccbi");
    engine::Node* b = screen->loadNode("twin_b.ccbi");
    screen->getView()->addChild(a);
    screen->getView()->addChild(b);
    screen->runAnimation("idle");
    // Both twins have an idle. A start by name alone goes to the one loaded first.
    EXPECT_EQ(screen->getLayerForAnimation("idle"), a);
    EXPECT_EQ(screen->getAnimationsRunningOnLayerAsString(a), "idle");
    frames(20, 0.02f);
    // The other file starts its own idle by itself: the cache follows.
    screen->getAnimationManager("twin_b")->runAnimations("idle");
    EXPECT_EQ(screen->getLayerForAnimation("idle"), b);
    EXPECT_TRUE(screen->isAnyAnimationRunningOnLayer(b));
    // The name now counts for b alone, so a has no running timeline left.
    EXPECT_FALSE(screen->isAnyAnimationRunningOnLayer(a));
}

} // namespace
