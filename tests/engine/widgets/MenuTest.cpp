// Menus: which item a finger presses, and when an item's callback runs.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An image item that writes what happens to it into a journal.
class JournalItem : public MenuItemImage {
public:
    // The pressed sprite reuses the normal sprite's texture, so the two pictures look alike and a
    // test has to tell them apart by visibility. The item comes back autoreleased: the caller
    // keeps it by adding it to a parent, as SetUp does with the menu.
    static JournalItem* create(std::vector<std::string>& journal, const std::string& name, const Point& at) {
        auto* item = new JournalItem(journal, name);
        Sprite* normal = Sprite::createWithTexture(enginetest::textureOf(enginetest::Pixels(10 * 10 * 4, 255), 10, 10));
        Sprite* pressed = Sprite::createWithTexture(normal->getTexture());
        // The journal is captured by reference so that entries reach the fixture's vector. The
        // name is copied, because the parameter may refer to a temporary string made from a
        // literal such as "A" that is gone when the callback runs.
        item->initWithNodes(normal, pressed, nullptr, nullptr,
                            [&journal, name](Object*) { journal.push_back(name + ":callback"); });
        item->setPosition(at);
        item->autorelease();
        return item;
    }
    // Writes its entry before calling the base class, so the journal keeps the order in which the
    // calls arrive.
    void selected() override {
        m_journal.push_back(m_name + ":selected");
        MenuItemImage::selected();
    }
    void unselected() override {
        m_journal.push_back(m_name + ":unselected");
        MenuItemImage::unselected();
    }

private:
    JournalItem(std::vector<std::string>& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    std::vector<std::string>& m_journal;
    std::string m_name;
};

// A layer below the menu that reports the touches it is offered.
class Underneath : public Layer {
public:
    explicit Underneath(std::vector<std::string>& journal) : m_journal(journal) {}
    // Returning false leaves the touch unclaimed, so a press that gets past the menu adds this one
    // entry and its later phases add none.
    bool onTouchBegan(Touch*, TouchEvent*) override {
        m_journal.push_back("underneath:began");
        return false;
    }

private:
    std::vector<std::string>& m_journal;
};

class MenuTest : public enginetest::EngineTest {
protected:
    // The layer goes into the scene before the menu and so lies below it: it hears of a press when
    // the menu has let it pass. C and D stand beside the two usable items, one disabled and one
    // hidden.
    void SetUp() override {
        enginetest::EngineTest::SetUp();
        Scene* scene = Scene::create();
        auto* under = new Underneath(journal);
        under->init();
        under->setTouchMode(TouchMode::OneByOne);
        under->setTouchEnabled(true);
        under->autorelease();
        scene->addChild(under);
        a = JournalItem::create(journal, "A", {20, 20});
        b = JournalItem::create(journal, "B", {50, 20});
        JournalItem* disabled = JournalItem::create(journal, "C", {80, 20});
        disabled->setEnabled(false);
        JournalItem* hidden = JournalItem::create(journal, "D", {110, 20});
        hidden->setVisible(false);
        menu = Menu::createWithItems({a, b, disabled, hidden});
        // With the menu at the origin, item positions and touch coordinates agree: the item placed
        // at (50, 20) is hit by a touch at (50, 20).
        menu->setPosition(0, 0);
        scene->addChild(menu);
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
    }
    void touch(TouchPhase phase, float x, float y) {
        Director::instance().getOpenGLView()->sendTouch(phase, 1, Point{x, y});
    }

    std::vector<std::string> journal;
    JournalItem* a = nullptr;
    JournalItem* b = nullptr;
    Menu* menu = nullptr;
};

struct Step {
    TouchPhase phase;
    float x, y;
};

struct MenuCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> journal;
};

// Traced for a slide from A to B: Began at (20, 20) selects A, Moved to (50, 24) unselects A
// before it selects B, and Ended unselects B before its callback runs.
TEST_F(MenuTest, PressesSelectMoveUnselectAndOnlyEndedActivates) {
    using P = TouchPhase;
    // The case that moves off goes on from x 35 to 36 to show that a second move outside adds no
    // second unselected entry.
    const MenuCase cases[] = {
        {"press and release on an item",
         {{P::Began, 21, 19}, {P::Ended, 22, 20}},
         {"A:selected", "A:unselected", "A:callback"}},
        {"moving off unselects, release activates nothing",
         {{P::Began, 20, 20}, {P::Moved, 35, 20}, {P::Moved, 36, 20}, {P::Ended, 36, 20}},
         {"A:selected", "A:unselected"}},
        {"moving onto another item switches to it",
         {{P::Began, 20, 20}, {P::Moved, 50, 24}, {P::Ended, 50, 24}},
         {"A:selected", "A:unselected", "B:selected", "B:unselected", "B:callback"}},
        {"moving back onto the item selects it again",
         {{P::Began, 20, 20}, {P::Moved, 35, 20}, {P::Moved, 24, 24}, {P::Ended, 24, 24}},
         {"A:selected", "A:unselected", "A:selected", "A:unselected", "A:callback"}},
        {"cancelled never activates", {{P::Began, 20, 20}, {P::Cancelled, 20, 20}}, {"A:selected", "A:unselected"}},
        {"a disabled item is passed over", {{P::Began, 80, 20}, {P::Ended, 80, 20}}, {"underneath:began"}},
        {"a hidden item is passed over", {{P::Began, 110, 20}, {P::Ended, 110, 20}}, {"underneath:began"}},
        {"off every item the touch goes on", {{P::Began, 35, 20}, {P::Ended, 35, 20}}, {"underneath:began"}},
    };
    // The cases share one menu, so each must finish its touch with Ended or Cancelled and start
    // from an empty journal.
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        for (const Step& s : c.steps) touch(s.phase, s.x, s.y);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
    }
}

// releasePress unselects the item at once but keeps following the finger, so tracking ends with
// Ended and the callback stays out of the journal.
TEST_F(MenuTest, ReleasedPressActivatesNothingOnEnded) {
    touch(TouchPhase::Began, 20, 20);
    menu->releasePress();
    EXPECT_TRUE(menu->isTracking());
    touch(TouchPhase::Ended, 20, 20);
    EXPECT_FALSE(menu->isTracking());
    EXPECT_EQ(journal, (std::vector<std::string>{"A:selected", "A:unselected"}));
}

TEST_F(MenuTest, PressedItemShowsItsSelectedImage) {
    touch(TouchPhase::Began, 20, 20);
    EXPECT_EQ(menu->getSelectedItem(), a);
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    touch(TouchPhase::Ended, 20, 20);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_FALSE(a->getSelectedImage()->isVisible());
}

// A is itself visible and under the finger, so the single entry shows that the menu's own
// visibility decides.
TEST_F(MenuTest, HiddenMenuTakesNoTouches) {
    menu->setVisible(false);
    touch(TouchPhase::Began, 20, 20);
    touch(TouchPhase::Ended, 20, 20);
    EXPECT_EQ(journal, (std::vector<std::string>{"underneath:began"}));
}

TEST_F(MenuTest, OnlyMenuItemsCanBeAdded) {
    const std::size_t before = menu->getChildrenCount();
    menu->addChild(Sprite::create());
    EXPECT_EQ(menu->getChildrenCount(), before);
}

} // namespace
