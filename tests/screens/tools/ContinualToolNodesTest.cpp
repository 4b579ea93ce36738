// Continual tools watering plants: one unit per target reached, none for a
// slide onto an overlapping one, none at the release. Their classes are
// registered here only.
#include "ToolNodesTest.h"

#include "framework/LayoutClasses.h"
#include "screens/tools/NQContinualToolNode.h"

#include <algorithm>

namespace toolnodes {
namespace {

class ContinualToolNodesTest : public ToolNodesTest {
protected:
    void SetUp() override {
        ToolNodesTest::SetUp();
        screen = open("continual.ccbi", &Moplin::registerContinualToolNodeLoaders);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(tool<Moplin::NQContinualToolNode>(screen, "can"), nullptr);
    }
    ToolScreen* screen = nullptr;
};

TEST_F(ContinualToolNodesTest, NoScreenRegistersThem) {
    const std::vector<std::string> names = LayoutClasses::registeredNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "NQContinualToolNode"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "NQContinualToolSprite"), 0);
}

TEST_F(ContinualToolNodesTest, EachTargetReachedConsumesOneUnit) {
    Recorder posts;
    posts.listen({"can.visit", "can.exit", "can.tooldropped", "can.idle"});
    began(1, {5, 105});
    moved(1, {210, 410}); // onto the fern
    moved(1, {400, 410}); // off
    moved(1, {510, 410}); // onto the rose
    EXPECT_EQ(screen->consumed, (std::vector<std::string>{"can x1", "can x1"}));
    moved(1, {600, 410}); // over the rose and the tulip
    moved(1, {650, 410}); // the tulip alone
    EXPECT_EQ(screen->consumed.size(), 2u) << "a slide onto an overlapping target is no new visit";
    posts.posts.clear();
    ended(1, {650, 410});
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"can.exit", "can.tooldropped", "can.idle"}));
    EXPECT_EQ(screen->consumed.size(), 2u) << "nothing at the release";
    EXPECT_EQ(model.consumed, (std::vector<std::string>{"can 2 1", "can 2 1"}));
}

} // namespace
} // namespace toolnodes
