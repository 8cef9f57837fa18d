/*
 * Mirrors the stored in-level coins in a text while enabled: OnEnable subscribes to the change
 * event and fills in the current amount, and each later event rewrites the text and restarts the
 * icon's punch.
 */
#include "meta/rewards/CoinUpdater.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Handle;

void CoinUpdater::OnEnable() {
    coinsChanged = TulvoSDK::PlayerPrefManagerBase::OnCoinsAmountChanged.Subscribe(
        engine::Bind(this, &CoinUpdater::onCoinsAmountChanged));
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    // The event reports changes only, so the starting amount is read here.
    if (auto* text = _coinText.Get()) text->SetText(std::to_string(prefs ? prefs->MidLevelCoins() : 0));
}

void CoinUpdater::OnDisable() { coinsChanged = {}; }

void CoinUpdater::onCoinsAmountChanged(int amount) {
    if (auto* text = _coinText.Get()) text->SetText(std::to_string(amount));
    engine::Node* icon = _coinIcon.Get();
    if (!icon) return;
    // A punch cut off midway leaves the icon at an in-between scale. Resetting it to 1 gives the
    // new punch a clean base, so quick changes in a row cannot make the icon drift.
    engine::TweenManager::KillTarget(icon);
    icon->SetLocalScale(glm::vec3(1));
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTweenPunch punch = config ? config->Menus.CoinPunchTween : DefaultTweenPunch{};
    Handle<engine::Node> iconHandle(icon);
    engine::Tween::PunchScale(icon, punch.Strength, punch.Tween.Duration, punch.Vibrato, 1)
        .SetEase(punch.Tween.Ease)
        .OnComplete([iconHandle] {
            if (iconHandle) iconHandle->SetLocalScale(glm::vec3(1));
        });
}
