/*
 * Builds one tween sequence for each live coin and leaves the rest to the tweens: out from the
 * parent's centre, a pause, then the flight to the counter while the coin takes on the target's
 * size. The stored amount is written on arrival, coin by coin. Timings come from the game config
 * and the destination from CoinUpdater; both have fallbacks, so the burst also plays without them.
 */
#include "meta/rewards/CoinSender.h"

#include "engine/platform/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "meta/rewards/CoinUpdater.h"

using engine::Handle;
using engine::RectTransform;
using engine::Tween;

void CoinSender::SendCoins(int i_CoinsAmount, std::function<void()> callback) {
    // An empty list must end here, because its size is the divisor below; the callback is not
    // called then.
    if (_coins.empty()) return;
    static const MenuVariablesEditor fallback;
    auto* config = TulvoSDK::GameConfig::Instance();
    const MenuVariablesEditor& menus = config ? config->Menus : fallback;
    // 100 coins over 8 images give 12 each, 96 in all; an amount smaller than the number of images
    // gives shares of 0.
    const int share = i_CoinsAmount / static_cast<int>(_coins.size());
    RectTransform* target = CoinUpdater::Instance() ? CoinUpdater::Instance()->TargetCoinPosition.Get() : nullptr;
    glm::vec2 startSize = _parentRect ? _parentRect->SizeDelta() : glm::vec2(100);
    glm::vec2 endSize = target ? target->SizeDelta() : startSize;
    glm::vec3 end = target ? target->GetNode()->Position() : GetNode()->Position();
    float closeDelay = menus.DelayToScreenClose;
    for (auto& coinHandle : _coins) {
        RectTransform* coin = coinHandle.Get();
        if (!coin) continue;
        engine::Node* node = coin->GetNode();
        node->SetActive(true);
        coin->SetSizeDelta(startSize);
        node->SetLocalPosition(glm::vec3(0));
        // An offset from the parent's centre: a spawn range of 80 in x puts the coin between -80
        // and 80.
        glm::vec3 scatter{engine::Random::Range(-menus.CoinsSpawnRange.x, menus.CoinsSpawnRange.x),
                          engine::Random::Range(-menus.CoinsSpawnRange.y, menus.CoinsSpawnRange.y), 0};
        Handle<RectTransform> rect(coin);
        // Runs after SendCoins has returned, so it holds values and a handle, no references to
        // locals. The balance is read anew at each arrival, which lets the shares add up.
        auto arrive = [rect, share, callback, closeDelay] {
            if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance())
                prefs->SetMidLevelCoins(prefs->MidLevelCoins() + share);
            if (rect) rect->GetNode()->SetActive(false);
            if (callback) Tween::DelayedCall(closeDelay, callback);
        };
        auto shrink = Tween::To<glm::vec2>([rect] { return rect ? rect->SizeDelta() : glm::vec2(0); },
                                           [rect](glm::vec2 size) {
                                               if (rect) rect->SetSizeDelta(size);
                                           },
                                           endSize, menus.SizeDownTween.Duration)
                          .SetEase(menus.SizeDownTween.Ease);
        // The scatter is in local space, the flight in world space, as the target may have another
        // parent. Join ties the resize to the move appended just before it, so the coin keeps its
        // size during the scatter and the pause.
        engine::Sequence::Create()
            .Append(Tween::LocalMoveTo(node, scatter, menus.SpawnMovementTween.Duration)
                        .SetEase(menus.SpawnMovementTween.Ease))
            .AppendInterval(menus.TargetMovementTween.Delay)
            .Append(Tween::MoveTo(node, end, menus.TargetMovementTween.Tween.Duration)
                        .SetEase(menus.TargetMovementTween.Tween.Ease))
            .Join(shrink)
            .SetTarget(this)
            .OnComplete(arrive);
    }
}
