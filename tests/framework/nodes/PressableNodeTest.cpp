// Touchable nodes' notification family and the pressable node: handlers by
// name, delays, the shared debounce, untouch and cancel.
#include "../touch/TouchTest.h"

#include "framework/nodes/NQPressableNode.h"

#include <android/log_sink.h>

namespace {

using engine::Point;

// Records deliveries in order, each registered under an owner of the
// test's choice (a node, to hear what is posted to that node only).
struct Deliveries {
    // What one post carried, read while it was being delivered. The strings are copies; toolObj is
    // a bare pointer, meant for comparing addresses.
    struct Delivery {
        std::string line; // "<who> <name>"
        std::string notificationId, toolId;
        engine::Object* toolObj = nullptr;
    };
    std::vector<Delivery> list;
    // Declared after list and so destroyed before it: the callbacks, which write to list, go
    // first.
    std::vector<NQS::NotificationRegistration> registrations;

    // Registers one observer per name. The callback captures this object's address, so a
    // Deliveries must stay where it is once it listens; who is captured by value and may be a
    // temporary.
    void listen(void* owner, const std::string& who, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            registrations.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
                name, owner, [this, who](const std::string& posted, const NQS::NotificationData& data) {
                    // A post without a dictionary, or without one of the keys, still counts as a
                    // delivery, with the matching fields left empty or null.
                    Delivery d;
                    d.line = who + " " + posted;
                    if (engine::Dictionary* p = data.dictionary) {
                        if (engine::String* s = p->valueForKey("notificationId")) d.notificationId = s->text();
                        if (engine::String* s = p->valueForKey("toolId")) d.toolId = s->text();
                        d.toolObj = p->objectForKey("toolObj");
                    }
                    list.push_back(d);
                }));
        }
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const Delivery& d : list) out.push_back(d.line);
        return out;
    }
};

class PressableNodeTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        screen = openTouchScreen("nodes/press.ccbi");
        ASSERT_NE(screen, nullptr);
        bottle = find<NQPressableNode>(screen, "bottle");
        ok = find<NQPressableNode>(screen, "ok");
        ASSERT_TRUE(bottle && ok);
        // The children are found by index, so their order in the file matters: child 0 is the
        // label used as the bottle's listener, and child 1 serves as a specific target.
        label = bottle->getChildren()[0];
        // The parent of "ok" is the owner that carries the shared isRecentlyPressed flag for the
        // buttons below it.
        group = ok->getParent();
    }
    // Hears the "pressed" family of a node with the tool identifier id at
    // every observer, at the node and at its listener.
    void listenToFamily(const std::string& id, engine::Node* node, engine::Node* listener) {
        // The recorder's own address stands in as owner for the general names. It is no node, so
        // "all" lines are posts made without a particular receiver.
        deliveries.listen(&deliveries, "all", {id + ".pressed", "tool.pressed"});
        deliveries.listen(node, "node", {"self.pressed"});
        if (listener) deliveries.listen(listener, "listener", {"self.pressed"});
    }
    // Reads the debounce flag from the owner itself. The cast is not checked, so the group has to
    // be a node with dynamic properties.
    bool recentlyPressed() {
        return dynamic_cast<engine::CCBDynamicProperties*>(group)->getBoolProperty("isRecentlyPressed");
    }

    TouchScreen* screen = nullptr;
    NQPressableNode* bottle = nullptr;
    NQPressableNode* ok = nullptr;
    engine::Node* label = nullptr;
    engine::Node* group = nullptr;
    Deliveries deliveries;
};

TEST_F(PressableNodeTest, TheFamilyOfAnEventWithAndWithoutASpecificTarget) {
    engine::Node* target = bottle->getChildren()[1];
    listenToFamily("bottle", bottle, label);
    deliveries.listen(target, "target", {"bottle.pressed.specific", "pressed.specific"});

    bottle->postNotifications("pressed", nullptr, nullptr);
    EXPECT_EQ(deliveries.lines(), (std::vector<std::string>{"all bottle.pressed", "all tool.pressed",
                                                            "node self.pressed", "listener self.pressed"}));
    for (const auto& d : deliveries.list) {
        // Cuts the listener's label off: "all bottle.pressed" leaves "bottle.pressed". Each member
        // of the family must carry its own name as notificationId, which can be compared now
        // because it was copied at delivery.
        EXPECT_EQ(d.notificationId, d.line.substr(d.line.find(' ') + 1));
        EXPECT_EQ(d.toolId, "bottle");
        EXPECT_EQ(d.toolObj, bottle);
    }

    deliveries.list.clear();
    engine::Dictionary* extra = engine::Dictionary::create();
    // The caller's own "toolId" is planted to collide with the one the node adds; "bottle" has to
    // win in all six deliveries.
    extra->setObject(engine::String::create("mine"), "toolId");
    extra->setObject(engine::String::create("x"), "more");
    bottle->postNotifications("pressed", target, extra);
    EXPECT_EQ(deliveries.lines(),
              (std::vector<std::string>{"all bottle.pressed", "all tool.pressed", "node self.pressed",
                                        "listener self.pressed", "target bottle.pressed.specific",
                                        "target pressed.specific"}));
    for (const auto& d : deliveries.list) EXPECT_EQ(d.toolId, "bottle") << "the family's keys win over extra's";
}

TEST_F(PressableNodeTest, ANodeNamedByIdNeedsNoToolIdAndANamelessOneIsLoggedOnce) {
    auto* panel = dynamic_cast<NQPressableLayerColor*>(NQLayer::getChildByProperty(screen->getView(), "id", "panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getToolId(), "panel");
    // The nameless node cannot be looked up, so it is taken as the view's last child and has to
    // stay last in the file.
    auto* nameless = dynamic_cast<NQPressableNode*>(screen->getView()->getChildren().back());
    ASSERT_NE(nameless, nullptr);
    // With an empty identifier the first name of the family shrinks to ".pressed"; the press is
    // posted all the same.
    deliveries.listen(&deliveries, "all", {".pressed", "tool.pressed"});
    tap({720, 420});
    tap({720, 420});
    EXPECT_EQ(deliveries.lines(),
              (std::vector<std::string>{"all .pressed", "all tool.pressed", "all .pressed", "all tool.pressed"}));
    EXPECT_TRUE(alerts.empty());
    // Counts the matching log lines, each match adding 1. Two taps must give one line, so the node
    // has to remember that it has complained.
    int lines = 0;
    for (const androidlog::Line& line : androidlog::lines()) {
        lines += line.text.find("\"toolId\" or \"id\" on node with position 700,400") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(PressableNodeTest, WithoutAHandlerAPressPostsTheWholeFamilyAndTheBeganAndEndedNames) {
    listenToFamily("bottle", bottle, label);
    deliveries.listen(&deliveries, "all", {"bottleTouched", "bottleReleased"});
    // The order matters: the began name comes with the touch, then at the release the pressed
    // family, and the ended name last.
    began(1, {120, 420});
    moved(1, {900, 700});
    ended(1, {900, 700});
    EXPECT_EQ(deliveries.lines(),
              (std::vector<std::string>{"all bottleTouched", "all bottle.pressed", "all tool.pressed",
                                        "node self.pressed", "listener self.pressed", "all bottleReleased"}))
        << "a claimed touch that ends outside still presses";
    EXPECT_EQ(screen->toolTouches, std::vector<std::string>{"bottle"});
}

TEST_F(PressableNodeTest, AHandlerRunsAndOnlyTheNodesOwnPressedIsPosted) {
    listenToFamily("ok", ok, nullptr);
    // The general "tool.pressed" is listened for as well, so its absence below shows that a
    // handler replaces the wider family.
    tap({120, 120});
    EXPECT_EQ(screen->handled, std::vector<std::string>{"ok"}) << "okPressed, found from the tool identifier";
    EXPECT_EQ(screen->senders, std::vector<engine::Object*>{ok});
    EXPECT_EQ(deliveries.lines(), (std::vector<std::string>{"all ok.pressed", "node self.pressed"}));
    EXPECT_TRUE(screen->toolTouches.empty()) << "a node with a handler does not ask the screen";
}

TEST_F(PressableNodeTest, AMisspelledHandlerIsLoggedAndThePressPostsTheFamily) {
    // Checked before any touch: the complaint about the missing handler comes while the screen is
    // being opened.
    EXPECT_TRUE(logged("Tool has property menuHandler=cupPresed but no matching handling in code - check for typos "
                       "or call dev team!!!"));
    deliveries.listen(&deliveries, "all", {"cup.pressed", "tool.pressed"});
    tap({320, 420});
    EXPECT_EQ(deliveries.lines(), (std::vector<std::string>{"all cup.pressed", "all tool.pressed"}));
    EXPECT_TRUE(screen->handled.empty());
}

// The 0.5 s count from the first tap. At 0.2 s "soap" is ignored although it was never pressed
// itself; at 0.2 + 0.31 = 0.51 s the flag is down and it presses. That press raises the flag
// again, as the last check shows.
TEST_F(PressableNodeTest, TheDebounceCoversEveryButtonUnderItsOwner) {
    tap({120, 120});
    frame(0.2f);
    tap({320, 120});
    EXPECT_EQ(screen->handled, std::vector<std::string>{"ok"}) << "within 0.5 s nothing under the owner presses";
    frame(0.31f);
    tap({320, 120});
    EXPECT_EQ(screen->handled, (std::vector<std::string>{"ok", "soap"}));
    EXPECT_TRUE(recentlyPressed());
}

TEST_F(PressableNodeTest, AButtonLeavingTheStageClearsTheDebounceItStarted) {
    tap({120, 120});
    // Held by the test, because the button goes back into the group further down and must survive
    // being off stage.
    ok->retain();
    ok->removeFromParent();
    tap({320, 120});
    EXPECT_EQ(screen->handled, (std::vector<std::string>{"ok", "soap"}))
        << "the flag does not stay set with no timer left to clear it";
    group->addChild(ok);
    ok->release();
    // Outlasts the debounce that the press on "soap" started. Otherwise that flag would swallow
    // the next tap on "ok".
    frame(0.6f);
    tap({120, 120});
    EXPECT_EQ(screen->handled.back(), "ok") << "back on stage, it presses again";
}

TEST_F(PressableNodeTest, ADelayedHandlerRunsLaterButThePressIsPostedAtOnce) {
    auto* late = find<NQPressableNode>(screen, "late");
    listenToFamily("late", late, nullptr);
    tap({520, 120});
    EXPECT_TRUE(screen->handled.empty());
    EXPECT_EQ(deliveries.lines(), (std::vector<std::string>{"all late.pressed", "node self.pressed"}));
    // Brackets the handler's delay between 0.2 s and 0.31 s. The handler of "late" is the one that
    // records "ok".
    frame(0.2f);
    EXPECT_TRUE(screen->handled.empty());
    frame(0.11f);
    EXPECT_EQ(screen->handled, std::vector<std::string>{"ok"});
}

TEST_F(PressableNodeTest, ADelayedHandlerOfANodeThatLeftIsNotCalled) {
    auto* late = find<NQPressableNode>(screen, "late");
    tap({520, 120});
    // The handler is still pending when its node goes. The 0.6 s that follow exceed the delay, so
    // a call that was not cancelled would show up.
    late->removeFromParent();
    frames(3, 0.2f);
    EXPECT_TRUE(screen->handled.empty());
}

TEST_F(PressableNodeTest, UntouchEndsTheTouchWithoutAPress) {
    listenToFamily("bottle", bottle, label);
    deliveries.listen(&deliveries, "all", {"bottleReleased"});
    began(1, {120, 420});
    // The ended name is posted right here, once. The move and the release that follow belong to a
    // touch the node has given up, so they add nothing.
    bottle->untouch();
    moved(1, {130, 420});
    ended(1, {130, 420});
    EXPECT_EQ(deliveries.lines(), std::vector<std::string>{"all bottleReleased"});

    began(2, {120, 120});
    // Same for a node with a handler: it does not run, yet the touch counts as released and the
    // owner's flag goes up.
    ok->untouch();
    ended(2, {120, 120});
    EXPECT_TRUE(screen->handled.empty());
    EXPECT_TRUE(recentlyPressed()) << "the release still starts the debounce";
}

TEST_F(PressableNodeTest, ACancelledTouchPressesNothingAndClearsTheDebounce) {
    listenToFamily("ok", ok, nullptr);
    // The flag is raised by hand, with no timer behind it, so the cancel has to be what lowers it.
    dynamic_cast<engine::CCBDynamicProperties*>(group)->setProperty("isRecentlyPressed", true);
    began(1, {120, 120});
    screen->cancelAllTouches();
    // Two short frames give the cancel time to take effect. At 0.04 s in all they are far below
    // the 0.5 s debounce.
    frames(2, 0.02f);
    // The finger lifts after the cancel; this late end must not turn into a press.
    ended(1, {120, 120});
    EXPECT_TRUE(screen->handled.empty());
    EXPECT_TRUE(deliveries.list.empty());
    EXPECT_FALSE(recentlyPressed());
}

TEST_F(PressableNodeTest, AColourLayerButtonPresses) {
    deliveries.listen(&deliveries, "all", {"panel.pressed"});
    tap({520, 420});
    EXPECT_EQ(deliveries.lines(), std::vector<std::string>{"all panel.pressed"});
}

TEST_F(PressableNodeTest, TheRightAndTopEdgesOfTheContentAreOutsideTheNode) {
    const engine::Size size = bottle->getContentSize();
    // Sizes above 1 keep the cases apart: width - 1 is then a point inside the node and different
    // from the origin.
    ASSERT_GT(size.width, 1);
    ASSERT_GT(size.height, 1);
    const struct {
        Point local;
        bool inside;
    } cases[] = {
        {{0, 0}, true},
        {{size.width - 1, size.height - 1}, true},
        {{size.width, size.height / 2}, false},
        {{size.width / 2, size.height}, false},
        {{-1, size.height / 2}, false},
    };
    for (const auto& c : cases) {
        engine::Touch touch(5);
        // The local point goes through world space, so the node has to convert it back. The area
        // is half open: 0 belongs to it, the full width or height does not.
        const Point world = bottle->convertToWorldSpace(c.local);
        touch.setLocations(world, world);
        EXPECT_EQ(bottle->_isNodeTouched(&touch), c.inside) << c.local.x << "," << c.local.y;
    }
}

TEST_F(PressableNodeTest, OutsideAScreenANodeRegistersNothingAndClaimsNoTouch) {
    NQPressableNode* loose = NQPressableNode::create();
    loose->setProperty("toolId", "loose");
    m_scene->addChild(loose);
    // The touch is null, so the refusal has to come from the missing screen and not from where the
    // finger is.
    EXPECT_FALSE(loose->touchBegan(nullptr, nullptr));
    loose->removeFromParent();
}

} // namespace
