#pragma once
// A burst of coin images that scatter and then fly into the coin counter; each arrival adds its share
// (the amount divided by the number of coins, the remainder lost) to the in-level coins and, after
// Menus.DelayToScreenClose, calls the callback once for that coin.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

class CoinSender final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::RectTransform> _parentRect;          // each coin starts with its size, at its centre
    std::vector<engine::Handle<engine::RectTransform>> _coins;  // one flight each

    void SendCoins(int i_CoinsAmount, std::function<void()> callback);
};
