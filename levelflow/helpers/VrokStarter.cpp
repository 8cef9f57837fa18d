/*
 * Listens to the level and mini-step events while enabled and answers each advertisement request
 * itself. A completed level leads to LevelManager::OnAdClosed after a delay, while the other
 * requests raise their closing event before they return.
 */
#include "levelflow/helpers/VrokStarter.h"

#include "framework/managers/GameManagerBase.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/level/LevelManager.h"

void VrokStarter::OnEnable() {
    levelStarted = TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    levelCompleted = TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([this] { OnLevelCompleted(); });
    ministepPanelClose = MinistepContinueButton::OnMinistepPanelClose.Subscribe([this] { OnMinistepPanelClose(); });
}

void VrokStarter::OnDisable() {
    // Empty subscriptions replace the old ones here, and OnEnable subscribes afresh.
    levelStarted = {};
    levelCompleted = {};
    ministepPanelClose = {};
}

void VrokStarter::OnLevelStarted() { _isInterstitialLocked = false; }

void VrokStarter::OnLevelCompleted() {
    // Not tied to this object's life: the level-end chain must go on even if the ad layer goes away.
    levelEndAd = engine::Tween::DelayedCall(
        LevelEndAdSeconds,
        [] {
            // The instance is looked up when the delay ends, not captured, and both branches reach
            // LevelManager::OnAdClosed.
            if (auto* self = VrokStarter::Instance())
                self->LevelEndAd();
            else if (auto* level = LevelManager::Instance())
                level->OnAdClosed();
        },
        true);
}

void VrokStarter::LevelEndAd() {
    if (auto* level = LevelManager::Instance()) level->OnAdClosed();
}

void VrokStarter::OnMinistepPanelClose() { StepEndAd(); }
void VrokStarter::StepEndAd() { OnAdClosed.Raise(); }
// The type makes no difference: listeners hear the same event, without learning which interstitial
// it was.
void VrokStarter::ShowInterstitial(eInterstitialType) { OnInterstitialClosed.Raise(); }
void VrokStarter::OnRewardedAdsResult(bool isSuccess) { OnRvAdClosed.Raise(isSuccess); }
