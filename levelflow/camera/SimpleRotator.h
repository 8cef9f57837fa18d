#pragma once
// Turns its object about its own axes by RotationVector × Speed degrees per second, in the one loop
// chosen by UpdateType.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

class SimpleRotator final : public engine::Behaviour {
public:
    enum class eUpdateType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    // Scene data
    eUpdateType UpdateType = eUpdateType::Update;
    float Speed = 1;
    glm::vec3 RotationVector{0, 0, 1};

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Turn(float seconds);
};
