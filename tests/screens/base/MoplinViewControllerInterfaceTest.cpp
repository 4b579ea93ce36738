// A screen is an NQViewController first and the helpers' interface second;
// both see the one runAnimation the screen overrides.
#include "../helpers/RecordingScreen.h"

#include <type_traits>

namespace helperstest {
namespace {

class PetScreenInterface : public HelpersTest {};

// Naming the member is unambiguous only when one runAnimation overrides both.
static_assert(std::is_same_v<decltype(&RecordingScreen::runAnimation),
                             bool (RecordingScreen::*)(const std::string&, engine::Node*, bool)>);

TEST_F(PetScreenInterface, BothBasesReachTheScreensOneRunAnimation) {
    NQViewController& controller = *screen;
    MoplinViewControllerInterface& asHelpersSeeIt = *screen;

    EXPECT_TRUE(controller.runAnimation("takePhotoFlash"));
    EXPECT_TRUE(asHelpersSeeIt.runAnimation("takePhotoFlash", nullptr, false));
    EXPECT_EQ(screen->count("runAnimation takePhotoFlash"), 2);
    EXPECT_TRUE(screen->isAnimationRunning("takePhotoFlash"));

    EXPECT_FALSE(asHelpersSeeIt.runAnimation("noSuchTimeline"));
    EXPECT_EQ(capture.alerts, Names{"Animation Not Found: noSuchTimeline"});
}

TEST_F(PetScreenInterface, ADialogLoadsIntoTheScreensDialogs) {
    MoplinViewControllerInterface& asHelpersSeeIt = *screen;
    engine::Layer* dialog = asHelpersSeeIt.loadDialogLayer("ccb/CCBs/UI/dialogs/InApp/store.ccbi");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), screen->m_dialogs);
    EXPECT_EQ(asHelpersSeeIt.loadDialogLayer("ccb/none.ccbi"), nullptr);
}

} // namespace
} // namespace helperstest
