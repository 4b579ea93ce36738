// Extraction tools carrying splinters to the tray: cures, consumption at the
// end of the targets or at the release, targets dropped off the tray, and
// the process-wide tray controller across screens.
#include "ToolNodesTest.h"

#include "screens/tools/NQExtractionToolNode.h"
#include "screens/tools/TrayController.h"

#include <algorithm>

namespace toolnodes {
namespace {

using engine::Point;
using Moplin::TrayController;

// A drag starts here while the tweezers are where the layout put them. After a release elsewhere,
// the next touch has to go down where they were left.
const Point kHome{5, 105};
const Point kTray{810, 610};
// Where the finger puts the tool over splinter n (1 to 4).
Point overSplinter(int n) { return {n * 200.0f - 90, 410}; }

// Opens a screen with three active splinters and an inactive one. The tests play the tray's part
// themselves, passing "entered" and "exited" to the controller between finger moves.
class ExtractionToolNodesTest : public ToolNodesTest {
protected:
    void SetUp() override {
        ToolNodesTest::SetUp();
        // The second value is the spot's level: s4, at 0, is the inactive splinter, so three
        // deliveries finish the work.
        model.spots = {{"s1", 1}, {"s2", 1}, {"s3", 1}, {"s4", 0}};
        screen = open("extraction.ccbi");
        ASSERT_NE(screen, nullptr);
    }
    // The controller belongs to the process, not the screen, so its state can outlast a screen.
    static TrayController& tray() { return *TrayController::instance(); }
    // With the finger down: onto splinter n, the tray comes in, onto the
    // tray, the tray goes out with it.
    static void deliver(int n) {
        // Splinters lie 200 points apart: n = 1 gives (110, 410), n = 3 gives (510, 410).
        moved(1, overSplinter(n));
        tray().handleMessage("entered");
        moved(1, kTray);
        tray().handleMessage("exited");
    }

    ToolScreen* screen = nullptr;
};

TEST_F(ExtractionToolNodesTest, ThreeSplintersToTheTrayConsumeThreeOnce) {
    Recorder posts;
    posts.listen({"tweezers.toolpickedup", "tweezers.cured", "tweezers.allvisited", "tweezers.tooldropped",
                  "tray.enter", "tray.exit"});
    began(1, kHome);
    for (int n = 1; n <= 3; ++n) deliver(n);
    // Checked with the finger still down: the third cure was the last one possible, so consumption
    // doesn't wait for the release.
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"tweezers x3"});
    EXPECT_EQ(model.decreased, (std::vector<std::string>{"s1", "s2", "s3"}));
    moved(1, overSplinter(4));
    EXPECT_FALSE(tray().isShown()) << "the inactive splinter is passed over: the tray is not asked in";
    ended(1, overSplinter(4));
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"tweezers x3"}) << "nothing more at the release";
    // One pickup covers all three deliveries, and each cure is posted only after the tray was sent
    // out.
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"tweezers.toolpickedup", "tray.enter", "tray.exit", "tweezers.cured",
                                        "tray.enter", "tray.exit", "tweezers.cured", "tray.enter", "tray.exit",
                                        "tweezers.cured", "tweezers.allvisited", "tweezers.tooldropped"}));
    // Stops the test before posts[1], the first "tray.enter", is read from a list that is too
    // short.
    ASSERT_GE(posts.posts.size(), 2u);
    EXPECT_EQ(posts.posts[1].second->valueForKey("toolId")->text(), "tray");
    EXPECT_EQ(posts.posts[1].second->valueForKey("notificationId")->text(), "tray.enter");
}

// With two of three active splinters cured, the targets aren't exhausted, so the units are counted
// when the finger lifts.
TEST_F(ExtractionToolNodesTest, TheReleaseConsumesTheCuredOnesOnlyOnce) {
    began(1, kHome);
    deliver(1);
    deliver(2);
    ended(1, kTray);
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"tweezers x2"});
    EXPECT_EQ(model.consumed, std::vector<std::string>{"tweezers 2 2"});
    engine::Node* tweezers = tool(screen, "tweezers");
    // Holds the node while it has no parent; the release below hands it back to the view's
    // ownership.
    tweezers->retain();
    tweezers->removeFromParent();
    screen->getView()->addChild(tweezers);
    tweezers->release();
    frame();
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"tweezers x2"}) << "coming on stage again counts nothing";
}

TEST_F(ExtractionToolNodesTest, ASplinterDroppedOffTheTrayStaysATarget) {
    Recorder posts;
    posts.listen({"tweezers.toolpickedup", "tweezers.targetdropped", "tweezers.cured", "tray.exit"});
    began(1, kHome);
    moved(1, overSplinter(1));
    tray().handleMessage("entered");
    // The finger lifts over the splinter, before the tray is reached, so nothing is cured or
    // consumed.
    ended(1, overSplinter(1));
    tray().handleMessage("exited");
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"tweezers.toolpickedup", "tray.exit", "tweezers.targetdropped"}));
    EXPECT_EQ(screen->consumed, std::vector<std::string>{});
    // The tweezers stayed where they were dropped, so this drag starts there and not at kHome.
    began(1, overSplinter(1));
    deliver(1);
    ended(1, kTray);
    // The recorder doesn't listen for "tweezers.tooldropped", so the release can't displace the
    // cure as the last post.
    EXPECT_EQ(posts.names().back(), "tweezers.cured") << "still registered";
    const std::vector<std::string> names = posts.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "tweezers.toolpickedup"), 2) << "once a drag";
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"tweezers x1"});
}

TEST_F(ExtractionToolNodesTest, AnUnknownMessageIsAnXmlError) {
    tray().handleMessage("x");
    EXPECT_EQ(alerts, std::vector<std::string>{"XML Error: Unknown message sent to Tray Controller (x)\n"});
    EXPECT_FALSE(tray().isShown());
}

TEST_F(ExtractionToolNodesTest, AScreenLeftWithTheTrayShownLeavesItHidden) {
    began(1, kHome);
    moved(1, overSplinter(1));
    tray().handleMessage("entered");
    ASSERT_TRUE(tray().isShown());
    // The screen goes in mid-drag, with touch 1 never ended; the next drag therefore uses touch 2.
    m_scene->removeAllChildren();
    EXPECT_TRUE(tray().isHidden());
    ToolScreen* next = open("extraction.ccbi");
    ASSERT_NE(next, nullptr);
    Recorder posts;
    // Listening starts only now, so the single "tray.enter" comes from the second screen's drag.
    posts.listen({"tray.enter"});
    began(2, kHome);
    moved(2, overSplinter(1));
    EXPECT_EQ(posts.names(), std::vector<std::string>{"tray.enter"});
    EXPECT_EQ(alerts, std::vector<std::string>{});
}

TEST_F(ExtractionToolNodesTest, AToolDestroyedWhileObservingIsNeverCalled) {
    began(1, kHome);
    moved(1, overSplinter(1));
    NQLayer::getChildByProperty(screen->getView(), "toolId", "tweezers")->removeFromParent();
    frame();
    // The tool had asked the tray in before it was removed, so these four calls cover both
    // directions of a tray it was waiting on.
    tray().enter();
    tray().handleMessage("entered");
    tray().exit();
    tray().handleMessage("exited");
    EXPECT_EQ(screen->consumed, std::vector<std::string>{});
}

} // namespace
} // namespace toolnodes
