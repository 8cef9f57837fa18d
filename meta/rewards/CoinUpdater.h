#pragma once
// The coin counter of the heads-up display: shows the in-level coin amount and punches its icon at
// every change. Flying coins and reward stars end at TargetCoinPosition.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/SceneSingleton.h"

class CoinUpdater final : public TulvoSDK::SceneSingleton<CoinUpdater> {
public:
    // Scene wiring
    engine::Handle<engine::RectTransform> TargetCoinPosition;  // where coins land, and the size they end at
    engine::Handle<engine::Node> _coinIcon;
    engine::Handle<engine::Text> _coinText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onCoinsAmountChanged(int amount);

    engine::Subscription coinsChanged;
};
