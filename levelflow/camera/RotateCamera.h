#pragma once
// Keeps its object turned like the main camera, each physics step.
#include "engine/core/Behaviour.h"

class RotateCamera final : public engine::Behaviour {
protected:
    void FixedUpdate() override;
};
