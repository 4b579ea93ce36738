/*
 * Tests the coin store from opening its dialog to crediting a purchase, with a recording screen, a
 * model of three packs and a simulated Java billing service. A press reads the button's action; a
 * purchase action calls the billing service and leaves the product pending in the helper. Billing
 * then answers by a posted notification: 2034 completes the purchase, 2033 cancels it and 2032
 * reports a failure. Coins move when a completion meets a pending product, so the tests must press
 * before they post. The pending product belongs to the helper and not to the dialog, which may be
 * closed and reopened in between.
 */
#include "RecordingScreen.h"
#include "screens/helpers/MoplinInAppHelper.h"

#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>

#include <memory>

namespace helperstest {
namespace {

class Store : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // The third pack holds 0 coins, so that the label of an empty amount is covered too.
        model.packs = {{"coinspack1", 500}, {"coinspack2", 1200}, {"coinspack3", 0}};
        model.coins = 42;
        store = std::make_unique<MoplinInAppHelper>(*screen, model);
    }
    void TearDown() override {
        // Destroyed before the base TearDown because the helper was built on the screen and the
        // model.
        store.reset();
        HelpersTest::TearDown();
    }

    static void setPrice(const std::string& pack, const std::string& text) {
        // The key uses the full product id, the same prefixed form that the purchase call passes
        // to billing.
        javatest::setState("InAppPurchaseService.price.inAppProduct_" + pack, text);
    }
    // Looks the node up in the current dialog at each call, because reopening the store replaces
    // the dialog and older node pointers go with it. The result is null while no store is open.
    engine::Node* node(const std::string& name) const {
        engine::Layer* dialog = store->getStoreDialog();
        return dialog != nullptr ? findNamed(dialog, name) : nullptr;
    }
    // The dialog's nodes, by their order in the layout.
    static engine::Node* findNamed(engine::Node* root, const std::string& id) {
        // Positions in the layout, one index per level of depth. An unknown name or a missing
        // child throws from at(), so a changed layout does not quietly give another node.
        static const std::map<std::string, std::vector<int>> paths = {{"coins", {0}},  {"pack1", {1}},  {"pack2", {2}},
                                                                      {"pack3", {3}},  {"goPlay", {4}}, {"reopen", {5}},
                                                                      {"blocker", {6}}};
        engine::Node* node = root;
        for (int index : paths.at(id)) node = node->getChildren().at(static_cast<std::size_t>(index));
        return node;
    }
    // The price label is the first child of the pack's first child, the row whose width limits it.
    // The cast is unchecked and relies on that order, so call this after the price labels have
    // been added.
    static engine::LabelTTF* price(engine::Node* pack) {
        return static_cast<engine::LabelTTF*>(pack->getChildren().at(0)->getChildren().at(0));
    }
    static engine::LabelBMFont* coins(engine::Node* pack) {
        return static_cast<engine::LabelBMFont*>(pack->getChildren().at(1));
    }
    void press(const std::string& button) { store->InAppButtonPressed(node(button), screen->location); }
    // Returns the calls recorded in the test so far. Clearing the screen does not reset them, so a
    // count covers earlier presses as well.
    std::vector<javatest::JavaCall> purchases() const { return javatest::callsTo("InAppPurchaseService", "purchase"); }

    std::unique_ptr<MoplinInAppHelper> store;
};

TEST_F(Store, PricesShareOneScaleThatFitsTheWidestInFourFifthsOfItsRow) {
    // The widest text's own width, measured, sets the row's width so that
    // it is 90 (or 80) points of 100.
    const std::string texts[3] = {"$0.99", "$1.99", "$19.99 USD"};
    const float widest = engine::LabelTTF::create(texts[2], "Helvetica", 12)->getContentSize().width;
    // At 0.9 the widest text overshoots the four fifths and everything must shrink; at 0.8 it fits
    // exactly and nothing may.
    for (float share : {0.9f, 0.8f}) {
        SCOPED_TRACE(share);
        setPrice("coinspack1", texts[0]);
        setPrice("coinspack2", texts[1]);
        setPrice("coinspack3", texts[2]);
        // The dialog is loaded directly, not through launchInAppDialog, so that the row widths can
        // be set before the labels are fitted to them.
        engine::Layer* dialog = screen->loadDialogLayer(MoplinInAppHelper::kStoreDialog);
        ASSERT_NE(dialog, nullptr);
        for (const char* pack : {"pack1", "pack2", "pack3"})
            findNamed(dialog, pack)->getChildren().at(0)->setContentSize({widest / share, 20});
        store->addPriceLabelsToInAppDialog(dialog);
        // For 0.9 the scale is 0.8 / 0.9, about 0.889. The short "$0.99" gets it too, since the
        // three prices share the scale of the widest.
        const float expected = share > 0.8f ? 0.8f / share : 1.0f;
        for (const char* pack : {"pack1", "pack2", "pack3"}) {
            EXPECT_FLOAT_EQ(price(findNamed(dialog, pack))->getScaleX(), expected) << pack;
            EXPECT_FLOAT_EQ(price(findNamed(dialog, pack))->getScaleY(), expected) << pack;
        }
        EXPECT_EQ(price(findNamed(dialog, "pack3"))->getString(), texts[2]);
        EXPECT_EQ(coins(findNamed(dialog, "pack2"))->getString(), "1,200");
        EXPECT_EQ(coins(findNamed(dialog, "pack3"))->getString(), "0");
    }
}

TEST_F(Store, OpeningFillsTheDialogAndLogsTheOpener) {
    auto* opener = NQNode::create();
    opener->setProperty("toolId", std::string("Pacifier"));
    store->launchInAppDialog(opener);
    ASSERT_NE(store->getStoreDialog(), nullptr);
    EXPECT_EQ(static_cast<engine::LabelBMFont*>(node("coins"))->getString(), "42");
    const auto opened = screen->events("InApp_Dialog_Opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts.at("Tool_ID"), "Pacifier");
    // The popup context has to be the last thing posted on opening.
    EXPECT_EQ(screen->posts.back().name, "setAppPopupContext");
    EXPECT_EQ(screen->posts.back().texts.at("context"), "InApp Store");
}

TEST_F(Store, APurchaseIsCreditedOnceWhenBillingCompletesIt) {
    store->launchInAppDialog(nullptr);
    // Drops the posts of the opening, so that the counts below belong to the purchase alone.
    screen->clear();
    press("pack2");
    ASSERT_EQ(purchases().size(), 1u);
    // Billing gets the location and the prefixed product id, while analytics and the pending
    // product use the bare pack name.
    EXPECT_EQ(purchases()[0].args, (std::vector<std::string>{"bedroom", "inAppProduct_coinspack2"}));
    EXPECT_TRUE(screen->called("setClosingDialog InAppStore"));
    const auto clicked = screen->events("InApp_Button_Clicked");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].texts.at("InAppStore Button_Clicked"), "purchase coinspack2");

    // The level changes between the press and billing's answer, so the 7 logged below shows that
    // it is read at completion.
    model.level = 7;
    post("2034");
    // The first answer has emptied the pending product, so a repeated one finds nothing to credit.
    post("2034");
    EXPECT_EQ(screen->count("increaseCurrency 1200"), 1);
    EXPECT_EQ(screen->posted("inAppPurchaseCompleted"), 1);
    EXPECT_EQ(store->getPendingProductId(), "");
    const auto completed = screen->events("In_App_Purchase_Completed");
    ASSERT_EQ(completed.size(), 1u);
    // The whole map is compared, so an extra or missing field fails as well.
    EXPECT_EQ(completed[0].texts, (std::map<std::string, std::string>{{"notificationId", "logAnalyticsEvent"},
                                                                      {"eventName", "In_App_Purchase_Completed"},
                                                                      {"Location_Name", "bedroom"},
                                                                      {"Button_ID", ""},
                                                                      {"Level_Number", "7"},
                                                                      {"Product_ID", "coinspack2"}}));
}

TEST_F(Store, APendingPurchaseSurvivesTheDialogAndRefusesASecond) {
    store->launchInAppDialog(nullptr);
    press("pack2");
    // The player reopens the store and leaves it for the playground before
    // billing answers.
    store->launchInAppDialog(nullptr);
    press("goPlay");
    store->launchInAppDialog(nullptr);
    press("pack1");
    EXPECT_EQ(purchases().size(), 1u) << "a second purchase while one is pending is refused";
    EXPECT_TRUE(logged("refused, the purchase of coinspack2 is pending"));
    EXPECT_EQ(store->getPendingProductId(), "coinspack2");

    post("2034");
    EXPECT_EQ(screen->count("increaseCurrency 1200"), 1);
    // The refused press must not have replaced the pending product, or the answer would have paid
    // the 500 of the first pack.
    EXPECT_EQ(screen->count("increaseCurrency 500"), 0);
}

TEST_F(Store, TheConfigurationRefreshIsNoPurchase) {
    store->launchInAppDialog(nullptr);
    press("pack2");
    // The same notification as a completed purchase, told apart by its payload. It must neither
    // credit the coins nor drop the pending product.
    post("2034", payload({{"configurationUpdate", "yes"}}));
    EXPECT_EQ(screen->count("increaseCurrency 1200"), 0);
    EXPECT_EQ(store->getPendingProductId(), "coinspack2");
}

TEST_F(Store, CancelledOrFailedMovesNoCoins) {
    // Both answers run against one helper. The second round can buy again only because the first
    // has ended its pending purchase.
    for (const auto& [answer, notice] : std::vector<std::pair<std::string, std::string>>{
             {"2033", "inAppPurchaseCancelled"}, {"2032", "inAppPurchaseFailed"}}) {
        SCOPED_TRACE(answer);
        store->launchInAppDialog(nullptr);
        press("pack2");
        post(answer);
        ASSERT_EQ(screen->posted(notice), 1);
        EXPECT_EQ(screen->posts.back().texts.at("productId"), "coinspack2");
        EXPECT_EQ(screen->posts.back().texts.at("location"), "bedroom");
        // A completion arriving after the end finds no pending product and pays nothing.
        post("2034");
        EXPECT_EQ(screen->count("increaseCurrency 1200"), 0);
        screen->clear();
    }
}

TEST_F(Store, BillingThatCannotBeAskedEndsThePurchase) {
    // With no Java instance to call, the press itself ends in the failure notice; no answer is
    // posted here.
    javatest::setInstanceNull("com/brevlin/mobile/services/InAppPurchaseService");
    store->launchInAppDialog(nullptr);
    press("pack2");
    EXPECT_EQ(screen->posted("inAppPurchaseFailed"), 1);
    EXPECT_EQ(store->getPendingProductId(), "");
}

TEST_F(Store, GoPlayClosesTheStoreForThePlaygroundWithoutButtonAnalytics) {
    store->launchInAppDialog(nullptr);
    screen->clear();
    press("goPlay");
    // The single post proves the absence of a click event, which the other store buttons do log.
    EXPECT_EQ(screen->postNames(), Names{"InAppStore.close"});
    EXPECT_EQ(screen->calls, (Names{"setClosingDialog InAppStore", "goToPlayGround"}));
    EXPECT_EQ(store->getStoreDialog(), nullptr);
}

TEST_F(Store, StoreReopensFreshAndBlockOrUnknownDoNothing) {
    store->launchInAppDialog(nullptr);
    // Cleared after the first opening, so the one load and the one opening event below come from
    // the reopen button.
    screen->clear();
    press("reopen");
    EXPECT_EQ(screen->count("loadDialogLayer " + std::string(MoplinInAppHelper::kStoreDialog)), 1);
    EXPECT_EQ(screen->events("InApp_Button_Clicked").at(0).texts.at("InAppStore Button_Clicked"), "store");
    EXPECT_EQ(screen->events("InApp_Dialog_Opened").at(0).texts.at("Tool_ID"), "reopenButton");

    screen->clear();
    press("blocker");
    // Gives the same button an action the helper does not know. The check for no posts below
    // covers this press and the ordinary one before it.
    dynamic_cast<engine::CCBDynamicProperties*>(node("blocker"))->setProperty("action", std::string("dance"));
    press("blocker");
    EXPECT_TRUE(screen->posts.empty());
    EXPECT_TRUE(logged("Unknown InApp button action: dance"));
}

TEST_F(Store, AButtonWithoutActionIsABrokenInvariant) {
    store->launchInAppDialog(nullptr);
    // The pack's price row is a node without an action. The failed assertion reaches the test as
    // an exception, so it can be expected here.
    EXPECT_THROW(store->InAppButtonPressed(node("pack1")->getChildren().at(0), "bedroom"),
                 testsupport::AssertionFailed);
}

} // namespace
} // namespace helperstest
