// Touch dispatch: who is served, in what order, and what they are told.
#include "EngineTestSupport.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

#include <functional>

using namespace engine;

namespace {

// A delegate that claims (or not) and writes what it is told into a journal.
struct Recorder : TouchDelegate {
    // The journal is held by reference, so several recorders write into one list and the order of
    // calls between delegates can be compared. The list must outlive each recorder.
    Recorder(std::vector<std::string>& j, std::string n, bool c) : journal(j), name(std::move(n)), claim(c) {}
    bool onTouchBegan(Touch* t, TouchEvent*) override {
        note("began", t);
        // The hook runs after the note and before the answer, so a test can change the dispatcher
        // while this delegate is still being served.
        if (onBegan) onBegan();
        return claim;
    }
    void onTouchMoved(Touch* t, TouchEvent*) override { note("moved", t); }
    void onTouchEnded(Touch* t, TouchEvent*) override { note("ended", t); }
    void onTouchCancelled(Touch* t, TouchEvent*) override { note("cancelled", t); }
    void onTouchesBegan(const std::vector<Touch*>& ts, TouchEvent*) override { note("began*", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts, TouchEvent*) override { note("ended*", ts); }
    void note(const char* what, Touch* t) { journal.push_back(name + " " + what + " " + std::to_string(t->getId())); }
    // Ids are joined without a separator: touches 1 and 2 become "12". That reads clearly only
    // while the tests use one-digit ids.
    void note(const char* what, const std::vector<Touch*>& ts) {
        std::string ids;
        for (Touch* t : ts) ids += std::to_string(t->getId());
        journal.push_back(name + " " + what + " " + ids);
    }
    std::vector<std::string>& journal;
    std::string name;
    bool claim;
    std::function<void()> onBegan;
};

class TouchDispatch : public enginetest::EngineTest {
protected:
    TouchDispatcher& dispatcher() { return *Director::instance().getTouchDispatcher(); }
    GLView& view() { return *Director::instance().getOpenGLView(); }
    std::vector<std::string> journal;
};

} // namespace

// The walk goes -3, -3, 5, 10. The watcher claims without swallowing and the passer swallows
// without claiming, so neither stops it. The owner does both, so "late" and the standard delegate
// hear nothing.
TEST_F(TouchDispatch, LowerPriorityFirstAndAClaimingSwallowerEndsTheWalk) {
    Recorder late(journal, "late", true), watcher(journal, "watcher", true), owner(journal, "owner", true),
        passer(journal, "passer", false), standard(journal, "standard", false);
    dispatcher().addTargetedDelegate(&late, 10, true);
    dispatcher().addTargetedDelegate(&owner, 5, true);
    dispatcher().addTargetedDelegate(&watcher, -3, false); // claims, lets it go on
    dispatcher().addTargetedDelegate(&passer, -3, true);   // same priority: after watcher
    dispatcher().addStandardDelegate(&standard, 0);

    view().sendTouch(TouchPhase::Began, 1, Point{10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"watcher began 1", "passer began 1", "owner began 1"}));

    journal.clear();
    // Later phases go only to those who claimed the began, in the same order. The passer answered
    // false and is missing from here on.
    view().sendTouch(TouchPhase::Moved, 1, Point{12, 10});
    view().sendTouch(TouchPhase::Ended, 1, Point{12, 10});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"watcher moved 1", "owner moved 1", "watcher ended 1", "owner ended 1"}));

    // Once ended, the touch is nobody's: a late moved reaches no one.
    journal.clear();
    view().sendTouch(TouchPhase::Moved, 1, Point{12, 10});
    EXPECT_TRUE(journal.empty());
    // The recorders live on this stack frame, so they are taken out of the dispatcher before they
    // go out of scope.
    dispatcher().removeAllDelegates();
}

TEST_F(TouchDispatch, UnclaimedTouchesGoToStandardDelegatesAndCancelReachesClaimersOnly) {
    Recorder picky(journal, "picky", false), holder(journal, "holder", true), all(journal, "all", false);
    dispatcher().addTargetedDelegate(&picky, 0, true);
    dispatcher().addTargetedDelegate(&holder, 1, false);
    dispatcher().addStandardDelegate(&all, 0);

    // Each touch makes its own walk over the targeted delegates, 1 through picky and holder and
    // then 2. Nobody both claims and swallows, so both touches are left over and reach the
    // standard delegate together in one call.
    view().sendTouches(TouchPhase::Began, {{1, Point{1, 1}}, {2, Point{2, 2}}});
    EXPECT_EQ(journal, (std::vector<std::string>{"picky began 1", "holder began 1", "picky began 2", "holder began 2",
                                                 "all began* 12"}));
    journal.clear();
    // Only touch 2 is cancelled. The holder claimed it and is told, while picky swallows but never
    // claimed, so it gets nothing.
    view().sendTouch(TouchPhase::Cancelled, 2, Point{2, 2});
    EXPECT_EQ(journal, (std::vector<std::string>{"holder cancelled 2"}));
    dispatcher().removeAllDelegates();
}

TEST_F(TouchDispatch, ChangesDuringADispatchTakeEffectAfterIt) {
    Recorder first(journal, "first", false), added(journal, "added", false), doomed(journal, "doomed", true),
        between(journal, "between", false);
    first.onBegan = [&] {
        dispatcher().addTargetedDelegate(&added, 100, true);
        dispatcher().addTargetedDelegate(&between, 0, false); // would sort right after the one being served
        // The doomed delegate has priority 1 and would be next, as "first" does not claim. It
        // stays out of the journal, so a removal already counts for the rest of the running walk,
        // while the two additions wait for the next touch.
        dispatcher().removeDelegate(&doomed);
    };
    dispatcher().addTargetedDelegate(&first, 0, false);
    dispatcher().addTargetedDelegate(&doomed, 1, true);

    view().sendTouch(TouchPhase::Began, 1, Point{1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"first began 1"}));
    EXPECT_TRUE(dispatcher().isRegistered(&added));
    EXPECT_TRUE(dispatcher().isRegistered(&between));
    EXPECT_FALSE(dispatcher().isRegistered(&doomed));

    journal.clear();
    // Without this the second touch would run the hook again and repeat the additions and the
    // removal.
    first.onBegan = nullptr;
    view().sendTouch(TouchPhase::Began, 2, Point{1, 1});
    // "between" shares priority 0 with "first" but was added later, so it comes second. "added"
    // has priority 100 and comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"first began 2", "between began 2", "added began 2"}));
    dispatcher().removeAllDelegates();
}

TEST_F(TouchDispatch, TouchLocationsFollowTheDesignResolution) {
    // A 2048 x 1536 screen showing the 1024 x 768 design area.
    view().setFrameSize(Size{2048, 1536});
    // The points are copied out inside the callbacks, because the test has no touch object of its
    // own to ask afterwards.
    struct Catch : TouchDelegate {
        Point world, inView, previous;
        bool onTouchBegan(Touch* t, TouchEvent*) override {
            world = t->getLocation();
            inView = t->getLocationInView();
            return true;
        }
        void onTouchMoved(Touch* t, TouchEvent*) override { previous = t->getPreviousLocation(); }
    } c;
    dispatcher().addTargetedDelegate(&c, 0, true);
    view().handleTouches(TouchPhase::Began, {{7, Point{200, 100}}}); // pixels, y down
    // The screen is twice the design size, so pixel (200, 100) becomes (100, 50) in the view.
    // World y runs upward: 768 - 50 = 718.
    EXPECT_EQ(c.world, Point(100, 718));
    EXPECT_EQ(c.inView, Point(100, 50));
    view().handleTouches(TouchPhase::Moved, {{7, Point{220, 100}}});
    // The previous location is that of the began event, not the new x of 220 / 2 = 110.
    EXPECT_EQ(c.previous, Point(100, 718));
    dispatcher().removeAllDelegates();
}

namespace {
struct TapLayer : Layer {
    int taps = 0;
    bool onTouchBegan(Touch*, TouchEvent*) override {
        ++taps;
        return true;
    }
};
} // namespace

TEST_F(TouchDispatch, ALayerIsRegisteredOnlyWhileRunningAndTouchEnabled) {
    // Made with new, so the test owns one reference. It gives that up once the scene holds the
    // layer.
    auto* layer = new TapLayer;
    layer->init();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher().isRegistered(layer)); // not running yet

    Scene* scene = Scene::create();
    scene->addChild(layer);
    layer->release();
    Director::instance().runWithScene(scene);
    // One step of the main loop brings the scene on stage. Only then is the layer running, and its
    // earlier wish for touches takes effect.
    Director::instance().mainLoop(0);
    EXPECT_TRUE(dispatcher().isRegistered(layer));
    view().sendTouch(TouchPhase::Began, 1, Point{5, 5});
    EXPECT_EQ(layer->taps, 1);

    layer->setTouchEnabled(false); // running: unregistered at once
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(dispatcher().isRegistered(layer));

    // The extra reference keeps the layer alive after its parent drops it, so its count can still
    // be read. A count of 1 is then the test's own.
    layer->retain();
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    EXPECT_EQ(layer->retainCount(), 1u); // the dispatcher let go of it
    layer->release();
}
