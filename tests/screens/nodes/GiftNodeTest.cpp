/*
 * Takes a gift box through countdown, opening, payout and re-arming by changing what the pet model
 * answers and then polling the box, either directly with tick or by running frames. The results
 * are read from the box's getters and from child nodes found by tag. The model's list of seconds
 * stands for successive gifts: scheduling a gift drops the front entry unless it is the last, so
 * the text on the countdown tells which gift the box is showing.
 */
#include "PetNodesTest.h"

#include "framework/LayoutClasses.h"
#include "framework/widgets/NQProgressBar.h"
#include "screens/nodes/GiftNode.h"

#include <engine/LabelBMFont.h>
#include <engine/ProgressTimer.h>

#include <algorithm>

namespace petnodes {
namespace {

class Gift : public PetNodesTest {
protected:
    // Called by openScreen before the layout is read, so m_gift is filled during loading; the
    // helpers below need it set.
    void bindOutlets(PetNodesScreen& s) override { s.addOutlet("m_gift", &m_gift); }
    // The gift screen with the model answering seconds.
    GiftNode* openGift(std::vector<int> seconds = {3600}) {
        // Set before the screen opens, so the first poll already sees it. The list must not be
        // empty, because the model answers with its front entry.
        model.giftSeconds = std::move(seconds);
        screen = openScreen("gift.ccbi");
        EXPECT_NE(m_gift, nullptr);
        return m_gift;
    }
    engine::Node* countdown() const { return m_gift->getChildByTag(1); }
    std::string countdownText() const {
        return dynamic_cast<engine::LabelBMFont*>(countdown()->getChildByTag(2))->getString();
    }
    NQProgressBar* bar() const { return dynamic_cast<NQProgressBar*>(m_gift->getChildByTag(4)); }

    PetNodesScreen* screen = nullptr;
    GiftNode* m_gift = nullptr;
};

TEST_F(Gift, TheBoxIsALayoutClassInItsPlaceInTheList) {
    // Registered by the gift box's own source when the library loaded, and
    // kept there by the test reset.
    const std::vector<std::string> names = LayoutClasses::registeredNames();
    const auto gift = std::find(names.begin(), names.end(), "GiftNode");
    ASSERT_NE(gift, names.end());
    // The neighbours pin the position in the list; the assertion above must come first, since the
    // end iterator has no element to compare.
    EXPECT_EQ(*(gift - 1), "NQDressUpTextureSprite");
    EXPECT_EQ(*(gift + 1), "NQLabelTTF");
    EXPECT_EQ(std::count(names.begin(), names.end(), "GiftNode"), 1);
    LayoutClasses::resetForTests();
    EXPECT_EQ(LayoutClasses::registeredNames(), names);

    ASSERT_NE(openGift(), nullptr);
    EXPECT_EQ(m_gift->getGameCharacter(), &model);
    EXPECT_EQ(GiftNode::getReadyAnimation(), "giftReady");
}

TEST_F(Gift, TheCountdownReadsHoursOnlyWhenThereAreAny) {
    // 3725 is 1 h, 2 min and 5 s, hence 1:02:05; 65 has no full hour, so the hour field is dropped
    // and the minutes are padded to 01:05.
    const std::vector<std::pair<int, std::string>> cases = {{3725, "1:02:05"}, {65, "01:05"},       {59, "00:59"},
                                                            {3600, "1:00:00"}, {86400, "24:00:00"}, {1, "00:01"}};
    ASSERT_NE(openGift(), nullptr);
    for (const auto& [seconds, text] : cases) {
        model.giftSeconds = {seconds};
        m_gift->tick(1);
        EXPECT_TRUE(countdown()->isVisible()) << seconds;
        EXPECT_EQ(countdownText(), text) << seconds;
    }
    // The 86400 case was among those polled, so exactly one day does not count as too far away.
    EXPECT_EQ(model.giftsScheduled, 0);
    model.giftSeconds = {0};
    m_gift->tick(1);
    EXPECT_FALSE(countdown()->isVisible());
}

TEST_F(Gift, TheModelIsPolledOnceASecond) {
    ASSERT_NE(openGift({65}), nullptr);
    // The total stays under one second, so no poll has filled the label yet; the next 0.2 s
    // crosses the first second.
    run(0.9f);
    EXPECT_EQ(countdownText(), "");
    run(0.2f);
    EXPECT_EQ(countdownText(), "01:05");
    model.giftSeconds = {64};
    run(1.0f);
    EXPECT_EQ(countdownText(), "01:04");
}

TEST_F(Gift, AClockMoreThanADayAwayStartsANewGiftFirst) {
    // 86401 is one second over the limit: the box schedules, the model drops that entry, and the
    // same tick must show the new 3725 instead of the old time.
    ASSERT_NE(openGift({86401, 3725}), nullptr);
    m_gift->tick(1);
    EXPECT_EQ(model.giftsScheduled, 1);
    EXPECT_EQ(countdownText(), "1:02:05");

    model.giftSeconds = {86400, 3725};
    m_gift->tick(1);
    EXPECT_EQ(model.giftsScheduled, 1);
    EXPECT_EQ(countdownText(), "24:00:00");
}

TEST_F(Gift, TheGiftIsReadyOnceAndOpensOnlyWhenReady) {
    ASSERT_NE(openGift({10}), nullptr);
    m_gift->tick(1);
    m_gift->pressed();
    frame();
    EXPECT_FALSE(m_gift->isReady());
    EXPECT_TRUE(m_gift->isArmed());
    EXPECT_TRUE(m_gift->isVisible());

    model.giftSeconds = {0};
    m_gift->tick(1);
    EXPECT_TRUE(m_gift->isReady());
    EXPECT_FALSE(m_gift->isArmed());
    // A second poll at 0 must not undo the ready state before the press.
    m_gift->tick(1);
    m_gift->pressed();
    frame();
    EXPECT_FALSE(m_gift->isReady());
    EXPECT_FALSE(m_gift->isVisible());
    // Still at 0, but not re-armed: not ready again.
    m_gift->tick(1);
    m_gift->tick(1);
    EXPECT_FALSE(m_gift->isReady());

    model.giftPrize = 250;
    EXPECT_EQ(m_gift->randPrize(), 250);
    EXPECT_EQ(m_gift->getPrize(), 250);
    EXPECT_EQ(m_gift->getPrizeString(), "250");
}

TEST_F(Gift, PayingThePrizeStartsTheNextGiftAndReArmsThreeSecondsLater) {
    // The first entry is a gift already due, the second its successor. Paying drops the 0, so
    // polls during the next 3.1 s read 86400, which is neither due nor over the limit.
    ASSERT_NE(openGift({0, 86400}), nullptr);
    m_gift->tick(1);
    m_gift->pressed();
    frame();
    ASSERT_FALSE(m_gift->isVisible());
    m_gift->prizeGiftPressed();
    EXPECT_EQ(model.giftsScheduled, 1);
    frame();
    EXPECT_TRUE(m_gift->isVisible());
    run(2.8f);
    EXPECT_FALSE(m_gift->isArmed());
    run(0.3f);
    EXPECT_TRUE(m_gift->isArmed());

    // The next countdown end makes it ready again.
    model.giftSeconds = {0};
    m_gift->tick(1);
    EXPECT_TRUE(m_gift->isReady());
}

TEST_F(Gift, TheBarFillsWithTheTimeGone) {
    ASSERT_NE(openGift({3600}), nullptr);
    ASSERT_NE(bar(), nullptr);
    ASSERT_NE(bar()->getProgressTimer(), nullptr);
    model.giftPercentsLeft = 40;
    m_gift->tick(1);
    // With 40 percent left the bar heads for 60. Partway it must lie strictly between start and
    // goal, which shows that it moves gradually instead of jumping.
    run(0.45f);
    EXPECT_GT(bar()->getPercentage(), 5.0f);
    EXPECT_LT(bar()->getPercentage(), 55.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 60.0f);
    // Unchanged: the bar is left alone.
    m_gift->tick(1);
    EXPECT_EQ(bar()->getProgressTimer()->numberOfRunningActions(), 0u);
    model.giftPercentsLeft = 25;
    m_gift->tick(1);
    run(1.0f);
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 75.0f);
}

TEST_F(Gift, ABoxWithoutItsPartsIsALayoutFault) {
    screen = openScreen("gift_empty.ccbi");
    ASSERT_NE(m_gift, nullptr);
    // The fixture's assert handler throws, which turns the failed layout check into an exception
    // the test can catch.
    EXPECT_THROW(m_gift->tick(1), AssertionFailed);
    m_scene->removeAllChildren();

    // Off a screen there is no model to poll: nothing happens.
    GiftNode* loose = GiftNode::create();
    ASSERT_NE(loose, nullptr);
    EXPECT_NO_THROW(loose->tick(1));
    EXPECT_EQ(loose->randPrize(), 0);
}

} // namespace
} // namespace petnodes
