/*
 * Moves one bottle through a fixed cycle: a tap starts the flight, its end calls Pour, and a timer
 * calls FlyBack, whose end reports the bottle done. The tweens and timers are kept in steps so
 * that disabling the bottle stops the cycle wherever it is.
 */
#include "environments/pub/EnvironmentPubBottle.h"

#include "engine/core/Bind.h"
#include "environments/pub/EnvironmentPub.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Tween;

void EnvironmentPubBottle::OnEnable() { TapInteraction::OnEnable(); }

void EnvironmentPubBottle::OnDisable() {
    for (auto& t : steps) t.Kill();
    steps.clear();
    TapInteraction::OnDisable();
}

void EnvironmentPubBottle::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    auto* body = _targetTransform.Get();
    auto* pub = GetNode()->GetComponentInParent<EnvironmentPub>();
    engine::Node* pose = pub ? pub->BottleTargetPos.Get() : nullptr;
    // Both nodes are checked before OnInteractionStarted, because the shelf switches its colliders
    // off on that event and waits for OnInteractionDone to switch them on again.
    if (!body || !pose) return;
    OnInteractionStarted.Raise();
    pouring = true;
    // The rest pose has to be read before the tweens start moving the body; FlyBack returns to
    // these values.
    restPosition = body->Position();
    restRotation = body->EulerAngles();
    PubVars vars = EnvironmentPub::Settings();
    steps.clear();
    steps.push_back(
        Tween::MoveTo(body, pose->Position(), vars.PubBottleMoveTween.Duration).SetEase(vars.PubBottleMoveTween.Ease));
    // Move and turn share one duration, so the end of the turn also marks the end of the flight.
    steps.push_back(Tween::RotateTo(body, pose->EulerAngles(), vars.PubBottleMoveTween.Duration)
                        .SetEase(vars.PubBottleMoveTween.Ease)
                        .OnComplete(engine::Bind(this, &EnvironmentPubBottle::Pour)));
}

void EnvironmentPubBottle::Pour() {
    // Raised as the pour begins: the glass grows its layer over the same
    // PubBottleLiquidDropDuration, so the bottle leaves as the layer reaches its height.
    if (auto* liquid = _liquidSprite.Get()) OnAddLiquid.Raise(liquid->GetColor());
    PubVars vars = EnvironmentPub::Settings();
    if (auto* particles = _waterParticle.Get()) {
        particles->Play();
        Handle<engine::ParticleSystem> handle(particles);
        // For a drop of 1 s the particles stop at 0.7 s and the bottle flies back at 1 s.
        steps.push_back(Tween::DelayedCall(ParticleStopFactor * vars.PubBottleLiquidDropDuration, [handle] {
            if (auto* p = handle.Get()) p->Stop();
        }));
    }
    steps.push_back(
        Tween::DelayedCall(vars.PubBottleLiquidDropDuration, engine::Bind(this, &EnvironmentPubBottle::FlyBack)));
}

void EnvironmentPubBottle::FlyBack() {
    auto* body = _targetTransform.Get();
    if (!body) return;
    PubVars vars = EnvironmentPub::Settings();
    Handle<EnvironmentPubBottle> self(this);
    steps.push_back(
        Tween::MoveTo(body, restPosition, vars.PubBottleMoveTween.Duration).SetEase(vars.PubBottleMoveTween.Ease));
    steps.push_back(Tween::RotateTo(body, restRotation, vars.PubBottleMoveTween.Duration)
                        .SetEase(vars.PubBottleMoveTween.Ease)
                        .OnComplete([self] {
                            if (!self) return;
                            // Cleared before the event, so listeners that ask IsPouring already
                            // get false.
                            self->pouring = false;
                            OnInteractionDone.Raise();
                        }));
}
