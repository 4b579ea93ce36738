// Shows rewarded videos for the pet screens and pays their coins, from the
// service's notifications: "Rewarded Ad Is Ready", "Rewarded Ad Is Not
// Ready", "Rewarded Ad Will Show", "Rewarded Ad Did Close", "Rewarded Ad
// Should Reward", "Rewarded Ad Should Not Reward". An offer's coins are
// earned at most once per ad; coins earned while the ad still plays are
// paid when it closes. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <string>
#include <vector>

class GameCharacterInterface;
class MoplinViewControllerInterface;

class RewardedAdsHelper {
public:
    RewardedAdsHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model);
    ~RewardedAdsHelper();
    RewardedAdsHelper(const RewardedAdsHelper&) = delete;
    RewardedAdsHelper& operator=(const RewardedAdsHelper&) = delete;

    // The screen has coins and the service an ad.
    bool isRewardedAdsReady();
    // amount: coins offered (0: the model's standard ad reward); doubled:
    // twice the amount when watched to the end; asFlyingCoins: paid as
    // flying coin rewards. Answers whether the ad showed; only then is the
    // offer kept and the coming background step ignored by the model.
    bool showRewardedAd(int amount, bool doubled, bool asFlyingCoins);
    void logRewardedAdsAppearedAnalytics(const std::string& location);
    void logRewardedAdsClickedAnalytics(const std::string& location);

    // The service's reports.
    void onShouldReward();
    void onShouldNotReward();
    void onDidClose();

    // Coins earned and not yet paid.
    int getRewardToPay() const { return m_rewardToPay; }

private:
    // Pays what is owed, when anything is.
    void runRewardedAdsAnimation();
    void payWhenAdStopped();
    void logClicked(const char* eventName, const std::string& location);

    int m_offeredAmount = 0; // 0: the standard ad reward
    bool m_doubled = false;
    bool m_rewarded = false; // the offer has been earned
    bool m_asFlyingCoins = false;
    int m_rewardToPay = 0;
    MoplinViewControllerInterface& m_screen;
    GameCharacterInterface& m_model;
    std::vector<NQS::NotificationRegistration> m_registrations;
};
