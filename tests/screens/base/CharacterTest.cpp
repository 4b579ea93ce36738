// The pet on the pet-screen base: timelines and their rules, visual-state
// changes, idle animations, sleep, spots, coins from touches, flying rewards
// and baby wants, on the sample screen with the "character" layouts.
#include "PetScreenTest.h"

#include "framework/nodes/NQPressableNode.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NodeRef.h"
#include "framework/widgets/NQProgressBar.h"
#include "screens/nodes/InfluenceSprite.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Layer.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <cstdlib>

namespace petscreentest {
namespace {

class CharacterModel : public RecordingModel {
public:
    // The base and this class write to the same list, so lines from inherited recordings and from
    // the overrides below stay in one call order.
    explicit CharacterModel(Names& log) : RecordingModel(log), m_log(log) {}

    // A test moves the pet to another state by setting the field first and then calling
    // changeVisualState() on the screen; the field alone triggers nothing.
    int getVisualState() const override { return visualState; }
    int getLocationRequiredLevel(const std::string&) override { return playgroundLevel; }
    // The base call keeps the "setSleepingMode 1" line in the log, which the cancelled-sleep test
    // looks for; the flag gives tests the current state.
    void setSleepingMode(bool on) override {
        RecordingModel::setSleepingMode(on);
        sleeping = on;
    }
    // Energy follows the field so that a test can raise it during sleep: 40 at the start and 70 on
    // waking is a gain of 30.
    int getNeedValue(const std::string& needId) const override { return needId == "Energy" ? energy : 50; }
    // Reports 100 for the need named in fullNeed, which is above the limit of 90 below, and 50 for
    // others. The default empty fullNeed matches no named need, so nothing counts as full until a
    // test says so.
    int getNeedValueInPercents(const std::string& needId) const override { return needId == fullNeed ? 100 : 50; }
    int getBabyWantsUpperNeedLimit() const override { return 90; }
    // The bubble's "Show" period is 8 s. Other periods last 1000 s, far longer than a test runs,
    // so no timed want interferes.
    float getBabyWantsPeriod(const std::string& periodId) const override { return periodId == "Show" ? 8.0f : 1000.0f; }
    int getSpotLevel(const std::string&) const override { return 2; }
    int getClickForCoinValue() override { return clickForCoin; }
    // Answers twice: the timeline name is the return value and the mood goes out through the
    // reference. Both are read at the call, so a test can change the mood between two idle runs.
    std::string getIdleAnimation(std::string& mood) const override {
        mood = idleMood;
        return idleName;
    }
    // Records the request and sends no "CreateInfluence" post. Tests that need a flying reward
    // post that message themselves.
    void createInfluence(const std::string& influenceeId, int value) override {
        m_log.push_back("createInfluence " + influenceeId + " " + std::to_string(value));
    }
    bool applyInfluence(int influenceId) override {
        m_log.push_back("applyInfluence " + std::to_string(influenceId));
        return true;
    }
    // The quotes make an empty source id visible, and the mode is printed as its number, so a coin
    // touch reads "generateCurrency '' 3 0".
    bool generateCurrency(const std::string& sourceId, int amount, ConsumeMode mode) override {
        m_log.push_back("generateCurrency '" + sourceId + "' " + std::to_string(amount) + " " + std::to_string(mode));
        return true;
    }
    void incrementAwardScore(const std::string& scoreId) const override { m_log.push_back("award " + scoreId); }

    int visualState = 1;
    // Tests that need the playground tutorial to be due lower this to 3.
    int playgroundLevel = 10;
    int energy = 40;
    int clickForCoin = 0;
    std::string fullNeed;
    std::string idleName = "HappyIdle";
    std::string idleMood = "Happy";

private:
    Names& m_log;
};

// The sample screen with the hooks the tests count.
class CharacterScreen : public SamplePetScreen {
public:
    using SamplePetScreen::SamplePetScreen;
    // Two-phase creation: a failed init() gives up the reference from new and returns null, and a
    // good screen goes to the autorelease pool. A caller that wants to keep the screen past the
    // frame must attach or retain it.
    static CharacterScreen* create(GameCharacterInterface& character, int index) {
        auto* screen = new CharacterScreen(character, index);
        if (!screen->init()) {
            screen->release();
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }
    // Counts the calls without passing them on to the base.
    void allNonInterruptableAnimationsDidComplete() override { ++hookCalls; }
    // Counts and then runs the base's handling, so the screen behaves as usual while a test
    // watches the count.
    void onLocationChangeEnded() override {
        ++locationChangeEnded;
        SamplePetScreen::onLocationChangeEnded();
    }
    // Accepts every tool, except "Mobile" while refuseMobile is set.
    bool notifyToolTouched(engine::Node*, const std::string& toolId, bool) override {
        return !(toolId == "Mobile" && refuseMobile);
    }

    engine::Node* character() const { return m_characterNode; }
    engine::Node* header() const { return m_header; }
    engine::Node* dialogs() const { return m_dialogs; }
    engine::Node* babyWantsParent() const { return m_babyWants; }
    NQPressableLayerColor* blocker() const { return m_touchBlocker; }
    // Clears the screen's reference to the landing node, which leaves rewards without a target to
    // fly to.
    void dropLandingNode() { m_influenceLendingNode = nullptr; }
    void setHomeDialogOpen(bool open) { m_homeDialogOpen = open; }
    void addNeedBar(NQProgressBar* bar) { m_needBars.push_back(bar); }

    int hookCalls = 0;
    int locationChangeEnded = 0;
    bool refuseMobile = false;
};

// A callback target that appends its name to a list owned by the test. The list is held by
// reference, so it has to outlive the listener.
struct Listener : engine::Object {
    explicit Listener(Names& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void done(engine::Object*) { calls.push_back(name); }
    Names& calls;
    std::string name;
};

// The posts the recorder listens to. A test that counts a new post needs its name here, above all
// when it expects 0, since a post nobody records would satisfy that by itself.
const Names kPosts = {"blockLocationChange.start",
                      "character.anystate.enter",
                      "character.anystate.changed",
                      "character.state1.exit",
                      "character.state2.enter",
                      "undressCharacter",
                      "kitchen.visualStateChanged",
                      "bathroom.visualStateChanged",
                      "logAnalyticsEvent",
                      "jump.kitchen.end",
                      "wave.kitchen.end",
                      "profileDialogClose.start",
                      "lightsOn",
                      "NotifMobileRun",
                      "babyWants.exit",
                      "babyWants.Hunger",
                      "babyWants.Hygiene",
                      "babyWants.in.kitchen",
                      "babyWants.in.bedroom",
                      "playgroundTutorial.wantsPressed",
                      "showDirtFace",
                      "showDirtFace2"};

class Character : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        useContent("character");
        // Listening starts before a screen exists, so the posts of its entry are recorded too.
        // Tests that care about later posts clear the list first.
        recorder.listen(kPosts);
        // A fixed seed makes the drand48 family give the same sequence in each test, so random
        // choices drawn from it repeat from run to run.
        srand48(7);
    }
    void TearDown() override {
        // The sprite class keeps static state that would otherwise carry over into the next test.
        InfluenceSprite::resetForTests();
        PetScreenTest::TearDown();
    }
    // Hides the base fixture's show() and builds a CharacterScreen. The tests use index 0 for the
    // kitchen, 1 for the bathroom and 2 for the bedroom. Returns null if the screen cannot be
    // created.
    CharacterScreen* show(int index = 0, bool tutorialDone = true) {
        CharacterScreen* screen = CharacterScreen::create(pet, index);
        if (screen == nullptr) return nullptr;
        // The tutorial state is set before the view joins the scene, so the entry already runs
        // with it.
        if (tutorialDone) {
            screen->setPlaygroundTutorialCompleted();
        } else {
            screen->setPlaygroundTutorialNotStarted();
        }
        scene()->addChild(screen->getView());
        frame();
        return screen;
    }
    // Accepts a null parent, so a lookup inside a node that is itself missing yields null instead
    // of a crash.
    static engine::Node* named(engine::Node* parent, const std::string& name) {
        return parent != nullptr ? NQLayer::getChildByProperty(parent, "name", name) : nullptr;
    }
    // Compares whole lines: "setSleepingMode 1" does not count a line with further text after it.
    int logged(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    // Searches from the back, so it returns the latest analytics post with this event name, or
    // null. The pointer refers into recorder.posts and must not be used after that list is cleared
    // or grows.
    const PostRecorder::Post* analytics(const std::string& eventName) const {
        for (auto post = recorder.posts.rbegin(); post != recorder.posts.rend(); ++post) {
            auto found = post->texts.find("eventName");
            if (post->name == "logAnalyticsEvent" && found != post->texts.end() && found->second == eventName)
                return &*post;
        }
        return nullptr;
    }
    int analyticsCount(const std::string& eventName) const {
        int found = 0;
        for (const auto& post : recorder.posts) {
            auto name = post.texts.find("eventName");
            if (post.name == "logAnalyticsEvent" && name != post.texts.end() && name->second == eventName) ++found;
        }
        return found;
    }
    // Numbers are stored as strings like the texts, so influence(4, "currency", 3, 3) carries "4",
    // "currency", "3" and "3".
    static engine::Dictionary* influence(int id, const std::string& influenceeId, int value, int size) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(std::to_string(id)), "influenceId");
        payload->setObject(engine::String::create(influenceeId), "influenceeId");
        payload->setObject(engine::String::create(std::to_string(value)), "influenceValue");
        payload->setObject(engine::String::create(std::to_string(size)), "influenceSize");
        return payload;
    }
    // Keeps the order of the header's children. Tests rely on it when they take rewards[0] for the
    // first reward created and rewards[1] for the second.
    static std::vector<InfluenceSprite*> rewardsIn(engine::Node* header) {
        std::vector<InfluenceSprite*> out;
        for (engine::Node* child : header->getChildren()) {
            if (auto* reward = dynamic_cast<InfluenceSprite*>(child)) out.push_back(reward);
        }
        return out;
    }

    CharacterModel pet{log};
};

// ---- Timelines ------------------------------------------------------------------------------------------

TEST_F(Character, NonInterruptableTimelinesHoldTheCharacterAndBlockRoomChangesOnce) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(named(screen->character(), "characterState1"), nullptr);

    // Both timelines are non-interruptable. The first one sends the room-change block, and the
    // second raises the running count to 2 without sending another.
    EXPECT_TRUE(screen->runAnimation("grow"));
    EXPECT_EQ(recorder.count("blockLocationChange.start"), 1);
    EXPECT_TRUE(screen->runAnimation("bath"));
    EXPECT_EQ(recorder.count("blockLocationChange.start"), 1) << "only the first non-interruptable blocks";
    EXPECT_EQ(screen->nonInterruptableAnimationsRunningCount(), 2);

    EXPECT_FALSE(screen->runAnimation("wave")) << "a character timeline may not cut them";
    EXPECT_FALSE(screen->isAnimationRunning("wave"));
    EXPECT_TRUE(screen->runAnimation("otherMove")) << "another layer's timeline runs";

    // At 0.6 s "grow" is over but "bath" is not, so the completion hook stays silent; at 1.1 s
    // both have ended and it fires once for the pair. After that the refused "wave" is accepted.
    run(0.6f);
    EXPECT_EQ(screen->hookCalls, 0) << "bath still runs";
    run(0.5f);
    EXPECT_EQ(screen->hookCalls, 1);
    EXPECT_TRUE(screen->runAnimation("wave"));
}

TEST_F(Character, ARunningTimelineGoesOnAndCollidingOnesEndAsCompleted) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    Names calls;
    auto* listener = new Listener(calls, "wave ended");
    screen->addAnimationCallback("wave", listener,
                                 static_cast<void (engine::Object::*)(engine::Object*)>(&Listener::done), nullptr);
    // The screen holds its own reference to the target, so the test can drop the one from new at
    // once; the callback still finds a live object.
    listener->release();

    ASSERT_TRUE(screen->runAnimation("wave"));
    run(0.5f);
    // Half a second in, a second request returns false and leaves the running timeline alone. The
    // empty call list shows that it was not ended and restarted behind the scenes.
    EXPECT_FALSE(screen->runAnimation("wave")) << "not restarted without a node";
    EXPECT_TRUE(screen->isAnimationRunning("wave"));
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(screen->runAnimation("armLift")) << "a timeline of other nodes collides with nothing";
    EXPECT_TRUE(screen->isAnimationRunning("wave"));

    // "jump" moves the same nodes as "wave", so "wave" is stopped to make way and its callback
    // runs immediately, without waiting for time to pass.
    ASSERT_TRUE(screen->runAnimation("jump"));
    EXPECT_FALSE(screen->isAnimationRunning("wave")) << "the pet's own timeline is reset";
    EXPECT_EQ(calls, Names{"wave ended"}) << "and handled as completed";
    // The brackets list what was running before and after the collision: "wave" drops out and
    // "armLift", which moves other nodes, stays.
    EXPECT_EQ(logLines("ANIMATION jump [armLift,wave -> armLift]"), 1);

    run(0.6f);
    EXPECT_EQ(recorder.count("jump.kitchen.end"), 1);
    // Callbacks and end posts differ here: a timeline reset by a collision runs its callbacks but
    // sends no "wave.kitchen.end".
    EXPECT_EQ(recorder.count("wave.kitchen.end"), 0) << "a reset is no end of the timeline";
    ASSERT_TRUE(screen->runAnimation("jump"));
    run(0.6f);
    EXPECT_EQ(recorder.count("jump.kitchen.end"), 2) << "every end";
}

TEST_F(Character, CallbacksRunOnceInRegistrationOrderAtTheFirstEnd) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    Names calls;
    auto* first = new Listener(calls, "first");
    auto* second = new Listener(calls, "second");
    const auto done = static_cast<void (engine::Object::*)(engine::Object*)>(&Listener::done);
    screen->addAnimationCallback("jump", first, done, nullptr);
    screen->addAnimationCallback("jump", second, done, second);
    // Three references: the test's own from new, one for the registered target and one for the
    // argument, as "second" is passed as both.
    EXPECT_EQ(second->retainCount(), 3u);

    ASSERT_TRUE(screen->runAnimation("jump"));
    run(0.6f);
    EXPECT_EQ(calls, (Names{"first", "second"}));
    // Back to the test's own reference, so the registration kept neither target nor argument after
    // running.
    EXPECT_EQ(second->retainCount(), 1u) << "target and argument let go";
    EXPECT_EQ(screen->animationCallbackCount(), 0u);

    // Callbacks are one-shot. The list was emptied at the first end, so playing "jump" again
    // leaves the two recorded calls as they are.
    ASSERT_TRUE(screen->runAnimation("jump"));
    run(0.6f);
    EXPECT_EQ(calls.size(), 2u) << "a second end runs none";
    first->release();
    second->release();
}

// ---- Visual state ------------------------------------------------------------------------------------------

TEST_F(Character, TheFirstStateAttachesAtOnce) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(named(screen->character(), "characterState1"), nullptr);
    EXPECT_EQ(screen->getVisualStateShown(), 1);
    EXPECT_FALSE(screen->isVisualStateChanging());
    // The first attach is no change of state: it plays no timeline and sends no enter post, though
    // the room still hears that a state was attached.
    EXPECT_EQ(recorder.count("character.anystate.enter"), 0);
    EXPECT_EQ(recorder.count("kitchen.visualStateChanged"), 1);
    EXPECT_EQ(logged("reloadSpots"), 2) << "the attach and the entry";
}

TEST_F(Character, AChangeRunsThroughTheAnsweringTimeline) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    // Drops the posts of the entry, which include a "kitchen.visualStateChanged" that would spoil
    // the order check at the end.
    recorder.posts.clear();
    qvServices::PopupsMgr::instance()->setDebugPopupAdsMode(true); // each pop-up asked for shows an alert
    pet.visualState = 2;
    screen->changeVisualState();
    // The manager is a shared instance, so the debug mode is switched off right after the change
    // and before the first ASSERT, which could otherwise leave the test with the mode still on.
    qvServices::PopupsMgr::instance()->setDebugPopupAdsMode(false);

    Names posts = recorder.names();
    // "grow" answers inside the post: its block may be heard before or after it.
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "blockLocationChange.start"), 1);
    // With the block post taken out, the rest has a fixed order and can be compared as a whole
    // list.
    posts.erase(std::remove(posts.begin(), posts.end(), "blockLocationChange.start"), posts.end());
    EXPECT_EQ(posts, (Names{"character.anystate.enter", "character.state1.exit", "character.state2.enter",
                            "logAnalyticsEvent"}));
    const PostRecorder::Post* event = analytics("Visual_State_Changed");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->texts.at("Visual_State_Number"), "2");
    EXPECT_EQ(std::count(capture.alerts.begin(), capture.alerts.end(),
                         "Test popup ads: Popup ad from xml location 5 was popped"),
              1);
    EXPECT_TRUE(screen->isVisualStateChanging());
    EXPECT_NE(named(screen->character(), "characterState1"), nullptr) << "the old state stays until the timeline ends";
    EXPECT_TRUE(screen->isAnimationRunning("grow"));

    // A repeated call while "grow" still runs is ignored: the count of enter posts stays at 1.
    screen->changeVisualState();
    EXPECT_EQ(recorder.count("character.anystate.enter"), 1) << "one change at a time";

    // 0.6 s outlasts "grow", whose end swaps the old state's node for the new one and finishes the
    // change.
    run(0.6f);
    EXPECT_EQ(named(screen->character(), "characterState1"), nullptr);
    EXPECT_NE(named(screen->character(), "characterState2"), nullptr);
    EXPECT_FALSE(screen->isVisualStateChanging());
    posts = recorder.names();
    // If the attach post were missing, attached would be end(), which lies after changed, so the
    // EXPECT_LT below would fail for that case as well.
    const auto attached = std::find(posts.begin(), posts.end(), "kitchen.visualStateChanged");
    const auto changed = std::find(posts.begin(), posts.end(), "character.anystate.changed");
    ASSERT_NE(changed, posts.end());
    EXPECT_LT(attached, changed) << "changed once attached";
}

TEST_F(Character, BathroomUndressesAndAnOpenProfileCloses) {
    CharacterScreen* screen = show(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_GE(recorder.count("undressCharacter"), 1);
    EXPECT_EQ(recorder.count("bathroom.visualStateChanged"), 1);
    // Opens a profile layer directly on the view, to give the change something to close.
    ASSERT_NE(screen->tryLoadLayer(screen->getView(), "ccb/profile.ccbi", 10), nullptr);
    frame();
    // The entry already undressed the pet once. Clearing here makes the later count prove that the
    // change does it again.
    recorder.posts.clear();

    pet.visualState = 2;
    screen->changeVisualState();
    EXPECT_EQ(recorder.count("profileDialogClose.start"), 1);
    run(0.6f);
    EXPECT_GE(recorder.count("undressCharacter"), 1);
    EXPECT_NE(named(screen->character(), "characterState2"), nullptr);
}

TEST_F(Character, AChangeNobodyAnswersEndsAtOnce) {
    // Replaces the fixture's layouts and has to come before show(), which builds the screen from
    // them. No timeline in this set answers the change.
    useContent("character-quiet");
    CharacterScreen* screen = show(2);
    ASSERT_NE(screen, nullptr);
    pet.visualState = 2;
    screen->changeVisualState();
    // No time has passed since the call: with no timeline to wait for, the new state is attached
    // inside changeVisualState().
    EXPECT_FALSE(screen->isVisualStateChanging());
    EXPECT_NE(named(screen->character(), "characterState2"), nullptr);
    EXPECT_EQ(named(screen->character(), "characterState1"), nullptr);
    EXPECT_EQ(recorder.count("character.anystate.changed"), 1);

    // A room change that succeeds shows that the finished change left no block behind.
    EXPECT_TRUE(screen->moveToLocation("kitchen", false, false, false));
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");

    pet.visualState = 3; // no layout for it
    screen->changeVisualState();
    EXPECT_FALSE(screen->isVisualStateChanging()) << "a state that cannot be loaded ends the change too";
    EXPECT_EQ(logLines("visual state 3 could not be loaded"), 1);
    // The failed load keeps the previous state's node, so the pet does not vanish.
    EXPECT_NE(named(screen->character(), "characterState2"), nullptr);
}

TEST_F(Character, ThePlaygroundTutorialFollowsTheAttachTwoSecondsLater) {
    // Level 3 together with a tutorial not started makes the tutorial due; with the default 10 the
    // attach would not lead to it.
    pet.playgroundLevel = 3;
    CharacterScreen* screen = show(0, false);
    ASSERT_NE(screen, nullptr);
    // The entry may have ended a location change itself, so later counts are compared with this
    // baseline and not with 0.
    const int atEntry = screen->locationChangeEnded;
    pet.visualState = 2;
    screen->changeVisualState();
    run(0.6f); // attached at the end of "grow"
    EXPECT_TRUE(screen->isRunPlaygroundTutorial());
    // This makes 2.4 s since the change, and the next step makes 2.7 s. Two seconds counted from
    // the end of "grow" fall between them.
    run(1.8f);
    EXPECT_EQ(screen->locationChangeEnded, atEntry);
    run(0.3f);
    EXPECT_EQ(screen->locationChangeEnded, atEntry + 1);
}

// ---- Idle animations ---------------------------------------------------------------------------------------

TEST_F(Character, IdleAnimationsWaitAndPostTheMoodOnlyWhenItChanges) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    run(0.2f); // the pet shows 0.1 s after the entry

    // A pending animation shortens the wait: nothing at 0.05 s, running at 0.11 s. Starting it
    // also uses it up, so the next idle run asks the model for a name.
    screen->setPendingIdleAnimation("HappyIdle");
    EXPECT_TRUE(screen->runIdleAnimation());
    run(0.05f);
    EXPECT_FALSE(screen->isAnimationRunning("HappyIdle"));
    run(0.06f);
    EXPECT_TRUE(screen->isAnimationRunning("HappyIdle")) << "0.1 s with a pending animation";
    EXPECT_TRUE(screen->getPendingIdleAnimation().empty());
    EXPECT_EQ(analyticsCount("Mood_Changed"), 0) << "a pending animation names no mood";
    // Lets "HappyIdle" finish, because an idle run is held back while the pet is busy with a
    // timeline.
    run(0.6f);

    // Without a pending name the wait is 1.0 s: not yet running at 0.9 s, running at 1.05 s. The
    // model also names a mood this time, and the first mood "Happy" is reported.
    screen->runIdleAnimation();
    run(0.9f);
    EXPECT_FALSE(screen->isAnimationRunning("HappyIdle"));
    run(0.15f);
    EXPECT_TRUE(screen->isAnimationRunning("HappyIdle")) << "1.0 s without";
    EXPECT_EQ(analyticsCount("Mood_Changed"), 1);
    EXPECT_EQ(analytics("Mood_Changed")->texts.at("Mood_Name"), "Happy");
    run(0.6f);

    screen->runIdleAnimation();
    run(1.1f);
    EXPECT_EQ(analyticsCount("Mood_Changed"), 1) << "the same mood again";
    // The new mood takes effect at the next idle run. The 0.6 s in between lets the current
    // animation end first.
    pet.idleMood = "Sad";
    run(0.6f);
    screen->runIdleAnimation();
    run(1.1f);
    EXPECT_EQ(analyticsCount("Mood_Changed"), 2);
}

// Each case breaks one condition for idling. A held-back request must also keep its pending name,
// so that it can still play later.
TEST_F(Character, IdleAnimationsWaitForAQuietVisiblePet) {
    struct Case {
        const char* name;
        std::function<void(CharacterScreen*)> arrange;
    };
    const Case cases[] = {
        {"hidden", [](CharacterScreen* screen) { screen->character()->setVisible(false); }},
        {"non-interruptable running", [](CharacterScreen* screen) { screen->runAnimation("bath"); }},
        {"the pet busy with a timeline of its nodes", [](CharacterScreen* screen) { screen->runAnimation("wave"); }},
        {"no state attached", [](CharacterScreen* screen) { screen->character()->removeAllChildren(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        // The pet becomes visible 0.1 s after the entry. Arranging earlier would let that step
        // undo the "hidden" case.
        run(0.2f);
        c.arrange(screen);
        screen->setPendingIdleAnimation("HappyIdle");
        screen->runIdleAnimation();
        // 0.15 s is past the 0.1 s wait of a pending animation, so the request has had its turn
        // and was turned down.
        run(0.15f);
        EXPECT_FALSE(screen->isAnimationRunning("HappyIdle"));
        EXPECT_EQ(screen->getPendingIdleAnimation(), "HappyIdle") << "still pending";
        // Removes this case's screen before the next one is built, so that two screens do not
        // react to the same posts.
        removeScreens();
        frame();
    }
}

// ---- Sleep --------------------------------------------------------------------------------------------------

TEST_F(Character, TheLampPutsThePetToSleepAndWakingPaysTheEnergyAsXp) {
    CharacterScreen* screen = show(2);
    ASSERT_NE(screen, nullptr);
    // Drops the lines logged by the entry, so the counts below belong to the lamp.
    log.clear();
    post("NotifLampOff");
    EXPECT_EQ(logged("consumeTool SleepModePerSec 2 1"), 1);
    EXPECT_EQ(recorder.count("babyWants.exit"), 1) << "the want closes";
    // The tool is consumed at the switch, but sleep starts 1 s later: awake at 0.95 s, asleep at
    // 1.05 s.
    run(0.95f);
    EXPECT_FALSE(pet.sleeping);
    run(0.1f);
    EXPECT_TRUE(pet.sleeping) << "asleep 1 s later";

    // Energy was 40 when the pet fell asleep, so waking at 70 pays 70 - 40 = 30 as xp.
    pet.energy = 70;
    post("NotifLampOn");
    EXPECT_FALSE(pet.sleeping);
    EXPECT_EQ(logged("consumeTool SleepModePerSecOff 2 1"), 1);
    EXPECT_EQ(logged("createInfluence xp 30"), 1);
    EXPECT_EQ(recorder.count("lightsOn"), 1);
    EXPECT_EQ(recorder.count("babyWants.Hunger"), 1) << "a want on waking";

    // A second sleep with Energy unchanged at 70: the gain is 0, so the wake-up is logged but no
    // influence is created. This time the "lightsOn" post does the waking.
    log.clear();
    post("NotifLampOff");
    run(1.1f);
    post("lightsOn");
    EXPECT_FALSE(pet.sleeping);
    EXPECT_EQ(logged("consumeTool SleepModePerSecOff 2 1"), 1);
    // rfind with position 0 tests for a prefix, so a reward of whatever kind or value would be
    // counted.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.rfind("createInfluence", 0) == 0; }),
              0)
        << "no Energy gained, no reward";
    // The pet is already awake, so switching the lamp on adds no second wake-up to the log.
    post("NotifLampOn");
    EXPECT_EQ(logged("consumeTool SleepModePerSecOff 2 1"), 1) << "an awake pet wakes no more";
}

TEST_F(Character, TheAlarmOrASwitchTurnedBackWithinASecondCancelsTheSleep) {
    // The switch that starts the sleep, and what stops it half a second later.
    const std::pair<const char*, const char*> cases[] = {{"NotifLampOff", "alarmClock.pressed"},
                                                         {"NotifLampOff", "NotifLampOn"},
                                                         {"NotifMobileOn", "NotifMobileOff"},
                                                         {"NotifLampOff", "lightsOn"}};
    for (const auto& [sleep, stop] : cases) {
        SCOPED_TRACE(std::string(sleep) + " then " + stop);
        CharacterScreen* screen = show(2);
        ASSERT_NE(screen, nullptr);
        post(sleep);
        run(0.5f);
        // Removes what the sleep switch itself logged, so that the checks below see just the
        // effects of the stop.
        log.clear();
        post(stop);
        // 1.5 s after the switch, well past the 1 s delay, so a sleep that had not been cancelled
        // would have started by now.
        run(1.0f);
        EXPECT_FALSE(pet.sleeping);
        EXPECT_EQ(logged("setSleepingMode 1"), 0);
        EXPECT_EQ(logged("consumeTool SleepModePerSecOff 2 1"), 0) << "no wake-up, no reward";
        removeScreens();
        frame();
    }
}

// The tool check comes first: when it refuses, there is no post, no tool consumed and no sleep.
// The same post goes through once the check accepts.
TEST_F(Character, TheMobileSendsThePetToSleepUnlessTheToolCheckRefuses) {
    CharacterScreen* screen = show(2);
    ASSERT_NE(screen, nullptr);
    screen->refuseMobile = true;
    // Cleared after the entry so that an empty log proves the refused switch reached the model
    // with nothing.
    log.clear();
    post("NotifMobileOn");
    run(1.1f);
    EXPECT_EQ(recorder.count("NotifMobileRun"), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(pet.sleeping);

    screen->refuseMobile = false;
    post("NotifMobileOn");
    EXPECT_EQ(recorder.count("NotifMobileRun"), 1);
    EXPECT_EQ(logged("consumeTool Mobile 2 1"), 1);
    run(1.1f);
    EXPECT_TRUE(pet.sleeping);
    post("NotifMobileOff");
    EXPECT_FALSE(pet.sleeping);
}

TEST_F(Character, ARoomChangeWakesThePet) {
    CharacterScreen* screen = show(2);
    ASSERT_NE(screen, nullptr);
    post("NotifLampOff");
    run(1.1f);
    ASSERT_TRUE(pet.sleeping);
    screen->moveToLocation("kitchen", false, false, false);
    // Checked with no time run in between: the move itself wakes the pet.
    EXPECT_FALSE(pet.sleeping);
}

// ---- Spots -------------------------------------------------------------------------------------------------

TEST_F(Character, SpotsActivateEveryFiveSecondsOutsideTheBathroomAndClinic) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 0}, {2, 2}, {5, 0}};
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        // Cleared before show(), because the log is shared by the loop's cases and the counts are
        // per room.
        log.clear();
        CharacterScreen* screen = show(index);
        ASSERT_NE(screen, nullptr);
        run(4.9f);
        EXPECT_EQ(logged("activateSpots"), 0);
        // 10.1 s in total, so rooms with spots have had two turns, at 5 s and at 10 s.
        run(5.2f);
        EXPECT_EQ(logged("activateSpots"), expected);
        removeScreens();
        frame();
    }
}

TEST_F(Character, SpotsPauseWhileTheProfileIsOpen) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->profilePressed(nullptr);
    log.clear();
    // The kitchen would activate spots twice in this time, as the test above shows, so 0 comes
    // from the open profile.
    run(10.1f);
    EXPECT_EQ(logged("activateSpots"), 0);
}

TEST_F(Character, AnActivatedSpotShowsWithItsLevel) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    recorder.posts.clear();
    // The second post name carries the level the model reports, 2, after the spot's own name.
    post("ActivateSpot", payload("spotId", "DirtFace"));
    EXPECT_EQ(recorder.names(), (Names{"showDirtFace", "showDirtFace2"}));
    post("ActivateSpot", payload("other", "DirtFace"));
    EXPECT_EQ(recorder.posts.size(), 2u) << "no spot, nothing shown";
}

// ---- Coins and flying rewards ------------------------------------------------------------------------------

TEST_F(Character, ABodyPressPaysOnlyOnceThePlaygroundTutorialIsDone) {
    pet.clickForCoin = 3;
    CharacterScreen* screen = show(0, false);
    ASSERT_NE(screen, nullptr);
    log.clear();
    // A press and a rub are tried while the tutorial is unfinished. The pet is worth 3 coins, so
    // the empty log is due to the tutorial and not to a value of 0.
    screen->characterBodyPressed(nullptr);
    post("characterBody.rubbed");
    EXPECT_TRUE(log.empty());

    screen->setPlaygroundTutorialCompleted();
    screen->characterBodyPressed(nullptr);
    EXPECT_EQ(logged("generateCurrency '' 3 0"), 1);
    // The model just records generateCurrency, so the test plays its part and posts the reward to
    // be shown.
    post("CreateInfluence", influence(4, "currency", 3, 3));
    const std::vector<InfluenceSprite*> rewards = rewardsIn(screen->header());
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_FLOAT_EQ(rewards[0]->getDelay(), 1.0f) << "from the departure node";
    EXPECT_EQ(rewards[0]->getZOrder(), 3000);

    pet.clickForCoin = 0;
    log.clear();
    screen->characterBodyPressed(nullptr);
    EXPECT_TRUE(log.empty()) << "a pet worth nothing pays nothing";
}

// A touched node sets the starting point for one reward. The next reward falls back to the
// departure node, which shows in the delays of 0.5 s and 1.0 s.
TEST_F(Character, ATouchedNodesRewardStartsThereAndTheNextAtTheDeparture) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    engine::Node* coinNode = named(screen->getView(), "coinNode");
    ASSERT_NE(coinNode, nullptr);
    log.clear();

    // The payload can carry the node object itself under "toolObj" or a reference written by
    // NodeRef under "node". Both lead to the same 5 coins.
    engine::Dictionary* byObject = engine::Dictionary::create();
    byObject->setObject(coinNode, "toolObj");
    post("generateCoins", byObject);
    EXPECT_EQ(logged("generateCurrency '' 5 0"), 1);

    post("CreateInfluence", influence(1, "currency", 5, 3));
    const PostRecorder::Post* created = analytics("Influence_Created");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->texts.at("Influencee_ID"), "currency");
    EXPECT_EQ(created->texts.at("Influence_Value"), "5");
    post("CreateInfluence", influence(2, "xp", 7, 3));
    const std::vector<InfluenceSprite*> rewards = rewardsIn(screen->header());
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_FLOAT_EQ(rewards[0]->getDelay(), 0.5f);
    EXPECT_EQ(rewards[0]->getInfluenceeId(), "currency");
    EXPECT_FLOAT_EQ(rewards[1]->getDelay(), 1.0f);
    EXPECT_EQ(rewards[1]->getInfluenceeId(), "xp");
    // A reward in flight is not applied yet; applying it here would pay before it lands.
    EXPECT_EQ(logged("applyInfluence 1"), 0) << "both fly";

    log.clear();
    engine::Dictionary* byId = engine::Dictionary::create();
    NodeRef::put(byId, "node", coinNode);
    post("generateCoins", byId);
    EXPECT_EQ(logged("generateCurrency '' 5 0"), 1) << "a node named by its id";
}

TEST_F(Character, GenerateCoinsIgnoresNodesItCannotFind) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    engine::Dictionary* stale = engine::Dictionary::create();
    // The dictionary is autoreleased, so without this reference it would go in the same frame that
    // frees the node.
    stale->retain(); // past the frame below
    {
        engine::Node* gone = engine::Node::create();
        // The extra reference is given back two lines later, so the pool holds the last one and
        // the node dies at the next frame, leaving its id behind in the payload.
        gone->retain();
        NodeRef::put(stale, "node", gone);
        gone->release();
    }
    frame(); // the pool lets go of it
    log.clear();
    // The null beside "a node without coins" is a placeholder: its payload is built below and put
    // in by name inside the loop.
    const std::pair<const char*, engine::Dictionary*> cases[] = {
        {"stale id", stale},
        {"malformed id", payload("node", "0x1234")},
        {"a node without coins", nullptr},
        {"no payload", nullptr},
    };
    engine::Dictionary* noCoins = engine::Dictionary::create();
    noCoins->setObject(named(screen->getView(), "other"), "toolObj");
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        post("generateCoins", std::string(name) == "a node without coins" ? noCoins : data);
    }
    stale->release();
    EXPECT_TRUE(log.empty());
    // A node without coins and a missing payload are ignored without a log line, so exactly two of
    // the four cases report one.
    EXPECT_EQ(logLines("NodeRef:"), 2) << "the stale and the malformed id";
}

TEST_F(Character, ARewardThatCannotFlyIsAppliedAtOnce) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    log.clear();
    // A need has no reward image, so its influence is applied on the spot instead of being lost.
    post("CreateInfluence", influence(5, "Hunger", 10, 3));
    EXPECT_EQ(logged("applyInfluence 5"), 1) << "no image for a need";
    // "xp" does have an image and flies in an earlier test, so here it is the missing landing node
    // that forces the direct way.
    screen->dropLandingNode();
    post("CreateInfluence", influence(6, "xp", 10, 3));
    EXPECT_EQ(logged("applyInfluence 6"), 1) << "no landing node";
    EXPECT_TRUE(rewardsIn(screen->header()).empty());
    // The analytics event is sent for a reward that cannot fly, too.
    EXPECT_EQ(analyticsCount("Influence_Created"), 2);
}

// ---- Baby wants ---------------------------------------------------------------------------------------------

TEST_F(Character, ABubbleClosesAfterTheShowPeriodAndUnloadsAfterItsExit) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    recorder.posts.clear();
    screen->showBabyWants("Hunger", false);
    EXPECT_EQ(recorder.names(), (Names{"babyWants.Hunger", "babyWants.in.kitchen"}));
    ASSERT_NE(named(screen->babyWantsParent(), "BabyWants"), nullptr);

    // The bubble stays for the model's 8 s: no exit post at 7.9 s, one at 8.1 s.
    run(7.9f);
    EXPECT_EQ(recorder.count("babyWants.exit"), 0);
    run(0.2f);
    EXPECT_EQ(recorder.count("babyWants.exit"), 1) << "the model's Show period";
    // 8.4 s in total. The exit timeline is over, yet the bubble's node is still loaded; it goes
    // after a further 0.5 s, before the 8.95 s reached below.
    run(0.3f); // the bubble's exit timeline
    EXPECT_NE(named(screen->babyWantsParent(), "BabyWants"), nullptr);
    run(0.55f);
    EXPECT_EQ(named(screen->babyWantsParent(), "BabyWants"), nullptr) << "0.5 s after the exit timeline";
    EXPECT_FALSE(screen->blocker()->isVisible());
    // 120 is the layout's own value, distinct from the 130 of a want shown as a dialog.
    EXPECT_EQ(screen->blocker()->getOpacity(), 120) << "the layout's opacity back";
}

// As a dialog the want is placed in the touch blocker and not in the bubble's usual parent, and
// the blocker dims at 130.
TEST_F(Character, AWantAsADialogDimsTheScreenAndStays) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->showBabyWants("Hunger", true);
    EXPECT_TRUE(screen->blocker()->isVisible());
    EXPECT_EQ(screen->blocker()->getOpacity(), 130);
    EXPECT_NE(named(screen->blocker(), "BabyWants"), nullptr);
    // Far longer than the 8 s after which a bubble would have closed.
    run(30.0f);
    EXPECT_EQ(recorder.count("babyWants.exit"), 0) << "no timed close";
    EXPECT_NE(named(screen->blocker(), "BabyWants"), nullptr);
}

// Runs with the tutorial done and not done: the press differs in one tutorial post, and the room
// change is the same.
TEST_F(Character, APressTakesThePetToTheWantedRoom) {
    for (const bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone);
        CharacterScreen* screen = show(2, tutorialDone);
        ASSERT_NE(screen, nullptr);
        screen->showBabyWants("Hunger", false);
        // Found by its target room, which is also what the press reports and where the pet goes.
        engine::Node* button = NQLayer::getChildByProperty(screen->babyWantsParent(), "location", "kitchen");
        ASSERT_NE(button, nullptr);
        log.clear();
        recorder.posts.clear();

        screen->callMenuHandlerNamed("babyWantsPressed", button);
        EXPECT_EQ(recorder.count("playgroundTutorial.wantsPressed"), tutorialDone ? 0 : 1);
        // During the wait the blocker is shown with opacity 0, so it is in place without dimming
        // the screen.
        EXPECT_TRUE(screen->blocker()->isVisible());
        EXPECT_EQ(screen->blocker()->getOpacity(), 0);
        EXPECT_EQ(logged("award GoodListener"), 1);
        const PostRecorder::Post* clicked = analytics("Baby_Wants_Clicked");
        ASSERT_NE(clicked, nullptr);
        EXPECT_EQ(clicked->texts.at("Location_Name"), "kitchen");

        // The move comes 1.0 s after the press: still in the bedroom at 0.95 s, in the kitchen at
        // 1.05 s.
        run(0.95f);
        EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
        run(0.1f);
        EXPECT_EQ(screen->getCurrentLocation(), "kitchen") << "1.0 s later";
        removeScreens();
        frame();
    }
}

TEST_F(Character, WantsAreHeldBackAtBadMoments) {
    struct Case {
        const char* name;
        std::function<void(CharacterScreen*)> arrange;
    };
    const Case cases[] = {
        {"the profile open",
         [](CharacterScreen* screen) { screen->tryLoadLayer(screen->dialogs(), "ccb/profile.ccbi", 0); }},
        {"the home dialog open", [](CharacterScreen* screen) { screen->setHomeDialogOpen(true); }},
        {"the room changing", [](CharacterScreen* screen) { screen->setLocationChanging(true); }},
        {"a non-interruptable running", [](CharacterScreen* screen) { screen->runAnimation("grow"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterScreen* screen = show();
        ASSERT_NE(screen, nullptr);
        // Checked before arranging, so the true result that follows is caused by the case and not
        // by the fresh screen.
        EXPECT_FALSE(screen->shouldPreventBabyWants());
        c.arrange(screen);
        EXPECT_TRUE(screen->shouldPreventBabyWants());
        removeScreens();
        frame();
    }
}

TEST_F(Character, WantsWaitForThePlaygroundTutorialOnceItIsDue) {
    // The same setup as in the tutorial test above: a tutorial that is due but not started holds
    // wants back until it is completed.
    pet.playgroundLevel = 3;
    CharacterScreen* screen = show(0, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->shouldPreventBabyWants());
    screen->setPlaygroundTutorialCompleted();
    EXPECT_FALSE(screen->shouldPreventBabyWants());
}

TEST_F(Character, ANeedFullInItsRoomAsksForAWantTwoSecondsLater) {
    CharacterScreen* screen = show();
    ASSERT_NE(screen, nullptr);
    // The bars are found by their "needId" property. They also join the view, which holds a
    // reference to them after the frame's pool has let go.
    NQProgressBar* hunger = NQProgressBar::create();
    hunger->setProperty("needId", std::string("Hunger"));
    NQProgressBar* energy = NQProgressBar::create();
    energy->setProperty("needId", std::string("Energy"));
    screen->getView()->addChild(energy);
    screen->getView()->addChild(hunger);
    screen->addNeedBar(energy);
    screen->addNeedBar(hunger);

    // Energy reads 100 percent, above the limit of 90, and its bar is registered; it still starts
    // nothing, because the screen is in the kitchen.
    pet.fullNeed = "Energy"; // another room's need
    screen->launchBabyWantsOnNeedFull();
    run(2.1f);
    EXPECT_EQ(recorder.count("babyWants.Hygiene"), 0);

    pet.fullNeed = "Hunger"; // the kitchen's: the want asked for is the lowest need
    screen->launchBabyWantsOnNeedFull();
    // The want follows after 2 s: none at 1.9 s, one at 2.1 s.
    run(1.9f);
    EXPECT_EQ(recorder.count("babyWants.Hygiene"), 0);
    run(0.2f);
    EXPECT_EQ(recorder.count("babyWants.Hygiene"), 1);
}

} // namespace
} // namespace petscreentest
