/*
 * Opens a test screen from labels/labels.ccbi and checks how its labels take text from
 * notifications, shrink to a fit width and blend, and how colour layers and nine-patches come out
 * of the layout. Tests look views up by their "key" property with find and send text with post,
 * which wraps one value in a dictionary and notifies the screen. Expected scales follow from the
 * test font, in which a "W" is 100 wide and an "i" 20.
 */
#include "../FrameworkTest.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/labels/NQLabelTTF.h"
#include "framework/nodes/NQLayerColor.h"
#include "framework/nodes/NQScale9Sprite.h"

#include <engine/BlendFunc.h>
#include <engine/Integer.h>

namespace {

class Labels : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("labels/labels.ccbi");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use screen
        // without checking it again.
        ASSERT_NE(screen, nullptr);
        frame();
    }
    // Also gives null when the view with that key is of another type, so a non-null result
    // confirms the class the layout created.
    template <class T> T* find(const std::string& key) const {
        return dynamic_cast<T*>(NQLayer::getChildByProperty(screen->getView(), "key", key));
    }
    void post(const std::string& name, const std::string& key, engine::Object* value) const {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(value, key);
        screen->notify(name, payload);
    }
    void post(const std::string& name, const std::string& key, const std::string& value) const {
        post(name, key, engine::String::create(value));
    }

    TestScreen* screen = nullptr;
};

TEST_F(Labels, ATemplateIsFilledOnceThenTheWholeTextIsReplaced) {
    auto* level = find<NQLabelTTF>("level");
    auto* score = find<NQLabelBMFont>("score");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(score, nullptr);

    // The first payload fills the placeholder and gives "Level 7". No placeholder is left after
    // that, so the next payload replaces the whole text and "Level 8" never appears.
    post("miniGame.levelPassed", "levelText", "7");
    EXPECT_EQ(level->getString(), "Level 7");
    EXPECT_EQ(score->getString(), "WWWW") << "a payload without the named entry changes nothing";
    post("miniGame.levelPassed", "levelText", "8");
    EXPECT_EQ(level->getString(), "8");

    // Without "__" the payload text is the whole text; numbers show as text.
    post("score.changed", "score", engine::Integer::create(12));
    EXPECT_EQ(score->getString(), "12");
    post("score.changed", "score", "W Wi");
    EXPECT_EQ(score->getString(), "W Wi");

    // A payload without the entry the label names keeps the text.
    post("miniGame.levelPassed", "other", "9");
    EXPECT_EQ(level->getString(), "8");
}

TEST_F(Labels, ABitmapLabelShrinksToItsFitWidthOnlyWhenItsTextIsSet) {
    auto* score = find<NQLabelBMFont>("score");
    auto* wide = find<NQLabelBMFont>("wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(score->getContentSize().width, 400);
    EXPECT_FLOAT_EQ(score->getScaleX(), 1) << "entering the stage fits nothing";
    EXPECT_FLOAT_EQ(score->getFitWidth(), 200);

    // Both labels get the same text. When it is too wide, the two base factors shrink by one
    // ratio, which keeps the aspect: at 400 wide, score goes to 200 / 400 = 0.5 and wide from {2,
    // 1} to {1, 0.5}.
    struct Case {
        const char* text;
        float scaleX, scaleY;         // score: base scale 1
        float wideScaleX, wideScaleY; // wide: base scale {2, 1}
    };
    const Case cases[] = {
        {"WWWW", 0.5f, 0.5f, 1, 0.5f}, // 400 wide: shrinks, aspect kept
        {"Wi", 1, 1, 2, 1},            // 120 wide: the base scale comes back
        {"WWWWWWWW", 0.25f, 0.25f, 0.5f, 0.25f},
        {"", 1, 1, 2, 1}, // nothing to show: the base scale
        {"WW", 1, 1, 2, 1},
    };
    // The order matters: the labels carry their scale from one case to the next, so "Wi" after
    // "WWWW" shows that fitting starts from the base scale, not from the shrunk one. "WW" is
    // exactly 200 wide and does not shrink.
    for (const Case& c : cases) {
        score->setString(c.text);
        wide->setString(c.text);
        EXPECT_FLOAT_EQ(score->getScaleX(), c.scaleX) << c.text;
        EXPECT_FLOAT_EQ(score->getScaleY(), c.scaleY) << c.text;
        EXPECT_FLOAT_EQ(wide->getScaleX(), c.wideScaleX) << c.text;
        EXPECT_FLOAT_EQ(wide->getScaleY(), c.wideScaleY) << c.text;
    }

    // Characters the font cannot show are dropped before fitting.
    score->setString("W\xc3\xa9WWWxW");
    EXPECT_EQ(score->getString(), "WWWWW");
    EXPECT_FLOAT_EQ(score->getScaleX(), 0.4f);

    // A label without a fit width keeps its scale.
    auto* free = find<NQLabelBMFont>("free");
    free->setString("WWWWWWWW");
    EXPECT_FLOAT_EQ(free->getScaleX(), 1);
}

TEST_F(Labels, AShrunkLabelBackOnStageKeepsItsFirstBaseScale) {
    auto* score = find<NQLabelBMFont>("score");
    score->setString("WWWW");
    ASSERT_FLOAT_EQ(score->getScaleX(), 0.5f);
    // Removal gives up the parent's reference, so the label is held across the gap until the view
    // owns it again.
    score->retain();
    score->removeFromParent(false);
    screen->getView()->addChild(score);
    score->release();
    // The label came back on stage at scale 0.5. Had entering taken that as the new base, a short
    // text would stay at 0.5 instead of returning to 1.
    score->setString("W");
    EXPECT_FLOAT_EQ(score->getScaleX(), 1);
    EXPECT_FLOAT_EQ(score->getScaleY(), 1);
}

TEST_F(Labels, BitmapLabelsBlendAsPremultipliedUnlessTheyKeepTheirOwn) {
    // Premultiplied colours already contain their alpha, so the source factor is one.
    EXPECT_EQ(find<NQLabelBMFont>("score")->getBlendFunc(),
              (engine::BlendFunc{engine::blend::kOne, engine::blend::kOneMinusSrcAlpha}));
    EXPECT_EQ(find<NQLabelBMFont>("wide")->getBlendFunc(), engine::kBlendAlpha);
}

TEST_F(Labels, ColourLayersAndNinePatchesKeepTheirKindAndProperties) {
    auto* shade = find<NQLayerColor>("shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(shade->getOpacity(), 128);
    EXPECT_EQ(shade->getContentSize(), (engine::Size{50, 40}));

    auto* patch = find<NQScale9Sprite>("frame");
    ASSERT_NE(patch, nullptr);
    EXPECT_NE(patch->getSourceSprite(), nullptr);
    EXPECT_EQ(patch->getPreferredSize(), (engine::Size{60, 30}));
    // The original size is that of the 4 x 4 picture, and setting a preferred size must leave it
    // unchanged.
    EXPECT_EQ(patch->getOriginalSize(), (engine::Size{4, 4}));
}

} // namespace
