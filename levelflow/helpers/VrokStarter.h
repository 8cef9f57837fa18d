#pragma once
// The developer's own ad layer: the points of the level flow where an advertisement could run ask it,
// and it answers every request itself, at once or, for the level end, 0.7 unscaled seconds later.
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/core/SceneSingleton.h"

class VrokStarter final : public TulvoSDK::SceneSingleton<VrokStarter> {
public:
    enum class eInterstitialType { levelEnd = 0, DollHouseRoomChange = 1 };
    enum class eRVType { DailyReward = 0, LevelCompleteClaim = 1, ClothUnlock = 2, FurnitureUnlock = 3 };

    static constexpr float LevelEndAdSeconds = 0.7f;  // unscaled

    // Events
    static inline engine::Event<> OnAdClosed;            // the mini-step ad is over
    static inline engine::Event<bool> OnRvAdClosed;      // isSuccess
    static inline engine::Event<> OnInterstitialClosed;  // an interstitial is over

    // Requests
    void OnLevelStarted();
    void OnLevelCompleted();                                    // LevelEndAd after LevelEndAdSeconds
    void LevelEndAd();                                          // the level-end chain goes on: LevelManager::OnAdClosed
    void OnMinistepPanelClose();                                // StepEndAd
    void StepEndAd();                                           // raises OnAdClosed at once
    void ShowInterstitial(eInterstitialType interstitialType);  // raises OnInterstitialClosed at once
    void InterstitialClosed(eInterstitialType) {}
    void OnRewardedAdsResult(bool isSuccess);
    void OnRewardedAdsButtonClicked() { OnRewardedAdsResult(true); }
    void OnRewardedAdsButtonClickedCloth() { OnRewardedAdsResult(true); }
    void OnRewardedAdsButtonClickedClaim() { OnRewardedAdsResult(true); }
    void OnFurnitureUnlockClicked() { OnRewardedAdsResult(true); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isInterstitialLocked = false;
    engine::Tween levelEndAd;
    engine::Subscription levelStarted;
    engine::Subscription levelCompleted;
    engine::Subscription ministepPanelClose;
};
