// Layout reactions: nodes whose "on" properties subscribe them to
// notifications, and what they do when one is posted.
#include "../FrameworkTest.h"
#include "framework/ccb/CcbNotificationObserver.h"
#include "framework/view/NQNode.h"
#include "framework/view/NodeRef.h"
#include "shell/app/LaunchSeams.h"

#include <engine/NotificationCenter.h>
#include <engine/ParticleSystem.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <cstdlib>

namespace {

using Names = std::vector<std::string>;

// A screen whose file also holds the observer room, with its nodes bound.
class RoomScreen : public TestScreen {
public:
    // The outlets hand over the addresses of the two members. They stay null until loadNode reads
    // observer.ccbi for this screen.
    RoomScreen() {
        addOutlet("m_duck", &m_duck);
        addOutlet("m_frog", &m_frog);
    }
    NQNode* m_duck = nullptr;
    NQNode* m_frog = nullptr;
};

class ObserverNodes : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen<RoomScreen>("same_music.ccbi");
        room = screen->loadNode("observer.ccbi");
        // Coming onto the stage is what subscribes the nodes of the room; a room that is loaded
        // but not added would react to nothing.
        screen->getView()->addChild(room);
        // A fixed seed makes the random picks repeat from run to run.
        std::srand(7);
    }
    static int count(const Names& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    RoomScreen* screen = nullptr;
    engine::Node* room = nullptr;
};

TEST_F(ObserverNodes, EveryKindOfReactionInItsOrderWhateverTheEntryOrder) {
    // An assertion and not an expectation, because the rest of the test dereferences the duck.
    ASSERT_NE(screen->m_duck, nullptr);
    Recorder recorder;
    recorder.listen({"quack.start", "stopNodeSounds", "lights.off"});
    // Drops the calls made while the screen was opened, so the effects counted below come from the
    // duck alone.
    javatest::clearCalls();
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("soap"), "toolId");
    screen->notify("duck.pressed", payload);

    // The timeline first, on the node, with the notification as its data.
    ASSERT_EQ(recorder.names(), (Names{"quack.start", "stopNodeSounds", "lights.off"}));
    // The post made as the quack timeline starts carries the duck, which shows that the timeline
    // was run on that node and not on the whole screen.
    EXPECT_EQ(NodeRef::find(recorder.posts[0].second, "node"), screen->m_duck);
    EXPECT_EQ(screen->notificationForAnimation("quack"), "duck.pressed");
    // Then the sound once and the loop 1000 times, both remembered.
    const auto effects = javatest::callsTo("EngineSound", "playEffectWithPitch");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].args[0], "pop.mp3");
    // The fake records arguments as text, so the play count is compared with "1" and not with a
    // number.
    EXPECT_EQ(effects[0].args[4], "1");
    EXPECT_EQ(effects[1].args[0], "hum.mp3");
    EXPECT_EQ(effects[1].args[4], "1000");
    EXPECT_EQ(screen->m_duck->soundCount(), 2u);
    // Then the particles on the visible node.
    int particles = 0;
    for (engine::Node* child : screen->m_duck->getChildren()) {
        // The comparison adds 1 for a particle system and 0 for any other child.
        particles += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
    }
    EXPECT_EQ(particles, 1);
    // Last the re-posts, naming the node by id; a two-word name stays whole.
    for (int i = 1; i <= 2; ++i) {
        // Posts 1 and 2 are stopNodeSounds and lights.off. Each must carry its own name as
        // notificationId, not the "duck.pressed" that set it off.
        EXPECT_EQ(NodeRef::find(recorder.posts[i].second, "node"), screen->m_duck);
        EXPECT_EQ(recorder.posts[i].second->valueForKey("notificationId")->text(), recorder.posts[i].first);
    }
}

TEST_F(ObserverNodes, RunAnimationOnNodeFalseRunsTheTimelinesWithoutATarget) {
    // Set after the room was loaded and subscribed, and it still takes effect: the property is
    // looked up when the node reacts.
    screen->m_duck->setProperty("runAnimationOnNode", false);
    Recorder recorder;
    recorder.listen({"quack.start"});
    screen->notify("duck.pressed");
    ASSERT_EQ(recorder.names(), Names{"quack.start"});
    EXPECT_EQ(NodeRef::find(recorder.posts[0].second, "node"), nullptr);
}

TEST_F(ObserverNodes, AHiddenNodePlaysItsSoundsButStartsNoParticles) {
    // A scale of 0 on one axis is enough to make the node count as invisible.
    screen->m_duck->setScaleX(0);
    screen->notify("duck.pressed");
    EXPECT_EQ(screen->m_duck->soundCount(), 2u);
    for (engine::Node* child : screen->m_duck->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child), nullptr);
    }
}

TEST_F(ObserverNodes, TheRandomGateStartsNothingWhileAListedTimelineRuns) {
    // The frog alone: with nothing running it runs one of its two.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(screen->m_duck, "shake");
    screen->hooks.clear();
    screen->notify("shake");
    ASSERT_EQ(screen->hooks.size(), 1u);
    // Both answers are right: the sequence std::rand gives for a seed differs between C libraries.
    EXPECT_TRUE(screen->hooks[0] == "will quack" || screen->hooks[0] == "will wiggle");
    // 40 frames of 0.02 s are 0.8 s, which gives the timeline picked above time to end before
    // wiggle is started by hand.
    frames(40, 0.02f);
    screen->runAnimation("wiggle");
    // Cleared after runAnimation, so the start of wiggle itself is not taken for a reaction of the
    // frog.
    screen->hooks.clear();
    // While wiggle runs the frog starts nothing.
    screen->notify("shake");
    EXPECT_TRUE(screen->hooks.empty());
}

TEST_F(ObserverNodes, ReEnteringTheStageKeepsOneSubscription) {
    NQS::NotificationCenter& center = NQS::NotificationCenter::m_sharedInstance;
    const int onStage = center.getTotalRegistrationsCount();
    // Removing the room drops its parent's reference; this one keeps it alive until it is added
    // again.
    room->retain();
    screen->getView()->removeChild(room, false);
    EXPECT_EQ(center.getTotalRegistrationsCount(), onStage - 3) << "duck.pressed, shake (duck), shake (frog)";
    screen->getView()->addChild(room);
    room->release();
    EXPECT_EQ(center.getTotalRegistrationsCount(), onStage);
    screen->hooks.clear();
    // With the random pick off the frog runs its full list, which makes the number of hooks
    // predictable. A subscription left over from the first stay on the stage would push it above
    // 4.
    screen->m_frog->setProperty("useRandomAnimation", false);
    screen->notify("shake");
    EXPECT_EQ(screen->hooks.size(), 4u) << "each node reacts once";
}

TEST_F(ObserverNodes, APostWithoutItsNameInThePayloadIsReactedToUnderItsName) {
    screen->hooks.clear();
    // Posted straight to the centre, because screen->notify would add the notificationId. The node
    // has to fall back on the name it subscribed to.
    NQS::NotificationCenter::m_sharedInstance.postNotification("duck.pressed");
    EXPECT_EQ(screen->hooks, Names{"will quack"});
    EXPECT_EQ(screen->notificationForAnimation("quack"), "duck.pressed");
}

TEST_F(ObserverNodes, AnEmptyRePostNameIsSkippedAndLogged) {
    // The key is "on" plus the notification, so this reacts to "bad". The first entry has nothing
    // before its ".notification" suffix; it must be skipped without losing the second. The room
    // goes off and on the stage next because nodes subscribe as they enter it.
    screen->m_duck->setProperty("onbad", std::string(".notification, stopNodeSounds.notification"));
    screen->getView()->removeChild(room, false);
    screen->getView()->addChild(room);
    Recorder recorder;
    recorder.listen({"stopNodeSounds"});
    screen->notify("bad");
    EXPECT_EQ(recorder.names(), Names{"stopNodeSounds"});
    EXPECT_TRUE(logged("names no notification"));
}

TEST_F(ObserverNodes, ATimelineCallbackKeyReachesTheNotificationCentre) {
    // The bridge has to exist before the timeline reaches its key: it listens to the engine's own
    // centre and passes the post on to the game's.
    CcbNotificationObserver::instance();
    Recorder recorder;
    recorder.listen({"lightsOn"});
    openScreen("screen.ccbi");
    // 0.2 s of frames, enough for the timeline to arrive at its callback key.
    frames(10, 0.02f);
    ASSERT_EQ(recorder.names(), Names{"lightsOn"});
    EXPECT_EQ(recorder.posts[0].second->valueForKey("room")->text(), "kitchen");
    EXPECT_EQ(recorder.posts[0].second->valueForKey("notificationId")->text(), "lightsOn");
}

TEST_F(ObserverNodes, TheBridgeSubscribesOnceAndIgnoresWhatItCannotName) {
    CcbNotificationObserver::plugIntoLaunch();
    qvServices::LaunchSeams::calls().clear();
    auto bridge = qvServices::LaunchSeams::instance().makeLayoutNotificationBridge();
    // The second way to the bridge, after the launch seam. Both must end in a single observer, or
    // each layout notification would be forwarded twice.
    CcbNotificationObserver::instance();
    EXPECT_TRUE(qvServices::LaunchSeams::calls().empty()) << "the real bridge, not the stand-in";
    EXPECT_EQ(engine::NotificationCenter::instance().observerCount("CCBNotification"), 1u);

    Recorder recorder;
    recorder.listen({"lightsOn"});
    engine::Dictionary* named = engine::Dictionary::create();
    named->setObject(engine::String::create("lightsOn"), "notificationId");
    engine::NotificationCenter::instance().postNotification("CCBNotification", named);
    // Two payloads the bridge cannot forward: one is not a dictionary at all, the other is a
    // dictionary without a name. Neither may reach the recorder.
    engine::NotificationCenter::instance().postNotification("CCBNotification", engine::String::create("x"));
    engine::NotificationCenter::instance().postNotification("CCBNotification", engine::Dictionary::create());
    ASSERT_EQ(recorder.names(), Names{"lightsOn"});
    // No copy is made here, unlike in notify, since the dictionary already carries its name.
    EXPECT_EQ(recorder.posts[0].second, named) << "the engine's dictionary itself";
    EXPECT_TRUE(logged("without a notificationId"));
}

TEST(ObserverNodeVisibility, OnlyTheNodeItselfCounts) {
    EXPECT_FALSE(NQObserverNodeHelper::checkIfVisible(nullptr));
    engine::Node* parent = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::create();
    parent->addChild(sprite);
    parent->setVisible(false);
    // The hidden parent is not consulted; the sprite's own state is enough for a yes.
    EXPECT_TRUE(NQObserverNodeHelper::checkIfVisible(sprite));
    sprite->setOpacity(0);
    EXPECT_FALSE(NQObserverNodeHelper::checkIfVisible(sprite));
    engine::Node* node = engine::Node::create();
    node->setOpacity(0);
    // Opacity 0 hides a sprite but not a plain node, while a scale of 0 hides the plain node too.
    EXPECT_TRUE(NQObserverNodeHelper::checkIfVisible(node));
    node->setScaleY(0);
    EXPECT_FALSE(NQObserverNodeHelper::checkIfVisible(node));
}

} // namespace
