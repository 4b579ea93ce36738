// The rewarded-video ad service of the Java side. The ad's own events reach
// the screens as the notifications "Rewarded Ad Is Ready", "Rewarded Ad Is Not
// Ready", "Rewarded Ad Will Show", "Rewarded Ad Did Close", "Rewarded Ad
// Should Reward" and "Rewarded Ad Should Not Reward", posted by the shell.
#pragma once

class RewardedAdsService {
public:
    // Process-wide; created on first use, never destroyed.
    static RewardedAdsService* instance();

    // False (logged) when the Java side cannot be reached.
    virtual bool isAdReady();
    virtual bool isAdPlaying();
    // The outcome arrives as the notifications above. False (logged) when
    // the Java side cannot be reached or threw: no ad shows then.
    virtual bool showAd();
    // Debug only: changes nothing, returns true; outside the debug player
    // (configuration "debugPlayer" and "debugRewardedAds" both "yes") it shows
    // the alert "Method not supported".
    virtual bool changeAdsAvailability();

    static RewardedAdsService* m_pThis;

protected:
    RewardedAdsService() = default;
    ~RewardedAdsService() = default;
};
