// The pet screen's dialogs: the daily bonus, the gift, the go-to-play and
// earn-coins prompts, the awards list and milestones, the profile with the
// cheat mode, and the photo mode. The dialogs are layouts loaded into
// "_dialogs"; their prizes are paid by the prize helper, or by a rewarded
// ad when one showed (the ad buttons themselves are in ...AdButtons.cpp).
#include "screens/base/MoplinViewController.h"

#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "model/GameCharacterInterface.h"
#include "nqs/gamedata/Milestone.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/UserDataService.h"
#include "screens/helpers/PrizeHelper.h"
#include "screens/helpers/TakePhotoHelper.h"
#include "screens/nodes/GiftNode.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Array.h>
#include <engine/CompositeActions.h>
#include <engine/Dictionary.h>
#include <engine/InstantActions.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <cctype>

namespace {

// The same string goes to the ad button update in giftPressed and is searched for under m_dialogs
// in collectDialogRewardThroughAd. It has to stay equal to the "name" property of the loaded gift
// layer, or that search finds nothing.
constexpr const char* kGiftDialogName = "giftDialog";
constexpr int kMilestoneHook = 3;
// Looked up in the "notifications" dictionary of an award item. Only the presence of a key counts;
// its value is never read.
constexpr const char* kRewardKeys[] = {"Award.reward1", "Award.reward2", "Award.reward3"};

bool storeIsGoogle() { return NQS::ConfigurationService::instance()->get("store") == "google"; }

// Gives null both for a null node and for a node that carries no dynamic properties, so callers
// test one result for both cases.
const engine::CCBDynamicProperties* storeOf(const engine::Node* node) {
    return dynamic_cast<const engine::CCBDynamicProperties*>(node);
}

// The "name" of the nearest NQNode above the pressed node: the award row
// its button belongs to.
std::string awardOf(engine::Object* sender) {
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    // The walk starts at the parent, so the pressed node itself is never taken for the row. A null
    // sender, or one that is not a node, skips the loop and yields an empty name.
    for (engine::Node* node = pressed != nullptr ? pressed->getParent() : nullptr; node != nullptr;
         node = node->getParent()) {
        if (dynamic_cast<NQNode*>(node) == nullptr) continue;
        const engine::CCBDynamicProperties* store = storeOf(node);
        engine::String* name = store != nullptr ? store->getCCStringProperty("name") : nullptr;
        // The nearest NQNode settles the answer: if it has no "name", the result is empty and the
        // search does not go on to nodes further up.
        return name != nullptr ? name->text() : std::string();
    }
    return {};
}

void hide(engine::Node* node) {
    if (node != nullptr) node->setVisible(false);
}
void show(engine::Node* node) {
    if (node != nullptr) node->setVisible(true);
}

} // namespace

// ---- Daily bonus ----------------------------------------------------------------------------------

void MoplinViewController::launchDailyBonus() {
    // The session count is compared as text. In the first session, or before the playground
    // tutorial is completed, no bonus day is even calculated.
    if (NQS::UserDataService::instance()->get("numOfSessions") == "1" || !isPlaygroundTutorialCompleted()) return;
    const int day = m_character.calculateDailyBonusDay();
    // Day 0 means there is no bonus to show now; any other value is used below as the day number.
    if (day == 0) return;
    engine::Layer* dialog = loadDialogLayer(kDailyBonusDialog);
    if (dialog == nullptr) return;
    updateDialogRewardedAdsButton("dailyBonus", m_rewardedAdsHelper.isRewardedAdsReady(), false, true);

    engine::Array* labels = NQLayer::getChildrenWithProperty(dialog, "dailyBonusDay");
    for (std::size_t i = 0; i < labels->count(); ++i) {
        auto* label = dynamic_cast<NQLabelBMFont*>(labels->objectAtIndex(i));
        if (label == nullptr) continue;
        // Each label carries its own day number, so the order in which the labels are found does
        // not matter. A label with 3 shows getBonusForDay(3).
        const int n = label->getIntProperty("dailyBonusDay");
        label->setString(std::to_string(m_character.getBonusForDay(static_cast<unsigned>(n))));
    }

    // Records today's amount, not the whole week's, for the rewarded ad path. On day 3 this is
    // getBonusForDay(3), and the notification below is "dailyBonus.show3".
    m_rewardedAdReward = m_character.getBonusForDay(static_cast<unsigned>(day));
    m_rewardedAdFlag1 = true;
    m_rewardedAdFlag2 = true;
    notify("dailyBonus.show" + std::to_string(day));

    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create("Daily_Bonus_Received"), "eventName");
    event->setObject(engine::String::create(std::to_string(day)), "Day_Number");
    notify("logAnalyticsEvent", event);
}

// The ordinary payment happens here, when the layer goes away, and not when the dialog opens. A
// close made by collectDialogRewardThroughAd has set m_bonusClosedThroughAd, which skips the
// payment.
void MoplinViewController::dailyBonusLayerUnloaded(engine::Object* sender) {
    m_closingDialog = NQLayer::getParentOfType<NQSubLayer>(dynamic_cast<engine::Node*>(sender));
    if (!m_bonusClosedThroughAd) m_prizeHelper->createDailyBonusGiftCoins();
    // Reset on every close, so that one bonus collected through an ad does not suppress the
    // payment of the next.
    m_bonusClosedThroughAd = false;
    m_rewardedAdFlag1 = false;
}

// ---- Gift -------------------------------------------------------------------------------------------------

void MoplinViewController::giftPressed(engine::Object* sender) {
    if (m_giftNode == nullptr || !m_giftNode->isReady()) return;
    giftPressedAddition(sender);
    m_giftNode->pressed();
    // The prize is drawn before anything reads it: getPrize and getPrizeString below, and getPrize
    // again in handleGiftPrize, all rely on this draw.
    m_giftNode->randPrize();
    // Marks the drawn prize as unpaid. Whichever path settles it first, handleGiftPrize or
    // collectDialogRewardThroughAd, clears the flag, and the other then does nothing for it.
    m_giftPrizePending = true;
    m_rewardedAdReward = m_giftNode->getPrize();
    m_rewardedAdFlag1 = true;
    m_rewardedAdFlag2 = true;
    engine::Layer* dialog = loadDialogLayer(kGiftDialog);
    if (dialog != nullptr) {
        const std::string prize = m_giftNode->getPrizeString();
        // The layout may show the prize in several labels under either key; all of them get the
        // same text.
        for (const char* key : {"giftPrize", "giftPrize2"}) {
            engine::Array* labels = NQLayer::getChildrenWithProperty(dialog, "giftPrize", key);
            for (std::size_t i = 0; i < labels->count(); ++i) {
                if (auto* label = dynamic_cast<NQLabelBMFont*>(labels->objectAtIndex(i))) label->setString(prize);
            }
        }
    } else {
        // No dialog to collect from: the prize is paid at once rather than lost.
        qvLog(QvLogLevel::Error, "QV", "MoplinViewController::giftPressed: no %s; the prize is paid at once",
              kGiftDialog);
        handleGiftPrize(NQS::NotificationData());
        return;
    }
    updateDialogRewardedAdsButton(kGiftDialogName, m_rewardedAdsHelper.isRewardedAdsReady(), false, true);
}

// Reached from a notification, from the unloading of the gift layer and from giftPressed when no
// dialog loads. The pending flag lets these overlap: the first call pays and later ones return.
void MoplinViewController::handleGiftPrize(const NQS::NotificationData&) {
    if (m_giftNode == nullptr || !m_giftPrizePending) return;
    // Cleared before the calls below, so that a nested call caused by them cannot pay the same
    // prize twice.
    m_giftPrizePending = false;
    m_giftNode->prizeGiftPressed();
    m_prizeHelper->createGiftCoins(m_giftNode->getPrize());
    m_rewardedAdReward = 0;
    m_rewardedAdFlag1 = false;
    m_rewardedAdFlag2 = false;
}

void MoplinViewController::giftDialogLayerUnloaded(engine::Object*) { handleGiftPrize(NQS::NotificationData()); }

// ---- Prompts ----------------------------------------------------------------------------------------------

void MoplinViewController::launchGoToPlayDialog() {
    loadDialogLayer(kGoToPlayDialog);
    updateDialogRewardedAdsButton("goPlay", m_rewardedAdsHelper.isRewardedAdsReady(), true, true);
}

// With an ad ready, the player is offered coins for watching it. Otherwise the open prompts are
// closed and the player is sent to the playground instead.
void MoplinViewController::launchGoEarnCoinsDialog() {
    if (m_rewardedAdsHelper.isRewardedAdsReady()) {
        m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdGetFreeCoins");
        notify("goEarnCoins");
        updateRewardedAdsLabel();
        return;
    }
    notify("GoToPlayDialogClose");
    notify("CloseMarketDialog");
    notify("gostoreDialogClose");
    moveToLocation("playground", false, true, false);
}

// ---- Awards and milestones ---------------------------------------------------------------------------------

void MoplinViewController::showAwardsDialog() {
    engine::Dictionary* items = buildAwardItems();
    notify("Awards.dialog");
    notify("Awards.items", items);
    if (m_gameCenter != nullptr) m_gameCenter->setVisible(storeIsGoogle());
}

void MoplinViewController::awardItemPressed(engine::Object* sender) {
    m_prizeHelper->handleAwardItemPressed(awardOf(sender));
}

void MoplinViewController::awardRewardPressed(engine::Object* sender) {
    const std::string award = awardOf(sender);
    const engine::CCBDynamicProperties* store = storeOf(dynamic_cast<engine::Node*>(sender));
    const int reward = store != nullptr ? store->getIntProperty("rewardId") : 0;
    // The claim key is the award's name with the reward number joined on directly, with no
    // separator. A sender without dynamic properties counts as reward 0.
    m_prizeHelper->handleClaimReward(award + HelperUtils::intToStr(reward, "0"));
}

void MoplinViewController::awardsLayerUnloaded(engine::Object*) { notify("Award.noreward"); }

// Ends in one of three ways: no notification when the button is not found or already on screen,
// "Award.anyreward" when some item has a reward key, and "Award.noreward" otherwise.
void MoplinViewController::updateRewardButton() {
    engine::Dictionary* awards = buildAwardItems();
    auto* items = awards != nullptr ? dynamic_cast<engine::Array*>(awards->objectForKey("items")) : nullptr;

    engine::Node* button =
        m_header != nullptr ? NQLayer::getChildByProperty(m_header, "name", "rewardButton") : nullptr;
    // The header is searched first; the whole view is the fallback when there is no header or the
    // button is not in it.
    if (button == nullptr && getView() != nullptr)
        button = NQLayer::getChildByProperty(getView(), "name", "rewardButton");
    if (button == nullptr) return;
    // Being visible is not enough, since a visible node may still be positioned outside the view.
    // Its position is relative to its parent, so it is converted to world space before the test.
    if (button->isVisible() && getView() != nullptr) {
        const engine::Point world = button->getParent() != nullptr
                                        ? button->getParent()->convertToWorldSpace(button->getPosition())
                                        : button->getPosition();
        if (getView()->boundingBox().containsPoint(world)) return;
    }

    for (std::size_t i = 0; items != nullptr && i < items->count(); ++i) {
        auto* item = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(i));
        auto* notifications =
            item != nullptr ? dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications")) : nullptr;
        if (notifications == nullptr) continue;
        for (const char* key : kRewardKeys) {
            if (notifications->objectForKey(key) != nullptr) {
                // One key in one item is enough, for example only "Award.reward2", so the scan
                // stops at the first hit and the notification is sent once.
                notify("Award.anyreward");
                return;
            }
        }
    }
    notify("Award.noreward");
}

void MoplinViewController::onMilestoneAchieved(const NQS::NotificationData& data) {
    qvServices::PopupsMgr::instance()->showPopup(qvServices::PopupsMgr::ACTION_SCENE, kMilestoneHook);
    // The cast is unchecked, so whoever posts this notification must put a Milestone in the
    // object. With a null object the popup and the button update still run, but nothing is logged
    // or announced.
    if (const auto* milestone = static_cast<const NQS::Milestone*>(data.object)) {
        engine::Dictionary* event = engine::Dictionary::create();
        event->setObject(engine::String::create("Milestone_Reached"), "eventName");
        event->setObject(engine::String::create(milestone->getID()), "Milestone_ID");
        notify("logAnalyticsEvent", event);
        // Listeners can follow one milestone or its score. A milestone "walk10" bound to score
        // "walk" sends "MilestoneAchieved.walk10" and then "MilestoneAchieved.walk"; without a
        // bound score only the first goes out.
        notify("MilestoneAchieved." + milestone->getID());
        if (NQS::ScoreInterface* score = milestone->getBoundScore()) notify("MilestoneAchieved." + score->getID());
    }
    updateRewardButton();
}

// ---- Profile and cheat mode --------------------------------------------------------------------------------

void MoplinViewController::profilePressed(engine::Object*) {
    notify("hideAllSpots");
    // The periodic spot activation would bring spots back behind the profile. profileLayerUnloaded
    // schedules it again under the same key, so the two must stay paired.
    unscheduleStep("activateSpotsPeriodic");
    cleanUnusedCache();
    notify("Profile.dialog");
    initMuteButton();
    if (storeIsGoogle()) notify("useGoogleIcons");
}

void MoplinViewController::profileLayerUnloaded(engine::Object*) {
    scheduleEvery("activateSpotsPeriodic", &MoplinViewController::activateSpotsPeriodic, kSpotsPeriod);
    notify("Profile." + getCurrentLocation() + ".exit");
}

void MoplinViewController::onCharacterNameEditingDidEnd(const NQS::NotificationData& data) {
    const std::optional<std::string> text = payloadText(data, "text", "onCharacterNameEditingDidEnd");
    // Without a text payload the current name is kept.
    if (!text) return;
    m_character.setCharacterName(*text);
    // The character's name is what switches the cheat mode, so the debug buttons are refreshed
    // right after it changes.
    updateDebugButtons();
}

void MoplinViewController::updateDebugButtons() {
    if (m_debugManager != nullptr) m_debugManager->setVisible(isCheatMode());
}

bool MoplinViewController::isCheatMode() const {
    if (!isDebugMode()) return false;
    std::string cheatName = NQS::ConfigurationService::instance()->get(kCheatNameSetting);
    // Besides supplying the default, this keeps the name non-empty for the write to its first
    // character below.
    if (cheatName.empty()) cheatName = kDefaultCheatName;
    std::string capitalised = cheatName;
    // toupper needs a value in the unsigned char range, hence the inner cast. Only the first
    // letter varies: a setting of "rex" accepts "rex" and "Rex", but not "REX".
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    const std::string name = m_character.getCharacterName();
    return name == cheatName || name == capitalised;
}

// ---- Photo ------------------------------------------------------------------------------------------------

void MoplinViewController::takePhotoPressed(engine::Object*) {
    if (m_locationChanging) return;
    notify("doTakePhoto");
    // The cast gives all entries the same pointer type, which a braced list in a range-for
    // requires. Null entries are skipped by hide.
    for (engine::Node* node : {m_header, m_tools, m_sidePanel, static_cast<engine::Node*>(m_giftNode), m_giftHand})
        hide(node);
    // A refused start has run the helper's failure path, which brings the
    // screen back through takePhotoDidFinish.
    if (!m_takePhotoHelper->handleTakePhotoStart(kPhotoStartDelay)) return;
    // Closed, not toggled: a photo taken with the menu shut must not open it.
    if (m_dropDownOpen) dropDownPressed(nullptr);
    // Reached only when the photo has really started; handlePhotoEnded switches the ads back on.
    qvServices::AdGeneratorService::instance()->viewWithoutAds(true);
    if (m_camera != nullptr) {
        m_camera->runAction(
            engine::Sequence::create({engine::Delay::create(kCameraHideDelay), engine::Hide::create()}));
    }
}

void MoplinViewController::handlePhotoEnded() {
    for (engine::Node* node : {m_header, m_tools, m_sidePanel}) show(node);
    // takePhotoPressed hides the gift nodes whatever the tutorial state, so they are brought back
    // only once the playground tutorial is completed.
    if (isPlaygroundTutorialCompleted()) {
        show(m_giftNode);
        show(m_giftHand);
    }
    qvServices::AdGeneratorService::instance()->viewWithoutAds(false);
}

void MoplinViewController::savedPhotoDialogLayerUnloaded(engine::Object*) {
    notify("screenshot.done." + getCurrentLocation());
}

// ---- A dialog's reward through a rewarded ad ---------------------------------------------------------------

void MoplinViewController::collectDialogRewardThroughAd() {
    if (m_dialogs != nullptr && m_giftNode != nullptr && m_giftPrizePending &&
        dynamic_cast<NQSubLayer*>(NQLayer::getChildByProperty(m_dialogs, "name", kGiftDialogName)) != nullptr) {
        // Clearing the flag before the close animation makes handleGiftPrize return early when the
        // layer unloads, so the prize is not paid a second time on top of the ad's reward.
        m_giftPrizePending = false;
        m_giftNode->prizeGiftPressed();
    }
    if (hasAnimation("giftDialogClose")) runAnimation("giftDialogClose");
    if (hasAnimation("bonusDialogClose")) {
        // Set before the animation starts, because dailyBonusLayerUnloaded reads it when the
        // closing layer goes away.
        m_bonusClosedThroughAd = true;
        runAnimation("bonusDialogClose");
    }
}
