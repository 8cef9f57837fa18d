/*
 * Turns a tap on the armed fireplace into a burst of particles and a fading-in fire, and tells the
 * home when the fire is fully visible.
 */
#include "environments/home/EnvironmentHomeFireplace.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/home/EnvironmentHome.h"

void EnvironmentHomeFireplace::OnEnable() {
    TapInteraction::OnEnable();
    activate = EnvironmentHome::OnFirePlaceInteractionActivate.Subscribe(
        engine::Bind(this, &EnvironmentHomeFireplace::ActivateInteraction));
}

void EnvironmentHomeFireplace::OnDisable() {
    activate = {};
    TapInteraction::OnDisable();
}

void EnvironmentHomeFireplace::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (auto* particles = _particleSystem.Get()) particles->Play();
    // The event waits for the fade to complete, so the dog's delay counts from the finished fire
    // and not from the tap.
    engine::Tween::FadeTo(_fire, 1.0f, FireSeconds).SetTarget(this).OnComplete([] { OnFireplaceLit.Raise(); });
}
