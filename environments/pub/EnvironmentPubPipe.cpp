/*
 * Turns a tap on one straw into two timed steps: a flip at half the flight and, at its end, the
 * attachment to the target and the event that sets the glass moving. Both tweens are killed on
 * disable, so an interrupted straw raises nothing.
 */
#include "environments/pub/EnvironmentPubPipe.h"

#include "environments/TapInteractionZone.h"
#include "environments/pub/EnvironmentPub.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Tween;

void EnvironmentPubPipe::OnDisable() {
    flip.Kill();
    move.Kill();
    TapInteraction::OnDisable();
}

void EnvironmentPubPipe::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    // One straw goes into the glass: the others close, so the glass moves and drains once.
    if (auto* zone = GetNode()->GetComponentInParent<TapInteractionZone>()) zone->DeactivateInteractions();
    auto* pub = GetNode()->GetComponentInParent<EnvironmentPub>();
    Handle<engine::Node> target = pub ? pub->PipeTargetPos : Handle<engine::Node>();
    if (!target) return;
    const PubVars* vars = EnvironmentPub::Vars();
    DefaultTween tween = vars ? vars->PipeMoveTween : DefaultTween{};
    Handle<engine::SpriteRenderer> pipe = _pipe;
    // A flight of 0.8 s flips the sprite at 0.4 s.
    flip = Tween::DelayedCall(tween.Duration / 2, [pipe] {
        if (auto* sprite = pipe.Get()) sprite->SetFlipX(!sprite->FlipX());
    });
    Handle<engine::Node> self(GetNode());
    move = Tween::MoveTo(self, target->Position(), tween.Duration).SetEase(tween.Ease).OnComplete([self, target] {
        if (!self || !target) return;
        // Attached before the event, since the glass begins its own move in response to it.
        self->SetParent(target.Get(), true);
        OnPipeMoved.Raise();
    });
}
