/*
 * Turns the ad service's notifications into screen updates and coin payments. showRewardedAd
 * stores the offer once an ad has shown; the reward reports then add coins to m_rewardToPay, and
 * runRewardedAdsAnimation empties it. Payment is triggered from two sides, by the closing of the
 * ad and by a report that arrives when no ad is playing, so the coins are paid whichever of the
 * two comes first.
 */
#include "screens/helpers/RewardedAdsHelper.h"

#include "core/log/qvLog.h"
#include "core/utils/HelperUtils.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/RewardedAdsService.h"
#include "screens/base/MoplinViewControllerInterface.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <algorithm>
#include <functional>

RewardedAdsHelper::RewardedAdsHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model)
    : m_screen(screen), m_model(model) {
    const std::vector<std::pair<const char*, std::function<void()>>> reactions = {
        {"Rewarded Ad Is Ready", [this] { m_screen.updateRewardedAdsButton(true); }},
        {"Rewarded Ad Is Not Ready",
         [this] {
             m_screen.updateRewardedAdsButton(false);
             m_screen.postNotification("RewardedAdIsNotReady", nullptr);
         }},
        {"Rewarded Ad Will Show", [this] { m_screen.pauseCocos(); }},
        {"Rewarded Ad Did Close", [this] { onDidClose(); }},
        {"Rewarded Ad Should Reward", [this] { onShouldReward(); }},
        {"Rewarded Ad Should Not Reward", [this] { onShouldNotReward(); }},
    };
    for (const auto& [name, reaction] : reactions) {
        // The reaction is copied into the observer, since the table it comes from ends with the
        // constructor.
        m_registrations.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
            name, this, [reaction = reaction](const std::string&, const NQS::NotificationData&) { reaction(); }));
    }
}

RewardedAdsHelper::~RewardedAdsHelper() = default;

bool RewardedAdsHelper::isRewardedAdsReady() {
    return m_screen.isCurrencyAvailable() && RewardedAdsService::instance()->isAdReady();
}

bool RewardedAdsHelper::showRewardedAd(int amount, bool doubled, bool asFlyingCoins) {
    qvLog(QvLogLevel::Debug, "QV", "RewardedAdsHelper::showRewardedAd(%d, %s) -->", amount, doubled ? "true" : "false");
    bool shown = false;
    RewardedAdsService* service = RewardedAdsService::instance();
    if (service->isAdReady()) {
        shown = service->showAd();
        if (shown) {
            // Reset for each ad that shows, so the new offer can be earned; a refused ad leaves
            // the previous offer as it was.
            m_rewarded = false;
            m_offeredAmount = amount;
            m_doubled = doubled;
            m_asFlyingCoins = asFlyingCoins;
            // The ad covers the app: that background step is not the player leaving.
            m_model.setIgnoreEnteringBackground();
        }
    }
    qvLog(QvLogLevel::Debug, "QV", "RewardedAdsHelper::showAd <--");
    return shown;
}

void RewardedAdsHelper::logClicked(const char* eventName, const std::string& location) {
    engine::Dictionary* event = engine::Dictionary::create();
    event->setObject(engine::String::create(eventName), "eventName");
    event->setObject(engine::String::create(location), "Location_Name");
    m_screen.postNotification("logAnalyticsEvent", event);
}

void RewardedAdsHelper::logRewardedAdsAppearedAnalytics(const std::string& location) {
    logClicked("Rewarded_Ads_Button_Appeared", location);
}

void RewardedAdsHelper::logRewardedAdsClickedAnalytics(const std::string& location) {
    logClicked("Rewarded_Ads_Button_Clicked", location);
}

// With 50 coins offered this earns 50, or 100 when doubled, and m_rewarded then keeps a second
// report of either kind from adding to it. An offer of 0, which is also the state before any ad
// has shown, takes the model's standard reward and leaves m_rewarded alone.
void RewardedAdsHelper::onShouldReward() {
    if (m_offeredAmount == 0) {
        m_rewardToPay += m_model.getAdReward();
    } else if (!m_rewarded) {
        m_rewardToPay += m_offeredAmount * (m_doubled ? 2 : 1);
        m_rewarded = true;
    }
    payWhenAdStopped();
    m_screen.updateRewardedAdsButton(isRewardedAdsReady());
}

// Earns the plain offer without the doubling, 50 where a full reward would be 100; an offer of 0
// earns nothing here.
void RewardedAdsHelper::onShouldNotReward() {
    if (m_offeredAmount != 0 && !m_rewarded) {
        m_rewardToPay += m_offeredAmount;
        m_rewarded = true;
    }
    payWhenAdStopped();
    m_screen.updateRewardedAdsButton(isRewardedAdsReady());
}

void RewardedAdsHelper::onDidClose() {
    m_screen.resumeCocos();
    runRewardedAdsAnimation();
    m_screen.updateRewardedAdsButton(isRewardedAdsReady());
}

void RewardedAdsHelper::payWhenAdStopped() {
    // While the ad plays the coins stay in m_rewardToPay, and onDidClose pays them.
    if (!RewardedAdsService::instance()->isAdPlaying()) runRewardedAdsAnimation();
}

void RewardedAdsHelper::runRewardedAdsAnimation() {
    if (m_rewardToPay <= 0) return;
    const int amount = m_rewardToPay;
    // Cleared before anything is posted or paid, so a second call for the same ad finds nothing
    // owed.
    m_rewardToPay = 0;
    engine::Dictionary* claimed = engine::Dictionary::create();
    claimed->setObject(engine::String::create(HelperUtils::intToStr(amount, "0") + "$"), "reward");
    m_screen.postNotification("Award.rewardClaimed", claimed);
    if (!m_asFlyingCoins) {
        m_model.increaseCurrency(amount);
        m_screen.updateCurrency();
        return;
    }
    // A tenth of the amount, at least 5: 120 coins go out as ten rewards of 12, while 33 go out as
    // six of 5 and one of 3.
    const int chunk = std::max(amount / 10, 5);
    for (int remaining = amount; remaining > 0;) {
        const int coins = std::min(chunk, remaining);
        m_model.generateCurrency("RewardedAds", coins, kConsumeAllDeferred);
        remaining -= coins;
    }
}
