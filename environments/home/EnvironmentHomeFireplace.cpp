#include "environments/home/EnvironmentHomeFireplace.h"

#include "engine/tween/Tween.h"
#include "environments/home/EnvironmentHome.h"

void EnvironmentHomeFireplace::OnEnable() {
    TapInteraction::OnEnable();
    engine::Handle<EnvironmentHomeFireplace> self(this);
    activate = EnvironmentHome::OnFirePlaceInteractionActivate.Subscribe([self] {
        if (self) self->ActivateInteraction();
    });
}

void EnvironmentHomeFireplace::OnDisable() {
    activate = {};
    TapInteraction::OnDisable();
}

void EnvironmentHomeFireplace::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (auto* particles = _particleSystem.Get()) particles->Play();
    engine::Tween::FadeTo(_fire, 1.0f, FireSeconds).SetTarget(this).OnComplete([] { OnFireplaceLit.Raise(); });
}
