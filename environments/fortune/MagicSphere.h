#pragma once
// The fortune teller's sphere: armed by its environment once the bubbles before it have closed; a tap
// lights its particles and tells the teller.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "environments/TapInteraction.h"

class MagicSphere final : public TapInteraction {
public:
    static inline engine::Event<> OnMagicSphere;  // the sphere was tapped

    // Template data
    engine::Handle<engine::ParticleSystem> _magicParticles;

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
