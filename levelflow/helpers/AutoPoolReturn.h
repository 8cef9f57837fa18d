#pragma once
// Returns a pooled effect to its pool: at once (one tween update after each enable) when _delay is
// ReturnAtOnce, otherwise when the level manager raises OnPoolReturn (a stage's end, the game reset).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "framework/managers/PoolManagerBase.h"

class AutoPoolReturn final : public engine::Behaviour {
public:
    static constexpr float ReturnAtOnce = -1;

    // Scene data
    ePoolType _poolType = ePoolType::StarPof;
    float _delay = 0;

    void OnPoolReturn();  // back to the pool _poolType

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription poolReturn;
};
