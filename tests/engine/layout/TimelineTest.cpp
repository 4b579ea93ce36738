// Timelines of a layout: auto-play, keyframes on the frame clock, the
// delegate, targets, resets, base values, callbacks and sounds.
#include "LayoutTestSupport.h"

#include "engine/Bool.h"
#include "engine/Dictionary.h"
#include "engine/EaseActions.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

using namespace engine;
using layouttest::LayoutTest;
using layouttest::TestRoom;

namespace {

// Writes the delegate calls as "will:<name>:<target or file>" and
// "done:<name>", with where the star stood when the start was announced.
class Journal : public AnimationManagerDelegate {
public:
    // A null target means the run is on the file's own nodes. The position is sampled inside the
    // call, so it shows the state before or after the first values are applied.
    void willPlayAnimationSequenceNamed(NQCCBAnimationManager*, const std::string& name, Node* target) override {
        lines.push_back("will:" + name + (target ? ":target" : ":file"));
        if (watched) positionsAtStart.push_back(watched->getPosition());
    }
    void completedAnimationSequenceNamed(NQCCBAnimationManager*, const std::string& name) override {
        lines.push_back("done:" + name);
    }
    std::vector<std::string> lines;
    // Optional: while it is null, starts are still written to lines but no position is recorded,
    // so the two vectors can differ in length.
    Node* watched = nullptr;
    std::vector<Point> positionsAtStart;
};

class FakeAudio : public AudioEngineInterface {
public:
    unsigned playEffect(const std::string& file, int loops, float gain) override {
        // to_string prints six decimals, so a gain of 0.5 becomes "0.500000" and is cut to "0.50".
        played.push_back(file + " x" + std::to_string(loops) + " @" + std::to_string(gain).substr(0, 4));
        // The id is the count after the push, so the first sound gets 1 and no sound gets 0.
        return static_cast<unsigned>(played.size());
    }
    void stopEffect(unsigned id) override { stopped.push_back(id); }
    void unloadEffect(const std::string&) override {}
    std::vector<std::string> played;
    std::vector<unsigned> stopped;
};

class TimelineTest : public LayoutTest {
protected:
    // Reads room.ccbi and puts it on a running scene. A failed ASSERT here ends the set-up, and
    // the test body is then not run with null pointers.
    void SetUp() override {
        LayoutTest::SetUp();
        scene = runningScene();
        root = dynamic_cast<TestRoom*>(reader->readFile("room.ccbi"));
        ASSERT_NE(root, nullptr) << reader->getLastError();
        manager = reader->getAnimationManager();
        // The delegate is attached after the read, so the journal holds only starts made by the
        // test itself, not the nested auto-play that began while reading.
        manager->setDelegate(&journal);
        star = root->getChildByTag(7);
        dot = root->getChildren()[0];
        scene->addChild(root);
        NotificationCenter::instance().addObserver(
            this,
            [this](Object* o) {
                auto* d = dynamic_cast<Dictionary*>(o);
                std::string line;
                // Flattens the dictionary to "key=value;" pairs in the order entries() gives them.
                // Each value must be a String, as the result of the cast is used directly.
                for (const auto& [k, v] : d->entries()) line += k + "=" + dynamic_cast<String*>(v)->text() + ";";
                posted.push_back(line);
                // Sampled while the notification is being delivered, so a test can see whether the
                // frame's values were already in place.
                starAtPost.push_back(star->getPosition());
            },
            "CCBNotification");
    }

    Scene* scene = nullptr;
    TestRoom* root = nullptr;
    NQCCBAnimationManager* manager = nullptr;
    Node* star = nullptr;
    Node* dot = nullptr;
    Journal journal;
    std::vector<std::string> posted;
    std::vector<Point> starAtPost;
};

} // namespace

TEST_F(TimelineTest, AutoPlayRunsOnLoadAndAdvancesOnlyOnStage) {
    NQCCBAnimationManager* inner = manager->getNestedManagers().at(0);
    Node* wheel = inner->getRootNode()->getChildren().at(0);
    EXPECT_EQ(inner->getAutoPlaySequenceName(), "spin");
    frame(1);
    // Half a turn after one second sets the pace: 90 degrees for each half second, which the steps
    // below rely on.
    EXPECT_FLOAT_EQ(wheel->getRotation(), 180);

    // Off the stage the clock stands still.
    root->retain();
    // The retain above keeps the room alive, since leaving the scene may drop its last reference.
    // The false argument asks for removal without clean-up, so the timeline can go on later.
    root->removeFromParent(false);
    frame(0.5);
    EXPECT_FLOAT_EQ(wheel->getRotation(), 180);
    scene->addChild(root);
    root->release();
    frame(0.5);
    // 180 plus the 90 of this half second. Had the time off the stage counted, the wheel would
    // stand at 360.
    EXPECT_FLOAT_EQ(wheel->getRotation(), 270);
}

TEST_F(TimelineTest, NamedTimelineReachesItsKeyframesOnTheFrameClock) {
    journal.watched = star;
    manager->runAnimations("bounce");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"will:bounce:file"}));
    EXPECT_EQ(journal.positionsAtStart, (std::vector<Point>{{10, 80}})); // told before anything moved
    // The values at time 0 are applied inside runAnimations, before any frame: the star has
    // already left (10, 80) and its opacity is 0.
    EXPECT_EQ(star->getPosition(), (Point{0, 0}));
    EXPECT_EQ(star->getOpacity(), 0);

    struct Step {
        float dt;
        Point position;
        int opacity;
    };
    // Each dt is added to the ones before, so the rows check 0.25, 0.5, 0.75 and 1 second. The
    // star reaches (100, 0) at 0.5 and (100, 50) at 1, passing (100, 25) halfway between.
    const Step steps[] = {
        {0.25f, {100 * ease::in(0.5f, 2), 0}, 0}, // eased in; the opacity key holds ("instant")
        {0.25f, {100, 0}, 255},
        {0.25f, {100, 25}, 255},
        {0.25f, {100, 50}, 255},
    };
    float time = 0;
    for (const Step& s : steps) {
        frame(s.dt);
        time += s.dt;
        SCOPED_TRACE(time);
        EXPECT_NEAR(star->getPosition().x, s.position.x, 1e-3);
        EXPECT_NEAR(star->getPosition().y, s.position.y, 1e-3);
        EXPECT_EQ(star->getOpacity(), s.opacity);
        // Quarters add up exactly in binary floating point, so time < 1 turns false precisely on
        // the fourth step, when the run ends.
        EXPECT_EQ(manager->isAnimationRunning("bounce"), time < 1);
    }
    // One more frame after the end shows that completion is told once and not on each later frame.
    frame(0.25f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"will:bounce:file", "done:bounce"}));
    // The room hears of it too, although only the journal was set as delegate.
    EXPECT_EQ(root->completed, (std::vector<std::string>{"bounce"}));
}

TEST_F(TimelineTest, CallbackKeyPostsItsNotificationAtItsTime) {
    manager->runAnimations("bounce");
    frame(0.25f);
    EXPECT_TRUE(posted.empty());
    frame(0.25f);
    // An ASSERT, because the next line reads starAtPost[0], which exists only if something was
    // posted.
    ASSERT_EQ(posted, (std::vector<std::string>{"notificationId=bounceTop;height=100;who=star;"}));
    EXPECT_EQ(starAtPost[0], (Point{100, 0})); // the frame's values are applied first
    frame(0.5f);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(TimelineTest, SoundKeyPlaysThroughTheSoundAdapter) {
    manager->runAnimations("bounce");
    // The missing adapter is reported by 0.25 seconds, while the second run below is still silent
    // at 0.2, so the key lies between the two.
    frame(0.25f);
    EXPECT_TRUE(Log::contains("no sound adapter; \"sounds/boing.mp3\" not played"));

    FakeAudio audio;
    CCBDynamicProperties::m_audioEngine = &audio;
    // Starting the same timeline again rewinds it to 0. If it went on from 0.25, the sound key
    // would already be behind it and nothing would be played.
    manager->runAnimations("bounce");
    frame(0.2f);
    EXPECT_TRUE(audio.played.empty());
    frame(0.1f);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"sounds/boing.mp3 x1 @0.50"}));
    frame(1);
    EXPECT_EQ(audio.played.size(), 1u);
}

TEST_F(TimelineTest, StepsVisibleAndFramesAndBlendsColours) {
    manager->runAnimations("fade");
    // The dot is read in hidden; the key at time 0 shows it at once, without a frame.
    EXPECT_TRUE(dot->isVisible());
    SpriteFrame* bar = SpriteFrameCache::instance().spriteFrameByName("bar.png");
    auto* sprite = dynamic_cast<Sprite*>(dot);
    EXPECT_FALSE(sprite->isFrameDisplayed(bar));
    frame(0.1f);
    EXPECT_FALSE(sprite->isFrameDisplayed(bar)); // before the track's only key: left alone
    // Half of the colour reached at 0.2 seconds. The last channel would be 12.5 and is expected as
    // 13, so blending rounds and does not truncate.
    EXPECT_EQ(star->getColor(), (Color3B{50, 25, 13}));
    frame(0.1f);
    EXPECT_TRUE(sprite->isFrameDisplayed(bar));
    EXPECT_EQ(star->getColor(), (Color3B{100, 50, 25}));
}

// Runs of one timeline are kept apart by target: starting it on another node neither moves the
// file's node nor stops a run there.
TEST_F(TimelineTest, RunsOntoAnotherTargetNode) {
    auto* other = Sprite::create();
    other->setPosition(Point{7, 7});
    scene->addChild(other);
    manager->runAnimations("bounce", 0, false, other);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"will:bounce:target"}));
    frame(0.5f);
    EXPECT_EQ(other->getPosition(), (Point{100, 0}));
    EXPECT_EQ(other->getOpacity(), 255);
    EXPECT_EQ(star->getPosition(), (Point{10, 80})); // the file's node is left alone
    EXPECT_EQ(posted.size(), 1u);                    // callbacks fire as usual

    // The same timeline on the file's own nodes runs beside it.
    manager->runAnimations("bounce");
    frame(0.5f);
    // There is one "done" so far: the target's run has reached 1 second, while the star's is only
    // at 0.5.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"will:bounce:target", "will:bounce:file", "done:bounce"}));
    EXPECT_EQ(star->getPosition(), (Point{100, 0}));

    // Reset with restore puts the target back where its run found it.
    manager->runAnimations("bounce", 0, false, other);
    frame(0.5f);
    manager->resetAnimations("bounce", true);
    // The first run left the node at (100, 50), so that is where the second found it. Neither its
    // original (7, 7) nor the timeline's start is restored.
    EXPECT_EQ(other->getPosition(), (Point{100, 50}));
}

TEST_F(TimelineTest, ResetStopsWithOrWithoutRestoringBaseValues) {
    manager->runAnimations("bounce");
    frame(0.5f);
    manager->resetAnimations("bounce", false);
    EXPECT_FALSE(manager->isAnimationRunning("bounce"));
    // Without restore the values stay as the last frame left them, and the full second that
    // follows must not move them.
    EXPECT_EQ(star->getPosition(), (Point{100, 0}));
    EXPECT_EQ(star->getOpacity(), 255);
    frame(1);
    EXPECT_EQ(star->getPosition(), (Point{100, 0}));

    manager->runAnimations("bounce");
    frame(0.5f);
    manager->resetAnimations("bounce", true);
    // Base values are those read from the file: this run began with the star at (100, 0), yet the
    // reset returns it to (10, 80).
    EXPECT_EQ(star->getPosition(), (Point{10, 80}));
    EXPECT_EQ(star->getOpacity(), 128);
    frame(1);
    // Neither reset counts as a completion.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"will:bounce:file", "will:bounce:file"}));
    EXPECT_TRUE(root->completed.empty());

    // A base value set later is what the next reset restores.
    EXPECT_TRUE(manager->setBaseValue(String::create("{1,2}"), star, "position"));
    // A value of the wrong type and a property of unknown name are both refused with false, and
    // the base value set just before stays in force.
    EXPECT_FALSE(manager->setBaseValue(Bool::create(true), star, "position"));
    EXPECT_FALSE(manager->setBaseValue(String::create("{1,2}"), star, "wobble"));
    // The timeline is not running at this point; a reset with restore applies the base values all
    // the same.
    manager->resetAnimations("bounce", true);
    EXPECT_EQ(star->getPosition(), (Point{1, 2}));
}

TEST_F(TimelineTest, SequenceIdsAndAnimatedNodes) {
    // Ids of known timelines start at 0, so -1 can stand for none, both for an unknown name and
    // for an empty one.
    const std::pair<const char*, int> ids[] = {{"bounce", 0}, {"fade", 1}, {"help", 2}, {"sway", -1}, {"", -1}};
    for (const auto& [name, id] : ids) EXPECT_EQ(manager->getSequenceId(name), id) << name;
    // The timeline drives both position and opacity of the star, yet the node is listed once.
    EXPECT_EQ(manager->getNodesForAnimation("bounce"), (std::vector<Node*>{star}));
    EXPECT_EQ(manager->getNodesForAnimation("fade"), (std::vector<Node*>{dot, star}));
    EXPECT_TRUE(manager->getNodesForAnimation("sway").empty());

    manager->runAnimations("sway"); // unknown: logged, nothing runs
    EXPECT_TRUE(Log::contains("no timeline named \"sway\""));
    EXPECT_TRUE(journal.lines.empty());
    // The document has no auto-play of its own; the "spin" seen earlier belongs to the nested
    // manager.
    EXPECT_EQ(manager->getAutoPlaySequenceId(), -1);
}

TEST_F(TimelineTest, DynamicPointsComeFromTheAnimatedNode) {
    // The index tells the keys of the track apart, and returning false declines to supply a point
    // for a node.
    NQCCBAnimationManager::setDynamicPointSource([this](Node* node, int index, Point& out) {
        if (node != star) return false;
        out = index == 0 ? Point{500, 600} : Point{700, 800};
        return true;
    });
    manager->runAnimations("help", 0, false, nullptr, true);
    EXPECT_EQ(star->getPosition(), (Point{500, 600}));
    frame(0.5f);
    // Halfway between the two supplied points: 500 + 200 / 2 and 600 + 200 / 2.
    EXPECT_EQ(star->getPosition(), (Point{600, 700}));

    manager->runAnimations("help"); // without the switch: the written values
    EXPECT_EQ(star->getPosition(), (Point{0, 0}));
}

// The tween time comes before the timeline's own time 0. With 0.5 seconds of it, the star goes
// from (10, 80) to the first key (0, 0), and is at (5, 40) halfway.
TEST_F(TimelineTest, TweenMovesFromTheCurrentValuesToTheStart) {
    manager->runAnimations("bounce", 0.5f);
    EXPECT_EQ(star->getPosition(), (Point{10, 80}));
    frame(0.25f);
    EXPECT_EQ(star->getPosition(), (Point{5, 40}));
    EXPECT_TRUE(posted.empty());
    frame(0.25f);
    EXPECT_EQ(star->getPosition(), (Point{0, 0}));
    // One second has passed since the call, but only 0.5 on the timeline, hence the key at (100,
    // 0).
    frame(0.5f);
    EXPECT_EQ(star->getPosition(), (Point{100, 0}));
}

TEST_F(TimelineTest, StandsStillWhileTheDirectorIsPaused) {
    manager->runAnimations("bounce");
    Director::instance().pause();
    frame(0.5f);
    EXPECT_EQ(star->getPosition(), (Point{0, 0}));
    Director::instance().resume();
    frame(0.5f);
    // The paused half second is dropped, not saved up: otherwise the run would be at 1 second here
    // and the star at (100, 50).
    EXPECT_EQ(star->getPosition(), (Point{100, 0}));
}

TEST_F(TimelineTest, ARunWhoseTargetDiedEndsAndIsReportedDone) {
    auto* other = Sprite::create();
    scene->addChild(other);
    manager->runAnimations("bounce", 0, false, other);
    frame(0.25f);
    other->removeFromParent();
    // Removing the sprite leaves the reference held by the pool from create(), so it is the drain
    // that destroys it in mid-run.
    AutoreleasePool::current().drain();
    // This frame would reach the callback at 0.5 seconds. The run ends instead, and is still
    // reported as done so that a waiting delegate is not left hanging.
    frame(0.25f);
    EXPECT_FALSE(manager->isAnimationRunning("bounce"));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"will:bounce:target", "done:bounce"}));
    EXPECT_TRUE(posted.empty()); // nothing of the run happens after its node went
}

TEST_F(TimelineTest, AFrameGivenAsBaseValueIsWhatResetShows) {
    // The reader remembers which properties its timelines animate.
    EXPECT_TRUE(reader->isAnimated(dot, "displayFrame"));
    EXPECT_FALSE(reader->isAnimated(dot, "position"));
    // Gathered over all timelines of the file: colour comes from "fade", position and opacity from
    // "bounce".
    EXPECT_EQ(reader->getAnimatedProperties(star), (std::set<std::string>{"color", "opacity", "position"}));

    SpriteFrame* bar = SpriteFrameCache::instance().spriteFrameByName("bar.png");
    manager->runAnimations("fade");
    frame(0.3f);
    auto* sprite = dynamic_cast<Sprite*>(dot);
    ASSERT_TRUE(sprite->isFrameDisplayed(bar));
    manager->resetAnimations("fade", true);
    EXPECT_FALSE(sprite->isFrameDisplayed(bar)); // back to the frame it was read with
    EXPECT_FALSE(dot->isVisible());

    // A frame distinct from both earlier ones, so the final check can pass only if the reset used
    // the value set here.
    SpriteFrame* loaded = SpriteFrame::create(sprite->getTexture(), Rect{0, 0, 2, 2});
    EXPECT_TRUE(manager->setBaseValue(loaded, dot, "displayFrame"));
    EXPECT_FALSE(manager->setBaseValue(loaded, dot, "visible"));
    manager->resetAnimations("fade", true);
    EXPECT_TRUE(sprite->isFrameDisplayed(loaded));
}

namespace {

// Reads autoplay.ccbi (an auto-play intro with a callback at time 0, and a
// nested file whose auto-play fades a picture in, posting at its time 0),
// writing the delegate's starts and the posted notifications into one
// journal in the order they happen.
class AutoPlayTest : public LayoutTest, public AnimationManagerDelegate {
protected:
    // Does not read the file yet, since a test has to choose between deferred and immediate
    // auto-play first.
    void SetUp() override {
        LayoutTest::SetUp();
        scene = runningScene();
        NotificationCenter::instance().addObserver(
            this,
            [this](Object* o) {
                auto* d = dynamic_cast<Dictionary*>(o);
                events.push_back("posted:" + d->valueForKey("notificationId")->text());
            },
            "CCBNotification");
    }
    // Uses star and bulb directly, so this object may become a delegate only after read() has
    // filled them in.
    void willPlayAnimationSequenceNamed(NQCCBAnimationManager*, const std::string& name, Node*) override {
        // Told before anything moved.
        events.push_back("will:" + name + " star at " + std::to_string(int(star->getPosition().x)) + ", bulb opacity " +
                         std::to_string(bulb->getOpacity()));
    }

    // Returns a bool because ASSERT macros need a void function; callers wrap it in ASSERT_TRUE.
    // It may be called again: the members then point at the new tree, while the old one stays on
    // the scene.
    bool read() {
        root = dynamic_cast<TestRoom*>(reader->readFile("autoplay.ccbi", &owner));
        if (!root) return false;
        outer = reader->getAnimationManager();
        // Checked before the [0] below, so a file without exactly one nested manager fails the
        // read and does not index past the end.
        if (outer->getNestedManagers().size() != 1) return false;
        inner = outer->getNestedManagers()[0];
        star = root->getChildren().at(0);
        bulb = inner->getRootNode()->getChildren().at(0);
        scene->addChild(root);
        return true;
    }

    Scene* scene = nullptr;
    layouttest::TestOwner owner;
    TestRoom* root = nullptr;
    NQCCBAnimationManager* outer = nullptr;
    NQCCBAnimationManager* inner = nullptr;
    Node* star = nullptr;
    Node* bulb = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(AutoPlayTest, DeferredReadRunsNothingAndLeavesTheStartsToTheOwner) {
    reader->setDeferAutoPlay(true);
    ASSERT_TRUE(read()) << reader->getLastError();
    // The tree is on a running scene by now, so this half second would move anything that had been
    // started.
    frame(0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(star->getPosition(), (Point{10, 20}));
    EXPECT_EQ(bulb->getOpacity(), 255);
    EXPECT_FALSE(outer->isAnimationRunning("intro"));
    EXPECT_FALSE(inner->isAnimationRunning("glowUp"));
    // Each manager still names its auto-play, and the owner got the nested one.
    EXPECT_EQ(outer->getAutoPlaySequenceName(), "intro");
    EXPECT_EQ(inner->getAutoPlaySequenceName(), "glowUp");
    ASSERT_EQ(owner.registered.size(), 1u);
    EXPECT_EQ(owner.registered[0].second, inner);

    // The owner, now the delegate, starts them and hears of each start first.
    for (NQCCBAnimationManager* m : {outer, inner}) {
        // The delegate has to be set before the run, as the start is announced from within
        // runAnimations.
        m->setDelegate(this);
        m->runAnimations(m->getAutoPlaySequenceName());
    }
    // No frame has run: callbacks at time 0 are posted within runAnimations, after the
    // announcement. The intro's first values have put the star at 50 by the time the second start
    // is told, while the bulb is still at 255.
    EXPECT_EQ(events, (std::vector<std::string>{"will:intro star at 10, bulb opacity 255", "posted:introStarted",
                                                "will:glowUp star at 50, bulb opacity 255", "posted:glowStarted"}));
    EXPECT_EQ(bulb->getOpacity(), 0);
    frame(0.5f);
    EXPECT_EQ(star->getPosition(), (Point{55, 50}));

    // The switch stays for the next read.
    events.clear();
    ASSERT_TRUE(read()) << reader->getLastError();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(outer->isAnimationRunning("intro"));
    EXPECT_FALSE(inner->isAnimationRunning("glowUp"));
}

TEST_F(AutoPlayTest, ByDefaultEveryAutoPlayStartsDuringTheRead) {
    EXPECT_FALSE(reader->isAutoPlayDeferred());
    ASSERT_TRUE(read()) << reader->getLastError();
    // The nested file's starts when it has been read, the document's at the end.
    EXPECT_EQ(events, (std::vector<std::string>{"posted:glowStarted", "posted:introStarted"}));
    // The time 0 values are already in place although no frame has run since the read.
    EXPECT_EQ(star->getPosition(), (Point{50, 50}));
    EXPECT_EQ(bulb->getOpacity(), 0);
    EXPECT_TRUE(outer->isAnimationRunning("intro"));
    EXPECT_TRUE(inner->isAnimationRunning("glowUp"));
}
