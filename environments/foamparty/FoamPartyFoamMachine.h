#pragma once
// The foam party's foam machine: armed by its party once the boy's bubbles have closed; its tap sprays
// the foam, raises OnFoamPlayed (the dance starts) and, 1 s later, fades the foam pictures in over 1 s.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "environments/TapInteraction.h"

class FoamPartyFoamMachine final : public TapInteraction {
public:
    static inline engine::Event<> OnFoamPlayed;  // the foam sprays

    static constexpr float SpritesDelay = 1;  // seconds from the tap to the pictures' fade
    static constexpr float SpritesFade = 1;   // seconds of the fade to alpha 1

    // Template data
    std::vector<engine::Handle<engine::ParticleSystem>> _foams;
    std::vector<engine::Handle<engine::SpriteRenderer>> _foamSprites;  // authored transparent

protected:
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Sequence fade;
};
