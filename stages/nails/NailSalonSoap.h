#pragma once
// The salon's soap, a one-use hand-held tool: fetched by the right hand and dragged onto the customer's
// hand, after Game.ObjectDraggings.CollisionDelay seconds on it the soap moves there and scrubs by itself
// (2 x ShakeTween.Duration x ShakeLoopAmount seconds), goes home, and DelayAfterRasp seconds later
// reports that the washing is done. A used soap ignores taps.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "stages/nails/NailSalonTool.h"

class NailSalonSoap final : public NailSalonTool {
public:
    static constexpr float MoveToHandSeconds = 0.25f;

    static inline engine::Event<> OnSoapCleaningStarted;
    static inline engine::Event<> OnSoapCleaningCompleted;

    // Scene wiring
    engine::Handle<engine::ParticleSystem> _bubbles;

    // Commands
    void StartToClean(engine::Collider& other) override;
    void ShakeTwen(engine::Collider& other);

protected:
    void RaiseUseCompleted() override { OnSoapCleaningCompleted.Raise(); }
};
