#pragma once
// Keeps its object across scene loads (no duplicate check).
#include "engine/core/Behaviour.h"

class MyDontDestory final : public engine::Behaviour {
protected:
    void Awake() override;
};
