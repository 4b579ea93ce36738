/*
 * Builds progress views from key and value settings and checks what a player would see and hear:
 * bar percentage, icon and item positions, label text and colour, opacity, textures and recorded
 * sounds. Settings go into a dictionary, the dictionary into a ProgressViewModel, and the model
 * into ProgressView::create, which picks the kind of view by progressViewType or returns null with
 * a reason. Tests then call setValue with a value and a duration. A duration of 0 shows its result
 * at once, while a longer one needs frames() to run before the end state can be checked. The last
 * test reads a model from property-list text and makes no view.
 */
#include "framework/common2d/ProgressView.h"
#include "core/qvzorb/QVDictionary.h"
#include "nqs/services/CMService.h"

#include "../FrameworkTest.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/LabelTTF.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/TextureCache.h>

namespace {

using Qv2dCommon::ProgressView;
using Qv2dCommon::ProgressViewModel;

// bar.png 40 x 10, icon.png 4 x 4, bar_back.png and alarm_back.png 40 x 10,
// pop.mp3 and hum.mp3 in the fixtures.
class ProgressViewTest : public FrameworkTest {
protected:
    // Numbers and flags go in as text here, so the model has to parse them. Only flat settings
    // fit; the achievements test builds its dictionary by hand because it needs a nested array.
    static ProgressViewModel* model(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        auto* config = engine::Dictionary::create();
        for (const auto& [key, value] : pairs) config->setObject(engine::String::create(value), key);
        return ProgressViewModel::create(config);
    }
    // Counts the recorded Java calls, so it is a running total: a test that expects one more sound
    // must allow for those already played.
    static std::size_t sounds() { return javatest::callsTo("EngineSound", "playEffectWithPitch").size(); }
    // Needs at least one recorded sound, as back() on an empty list is undefined. Callers search
    // the argument for a file name and do not compare it whole.
    static std::string lastSound() { return javatest::callsTo("EngineSound", "playEffectWithPitch").back().args[0]; }
};

} // namespace

TEST_F(ProgressViewTest, RefusesViewsThatCannotWorkWithTheirReason) {
    // The pairs are held in a vector, which owns them for as long as the table lives. model()
    // takes an initializer_list and so can't be given one, which is why the loop below fills its
    // own dictionary.
    struct Case {
        std::vector<std::pair<const char*, const char*>> config;
        std::string error;
    };
    // Each row meets the other requirements so that one rule decides the outcome. The achievements
    // row without an image, for example, sets showLabel to get past the general rule about label
    // and image and reach the stricter one for its type. A missing maxValue and a maxValue of 0
    // give the same reason.
    const std::vector<Case> cases = {
        {{{"maxValue", "10"}}, "Cant create a progress view without label and without progress image"},
        {{{"maxValue", "10"}, {"progressViewType", "timer"}},
         "Cant create a progress view without label and without progress image"},
        {{{"maxValue", "10"},
          {"progressBarImage", "bar.png"},
          {"progressBarIcon", "icon.png"},
          {"progressStyle", "clockwise"}},
         "Cant use progress bar icon in progress view with clockwise or counterClockwise styles"},
        {{{"maxValue", "10"},
          {"progressViewType", "achievements"},
          {"progressBarImage", "bar.png"},
          {"progressStyle", "counterClockwise"}},
         "Cant use achievements progress bar with clockwise or counterClockwise styles"},
        {{{"maxValue", "10"}, {"progressViewType", "achievements"}, {"showLabel", "1"}},
         "Cant use achievements progress bar icon without progress image"},
        {{{"maxValue", "3"},
          {"progressViewType", "discrete"},
          {"progressBarImage", "bar.png"},
          {"progressStyle", "clockwise"}},
         "Cant use live progress bar with clockwise or counterClockwise styles"},
        {{{"progressBarImage", "bar.png"}}, "Cant create a progress view without a maxValue above 0"},
        {{{"maxValue", "0"}, {"showLabel", "1"}}, "Cant create a progress view without a maxValue above 0"},
    };
    for (const Case& c : cases) {
        auto* config = engine::Dictionary::create();
        for (const auto& [key, value] : c.config) config->setObject(engine::String::create(value), key);
        EXPECT_EQ(ProgressView::create(ProgressViewModel::create(config)), nullptr) << c.error;
        // Read straight after the failed create, since the next failure replaces the message.
        EXPECT_EQ(ProgressView::getLastErrorMsg(), c.error);
    }
}

TEST_F(ProgressViewTest, APlainBarMovesItsIconAndLabel) {
    ProgressView* view = ProgressView::create(model({{"maxValue", "10"},
                                                     {"progressBarImage", "bar.png"},
                                                     {"progressBarIcon", "icon.png"},
                                                     {"progressStyle", "leftToRight"},
                                                     {"showLabel", "1"},
                                                     {"labelFontSize", "12"},
                                                     {"labelRedColor", "100"},
                                                     {"labelGreenColor", "50"}}));
    ASSERT_NE(view, nullptr) << ProgressView::getLastErrorMsg();
    m_scene->addChild(view);
    view->setPosition(engine::Point{100, 50});
    EXPECT_EQ(view->getStyleIndex(), 2);
    // Colours are set in per cent and cut down to whole bytes: 50 * 255 / 100 = 127.5 gives 127,
    // and the blue that was left out gives 0.
    EXPECT_EQ(view->getLabel()->getColor(), (engine::Color3B{255, 127, 0}));
    // The icon's place is measured from the middle of the bar. With a width of 40, value v of 10
    // puts it at -20 + 40 * v / 10: -20 when empty, 0 at 5 and 20 when full.
    EXPECT_EQ(view->getIcon()->getPosition(), (engine::Point{-20, 0}));
    view->setValue(5, 0);
    EXPECT_FLOAT_EQ(view->getProgressTimer()->getPercentage(), 50);
    EXPECT_EQ(view->getIcon()->getPosition(), (engine::Point{0, 0}));
    EXPECT_EQ(view->getLabel()->getString(), "5");
    // Unlike the icon's own position this includes where the view stands: (100, 50) plus the
    // icon's (0, 0).
    EXPECT_EQ(view->getProgressPosition(), (engine::Point{100, 50}));
    view->setValue(10, 1);
    // The frames have to outlast the one-second change, because the checks below want its end
    // state.
    frames(70);
    EXPECT_FLOAT_EQ(view->getProgressTimer()->getPercentage(), 100);
    EXPECT_NEAR(view->getIcon()->getPosition().x, 20, 1e-3);
}

TEST_F(ProgressViewTest, ADiscreteRowShowsItsItems) {
    ProgressView* view = ProgressView::create(model({{"progressViewType", "discrete"},
                                                     {"maxValue", "5"},
                                                     {"progressBarImage", "icon.png"},
                                                     {"progressStyle", "leftToRight"},
                                                     {"size", "10"},
                                                     {"winningSound", "pop.mp3"},
                                                     {"losingSound", "hum.mp3"}}));
    ASSERT_NE(view, nullptr) << ProgressView::getLastErrorMsg();
    m_scene->addChild(view);
    // The cast is unchecked and holds only because progressViewType is "discrete" in the settings
    // above.
    auto* discrete = static_cast<Qv2dCommon::DiscreteProgressView*>(view);
    const auto& items = discrete->getItems();
    // One item for each unit of maxValue. This is an ASSERT because the lines below index the
    // items.
    ASSERT_EQ(items.size(), 5u);
    // 10 % of 1024 points: 102.4, the outer items' centres 2 points in.
    EXPECT_NEAR(items[0]->getPosition().x, -49.2f, 1e-3);
    // Mirrors the first item, so the row is centred on the view: 102.4 / 2 - 2 = 49.2.
    EXPECT_NEAR(items[4]->getPosition().x, 49.2f, 1e-3);
    view->setValue(3, 0);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i]->isVisible(), i < 3) << i;
    const std::size_t before = sounds();
    EXPECT_EQ(before, 0u); // no sounds without a duration
    // Going from 3 to 5 gains two items, yet right after the call just one sound is recorded. Item
    // 4 is still fully transparent at this point and has to fade in.
    view->setValue(5, 0.5f);
    EXPECT_TRUE(items[3]->isVisible());
    EXPECT_EQ(items[4]->getOpacity(), 0);
    ASSERT_EQ(sounds(), 1u);
    EXPECT_NE(lastSound().find("pop.mp3"), std::string::npos);
    frames(40);
    EXPECT_EQ(items[4]->getOpacity(), 255);
    // No frame runs between these two calls, so the fade-out is still pending when the item is won
    // back. If it were left to finish, it could hide the item or leave it partly transparent.
    view->setValue(4, 0.2f);
    view->setValue(5, 0.2f); // back before the fade ended
    frames(30);
    EXPECT_TRUE(items[4]->isVisible());
    EXPECT_EQ(items[4]->getOpacity(), 255);
    // A negative value is ignored and not treated as 0, which would have hidden the first item
    // too.
    view->setValue(-1, 0); // nothing
    EXPECT_TRUE(items[0]->isVisible());
}

// A single item has no gaps between neighbours, so spacing worked out by dividing by the number of
// gaps would divide by zero. It must sit at the view's origin whatever the size.
TEST_F(ProgressViewTest, OneDiscreteItemIsCentred) {
    ProgressView* view = ProgressView::create(
        model({{"progressViewType", "discrete"}, {"maxValue", "1"}, {"progressBarImage", "icon.png"}, {"size", "50"}}));
    ASSERT_NE(view, nullptr);
    const auto& items = static_cast<Qv2dCommon::DiscreteProgressView*>(view)->getItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getPosition(), (engine::Point{0, 0}));
}

TEST_F(ProgressViewTest, TheTimerPulsesNearItsEnd) {
    ProgressView* view = ProgressView::create(model({{"progressViewType", "timer"},
                                                     {"maxValue", "10"},
                                                     {"progressBarImage", "bar.png"},
                                                     {"progressBarBackground", "bar_back.png"},
                                                     {"timerAlarmImage", "alarm_back.png"},
                                                     {"timerAlarmSound", "pop.mp3"},
                                                     {"timeToAnimateBeforeOver", "5"},
                                                     {"animateBeforeOver", "true"},
                                                     {"showLabel", "1"},
                                                     {"labelFontSize", "10"},
                                                     {"labelBlueColor", "100"},
                                                     {"alarmLabelRedColor", "100"},
                                                     {"alarmLabelGreenColor", "20"},
                                                     {"alarmLabelBlueColor", "3"}}));
    ASSERT_NE(view, nullptr) << ProgressView::getLastErrorMsg();
    m_scene->addChild(view);
    auto* timer = static_cast<Qv2dCommon::TimerProgressView*>(view);
    // Taken before any alarm, to check later that the same texture comes back.
    engine::Texture* normal = view->getBackground()->getTexture();
    // Textures are compared by pointer, so this must ask the cache for the same resolved path as
    // the view does.
    engine::Texture* alarm = engine::TextureCache::instance().addImage(NQS::CMService::lookForFile("alarm_back.png"));
    EXPECT_EQ(view->getLabel()->getString(), "10"); // starts full
    // 6 is still above timeToAnimateBeforeOver, so nothing starts, even with a duration.
    view->setValue(6, 0.6f);
    EXPECT_FALSE(timer->isAlarming());
    EXPECT_EQ(view->numberOfRunningActions(), 0u);
    // The limit itself counts: 5 already alarms. No frames run between the steps, so no pulse ends
    // and the running actions add up to 1, 2 and 3.
    for (int value : {5, 4, 3}) {
        view->setValue(value, 0.6f);
        EXPECT_TRUE(timer->isAlarming()) << value;
        EXPECT_EQ(view->getBackground()->getTexture(), alarm) << value;
        EXPECT_EQ(view->getLabel()->getColor(), (engine::Color3B{255, 51, 7})) << value; // per cent to bytes
        EXPECT_EQ(view->numberOfRunningActions(), static_cast<unsigned>(value == 5 ? 1 : 6 - value)) << value;
    }
    // One sound for each of the three alarming values and none for 6.
    EXPECT_EQ(sounds(), 3u);
    frames(20); // into the pulse: squeezed
    EXPECT_NE(view->getScaleX(), 1.0f);
    // Rising above the limit ends the alarm: the normal background and label colour return and the
    // pending pulses are stopped.
    view->setValue(8, 0);
    EXPECT_FALSE(timer->isAlarming());
    EXPECT_EQ(view->getBackground()->getTexture(), normal);
    EXPECT_EQ(view->getLabel()->getColor(), (engine::Color3B{0, 0, 255}));
    EXPECT_EQ(view->numberOfRunningActions(), 0u);
}

TEST_F(ProgressViewTest, AchievementMarksLightUpPastTheirGoals) {
    auto* config = engine::Dictionary::create();
    config->setObject(engine::String::create("achievements"), "progressViewType");
    config->setObject(engine::String::create("10"), "maxValue");
    config->setObject(engine::String::create("bar.png"), "progressBarImage");
    config->setObject(engine::String::create("leftToRight"), "progressStyle");
    auto* marks = engine::Array::create();
    auto* mark = engine::Dictionary::create();
    mark->setObject(engine::String::create("icon.png"), "image");
    mark->setObject(engine::String::create("bar_back.png"), "achievedImage");
    mark->setObject(engine::String::create("pop.mp3"), "achievedSound");
    mark->setObject(engine::String::create("hum.mp3"), "losingSound");
    mark->setObject(engine::String::create("5"), "goal");
    marks->addObject(mark);
    config->setObject(marks, "achievements");
    ProgressView* view = ProgressView::create(ProgressViewModel::create(config));
    ASSERT_NE(view, nullptr) << ProgressView::getLastErrorMsg();
    auto* achievements = static_cast<Qv2dCommon::AchievementsProgressView*>(view);
    ASSERT_EQ(achievements->getAchievements().size(), 1u);
    // A reference, so the checks after each setValue see the current state of the mark.
    const auto& data = achievements->getAchievements()[0];
    // The goal sets the place: -20 + 40 * 5 / 10 = 0.
    EXPECT_EQ(data.mark->getPosition(), (engine::Point{0, 0})); // halfway along the 40-point bar
    view->setValue(4, 0);
    EXPECT_FALSE(data.achieved);
    // Reaching the goal exactly is enough. The sound plays although the duration is 0, unlike in
    // the discrete row.
    view->setValue(5, 0);
    EXPECT_TRUE(data.achieved);
    // The width tells the images apart: icon.png is 4 wide, bar_back.png 40.
    EXPECT_EQ(data.mark->getContentSize().width, 40); // the achieved image
    EXPECT_NE(lastSound().find("pop.mp3"), std::string::npos);
    // Falling back below the goal takes the achievement away again and plays the losing sound.
    view->setValue(2, 0);
    EXPECT_FALSE(data.achieved);
    EXPECT_NE(lastSound().find("hum.mp3"), std::string::npos);
}

// The core's property-list reader gives the same model as the engine's
// dictionary: colours scaled from per cent, achievements in order.
TEST_F(ProgressViewTest, TheModelReadsTheCoresDictionaryToo) {
    // Numbers and flags are typed elements here, not strings as in the other tests, so the model
    // must accept both forms.
    const std::string text =
        "<plist><dict>"
        "<key>progressViewType</key><string>timer</string>"
        "<key>progressBarImage</key><string>bar.png</string>"
        "<key>progressStyle</key><string>topDown</string>"
        "<key>maxValue</key><integer>30</integer><key>size</key><integer>40</integer>"
        "<key>showLabel</key><true/><key>labelFontSize</key><integer>18</integer>"
        "<key>labelGreenColor</key><integer>50</integer>"
        "<key>alarmLabelRedColor</key><integer>100</integer>"
        "<key>alarmLabelBlueColor</key><integer>3</integer>"
        "<key>timeToAnimateBeforeOver</key><integer>5</integer><key>animateBeforeOver</key><true/>"
        "<key>winningSound</key><string>pop.mp3</string>"
        "<key>achievements</key><array>"
        "<dict><key>image</key><string>icon.png</string><key>goal</key><integer>10</integer></dict>"
        "<dict><key>achievedSound</key><string>hum.mp3</string><key>goal</key><integer>20</integer></dict>"
        "</array></dict></plist>";
    // Despite its name the call is given the text itself and its length, not a path.
    auto* config = qvzorb::QVDictionary::createWithContentsOfFile(text.c_str(), static_cast<unsigned>(text.size()));
    ASSERT_NE(config, nullptr);
    ProgressViewModel* m = ProgressViewModel::create(config);
    EXPECT_EQ(m->getProgressViewType(), "timer");
    EXPECT_EQ(m->getProgressBarImage(), "bar.png");
    EXPECT_EQ(m->getProgressStyle(), "topDown");
    EXPECT_EQ(m->getMaxValue(), 30);
    EXPECT_EQ(m->getSize(), 40);
    EXPECT_TRUE(m->getShowLabel());
    EXPECT_EQ(m->getLabelFontSize(), 18);
    EXPECT_EQ(m->getTimeToAnimateBeforeOver(), 5);
    EXPECT_TRUE(m->getAnimateBeforeOver());
    EXPECT_EQ(m->getWinningSound(), "pop.mp3");
    // Colours left out count as 0, and fractions are dropped as above: 3 per cent is 7.65 and
    // gives 7.
    EXPECT_EQ(m->getLabelColor(), (engine::Color3B{0, 127, 0}));
    EXPECT_EQ(m->getAlarmLabelColor(), (engine::Color3B{255, 0, 7}));
    // The entries fill in different keys, one an image and the other a sound, so neither key is
    // required for an entry to be kept.
    ASSERT_EQ(m->getAchievements().size(), 2u);
    EXPECT_EQ(m->getAchievements()[0].image, "icon.png");
    EXPECT_EQ(m->getAchievements()[0].goal, 10);
    EXPECT_EQ(m->getAchievements()[1].achievedSound, "hum.mp3");
    EXPECT_EQ(m->getAchievements()[1].goal, 20);
}
