#pragma once
// The dinner's candle: armed by the episode start like any free prop; a tap lights it and, after
// Environments.RomanticDate.DelayAfterCandleTap, tells the dinner the candle burns.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "environments/TapInteraction.h"

class RomanticDateCandle final : public TapInteraction {
public:
    static inline engine::Event<> OnCandleLit;  // DelayAfterCandleTap seconds after the tap

    // Template data
    engine::Handle<engine::ParticleSystem> _candleParticle;  // the flame

protected:
    void OnPointerDown(engine::PointerEventData& data) override;
};
