// The rewarded-ad buttons (the playground's and the open dialogs' ad
// variants) kept in step with the ad's readiness, the ad asked for after a
// press, and the game-centre button.
#include "screens/base/MoplinViewController.h"

#include "screens/base/PetScreenSupport.h"

#include "core/utils/HelperUtils.h"
#include "framework/view/NQLayer.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/ConfigurationService.h"

#include <engine/Dictionary.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

using petscreen::textProperty;

namespace {

// Seconds between an accepted press and the attempt to show the ad; the stored reward and its two
// flags are read when this delay ends, not at the press.
constexpr float kShowAdDelay = 0.5f;

} // namespace

void MoplinViewController::updateRewardedAdsButton(bool adReady) { updateRewardedAdsButton(adReady, true); }

// Passes one readiness value to the playground button and to the three dialogs. The label
// notification goes out once, before the loop, which is why the dialogs are called with
// updateLabel false.
void MoplinViewController::updateRewardedAdsButton(bool adReady, bool logAppeared) {
    if (m_rewardedAdsButton != nullptr) {
        if (engine::Node* button = NQLayer::getChildByProperty(m_rewardedAdsButton, "toolId", "showRewardedAd")) {
            button->setVisible(adReady);
        }
        if (engine::Node* soon = NQLayer::getChildByProperty(m_rewardedAdsButton, "toolId", "comingSoon")) {
            soon->setVisible(!adReady);
        }
        if (adReady && logAppeared) m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdPlayground");
    }
    updateRewardedAdsLabel();
    for (const char* dialog : {"InAppStore", "home", "goPlay"}) {
        updateDialogRewardedAdsButton(dialog, adReady, false, logAppeared);
    }
}

// Returns without notifying when m_dialogs holds no such dialog. For an open "home" the
// notification is "homeWithAd" when an ad is ready and "homeWithoutAd" otherwise; layouts must use
// exactly these joined names.
void MoplinViewController::updateDialogRewardedAdsButton(const std::string& dialog, bool adReady, bool updateLabel,
                                                         bool logAppeared) {
    if (m_dialogs == nullptr || NQLayer::getChildByProperty(m_dialogs, "name", dialog) == nullptr) return;
    const char* suffix = "WithoutAd";
    if (adReady) {
        if (updateLabel) updateRewardedAdsLabel();
        if (logAppeared) m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAd" + dialog);
        suffix = "WithAd";
    }
    notify(dialog + suffix);
}

void MoplinViewController::updateRewardedAdsLabel() {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("+" + HelperUtils::intToStr(m_character.getAdReward(), "0")), "reward");
    payload->setObject(engine::String::create(HelperUtils::intToStr(m_character.getCurrencyAmount(), "0")), "currency");
    notify("updateRewardedAdsLabel", payload);
}

// Readiness is asked again at the press, because the button may have been drawn earlier. Without
// an ad, the buttons are switched to their not-ready look and nothing is scheduled.
void MoplinViewController::showRewardedAdPressed(engine::Object* sender) {
    if (!m_rewardedAdsHelper.isRewardedAdsReady()) {
        updateRewardedAdsButton(false);
        return;
    }
    m_rewardedAdsHelper.logRewardedAdsClickedAnalytics(textProperty(sender, "uniqueId", "Unknown"));
    scheduleOnce("delayedShowRewardedAd", &MoplinViewController::delayedShowRewardedAd, kShowAdDelay);
}

void MoplinViewController::delayedShowRewardedAd() {
    // The mini-game-over dialog's ad pays the game's coins and is all.
    if (offerMiniGameCoinsThroughAd()) return;
    const bool shown = m_rewardedAdsHelper.showRewardedAd(m_rewardedAdReward, m_rewardedAdFlag1, m_rewardedAdFlag2);
    // The stored reward and flags serve one attempt. They are cleared whether or not the ad was
    // shown, so a later press cannot reuse the values of this one.
    m_rewardedAdReward = 0;
    m_rewardedAdFlag1 = false;
    m_rewardedAdFlag2 = false;
    // An ad that did not show collects nothing: the dialog's own payment stays.
    if (shown) collectDialogRewardThroughAd();
}

void MoplinViewController::updateGameCenterButton() {
    if (m_gameCenter == nullptr) return;
    // An exact match on the configured store name decides; another value, or an empty one, hides
    // the button.
    m_gameCenter->setVisible(NQS::ConfigurationService::instance()->get("store") == "google");
}

void MoplinViewController::gameCenterPressed(engine::Object* sender) {
    auto* props = dynamic_cast<engine::CCBDynamicProperties*>(sender);
    if (props == nullptr || !props->hasProperty("action")) return;
    m_gameCenterHelper.showGameCenter(textProperty(sender, "action", ""));
}
