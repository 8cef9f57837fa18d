#pragma once
// A tween test script: when it starts, its object shrinks to 0 over 10 s, then grows
// from 0 to 2 over 3 s.
#include "engine/core/Behaviour.h"

class TestTween final : public engine::Behaviour {
protected:
    void Start() override;
};
