// The pet screen's header on the sample content: the need bars and the
// notifications derived from them, the XP bar and level, the coins counter
// and the coin analytics.
#include "CareScreenTest.h"

#include "framework/widgets/NQProgressBar.h"

#include <engine/ProgressTimer.h>

namespace petscreentest {
namespace {

const Names kNeeds = {"Hunger", "Hygiene", "Energy", "Love", "Fun", "Health"};

// Forming the pointer through a derived struct reaches the member even where it is protected. Its
// type is that of the class declaring m_header, so a test can apply it to a plain SamplePetScreen.
struct HeaderState : SamplePetScreen {
    static constexpr auto header = &HeaderState::m_header;
};

class PetScreenHeader : public CareScreenTest {
protected:
    // Six needs times five names make 30. The recorder subscribes before a test opens its screen,
    // so the posts of the very first refresh are caught too.
    void SetUp() override {
        CareScreenTest::SetUp();
        Names names;
        for (const std::string& need : kNeeds) {
            for (const char* suffix : {"Up", "Down", "AboveCritical", "BelowCritical"}) names.push_back(need + suffix);
            names.push_back("needBarFull." + need);
        }
        recorder.listen(names);
    }
    // All needs at 50 and the bars settled there, the posts forgotten.
    void settle(SamplePetScreen* screen) {
        // The changes a test then makes are measured from 50. The false keeps this refresh from
        // posting Up or Down, and the posts are cleared only after the run, since the refreshes in
        // it can still report a side.
        for (const std::string& need : kNeeds) care.needs[need] = 50;
        screen->updateNeeds(false);
        run(1.2f); // past the next refresh too, which restarts a bar not yet there
        recorder.posts.clear();
    }
    NQProgressBar* bar(SamplePetScreen* screen, const std::string& need) {
        for (NQProgressBar* candidate : screen->getNeedBars()) {
            if (candidate->getCCStringProperty("needId")->text() == need) return candidate;
        }
        return nullptr;
    }
};

TEST_F(PetScreenHeader, NeedChangesOfMoreThanFivePostUpOrDownOnce) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getNeedBars().size(), kNeeds.size()) << "every bar registered as it entered";
    struct Case {
        int to;
        Names posted;
    };
    for (const Case& c : {Case{55, {}}, Case{56, {"HygieneUp"}}, Case{45, {}}, Case{44, {"HygieneDown"}}}) {
        SCOPED_TRACE(c.to);
        // Settling again for each case makes every change start from 50: 55 is a change of 5 and
        // silent, 56 one of 6 and posted. Without it 45 would follow 56 and count as a fall of 11.
        settle(screen);
        care.needs["Hygiene"] = c.to;
        screen->updateNeeds(true);
        EXPECT_EQ(recorder.names(), c.posted);
        run(1.2f);
        EXPECT_EQ(static_cast<int>(bar(screen, "Hygiene")->getPercentage()), c.to) << "the bar follows the model";
    }

    settle(screen);
    care.needs["Hunger"] = 60;
    care.needs["Energy"] = 40;
    care.needs["Love"] = 60;
    screen->updateNeeds(true);
    EXPECT_EQ(recorder.names(), (Names{"EnergyDown", "HungerUp", "LoveUp"})) << "each once, in ascending order";
    recorder.posts.clear();
    screen->updateNeeds(false);
    EXPECT_TRUE(recorder.posts.empty()) << "a refresh without posting";
}

TEST_F(PetScreenHeader, TheFirstRefreshReportsEverySideLaterOnlyCrossings) {
    // The critical value itself belongs to the upper side: 30 reports below, 40 reports above.
    care.critical["Hunger"] = 40;
    for (const int hunger : {30, 40}) {
        SCOPED_TRACE(hunger);
        // The old screen goes before the posts are cleared and the new one opens after, so the
        // counts hold only the new screen's first refresh.
        removeScreens();
        recorder.posts.clear();
        care.needs["Hunger"] = hunger;
        SamplePetScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(recorder.count("HungerBelowCritical"), hunger < 40 ? 1 : 0);
        EXPECT_EQ(recorder.count("HungerAboveCritical"), hunger < 40 ? 0 : 1);
        EXPECT_EQ(recorder.count("EnergyAboveCritical"), 1) << "every bar's side";
        EXPECT_EQ(recorder.count("FunAboveCritical"), 1);
    }

    removeScreens();
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    run(1.2f);
    recorder.posts.clear();
    run(2.0f);
    EXPECT_TRUE(recorder.posts.empty()) << "no crossing, nothing";
    // Hunger stood at 40 from the loop, so 38 is a crossing but a change of only 2, and 41 one of
    // 3. Neither passes the limit of 5, which is why no HungerDown or HungerUp appears beside the
    // side's name.
    care.needs["Hunger"] = 38;
    run(1.0f);
    EXPECT_EQ(recorder.names(), Names{"HungerBelowCritical"});
    recorder.posts.clear();
    care.needs["Hunger"] = 41;
    run(1.0f);
    EXPECT_EQ(recorder.names(), Names{"HungerAboveCritical"});
}

TEST_F(PetScreenHeader, TheRoomsNeedFullIsPostedAgainOnlyAfterFallingBelow98) {
    SamplePetScreen* screen = open(); // the kitchen: Hunger
    ASSERT_NE(screen, nullptr);
    settle(screen);
    struct Step {
        int hunger;
        int full; // "needBarFull.Hunger" posts
    };
    // The steps build on each other, so nothing is settled in between. The first 100 posts and
    // disarms; 99 is not low enough to arm it again, so the 100 after it stays silent; 97 arms it
    // and the last 100 posts.
    for (const Step& step : {Step{100, 1}, Step{100, 0}, Step{99, 0}, Step{100, 0}, Step{97, 0}, Step{100, 1}}) {
        SCOPED_TRACE(step.hunger);
        recorder.posts.clear();
        care.needs["Hunger"] = step.hunger;
        screen->updateNeeds(true);
        EXPECT_EQ(recorder.count("needBarFull.Hunger"), step.full);
    }
    care.needs["Energy"] = 100;
    recorder.posts.clear();
    screen->updateNeeds(true);
    EXPECT_EQ(recorder.count("needBarFull.Energy"), 0) << "only the room's own need";
}

TEST_F(PetScreenHeader, NoRefreshWithoutTheHeaderRestartedWhenItReloads) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    settle(screen);
    engine::Node* headerParent = screen->*HeaderState::header;
    ASSERT_NE(headerParent, nullptr);
    ASSERT_TRUE(screen->tryUnloadLayer(headerParent, "header"));
    frame();
    EXPECT_TRUE(screen->getNeedBars().empty()) << "the bars left with the header";
    care.needs["Hunger"] = 10;
    run(3.0f);
    EXPECT_TRUE(recorder.posts.empty());

    ASSERT_NE(screen->tryLoadLayer(headerParent, "ccb/CCBs/UI/UI_header.ccbi", 0), nullptr);
    frame();
    frame();
    EXPECT_EQ(recorder.count("HungerBelowCritical"), 1) << "the sides reported again";
    EXPECT_EQ(recorder.count("HygieneAboveCritical"), 1);
    recorder.posts.clear();
    run(0.6f);
    // The clearing above removes the reports of the reload, and a full second then holds a refresh
    // wherever the period stands. Going from 10 to 60 posts once, as a further refresh would find
    // no new change.
    care.needs["Hunger"] = 60;
    run(1.0f);
    EXPECT_EQ(recorder.count("HungerUp"), 1) << "the 1 s refresh runs again";
}

TEST_F(PetScreenHeader, XpWrappingFillsTheBarEmptiesItAndShowsTheLevelHalfASecondLater) {
    care.xp = 80;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    run(0.6f);
    NQProgressBar* xp = screen->*CareState::levelProgress;
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(static_cast<int>(xp->getPercentage()), 80);
    EXPECT_EQ(labelText(screen->*CareState::levelLabel), "3");

    // Level 3 with 80 becomes level 4 with 10. The bar does not run back from 80 to 10: it fills
    // first, and the label keeps the old level until the bar is emptied.
    care.level = 4;
    care.xp = 10;
    post("ApplyInfluence", payload("influenceeId", "xp"));
    run(0.25f);
    EXPECT_GT(xp->getPercentage(), 80.0f) << "on its way to full";
    EXPECT_EQ(labelText(screen->*CareState::levelLabel), "3");
    run(0.3f);
    EXPECT_EQ(xp->getPercentage(), 0.0f) << "full, then empty";
    EXPECT_EQ(labelText(screen->*CareState::levelLabel), "4");
    run(1.0f);
    EXPECT_EQ(xp->getPercentage(), 0.0f) << "stays empty until the next XP update";

    care.xp = 30;
    post("ApplyInfluence", payload("influenceeId", "xp"));
    run(0.6f);
    EXPECT_EQ(static_cast<int>(xp->getPercentage()), 30);
}

TEST_F(PetScreenHeader, CoinsCountUpByATenthEvery50msAndDownAtOnce) {
    care.coins = 100;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::LabelBMFont* label = screen->*CareState::currencyLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "100");

    care.coins = 250;
    post("ApplyInfluence", payload("influenceeId", "currency"));
    // The first step is taken by the post itself, before any frame: 115 is already shown here,
    // leaving 39 of the 40 values to wait for.
    Names shown = {label->getString()};
    int frames = 0;
    while (label->getString() != "250" && frames < 1000) {
        qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + 10);
        frame(0.01f);
        ++frames;
        if (label->getString() != shown.back()) shown.push_back(label->getString());
    }
    ASSERT_EQ(shown.size(), 40u);
    // Each step is a tenth of what is left, rounded down but at least 1: 150 left gives 15 and
    // 115, 135 left gives 13 and 128, 122 left gives 12 and 140. From 232 on, with fewer than 20
    // left, it goes one by one.
    EXPECT_EQ(Names(shown.begin(), shown.begin() + 5), (Names{"115", "128", "140", "151", "160"}));
    EXPECT_EQ(Names(shown.end() - 10, shown.end()),
              (Names{"241", "242", "243", "244", "245", "246", "247", "248", "249", "250"}));
    // One value every 0.05 s, each waiting for the frame that ends its delay.
    EXPECT_GE(frames, 39 * 5);
    // A delay of 0.05 s is five frames of 0.01 s, or six where rounding puts its end just past the
    // fifth: 195 to 234 frames.
    EXPECT_LE(frames, 39 * 6);

    care.coins = 100;
    post("ApplyInfluence", payload("influenceeId", "currency"));
    EXPECT_EQ(label->getString(), "100") << "a loss shows at once";

    // Called directly, the label shows even a rise at once; the counting belongs to the
    // ApplyInfluence route.
    screen->updateCurrencyLabel(1234567);
    EXPECT_EQ(label->getString(), "1,234,567");
}

TEST_F(PetScreenHeader, SevenDigitsOfCoinsStandClearOfTheAwardsButton) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::LabelBMFont* label = screen->*CareState::currencyLabel;
    engine::Node* awards = named(screen->getView(), "rewardButton");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(awards, nullptr);
    screen->updateCurrencyLabel(9999999);
    ASSERT_EQ(label->getString(), "9,999,999");
    // Both in the window's points: the label's right edge, the button's left.
    const engine::Size size = label->getContentSize();
    // The label and the button may hang from different parents, so their own positions cannot be
    // compared; the points are given in each node's own space and converted.
    const float labelRight = label->convertToWorldSpace(engine::Point(size.width, size.height / 2)).x;
    const float labelLeft = label->convertToWorldSpace(engine::Point(0, size.height / 2)).x;
    const float awardsLeft = awards->convertToWorldSpace(engine::Point(0, 0)).x;
    EXPECT_GT(labelRight - labelLeft, 100.0f) << "the digits are drawn";
    EXPECT_LT(labelRight, awardsLeft) << "the coins touch the awards button";
}

class MarketScreen : public SamplePetScreen {
public:
    using SamplePetScreen::SamplePetScreen;
    bool isDeclaredLocation(const std::string& location) override { return location == "kitchenMarket"; }
};

TEST_F(PetScreenHeader, TheMarketHearsTheCoinsOnlyInTheKitchenMarket) {
    recorder.listen({"Market.data"});
    auto* screen = new MarketScreen(care, 0);
    ASSERT_TRUE(screen->init());
    screen->autorelease();
    scene()->addChild(screen->getView());
    frame();
    screen->updateCurrencyLabel(500);
    EXPECT_EQ(recorder.count("Market.data"), 0);
    ASSERT_TRUE(screen->moveToLocation("kitchenMarket", false, false, false)) << "a location the edition declares";
    // One post in all, with the text as the label formats it, comma included: neither the 500
    // shown in the kitchen nor the move added one.
    screen->updateCurrencyLabel(1500);
    ASSERT_EQ(recorder.count("Market.data"), 1);
    EXPECT_EQ(recorder.last("Market.data")->texts.at("currency"), "1,500");
    screen->updateCurrencyLabel(0);
    EXPECT_EQ(recorder.last("Market.data")->texts.at("currency"), "0");
}

TEST_F(PetScreenHeader, CoinChangesAreReportedByLevelBand) {
    recorder.listen({"logAnalyticsEvent"});
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        int level;
        const char* amount;
        const char* event;
        const char* key;
        const char* value;
    };
    // Level 10 still falls in 1-10, and 15 in 11-20. An amount of 0 is filed as spent, so only
    // more than 0 is earnt. A spent -30 is reported as 30, the direction being told by the event
    // name alone.
    for (const Case& c : {Case{15, "25", "Currency_Earnt_In_Levels 11-20", "Currency_Amount_For_Level 15", "25"},
                          Case{15, "0", "Currency_Spent_In_Levels 11-20", "Currency_Amount_For_Level 15", "0"},
                          Case{3, "-30", "Currency_Spent_In_Levels 1-10", "Currency_Amount_For_Level 3", "30"},
                          Case{10, "1", "Currency_Earnt_In_Levels 1-10", "Currency_Amount_For_Level 10", "1"}}) {
        SCOPED_TRACE(c.amount);
        care.level = c.level;
        recorder.posts.clear();
        post("CurrencyChanged", payload("amount", c.amount));
        ASSERT_EQ(recorder.posts.size(), 1u);
        EXPECT_EQ(recorder.posts[0].texts.at("eventName"), c.event);
        EXPECT_EQ(recorder.posts[0].texts.at(c.key), c.value);
    }
    recorder.posts.clear();
    post("CurrencyChanged");
    post("CurrencyChanged", payload("amount", "lots"));
    EXPECT_TRUE(recorder.posts.empty()) << "a payload without an amount is ignored";
}

TEST_F(PetScreenHeader, DebugButtonsMoveWholeLevels) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->levelUpPressed(nullptr);
    screen->levelDownPressed(nullptr);
    // The sample starts at level 3, so level 5 is two steps up, each worth 100000 XP like the
    // button's. The influences are recorded as name and amount.
    screen->setLevel(5);
    EXPECT_EQ(care.influences, (Names{"xp 100000", "xp -100000", "xp 100000", "xp 100000"}));
}

// ---- The coin store from the header's coins ------------------------------------------------------

class StoreModel : public CareModel {
public:
    using CareModel::CareModel;
    // One pack exists, worth 500 coins; the purchase test relies on that for 200 + 500 = 700.
    int getInAppCurrencyValue(const std::string& pack) const override { return pack == "coinspack1" ? 500 : 0; }
    bool isInAppCurrencyProductExist(const std::string& pack) const override { return pack == "coinspack1"; }
};

class PetScreenStore : public CareScreenTest {
protected:
    SamplePetScreen* openStore() {
        SamplePetScreen* screen = SamplePetScreen::create(model, 0);
        if (screen == nullptr) return nullptr;
        scene()->addChild(screen->getView());
        frame();
        // The drop-down is opened first so that a test can see the coins close it.
        screen->dropDownPressed(nullptr);
        screen->currencyHeaderPressed(withToolId(screen->getView(), "currencyHeader"));
        frame();
        return screen;
    }
    static engine::Node* store(SamplePetScreen* screen) { return named(screen->*CareState::dialogs, "InAppStore"); }

    StoreModel model{log};
};

TEST_F(PetScreenStore, TheCoinsOpenTheStoreWithTheDropDownClosedAndItsCloseButtonClosesIt) {
    SamplePetScreen* screen = openStore();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(store(screen), nullptr);
    EXPECT_FALSE(screen->isDropDownMenuOpen());
    EXPECT_EQ(javatest::callsTo("InAppPurchaseService", "getProductPriceAndCurrencyString").size(), 4u);

    post("dialogStoreClose.pressed");
    run(0.3f);
    EXPECT_EQ(store(screen), nullptr) << "closed through its timeline, then unloaded";
    EXPECT_TRUE(javatest::callsTo("InAppPurchaseService", "purchase").empty());
}

TEST_F(PetScreenStore, APurchaseClosesTheStoreAndBillingsAnswerCountsThePackUpInTheHeader) {
    model.coins = 200;
    SamplePetScreen* screen = openStore();
    ASSERT_NE(screen, nullptr);
    engine::Node* pack = NQLayer::getChildByProperty(store(screen), "productId", "coinspack1");
    ASSERT_NE(pack, nullptr);
    screen->InAppButtonPressed(pack);
    const auto purchases = javatest::callsTo("InAppPurchaseService", "purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].args, (std::vector<std::string>{"kitchen", "inAppProduct_coinspack1"}));
    run(0.3f);
    EXPECT_EQ(store(screen), nullptr) << "the store closes once the purchase is asked";

    // The post names no pack, so the screen has to remember which one was asked for. The first
    // answer uses that up, and the same post at the end credits nothing.
    post("2034");
    EXPECT_EQ(model.coins, 700);
    engine::LabelBMFont* label = screen->*CareState::currencyLabel;
    ASSERT_NE(label, nullptr);
    run(0.5f);
    const int midway = std::stoi(label->getString());
    EXPECT_GT(midway, 200);
    EXPECT_LT(midway, 700) << "counting up, not there at once";
    // From 200 to 700 the tenths take 52 values, the first at once and 51 after 0.05 s each: about
    // 2.6 s, covered by the 3.5 s in all.
    run(3.0f);
    EXPECT_EQ(label->getString(), "700");
    post("2034");
    EXPECT_EQ(model.coins, 700) << "a second answer credits nothing";
}

} // namespace
} // namespace petscreentest
