/*
 * Sends a topping's pieces towards the cup, one group per tap, and reports each tap to the
 * environment, which counts them.
 */
#include "environments/icecream/IceCreamIngredient.h"

#include "engine/tween/Tween.h"
#include "environments/icecream/EnvironmentIceCream.h"
#include "environments/icecream/IceCreamBucket.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void IceCreamIngredient::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    // With two pieces per tap, the first tap sends pieces 0 and 1 and the second starts at 1 x 2
    // and sends 2 and 3.
    const int from = _indexCounter * _pieceCounter;
    for (int i = from; i < from + _pieceCounter; ++i) {
        auto index = static_cast<size_t>(i);
        if (index >= Jumper.size() || index >= TargetPos.size()) break;
        Send(Jumper[index].Get(), TargetPos[index].Get());
    }
    ++_indexCounter;
    // Raised once per tap, however many pieces were sent, and while they are still in the air.
    OnIngredientAdded.Raise();
}

void IceCreamIngredient::Send(Node* piece, Node* target) {
    if (!piece || !target) return;
    Handle<Node> pieceHandle(piece);
    Handle<EnvironmentIceCream> environment(GetComponentInParent<EnvironmentIceCream>());
    Tween::LocalJumpTo(pieceHandle, target->LocalPosition(), JumpPower, 1, JumpSeconds)
        .OnComplete([pieceHandle, environment] {
            // The parent changes only on landing: the jump aims at a local position, which would
            // mean another place under another parent.
            if (!pieceHandle || !environment) return;
            if (IceCreamBucket* cup = environment->ActiveBucket.Get()) pieceHandle->SetParent(cup->GetNode(), true);
        });
    Tween::LocalRotateTo(pieceHandle, target->LocalEulerAngles(), TurnSeconds);
    piece->SetActive(true);
    // Set before the scale tween below, which then grows the piece from nothing.
    piece->SetLocalScale(glm::vec3(0));
    auto* config = TulvoSDK::GameConfig::Instance();
    const DefaultTween appear = config ? config->Tweens.DefaultAppearTween : DefaultTween{};
    Tween::ScaleTo(pieceHandle, target->LocalScale(), appear.Duration).SetEase(appear.Ease);
}
