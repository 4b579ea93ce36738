// The tutorial's dress-up room on the sample content: a shirt of the panel
// dragged onto the pet's body is worn by the pet of the tutorial's visual
// state: the item of that shirt shows, the other shirt stays off.
#include "TutorialScreenTest.h"

#include "framework/dressup/NQDressUpSprite.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/Director.h>
#include <engine/GLView.h>

namespace tutorialtest {
namespace {

using DressUpRoomTest = TutorialScreenTest;

engine::Point middleOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void touch(engine::TouchPhase phase, const engine::Point& at) {
    engine::Director::instance().getOpenGLView()->sendTouch(phase, 1, at);
}

TEST_F(DressUpRoomTest, AShirtDraggedOntoThePetIsWornByIt) {
    useSampleContent();
    MoplinMibbiTutorialViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    run(2.0f);
    // The kitchen's way in ends with its buttons coming in, which lifts the
    // blocker (the timeline's callback, which the host's bridge posts).
    post("kitchenButtons.enter");
    run(0.5f);
    while (screen->getStageIndex() < MoplinMibbiTutorialViewController::kDressupStage) screen->moveToNextStage();
    ASSERT_TRUE(screen->moveToLocation("dressup"));
    run(2.0f);
    ASSERT_NE(dynamic_cast<TutorialStateDressUp*>(screen->getCurrentState()), nullptr);
    screen->categoryPressed(nullptr);
    run(1.0f);

    // The pet's items, found by their tool in the visual state's layout.
    auto* striped =
        dynamic_cast<NQDressUpSprite*>(NQLayer::getChildByProperty(screen->m_character, "toolId", "ShirtStripes"));
    auto* dotted =
        dynamic_cast<NQDressUpSprite*>(NQLayer::getChildByProperty(screen->m_character, "toolId", "ShirtDots"));
    ASSERT_NE(striped, nullptr);
    ASSERT_NE(dotted, nullptr);
    EXPECT_FALSE(striped->isVisible()) << "the pet comes undressed";
    engine::Node* shirt = NQLayer::getChildByProperty(screen->m_categories, "toolId", "ShirtStripes");
    engine::Node* body = NQLayer::getChildByProperty(screen->m_character, "targetId", "body");
    ASSERT_NE(shirt, nullptr);
    ASSERT_NE(body, nullptr);

    touch(engine::TouchPhase::Began, middleOf(shirt));
    touch(engine::TouchPhase::Moved, middleOf(body));
    touch(engine::TouchPhase::Ended, middleOf(body));
    run(0.5f);
    EXPECT_TRUE(striped->isVisible()) << "the pet wears the striped shirt";
    EXPECT_FALSE(dotted->isVisible());
    EXPECT_TRUE(screen->isNodeSeen(striped)) << "on the pet, in view";
    run(3.5f);
    EXPECT_TRUE(striped->isVisible()) << "still worn";
}

} // namespace
} // namespace tutorialtest
