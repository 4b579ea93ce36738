// Edit boxes: the simulated keyboard, its delegate calls and the limits.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/GLView.h"
#include "engine/NinePatchSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives an edit box as a user would, through touches and a simulated keyboard, and compares what
// its delegate hears with an expected list. The journal turns each call into a line of text, so
// one comparison covers order, count and content. SetUp puts a box on a running scene, which the
// taps need to find it.
class Journal : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* box) override { lines.push_back("began:" + box->getText()); }
    void editBoxEditingDidEnd(EditBox* box) override { lines.push_back("ended:" + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { lines.push_back("changed:" + text); }
    void editBoxReturn(EditBox* box) override { lines.push_back("return:" + box->getText()); }
    std::vector<std::string> lines;
};

class EditBoxTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        enginetest::EngineTest::SetUp();
        NinePatchSprite* normal = NinePatchSprite::create();
        // 36 bytes are 3 x 3 pixels of four bytes, each 255: opaque white.
        normal->initWithSprite(Sprite::createWithTexture(enginetest::textureOf(enginetest::Pixels(36, 255), 3, 3)),
                               Rect{});
        box = EditBox::create(Size{120, 30}, normal);
        ASSERT_NE(box, nullptr);
        box->setPosition(100, 100); // covers 40..160 x 85..115
        box->setDelegate(&journal);
        Scene* scene = Scene::create();
        scene->addChild(box);
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
    }
    void tap(float x, float y) {
        GLView* view = Director::instance().getOpenGLView();
        view->sendTouch(TouchPhase::Began, 1, Point{x, y});
        // Both phases carry the same touch id and place, which makes them one tap.
        view->sendTouch(TouchPhase::Ended, 1, Point{x, y});
    }

    Journal journal;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, KeyboardSessionTellsTheDelegateInOrder) {
    box->setText("Bo");
    EXPECT_TRUE(journal.lines.empty()); // code changes are not reported
    tap(50, 100);
    EXPECT_TRUE(box->isKeyboardOpen());
    box->typeText("b");
    // Typing adds to the end, so Bo becomes Bob, while replacing swaps the whole text: an empty
    // string clears it and is still reported.
    box->replaceTypedText("");
    box->typeText("Ann");
    box->pressReturn();
    EXPECT_FALSE(box->isKeyboardOpen());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"began:Bo", "changed:Bob", "changed:", "changed:Ann",
                                                       "return:Ann", "ended:Ann"}));
}

TEST_F(EditBoxTest, MaximumLengthCutsTypedAndSetText) {
    box->setMaxLength(5);
    // Opens the keyboard without a touch.
    box->touchDownAction();
    box->typeText("Hello world");
    EXPECT_EQ(box->getText(), "Hello");
    box->typeText("!"); // full: no change, no report
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"began:", "changed:Hello"}));
    // The accented letter takes two bytes, so the five characters kept are seven bytes long.
    box->setText("\xC3\xA9t\xC3\xA9 et hiver"); // counted in characters, not bytes
    EXPECT_EQ(box->getText(), "\xC3\xA9t\xC3\xA9 e");
}

TEST_F(EditBoxTest, TapsOutsideDisabledOrClosedCallsDoNothing) {
    tap(10, 10);
    // The tap at (10, 10) missed the box, so no keyboard is open and the next three calls have
    // nothing to act on.
    box->typeText("x");
    box->pressReturn();
    box->closeKeyboard();
    box->setEnabled(false);
    tap(50, 100);
    // Disabling blocks the direct call as well as the tap inside the box.
    box->touchDownAction();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(EditBox::create(Size{10, 10}, nullptr), nullptr);
}

} // namespace
