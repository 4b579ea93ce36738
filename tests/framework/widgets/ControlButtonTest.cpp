#include "../FrameworkTest.h"
#include "framework/widgets/NQControlButton.h"

#include <engine/GLView.h>
#include <engine/LabelTTF.h>
#include <engine/Sprite.h>
#include <engine/TouchDispatcher.h>

namespace {

// A screen with the buttons' control handlers, each recording its sender,
// event and the button's state when it was called.
class ButtonScreen : public TestScreen {
public:
    ButtonScreen() {
        addControlHandler("tapped", &ButtonScreen::tapped);
        addControlHandler("touched", &ButtonScreen::touched);
    }
    void tapped(engine::Object* sender, unsigned event) { calls.push_back({"tapped", sender, event}); }
    void touched(engine::Object* sender, unsigned event) { calls.push_back({"touched", sender, event}); }

    struct Call {
        std::string handler;
        engine::Object* sender;
        unsigned event;
    };
    std::vector<Call> calls;
};

class ControlButtons : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen<ButtonScreen>("widgets/buttons.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
    }
    NQControlButton* button(const std::string& key) const {
        return dynamic_cast<NQControlButton*>(NQLayer::getChildByProperty(screen->getView(), "key", key));
    }
    static void touch(engine::TouchPhase phase, engine::Point at) {
        engine::Director::instance().getOpenGLView()->sendTouch(phase, 1, at);
    }
    static void tap(engine::Point at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }
    std::vector<std::string> handlersCalled() const {
        std::vector<std::string> out;
        for (const auto& call : screen->calls) out.push_back(call.handler + " " + std::to_string(call.event));
        return out;
    }

    ButtonScreen* screen = nullptr;
};

TEST_F(ControlButtons, TheLayoutSetsEachStatesTitleTheLookAndTheBox) {
    NQControlButton* full = button("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(NQControlButton::layoutClassName(), "NQControlButton");
    EXPECT_EQ(full->getTitleForState(NQControlButton::Normal), "Play");
    EXPECT_EQ(full->getTitleForState(NQControlButton::Highlighted), "Playing");
    EXPECT_EQ(full->getTitleForState(NQControlButton::Disabled), "Locked");
    EXPECT_EQ(full->getTitleForState(NQControlButton::Selected), "Chosen");
    EXPECT_EQ(full->getTitleLabel()->getString(), "Play");
    EXPECT_EQ(full->getTitleLabel()->getFontSize(), 18);
    EXPECT_EQ(full->getTitleLabel()->getColor(), (engine::Color3B{0, 0, 255}));
    EXPECT_EQ(full->getContentSize(), (engine::Size{120, 40}));
    EXPECT_EQ(full->getTitleLabel()->getPosition(), (engine::Point{60, 20}));

    // The state picks the title: disabled over highlighted over selected.
    full->setSelected(true);
    EXPECT_EQ(full->getTitleLabel()->getString(), "Chosen");
    full->setEnabled(false);
    EXPECT_EQ(full->getCurrentTitle(), "Locked");
    full->setEnabled(true);
    full->setSelected(false);

    // A state without its own title shows the normal one; one call sets
    // several states.
    NQControlButton* edges = button("edges");
    EXPECT_EQ(edges->getTitleForState(NQControlButton::Selected), "Edges");
    edges->setTitleForState("Kitchen", NQControlButton::Normal | NQControlButton::Highlighted |
                                           NQControlButton::Disabled | NQControlButton::Selected);
    for (NQControlButton::State state :
         {NQControlButton::Normal, NQControlButton::Highlighted, NQControlButton::Disabled, NQControlButton::Selected})
        EXPECT_EQ(edges->getTitleForState(state), "Kitchen");
    EXPECT_EQ(edges->getTitleLabel()->getString(), "Kitchen");
}

TEST_F(ControlButtons, ATouchLiftedInsideCallsTheHandlerWithTheButton) {
    NQControlButton* full = button("full");
    touch(engine::TouchPhase::Began, {210, 205});
    EXPECT_TRUE(full->isHighlighted());
    EXPECT_EQ(full->getTitleLabel()->getString(), "Playing");
    EXPECT_TRUE(screen->calls.empty()) << "touch-down is not asked for";
    touch(engine::TouchPhase::Moved, {400, 400}); // off the button: no longer highlighted
    EXPECT_FALSE(full->isHighlighted());
    touch(engine::TouchPhase::Moved, {190, 195});
    EXPECT_TRUE(full->isHighlighted());
    touch(engine::TouchPhase::Ended, {190, 195});
    EXPECT_FALSE(full->isHighlighted());
    EXPECT_EQ(full->getTitleLabel()->getString(), "Play");
    ASSERT_EQ(handlersCalled(), (std::vector<std::string>{"tapped 32"}));
    EXPECT_EQ(screen->calls[0].sender, full);

    // Lifted outside: nothing for a touch-up-inside handler.
    touch(engine::TouchPhase::Began, {200, 200});
    touch(engine::TouchPhase::Ended, {400, 400});
    EXPECT_EQ(screen->calls.size(), 1u);
}

TEST_F(ControlButtons, AHandlerHearsOnlyTheEventsItsMaskNames) {
    // "edges" asks for touch-down (1) and touch-up-outside (64).
    tap({600, 200});
    touch(engine::TouchPhase::Began, {600, 200});
    touch(engine::TouchPhase::Ended, {100, 900});
    EXPECT_EQ(handlersCalled(), (std::vector<std::string>{"touched 1", "touched 1", "touched 64"}));
}

TEST_F(ControlButtons, DisabledHiddenUnboundOrOffStageButtonsTakeNoTouch) {
    // Disabled: its own title, and the touch falls through to the screen.
    NQControlButton* off = button("off");
    EXPECT_EQ(off->getTitleLabel()->getString(), "Off (locked)");
    tap({200, 500});
    EXPECT_TRUE(screen->calls.empty());
    off->setEnabled(true);
    tap({200, 500});
    EXPECT_EQ(handlersCalled(), (std::vector<std::string>{"tapped 32"}));

    // Hidden itself or under a hidden parent.
    screen->calls.clear();
    NQControlButton* full = button("full");
    full->setVisible(false);
    tap({200, 200});
    full->setVisible(true);
    screen->getView()->setVisible(false);
    tap({200, 200});
    screen->getView()->setVisible(true);
    EXPECT_TRUE(screen->calls.empty());

    // A handler name the screen does not have binds nothing: the press does
    // nothing.
    tap({600, 500});
    EXPECT_TRUE(screen->calls.empty());

    // Off the stage it leaves the touch dispatch (it is not kept alive by it).
    full->retain();
    full->removeFromParent();
    EXPECT_FALSE(engine::Director::instance().getTouchDispatcher()->isRegistered(full));
    EXPECT_EQ(full->retainCount(), 1u);
    tap({200, 200});
    EXPECT_TRUE(screen->calls.empty());
    full->release();
}

} // namespace
