// Basic and lazy tools dragged on a small room: the layout classes, the road
// from pick-up to consumption, the refusals, the group lock, spot targets,
// the lazy rules and the tool coming back home.
#include "ToolNodesTest.h"

#include "framework/LayoutClasses.h"
#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQContinualToolNode.h"
#include "screens/tools/NQExtractionToolNode.h"
#include "screens/tools/NQRubbingToolNode.h"

#include <engine/MoveActions.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace toolnodes {
namespace {

using engine::Point;
using Moplin::NQBasicToolNode;
using Moplin::NQLazyBasicToolSprite;

// Tools stand 50 x 50 at x = 0, 100, 200... (y = 100); the mouth at
// (400, 400), the dirt at (600, 400), the mud at (800, 400).
Point homeOf(int slot) { return {slot * 100.0f + 10, 110}; }

// Every test opens the same layout and plays fingers on it, then reads what the screen, the model
// and the centre were told. homeOf() presses 10 units inside a tool's corner, so slot 4, standing
// at (400, 100), is touched at (410, 110). The group's variable is 1 while a tool holds it and 0
// when it is free.
class BasicToolNodesTest : public ToolNodesTest {
protected:
    void SetUp() override {
        ToolNodesTest::SetUp();
        screen = open("basictools.ccbi");
        // A fatal failure in SetUp keeps the test's body from running, so the tests use both
        // pointers without checking them.
        ASSERT_NE(screen, nullptr);
        mouth = target(screen, "mouth");
        ASSERT_NE(mouth, nullptr);
    }
    // The tool in slot dragged in one move onto the point, and released.
    static void dragTo(int slot, Point to, int finger = 1) { drag(homeOf(slot), to, finger); }
    // (410, 410) lies 10 units inside the mouth, the same offset as in the tool, so a tool dragged
    // here lands exactly on the mouth's position.
    static void dragToMouth(int slot, int finger = 1) { dragTo(slot, {410, 410}, finger); }
    // A tool that reached a target stays locked until the layout's animation
    // layer unlocks it and moves it home; done by hand here.
    void sendHome(const std::string& toolId) {
        // Tools exist as nodes and as sprites, two unrelated instances of one template. The node
        // is tried first and may be missing; only if the sprite is missing too does the helper
        // fail.
        auto* node = tool<NQGenericToolNodeT<engine::Node>>(screen, toolId);
        if (node != nullptr) {
            node->unlock();
            // Dynamic point 0 is the tool's home, point 1 its drop point over a target.
            node->setPosition(node->getDynamicPoint(0));
            return;
        }
        auto* sprite = tool<NQGenericToolNodeT<engine::Sprite>>(screen, toolId);
        ASSERT_NE(sprite, nullptr) << toolId;
        sprite->unlock();
        sprite->setPosition(sprite->getDynamicPoint(0));
    }

    ToolScreen* screen = nullptr;
    engine::Node* mouth = nullptr;
};

TEST_F(BasicToolNodesTest, TheToolClassesAreRegisteredAfterTheFrameworksInOrder) {
    const std::vector<std::string> names = LayoutClasses::registeredNames();
    const std::vector<std::string> tools{"NQBasicToolNode",       "NQBasicToolSprite",    "NQLazyBasicToolNode",
                                         "NQLazyBasicToolSprite", "NQProgressBar",        "NQRubbingToolNode",
                                         "NQRubbingToolSprite",   "NQExtractionToolNode", "NQExtractionToolSprite"};
    // The second edition's slider and market follow the tools in the one registration.
    std::vector<std::string> last = tools;
    last.insert(last.end(), {"NQToolSliderNode", "NQMarketNode"});
    // Checked first, as the next line steps back from end() by that many names and would leave the
    // list if it were shorter.
    ASSERT_GE(names.size(), last.size());
    // Compares only the tail, nine tool classes and the two that follow them, so the framework's
    // own classes may change in number without touching this test.
    EXPECT_EQ(std::vector<std::string>(names.end() - last.size(), names.end()), last);
    EXPECT_EQ(std::count(names.begin(), names.end(), "NQProgressBar"), 1) << "inside the basic registration only";
    ToolScreen* all = open("alltools.ccbi");
    ASSERT_NE(all, nullptr);
    for (const std::string& name : tools) {
        engine::Node* node = tool(all, name);
        ASSERT_NE(node, nullptr) << name;
        const engine::Node& read = *node;
        // typeid on a reference gives the class of the object itself, so this compares what the
        // loader really made and not the declared base class.
        EXPECT_EQ(ccbdetail::shortClassName(typeid(read)), name);
    }
    const struct {
        std::string what;
        void (*registration)(engine::NodeLoaderLibrary*);
    } registrations[] = {{"basic", &Moplin::registerBasicToolNodeLoaders},
                         {"rubbing", &Moplin::registerRubbingToolNodeLoaders},
                         {"extraction", &Moplin::registerExtractionToolNodeLoaders},
                         {"continual", &Moplin::registerContinualToolNodeLoaders}};
    for (const auto& r : registrations) {
        try {
            r.registration(nullptr);
            // Not a fatal failure, so the remaining registrations are still tried after one that
            // accepts null.
            ADD_FAILURE() << r.what << ": a null library must end the program";
        } catch (const AssertionFailed& failure) {
            // The text is checked too, so that some other assertion on the way does not pass for
            // the one about the library.
            EXPECT_NE(std::string(failure.what()).find("library"), std::string::npos) << failure.what();
        }
    }
}

TEST_F(BasicToolNodesTest, AVisitAnnouncesTheTargetAndCyclesTheNumberedEnters) {
    Recorder posts;
    posts.listen({"spoon.toolpickedup", "spoon.enter", "spoon.enter0", "spoon.enter1", "spoon.enter2", "spoon.visit",
                  "spoon.idle", "spoon.tooldropped"});
    std::vector<std::string> atMouth;
    // Only posts that carry the mouth are wanted here. The list is declared before the
    // registration and so outlives it, which the reference held by the callback needs.
    NQS::NotificationRegistration specific = NQS::NotificationCenter::m_sharedInstance.observe(
        "enter.specific", mouth,
        [&](const std::string& name, const NQS::NotificationData&) { atMouth.push_back(name); });
    began(1, homeOf(0));
    moved(1, {410, 410});
    auto* spoon = tool<NQBasicToolNode>(screen, "spoon");
    // Set as soon as the tool comes over the target and before the release: the mouth stands at
    // 400 and its centre is at 450.
    EXPECT_EQ(spoon->getDynamicPoint(1).x, 450) << "the drop point is the mouth's centre";
    EXPECT_EQ(spoon->getDynamicPoint(1).y, 450);
    moved(1, {10, 10});
    // The first move shifts the finger by (400, 300) and takes the spoon from (0, 100) to (400,
    // 400). The move to (10, 10) would pull it back if the target had not already been taken.
    EXPECT_EQ(spoon->getPosition().x, 400) << "once over a target further moves do not move it";
    EXPECT_EQ(spoon->getPosition().y, 400);
    // Released far from the mouth, and still a visit and not a drop, since the target was taken
    // during the drag.
    ended(1, {10, 10});
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"spoon.toolpickedup", "spoon.enter", "spoon.enter0",
                                                       "spoon.visit", "spoon.idle"}));
    EXPECT_EQ(atMouth, std::vector<std::string>{"enter.specific"});
    // With the first gesture this makes four visits: the numbers go 0, 1, 2 and begin again at 0.
    for (int drag = 0; drag < 3; ++drag) {
        frame(1.0f); // consumed: the group is free again
        sendHome("spoon");
        dragToMouth(0);
    }
    std::vector<std::string> numbered;
    for (const std::string& name : posts.names()) {
        // Length and prefix together pick the names with one digit; the plain "spoon.enter" is one
        // character too short.
        if (name.size() == std::string("spoon.enter0").size() && name.rfind("spoon.enter", 0) == 0) {
            numbered.push_back(name);
        }
    }
    EXPECT_EQ(numbered, (std::vector<std::string>{"spoon.enter0", "spoon.enter1", "spoon.enter2", "spoon.enter0"}));
}

TEST_F(BasicToolNodesTest, TheReleaseConsumesAfterTheConsumeDelay) {
    const struct {
        int slot;
        std::string toolId;
        // Each pair closes in on the delay: the spoon is not consumed at 0.4 s but is at 0.6 s,
        // the fork not at 1.9 s but at 2.1 s.
        float before, after; // seconds after the release: not yet, done
    } cases[] = {{0, "spoon", 0.4f, 0.2f}, {1, "fork", 1.9f, 0.2f}};
    for (const auto& c : cases) {
        dragToMouth(c.slot);
        frame(c.before);
        EXPECT_EQ(screen->consumed, std::vector<std::string>{}) << c.toolId;
        EXPECT_EQ(variable("kitchen"), 1.0f) << c.toolId << " holds its group until consumed";
        frame(c.after);
        EXPECT_EQ(screen->consumed, std::vector<std::string>{c.toolId + " x1"});
        EXPECT_EQ(model.consumed, std::vector<std::string>{c.toolId + " 2 1"}) << "consume mode 2";
        EXPECT_EQ(variable("kitchen"), 0.0f) << c.toolId;
        // Both tools share one screen and model, and the lists are compared whole, so the spoon's
        // entries must go before the fork's turn.
        screen->consumed.clear();
        model.consumed.clear();
    }
}

TEST_F(BasicToolNodesTest, AToolReleasedOffTargetIsDroppedAndNotConsumed) {
    Recorder posts;
    posts.listen({"spoon.tooldropped", "spoon.idle", "tool.consumed"});
    dragTo(0, {10, 300});
    // Three seconds are well past the spoon's delay, so a consumption that was wrongly scheduled
    // would have come.
    frames(3, 1.0f);
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"spoon.tooldropped", "spoon.idle"}));
    EXPECT_EQ(screen->consumed, std::vector<std::string>{});
    EXPECT_EQ(variable("kitchen"), 0.0f);
}

TEST_F(BasicToolNodesTest, AToolDestroyedDuringTheDelayConsumesNothing) {
    dragToMouth(0);
    // The consumption is pending at this point; it has to go with the tool and must not run on a
    // node that no longer exists.
    tool<NQBasicToolNode>(screen, "spoon")->removeFromParent();
    frames(3, 1.0f);
    EXPECT_EQ(screen->consumed, std::vector<std::string>{});
    EXPECT_EQ(model.consumed, std::vector<std::string>{});
}

// The limit lies between 94 and 95 percent. At 95 the spoon posts its reject and no visit, while
// the candy still posts its visit and just is not consumed.
TEST_F(BasicToolNodesTest, AFullNeedRejectsABasicToolAndSilencesALazyOne) {
    const struct {
        int slot;
        std::string toolId;
        int percent;
        bool consumed, rejected;
    } cases[] = {{0, "spoon", 94, true, false},
                 {0, "spoon", 95, false, true},
                 {5, "candy", 94, true, false},
                 {5, "candy", 95, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolId + " at " + std::to_string(c.percent));
        model.needs["Hunger"] = c.percent;
        Recorder posts;
        posts.listen({c.toolId + ".reject", c.toolId + ".visit"});
        dragToMouth(c.slot);
        frames(2, 1.0f);
        EXPECT_EQ(screen->consumed.size(), c.consumed ? 1u : 0u);
        EXPECT_EQ(posts.names(), c.rejected ? std::vector<std::string>{c.toolId + ".reject"}
                                            : std::vector<std::string>{c.toolId + ".visit"});
        // Accepted or refused, the group must be free afterwards, or the next case could not pick
        // up its tool.
        EXPECT_EQ(variable("kitchen"), 0.0f);
        screen->consumed.clear();
        sendHome(c.toolId);
        // The record of the last lazy tool is static and shared by all lazy nodes. Left in place,
        // the candy used at 94 would be refused at 95 for being used twice, and the full need
        // would not be what is tested.
        Moplin::NQLazyBasicToolNodeT<engine::Node>::lastToolGroup().clear();
    }
}

TEST_F(BasicToolNodesTest, SpotTargetsAreLoweredAndForgottenWhenInactive) {
    // The dirt is done after one visit and the mud after two. Three visits in all lower both spots
    // to nothing, and only then does "sponge.allvisited" follow the visit.
    model.spots = {{"dirt", 1}, {"mud", 2}};
    Recorder posts;
    posts.listen({"sponge.visit", "sponge.allvisited"});
    dragTo(2, {610, 410});
    EXPECT_EQ(model.decreased, std::vector<std::string>{"dirt"});
    EXPECT_EQ(posts.names(), std::vector<std::string>{"sponge.visit"}) << "the mud is still to do";
    sendHome("sponge");
    // The dirt is at zero, so the sponge passes over it as over empty floor: no decrease and no
    // further visit.
    dragTo(2, {610, 410});
    EXPECT_EQ(model.decreased, std::vector<std::string>{"dirt"}) << "an inactive spot is no target";
    sendHome("sponge");
    dragTo(2, {810, 410});
    sendHome("sponge");
    dragTo(2, {810, 410});
    EXPECT_EQ(model.decreased, (std::vector<std::string>{"dirt", "mud", "mud"}));
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"sponge.visit", "sponge.visit", "sponge.visit", "sponge.allvisited"}));
}

TEST_F(BasicToolNodesTest, AToolWithoutTargetIdsAlertsAndOnlyDrops) {
    Recorder posts;
    posts.listen({"lost.tooldropped", "lost.visit"});
    // The drag ends inside the mouth, where the spoon would make a visit; without target ids the
    // same place is nothing to the tool.
    dragTo(3, {410, 410});
    EXPECT_EQ(alerts, std::vector<std::string>{"Missing Property for lost: toolTargetIds"});
    EXPECT_EQ(posts.names(), std::vector<std::string>{"lost.tooldropped"});
}

TEST_F(BasicToolNodesTest, WhileOneToolOfAGroupIsHeldTheOthersAreRefusedSilently) {
    Recorder posts;
    posts.listen({"tool.touchBegan", "fork.toolpickedup"});
    began(1, homeOf(0));
    began(2, homeOf(1));
    began(3, homeOf(8));
    EXPECT_EQ(posts.names(), std::vector<std::string>{"tool.touchBegan"});
    EXPECT_EQ(screen->toolTouches, std::vector<std::string>{"spoon"}) << "the screen is not asked for them";
    // The refused fingers are lifted first, while the spoon still holds the group, and the spoon
    // last.
    ended(2, homeOf(1));
    ended(3, homeOf(8));
    ended(1, homeOf(0));
}

TEST_F(BasicToolNodesTest, TheGroupIsFreedAtADropARejectTheConsumptionAndACancel) {
    const struct {
        std::string how;
        // Each entry plays one way for the spoon to let go of its group. The loop then proves it
        // twice: the variable is 0, and the fork of the same group can be used.
        std::function<void()> act;
    } cases[] = {
        {"drop",
         [] {
             dragTo(0, {10, 300});
         }},
        {"reject",
         [this] {
             // The need stays at 95 while the fork is dragged in the loop below, and the fork must
             // still be consumed, so its use does not hang on this need.
             model.needs["Hunger"] = 95;
             dragToMouth(0);
         }},
        {"consumption",
         [] {
             dragToMouth(0);
             frame(1.0f);
         }},
        {"cancel before a target",
         [] {
             began(1, homeOf(0));
             touch(engine::TouchPhase::Cancelled, 1, homeOf(0));
         }},
        {"cancel over a target",
         [this] {
             began(1, homeOf(0));
             moved(1, {410, 410});
             touch(engine::TouchPhase::Cancelled, 1, {410, 410});
             frame(1.0f);
             EXPECT_EQ(screen->consumed, std::vector<std::string>{}) << "a cancel consumes nothing";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Cleared at the head of each round, so the full need set by the reject case does not
        // reach the cases after it.
        model.needs.clear();
        c.act();
        EXPECT_EQ(variable("kitchen"), 0.0f);
        sendHome("spoon");
        dragToMouth(1);
        // Beyond the fork's delay, which is about 2 s.
        frame(3.0f);
        // Only the last entry is compared because the consumption case has already put the spoon
        // in the list.
        EXPECT_EQ(screen->consumed.back(), "fork x1") << "another tool of the group may go";
        sendHome("fork");
        screen->consumed.clear();
    }
}

TEST_F(BasicToolNodesTest, ALazyToolOfAGroupIsNotConsumedTwiceInARow) {
    // cake and candy are lazy nodes, tart a lazy sprite, all of "sweets".
    const int cake = 4, candy = 5, tart = 6;
    // In turn: cake is used, cake again refused, candy used, cake used, tart used, cake refused as
    // still the last among the nodes, tart refused as the last among the sprites. Four uses remain
    // out of seven.
    for (int slot : {cake, cake, candy, cake, tart, cake, tart}) {
        dragToMouth(slot);
        frame(1.0f);
        // All three are sent home whichever was dragged, so each round starts from the same layout
        // and a refusal can only come from the lazy rule.
        for (const char* name : {"cake", "candy", "tart"}) sendHome(name);
    }
    EXPECT_EQ(screen->consumed, (std::vector<std::string>{"cake x1", "candy x1", "cake x1", "tart x1"}))
        << "the sprites' record is apart: the cake between the tarts does not count for them";
    EXPECT_EQ(variable("pantry"), 0.0f) << "a refused use frees the group";
}

TEST_F(BasicToolNodesTest, ATapAtHomeConsumesWhenATargetDressesUpOnClick) {
    tap(homeOf(7));
    frame(1.0f);
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"Bottle x1"});
    tap(homeOf(6));
    frame(1.0f);
    // The list was not cleared after the Bottle, so an unchanged list shows that the tart's tap
    // added nothing.
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"Bottle x1"}) << "the tart's targets do not dress up";
    EXPECT_EQ(variable("pantry"), 0.0f);
}

TEST_F(BasicToolNodesTest, DropFreesTheGroupAndAnnouncesTheDrop) {
    Recorder posts;
    posts.listen({"tart.tooldropped"});
    began(1, homeOf(6));
    // The group is taken at the touch itself, before any move.
    EXPECT_EQ(variable("pantry"), 1.0f);
    // Called while the finger is still down: the tool lets go without waiting for a release.
    tool<NQLazyBasicToolSprite>(screen, "tart")->drop();
    EXPECT_EQ(variable("pantry"), 0.0f);
    EXPECT_EQ(posts.names(), std::vector<std::string>{"tart.tooldropped"});
}

TEST_F(BasicToolNodesTest, BackInPlaceOnceTheMovedToolStandsAtHomeAgain) {
    Recorder posts;
    posts.listen({"Bottle.backInPlace", "tool.backInPlace"});
    tap(homeOf(7));
    frames(3);
    EXPECT_EQ(posts.names(), std::vector<std::string>{}) << "a tap moves nothing";
    // Moves the Bottle 190 units up from its home to a place without a target, so it is now away
    // and can come back.
    dragTo(7, {710, 300});
    frames(3);
    EXPECT_EQ(posts.names(), std::vector<std::string>{}) << "still away";
    auto* bottle = tool<NQLazyBasicToolSprite>(screen, "Bottle");
    // The way home is an action on the clock and not a jump. Ten frames of 0.1 s cover its 0.5 s
    // twice over, so the exact list also shows that standing at home is announced once and not on
    // each further frame.
    bottle->runAction(engine::MoveTo::create(0.5f, bottle->getDynamicPoint(0)));
    frames(10, 0.1f);
    ASSERT_EQ(posts.names(), (std::vector<std::string>{"Bottle.backInPlace", "tool.backInPlace"}));
    EXPECT_EQ(posts.posts[1].second->valueForKey("toolId")->text(), "Bottle");
}

} // namespace
} // namespace toolnodes
