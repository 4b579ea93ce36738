// The finger steps touch by touch: what a drag and a rub hand the engine's
// touch dispatcher, and which node a name finds (an outlet of a screen, a
// "name" property, never a hidden node).
#include "GameVerbs.h"

#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/NinePatchSprite.h>
#include <engine/EngineReset.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/Touch.h>
#include <engine/TouchDelegate.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One entry per touch phase. The finger and position are copied out at the call, so an entry keeps
// where the touch was then, whatever later moves do.
struct Seen {
    char phase; // b, m, e, c
    int finger;
    float x, y;
};

// Claims every touch and writes down its phases.
class Recorder : public engine::TouchDelegate {
public:
    // The comma records the touch first and then returns true, which claims it; the drag and rub
    // tests need the later phases to arrive here.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent*) override { return note('b', touch), true; }
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent*) override { note('m', touch); }
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent*) override { note('e', touch); }
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent*) override { note('c', touch); }
    std::vector<Seen> seen;

private:
    void note(char phase, engine::Touch* touch) {
        seen.push_back({phase, touch->getId(), touch->getLocation().x, touch->getLocation().y});
    }
};

class Screen : public NQViewController {
public:
    // Registers the address of m_thing under the name "_thing", so a later outlet assignment by
    // that name fills the field.
    Screen() { addOutlet("_thing", &m_thing); }
    std::string getLocationName() const override { return "test"; }
    bool isBackgroundMusicOff() const override { return true; }
    engine::Node* m_thing = nullptr;
};

class GameVerbsTest : public testing::Test {
protected:
    // Each test starts from a reset engine with a 768 x 1024 view, the size the rub's stroke
    // length is worked out from. The zero-length frame is run on the director directly, so
    // m_frames stays 0.
    void SetUp() override {
        engine::resetEngineForTests();
        engine::Director& director = engine::Director::instance();
        director.setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
        m_scene = engine::Scene::create();
        director.runWithScene(m_scene);
        director.mainLoop(0);
        director.getTouchDispatcher()->addTargetedDelegate(&m_recorder, 0, true);
    }
    // The dispatcher was given a pointer to m_recorder, a member of this fixture, so it is taken
    // off before the fixture is destroyed.
    void TearDown() override {
        engine::Director::instance().getTouchDispatcher()->removeDelegate(&m_recorder);
        engine::resetEngineForTests();
        if (m_null != nullptr) std::fclose(m_null);
    }

    // Members are initialised in the order they are declared: m_out takes m_null and m_verbs takes
    // m_out, so these lines can't be reordered.
    std::FILE* m_null = std::fopen("/dev/null", "w");
    host::Transcript m_out{m_null};
    int m_frames = 0;
    // The verbs run their frames through this callback. Each is 1/60 s and is counted, so a test
    // can check how long a step took: 0.05 s is 3 frames.
    host::GameVerbs m_verbs{m_out, [this](int count) {
                                for (int i = 0; i < count; ++i, ++m_frames)
                                    engine::Director::instance().mainLoop(1.0f / 60);
                                return true;
                            }};
    Recorder m_recorder;
    engine::Scene* m_scene = nullptr;
};

TEST_F(GameVerbsTest, ADragIsOneTouchThatReachesEachPointInTurnWithFramesBetweenMoves) {
    ASSERT_TRUE(m_verbs.drag({100, 100}, {{200, 100}, {200, 300}}));
    const std::vector<Seen>& seen = m_recorder.seen;
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, 'b');
    EXPECT_FLOAT_EQ(seen.front().x, 100);
    EXPECT_EQ(seen.back().phase, 'e');
    EXPECT_FLOAT_EQ(seen.back().x, 200);
    EXPECT_FLOAT_EQ(seen.back().y, 300);
    // Three frames (0.05 s) a leg, a move after each.
    EXPECT_EQ(m_frames, 6);
    std::vector<std::pair<float, float>> moves;
    for (const Seen& s : seen) {
        EXPECT_EQ(s.finger, 0);
        if (s.phase == 'm') moves.emplace_back(s.x, s.y);
    }
    ASSERT_EQ(moves.size(), 6u);
    // Moves 0 to 2 are the first leg and 3 to 5 the second. The pairs are compared exactly, so a
    // leg's last move must land on its point without rounding drift.
    EXPECT_EQ(moves[2], std::make_pair(200.0f, 100.0f)) << "the first point is reached before turning";
    EXPECT_EQ(moves[5], std::make_pair(200.0f, 300.0f));
    // The first of three equal parts of the way from 100 to 200, about 133.3.
    EXPECT_FLOAT_EQ(moves[0].first, 100 + 100.0f / 3);
}

TEST_F(GameVerbsTest, ARubGoesToTheTargetThenBackAndForthByATenthOfTheWindow) {
    ASSERT_TRUE(m_verbs.rub({50, 50}, {300, 400}, 2));
    std::vector<float> turns; // the x of the move that ends each leg
    const std::vector<Seen>& seen = m_recorder.seen;
    int moves = 0;
    for (const Seen& s : seen) {
        if (s.phase != 'm') continue;
        // With three moves a leg, every third one ends a leg.
        if (++moves % 3 == 0) turns.push_back(s.x);
        // The first three moves come down from the tool at y 50 to the target at y 400, so they
        // are exempt.
        EXPECT_TRUE(moves <= 3 || s.y == 400) << "strokes stay on the target's row";
    }
    // A tenth of 768 is 76.8, so the strokes turn at 300 + 76.8 and 300 - 76.8. Two strokes make
    // four turns, between the arrival at 300 and the return to it.
    EXPECT_EQ(turns, (std::vector<float>{300, 376.8f, 223.2f, 376.8f, 223.2f, 300}));
    EXPECT_EQ(seen.back().phase, 'e');
    int began = 0;
    for (const Seen& s : seen) began += s.phase == 'b';
    EXPECT_EQ(began, 1) << "one touch from the tool's first press to the end";
}

TEST_F(GameVerbsTest, ANameFindsAScreensOutletOrANamedNodeButNoHiddenOne) {
    NQLayer* view = NQLayer::create();
    auto* screen = new Screen();
    view->setViewController(screen);
    screen->setView(view);
    // Drops the test's own reference. The screen is used again below, so from here on the view has
    // to keep it alive.
    screen->release();
    m_scene->addChild(view);
    engine::Node* thing = engine::Node::create();
    thing->setContentSize(engine::Size{20, 40});
    thing->setPosition(engine::Point{100, 200});
    view->addChild(thing);
    ASSERT_TRUE(screen->onAssignCCBMemberVariable(screen, "_thing", thing));

    engine::Point at;
    ASSERT_TRUE(m_verbs.findByName("_thing", &at));
    // The point found is the node's middle: 100 + 20 / 2 and 200 + 40 / 2.
    EXPECT_FLOAT_EQ(at.x, 110);
    EXPECT_FLOAT_EQ(at.y, 220);
    EXPECT_FALSE(m_verbs.findByName("_nothing", &at));
    thing->setVisible(false);
    EXPECT_FALSE(m_verbs.findByName("_thing", &at)) << "a hidden outlet is not touched";
    // Shown again, so that the next check fails on the parent's scale alone.
    thing->setVisible(true);
    view->setScale(0);
    EXPECT_FALSE(m_verbs.findByName("_thing", &at)) << "nor one under a flattened parent";
}

// An edit box that reports its delegate's calls.
class TypedBox : public engine::EditBoxDelegate {
public:
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override { seen.push_back("changed " + text); }
    void editBoxReturn(engine::EditBox* box) override { seen.push_back("return " + box->getText()); }
    void editBoxEditingDidEnd(engine::EditBox* box) override { seen.push_back("ended " + box->getText()); }
    std::vector<std::string> seen;
};

TEST_F(GameVerbsTest, TypeReplacesTheTextOfTheOpenKeyboardAndPressesReturn) {
    engine::EditBox* box = engine::EditBox::create(engine::Size{200, 40}, engine::NinePatchSprite::create());
    ASSERT_NE(box, nullptr);
    TypedBox delegate;
    box->setDelegate(&delegate);
    // Text to be replaced: typing that appended would leave "MibbiPip".
    box->setText("Mibbi");
    m_scene->addChild(box);
    EXPECT_FALSE(m_verbs.type("Pip")) << "no keyboard is open";
    EXPECT_EQ(box->getText(), "Mibbi");
    box->touchDownAction();
    ASSERT_TRUE(box->isKeyboardOpen());
    EXPECT_TRUE(m_verbs.type("Pip"));
    EXPECT_EQ(box->getText(), "Pip");
    EXPECT_FALSE(box->isKeyboardOpen()) << "the return key closes it";
    // One change with the whole word, not one per letter, then return, then the end of editing.
    // The last two read the box itself, so its text must be set before they are called.
    EXPECT_EQ(delegate.seen, (std::vector<std::string>{"changed Pip", "return Pip", "ended Pip"}));
    // The box stays in the scene after this local delegate is gone, so the pointer is cleared
    // first.
    box->setDelegate(nullptr);
}

} // namespace
