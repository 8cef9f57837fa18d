#pragma once
// A pooled puff or marker effect that pops in when taken from the pool and gives itself back after
// `Seconds` (scaled time). A lifetime of 0 or less keeps it out until it is given back by hand.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/managers/PoolManagerBase.h"

class PooledEffect final : public engine::Behaviour {
public:
    ePoolType PoolType = ePoolType::StarPof;
    float Seconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween pop;
};
