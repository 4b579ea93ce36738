// Each kind of tool used twice in a row: the first use done, its layout's
// timeline carries it home, and the second touch picks it up and uses it
// again, with the pet model asked both times.
#include "ToolNodesTest.h"

#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQContinualToolNode.h"
#include "screens/tools/NQExtractionToolNode.h"
#include "screens/tools/NQRubbingToolNode.h"
#include "screens/tools/TrayController.h"

#include <functional>

namespace toolnodes {
namespace {

using engine::Point;

Point homeOf(int slot) { return {slot * 100.0f + 10, 110}; }

class ToolsUsedTwiceTest : public ToolNodesTest {
protected:
    void SetUp() override {
        ToolNodesTest::SetUp();
        model.needs = {{"Love", 50}};
        model.spots = {{"dirt", 1}, {"spike", 1}};
        screen = open("twice.ccbi", &Moplin::registerContinualToolNodeLoaders);
        ASSERT_NE(screen, nullptr);
    }
    static Moplin::TrayController& tray() { return *Moplin::TrayController::instance(); }

    ToolScreen* screen = nullptr;
};

TEST_F(ToolsUsedTwiceTest, EveryKindTakesASecondTouchOnceItsTimelineHasCarriedItHome) {
    struct Kind {
        const char* toolId;
        int slot;
        const char* group;
        std::function<void(Point home)> use; // one whole touch that uses the tool
    };
    const Point mouth{410, 410};
    const std::vector<Kind> kinds = {
        {"spoon", 0, "kitchen", [&](Point home) { drag(home, mouth); }},
        {"cake", 1, "pantry", [&](Point home) { drag(home, mouth); }},
        {"cream", 2, "bath",
         [&](Point home) {
             model.spots["dirt"] = 1; // dirty again
             began(1, home);
             moved(1, {610, 410});
             for (float x : {660.0f, 610.0f, 660.0f}) moved(1, {x, 410}); // a stroke cures a level-1 spot
             ended(1, {660, 410});
         }},
        {"tweezers", 3, "clinic",
         [&](Point home) {
             model.spots["spike"] = 1; // a new spike
             began(1, home);
             moved(1, {110, 610});
             tray().handleMessage("entered");
             moved(1, {810, 610});
             tray().handleMessage("exited");
             ended(1, {810, 610});
         }},
        {"can", 4, "garden",
         [&](Point home) {
             drag(home, {210, 410});
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.toolId);
        Recorder posts;
        const std::string id = kind.toolId;
        posts.listen({id + ".toolpickedup"});
        auto* node = dynamic_cast<engine::Node*>(NQLayer::getChildByProperty(screen->getView(), "toolId", kind.toolId));
        ASSERT_NE(node, nullptr);
        const Point home = node->getPosition();
        for (int use = 1; use <= 2; ++use) {
            SCOPED_TRACE(use);
            kind.use(homeOf(kind.slot));
            frames(20, 0.1f); // the consume delay and the way home
            EXPECT_EQ(node->getPosition().x, home.x) << "home again";
            EXPECT_EQ(node->getPosition().y, home.y);
            EXPECT_EQ(posts.names().size(), static_cast<size_t>(use)) << "picked up";
            EXPECT_EQ(variable(kind.group), 0.0f) << "the group is free";
        }
        int consumed = 0;
        for (const std::string& entry : model.consumed) consumed += entry.rfind(id + " ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(consumed, 2) << "the pet was given the tool twice";
    }
}

} // namespace
} // namespace toolnodes
