#pragma once
// The home's fireplace: armed when the home raises OnFirePlaceInteractionActivate; a tap plays its
// particles and fades the fire in over 0.5 s, then raises OnFireplaceLit.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/TapInteraction.h"

class EnvironmentHomeFireplace final : public TapInteraction {
public:
    static inline engine::Event<> OnFireplaceLit;
    static constexpr float FireSeconds = 0.5f;

    // Template data
    engine::Handle<engine::ParticleSystem> _particleSystem;
    engine::Handle<engine::SpriteRenderer> _fire;  // starts transparent

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Subscription activate;
};
