#pragma once
// The birthday cake's candle, armed when the wish bubbles have closed. A tap: OnCandleTap, the camera
// zooms on the candle and the girl leans in (-8 degrees about her local x, 0.5 s); 1 s later the flame
// goes out and the smoke rises; Environments.RomanticDate.DelayAfterCandleTap after that she leans back
// and OnCandleBlow is raised.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class BirthdayPartyCandle final : public TapInteraction {
public:
    static inline engine::Event<> OnCandleTap;
    static inline engine::Event<> OnCandleBlow;  // the candle is out and the girl has leant back

    static constexpr float LeanDegrees = 8;
    static constexpr float LeanSeconds = 0.5f;
    static constexpr float BlowDelay = 1;  // seconds from the tap to the flame going out

    // Template data
    engine::Handle<engine::ParticleSystem> _candleParticle;  // the flame
    engine::Handle<engine::ParticleSystem> _smokeParticle;
    engine::Handle<engine::Node> _girl;  // leans in and back

protected:
    void OnEnable() override;  // armed by the wish bubbles' end
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Blow();

    engine::Subscription wish;
};
